# What both MinGW-w64 cross builds share: Debian's posix-thread compilers
# for the triple the including file sets, programs linked statically (no
# DLL of the compiler's runtime or of winpthread beside them), and Wine to
# run what the build runs itself (GoogleTest's discovery of the cases).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${RDCALC_MINGW_PROCESSOR})

set(CMAKE_C_COMPILER ${RDCALC_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RDCALC_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${RDCALC_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${RDCALC_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -static: libstdc++, libgcc and winpthread go into the program. No time
# stamp in its header, so that the same sources give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine.sh)

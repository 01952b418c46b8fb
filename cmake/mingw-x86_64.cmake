# The 64-bit Windows build: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake
set(RDCALC_MINGW_TRIPLE x86_64-w64-mingw32)
set(RDCALC_MINGW_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

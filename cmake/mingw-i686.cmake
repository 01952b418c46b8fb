# The 32-bit Windows build: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
set(RDCALC_MINGW_TRIPLE i686-w64-mingw32)
set(RDCALC_MINGW_PROCESSOR i686)
# Doubles in SSE2 registers, as on x86-64: C++ arithmetic on doubles then
# rounds every operation to double, where the x87 unit would keep 64-bit
# significands between the roundings and give other last bits (sweep
# spacing, the readers' and writers' own double arithmetic). The 80-bit
# sums are the x87 unit's on both. Every processor Windows has needed since
# Windows 8 has SSE2.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

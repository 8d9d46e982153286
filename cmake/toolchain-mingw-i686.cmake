# Cross-building for 32-bit Windows with Debian's mingw-w64 (g++-mingw-w64-i686).
#   cmake -S . -B build/win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake
# The programs are linked statically (libgcc, libstdc++, winpthread), so orvelcalc.exe and
# the test programs run alone on Windows and under Wine, without DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ORVEL_MINGW_PREFIX i686-w64-mingw32)
# The posix thread model: its libstdc++ has std::mutex and std::thread (GoogleTest uses
# them on Windows); winpthread is linked in statically like the rest.
set(CMAKE_C_COMPILER ${ORVEL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVEL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVEL_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORVEL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Doubles in SSE2 registers, as on x86-64: the x87 unit's 80-bit intermediates round
# differently, and the number printing and thresholds of the core are written for IEEE
# doubles (every processor Windows 7 and later runs on has SSE2).
# GCC 12 reports false overlaps inside std::string's own copies when it inlines them for a
# 32-bit target (GCC bug 105651); the native build keeps the warning.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict -msse2 -mfpmath=sse")
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs run under Wine (CTest puts this in front of each test command).
find_program(ORVEL_WINE wine)
if(ORVEL_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVEL_WINE})
endif()

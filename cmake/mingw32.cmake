# 32-bit Windows (x86) build with mingw-w64. The win32 thread model needs no
# libwinpthread, so the static program depends on system DLLs only.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(DRASK_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${DRASK_MINGW_PREFIX}-gcc-win32)
set(CMAKE_CXX_COMPILER ${DRASK_MINGW_PREFIX}-g++-win32)
set(CMAKE_RC_COMPILER ${DRASK_MINGW_PREFIX}-windres)
# SSE2 arithmetic instead of the x87 unit, as in the other builds (see linux32.cmake).
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_FIND_ROOT_PATH /usr/${DRASK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Native 32-bit x86 Linux build on an x86-64 host (needs g++-multilib).
# The system name is left alone on purpose: this is not a cross build, the
# programs run here, so CTest and the unit tests are configured as usual.
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
# SSE2 arithmetic instead of the x87 unit: doubles and floats round as in the 64-bit builds
# (x87 keeps excess precision, so a cast to float need not round at all).
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")

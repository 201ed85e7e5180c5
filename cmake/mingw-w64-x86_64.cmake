# Cross-building for 64-bit Windows with Debian's mingw-w64. The -posix compilers, because
# the win32-thread ones have no std::thread or std::mutex; everything linked static, so the
# program needs only Windows' own DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VOREZORE_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${VOREZORE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VOREZORE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VOREZORE_MINGW_TRIPLET}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

# The sysroot and the dependencies built for Windows (given as CMAKE_PREFIX_PATH) are the
# only places libraries and headers are looked for; programs come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VOREZORE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

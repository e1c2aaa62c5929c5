# Cross-building the Windows program (64-bit, MinGW-w64 with POSIX threads) from Debian. The
# libraries come from the prefix that scripts/windows-deps builds, given as QV_WINDOWS_DEPS; every
# one is static, and so are the compiler's own runtimes, so the program is one self-contained .exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QV_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QV_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QV_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${QV_MINGW}-windres)
set(CMAKE_ASM_COMPILER ${QV_MINGW}-gcc-posix)

if(NOT QV_WINDOWS_DEPS AND DEFINED ENV{QV_WINDOWS_DEPS})
  set(QV_WINDOWS_DEPS $ENV{QV_WINDOWS_DEPS})
endif()
if(NOT QV_WINDOWS_DEPS)
  message(FATAL_ERROR "QV_WINDOWS_DEPS names no prefix: run scripts/windows-deps (scripts/build windows does)")
endif()
# Seen again by try_compile projects, which CMake configures with this same file.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QV_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH ${QV_WINDOWS_DEPS} /usr/${QV_MINGW})
set(CMAKE_PREFIX_PATH ${QV_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config answers from the prefix only, with the flags of static linking.
set(ENV{PKG_CONFIG_LIBDIR} ${QV_WINDOWS_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(PKG_CONFIG_ARGN --static)

# The compiler would join a sin and a cos of one argument into one call of the runtime's sincos,
# past the correctly rounded sin and cos the number module gives the Windows build.
set(CMAKE_C_FLAGS_INIT "-fno-builtin-sin -fno-builtin-cos")
set(CMAKE_CXX_FLAGS_INIT "-fno-builtin-sin -fno-builtin-cos")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

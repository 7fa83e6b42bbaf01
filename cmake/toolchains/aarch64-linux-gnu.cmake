# Cross build for 64-bit ARM Linux with Debian's cross compiler, against the private arm64 root that
# tools/make-arm64-sysroot.sh unpacks (VG_ARM64_SYSROOT, default build/arm64-sysroot). Programs built
# here run on this machine under qemu-aarch64 (tests through CTest, build-time tools are built
# natively instead; see cmake/VgHostTools.cmake).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT DEFINED VG_ARM64_SYSROOT)
  if(DEFINED ENV{VG_ARM64_SYSROOT})
    set(VG_ARM64_SYSROOT "$ENV{VG_ARM64_SYSROOT}")
  else()
    get_filename_component(VG_ARM64_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../../build/arm64-sysroot" ABSOLUTE)
  endif()
endif()
if(NOT EXISTS "${VG_ARM64_SYSROOT}/usr/include")
  message(FATAL_ERROR "No arm64 root at ${VG_ARM64_SYSROOT}: run tools/install-deps.sh arm64")
endif()
# Try-compile projects re-read this file; hand them the same root.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VG_ARM64_SYSROOT)

set(CMAKE_SYSROOT "${VG_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${VG_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The arm64 root's shared libraries pull in their own dependencies at link time.
set(_vg_rpath_link "-Wl,-rpath-link,${VG_ARM64_SYSROOT}/lib/aarch64-linux-gnu:${VG_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_vg_rpath_link}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_vg_rpath_link}")

set(ENV{PKG_CONFIG_SYSROOT_DIR} "${VG_ARM64_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR} "${VG_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${VG_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

find_program(VG_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
if(VG_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${VG_QEMU_AARCH64};-L;${VG_ARM64_SYSROOT}")
endif()

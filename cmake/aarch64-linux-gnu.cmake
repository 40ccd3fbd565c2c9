# Cross build for 64-bit ARM Linux with Debian's cross compiler and the arm64
# library packages of a multiarch installation (dpkg --add-architecture arm64):
#
#   cmake -S . -B build/arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
#
# Tests run through qemu's user-mode emulation (qemu-user-static).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
find_program(TELVARO_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64)
if(TELVARO_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TELVARO_QEMU_AARCH64})
endif()

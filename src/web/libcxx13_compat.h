// Included before every C++ source of the WebAssembly build (scripts/build-wasm.sh
// passes -include), never by the native build.
//
// Debian's emscripten 3.1.6 comes with libc++ 13, which lacks std::bit_cast (it
// arrived in libc++ 14); the software extended type reads the bits of a double
// with it. Where the library lacks it, it is defined here as clang's builtin,
// which is what later versions of libc++ define it as.
#pragma once

#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <type_traits>

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

} // namespace std
#endif

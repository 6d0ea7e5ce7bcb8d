#pragma once
// What differs between the standard libraries the game is built with. The browser build's libc++
// keeps coroutines under <experimental/coroutine>, has neither std::bit_cast nor to_chars for
// floats, and runs without threads; code includes this header rather than testing for the
// toolchain itself.
#include <cstring>
#include <string>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

#include <cstdio>
#include <cstdlib>
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
#include <charconv>
#define ROOMIE_FLOAT_TO_CHARS 1
#else
#define ROOMIE_FLOAT_TO_CHARS 0
#endif

namespace roomie::compat {

#if __has_include(<coroutine>)
template <class Promise = void>
using coroutine_handle = std::coroutine_handle<Promise>;
using suspend_always = std::suspend_always;
using suspend_never = std::suspend_never;
#else
template <class Promise = void>
using coroutine_handle = std::experimental::coroutine_handle<Promise>;
using suspend_always = std::experimental::suspend_always;
using suspend_never = std::experimental::suspend_never;
#endif

// False where starting a std::thread fails at run time (a browser page without shared memory):
// work meant for a thread of its own runs on the main thread instead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreads = false;
#else
inline constexpr bool kThreads = true;
#endif

// std::bit_cast for the trivially copyable types the game compares bitwise.
template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// The shortest decimal text that reads back as the same float, through printf: fixed notation
// unless scientific is shorter, as to_chars writes it ("60", "59.99998", "1e+20").
inline std::string ShortestTextByPrintf(float v) {
    char buf[64];
    std::string best;
    auto consider = [&](const char* format, int precision) {
        std::snprintf(buf, sizeof buf, format, precision, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v && (best.empty() || std::strlen(buf) < best.size())) best = buf;
    };
    for (int decimals = 0; decimals <= 12; ++decimals) consider("%.*f", decimals);   // fixed first: wins ties
    for (int digits = 0; digits <= 8; ++digits) consider("%.*e", digits);
    return best.empty() ? std::to_string(v) : best;
}

// The shortest decimal text that reads back as the same float ("60", "59.99998").
inline std::string ShortestText(float v) {
#if ROOMIE_FLOAT_TO_CHARS
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
#else
    return ShortestTextByPrintf(v);
#endif
}

}  // namespace roomie::compat

#undef ROOMIE_FLOAT_TO_CHARS

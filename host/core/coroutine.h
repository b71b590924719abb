#pragma once
// The standard coroutine types under one name, host::coro. Compilers whose
// library has <coroutine> use it; the browser build's clang (Emscripten 3.1
// on Debian 12) ships them only as <experimental/coroutine>, and its
// compiler looks them up in std::experimental. Nothing else names either
// header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace host::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace host::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
// Clang 14 warns at every coroutine that it will look in std from clang 15 on;
// this build's library has them nowhere else.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace host::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace host::coro
#else
#error "this compiler's library has no coroutine header"
#endif

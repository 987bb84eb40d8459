#pragma once
// The coroutine library types under one name, gc::co. GCC and recent libc++ ship them in
// <coroutine>; the libc++ of the browser build (emscripten 3.1 with clang 14) has them only in
// <experimental/coroutine>, whose types that clang's coroutines accept as well.
#if __has_include(<coroutine>)
#include <coroutine>
namespace gc::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
} // namespace gc::co
#else
#include <experimental/coroutine>
namespace gc::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace gc::co
#endif

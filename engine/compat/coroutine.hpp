#pragma once
// The coroutine library types under one name, engine::coro, for standard libraries that ship them in
// <coroutine> and for those (the browser build's libc++) that still keep them in std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif

// The outcome of every step of a conversion that can fail.
//
// note [failure results]
// A step that fails has already reported why (on the console and in the
// error file) when it returns Result::Failed; its caller stops at once and
// passes the failure up unchanged with RETURN_IF_FAILED, so that the first
// failure ends the page and the page's failure ends the run. Only main turns
// the outcome of the run into an exit status. Plain questions ("found?",
// "is it a directory?") answer with bool instead.
#pragma once

namespace tagsmith {

enum class [[nodiscard]] Result : unsigned char{Ok, Failed};

constexpr bool Failed(Result r) { return r != Result::Ok; }
constexpr Result FailedIf(bool failed) { return failed ? Result::Failed : Result::Ok; }

}  // namespace tagsmith

// Passes a failure up to the caller; see note [failure results].
#define RETURN_IF_FAILED(expr)                                       \
  do {                                                               \
    if (::tagsmith::Failed(expr)) return ::tagsmith::Result::Failed; \
  } while (0)

// A value that no input can produce has reached code that handles every
// possible one: the program stops, telling where and what, rather than go on
// writing C it cannot vouch for.
#pragma once

namespace tagsmith {

[[noreturn]] void InternalError(const char* theFile, int theLine, const char* theFormat, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace tagsmith

#define TAGSMITH_INTERNAL_ERROR(...) ::tagsmith::InternalError(__FILE__, __LINE__, __VA_ARGS__)

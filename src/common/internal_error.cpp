/*
 * Writes the place, the formatted message and a line feed to standard error, then aborts, so
 * control never returns to the caller.
 */
#include "common/internal_error.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace tagsmith {

void InternalError(const char* theFile, int theLine, const char* theFormat, ...) {
  std::fprintf(stderr, "%s:%d: internal error: ", theFile, theLine);
  va_list args;
  va_start(args, theFormat);
  std::vfprintf(stderr, theFormat, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace tagsmith

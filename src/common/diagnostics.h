// Messages about the file being converted: each goes to standard output and
// to the file's error file, which is created with the first message.
#pragma once

#include "common/run.h"

namespace tagsmith {

// Plain text: a whole message that belongs to no line, or the continuation of
// one that PrintLineErr opened.
int PrintErr(Run& run, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Opens a message with its kind ("Error", or "Warning" when theErrorFlag is
// zero) and the current source line.
int PrintLineErr(Run& run, unsigned char theErrorFlag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Writes out a gnu-form message that no line feed has ended yet; the driver
// calls it when a source is done.
void FlushGnuMessage(Run& run);

// A working list of the run is full: the first when a list of a page or of
// the dictionary is, the second when a page's text before the phrase matching
// is.
inline constexpr const char* kNoMoreRoomMessage =
    "no more room in a buffer -- try increasing the the buffer size multiplier\n";
inline constexpr const char* kTextBufferFullMessage =
    "no more room in a buffer -- try increasing the buffer size multiplier "
    "(\"BufferSizeMultiplier\")\n";

}  // namespace tagsmith

namespace tagsmith {

// Working lists are sized as multiples of BUFFERSIZEMULTIPLIER; a value that
// would size them at nothing or beyond any memory is refused with a message.
inline constexpr int kMaxBufferSizeMultiplier = 100000;
Result CheckBufferSizeMultiplier(Run& run);

}  // namespace tagsmith

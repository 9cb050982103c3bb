// The values of a tag that end up in the C files as names or numbers,
// checked once the tag is read and before its handler writes anything: a
// value that C could not take is refused with the keyword, the value and
// the line, instead of making a page file that does not compile.
#pragma once

#include "common/result.h"
#include "model/tag_values.h"
#include "tags/vocabulary.h"

namespace tagsmith {

struct PageContext;

// The variable that GETTYPE=STATIC makes for a tag holds what the tag's item
// reads: text, a number of the text type, or the one-byte value of a check
// box, a choice or a dynamic display. Text areas and variable lists read
// through pointers, which a static value cannot give.
struct StaticValueType {
  bool fAllowedFlag = true;
  const char* fTypeName = nullptr;  // "Signed16 " and the like; none for text
  long long fMin = 0;
  long long fMax = 0;
};
StaticValueType StaticValueTypeOf(const TagParseInfo& theTagInfo, const TagValues& tag);

// Refuses a tag whose values C could not take: a name that is no C name (or
// is a keyword), a number beyond the field it fills, a zero byte in any
// value, a static value of the wrong kind; and an identifier that names
// something the page defined or declared already. The message is the first
// piece of one that ParseTag completes with the tag. A tag that passes has
// its identifier entered among the page's names.
Result CheckTagValues(PageContext& cx, const TagParseInfo& theTagInfo);

}  // namespace tagsmith

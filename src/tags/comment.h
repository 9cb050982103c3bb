// Comments in page text: the special comment tags and ordinary HTML comments.
#pragma once

#include "tags/page_context.h"

namespace tagsmith {

// Called at a "<!--" token: reads up to the comment's first word and acts on
// it. theTokenCode receives the last token read.
Result ProcessComment(PageContext& cx, eTokenCode& theTokenCode, char& theTokenValue);

// The names of the comment tags, in upper case.
bool IsCommentTagName(std::string_view theUpperCaseName);

// Ends the pass-through of an HTML comment: back to ordinary page text, with
// the "-->" as read.
Result ProcessCommentEnd(PageContext& cx);

}  // namespace tagsmith

// Comments in page text: the special comment tags and ordinary HTML comments,
// and the parsing of a tag's keywords for comment and HTML form tags alike.
#pragma once

#include "common/result.h"
#include "tags/page_context.h"
#include "tags/vocabulary.h"

namespace tagsmith {

// Called at a "<!--" token: reads up to the comment's first word and acts on
// it: a tag of the current parse mode is parsed and handled, an ordinary
// comment passes into the page text. theTokenCode receives the last token
// read.
Result ProcessComment(PageContext& cx, eTokenCode& theTokenCode, char& theTokenValue);

// Reads the keywords of a tag whose name has just been read, fills its item
// list entry and calls its handler.
Result ParseTag(PageContext& cx, const TagParseInfo& theTagInfo);

// Every keyword value back to the value each tag starts from.
void ResetKeywordValues(TagValues& tag);

// The table of tags that ProcessComment searches in the page's current state.
const TagParseInfo* CurrentTagParseInfos(const Page& page);

// Ends the pass-through of an HTML comment: back to ordinary page text, with
// the "-->" as read.
Result ProcessCommentEnd(PageContext& cx);

}  // namespace tagsmith

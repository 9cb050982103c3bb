// Reading the keywords of a tag and their values, straight from the source
// file after the tag's name: strings (quoted or not), whole numbers, flags
// and enumerated values. A reader that fails has written the first pieces of
// its message; ParseTag completes it with the tag.
#pragma once

#include <string>
#include <string_view>

#include "common/io.h"
#include "common/result.h"
#include "tags/vocabulary.h"

namespace tagsmith {

struct PageContext;

// Room of every token and keyword value, its terminating zero included: a
// value holds at most kKeywordRoom - 1 characters.
inline constexpr int kKeywordRoom = 235;

// A set of characters.
struct CharSet {
  constexpr CharSet(std::string_view theMembers) {
    for (bool& o : out) o = true;
    for (const char c : theMembers) {
      in[static_cast<unsigned char>(c)] = true;
      out[static_cast<unsigned char>(c)] = false;
    }
  }
  constexpr CharSet(const char* theMembers) : CharSet(std::string_view(theMembers)) {}
  // Tables, so that each character read takes one look-up: its members, and
  // all other characters.
  bool in[256] = {};
  bool out[256] = {};
};

// Reads the characters that are in theSet (theInclusionFlag set) or not in
// it (clear) into theDestination, up to the first other character, which is
// consumed and returned, or the end of the file. theRoom holds the room on
// entry and the count of characters read on return; when the room is used
// up the last character read is dropped, the count equals the room and the
// result is the end of the file.
int GetStringOfChars(InputFile& theSource, std::string& theDestination, const CharSet& theSet,
                     bool theInclusionFlag, int& theRoom);

// One value, in double or single quotes (a backslash before the quote keeps
// the quote) or up to white space or ">".
Result ReadString(PageContext& cx, std::string& theDestination);

// The next keyword of a tag with its value, or the end of the tag:
// theKeywordType tells which (eKeywordType_EndOfTag for ">",
// eKeywordType_EndOfCommentTag for "-->").
Result GetKeywordToken(PageContext& cx, eKeywordType& theKeywordType,
                       const TagParseInfo& theTagInfo);

// The value after a keyword's name, stored into the keyword's value.
Result GetKeywordValue(PageContext& cx, const KeywordInfo& theKeywordInfo,
                       eKeywordType& theKeywordType);

// The letter to write after a backslash for a character in a C string, the
// character itself when a backslash alone escapes it, or 0.
constexpr char ExpandEscapeSequence(char theCharacter) {
  switch (theCharacter) {
    case '\b': return 'b';
    case '\t': return 't';
    case '\n': return 'n';
    case '\v': return 'v';
    case '\f': return 'f';
    case '\r': return 'r';
    case '"':
    case '\'':
    case '\\': return theCharacter;
    default: return 0;
  }
}

// Whether a text is one decimal integer, sign allowed, as a whole; its value,
// held within the range of int, goes to theValue.
bool ConvertsToInteger(std::string_view theText, int& theValue);

}  // namespace tagsmith

// The flash that text takes, for size reports: the bytes of text items as
// the firmware stores them and as the server sends them, and the size of
// the user dictionary's table of expansions.
#pragma once

#include <cstdint>
#include <span>

#include "common/chars.h"
#include "common/flash_size.h"
#include "text/user_dictionary.h"

namespace tagsmith {

// The size of a pointer in the user dictionary's table, as on the 32-bit
// targets the server mostly runs on.
inline constexpr int kPhrasePointerBytes = 4;

// Adds a compressed run, as the line builder lays it out into text items, to
// the page's stored and expanded text bytes. A character takes one byte (two
// with the escape byte in front of an isolated character above 127), a
// system phrase code one and a user phrase code two; separators take none.
// The items' terminators are counted as the items end.
void CountRunFlashBytes(const UserDictionary& userDict, std::span<const CharEntry> theRun,
                        PageFlashSize& theSize);

struct DictionaryTableSize {
  std::int64_t phrases = 0;
  std::int64_t phraseBytes = 0;      // the stored expansions, codes of nested phrases included
  std::int64_t terminatorBytes = 0;  // one for each phrase
  std::int64_t pointerBytes = 0;     // kPhrasePointerBytes for each phrase
  std::int64_t Total() const { return phraseBytes + terminatorBytes + pointerBytes; }
};

// The table "WvUsrDct.c" gives the server: each phrase as stored (quoted
// characters a byte each, the names of system phrases one byte, of user
// phrases two), its terminator and its pointer.
DictionaryTableSize CountDictionaryTable(const UserDictionary& userDict);

}  // namespace tagsmith

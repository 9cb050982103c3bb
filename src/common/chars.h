// Character entries: a character with the flags that tell how it may be laid
// out. Setup-file values, text item buffers, phrase matching and user phrases
// all work on sequences of them, ended by an entry whose character is 0.
#pragma once

#include <cstdint>
#include <vector>

namespace tagsmith {

enum eCharFlag : unsigned char {
  eCharFlag_None = 0,
  eCharFlag_LineBreakOK = 1,
  eCharFlag_QuotedText = 2,
  eCharFlag_ExtendedChar = 4,
  eCharFlag_ExtendedString = 8,
  eCharFlag_CountAsData = 16,
  eCharFlag_CountAsPhrase = 32,
};

struct CharEntry {
  unsigned char fCharacter = 0;
  unsigned char fFlags = eCharFlag_None;
};

// A sequence without its terminating entry; code that needs the terminator
// appends it itself.
using CharEntries = std::vector<CharEntry>;

}  // namespace tagsmith

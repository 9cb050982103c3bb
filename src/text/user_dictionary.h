// The user dictionary: the developer's own phrases from "WvUsrDct.txt", each
// with a two-byte code, the C files that tell the server about them
// ("WvUsrDct.h", "WvUsrDct.c"), and their replacement in compressed text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/chars.h"
#include "common/io.h"
#include "common/run.h"
#include "text/system_dictionary.h"
#include "text/user_phrase_index.h"

namespace tagsmith {

inline constexpr const char* kUserDictionaryFileName = "WvUsrDct.txt";
inline constexpr const char* kUserDictionaryDefinesFileName = "WvUsrDct.h";
inline constexpr const char* kUserDictionaryTableFileName = "WvUsrDct.c";
// Two-byte codes run from 0xFF 0x00 down to 0x80 0xFF: a first byte below
// 0x80 would read as text.
inline constexpr int kUserPhraseCodeCount = 0x80 * 256;

struct UserDictEntry {
  std::string fMacroNamePtr;
  // Quoted characters carry eCharFlag_QuotedText; macro names and the spaces
  // between the parts of the phrase carry no flag. No terminating entry.
  CharEntries fPhrasePtr;
  // Bytes the phrase expands to; 0 while it refers to names not (yet) known.
  int fPhaseLength = 0;
  // 0xFF - n / 256, then n % 256, for the n-th keyword line from 0.
  unsigned char fPhraseCode[2] = {0, 0};
};

// A macro name as the phrase length index compares it: its length and its
// first sixteen characters (zero beyond the name), which are the whole name
// when it has no more.
struct MacroNameKey {
  std::uint64_t head = 0;  // characters 0 to 7, the first in the lowest byte
  std::uint64_t tail = 0;  // characters 8 to 15
  std::size_t length = 0;

  MacroNameKey() = default;
  explicit MacroNameKey(std::string_view theName) {
    for (char c : theName) Add(static_cast<unsigned char>(c));
  }
  void Add(unsigned char c) {
    if (length < 8) {
      head |= static_cast<std::uint64_t>(c) << (8 * length);
    } else if (length < 16) {
      tail |= static_cast<std::uint64_t>(c) << (8 * (length - 8));
    }
    ++length;
  }
  bool IsWholeName() const { return length <= 16; }
  std::size_t Hash() const {
    const std::uint64_t h =
        (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ length;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

// Read on the first page that needs it and kept to the end of the run once
// it holds a phrase. While the files read were empty, a page whose
// dictionary is another file (beside it, with none in the current
// directory) reads that one; no file is read twice.
class UserDictionary {
 public:
  UserDictionary() { IndexPhraseLengths(); }

  std::vector<UserDictEntry> entries;  // in file order
  bool loaded = false;                 // a file has been read in this run
  // Files read in this run: the count tells a copy that is out of date.
  int filesRead = 0;
  std::vector<std::string> emptyFilesRead;  // their paths, while none held a phrase

  // Builds the index of FindPhraseLength from the entries as they are now
  // and the system phrases; ReadUserDictionary calls it whenever the
  // entries change.
  void IndexPhraseLengths();
  // What GetPhraseLength finds for a macro name, through an index, for the
  // line builder's many lookups.
  [[nodiscard]] bool FindPhraseLength(std::string_view theMacroNamePtr, int& theLength) const {
    return FindPhraseLength(MacroNameKey(theMacroNamePtr), theMacroNamePtr, theLength);
  }
  // The same for a name given by its key; the name itself is read only when
  // the key does not hold all of it.
  [[nodiscard]] bool FindPhraseLength(const MacroNameKey& theKey, std::string_view theMacroNamePtr,
                                      int& theLength) const;
  // Builds the index of the phrases MatchUserDictEntries searches for;
  // ReadUserDictionary calls it whenever the entries change.
  void IndexPhrases();
  const UserPhraseIndex& PhraseIndex() const { return phraseIndex_; }
  // What FindPhraseLength finds for the macro of a system phrase code, which
  // it always finds.
  int SystemPhraseLength(unsigned char thePhraseCode) const {
    return systemPhraseLengths_[thePhraseCode - kFirstSystemPhraseCode];
  }

 private:
  // Open addressing by a hash of the name. A slot holds the name's key;
  // beyond sixteen characters the name is compared too. The slot
  // names its phrase by number (system phrases first, then the entries)
  // rather than keeping the name, so that a copied dictionary stays whole.
  struct PhraseLengthSlot {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::size_t nameLength = 0;
    int phrase = -1;  // -1: free
    int length = 0;
  };
  std::string_view SlotName(const PhraseLengthSlot& slot) const;
  std::vector<PhraseLengthSlot> lengthSlots_;
  std::array<int, kSystemPhraseCount> systemPhraseLengths_{};
  UserPhraseIndex phraseIndex_;
};

// Loads the page's dictionary file unless it has been read already or a
// dictionary with phrases is loaded: writes "WvUsrDct.h" and "WvUsrDct.c"
// in the current directory (not when only the object list is generated) and
// resolves the phrase lengths. The file is looked for in the current
// directory, then beside the source. Every problem is reported on standard
// output.
Result ReadUserDictionary(Run& run, UserDictionary& userDict,
                          const std::string& theSourceFilePathPtr);
// Whether a page may still read a dictionary file: none has been read, or
// only empty ones and not the current directory's.
[[nodiscard]] bool NeedsReading(const UserDictionary& userDict);

// Length of the first entry with exactly this name, when it is resolved.
[[nodiscard]] bool GetUserPhraseLength(const UserDictionary& userDict,
                                       std::string_view theMacroNamePtr, int& theLength);
// The user dictionary is asked first, the system dictionary only when the
// user dictionary does not know the name (or has not resolved it).
[[nodiscard]] bool GetPhraseLength(const UserDictionary& userDict, std::string_view theMacroNamePtr,
                                   int& theLength);

// Replaces, entry by entry in file order, every occurrence of a phrase in the
// compressed text of a run by the entry's macro name, with the spaces it
// needs to stand apart. The text may not grow beyond `theCapacity` entries;
// running out of room is reported on standard output. In a large dictionary,
// only the entries that its phrase index finds possible in the text are
// searched for.
Result MatchUserDictEntries(Run& run, const UserDictionary& userDict, CharEntries& theBuffer,
                            std::size_t theCapacity);
// Dictionaries of fewer entries are searched for every entry.
inline constexpr std::size_t kIndexedPhrasesFrom = 64;
// The same, searching for every entry: what MatchUserDictEntries must equal.
Result MatchEveryUserDictEntry(Run& run, const UserDictionary& userDict, CharEntries& theBuffer,
                               std::size_t theCapacity);

// Position of the first occurrence of the phrase at or after `theStart`,
// comparing characters exactly and the quoted mark; theBuffer.size() when
// there is none. An empty phrase is never found.
// An unquoted space of the phrase matches a separator of the text, or nothing
// where the text has none (after quoted text, before a name); the length of
// the text matched is stored when asked for.
std::size_t FindPhrase(const CharEntries& theBuffer, std::size_t theStart,
                       const CharEntries& thePhrase, std::size_t* theMatchedLength = nullptr);

// A phrase as C text: quoted stretches between double quotes, escaped as in
// text items; names and spaces as they are; an empty phrase as "".
void WritePhrase(OutputFile* theStreamPtr, const CharEntries& thePhrase);

// Tabs that bring a name written after `theFixedLength` characters to the
// next aligned column; 0 or less means none.
int GetTabCount(int theTabLength, int theFixedLength, std::string_view theMacroNamePtr);

}  // namespace tagsmith

// Which user phrases can occur in a compressed text, so that the user
// dictionary pass only searches for those: with a dictionary of a thousand
// phrases, most are absent from any one run of text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/chars.h"

namespace tagsmith {

// Each phrase is filed under keys one of which every occurrence of it shows
// in the text: a stretch of up to four neighbouring entries of the phrase
// with no space between them that parts its pieces (which may match
// nothing), each compared by character and quoted mark as the phrase search
// compares them; or the entries on both sides of a parting space, with a
// separator between them and without. Of a phrase's choices the one fewest
// phrases share is taken, a single entry only when the phrase has no two
// neighbours. A phrase made of parting spaces alone is always a candidate;
// an empty one never.
class UserPhraseIndex {
 public:
  // Phrases are added in dictionary order, then the index is built.
  void Clear();
  void Add(const CharEntries& thePhrase);
  void Build();

  std::size_t PhraseCount() const { return phraseCount_; }

  // Marks, in a bit set with a bit per phrase, every phrase numbered
  // `theFirst` or later whose key occurs in the text with an entry in
  // [theFrom, theTo). A phrase that is not marked when the whole text is
  // read does not occur in the text.
  void MarkCandidates(const CharEntries& theText, std::size_t theFrom, std::size_t theTo,
                      std::size_t theFirst, std::vector<std::uint64_t>& theMarks) const;

  // Entries in a key: a stretch of four, or three, a separator and two.
  static constexpr std::size_t kLongestKey = 6;
  static constexpr std::size_t kLongestStretch = 4;

 private:
  // An entry's key is its character with the quoted mark above it: 9 bits;
  // a stretch's key is its entries' keys and its length above them.
  static constexpr unsigned kEntryBits = 9;
  static constexpr unsigned kLengthShift = kEntryBits * kLongestKey;
  static std::uint64_t EntryKey(const CharEntry& e) {
    return e.fCharacter | ((e.fFlags & eCharFlag_QuotedText) ? 1u << (kEntryBits - 1) : 0u);
  }
  static std::uint64_t StretchKey(const CharEntry* theEntries, std::size_t theLength);
  static std::size_t Hash(std::uint64_t theKey) {
    const std::uint64_t h = theKey * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 31));
  }

  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t begin = 0;  // into filedPhrases_
    std::uint32_t end = 0;    // begin == end: free
  };
  const Slot* Find(std::uint64_t theKey) const;
  void MarkFrom(const Slot& theSlot, std::size_t theFirst,
                std::vector<std::uint64_t>& theMarks) const;

  // Each phrase's keys while phrases are added.
  static constexpr std::uint64_t kNoKey = ~std::uint64_t{0};
  using Choice = std::array<std::uint64_t, 2>;  // a key, or two (either may show)
  struct PhraseKeys {
    std::vector<Choice> choices;
    bool emptyFlag = true;  // never found
  };
  std::vector<PhraseKeys> phraseKeys_;
  std::size_t phraseCount_ = 0;

  // Phrases by key, each list in dictionary order; a bit per hash tells
  // whether to look further.
  bool lengthUsed_[kLongestKey + 1] = {};
  std::vector<std::uint64_t> hashPresent_;
  std::vector<Slot> slots_;  // open addressing, a power of two
  std::vector<std::uint32_t> filedPhrases_;
  std::vector<std::uint32_t> alwaysPhrases_;
};

}  // namespace tagsmith

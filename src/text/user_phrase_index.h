// Which user phrases can occur in a compressed text, so that the user
// dictionary pass only searches for those: with a dictionary of a thousand
// phrases, most are absent from any one run of text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/chars.h"

namespace tagsmith {

// Each phrase is filed under one key that every occurrence of it shows in
// the text: two neighbouring entries of the phrase (neither a space that
// parts its pieces, which may match nothing), else one entry, compared by
// character and quoted mark as the phrase search compares them. Of a
// phrase's keys the one fewest phrases share is taken. A phrase made of
// parting spaces alone is always a candidate; an empty one never.
class UserPhraseIndex {
 public:
  // Phrases are added in dictionary order, then the index is built.
  void Clear();
  void Add(const CharEntries& thePhrase);
  void Build();

  std::size_t PhraseCount() const { return phraseCount_; }

  // Marks, in a bit set with a bit per phrase, every phrase numbered
  // `theFirst` or later whose key occurs in the text. A phrase that is not
  // marked does not occur in the text.
  void MarkCandidates(const CharEntries& theText, std::size_t theFirst,
                      std::vector<std::uint64_t>& theMarks) const;

 private:
  // A key is a character with the quoted mark above it: 9 bits.
  static constexpr std::uint32_t kKeyBits = 9;
  static constexpr std::uint32_t kKeyCount = 1u << kKeyBits;
  static constexpr std::uint32_t kPairCount = kKeyCount * kKeyCount;
  static constexpr std::uint32_t kNoKey = ~0u;

  static std::uint32_t Key(const CharEntry& e) {
    return e.fCharacter | ((e.fFlags & eCharFlag_QuotedText) ? kKeyCount / 2 : 0);
  }
  struct PairSlot {
    std::uint32_t pair = kNoKey;
    std::uint32_t begin = 0;  // into pairPhrases_
    std::uint32_t end = 0;
  };
  const PairSlot* FindPair(std::uint32_t thePair) const;
  void MarkFrom(const std::uint32_t* theBegin, const std::uint32_t* theEnd, std::size_t theFirst,
                std::vector<std::uint64_t>& theMarks) const;

  // Each phrase's keys while phrases are added: its pairs, else its single
  // keys; `pairsFlag` tells which.
  struct PhraseKeys {
    std::vector<std::uint32_t> keys;
    bool pairsFlag = false;
    bool emptyFlag = true;  // never found
  };
  std::vector<PhraseKeys> phraseKeys_;
  std::size_t phraseCount_ = 0;

  // Phrases by the single key they are filed under, in order (CSR layout).
  std::vector<std::uint32_t> singleStarts_;  // kKeyCount + 1 offsets
  std::vector<std::uint32_t> singlePhrases_;
  // Phrases by pair: a bit per possible pair tells whether to look further.
  std::vector<std::uint64_t> pairPresent_;
  std::vector<PairSlot> pairSlots_;  // open addressing, a power of two
  std::vector<std::uint32_t> pairPhrases_;
  std::vector<std::uint32_t> alwaysPhrases_;
};

}  // namespace tagsmith

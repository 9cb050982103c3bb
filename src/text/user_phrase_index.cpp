#include "text/user_phrase_index.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace tagsmith {

namespace {

bool IsPartingSpace(const CharEntry& e) {
  return e.fCharacter == ' ' && !(e.fFlags & eCharFlag_QuotedText);
}

std::size_t PairHash(std::uint32_t thePair) {
  return static_cast<std::size_t>((thePair * 0x9E3779B1u) >> 7);
}

}  // namespace

void UserPhraseIndex::Clear() { *this = UserPhraseIndex(); }

void UserPhraseIndex::Add(const CharEntries& thePhrase) {
  PhraseKeys& added = phraseKeys_.emplace_back();
  added.emptyFlag = thePhrase.empty();
  for (std::size_t i = 0; i + 1 < thePhrase.size(); ++i) {
    if (IsPartingSpace(thePhrase[i]) || IsPartingSpace(thePhrase[i + 1])) continue;
    added.keys.push_back(Key(thePhrase[i]) << kKeyBits | Key(thePhrase[i + 1]));
  }
  added.pairsFlag = !added.keys.empty();
  if (added.pairsFlag) return;
  for (const CharEntry& e : thePhrase) {
    if (!IsPartingSpace(e)) added.keys.push_back(Key(e));
  }
}

void UserPhraseIndex::Build() {
  phraseCount_ = phraseKeys_.size();
  // How many phrases share each key: the rarest of a phrase's keys is the
  // likeliest to be missing from a text.
  std::unordered_map<std::uint32_t, std::uint32_t> pairUses;
  std::vector<std::uint32_t> singleUses(kKeyCount, 0);
  for (PhraseKeys& p : phraseKeys_) {
    std::sort(p.keys.begin(), p.keys.end());
    p.keys.erase(std::unique(p.keys.begin(), p.keys.end()), p.keys.end());
    for (std::uint32_t key : p.keys) {
      if (p.pairsFlag) {
        ++pairUses[key];
      } else {
        ++singleUses[key];
      }
    }
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> filedPairs;  // pair, phrase
  std::vector<std::pair<std::uint32_t, std::uint32_t>> filedSingles;
  for (std::size_t k = 0; k < phraseKeys_.size(); ++k) {
    const PhraseKeys& p = phraseKeys_[k];
    const auto phrase = static_cast<std::uint32_t>(k);
    if (p.emptyFlag) continue;
    if (p.keys.empty()) {
      alwaysPhrases_.push_back(phrase);
      continue;
    }
    auto uses = [&](std::uint32_t key) { return p.pairsFlag ? pairUses[key] : singleUses[key]; };
    std::uint32_t best = p.keys.front();
    for (std::uint32_t key : p.keys) {
      if (uses(key) < uses(best)) best = key;
    }
    (p.pairsFlag ? filedPairs : filedSingles).emplace_back(best, phrase);
  }
  phraseKeys_.clear();
  phraseKeys_.shrink_to_fit();

  std::sort(filedSingles.begin(), filedSingles.end());
  singleStarts_.assign(kKeyCount + 1, 0);
  for (const auto& [key, phrase] : filedSingles) {
    ++singleStarts_[key + 1];
    singlePhrases_.push_back(phrase);
  }
  for (std::uint32_t key = 0; key < kKeyCount; ++key) singleStarts_[key + 1] += singleStarts_[key];

  std::sort(filedPairs.begin(), filedPairs.end());
  pairPresent_.assign(kPairCount / 64, 0);
  std::size_t size = 16;
  while (size < 2 * filedPairs.size()) size *= 2;
  pairSlots_.assign(size, PairSlot{});
  for (std::size_t i = 0; i < filedPairs.size();) {
    const std::uint32_t pair = filedPairs[i].first;
    const auto begin = static_cast<std::uint32_t>(pairPhrases_.size());
    for (; i < filedPairs.size() && filedPairs[i].first == pair; ++i) {
      pairPhrases_.push_back(filedPairs[i].second);
    }
    pairPresent_[pair / 64] |= std::uint64_t{1} << (pair % 64);
    std::size_t slot = PairHash(pair) & (size - 1);
    while (pairSlots_[slot].pair != kNoKey) slot = (slot + 1) & (size - 1);
    pairSlots_[slot] = {pair, begin, static_cast<std::uint32_t>(pairPhrases_.size())};
  }
}

const UserPhraseIndex::PairSlot* UserPhraseIndex::FindPair(std::uint32_t thePair) const {
  if (!(pairPresent_[thePair / 64] & (std::uint64_t{1} << (thePair % 64)))) return nullptr;
  const std::size_t mask = pairSlots_.size() - 1;
  for (std::size_t slot = PairHash(thePair) & mask;; slot = (slot + 1) & mask) {
    if (pairSlots_[slot].pair == thePair) return &pairSlots_[slot];
  }
}

void UserPhraseIndex::MarkFrom(const std::uint32_t* theBegin, const std::uint32_t* theEnd,
                               std::size_t theFirst, std::vector<std::uint64_t>& theMarks) const {
  for (const std::uint32_t* p = theEnd; p != theBegin;) {
    const std::uint32_t phrase = *--p;
    if (phrase < theFirst) break;  // the list is in order
    theMarks[phrase / 64] |= std::uint64_t{1} << (phrase % 64);
  }
}

void UserPhraseIndex::MarkCandidates(const CharEntries& theText, std::size_t theFirst,
                                     std::vector<std::uint64_t>& theMarks) const {
  MarkFrom(alwaysPhrases_.data(), alwaysPhrases_.data() + alwaysPhrases_.size(), theFirst,
           theMarks);
  const bool singlesFlag = !singlePhrases_.empty();
  const bool pairsFlag = !pairPhrases_.empty();
  const std::size_t n = theText.size();
  for (std::size_t b = 0; b < n; ++b) {
    const std::uint32_t key = Key(theText[b]);
    if (singlesFlag) {
      MarkFrom(singlePhrases_.data() + singleStarts_[key],
               singlePhrases_.data() + singleStarts_[key + 1], theFirst, theMarks);
    }
    if (pairsFlag && b + 1 < n) {
      if (const PairSlot* slot = FindPair(key << kKeyBits | Key(theText[b + 1]))) {
        MarkFrom(pairPhrases_.data() + slot->begin, pairPhrases_.data() + slot->end, theFirst,
                 theMarks);
      }
    }
  }
}

}  // namespace tagsmith

#include "text/user_phrase_index.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace tagsmith {

namespace {

bool IsPartingSpace(const CharEntry& e) {
  return e.fCharacter == ' ' && !(e.fFlags & eCharFlag_QuotedText);
}

constexpr std::size_t kPresentBits = 1 << 16;

}  // namespace

std::uint64_t UserPhraseIndex::StretchKey(const CharEntry* theEntries, std::size_t theLength) {
  std::uint64_t key = static_cast<std::uint64_t>(theLength) << kLengthShift;
  for (std::size_t i = 0; i < theLength; ++i) key |= EntryKey(theEntries[i]) << (kEntryBits * i);
  return key;
}

void UserPhraseIndex::Clear() { *this = UserPhraseIndex(); }

void UserPhraseIndex::Add(const CharEntries& thePhrase) {
  PhraseKeys& added = phraseKeys_.emplace_back();
  added.emptyFlag = thePhrase.empty();
  // The stretches between parting spaces.
  std::vector<std::pair<std::size_t, std::size_t>> stretches;  // start, length
  std::size_t longest = 0;
  for (std::size_t i = 0; i < thePhrase.size();) {
    if (IsPartingSpace(thePhrase[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < thePhrase.size() && !IsPartingSpace(thePhrase[j])) ++j;
    stretches.emplace_back(i, j - i);
    longest = std::max(longest, j - i);
    i = j;
  }
  // Single entries only when nothing longer is there: one is in most texts.
  for (std::size_t length = longest > 1 ? 2 : 1; length <= std::min(longest, kLongestStretch);
       ++length) {
    for (const auto& [start, size] : stretches) {
      for (std::size_t i = start; i + length <= start + size; ++i) {
        added.choices.push_back({StretchKey(thePhrase.data() + i, length), kNoKey});
      }
    }
  }
  // Across one parting space, the text has a separator or nothing: the
  // tail of the stretch before it and the head of the one after it, either
  // way. Names that are common alone are seldom common side by side.
  for (std::size_t k = 0; k + 1 < stretches.size(); ++k) {
    const auto [leftStart, leftSize] = stretches[k];
    const auto [rightStart, rightSize] = stretches[k + 1];
    if (rightStart != leftStart + leftSize + 1) continue;  // more than one space
    const std::size_t left = std::min<std::size_t>(leftSize, 3);
    const std::size_t right = std::min<std::size_t>(rightSize, 2);
    CharEntries bridge(thePhrase.begin() + static_cast<std::ptrdiff_t>(rightStart - 1 - left),
                       thePhrase.begin() + static_cast<std::ptrdiff_t>(rightStart + right));
    const std::uint64_t spaced = StretchKey(bridge.data(), bridge.size());
    bridge.erase(bridge.begin() + static_cast<std::ptrdiff_t>(left));
    added.choices.push_back({spaced, StretchKey(bridge.data(), bridge.size())});
  }
}

void UserPhraseIndex::Build() {
  phraseCount_ = phraseKeys_.size();
  // How many phrases share each key: the rarest of a phrase's keys is the
  // likeliest to be missing from a text.
  std::unordered_map<std::uint64_t, std::uint32_t> uses;
  for (PhraseKeys& p : phraseKeys_) {
    std::vector<std::uint64_t> keys;
    for (const Choice& choice : p.choices) {
      for (std::uint64_t key : choice) {
        if (key != kNoKey) keys.push_back(key);
      }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (std::uint64_t key : keys) ++uses[key];
  }
  std::vector<std::pair<std::uint64_t, std::uint32_t>> filed;  // key, phrase
  for (std::size_t k = 0; k < phraseKeys_.size(); ++k) {
    const PhraseKeys& p = phraseKeys_[k];
    const auto phrase = static_cast<std::uint32_t>(k);
    if (p.emptyFlag) continue;
    if (p.choices.empty()) {
      alwaysPhrases_.push_back(phrase);
      continue;
    }
    // A stretch is in every text that a longer one is in, so of choices
    // shared alike the longest is taken.
    auto score = [&](const Choice& c) {
      return std::pair(uses[c[0]] + (c[1] != kNoKey ? uses[c[1]] : 0), ~c[0]);
    };
    const Choice* best = &p.choices.front();
    for (const Choice& choice : p.choices) {
      if (score(choice) < score(*best)) best = &choice;
    }
    for (std::uint64_t key : *best) {
      if (key != kNoKey) filed.emplace_back(key, phrase);
    }
  }
  phraseKeys_.clear();
  phraseKeys_.shrink_to_fit();
  if (filed.empty()) return;

  std::sort(filed.begin(), filed.end());
  hashPresent_.assign(kPresentBits / 64, 0);
  std::size_t size = 16;
  while (size < 2 * filed.size()) size *= 2;
  slots_.assign(size, Slot{});
  for (std::size_t i = 0; i < filed.size();) {
    const std::uint64_t key = filed[i].first;
    const auto begin = static_cast<std::uint32_t>(filedPhrases_.size());
    for (; i < filed.size() && filed[i].first == key; ++i) filedPhrases_.push_back(filed[i].second);
    lengthUsed_[key >> kLengthShift] = true;
    const std::size_t hash = Hash(key);
    hashPresent_[hash % kPresentBits / 64] |= std::uint64_t{1} << (hash % 64);
    std::size_t slot = hash & (size - 1);
    while (slots_[slot].begin != slots_[slot].end) slot = (slot + 1) & (size - 1);
    slots_[slot] = {key, begin, static_cast<std::uint32_t>(filedPhrases_.size())};
  }
}

const UserPhraseIndex::Slot* UserPhraseIndex::Find(std::uint64_t theKey) const {
  const std::size_t hash = Hash(theKey);
  if (!(hashPresent_[hash % kPresentBits / 64] & (std::uint64_t{1} << (hash % 64)))) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask; slots_[slot].begin != slots_[slot].end;
       slot = (slot + 1) & mask) {
    if (slots_[slot].key == theKey) return &slots_[slot];
  }
  return nullptr;
}

void UserPhraseIndex::MarkFrom(const Slot& theSlot, std::size_t theFirst,
                               std::vector<std::uint64_t>& theMarks) const {
  for (std::uint32_t i = theSlot.end; i != theSlot.begin;) {
    const std::uint32_t phrase = filedPhrases_[--i];
    if (phrase < theFirst) break;  // the list is in order
    theMarks[phrase / 64] |= std::uint64_t{1} << (phrase % 64);
  }
}

void UserPhraseIndex::MarkCandidates(const CharEntries& theText, std::size_t theFrom,
                                     std::size_t theTo, std::size_t theFirst,
                                     std::vector<std::uint64_t>& theMarks) const {
  for (auto p = alwaysPhrases_.rbegin(); p != alwaysPhrases_.rend() && *p >= theFirst; ++p) {
    theMarks[*p / 64] |= std::uint64_t{1} << (*p % 64);
  }
  if (slots_.empty()) return;
  // Every stretch that has an entry in [theFrom, theTo): those that start
  // up to kLongestKey - 1 entries before it.
  const std::size_t start = theFrom > kLongestKey - 1 ? theFrom - (kLongestKey - 1) : 0;
  const std::size_t end = std::min(theTo, theText.size());
  for (std::size_t b = start; b < end; ++b) {
    // The stretches that start at b, each one entry longer than the last.
    std::uint64_t entries = 0;
    for (std::size_t length = 1; length <= kLongestKey && b + length <= theText.size(); ++length) {
      entries |= EntryKey(theText[b + length - 1]) << (kEntryBits * (length - 1));
      if (!lengthUsed_[length]) continue;
      if (const Slot* slot = Find(entries | static_cast<std::uint64_t>(length) << kLengthShift)) {
        MarkFrom(*slot, theFirst, theMarks);
      }
    }
  }
}

}  // namespace tagsmith

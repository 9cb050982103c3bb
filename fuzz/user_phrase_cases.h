// User phrase matching cases read from bytes, for the fuzz target and the
// unit test that compare MatchUserDictEntries with MatchEveryUserDictEntry.
// The alphabet is small, so that phrases occur, overlap and nest: a few
// quoted letters and spaces, parting spaces, and macro names of one or more
// characters that are also the names of the dictionary's own entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/chars.h"
#include "common/platform.h"
#include "common/run.h"
#include "text/user_dictionary.h"

namespace tagsmith::fuzz {

class CaseReader {
 public:
  CaseReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  // A number below n; 0 once the bytes are used up.
  std::size_t Next(std::size_t n) { return at_ < size_ ? data_[at_++] % n : 0; }
  bool Done() const { return at_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

struct PhraseCase {
  UserDictionary dict;
  CharEntries text;
  std::size_t capacity = 0;
};

inline constexpr const char* kCaseNames[] = {"A", "B", "AB", "U1", "U12", "U2", "C_oTD", "BA"};
inline constexpr std::size_t kCaseNameCount = sizeof kCaseNames / sizeof kCaseNames[0];
inline constexpr char kCaseLetters[] = {'a', 'b', 'c', ' ', 'A'};

// A phrase: quoted letters, parting spaces and names, in any order.
inline CharEntries ReadPhrase(CaseReader& in) {
  CharEntries phrase;
  const std::size_t parts = in.Next(6);
  for (std::size_t p = 0; p < parts; ++p) {
    switch (in.Next(4)) {
      case 0:
      case 1:
        for (std::size_t n = 1 + in.Next(3); n > 0; --n) {
          phrase.push_back({static_cast<unsigned char>(kCaseLetters[in.Next(sizeof kCaseLetters)]),
                            eCharFlag_QuotedText});
        }
        break;
      case 2: phrase.push_back({' ', eCharFlag_None}); break;
      default:
        for (char c : std::string(kCaseNames[in.Next(kCaseNameCount)])) {
          phrase.push_back({static_cast<unsigned char>(c), eCharFlag_None});
        }
    }
  }
  return phrase;
}

// Compressed text as the system phrase matcher leaves it, and now and then
// an entry's phrase written out, so that it occurs.
inline void AppendText(CaseReader& in, const PhraseCase& c, CharEntries& text) {
  auto name = [&](const std::string& n, bool startFlag) {
    for (std::size_t i = 0; i < n.size(); ++i) {
      const bool first = i == 0 && startFlag;
      text.push_back({static_cast<unsigned char>(n[i]),
                      static_cast<unsigned char>(first ? eCharFlag_CountAsPhrase : 0)});
    }
  };
  switch (in.Next(7)) {
    case 0:
    case 1:
      text.push_back({static_cast<unsigned char>(kCaseLetters[in.Next(sizeof kCaseLetters)]),
                      eCharFlag_QuotedText | eCharFlag_CountAsData});
      break;
    case 2: text.push_back({' ', eCharFlag_LineBreakOK}); break;
    case 3: text.push_back({' ', in.Next(2) ? eCharFlag_None : eCharFlag_CountAsPhrase}); break;
    case 4: name(kCaseNames[in.Next(kCaseNameCount)], in.Next(8) != 0); break;
    default: {
      if (c.dict.entries.empty()) break;
      const CharEntries& phrase = c.dict.entries[in.Next(c.dict.entries.size())].fPhrasePtr;
      for (std::size_t i = 0; i < phrase.size(); ++i) {
        const CharEntry& e = phrase[i];
        if (e.fFlags & eCharFlag_QuotedText) {
          text.push_back({e.fCharacter, eCharFlag_QuotedText | eCharFlag_CountAsData});
        } else if (e.fCharacter == ' ') {
          if (in.Next(3) != 0) text.push_back({' ', eCharFlag_LineBreakOK});
        } else {
          const bool start = i == 0 || phrase[i - 1].fCharacter == ' ' ||
                             (phrase[i - 1].fFlags & eCharFlag_QuotedText);
          name(std::string(1, static_cast<char>(e.fCharacter)), start);
        }
      }
    }
  }
}

inline PhraseCase ReadPhraseCase(const std::uint8_t* data, std::size_t size) {
  CaseReader in(data, size);
  PhraseCase c;
  // Mostly dictionaries large enough for the index, some not.
  const std::size_t entries = in.Next(4) != 0 ? kIndexedPhrasesFrom + in.Next(80) : 1 + in.Next(8);
  for (std::size_t k = 0; k < entries; ++k) {
    UserDictEntry& e = c.dict.entries.emplace_back();
    e.fMacroNamePtr = kCaseNames[in.Next(kCaseNameCount)];
    e.fPhrasePtr = ReadPhrase(in);
  }
  c.dict.IndexPhrases();
  while (!in.Done() && c.text.size() < 400) AppendText(in, c, c.text);
  // Now and then too little room for every replacement.
  c.capacity = in.Next(3) == 0 ? c.text.size() + in.Next(12) : 100000;
  return c;
}

// Empty when both matchers leave the same text, the same result and the
// same messages; otherwise what differs.
inline std::string CompareMatchers(const PhraseCase& c, bool* theChangedFlag = nullptr,
                                   bool* theFailedFlag = nullptr) {
  struct Outcome {
    CharEntries text;
    Result result = Result::Ok;
    std::string console;
  };
  auto match = [&](bool fastFlag) {
    MemoryPlatform platform;
    Settings settings;
    Outcome o;
    o.text = c.text;
    {
      Run run(platform, settings);
      o.result = fastFlag ? MatchUserDictEntries(run, c.dict, o.text, c.capacity)
                          : MatchEveryUserDictEntry(run, c.dict, o.text, c.capacity);
      run.console.Flush();
    }
    o.console = platform.stdoutText;
    return o;
  };
  // The first entry at which two texts differ; the shorter length when one
  // is the other's head.
  auto firstDifference = [](const CharEntries& a, const CharEntries& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i].fCharacter == b[i].fCharacter &&
           a[i].fFlags == b[i].fFlags) {
      ++i;
    }
    return i;
  };
  const Outcome fast = match(true);
  const Outcome plain = match(false);
  if (theChangedFlag != nullptr) {
    *theChangedFlag =
        plain.text.size() != c.text.size() || firstDifference(plain.text, c.text) != c.text.size();
  }
  if (theFailedFlag != nullptr) *theFailedFlag = Failed(plain.result);
  if (fast.result != plain.result) return "the results differ";
  if (fast.console != plain.console) return "the messages differ";
  const std::size_t at = firstDifference(fast.text, plain.text);
  if (at != fast.text.size() || at != plain.text.size()) {
    return "the texts differ from entry " + std::to_string(at);
  }
  return "";
}

}  // namespace tagsmith::fuzz

// The system phrase matcher: walks the phrase state machine over a run of
// characters and tells a sink, in order, what each stretch of the run became:
// held-back white space, a character that starts no phrase, or a phrase.
// What is written for each is the sink's business (macro names for text
// items, code bytes for soft pages), so both use this one matcher.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "common/chars.h"
#include "common/result.h"
#include "text/system_dictionary.h"

namespace tagsmith {

struct PhraseMatchOptions {
  // Compare every character exactly (files that are not HTML): only lower
  // case input matches the phrases' letters.
  bool caseSensitiveConversionFlag = false;
  // Hold back at most one white-space character before each phrase attempt.
  bool minimizeWhiteSpaceFlag = false;
};

class PhraseSink {
 public:
  virtual ~PhraseSink() = default;
  // One character of the white space that stood before a phrase attempt and
  // is kept. Its eCharFlag_ExtendedString mark is the collected one.
  virtual Result WriteWhiteSpace(const CharEntry& entry) = 0;
  // A character, never white space, that starts no phrase; as collected.
  virtual Result WriteLiteral(const CharEntry& entry) = 0;
  // A recognised phrase (code 0x80..0xDF), standing for its input and for the
  // white space it swallowed.
  virtual Result WritePhrase(unsigned char thePhraseCode) = 0;
};

// Matches the whole run: at each position the longest phrase that matches
// completely is written as a phrase; otherwise one character is written and
// matching goes on after it. Characters marked eCharFlag_ExtendedString never
// take part in a phrase. Stops at the first sink failure and returns it.
Result MatchSystemPhrases(std::span<const CharEntry> theRun, const PhraseMatchOptions& options,
                          PhraseSink& sink);

// The same for a sink whose type is known here, so that its writes are
// direct calls (a final class derived from PhraseSink, for instance). A sink
// may also offer WriteLiterals(first, count), which takes a stretch of
// literals at once and stops at its first failure like single writes would.
template <typename Sink>
Result MatchSystemPhrasesWith(std::span<const CharEntry> theRun, const PhraseMatchOptions& options,
                              Sink& sink);

namespace phrase_matcher_detail {

inline constexpr std::array<bool, 256> kDictWhiteSpace = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'}) table[c] = true;
  return table;
}();

}  // namespace phrase_matcher_detail

// Blank, tab, line feed, vertical tab, form feed or carriage return.
inline bool IsDictWhiteSpace(unsigned char c) { return phrase_matcher_detail::kDictWhiteSpace[c]; }

namespace phrase_matcher_detail {

// The characters an event of the initial state may accept, in either case.
// A character outside them, with no white space before it, starts no phrase:
// the matcher writes it at once, and a stretch of them in one go.
inline constexpr std::array<bool, 256> kMayStartPhrase = [] {
  std::array<bool, 256> table{};
  for (const DictEvent* e = gState_Initial;; ++e) {
    if (e->fMatchChar == kDictMatch_End) {
      // An initial end event would match everywhere: no character could be
      // passed over.
      for (bool& b : table) b = true;
    } else if (e->fMatchChar != kDictMatch_WhiteSpace) {
      const auto c = static_cast<unsigned char>(e->fMatchChar);
      table[c] = true;
      if (c >= 'a' && c <= 'z') table[c - 'a' + 'A'] = true;
    }
    if (e->fFlags & kDictEvent_LastInState) break;
  }
  return table;
}();

// The characters that may go on with a phrase that opens with white space,
// in either case. A character outside them (and outside kMayStartPhrase)
// after held-back white space ends that attempt at once: the white space and
// the character are written as they are.
inline constexpr std::array<bool, 256> kMayFollowWhiteSpace = [] {
  std::array<bool, 256> table{};
  bool anyFlag = true;  // until the machine is seen to be as expected
  for (const DictEvent* e = gState_Initial;; ++e) {
    if (e->fMatchChar == kDictMatch_WhiteSpace && e->fMacroIdentifierPtr == nullptr &&
        !(e->fFlags & (kDictEvent_Complete | kDictEvent_Fallback | kDictEvent_SkipWhiteSpace))) {
      anyFlag = false;
      for (const DictEvent* next = &gDictEvents[static_cast<std::size_t>(e->fNextState)];; ++next) {
        if (next->fMatchChar == kDictMatch_End || next->fMatchChar == kDictMatch_WhiteSpace) {
          anyFlag = true;
        } else {
          const auto c = static_cast<unsigned char>(next->fMatchChar);
          table[c] = true;
          if (c >= 'a' && c <= 'z') table[c - 'a' + 'A'] = true;
        }
        if (next->fFlags & kDictEvent_LastInState) break;
      }
    }
    if (e->fFlags & kDictEvent_LastInState) break;
  }
  if (anyFlag) {
    for (bool& b : table) b = true;
  }
  return table;
}();

// The flags of an event that does more than lead to its next state; an
// event that selects a phrase is always complete or a fallback.
inline constexpr unsigned char kEventsThatDoMore = kDictEvent_SkipWhiteSpace |
                                                   kDictEvent_LeadingWhiteSpace |
                                                   kDictEvent_Complete | kDictEvent_Fallback;
static_assert([] {
  for (const DictEvent& e : gDictEvents) {
    if (e.fMacroIdentifierPtr != nullptr &&
        !(e.fFlags & (kDictEvent_Complete | kDictEvent_Fallback)))
      return false;
  }
  return true;
}());

// What each event matches, decoded once: a character event matches its
// character, and when it folds case also the capital of its letter.
enum class EventKind : unsigned char { Character, End, WhiteSpace };
struct EventMatch {
  EventKind kind;
  unsigned char character;  // as written in the table
  unsigned char folded;     // what else matches when case is folded
};
inline constexpr std::array<EventMatch, kDictEventCount> kEventMatches = [] {
  std::array<EventMatch, kDictEventCount> matches{};
  for (std::size_t i = 0; i < kDictEventCount; ++i) {
    const DictEvent& e = gDictEvents[i];
    if (e.fMatchChar == kDictMatch_End) {
      matches[i] = {EventKind::End, 0, 0};
    } else if (e.fMatchChar == kDictMatch_WhiteSpace) {
      matches[i] = {EventKind::WhiteSpace, 0, 0};
    } else {
      const auto c = static_cast<unsigned char>(e.fMatchChar);
      // Folding makes every input letter small: a capital in the table
      // would match nothing.
      if (!(e.fFlags & kDictEvent_Exact) && c >= 'A' && c <= 'Z')
        throw "capital letter in a folding event";
      const bool folds = !(e.fFlags & kDictEvent_Exact) && c >= 'a' && c <= 'z';
      matches[i] = {EventKind::Character, c, static_cast<unsigned char>(folds ? c - 'a' + 'A' : c)};
    }
  }
  return matches;
}();

// One pass of the machine over one run. A phrase attempt starts at
// preDictBufferPhrasePtr, after the white space held back (a stretch of the
// run, or the one character kept of it), and reads on from
// preDictBufferCurrentPtr.
template <typename Sink>
class PhraseMatcher {
 public:
  PhraseMatcher(std::span<const CharEntry> theRun, const PhraseMatchOptions& options, Sink& sink)
      : begin_(theRun.data()),
        end_(theRun.data() + theRun.size()),
        options_(options),
        sink_(sink) {}

  Result MatchRun() {
    RETURN_IF_FAILED(ResetToInitialDictState(begin_));
    bool lastFoundFlag = false;
    while (preDictBufferCurrentPtr < end_) {
      if (dictEventPtr == gState_Initial && preDictBufferCurrentPtr == preDictBufferPhrasePtr) {
        // A fresh attempt: characters that start no phrase are written as
        // they are, just as failed attempts would write them one by one.
        const unsigned char c = preDictBufferCurrentPtr->fCharacter;
        if (!whiteSpaceFoundFlag) {
          const CharEntry* stop = preDictBufferCurrentPtr;
          while (stop < end_ && !kMayStartPhrase[stop->fCharacter] &&
                 !kDictWhiteSpace[stop->fCharacter])
            ++stop;
          if (stop != preDictBufferCurrentPtr) {
            lastFoundFlag = false;
            RETURN_IF_FAILED(WriteLiterals(preDictBufferCurrentPtr, stop));
            RETURN_IF_FAILED(ResetToInitialDictState(stop));
            continue;
          }
        } else if (!kMayStartPhrase[c] && !kMayFollowWhiteSpace[c]) {
          lastFoundFlag = false;
          RETURN_IF_FAILED(WriteWhiteSpaceBuffer());
          RETURN_IF_FAILED(sink_.WriteLiteral(*preDictBufferCurrentPtr));
          RETURN_IF_FAILED(ResetToInitialDictState(preDictBufferCurrentPtr + 1));
          continue;
        }
      }
      MatchStep step = MatchEvent();
      lastFoundFlag = step.foundFlag;
      if (!step.continueFlag) continue;
      RETURN_IF_FAILED(step.foundFlag ? ProcessMatchEvent(step.event) : ProcessNoMatchEvent());
    }
    if (preDictBufferPhrasePtr >= end_) return Result::Ok;
    // The run ended inside an attempt: a phrase whose state offers the end
    // first is complete; otherwise give back what was read, character by
    // character (a fallback phrase included), so that nothing is lost.
    if (lastFoundFlag && dictEventPtr->fMatchChar == kDictMatch_End)
      return ProcessMatchEvent(dictEventPtr);
    while (preDictBufferPhrasePtr < end_) RETURN_IF_FAILED(ProcessNoMatchEvent());
    return Result::Ok;
  }

 private:
  struct MatchStep {
    const DictEvent* event = nullptr;
    bool foundFlag = false;
    bool continueFlag = true;  // false: white space was skipped, try the same event again
  };

  Result WriteLiterals(const CharEntry* first, const CharEntry* last) {
    if constexpr (requires { sink_.WriteLiterals(first, std::size_t{}); }) {
      return sink_.WriteLiterals(first, static_cast<std::size_t>(last - first));
    } else {
      for (; first != last; ++first) {
        RETURN_IF_FAILED(sink_.WriteLiteral(*first));
      }
      return Result::Ok;
    }
  }

  Result ResetToInitialDictState(const CharEntry* thePosition) {
    phraseCode = 0;
    minorPhraseTerminationPtr = nullptr;
    preDictBufferCurrentPtr = thePosition;
    dictEventPtr = gState_Initial;
    whiteSpaceAllowedFlag = true;
    reduceWhiteSpaceFlag = false;
    whiteSpaceFirst = thePosition;
    while (preDictBufferCurrentPtr < end_ && kDictWhiteSpace[preDictBufferCurrentPtr->fCharacter]) {
      ++preDictBufferCurrentPtr;
    }
    whiteSpaceCount = static_cast<std::size_t>(preDictBufferCurrentPtr - thePosition);
    preDictBufferPhrasePtr = preDictBufferCurrentPtr;
    whiteSpaceFoundFlag = whiteSpaceCount > 0;
    if (whiteSpaceFoundFlag && options_.minimizeWhiteSpaceFlag) {
      // A line end says more about the layout than a blank: keep it.
      const CharEntry* kept = whiteSpaceFirst;
      for (const CharEntry* e = whiteSpaceFirst; e != preDictBufferCurrentPtr; ++e) {
        if (e->fCharacter == '\n' || e->fCharacter == '\r') {
          kept = e;
          break;
        }
      }
      whiteSpaceFirst = kept;
      whiteSpaceCount = 1;
    }
    if (preDictBufferCurrentPtr >= end_) return WriteWhiteSpaceBuffer();
    return Result::Ok;
  }

  MatchStep MatchEvent() {
    MatchStep step;
    const bool moreFlag = preDictBufferCurrentPtr < end_;
    if (moreFlag && (preDictBufferCurrentPtr->fFlags & eCharFlag_ExtendedString)) return step;
    const unsigned char c = moreFlag ? preDictBufferCurrentPtr->fCharacter : 0;
    const bool foldFlag = !options_.caseSensitiveConversionFlag;
    for (const DictEvent* e = dictEventPtr;; ++e) {
      step.event = e;
      const EventMatch& match = kEventMatches[static_cast<std::size_t>(e - gDictEvents.data())];
      if (match.kind == EventKind::Character) {
        if (moreFlag && (c == match.character || (foldFlag && c == match.folded))) {
          ++preDictBufferCurrentPtr;
          step.foundFlag = true;
          return step;
        }
      } else if (match.kind == EventKind::End) {
        step.foundFlag = true;
        return step;
      } else if (!whiteSpaceAllowedFlag) {
        CheckForWhiteSpace();
        dictEventPtr = e;
        step.continueFlag = false;
        return step;
      } else if (whiteSpaceFoundFlag) {
        step.foundFlag = true;
        return step;
      }
      if (e->fFlags & kDictEvent_LastInState) return step;
    }
  }

  Result ProcessMatchEvent(const DictEvent* theEvent) {
    if (!(theEvent->fFlags & kEventsThatDoMore)) {
      // Most events inside a phrase: no white space, no phrase, go on.
      whiteSpaceAllowedFlag = false;
      dictEventPtr = &gDictEvents[static_cast<std::size_t>(theEvent->fNextState)];
      return Result::Ok;
    }
    if (theEvent->fMacroIdentifierPtr != nullptr) phraseCode = theEvent->fPhraseCode;
    if (theEvent->fFlags & kDictEvent_SkipWhiteSpace) {
      CheckForWhiteSpace();
    } else {
      whiteSpaceAllowedFlag = false;
    }
    if (theEvent->fFlags & kDictEvent_LeadingWhiteSpace) reduceWhiteSpaceFlag = true;
    if (theEvent->fFlags & kDictEvent_Complete) {
      RETURN_IF_FAILED(WriteWhiteSpaceBuffer());
      RETURN_IF_FAILED(sink_.WritePhrase(phraseCode));
      return ResetToInitialDictState(preDictBufferCurrentPtr);
    }
    if (theEvent->fFlags & kDictEvent_Fallback) {
      minorPhraseTerminationPtr = preDictBufferCurrentPtr;
      minorPhraseCode = phraseCode;
      minorReduceWhiteSpaceFlag = reduceWhiteSpaceFlag;
    }
    dictEventPtr = &gDictEvents[static_cast<std::size_t>(theEvent->fNextState)];
    return Result::Ok;
  }

  Result ProcessNoMatchEvent() {
    reduceWhiteSpaceFlag = false;
    if (minorPhraseTerminationPtr != nullptr) {
      // The shorter phrase opens with the same held-back white space as the
      // longer one did (" align=" before a value that is no known one), so its
      // own leading blank replaces the last held-back character here too.
      reduceWhiteSpaceFlag = minorReduceWhiteSpaceFlag;
      RETURN_IF_FAILED(WriteWhiteSpaceBuffer());
      RETURN_IF_FAILED(sink_.WritePhrase(minorPhraseCode));
      return ResetToInitialDictState(minorPhraseTerminationPtr);
    }
    RETURN_IF_FAILED(WriteWhiteSpaceBuffer());
    const CharEntry* first = preDictBufferPhrasePtr;
    if (!kDictWhiteSpace[first->fCharacter]) RETURN_IF_FAILED(sink_.WriteLiteral(*first));
    return ResetToInitialDictState(first + 1);
  }

  void CheckForWhiteSpace() {
    whiteSpaceFoundFlag = false;
    while (preDictBufferCurrentPtr < end_ && kDictWhiteSpace[preDictBufferCurrentPtr->fCharacter]) {
      ++preDictBufferCurrentPtr;
      whiteSpaceFoundFlag = true;
    }
    whiteSpaceAllowedFlag = true;
  }

  Result WriteWhiteSpaceBuffer() {
    std::size_t count = whiteSpaceCount;
    if (reduceWhiteSpaceFlag && count > 0) --count;
    for (std::size_t i = 0; i < count; ++i) {
      RETURN_IF_FAILED(sink_.WriteWhiteSpace(whiteSpaceFirst[i]));
    }
    whiteSpaceCount = 0;
    return Result::Ok;
  }

  const CharEntry* const begin_;
  const CharEntry* const end_;
  const PhraseMatchOptions& options_;
  Sink& sink_;

  const DictEvent* dictEventPtr = gState_Initial;
  const CharEntry* preDictBufferCurrentPtr = nullptr;
  const CharEntry* preDictBufferPhrasePtr = nullptr;
  unsigned char phraseCode = 0;
  // The end of the shorter phrase passed in this attempt, its code, and
  // whether it opened with held-back white space.
  const CharEntry* minorPhraseTerminationPtr = nullptr;
  unsigned char minorPhraseCode = 0;
  bool minorReduceWhiteSpaceFlag = false;
  bool whiteSpaceFoundFlag = false;
  bool whiteSpaceAllowedFlag = true;
  bool reduceWhiteSpaceFlag = false;
  // The held-back white space: whiteSpaceCount entries of the run from
  // whiteSpaceFirst (one, the kept one, when white space is minimized). Any
  // amount is held back whole.
  const CharEntry* whiteSpaceFirst = nullptr;
  std::size_t whiteSpaceCount = 0;
};

}  // namespace phrase_matcher_detail

template <typename Sink>
Result MatchSystemPhrasesWith(std::span<const CharEntry> theRun, const PhraseMatchOptions& options,
                              Sink& sink) {
  if (theRun.empty()) return Result::Ok;
  phrase_matcher_detail::PhraseMatcher<Sink> matcher(theRun, options, sink);
  return matcher.MatchRun();
}

}  // namespace tagsmith

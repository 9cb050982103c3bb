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
  // Some characters may be marked eCharFlag_ExtendedString; when the caller
  // knows that none is, the matcher need not look.
  bool extendedStringsFlag = true;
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

// The characters that a fresh attempt passes over at once: neither white
// space nor the start of a phrase.
inline constexpr std::array<bool, 256> kStartsNothing = [] {
  std::array<bool, 256> table{};
  for (std::size_t c = 0; c < 256; ++c) table[c] = !kMayStartPhrase[c] && !kDictWhiteSpace[c];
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

// The input classes of the dispatch table below: one for each character an
// event names, one for the capital of each small letter among them (which
// only folding events take), and class 0 for every other character.
inline constexpr std::size_t kNoClass = 0;
struct CharClasses {
  std::array<unsigned char, 256> exact{};      // compared exactly: capitals are class 0
  std::array<unsigned char, 256> folded{};     // case folded: capitals have their own class
  std::array<unsigned char, 256> capitalOf{};  // for a capital's class, its small letter
  std::size_t count = 1;
};
inline constexpr CharClasses kCharClasses = [] {
  CharClasses classes;
  auto isCapital = [](unsigned c) { return c >= 'A' && c <= 'Z'; };
  auto isSmall = [](unsigned c) { return c >= 'a' && c <= 'z'; };
  for (const DictEvent& e : gDictEvents) {
    if (e.fMatchChar == kDictMatch_End || e.fMatchChar == kDictMatch_WhiteSpace) continue;
    const auto c = static_cast<unsigned char>(e.fMatchChar);
    // Folding makes every input letter small: a capital in the table would
    // match nothing when folding, and its class would be the folded one's.
    if (isCapital(c)) throw "capital letter in the phrase machine";
    if (classes.exact[c] != kNoClass) continue;
    classes.exact[c] = classes.folded[c] = static_cast<unsigned char>(classes.count++);
    if (isSmall(c)) {
      const auto capital = static_cast<unsigned char>(c - 'a' + 'A');
      classes.folded[capital] = static_cast<unsigned char>(classes.count);
      classes.capitalOf[classes.count++] = c;
    }
  }
  if (classes.count > 256) throw "too many input classes";
  return classes;
}();
inline constexpr std::size_t kCharClassCount = kCharClasses.count;

// For every event and input class: where the scan of the events from that
// event to the end of its state stops, as 1 + its distance from the event,
// or 0 when it passes them all. It stops at the first character event that
// takes the class, or at the white-space or end event that closes a state
// (character events come first). A white-space event may still let the
// character pass; MatchEvent decides that. The table serves any event, not
// only a state's first, since a retry after skipped white space starts at the
// white-space event.
inline constexpr auto kEventDispatch = [] {
  std::array<std::array<unsigned char, kCharClassCount>, kDictEventCount> table{};
  // Each row in one pass over the rest of its state: an event is where the
  // scan stops for the classes it takes that no earlier event took.
  for (std::size_t row = 0; row < kDictEventCount; ++row) {
    std::array<unsigned char, kCharClassCount>& stops = table[row];
    for (std::size_t i = row;; ++i) {
      const DictEvent& e = gDictEvents[i];
      if (i - row >= 255) throw "state too large";
      const auto stop = static_cast<unsigned char>(i - row + 1);
      if (e.fMatchChar == kDictMatch_End || e.fMatchChar == kDictMatch_WhiteSpace) {
        if (!(e.fFlags & kDictEvent_LastInState)) throw "white space or end event not last";
        // It closes the state: every class still open stops here, class 0
        // (taken by no character event) too.
        for (unsigned char& k : stops) {
          if (k == 0) k = stop;
        }
        break;
      }
      const auto c = static_cast<unsigned char>(e.fMatchChar);
      const std::size_t own = kCharClasses.exact[c];
      if (stops[own] == 0) stops[own] = stop;
      // A folding event also takes the capital's class of its small letter.
      if (!(e.fFlags & kDictEvent_Exact) && c >= 'a' && c <= 'z') {
        const std::size_t capital = kCharClasses.folded[c - 'a' + 'A'];
        if (stops[capital] == 0) stops[capital] = stop;
      }
      if (e.fFlags & kDictEvent_LastInState) break;
    }
  }
  return table;
}();

// What the matcher looks up for each step, from the scan above, in one flat
// table of a row of kCharClassCount entries per event: for a character event
// that does nothing more but lead to its next state (most steps inside a
// phrase), where that state's row starts; otherwise kStopBase plus where the
// scan stops. Keeping row starts rather than state numbers spares the
// matcher a multiplication on each character, the chain it waits on.
inline constexpr unsigned short kStopBase = 0xFF00;
inline constexpr std::size_t RowStart(std::size_t theEvent) { return theEvent * kCharClassCount; }
inline constexpr auto kEventSteps = [] {
  if (RowStart(kDictEventCount) > kStopBase) throw "machine too large for the step table";
  std::array<unsigned short, kDictEventCount * kCharClassCount> table{};
  for (std::size_t row = 0; row < kDictEventCount; ++row) {
    for (std::size_t k = 0; k < kCharClassCount; ++k) {
      const unsigned char stop = kEventDispatch[row][k];
      unsigned short& step = table[RowStart(row) + k];
      step = static_cast<unsigned short>(kStopBase + stop);
      if (stop == 0) continue;
      const DictEvent& e = gDictEvents[row + stop - 1];
      if (e.fMatchChar != kDictMatch_End && e.fMatchChar != kDictMatch_WhiteSpace &&
          !(e.fFlags & kEventsThatDoMore)) {
        // A state is never the initial one again, which the matcher's
        // fresh-attempt test relies on.
        if (e.fNextState <= 0) throw "plain step without a next state";
        step = static_cast<unsigned short>(RowStart(static_cast<std::size_t>(e.fNextState)));
      }
    }
  }
  return table;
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
        sink_(sink),
        classes_(options.caseSensitiveConversionFlag ? kCharClasses.exact.data()
                                                     : kCharClasses.folded.data()),
        extendedStrings_(options.extendedStringsFlag) {}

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
          while (stop < end_ && kStartsNothing[stop->fCharacter]) ++stop;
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
    // false: white space was skipped, try the same event again; or the run
    // ended after plain steps
    bool continueFlag = true;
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
    dictEventPtr = gState_Initial;
    whiteSpaceAllowedFlag = true;
    reduceWhiteSpaceFlag = false;
    whiteSpaceFirst = thePosition;
    if (thePosition < end_ && !kDictWhiteSpace[thePosition->fCharacter]) {
      // Mostly no white space stands before the next attempt.
      preDictBufferCurrentPtr = thePosition;
      preDictBufferPhrasePtr = thePosition;
      whiteSpaceCount = 0;
      whiteSpaceFoundFlag = false;
      return Result::Ok;
    }
    return HoldBackWhiteSpace(thePosition);
  }

  // The rest of ResetToInitialDictState when white space (or the run's end)
  // is at thePosition.
  Result HoldBackWhiteSpace(const CharEntry* thePosition) {
    preDictBufferCurrentPtr = thePosition;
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

  // Looks for the event of the current state that takes the character at
  // preDictBufferCurrentPtr (the run goes on there), as the events would be
  // tried in order. Characters that only lead to the next state are taken
  // on the way, as ProcessMatchEvent would take them one by one; the event
  // returned is the first that does more, unless the run ends before it.
  MatchStep MatchEvent() {
    MatchStep step;
    const CharEntry* p = preDictBufferCurrentPtr;
    std::size_t rowStart = RowStart(static_cast<std::size_t>(dictEventPtr - gDictEvents.data()));
    unsigned short found = kStopBase;
    for (;;) {
      if (extendedStrings_ && (p->fFlags & eCharFlag_ExtendedString)) {
        found = kStopBase;  // no event takes it
        break;
      }
      found = kEventSteps[rowStart + classes_[p->fCharacter]];
      if (found >= kStopBase) break;
      rowStart = found;
      ++p;
      if (p == end_) break;
    }
    if (p != preDictBufferCurrentPtr) {
      preDictBufferCurrentPtr = p;
      dictEventPtr = &gDictEvents[rowStart / kCharClassCount];
      whiteSpaceAllowedFlag = false;
      if (p == end_) {
        // The run ended after a plain step: found, with nothing more to do.
        step.foundFlag = true;
        step.continueFlag = false;
        return step;
      }
    }
    const unsigned stop = found - kStopBase;
    if (stop == 0) return step;
    const DictEvent* e = dictEventPtr + (stop - 1);
    step.event = e;
    if (e->fMatchChar == kDictMatch_WhiteSpace) {
      if (!whiteSpaceAllowedFlag) {
        CheckForWhiteSpace();
        dictEventPtr = e;
        step.continueFlag = false;
      } else {
        // The white-space event closes its state: without white space
        // before the character, nothing takes it.
        step.foundFlag = whiteSpaceFoundFlag;
      }
      return step;
    }
    if (e->fMatchChar != kDictMatch_End) ++preDictBufferCurrentPtr;
    step.foundFlag = true;
    return step;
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
    // Mostly nothing is held back.
    return whiteSpaceCount == 0 ? Result::Ok : WriteHeldBackWhiteSpace();
  }
  Result WriteHeldBackWhiteSpace() {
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
  const unsigned char* const classes_;  // the input classes for the case option
  const bool extendedStrings_;          // whether any entry may be marked so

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

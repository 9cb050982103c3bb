// The text item builder: a run of page text (plain text and ordinary markup
// alike) becomes zero-terminated C character arrays in the page file. The run
// is collected character by character, compressed with the system and user
// dictionaries, and laid out in quoted string pieces and phrase macro names
// within the line width and the item size limit.
//
// Value mode compresses a short text (an option's text, a button's value)
// into builder.tempToken instead of writing an item.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/chars.h"
#include "common/run.h"
#include "model/page.h"
#include "model/tag_values.h"
#include "text/user_dictionary.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tagsmith {

// Entries of the collected run for each unit of the buffer size multiplier,
// and of the compressed run.
inline constexpr std::size_t kPreDictEntriesPerUnit = 5000;
inline constexpr std::size_t kPostDictEntriesPerUnit = 10000;

// The value-mode budget: a keyword value holds at most 234 characters.
inline constexpr int kValueModeBytes = 234;

// The macro names that the system phrase matcher left in the compressed
// run, in order, each as where it starts times 256 plus the phrase's code.
using PhrasePositions = std::vector<std::size_t>;

// The builder's state between the calls of one page; the page holds one.
struct TextItemBuilder {
  // The run being collected: the first preDictBufferPutIndex entries of
  // preDictBufferPtr, whose further elements are room for more. No run is
  // open while runOpenFlag is clear.
  bool runOpenFlag = false;
  CharEntries preDictBufferPtr;
  std::size_t preDictBufferPutIndex = 0;
  // The last character above 127 of the run, for grouping extended runs.
  bool extendedAsciiCharacterFoundFlag = false;
  std::size_t lastExtendedAsciiCharacterIndex = 0;

  // Leading white space has been dropped (or text has begun) since the tag
  // parser last cleared this; it persists across runs. Whether it is dropped
  // at all is the TRIMLEADING keyword of the tag before the text.
  bool leadingTrimmedFlag = false;

  // Value mode result: the compressed text as C string pieces and macro
  // names, bringing its own quotes; empty when nothing was collected.
  std::string tempToken;

  // Working storage of finishing a run, kept between runs so that its room
  // is allocated once: the compressed run and the line being built.
  CharEntries postDictBufferPtr;
  std::string lineBuffer;
  // The system macro names in postDictBufferPtr, in order, as long as no
  // user phrase has replaced anything: the line builder then knows their
  // lengths without looking their names up.
  PhrasePositions phrasePositions;
};

// Everything a text run reads and changes while it is collected and written.
struct TextItemContext {
  Run& run;
  Page& page;
  TagValues& tag;
  TextItemBuilder& builder;
  const UserDictionary& userDict;
};

// Adds one character to the open run (opening one when none is open). The
// line-break flag allows a generated line to be cut after the character.
// Fails when the run is full (reported).
inline Result ProcessNullTerminatedItemCharacter(TextItemContext& context,
                                                 unsigned char theCharacter, bool theLineBreakFlag);

// Adds a text, a line cut allowed after its last character; text ends the
// page converter's dropping of HTML white space.
inline Result ProcessNullTerminatedItemString(TextItemContext& context, std::string_view theText);

// Compresses and writes the open run: as page items, or with the value-mode
// flag into builder.tempToken. Nothing happens when no run is open. The run
// is closed also after a failure.
Result FinishNullTerminatedItem(TextItemContext& context, bool theValueModeFlag);

// Discards the open run without writing anything.
void PurgeNullTerminatedItem(TextItemBuilder& builder);

// The two above for every case; the inline versions take the common one
// (an open run past its leading white space, room at hand, no character
// above 127) themselves, since pages hand over text a word at a time.
Result AddCharacterToRun(TextItemContext& context, unsigned char theCharacter,
                         bool theLineBreakFlag);
Result AddStringToRun(TextItemContext& context, std::string_view theText);

// Stores the characters of a text, not empty, as entries with these flags;
// true when one of them is above 127. Page text comes a few characters at a
// time: where the processor can, eight of them (or four) are interleaved
// with the flags at once, the last group overlapping the ones before.
inline bool StoreCharEntries(CharEntry* out, std::string_view theText, unsigned char theFlags) {
  static_assert(std::is_trivially_copyable_v<CharEntry> && sizeof(CharEntry) == 2 &&
                offsetof(CharEntry, fFlags) == 1);
  const std::size_t n = theText.size();
  const char* const in = theText.data();
#if defined(__SSE2__)
  if (n >= 4) {
    const __m128i flags = _mm_set1_epi8(static_cast<char>(theFlags));
    if (n < 8) {
      const auto store4 = [out, in, flags](std::size_t i) {
        std::int32_t word = 0;
        std::memcpy(&word, in + i, 4);
        const __m128i chars = _mm_cvtsi32_si128(word);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(chars, flags));
        return chars;
      };
      return _mm_movemask_epi8(_mm_or_si128(store4(0), store4(n - 4))) != 0;
    }
    const auto store8 = [out, in, flags](std::size_t i) {
      const __m128i chars = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(chars, flags));
      return chars;
    };
    __m128i bits = store8(n - 8);
    for (std::size_t i = 0; i + 8 < n; i += 8) bits = _mm_or_si128(bits, store8(i));
    return _mm_movemask_epi8(bits) != 0;
  }
#endif
  unsigned char bits = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(in[i]);
    out[i] = {c, theFlags};
    bits |= c;
  }
  return (bits & 0x80) != 0;
}

inline Result ProcessNullTerminatedItemCharacter(TextItemContext& context,
                                                 unsigned char theCharacter,
                                                 bool theLineBreakFlag) {
  TextItemBuilder& builder = context.builder;
  // The room at hand never exceeds what the run may hold.
  if (builder.runOpenFlag && builder.leadingTrimmedFlag && theCharacter <= 127 &&
      builder.preDictBufferPutIndex < builder.preDictBufferPtr.size()) {
    builder.preDictBufferPtr[builder.preDictBufferPutIndex++] = {
        theCharacter, static_cast<unsigned char>(eCharFlag_QuotedText | eCharFlag_CountAsData |
                                                 (theLineBreakFlag ? eCharFlag_LineBreakOK : 0))};
    return Result::Ok;
  }
  return AddCharacterToRun(context, theCharacter, theLineBreakFlag);
}

inline Result ProcessNullTerminatedItemString(TextItemContext& context, std::string_view theText) {
  TextItemBuilder& builder = context.builder;
  const std::size_t start = builder.preDictBufferPutIndex;
  if (builder.runOpenFlag && builder.leadingTrimmedFlag && !theText.empty() &&
      theText.size() <= builder.preDictBufferPtr.size() - start) {
    context.page.ignoreHtmlWhiteSpaceSinceEolFlag = false;
    context.page.ignoreHtmlWhiteSpaceThroughEolFlag = false;
    CharEntry* const out = builder.preDictBufferPtr.data() + start;
    if (!StoreCharEntries(
            out, theText,
            static_cast<unsigned char>(eCharFlag_QuotedText | eCharFlag_CountAsData))) {
      out[theText.size() - 1].fFlags |= eCharFlag_LineBreakOK;
      builder.preDictBufferPutIndex = start + theText.size();
      return Result::Ok;
    }
  }
  return AddStringToRun(context, theText);
}

}  // namespace tagsmith

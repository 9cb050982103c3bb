// The system dictionary: the 96 HTML phrases that the server expands from the
// one-byte codes 0x80..0xDF, and the state machine that recognises them in
// page text. The machine is built from the phrase table at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tagsmith {

// Pattern notation of fRecognisedInputPtr: "_" one or more white-space
// characters, "~" any amount of white space (none included), "[v]" the value
// v bare or between double quotes; letters match in either case except the
// letters of an entity (between "&" and ";"), which match only as written.
// White space matched by "_" and "~" belongs to the phrase and is not kept.
struct SystemDictEntry {
  int fPhaseLength;                 // bytes the server expands the phrase to
  const char* fMacroIdentifierPtr;  // the server's macro for the phrase
  const char* fRecognisedInputPtr;  // what the matcher accepts, see above
};

inline constexpr unsigned char kFirstSystemPhraseCode = 0x80;

// In code order: entry i has the phrase code 0x80 + i.
inline constexpr SystemDictEntry gSystemDictEntries[] = {
    {14, "C_oP_NBSP_xP", "<p>~&~nbsp;~</p>"},
    {26, "C_xTD_oP_xTR_xTABLE", "</td>~<p>~</tr>~</table>~"},
    {17, "C_xTD_oP_xTR", "</td>~<p>~</tr>~"},
    {14, "C_oTR_ALIGN_LEFT", "<tr_align~=~[left]"},
    {16, "C_oTR_ALIGN_CENTER", "<tr_align~=~[center]"},
    {15, "C_oTR_ALIGN_RIGHT", "<tr_align~=~[right]"},
    {14, "C_oTH_ALIGN_LEFT", "<th_align~=~[left]"},
    {16, "C_oTH_ALIGN_CENTER", "<th_align~=~[center]"},
    {15, "C_oTH_ALIGN_RIGHT", "<th_align~=~[right]"},
    {14, "C_oTD_ALIGN_LEFT", "<td_align~=~[left]"},
    {16, "C_oTD_ALIGN_CENTER", "<td_align~=~[center]"},
    {15, "C_oTD_ALIGN_RIGHT", "<td_align~=~[right]"},
    {13, "C_oTD_oBR_xTD", "<td>~<br>~</td>"},
    {19, "C_oTABLE_CELLPADDING", "<table_cellpadding~="},
    {19, "C_oTABLE_CELLSPACING", "<table_cellspacing~="},
    {14, "C_oTABLE_BORDER", "<table_border~="},
    {13, "C_oTD_oANCHOR_HREF", "<td>~<a_href~=~\""},
    {9, "C_xANCHOR_xTD", "</a>~</td>~"},
    {21, "C_oHTML_oHEAD_oTITLE", "<html>~<head>~<title>"},
    {24, "C_xTITLE_xHEAD_oBODY", "</title>~</head>~<body>~"},
    {17, "C_xBODY_xHTML", "</body>~</html>~"},
    {9, "C_xFORM", "</form>~"},
    {8, "C_oCENTER", "<center>"},
    {10, "C_xCENTER", "</center>~"},
    {13, "C_oBLOCKQUOTE", "<blockquote>~"},
    {15, "C_xBLOCKQUOTE", "</blockquote>~"},
    {9, "C_oANCHOR_HREF", "<a_href~=~\""},
    {4, "C_xANCHOR", "</a>~"},
    {10, "C_oIMG_SRC", "<img_src~=~\""},
    {4, "C_oH1", "<h1>"},
    {6, "C_xH1", "</h1>~"},
    {4, "C_oH2", "<h2>"},
    {6, "C_xH2", "</h2>~"},
    {4, "C_oH3", "<h3>"},
    {6, "C_xH3", "</h3>~"},
    {4, "C_oH4", "<h4>"},
    {6, "C_xH4", "</h4>~"},
    {4, "C_oP", "<p>~"},
    {5, "C_xP", "</p>~"},
    {5, "C_oHR", "<hr>~"},
    {6, "C_NBSP", "&nbsp;"},
    {5, "C_oBR", "<br>~"},
    {7, "C_oTABLE", "<table>"},
    {9, "C_xTABLE", "</table>~"},
    {4, "C_oTR", "<tr>"},
    {6, "C_xTR", "</tr>~"},
    {4, "C_oTH", "<th>"},
    {6, "C_xTH", "</th>~"},
    {4, "C_oTD", "<td>~"},
    {6, "C_xTD", "</td>~"},
    {7, "C_oCODE", "<code>~"},
    {9, "C_xCODE", "</code>~"},
    {11, "C_oFONT_SIZE", "<font_size~="},
    {3, "C_oB", "<b>"},
    {4, "C_xB", "</b>"},
    {3, "C_oI", "<i>"},
    {4, "C_xI", "</i>"},
    {6, "C_oHTML", "<html>~"},
    {8, "C_xHTML", "</html>~"},
    {6, "C_oHEAD", "<head>"},
    {8, "C_xHEAD", "</head>~"},
    {5, "C_oMETA", "<meta"},
    {5, "C_oBODY", "<body"},
    {8, "C_xBODY", "</body>~"},
    {7, "C_oTITLE", "<title>"},
    {9, "C_xTITLE", "</title>~"},
    {7, "C_WIDTH", "_width~="},
    {8, "C_HEIGHT", "_height~="},
    {10, "C_ALIGN_TOP", "_align~=~[top]"},
    {13, "C_ALIGN_MIDDLE", "_align~=~[middle]"},
    {13, "C_ALIGN_BOTTOM", "_align~=~[bottom]"},
    {11, "C_ALIGN_LEFT", "_align~=~[left]"},
    {13, "C_ALIGN_CENTER", "_align~=~[center]"},
    {12, "C_ALIGN_RIGHT", "_align~=~[right]"},
    {11, "C_VALIGN_TOP", "_valign~=~[top]"},
    {14, "C_VALIGN_MIDDLE", "_valign~=~[middle]"},
    {14, "C_VALIGN_BOTTOM", "_valign~=~[bottom]"},
    {13, "C_CELLPADDING", "_cellpadding~="},
    {8, "C_BORDER", "_border~="},
    {13, "C_CELLSPACING", "_cellspacing~="},
    {9, "C_COLSPAN", "_colspan~="},
    {9, "C_ROWSPAN", "_rowspan~="},
    {6, "C_NAME", "_name~="},
    {9, "C_CONTENT", "_content~="},
    {6, "C_ALT", "_alt~=\""},
    {12, "C_oTD_COLSPAN", "<td_colspan~="},
    {7, "C_xFONT", "</font>"},
    {10, "C_oFRAMESET", "<frameset>"},
    {12, "C_xFRAMESET", "</frameset>~"},
    {17, "C_oFRAME_SCROLLING", "<frame_scrolling="},
    {7, "C_ALIGN", "_align~=~"},
    {6, "C_QUOTE", "&quot;"},
    {5, "C_oDIV", "<div>~"},
    {4, "C_oDIV_", "<div"},
    {7, "C_xDIV", "</div>~"},
    {11, "C_BGCOLOR", "_bgcolor~=~\"#"},
};

inline constexpr std::size_t kSystemPhraseCount = std::size(gSystemDictEntries);
static_assert(kSystemPhraseCount == 96);

// The macro names as views, which know their lengths; in code order.
inline constexpr std::array<std::string_view, kSystemPhraseCount> kSystemMacroNames = [] {
  std::array<std::string_view, kSystemPhraseCount> names{};
  for (std::size_t i = 0; i < kSystemPhraseCount; ++i)
    names[i] = gSystemDictEntries[i].fMacroIdentifierPtr;
  return names;
}();

inline const SystemDictEntry& SystemPhraseForCode(unsigned char thePhraseCode) {
  return gSystemDictEntries[thePhraseCode - kFirstSystemPhraseCode];
}

// One event of the phrase state machine. A state is a run of events, tried in
// order; the last carries kDictEvent_LastInState.
enum : unsigned char {
  kDictEvent_Exact = 0x01,              // compare without case folding
  kDictEvent_SkipWhiteSpace = 0x02,     // white space may follow: skip it now
  kDictEvent_Complete = 0x04,           // the phrase ends with this event
  kDictEvent_Fallback = 0x08,           // a shorter phrase ends here
  kDictEvent_LeadingWhiteSpace = 0x10,  // the phrase starts with the held-back white space
  kDictEvent_LastInState = 0x80,
};
inline constexpr signed char kDictMatch_End = -128;         // matches without reading
inline constexpr signed char kDictMatch_WhiteSpace = -127;  // one or more white-space characters

struct DictEvent {
  unsigned char fFlags;
  signed char fMatchChar;           // lower case for letters, or kDictMatch_*
  unsigned char fPhraseCode;        // 0x80.. for an event that selects a phrase, else 0
  const char* fMacroIdentifierPtr;  // the selected phrase's macro, or null
  short fNextState;                 // first event of the next state; -1 after a complete event
};

namespace dict_machine {
inline constexpr std::size_t kBuildCapacity = 2048;

struct BuiltMachine {
  std::array<DictEvent, kBuildCapacity> events{};
  std::size_t eventCount = 0;
  std::size_t stateCount = 0;
};

// Builds the trie of the phrase table. Conflicting phrases (one event that
// would have to both skip and keep white space, two phrases that end at the
// same place, ...) stop the compilation.
constexpr BuiltMachine BuildMachine();
}  // namespace dict_machine

}  // namespace tagsmith

#include "text/system_dictionary_build.h"

namespace tagsmith {

inline constexpr dict_machine::BuiltMachine kBuiltDictMachine = dict_machine::BuildMachine();
inline constexpr std::size_t kDictEventCount = kBuiltDictMachine.eventCount;
inline constexpr std::size_t kDictStateCount = kBuiltDictMachine.stateCount;

// The machine's events; a state is the index of its first event.
inline constexpr std::array<DictEvent, kDictEventCount> gDictEvents = [] {
  std::array<DictEvent, kDictEventCount> events{};
  for (std::size_t i = 0; i < kDictEventCount; ++i) events[i] = kBuiltDictMachine.events[i];
  return events;
}();
inline constexpr const DictEvent* gState_Initial = &gDictEvents[0];

// Length of the system phrase with exactly this macro name.
[[nodiscard]] bool GetSystemPhraseLength(std::string_view theMacroNamePtr, int& theLength);

}  // namespace tagsmith

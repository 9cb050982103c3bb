#include "text/flash_size.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/platform.h"
#include "common/run.h"
#include "text/user_dictionary.h"

namespace tagsmith {
namespace {

// A dictionary read as a run reads it.
UserDictionary LoadDictionary(const std::string& text) {
  MemoryPlatform platform;
  Settings settings;
  platform.files["WvUsrDct.txt"] = text;
  UserDictionary dict;
  Run run(platform, settings);
  EXPECT_FALSE(Failed(ReadUserDictionary(run, dict, "index.htm")));
  run.console.Flush();
  return dict;
}

// Compressed-run entries: quoted text, or a macro name as the matchers
// leave it (first character marked, the rest unmarked).
void Quoted(CharEntries& run, std::string_view text, unsigned char more = 0) {
  for (char c : text) {
    run.push_back(
        {static_cast<unsigned char>(c),
         static_cast<unsigned char>(eCharFlag_QuotedText | eCharFlag_CountAsData | more)});
  }
}
void Name(CharEntries& run, std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    run.push_back({static_cast<unsigned char>(name[i]),
                   static_cast<unsigned char>(i == 0 ? eCharFlag_CountAsPhrase : eCharFlag_None)});
  }
}
void Separator(CharEntries& run) { run.push_back({' ', eCharFlag_LineBreakOK}); }

TEST(FlashSize, RunBytesStoredAndSent) {
  const UserDictionary dict = LoadDictionary(
      "NAV = C_oANCHOR_HREF \"/\\\">Home\" C_xANCHOR\n"
      "LATER = UNKNOWN \"x\"\n");
  struct Case {
    const char* what;
    CharEntries run;
    std::int64_t stored, expanded;
  };
  Case cases[4];
  cases[0] = {"plain text", {}, 3, 3};
  Quoted(cases[0].run, "a\"b");
  cases[1] = {"system phrase, separators", {}, 1 + 2, 6 + 2};
  Name(cases[1].run, "C_xTD");
  Separator(cases[1].run);
  Quoted(cases[1].run, "ok");
  cases[2] = {"user phrases, resolved or not, apart by spaces", {}, 2 + 2, 9 + 7 + 4};
  Name(cases[2].run, "NAV");
  cases[2].run.push_back({' ', eCharFlag_None});
  Name(cases[2].run, "LATER");
  Separator(cases[2].run);
  cases[3] = {"an isolated character above 127 and a run of them", {}, 2 + 2, 1 + 2};
  Quoted(cases[3].run, "\xE9", eCharFlag_ExtendedChar);
  Quoted(cases[3].run, "\xE0\xE8", eCharFlag_ExtendedString);
  for (const Case& c : cases) {
    PageFlashSize size;
    size.storedTextBytes = 1;  // counts add to what the page has
    CountRunFlashBytes(dict, c.run, size);
    EXPECT_EQ(size.storedTextBytes, 1 + c.stored) << c.what;
    EXPECT_EQ(size.expandedTextBytes, c.expanded) << c.what;
  }
}

TEST(FlashSize, DictionaryTable) {
  // Quoted characters a byte each, system names one byte, user names two
  // (also one defined later), names the firmware defines elsewhere nothing;
  // every phrase, the empty one too, its terminator and pointer.
  const UserDictionary dict = LoadDictionary(
      "// nested phrases\n"
      "HEAD = C_oTR C_oTH \"Name\" C_xTH TAIL\n"
      "TAIL = \"\\351\" C_xTR   OWN_MACRO\n"
      "EMPTY\n");
  const DictionaryTableSize table = CountDictionaryTable(dict);
  EXPECT_EQ(table.phrases, 3);
  EXPECT_EQ(table.phraseBytes, (1 + 1 + 4 + 1 + 2) + (1 + 1 + 0) + 0);
  EXPECT_EQ(table.terminatorBytes, 3);
  EXPECT_EQ(table.pointerBytes, 3 * kPhrasePointerBytes);
  EXPECT_EQ(table.Total(), 11 + 3 + 12);
  EXPECT_EQ(CountDictionaryTable(UserDictionary()).Total(), 0);
}

}  // namespace
}  // namespace tagsmith

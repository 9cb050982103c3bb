#include "driver/driver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "driver/settings.h"

namespace tagsmith {
namespace {

TEST(Replacements, TableIsWellFormed) {
  std::set<std::string> keywords;
  int rows = 0;
  const Replacement* row = gReplacements;
  for (; row->fType != eReplacementType_End; ++row, ++rows) {
    std::string keyword = row->fKeywordPtr;
    EXPECT_TRUE(keywords.insert(keyword).second) << keyword;
    for (char c : keyword) EXPECT_TRUE(c >= 'A' && c <= 'Z') << keyword;
    // Exactly the member of the row's kind is set.
    EXPECT_EQ(row->fStringPtr != nullptr, row->fType == eReplacementType_String) << keyword;
    EXPECT_EQ(row->fIntPtr != nullptr, row->fType == eReplacementType_Int) << keyword;
    EXPECT_EQ(row->fFlagPtr != nullptr, row->fType == eReplacementType_Flag) << keyword;
  }
  EXPECT_EQ(rows, 24);
  EXPECT_TRUE(std::is_sorted(keywords.begin(), keywords.end()));
}

TEST(Settings, ValuesFromFileAndSwitches) {
  MemoryPlatform p;
  p.files["TsSetUp.txt"] =
      "LEADINOBJECT const \n"
      "LEADINCHAR \"unsigned char\"\n"
      "EXTENDEDASCIIESCAPECHAR -5\n"
      "TABLENGTH +8\n"
      "USEJAVASCRIPT no\n";
  Settings settings;
  OutputFile console(p.OpenWrite("console"), "console");
  SettingsReader reader(p, settings, console);
  ASSERT_EQ(reader.ReadReplacementFile(), Result::Ok);
  std::size_t used = 0;
  ASSERT_EQ(reader.ProcessSwitch({"-tablength", "2", "x"}, 0, used), Result::Ok);
  EXPECT_EQ(used, 2u);
  console.Flush();
  EXPECT_EQ(settings.leadInObjectStringPtr, "const");  // unquoted trailing blank dropped
  EXPECT_EQ(settings.leadInCharStringPtr, "unsigned char");
  EXPECT_EQ(settings.tabLength, 2);
  EXPECT_TRUE(settings.useJavaScriptFlag);  // a flag's value is not read
  EXPECT_EQ(p.files["console"],
            "Replacing LEADINOBJECT -- old = \"\", new = \"const\"\n"
            "Replacing LEADINCHAR -- old = \"char\", new = \"unsigned char\"\n"
            "Replacing TABLENGTH -- old = \"4\", new = \"8\"\n"
            "Setting USEJAVASCRIPT flag\n"
            "Replacing tablength -- old = \"8\", new = \"2\"\n");
}

TEST(Driver, ObjectListHoldsFiveHundredNames) {
  MemoryPlatform p;
  std::string batch;
  for (int i = 1; i <= 501; ++i) {
    std::string name = "f" + std::to_string(i) + ".gif";
    p.files[name] = "G";
    batch += name + "\n";
  }
  p.files["all.bat"] = batch;
  EXPECT_EQ(Main(p, {"all.bat"}), 1);
  EXPECT_NE(p.stdoutText.find("Converting f501.gif\nError on line 1:  too many objects in batch job\n"),
            std::string::npos);
  EXPECT_EQ(p.files.count("f500.c"), 1u);
  EXPECT_EQ(p.files["f501.err"],
            "/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */\n\n"
            "Error in f501.gif on line 1:  too many objects in batch job\n");
  EXPECT_EQ(p.files.count("WvPages.c"), 0u);
}

TEST(Driver, FailedRunRemovesTheLastVariablesFile) {
  MemoryPlatform p;
  p.files["page.htm"] = "<p>hello</p>\n";
  p.files["WvUsrDct.txt"] = "";
  p.files["list.bat"] = "page.htm\nmissing.gif\n";
  EXPECT_EQ(Main(p, {"list.bat"}), 1);
  EXPECT_NE(p.stdoutText.find("Converting page.htm\nCan't find source file \"missing.gif\""), std::string::npos);
  EXPECT_EQ(p.files.count("page.c"), 1u);
  EXPECT_EQ(p.files.count("page_v.c"), 0u);
  EXPECT_EQ(p.files.count("WvPages.c"), 0u);
}

TEST(Driver, IncompleteWriteFailsTheRun) {
  MemoryPlatform p;
  p.failingWrites = {"a.c"};
  p.files["a.gif"] = "A";
  EXPECT_EQ(Main(p, {"a.gif"}), 1);
  EXPECT_NE(p.stdoutText.find("Can't write a.c completely.\n"), std::string::npos);
}

TEST(Driver, SoftPageCompressionKeepsRawObjectsAsC) {
  MemoryPlatform p;
  p.files["a.gif"] = "A";
  p.files["b.css"] = "p {}\n";
  p.files["WvUsrDct.txt"] = "";
  p.files["list.bat"] = "a.gif\nb.css\n";
  EXPECT_EQ(Main(p, {"-DOSOFTPAGECOMPRESSION", "list.bat"}), 0);
  EXPECT_EQ(p.files.count("a.c"), 1u);
  EXPECT_EQ(p.files.count("b.htc"), 1u);
  EXPECT_EQ(p.files.count("b.c"), 0u);
  EXPECT_EQ(p.files.count("b_v.c"), 0u);
}

}  // namespace
}  // namespace tagsmith

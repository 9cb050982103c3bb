/*
 * Tests the driver through Main, and the settings reader and its keyword table directly. For most
 * runs a MemoryPlatform holds the site as a map of files, and the tests check the exit status, the
 * console text and the files left behind. The directory scan needs real links and a pipe, so it
 * works on a temporary tree and keeps only the console in memory. Failed runs are checked for what
 * they leave as well: finished objects stay, but the master object list is not written.
 */
#include "driver/driver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "driver/setup_file.h"

namespace tagsmith {
namespace {

TEST(Replacements, TableIsWellFormed) {
  std::set<std::string> keywords;
  int rows = 0;
  const Replacement* row = gReplacements;
  // The table carries no length; a row of type eReplacementType_End closes it, and that row's
  // keyword is never read.
  for (; row->fType != eReplacementType_End; ++row, ++rows) {
    std::string keyword = row->fKeywordPtr;
    // The second member of insert's result is false for a keyword already in the set, so a
    // duplicate row fails here.
    EXPECT_TRUE(keywords.insert(keyword).second) << keyword;
    for (char c : keyword) EXPECT_TRUE(c >= 'A' && c <= 'Z') << keyword;
    // Exactly the member of the row's kind is set.
    EXPECT_EQ(row->fStringPtr != nullptr, row->fType == eReplacementType_String) << keyword;
    EXPECT_EQ(row->fIntPtr != nullptr, row->fType == eReplacementType_Int) << keyword;
    EXPECT_EQ(row->fFlagPtr != nullptr, row->fType == eReplacementType_Flag) << keyword;
  }
  // Adding or removing a row means changing this count too.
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
  // The reader counts the switch and its value as used, 2 in all, and leaves "x" to the caller.
  // The switch is in small letters and still finds the keyword in capitals.
  ASSERT_EQ(reader.ProcessSwitch({"-tablength", "2", "x"}, 0, used), Result::Ok);
  EXPECT_EQ(used, 2u);
  // Text the OutputFile still holds must reach the platform before the console file is compared.
  console.Flush();
  EXPECT_EQ(settings.leadInObjectStringPtr, "const");  // unquoted trailing blank dropped
  EXPECT_EQ(settings.leadInCharStringPtr, "unsigned char");
  // The later source wins: the default 4 becomes 8 from the file and then 2 from the switch, and
  // the console text shows each old value.
  EXPECT_EQ(settings.tabLength, 2);
  EXPECT_TRUE(settings.useJavaScriptFlag);  // a flag's value is not read
  EXPECT_EQ(p.files["console"],
            "Replacing LEADINOBJECT -- old = \"\", new = \"const\"\n"
            "Replacing LEADINCHAR -- old = \"char\", new = \"unsigned char\"\n"
            "Replacing TABLENGTH -- old = \"4\", new = \"8\"\n"
            "Setting USEJAVASCRIPT flag\n"
            "Replacing tablength -- old = \"8\", new = \"2\"\n");
}

// The list holds 500 names for each unit of the buffer size multiplier.
TEST(Driver, ObjectListHoldsFiveHundredNamesForEachUnitOfTheMultiplier) {
  MemoryPlatform p;
  std::string batch;
  // Counting from 1 makes the number in a name its place in the list: f500.gif is the last that
  // fits and f501.gif the first that does not.
  for (int i = 1; i <= 501; ++i) {
    std::string name = "f" + std::to_string(i) + ".gif";
    p.files[name] = "G";
    batch += name + "\n";
  }
  p.files["all.bat"] = batch;
  MemoryPlatform larger;
  // The copy is taken before the first run, which adds its outputs and an error file to p.
  larger.files = p.files;
  EXPECT_EQ(Main(p, {"all.bat"}), 1);
  EXPECT_NE(
      p.stdoutText.find("Converting f501.gif\nError on line 1:  too many objects in batch job\n"),
      std::string::npos);
  EXPECT_EQ(p.files.count("f500.c"), 1u);
  EXPECT_EQ(p.files["f501.err"],
            "/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */\n\n"
            "Error in f501.gif on line 1:  too many objects in batch job\n");
  EXPECT_EQ(p.files.count("WvPages.c"), 0u);

  // A multiplier of 2 gives room for 2 * 500 = 1000 names, so all 501 fit and the object list is
  // written.
  EXPECT_EQ(Main(larger, {"-BUFFERSIZEMULTIPLIER", "2", "all.bat"}), 0);
  EXPECT_NE(larger.files["WvPages.c"].find("\t&Pgf501,\n"), std::string::npos);
}

// The files the run writes for itself are no source's to write.
TEST(Driver, SourcesDoNotWriteTheRunsOwnFiles) {
  // Output names drop the source's extension, so a.gif and a.png both lead to a.c. The clash is
  // found on the file meant, not the spelling: sub/../a.c is a.c again, while the message keeps
  // the path as listed.
  struct Case {
    const char* list;
    const char* message;
  } cases[] = {
      {"WvUsrDct.gif\n",
       "Can't convert \"WvUsrDct.gif\": its output file WvUsrDct.c is also written by the user "
       "dictionary\n"},
      {"WvPages.gif\n",
       "Can't convert \"WvPages.gif\": its output file WvPages.c is also written by the master "
       "object list\n"},
      // Two spellings of one file are one file.
      {"a.gif\nsub/../a.png\n",
       "Can't convert \"sub/../a.png\": its output file sub/../a.c is also written by \"a.gif\"\n"},
      {"a.gif\n./a.gif\n",
       "Can't convert \"./a.gif\": its output file ./a.c is also written by \"a.gif\"\n"},
  };
  for (const Case& c : cases) {
    MemoryPlatform p;
    // The memory platform keeps paths as they are spelled.
    for (const char* name : {"WvUsrDct.gif", "WvPages.gif", "a.gif", "sub/../a.png"})
      p.files[name] = "G";
    // No entry is spelled "./a.gif", yet that case expects the message about the output file and
    // not one about a missing source.
    p.files["list.bat"] = c.list;
    EXPECT_EQ(Main(p, {"list.bat"}), 1) << c.list;
    EXPECT_NE(p.stdoutText.find(c.message), std::string::npos) << p.stdoutText;
  }
}

// A page header's identifier is the page's object name in the run's list:
// it takes the name's place, frees the default "Pg<page>" and is refused when
// another source has it.
TEST(Driver, PageHeaderIdentifierIsThePagesObjectName) {
  const std::string header = "<!-- WvPageHeader ID=Status -->\n";
  // A default name ignores the directory, so a.htm and sub/a.htm would both be Pga. The second can
  // have that name only because the header has renamed the first to Status.
  struct Case {
    const char* what;
    std::map<std::string, std::string> pages;
    const char* list;
    int status;
    const char* expected;  // in the console text, or for status 0 in WvPages.c
  } cases[] = {
      {"two pages, one identifier",
       {{"a.htm", header}, {"b.htm", "<p>b</p>\n" + header}},
       "a.htm\nb.htm\n",
       1,
       "Error on line 2:  the object name \"Status\" of \"b.htm\" is already taken by "
       "\"a.htm\" -- rename one of them\n"},
      {"an identifier that a later page is given by its name",
       {{"a.htm", "<!-- WvPageHeader ID=Pgb -->\n"}, {"b.htm", "<p>b</p>\n"}},
       "a.htm\nb.htm\n",
       1,
       "the object name \"Pgb\" of \"b.htm\" is already taken by \"a.htm\""},
      {"an identifier that an earlier page was given by its name",
       {{"a.htm", "<p>a</p>\n"}, {"b.htm", "<!-- WvPageHeader ID=Pga -->\n"}},
       "a.htm\nb.htm\n",
       1,
       "the object name \"Pga\" of \"b.htm\" is already taken by \"a.htm\""},
      {"the name a renamed page leaves is free, in its place in the list",
       {{"a.htm", header}, {"sub/a.htm", "<p>a</p>\n"}},
       "a.htm\nsub/a.htm\n",
       0,
       "\t&Status,\n\t&Pga,\n\t(wvObjectDescriptionPtr) 0"},
      {"an identifier that is the page's own name",
       {{"a.htm", "<!-- WvPageHeader ID=Pga -->\n"}},
       "a.htm\n",
       0,
       "\t&Pga,\n\t(wvObjectDescriptionPtr) 0"},
      {"an image map named the page before the header",
       {{"a.htm",
         "<!-- WvFormImageMap NAME=m SETPTR=SetXY IMGKEYWORDS=\"SRC=m.gif\" -->\n"
         "<!-- WvImageMapCircle CENTER=(5,5) RADIUS=2 ITEMPAGE=Pga -->\n"
         "<!-- WvEndImageMapAreas -->\n" +
             header}},
       "a.htm\n",
       1,
       "Error on line 4:  the \"<!-- WvPageHeader -->\" tag names the page \"Status\" after an "
       "image map named it \"Pga\" -- move the tag above the image map\n"},
  };
  for (const Case& c : cases) {
    MemoryPlatform p;
    p.files = c.pages;
    p.files["WvUsrDct.txt"] = "";
    p.files["list.bat"] = c.list;
    EXPECT_EQ(Main(p, {"list.bat"}), c.status) << c.what << "\n" << p.stdoutText;
    // Indexing the map adds an empty text when WvPages.c was not written, so a missing object list
    // shows up as a failed search.
    const std::string& text = c.status == 0 ? p.files["WvPages.c"] : p.stdoutText;
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << "\n" << text;
  }
}

// A real directory tree: a link that loops back, a second link to a
// directory, a link to nothing and a pipe, which would block the run.
TEST(Driver, ScanEntersNoDirectoryTwiceAndOpensNoPipe) {
  // mkdtemp writes the final name over the X characters, so this must be a writable array and not
  // a pointer to a literal.
  char pattern[] = "/tmp/tagsmith_scan_XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string top = pattern;
  const std::string site = top + "/site";
  ASSERT_EQ(::mkdir(site.c_str(), 0777), 0);
  ASSERT_EQ(::mkdir((site + "/sub").c_str(), 0777), 0);
  for (const std::string name : {"/a.gif", "/sub/b.gif"}) {
    FILE* f = std::fopen((site + name).c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("G", f);
    std::fclose(f);
  }
  // A link's target is taken from the directory that holds the link. Both "loop" and "sub/up"
  // therefore lead back to site, and following them without noticing would go round in circles.
  ASSERT_EQ(::symlink(".", (site + "/loop").c_str()), 0);
  ASSERT_EQ(::symlink("..", (site + "/sub/up").c_str()), 0);
  ASSERT_EQ(::symlink("sub", (site + "/again").c_str()), 0);
  ASSERT_EQ(::symlink("missing.gif", (site + "/gone.gif").c_str()), 0);
  ASSERT_EQ(::mkfifo((site + "/pipe.gif").c_str(), 0666), 0);

  // The machine, with standard output kept in memory.
  struct ConsoleInMemory final : Platform {
    // File access goes to this member, so the links and the pipe are the real ones. The memory
    // member supplies only standard output and the header time.
    PosixPlatform posix;
    MemoryPlatform memory;
    std::unique_ptr<ByteSource> OpenRead(const std::string& path) override {
      return posix.OpenRead(path);
    }
    std::unique_ptr<ByteSink> OpenWrite(const std::string& path) override {
      return posix.OpenWrite(path);
    }
    Result Remove(const std::string& path) override { return posix.Remove(path); }
    Result ListDirectory(const std::string& directory, std::vector<DirEntry>& entries) override {
      return posix.ListDirectory(directory, entries);
    }
    // The identity must come from the platform that lists the directories, since both calls are
    // about the same tree.
    std::string DirectoryIdentity(const std::string& directory) override {
      return posix.DirectoryIdentity(directory);
    }
    std::string HeaderTimeText() override { return memory.HeaderTimeText(); }
    ByteSink& Stdout() override { return memory.Stdout(); }
    // Answers at once, so the test cannot wait for someone to type.
    int ReadStdinChar() override { return -1; }
  } platform;
  EXPECT_EQ(Main(platform, {site + "/*.*"}), 0);
  const std::string& out = platform.memory.stdoutText;
  EXPECT_NE(out.find("Converting " + site + "/a.gif\n"), std::string::npos) << out;
  // "again" comes before "sub": the directory is scanned under that name.
  EXPECT_NE(out.find("Converting " + site + "/again/b.gif\n"), std::string::npos) << out;
  std::size_t conversions = 0;
  for (std::size_t at = out.find("Converting"); at != std::string::npos;
       at = out.find("Converting", at + 1)) {
    ++conversions;
  }
  // One conversion is a.gif and the other is b.gif under "again". A third would mean that a
  // directory was scanned twice or that the dangling link or the pipe was taken as a source.
  EXPECT_EQ(conversions, 2u) << out;

  // remove_all deletes links without following them, so the loops do no harm here.
  std::filesystem::remove_all(top);
}

TEST(Driver, FailedRunRemovesTheLastVariablesFile) {
  MemoryPlatform p;
  p.files["page.htm"] = "<p>hello</p>\n";
  p.files["WvUsrDct.txt"] = "";
  // The page is converted in full before the missing image fails the run. Its page.c therefore
  // stays, while page_v.c, already written for the last page, has to be removed.
  p.files["list.bat"] = "page.htm\nmissing.gif\n";
  EXPECT_EQ(Main(p, {"list.bat"}), 1);
  EXPECT_NE(p.stdoutText.find("Converting page.htm\nCan't find source file \"missing.gif\""),
            std::string::npos);
  EXPECT_EQ(p.files.count("page.c"), 1u);
  EXPECT_EQ(p.files.count("page_v.c"), 0u);
  EXPECT_EQ(p.files.count("WvPages.c"), 0u);
}

TEST(Driver, IncompleteWriteFailsTheRun) {
  MemoryPlatform p;
  // The file can still be opened; the failure comes only with its data and must reach the exit
  // status all the same.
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
  // With the switch the style sheet goes to a .htc file and gets neither a C file nor a variables
  // file, while the image is still written as C.
  EXPECT_EQ(p.files.count("b.htc"), 1u);
  EXPECT_EQ(p.files.count("b.c"), 0u);
  EXPECT_EQ(p.files.count("b_v.c"), 0u);
}

}  // namespace
}  // namespace tagsmith

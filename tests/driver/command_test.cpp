/*
 * Checks the options that RunCommand adds to a plain run: listing outputs, writing a dependency
 * file, GNU-style messages, and the refusal of incomplete or conflicting arguments. The tests fill
 * a MemoryPlatform with files, call Command() and look at the exit status, the two captured text
 * streams and the file map. Where an option must not disturb the conversion, a second platform
 * with the same files runs without it and the results are compared. Several tests repeat with one
 * and four jobs and expect the same text from both.
 */
#include "driver/command.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "driver/depfile.h"

namespace tagsmith {
namespace {

// A batch of a page with its dictionary, a raw object and a settings file.
std::map<std::string, std::string> Site() {
  // The page stands before the image in the batch, which fixes the order of the outputs expected
  // below. The dictionary is empty, but the run still writes WvUsrDct.h and WvUsrDct.c for it.
  return {{"site.bat", "pages/index.htm\nlogo.gif\n"},
          {"pages/index.htm", "<HTML><BODY>Hello</BODY></HTML>\n"},
          {"logo.gif", "GIF89a"},
          {"WvUsrDct.txt", ""},
          {"TsSetUp.txt", "MAXBYTESINITEM 400\n"}};
}

// The platform belongs to the caller, who reads the files and text streams from it afterwards. The
// directory is put before relative names in dependency files and GNU messages; when it is empty,
// the names stay as given.
int Command(MemoryPlatform& p, const std::vector<std::string>& args, int jobs = 1,
            const std::string& directory = "") {
  RunOptions options;
  options.jobs = jobs;
  return RunCommand(p, args, options, directory);
}

TEST(ListOutputs, NamesWhatARunWritesAndWritesNothing) {
  MemoryPlatform dry;
  dry.files = Site();
  const auto before = dry.files;
  ASSERT_EQ(Command(dry, {"--list-outputs", "site.bat"}), 0);
  EXPECT_EQ(dry.files, before);

  MemoryPlatform real;
  real.files = Site();
  ASSERT_EQ(Command(real, {"site.bat"}), 0);
  std::string written;
  for (const auto& [path, data] : real.files) {
    // A path that was absent before the run is one it created. The map iterates in ascending
    // order, so this text is already sorted.
    if (before.count(path) == 0) written += path + "\n";
  }
  // In the order the run opens them; every one of them, and nothing else.
  EXPECT_EQ(dry.stdoutText,
            "pages/index.c\npages/index_v.c\nWvUsrDct.h\nWvUsrDct.c\nlogo.c\nWvPages.c\n");
  std::vector<std::string> listed;
  for (std::size_t start = 0, end; (end = dry.stdoutText.find('\n', start)) != std::string::npos;
       start = end + 1) {
    listed.push_back(dry.stdoutText.substr(start, end - start));
  }
  // The list is in opening order, with WvUsrDct.h before WvUsrDct.c, so it has to be sorted before
  // it can match the map's order.
  std::sort(listed.begin(), listed.end());
  std::string sorted;
  for (const std::string& path : listed) sorted += path + "\n";
  EXPECT_EQ(sorted, written);
  // The run's own report goes to standard error, as a run prints it.
  EXPECT_EQ(dry.stderrText, real.stdoutText);
}

TEST(ListOutputs, FailingRunPrintsItsMessagesAndNoList) {
  for (int jobs : {1, 4}) {
    MemoryPlatform dry;
    dry.files = Site();
    dry.files["pages/index.htm"] = "one\ntwo </form>\n";
    const auto before = dry.files;
    MemoryPlatform real;
    real.files = before;
    ASSERT_EQ(Command(real, {"site.bat"}, jobs), 1);
    EXPECT_EQ(Command(dry, {"--list-outputs", "site.bat"}, jobs), 1);
    EXPECT_EQ(dry.stdoutText, "");
    EXPECT_EQ(dry.stderrText, real.stdoutText);
    EXPECT_EQ(dry.files, before);  // no error file, nothing removed
  }
}

TEST(ListOutputs, FailsWhereTheRunCannotCreateAFile) {
  MemoryPlatform p;
  p.files = Site();
  // The listing must report the failed opening of missing/logo.c as a run would, with status 1 and
  // no partial list.
  ASSERT_EQ(Command(p, {"--list-outputs", "-DESTINATIONPATH", "missing", "logo.gif"}), 1);
  EXPECT_NE(p.stderrText.find("Can't open missing/logo.c for writing.\n"), std::string::npos)
      << p.stderrText;
  EXPECT_EQ(p.stdoutText, "");
}

// Outputs in the order written, inputs sorted: the same file whichever
// thread read what first.
TEST(Depfile, NamesOutputsAndEveryFileRead) {
  for (int jobs : {1, 4}) {
    MemoryPlatform p;
    p.files = Site();
    ASSERT_EQ(Command(p, {"--depfile", "out/site.d", "site.bat"}, jobs, "/work/site"), 0);
    const std::string d = "/work/site/";
    // The five inputs sort by byte value, so the names in capitals come before logo.gif. The
    // directory goes before the names inside the file, while out/site.d itself is opened as given.
    EXPECT_EQ(p.files["out/site.d"],
              d + "pages/index.c \\\n " + d + "pages/index_v.c \\\n " + d + "WvUsrDct.h \\\n " + d +
                  "WvUsrDct.c \\\n " + d + "logo.c \\\n " + d + "WvPages.c: \\\n " + d +
                  "TsSetUp.txt \\\n " + d + "WvUsrDct.txt \\\n " + d + "logo.gif \\\n " + d +
                  "pages/index.htm \\\n " + d + "site.bat\n")
        << "jobs " << jobs;
  }
}

// A failing run fails as it would without the option, with the same
// messages, and leaves no dependency file.
TEST(Depfile, WrittenOnlyAfterASuccessfulRun) {
  MemoryPlatform plain;
  plain.files = Site();
  plain.files["pages/index.htm"] = "one\ntwo </form>\n";
  MemoryPlatform p;
  p.files = plain.files;
  ASSERT_EQ(Command(plain, {"site.bat"}), 1);
  // The value may follow an equals sign, as here, or be the next argument, as in the test above.
  EXPECT_EQ(Command(p, {"--depfile=site.d", "site.bat"}), 1);
  EXPECT_EQ(p.files.count("site.d"), 0u);
  EXPECT_EQ(p.stdoutText, plain.stdoutText);
  EXPECT_EQ(p.files, plain.files);
}

TEST(Depfile, UnwritableFileFailsTheRunAfterCompleteOutputs) {
  MemoryPlatform reference;
  reference.files = Site();
  ASSERT_EQ(Command(reference, {"site.bat"}), 0);
  for (bool opens : {false, true}) {
    MemoryPlatform p;
    p.files = Site();
    (opens ? p.failingWrites : p.unwritable).insert("site.d");
    EXPECT_EQ(Command(p, {"--depfile", "site.d", "site.bat"}), 1);
    const std::string message =
        opens ? "Can't write site.d completely.\n" : "Can't open site.d for writing.\n";
    // The message follows the complete report of a normal run, so the dependency file comes after
    // all conversions.
    EXPECT_EQ(p.stdoutText, reference.stdoutText + message);
    // A failed write may leave an entry for site.d, which the reference run lacks; erasing an
    // absent name does nothing.
    p.files.erase("site.d");
    EXPECT_EQ(p.files, reference.files);
  }
}

TEST(Depfile, EscapesWhatMakeAndNinjaReadSpecially) {
  // A blank and a number sign get a backslash and a dollar sign is doubled, so $x.gif under /d
  // becomes /d/$$x.gif. An absolute path is not joined to the directory.
  EXPECT_EQ(DepfileText({"my page.c"}, {"a#b.htm", "$x.gif", "/abs/c.htm"}, "/d"),
            "/d/my\\ page.c: \\\n /d/a\\#b.htm \\\n /d/$$x.gif \\\n /abs/c.htm\n");
  EXPECT_EQ(DepfileText({"a.c"}, {}, ""), "a.c:\n");
}

TEST(CommandOptions, RefusedWhenIncomplete) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--depfile"},
        {"--depfile="},
        {"--diagnostics=msvc", "a.gif"},
        {"--size-report", "--format=xml", "site.bat"},
        {"--format=json", "site.bat"},
        {"--size-report", "--list-outputs", "site.bat"},
        {"--depfile", "site.d", "--size-report", "site.bat"}}) {
    MemoryPlatform p;
    p.files = Site();
    EXPECT_EQ(Command(p, args), 1) << args[0];
    EXPECT_NE(p.stdoutText, "") << args[0];
    // A refused command prints its message without the version line, and on standard output even
    // when --list-outputs is among the arguments.
    EXPECT_EQ(p.stdoutText.find("Tagsmith version"), std::string::npos) << args[0];
  }
}

TEST(GnuMessages, EachMessagePointsAtItsPageLine) {
  for (int jobs : {1, 4}) {
    MemoryPlatform p;
    p.files = Site();
    p.files["pages/soft.htm"] = "<P>\n</WVDF>\n";
    p.files["site.bat"] = "logo.gif\npages/index.htm\npages/soft.htm\n";
    MemoryPlatform plain;
    plain.files = p.files;
    ASSERT_EQ(Command(plain, {"-DOSOFTPAGECOMPRESSION", "site.bat"}, jobs), 0);
    // Only this run is given a directory, so the equal standard output below also shows that the
    // directory changes nothing there.
    ASSERT_EQ(Command(p, {"--diagnostics=gnu", "-DOSOFTPAGECOMPRESSION", "site.bat"}, jobs, "/w"),
              0);
    EXPECT_EQ(p.stderrText,
              "/w/pages/soft.htm:2: warning: closing tag \"</WVDF>\" without its opening tag is "
              "ignored\n")
        << "jobs " << jobs;
    EXPECT_EQ(p.stdoutText, plain.stdoutText);  // the usual output stays as it is
    EXPECT_EQ(plain.stderrText, "");
  }
}

TEST(GnuMessages, LineErrorsAndMessagesWithoutALine) {
  MemoryPlatform p;
  p.files = Site();
  p.files["pages/index.htm"] = "one\ntwo </form>\n";
  EXPECT_EQ(Command(p, {"--diagnostics=gnu", "pages/index.htm"}), 1);
  EXPECT_EQ(p.stderrText,
            "pages/index.htm:2: error: \"</FORM>\" tag was detected when not in a form\n");

  MemoryPlatform q;
  q.files = Site();
  // The switch overrides the 400 in the settings file. The limit must be greater than 2, so 2 is
  // the largest value refused, and since no source line is at fault the message names only the
  // file.
  EXPECT_EQ(Command(q, {"--diagnostics=gnu", "-MAXBYTESINITEM", "2", "logo.gif"}), 1);
  EXPECT_EQ(q.stderrText,
            "logo.gif: error: MaxBytesInItem too small -- it must be greater than 2\n");
}

}  // namespace
}  // namespace tagsmith

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/platform.h"
#include "driver/driver.h"
#include "driver/recording_platform.h"

namespace tagsmith {
namespace {

// A site of its own for each case: what the run starts with.
struct Site {
  std::map<std::string, std::string> files;
  std::set<std::string> unwritable;
  std::set<std::string> failingWrites;
  std::vector<std::string> args;
};

struct Outcome {
  int status;
  std::string stdoutText;
  std::map<std::string, std::string> files;
};

Outcome RunSite(const Site& site, int jobs) {
  MemoryPlatform p;
  p.files = site.files;
  p.unwritable = site.unwritable;
  p.failingWrites = site.failingWrites;
  RunOptions options;
  options.jobs = jobs;
  const int status = Main(p, site.args, options);
  return {status, p.stdoutText, p.files};
}

std::string Page(int n) {
  std::string text = "<HTML><BODY><H1>Page " + std::to_string(n) + "</H1>\n";
  for (int row = 0; row < 3 * n; ++row)
    text += "<TR><TD>row " + std::to_string(row) + "</TD></TR>\n";
  return text + "</BODY></HTML>\n";
}

// Pages p0.htm ... p<n-1>.htm and an image g0.gif ... beside each (of a
// name of its own: two sources may not write one file), listed in list.bat;
// the cases change the site from there.
Site Pages(int n) {
  Site site;
  std::string batch;
  for (int i = 0; i < n; ++i) {
    const std::string name = "p" + std::to_string(i);
    site.files[name + ".htm"] = Page(i);
    const std::string image = "g" + std::to_string(i) + ".gif";
    site.files[image] = "GIF89a" + std::to_string(i);
    batch += name + ".htm\n" + image + "\n";
  }
  site.files["list.bat"] = batch;
  site.files["WvUsrDct.txt"] = "";
  site.args = {"list.bat"};
  return site;
}

// Converting ahead on worker threads must leave exactly what converting
// one file after the other leaves: the console text, every file, the status.
TEST(ConvertAhead, SameAsConvertingInTurn) {
  struct Case {
    const char* what;
    Site site;
  };
  std::vector<Case> cases;
  cases.push_back({"a plain batch", Pages(24)});
  {
    Site site = Pages(16);
    site.files["WvUsrDct.txt"] = "ROW = C_oTR C_oTD \"row \"\n";
    cases.push_back({"a dictionary that the first page loads", site});
  }
  {
    // The first page loads the dictionary beside it; every later page uses
    // that one, not the one beside itself.
    Site site;
    site.files.erase("WvUsrDct.txt");
    site.files["a/WvUsrDct.txt"] = "ROW = C_oTR C_oTD \"row \"\n";
    site.files["b/WvUsrDct.txt"] = "CELL = C_oTD \"row \"\n";
    std::string batch;
    for (int i = 0; i < 6; ++i) {
      for (const char* dir : {"a/", "b/"}) {
        const std::string name = dir + std::string("p") + std::to_string(i) + ".htm";
        site.files[name] = Page(i + 1);
        batch += name + "\n";
      }
    }
    site.files["list.bat"] = batch;
    site.args = {"list.bat"};
    cases.push_back({"dictionaries beside the pages", site});
  }
  {
    Site site = Pages(16);
    site.files["p9.htm"] = "<P>text</P>\n</FORM>\n";
    cases.push_back({"a page in the middle fails", site});
  }
  {
    // The pages after the first are queued once it has read the dictionary,
    // before it fails.
    Site site = Pages(16);
    site.files["WvUsrDct.txt"] = "ROW = C_oTR C_oTD \"row \"\n";
    site.files["p0.htm"] = "<P>text</P>\n</FORM>\n";
    cases.push_back({"the first page fails after reading the dictionary", site});
  }
  {
    Site site = Pages(16);
    site.files.erase("g7.gif");
    cases.push_back({"a listed file is missing", site});
  }
  {
    Site site = Pages(16);
    site.unwritable = {"p6_v.c"};
    cases.push_back({"a file cannot be created", site});
  }
  {
    Site site = Pages(16);
    site.failingWrites = {"p4.c"};
    cases.push_back({"a file cannot be written completely", site});
  }
  {
    Site site = Pages(16);
    site.unwritable = {"p5.err"};
    site.files["p5.htm"] = "</FORM>\n";
    cases.push_back({"an error file cannot be created", site});
  }
  {
    Site site = Pages(8);
    site.files["list.bat"] += "sub/*.*\nmore.bat\n\nq3.htm\n";
    site.files["more.bat"] = "q1.gif\nPages\nq2.htm\n";
    site.files["q1.gif"] = "GIF";
    site.files["q2.htm"] = Page(2);
    site.files["q3.htm"] = Page(3);
    site.files["Pages.htm"] = Page(3);
    site.files["sub/a.htm"] = Page(4);
    site.files["sub/b.css"] = "P { color: red }\n";
    site.files["sub/deeper/c.gif"] = "GIF";
    site.files["sub/notes"] = "not converted";
    cases.push_back({"nested batches, names without extension and scans", site});
  }
  {
    Site site = Pages(8);
    site.files["WvUsrDct.htm"] = Page(2);
    site.files["list.bat"] = "p1.htm\nWvUsrDct.htm\np2.htm\n";
    cases.push_back({"a page whose file is also the dictionary's", site});
  }
  {
    Site site = Pages(8);
    site.files["p3.png"] = "PNG";
    site.files["list.bat"] += "p3.png\np7.htm\n";
    cases.push_back({"a source whose output file an earlier one wrote", site});
  }
  {
    Site site = Pages(8);
    site.files["sub/p5.htm"] = Page(5);
    site.files["list.bat"] += "sub/p5.htm\n";
    cases.push_back({"an object name that an earlier source was given", site});
  }
  {
    // A header's identifier renames its page's object; a later source may
    // take the name the page left.
    Site site = Pages(8);
    site.files["p2.htm"] = "<!-- WvPageHeader ID=Status -->\n" + Page(2);
    site.files["sub/p2.htm"] = Page(5);
    site.files["list.bat"] += "sub/p2.htm\n";
    cases.push_back({"a page header's identifier", site});
  }
  {
    Site site = Pages(8);
    site.files["p3.htm"] = "<!-- WvPageHeader ID=Pgp6 -->\n" + Page(3);
    cases.push_back({"a page header's identifier that a later page is given", site});
  }
  {
    // The stale error files go; a page with a warning writes its own again.
    Site site = Pages(8);
    site.files["p2.err"] = "stale";
    site.files["p4.err"] = "stale";
    site.files["p4.htm"] = std::string("zero\0byte\n", 10);
    cases.push_back({"stale error files", site});
  }
  {
    Site site = Pages(8);
    site.files["list.bat"] += "p1.htm";  // no line end
    cases.push_back({"a last line without its end", site});
  }
  {
    Site site;
    std::string batch;
    for (int i = 0; i < 503; ++i) {
      site.files["r" + std::to_string(i) + ".gif"] = "G";
      batch += "r" + std::to_string(i) + ".gif\n";
    }
    site.files["list.bat"] = batch;
    site.args = {"list.bat"};
    cases.push_back({"more objects than the list holds", site});
  }
  {
    Site site = Pages(12);
    site.args = {"-LEADINOBJECT", "const ", "-DESTINATIONPATH", "out", "list.bat"};
    cases.push_back({"switches", site});
  }
  {
    Site site = Pages(12);
    site.files["p5.htm"] += std::string(30000, 'x');
    site.args = {"-DOSOFTPAGECOMPRESSION", "list.bat"};
    cases.push_back({"soft pages, one too large", site});
  }

  for (const Case& c : cases) {
    const Outcome inTurn = RunSite(c.site, 1);
    for (int jobs : {2, 5}) {
      const Outcome ahead = RunSite(c.site, jobs);
      EXPECT_EQ(ahead.status, inTurn.status) << c.what << ", jobs " << jobs;
      EXPECT_EQ(ahead.stdoutText, inTurn.stdoutText) << c.what << ", jobs " << jobs;
      EXPECT_EQ(ahead.files, inTurn.files) << c.what << ", jobs " << jobs;
    }
  }
}

// Work done ahead is not done again: with a dictionary to load, every source
// and the dictionary are read once, as converting in turn reads them.
TEST(ConvertAhead, ReadsEachSourceAndTheDictionaryOnce) {
  Site site = Pages(20);
  for (const char* dictionary : {"ROW = C_oTR C_oTD \"row \"\n", ""}) {
    site.files["WvUsrDct.txt"] = dictionary;
    for (int jobs : {1, 2, 4}) {
      MemoryPlatform p;
      p.files = site.files;
      RunOptions options;
      options.jobs = jobs;
      ASSERT_EQ(Main(p, site.args, options), 0) << p.stdoutText;
      for (const auto& [path, count] : p.readOpenings) {
        if (path.ends_with(".htm") || path.ends_with(".gif") || path == "WvUsrDct.txt") {
          EXPECT_EQ(count, 1) << path << ", jobs " << jobs;
        }
      }
      EXPECT_EQ(p.readOpenings["WvUsrDct.txt"], 1) << "jobs " << jobs;
    }
  }
}

// A conversion removes its source's stale error file before it opens any
// file; replayed, the removal must still come first, or it would take away
// the error file the conversion wrote anew.
TEST(Replay, RemovalsBeforeTheFirstOpenComeFirst) {
  MemoryPlatform p;
  p.files["x.err"] = "stale";
  Settings settings;
  tagsmith::Run run(p, settings);
  Recording recording;
  recording.files = {{"x.err", "new"}};
  recording.ops = {{Recording::OpKind::Remove, 0, "x.err"},
                   {Recording::OpKind::Open, 0, {}},
                   {Recording::OpKind::Close, 0, {}}};
  ASSERT_EQ(Replay(run, recording), ReplayResult::Replayed);
  EXPECT_EQ(p.files["x.err"], "new");
}

}  // namespace
}  // namespace tagsmith

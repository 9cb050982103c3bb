// Every soft page that a golden case expects is also read back: its reading
// (tests/golden/<case>/reading/<page>.txt) shows what the device will expand,
// which the bytes alone hide. TAGSMITH_UPDATE_READINGS=1 rewrites the
// readings; read every refreshed one before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/platform.h"
#include "softpage/decode_soft_page.h"

namespace tagsmith {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened yields an empty string, not an error, so callers check for
// existence first where that matters. Binary mode keeps the page bytes unchanged.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SoftPageGoldenReadings, EveryExpectedSoftPageReadsAsRecorded) {
  // Goes from this source file's directory up to its parent, then into golden, so the source tree
  // must be present when the test runs.
  const fs::path golden = fs::path(__FILE__).parent_path().parent_path() / "golden";
  // Only the variable's presence counts: even the value 0 turns updating on.
  const bool update = std::getenv("TAGSMITH_UPDATE_READINGS") != nullptr;
  int pages = 0;
  for (const fs::directory_entry& c : fs::directory_iterator(golden)) {
    const fs::path files = c.path() / "expected" / "files";
    if (!c.path().filename().string().starts_with("soft_") || !fs::is_directory(files)) continue;
    for (const fs::directory_entry& f : fs::directory_iterator(files)) {
      if (f.path().extension() != ".htc") continue;
      ++pages;
      // A new platform for each page keeps stdoutText limited to that page's reading.
      MemoryPlatform platform;
      platform.files["page.htc"] = Slurp(f.path());
      const fs::path dictionary = c.path() / "input" / "WvUsrDct.txt";
      // The dictionary is optional, since a page without user phrase codes decodes without one.
      if (fs::exists(dictionary)) platform.files["WvUsrDct.txt"] = Slurp(dictionary);
      EXPECT_EQ(DecodeSoftPageFile(platform, "page.htc"), 0) << f.path() << "\n"
                                                             << platform.stdoutText;

      // The reading keeps the page's stem: home.htc is recorded as home.txt.
      const fs::path reading = c.path() / "reading" / f.path().filename().replace_extension(".txt");
      if (update) {
        fs::create_directories(reading.parent_path());
        std::ofstream(reading, std::ios::binary) << platform.stdoutText;
        continue;
      }
      // ASSERT ends the whole test at the first missing reading, whereas the EXPECT checks let the
      // remaining pages run.
      ASSERT_TRUE(fs::exists(reading)) << reading << " is missing; this page reads:\n"
                                       << platform.stdoutText;
      EXPECT_EQ(platform.stdoutText, Slurp(reading)) << f.path();
    }
  }
  // Without this, a wrong path filter that matches no page would let the test pass having compared
  // nothing.
  EXPECT_GT(pages, 0) << "no soft page golden cases under " << golden;
}

}  // namespace
}  // namespace tagsmith

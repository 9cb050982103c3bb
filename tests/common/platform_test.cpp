#include "common/platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace tagsmith {
namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A rerun writes over files that already exist: whatever they held before,
// afterwards they hold exactly the new text.
TEST(PosixPlatform, RewrittenFileHoldsOnlyTheNewText) {
  char dir[] = "/tmp/tagsmith-platform-XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/out.c";
  struct Case {
    const char* before;  // null: the file does not exist
    const char* after;
  } cases[] = {
      {nullptr, "fresh"}, {"a much longer text than the new one", "short"},
      {"same", "SAME"},   {"tiny", "a text longer than before"},
      {"something", ""},
  };
  PosixPlatform platform;
  for (const Case& c : cases) {
    std::remove(path.c_str());
    if (c.before != nullptr) std::ofstream(path, std::ios::binary) << c.before;
    auto sink = platform.OpenWrite(path);
    ASSERT_NE(sink, nullptr);
    const std::string text = c.after;
    // In two writes, so that the length cut at close is the sum.
    ASSERT_EQ(sink->Write(text.data(), text.size() / 2), Result::Ok);
    ASSERT_EQ(sink->Write(text.data() + text.size() / 2, text.size() - text.size() / 2),
              Result::Ok);
    ASSERT_EQ(sink->Close(), Result::Ok);
    EXPECT_EQ(ReadWhole(path), c.after) << "before: " << (c.before ? c.before : "(none)");
  }
  std::remove(path.c_str());
  ::rmdir(dir);
}

// A path opened for writing again after it was closed holds only the new
// text, in memory as on disk.
TEST(Platforms, ReopenedFileHoldsOnlyTheNewText) {
  char dir[] = "/tmp/tagsmith-platform-XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string diskPath = std::string(dir) + "/again.c";
  PosixPlatform disk;
  MemoryPlatform memory;
  struct Target {
    Platform& platform;
    std::string path;
    std::function<std::string()> read;
  } targets[] = {
      {disk, diskPath, [&] { return ReadWhole(diskPath); }},
      {memory, "again.c", [&] { return memory.files["again.c"]; }},
  };
  for (Target& t : targets) {
    for (const std::string text : {"a longer first text", "second"}) {
      auto sink = t.platform.OpenWrite(t.path);
      ASSERT_NE(sink, nullptr);
      ASSERT_EQ(sink->Write(text.data(), text.size()), Result::Ok);
      ASSERT_EQ(sink->Close(), Result::Ok);
      EXPECT_EQ(t.read(), text) << t.path;
    }
  }
  std::remove(diskPath.c_str());
  ::rmdir(dir);
}

}  // namespace
}  // namespace tagsmith

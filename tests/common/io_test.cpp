#include "common/io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/platform.h"

namespace tagsmith {
namespace {

// Formatted output writes what snprintf writes, whether the format takes the
// plain conversions that are formatted directly or others.
TEST(OutputFile, FormatsAsSnprintfDoes) {
  MemoryPlatform platform;
  auto file = std::make_unique<OutputFile>(platform.OpenWrite("out.c"), "out.c");
  std::string expected;
  char text[256];
  auto both = [&](int n, int written) {
    EXPECT_EQ(written, n);
    expected.append(text, static_cast<std::size_t>(n));
  };
#define BOTH(...) \
  both(std::snprintf(text, sizeof text, __VA_ARGS__), Fprintf(file.get(), __VA_ARGS__))
  BOTH("plain text\n");
  BOTH("\t%s%s,\n", "(void *) ", "Stat0_0_1");
  BOTH("%d %d %d|%c|%%|%s", 0, -2147483647 - 1, 2147483647, 'x', "");
  BOTH("trailing %s", "end");
  BOTH("%s", "");
  BOTH("\\%03o %02X %5d %-3s|", 233, 10, 42, "a");
  BOTH("%d%%%s", 7, "x");
#undef BOTH
  ASSERT_EQ(file->Close(), Result::Ok);
  EXPECT_EQ(platform.files["out.c"], expected);
}

}  // namespace
}  // namespace tagsmith

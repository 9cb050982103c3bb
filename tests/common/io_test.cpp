#include "common/io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/platform.h"

namespace tagsmith {
namespace {

// Formatted output writes what snprintf writes, whether the format takes the
// plain conversions that are formatted directly or others.
// Run with a roomy buffer and with one so small that literal text, values
// and the hand-over to vsnprintf all meet its end.
class FormatsAsSnprintfDoes : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FormatsAsSnprintfDoes, ForEveryConversion) {
  MemoryPlatform platform;
  auto file = std::make_unique<OutputFile>(platform.OpenWrite("out.c"), "out.c", GetParam());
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
  // Conversions done here before one that is not: the rest of the
  // arguments go on from where they were.
  BOTH("%s = %5d, %s %c", "name", 42, "next", 'z');
  BOTH("%c%d%s %x", 'q', -5, "long text to cross the end of a small buffer", 255);
#undef BOTH
  ASSERT_EQ(file->Close(), Result::Ok);
  EXPECT_EQ(platform.files["out.c"], expected);
}

INSTANTIATE_TEST_SUITE_P(OutputFile, FormatsAsSnprintfDoes, ::testing::Values(65536, 7));

// Fcat writes what a Fprintf of %s, %d and %c writes for the same pieces; a
// std::string ends at a zero character as its c_str() would.
TEST_P(FormatsAsSnprintfDoes, PiecesAsFprintfWritesThem) {
  MemoryPlatform platform;
  auto cat = std::make_unique<OutputFile>(platform.OpenWrite("cat.c"), "cat.c", GetParam());
  auto printed =
      std::make_unique<OutputFile>(platform.OpenWrite("printf.c"), "printf.c", GetParam());
  const std::string name = "Stat0_0_1";
  const std::string cut("ab\0cd", 5);
  const char* pointer = "(void *) ";
  Fcat(cat.get(), "\t", pointer, name, ",\n", -42, 'x', cut, "", std::string(), 2147483647);
  Fprintf(printed.get(), "\t%s%s,\n%d%c%s%s%s%d", pointer, name.c_str(), -42, 'x', cut.c_str(), "",
          "", 2147483647);
  Fcat(static_cast<OutputFile*>(nullptr), "nothing");
  ASSERT_EQ(cat->Close(), Result::Ok);
  ASSERT_EQ(printed->Close(), Result::Ok);
  EXPECT_EQ(platform.files["cat.c"], platform.files["printf.c"]);
  EXPECT_EQ(platform.files["cat.c"], "\t(void *) Stat0_0_1,\n-42xab2147483647");
}

}  // namespace
}  // namespace tagsmith

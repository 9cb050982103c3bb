/*
 * Checks the table of declared names: the first declaration entered for a name stays, later ones
 * only find it, and Clear empties the table for new use. Both tests fill it with enough names to
 * force it to grow, then look entries up through Enter, Find, Name and Declaration.
 */
#include "model/page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tagsmith {
namespace {

// Enough names to make the table grow several times, many of them sharing
// their first and last characters.
std::vector<std::string> ManyNames() {
  std::vector<std::string> names;
  for (int i = 0; i < 1500; ++i) names.push_back("Stat" + std::to_string(i) + "_x");
  return names;
}

TEST(DeclaredNames, EachNameKeepsItsFirstDeclarationAcrossGrowth) {
  DeclaredNamesState declared;
  const std::vector<std::string> names = ManyNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Preset to the opposite of the expected value, here and in the second loop, so that an Enter
    // which leaves the flag alone fails.
    bool newFlag = false;
    const DeclaredName& entered =
        declared.Enter(names[i], "extern char " + names[i] + "[];\n", static_cast<int>(i), newFlag);
    EXPECT_TRUE(newFlag) << names[i];
    EXPECT_EQ(declared.Name(entered), names[i]);
  }
  EXPECT_EQ(declared.Count(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool newFlag = true;
    // Offers another text and line number, which must both be ignored for a known name.
    const DeclaredName& again = declared.Enter(names[i], "other", 0, newFlag);
    EXPECT_FALSE(newFlag) << names[i];
    EXPECT_EQ(again.fLineNumber, static_cast<int>(i));
    EXPECT_EQ(declared.Declaration(again), "extern char " + names[i] + "[];\n");
  }
  EXPECT_EQ(declared.Count(), names.size());
  // A prefix or an extension of a declared name is another name.
  EXPECT_EQ(declared.Find("Stat1"), nullptr);
  EXPECT_EQ(declared.Find("Stat1_x_"), nullptr);
  ASSERT_NE(declared.Find("Stat1_x"), nullptr);
}

TEST(DeclaredNames, ClearForgetsEveryName) {
  DeclaredNamesState declared;
  bool newFlag = false;
  for (const std::string& name : ManyNames()) declared.Enter(name, "d", 1, newFlag);
  declared.Clear();
  EXPECT_EQ(declared.Count(), 0u);
  EXPECT_EQ(declared.Find("Stat7_x"), nullptr);
  // The new text must be stored, not the "d" from before Clear.
  const DeclaredName& entered = declared.Enter("Stat7_x", "e", 2, newFlag);
  EXPECT_TRUE(newFlag);
  EXPECT_EQ(declared.Declaration(entered), "e");
}

}  // namespace
}  // namespace tagsmith

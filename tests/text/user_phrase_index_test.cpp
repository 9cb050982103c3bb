#include "text/user_phrase_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "../../fuzz/user_phrase_cases.h"

namespace tagsmith {
namespace {

// Many seeded random dictionaries and texts, from a few phrases to more
// than a hundred: the indexed matcher leaves what matching every entry in
// turn leaves, also when the room runs out half-way.
TEST(UserPhraseMatcher, IndexedMatchingEqualsMatchingEveryEntry) {
  std::mt19937 random(20261218);
  int changed = 0;
  int failed = 0;
  for (int k = 0; k < 4000; ++k) {
    std::vector<std::uint8_t> bytes(600 + random() % 1800);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    const fuzz::PhraseCase c = fuzz::ReadPhraseCase(bytes.data(), bytes.size());
    bool changedFlag = false;
    bool failedFlag = false;
    ASSERT_EQ(fuzz::CompareMatchers(c, &changedFlag, &failedFlag), "") << "case " << k;
    changed += changedFlag;
    failed += failedFlag;
  }
  // The cases are worth something only when phrases are found, and the
  // room runs out in some.
  EXPECT_GT(changed, 2000);
  EXPECT_GT(failed, 200);
}

CharEntries Quoted(const char* text) {
  CharEntries entries;
  for (const char* c = text; *c != '\0'; ++c) {
    entries.push_back({static_cast<unsigned char>(*c), eCharFlag_QuotedText});
  }
  return entries;
}

CharEntries Unquoted(const char* text) {
  CharEntries entries;
  for (const char* c = text; *c != '\0'; ++c) {
    entries.push_back({static_cast<unsigned char>(*c), eCharFlag_None});
  }
  return entries;
}

// Only phrases that may occur are marked: a neighbouring pair is needed
// where the phrase has one, quoted and unquoted characters differ, and a
// parting space needs nothing.
TEST(UserPhraseIndex, MarksOnlyPhrasesWhoseKeyTheTextShows) {
  UserPhraseIndex index;
  index.Add(Quoted("ab"));     // 0: the pair ab
  index.Add(Quoted("ba"));     // 1: the pair ba, absent
  index.Add(Unquoted("a b"));  // 2: unquoted a and b, absent
  index.Add(Unquoted(" "));    // 3: parting spaces alone: always
  index.Add(CharEntries{});    // 4: never found
  index.Add(Quoted("b"));      // 5: one quoted b
  index.Add(Unquoted("X Y"));  // 6: unquoted X or Y (the rarer): absent
  index.Build();
  ASSERT_EQ(index.PhraseCount(), 7u);
  std::vector<std::uint64_t> marks(1, 0);
  index.MarkCandidates(Quoted("xab"), 0, 3, 0, marks);
  EXPECT_EQ(marks[0], 0b0101001u);
  marks[0] = 0;
  index.MarkCandidates(Quoted("xab"), 0, 3, 4, marks);
  EXPECT_EQ(marks[0], 0b0100000u);
}

}  // namespace
}  // namespace tagsmith

// The user phrase matcher that searches only for the phrases its index finds
// possible against the one that searches for every phrase: any bytes read as
// a dictionary, a compressed text and the room it may take.
#include <cstddef>
#include <cstdint>

#include "user_phrase_cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const tagsmith::fuzz::PhraseCase c = tagsmith::fuzz::ReadPhraseCase(data, size);
  if (!tagsmith::fuzz::CompareMatchers(c).empty()) __builtin_trap();
  return 0;
}

// One page conversion over in-memory files. The first byte chooses the file
// type and a few settings; the rest is the page. Whatever the page holds,
// the text items of a page that converts and the dictionary's phrases must be
// C string literals and macro names without a raw control byte. (A page that
// fails stops in the middle of an item and fails the run, as it should.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "c_text_check.h"
#include "common/platform.h"
#include "driver/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"page.htm", "style.css", "doc.pdf", "vars.var"};
  unsigned char options = size > 0 ? data[0] : 0;
  std::string page(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0),
                   size > 0 ? size - 1 : 0);

  tagsmith::MemoryPlatform platform;
  platform.files["WvUsrDct.txt"] =
      "ROW = C_oTR C_oTD \"a\"\nCELL = \"b\" C_xTD\nCTL = \"\\001\\177\"\n";
  std::vector<std::string> args = {"-BUFFERSIZEMULTIPLIER", "3"};
  if (options & 4) args.push_back("-MINIMIZEWHITESPACE");
  if (options & 8) args.push_back("-IGNOREWHITESPACEAFTEREOL");
  if (options & 16) args.insert(args.end(), {"-MAXBYTESINITEM", "40"});
  if (options & 32) args.insert(args.end(), {"-ALLOWEDCHARACTERSPERLINE", "20"});
  if (options & 64) args.push_back("-DOSOFTPAGECOMPRESSION");
  // Script attributes in tags, macro names for numbers, and an escape byte
  // that is a control character.
  if (options & 128) {
    args.insert(args.end(),
                {"-USEJAVASCRIPT", "-ALLOWMACRONAMEFORNUMBERS", "-EXTENDEDASCIIESCAPECHAR", "27"});
  }
  std::string name = kNames[options & 3];
  platform.files[name] = page;
  args.push_back(name);
  const bool converted = tagsmith::Main(platform, args) == 0;
  const std::string cName = name.substr(0, name.rfind('.')) + ".c";
  if (auto pageFile = platform.files.find(cName); converted && pageFile != platform.files.end()) {
    if (!tagsmith::fuzz::TextItemsAreWellFormed(pageFile->second)) __builtin_trap();
  }
  if (auto table = platform.files.find("WvUsrDct.c"); table != platform.files.end()) {
    if (!tagsmith::fuzz::PhraseTableIsWellFormed(table->second)) __builtin_trap();
  }
  return 0;
}

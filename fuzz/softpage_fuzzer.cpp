// One page compressed as a soft page over in-memory files, with a small user
// dictionary. The first byte chooses the switches and the dictionary; the
// rest is the page. A page that compresses must read back without a fault
// and without a zero character (a page's zero bytes are left out), the
// dictionary's phrases must be C string literals and macro names, and the
// page's own bytes are also read as a soft page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "c_text_check.h"
#include "common/platform.h"
#include "driver/driver.h"
#include "softpage/decode_soft_page.h"

namespace {

// One-character phrases, system macros, an extended character, a phrase
// that holds another's code; with `long`, also one whose code's second byte
// is a letter (reading the file takes most of a run, so not always).
std::string Dictionary(bool theLongFlag) {
  std::string text =
      "C_DOT = \".\"\n"
      "C_ROW = C_oTR C_oTD\n"
      "C_CAFE = \"caf\\351\"\n"
      "C_ROW_DOT = C_ROW C_DOT\n"
      "C_NAME_TD = \"Name\" C_xTD\n";
  if (!theLongFlag) return text;
  for (int i = 5; i < 0x41; ++i)
    text += "C_P" + std::to_string(i) + " = \"<" + std::to_string(i) + ">\"\n";
  text += "C_A = \"a\"\n";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kMultipliers[] = {"0", "1", "2", "17"};
  const uint8_t choice = data[0];
  tagsmith::MemoryPlatform platform;
  platform.files["p.htm"] = std::string(reinterpret_cast<const char*>(data + 1), size - 1);
  platform.files["WvUsrDct.txt"] = (choice & 4) ? "" : Dictionary(choice & 16);
  std::vector<std::string> args = {"-BUFFERSIZEMULTIPLIER", kMultipliers[choice & 3]};
  if (choice & 8) args.push_back("-MINIMIZEWHITESPACE");
  args.push_back("-DOSOFTPAGECOMPRESSION");
  args.push_back("p.htm");
  if (tagsmith::Main(platform, args) == 0) {
    tagsmith::MemoryPlatform output;
    output.files["p.htc"] = platform.files["p.htc"];
    output.files["WvUsrDct.txt"] = platform.files["WvUsrDct.txt"];
    if (tagsmith::DecodeSoftPageFile(output, "p.htc") != 0) __builtin_trap();
    if (output.stdoutText.find('\0') != std::string::npos) __builtin_trap();
  }
  if (auto table = platform.files.find("WvUsrDct.c"); table != platform.files.end()) {
    if (!tagsmith::fuzz::PhraseTableIsWellFormed(table->second)) __builtin_trap();
  }
  tagsmith::MemoryPlatform input;
  input.files["p.htc"] = platform.files["p.htm"];
  input.files["WvUsrDct.txt"] = platform.files["WvUsrDct.txt"];
  (void)tagsmith::DecodeSoftPageFile(input, "p.htc");
  return 0;
}

// The user dictionary file: any bytes as WvUsrDct.txt, used by one small page.
// Whatever the phrases hold, the comments that quote them in the defines file
// stay comments, without a trigraph.
#include <cstddef>
#include <cstdint>
#include <string>

#include "c_text_check.h"
#include "common/platform.h"
#include "driver/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tagsmith::MemoryPlatform platform;
  platform.files["WvUsrDct.txt"] = std::string(reinterpret_cast<const char*>(data), size);
  platform.files["page.htm"] =
      "<table><tr><th>Name</th><th>Value</th></tr>\n<tr><td>a</td><td>b</td></tr></table>\n"
      "<a href=\"/index.htm\">Home</a> x y z\n";
  (void)tagsmith::Main(platform, {"page.htm"});
  if (auto defines = platform.files.find("WvUsrDct.h"); defines != platform.files.end()) {
    if (!tagsmith::fuzz::DefineCommentsAreWellFormed(defines->second)) __builtin_trap();
  }
  return 0;
}

// The user dictionary file: any bytes as WvUsrDct.txt, used by one small page.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/platform.h"
#include "driver/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tagsmith::MemoryPlatform platform;
  platform.files["WvUsrDct.txt"] = std::string(reinterpret_cast<const char*>(data), size);
  platform.files["page.htm"] =
      "<table><tr><th>Name</th><th>Value</th></tr>\n<tr><td>a</td><td>b</td></tr></table>\n"
      "<a href=\"/index.htm\">Home</a> x y z\n";
  (void)tagsmith::Main(platform, {"page.htm"});
  return 0;
}

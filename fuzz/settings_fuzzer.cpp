// The settings file: any bytes as TsSetUp.txt.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/platform.h"
#include "driver/setup_file.h"

// Gives the settings reader a fresh in-memory platform for each input and drops its result, so a
// rejected file is no failure, only a crash is.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tagsmith::MemoryPlatform platform;
  // The explicit size keeps zero bytes in the file's text instead of ending it at the first one.
  platform.files["TsSetUp.txt"] = std::string(reinterpret_cast<const char*>(data), size);
  tagsmith::Settings settings;
  tagsmith::OutputFile console(platform.OpenWrite("console"), "console");
  tagsmith::SettingsReader reader(platform, settings, console);
  (void)reader.ReadReplacementFile();
  return 0;
}

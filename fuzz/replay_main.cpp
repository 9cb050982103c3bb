// Replays a fuzz target's inputs without libFuzzer: the empty input first (as
// the fuzzer starts), then every file below the given folders, in name order.
// A folder that does not exist holds no inputs (a new target has none yet).
// A target reports a fault by crashing or trapping, so reaching the end is
// success.
//   NAME_replay FOLDER...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    std::error_code error;
    if (!std::filesystem::exists(argv[i], error)) continue;
    std::filesystem::recursive_directory_iterator it(argv[i], error), end;
    if (error) {
      std::fprintf(stderr, "cannot read the folder %s: %s\n", argv[i], error.message().c_str());
      return 1;
    }
    for (; it != end; it.increment(error)) {
      if (error) {
        std::fprintf(stderr, "cannot read the folder %s: %s\n", argv[i], error.message().c_str());
        return 1;
      }
      if (it->is_regular_file()) inputs.push_back(it->path());
    }
  }
  std::sort(inputs.begin(), inputs.end());

  // libFuzzer never passes a null pointer, not even for the empty input.
  static const uint8_t kNoBytes[1] = {0};
  (void)LLVMFuzzerTestOneInput(kNoBytes, 0);
  std::vector<uint8_t> bytes;
  for (const std::filesystem::path& input : inputs) {
    if (!ReadFile(input, bytes)) {
      std::fprintf(stderr, "cannot read %s\n", input.c_str());
      return 1;
    }
    std::printf("%s (%zu bytes)\n", input.c_str(), bytes.size());
    std::fflush(stdout);
    (void)LLVMFuzzerTestOneInput(bytes.empty() ? kNoBytes : bytes.data(), bytes.size());
  }
  std::printf("%zu inputs replayed\n", inputs.size());
  return 0;
}

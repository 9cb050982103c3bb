// The command-line program: the real machine, the arguments, the exit status.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "common/working_memory.h"
#include "driver/command.h"

int main(int argc, char** argv) {
  tagsmith::TuneAllocator();
  tagsmith::PosixPlatform platform;
  std::vector<std::string> args(argv + 1, argv + argc);
  // One converting thread per processor unless TAGSMITH_JOBS says otherwise;
  // more threads than any list keeps busy would only cost memory.
  tagsmith::RunOptions options;
  options.jobs = static_cast<int>(std::thread::hardware_concurrency());
  if (const char* jobs = std::getenv("TAGSMITH_JOBS"); jobs != nullptr && *jobs != '\0') {
    options.jobs = std::atoi(jobs);
  }
  options.jobs = std::min(options.jobs, 64);
  options.prepareThread = tagsmith::PrepareThreadMemory;
  std::error_code error;
  const std::string currentDirectory = std::filesystem::current_path(error).string();
  return tagsmith::RunCommand(platform, args, options, currentDirectory);
}

// The command-line program: the real machine, the arguments, the exit status.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "driver/driver.h"

int main(int argc, char** argv) {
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
  return tagsmith::Main(platform, args, options);
}

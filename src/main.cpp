// The command-line program: the real machine, the arguments, the exit status.
#include <string>
#include <vector>

#include "driver/driver.h"

int main(int argc, char** argv) {
  tagsmith::PosixPlatform platform;
  std::vector<std::string> args(argv + 1, argv + argc);
  return tagsmith::Main(platform, args);
}

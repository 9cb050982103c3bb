#include "common/run.h"

#include <cstdarg>

namespace tagsmith {

namespace {

// The console sink belongs to the platform; the Run's writer only borrows it.
class BorrowedSink final : public ByteSink {
 public:
  explicit BorrowedSink(ByteSink& sink) : sink_(sink) {}
  bool Write(const void* data, std::size_t size) override { return sink_.Write(data, size); }
  bool Close() override { return true; }

 private:
  ByteSink& sink_;
};

}  // namespace

Run::Run(Platform& thePlatform, const Settings& theSettings)
    : platform(thePlatform), settings(theSettings),
      console(std::make_unique<BorrowedSink>(thePlatform.Stdout()), "standard output") {}

Run::~Run() { console.Flush(); }

int ConsolePrintf(Run& run, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = run.console.Printf(format, args);
  va_end(args);
  return n;
}

}  // namespace tagsmith

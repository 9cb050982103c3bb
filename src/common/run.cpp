#include "common/run.h"

#include <algorithm>
#include <cstdarg>

namespace tagsmith {

namespace {

// The console sink belongs to the platform; the Run's writer only borrows it.
class BorrowedSink final : public ByteSink {
 public:
  explicit BorrowedSink(ByteSink& sink) : sink_(sink) {}
  Result Write(const void* data, std::size_t size) override { return sink_.Write(data, size); }
  Result Close() override { return Result::Ok; }

 private:
  ByteSink& sink_;
};

}  // namespace

Run::Run(Platform& thePlatform, const Settings& theSettings)
    : platform(thePlatform),
      settings(theSettings),
      console(std::make_unique<BorrowedSink>(thePlatform.Stdout()), "standard output") {}

Run::~Run() { console.Flush(); }

std::size_t MaxObjectNames(const Settings& settings) {
  // A multiplier below 1 is refused where a page sizes its lists by it; the
  // list still holds what one unit gives.
  return kObjectNamesPerMultiplier *
         static_cast<std::size_t>(std::max(1, settings.bufferSizeMultiplier));
}

std::size_t MaxSoftPageItems(const Settings& settings) {
  return kSoftPageItemsPerMultiplier *
         static_cast<std::size_t>(std::max(1, settings.bufferSizeMultiplier));
}

int ConsolePrintf(Run& run, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = run.console.Printf(format, args);
  va_end(args);
  return n;
}

}  // namespace tagsmith

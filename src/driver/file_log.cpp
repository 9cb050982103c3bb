/*
 * Forwards file operations to another platform and records the paths opened, each once per list,
 * in order of first success. In a dry run, outputs are neither created nor removed: directory
 * listings decide whether an open succeeds, and the bytes are dropped. One mutex guards the lists,
 * their seen sets and the directory cache.
 */
#include "driver/file_log.h"

namespace tagsmith {

namespace {

class DiscardingSink final : public ByteSink {
 public:
  Result Write(const void*, std::size_t) override { return Result::Ok; }
  Result Close() override { return Result::Ok; }
};

}  // namespace

void FileLogPlatform::Note(std::vector<std::string>& list, std::set<std::string>& seen,
                           const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (seen.insert(path).second) list.push_back(path);
}

std::vector<std::string> FileLogPlatform::Reads() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return reads_;
}

std::vector<std::string> FileLogPlatform::Writes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return writes_;
}

std::unique_ptr<ByteSource> FileLogPlatform::OpenRead(const std::string& path) {
  std::unique_ptr<ByteSource> source = real_.OpenRead(path);
  if (source) Note(reads_, readSeen_, path);
  return source;
}

std::unique_ptr<ByteSink> FileLogPlatform::OpenWrite(const std::string& path) {
  if (!dryRun_) {
    std::unique_ptr<ByteSink> sink = real_.OpenWrite(path);
    if (sink) Note(writes_, writeSeen_, path);
    return sink;
  }
  const std::size_t slash = path.rfind('/');
  // "out/a.rtf" gives "out/"; a name without a slash gives an empty string.
  const std::string directory =
      slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::vector<DirEntry> entries;
  // Listing a directory costs; most outputs of a run share a few.
  bool known;
  {
    // Not held while listing, so two threads may both list a directory; the second insert changes
    // nothing.
    std::lock_guard<std::mutex> lock(mutex_);
    known = directories_.count(directory) != 0;
  }
  if (!known) {
    // A failure is not cached, so a later open lists again.
    if (Failed(real_.ListDirectory(directory, entries))) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    directories_.insert(directory);
  }
  // A path that lists is itself a directory and cannot be an output file.
  if (!Failed(real_.ListDirectory(path, entries))) return nullptr;
  Note(writes_, writeSeen_, path);
  return std::make_unique<DiscardingSink>();
}

Result FileLogPlatform::Remove(const std::string& path) {
  return dryRun_ ? Result::Ok : real_.Remove(path);
}

}  // namespace tagsmith

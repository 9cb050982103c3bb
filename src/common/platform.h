// The seam between the converter and the machine: files, directory listings,
// the clock and the console. The command-line program uses the POSIX
// implementation; tests, benchmarks and fuzzers can use the in-memory one, so
// that a whole run is driven in-process with a fixed time.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace tagsmith {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `size` bytes; returns the count, 0 at the end, -1 on error.
  virtual long Read(void* buffer, std::size_t size) = 0;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // A failure here has reported nothing yet: the caller tells of it.
  virtual Result Write(const void* data, std::size_t size) = 0;
  virtual Result Close() = 0;
};

// Text for the user (usage, notes) where a write that fails could be told to
// no one.
inline void Say(ByteSink& console, std::string_view text) {
  (void)console.Write(text.data(), text.size());
}

// Appends what is written to a string that someone else owns.
class StringSink final : public ByteSink {
 public:
  explicit StringSink(std::string* target) : target_(target) {}
  Result Write(const void* data, std::size_t size) override {
    target_->append(static_cast<const char*>(data), size);
    return Result::Ok;
  }
  Result Close() override { return Result::Ok; }

 private:
  std::string* target_;
};

struct DirEntry {
  std::string name;
  bool isDirectory = false;
  // Neither a regular file nor a directory: a pipe, a device, a socket, a
  // link to nothing. Opening one may wait forever or read what never ends.
  bool isOther = false;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // None when the file cannot be opened for reading (directories included).
  virtual std::unique_ptr<ByteSource> OpenRead(const std::string& path) = 0;
  // Creates the file, or replaces what it holds; none on failure.
  virtual std::unique_ptr<ByteSink> OpenWrite(const std::string& path) = 0;
  // Fails when there was no such file or it could not be removed.
  virtual Result Remove(const std::string& path) = 0;
  // The entries of one directory ("" is the current one), without "." and
  // "..", in byte order of their names. Fails when it cannot be listed.
  virtual Result ListDirectory(const std::string& directory, std::vector<DirEntry>& entries) = 0;
  // What tells a directory from every other however it is named (through
  // links, with "." or ".."), so that a scan enters none twice; empty when
  // the platform cannot tell.
  virtual std::string DirectoryIdentity(const std::string& directory) {
    (void)directory;
    return {};
  }
  // The time for generated-file headers, in the C library's ctime form
  // without its line feed.
  virtual std::string HeaderTimeText() = 0;
  virtual ByteSink& Stdout() = 0;
  // Messages for editors and build logs; where a platform keeps no stream
  // of its own for them, they join standard output.
  virtual ByteSink& Stderr() { return Stdout(); }
  // One byte of standard input, or -1 at its end.
  virtual int ReadStdinChar() = 0;
};

// The real machine. Header times are the local time, or the instant in
// SOURCE_DATE_EPOCH (formatted in UTC) when that variable holds a number.
class PosixPlatform final : public Platform {
 public:
  PosixPlatform();
  ~PosixPlatform() override;
  std::unique_ptr<ByteSource> OpenRead(const std::string& path) override;
  std::unique_ptr<ByteSink> OpenWrite(const std::string& path) override;
  Result Remove(const std::string& path) override;
  Result ListDirectory(const std::string& directory, std::vector<DirEntry>& entries) override;
  std::string DirectoryIdentity(const std::string& directory) override;
  std::string HeaderTimeText() override;
  ByteSink& Stdout() override;
  ByteSink& Stderr() override;
  int ReadStdinChar() override;

 private:
  std::unique_ptr<ByteSink> stdout_;
  std::unique_ptr<ByteSink> stderr_;
};

// Everything in memory: files by path, directories implied by the paths of
// the files in them. Standard input is a fixed text; standard output is kept.
// Files may be opened from several threads at once, as long as no file is
// read while it is written.
class MemoryPlatform final : public Platform {
 public:
  MemoryPlatform();
  ~MemoryPlatform() override;
  std::map<std::string, std::string> files;
  std::set<std::string> unwritable;     // paths that cannot be opened for writing
  std::set<std::string> failingWrites;  // paths that open, but take no bytes
  std::string stdinText;
  std::string stdoutText;
  std::string stderrText;
  std::string timeText = "Thu Jan  1 00:00:00 1970";
  std::map<std::string, int> readOpenings;  // how often each path was opened for reading

  std::unique_ptr<ByteSource> OpenRead(const std::string& path) override;
  std::unique_ptr<ByteSink> OpenWrite(const std::string& path) override;
  Result Remove(const std::string& path) override;
  Result ListDirectory(const std::string& directory, std::vector<DirEntry>& entries) override;
  // Without links, a directory's name, "." and ".." taken out, tells it.
  std::string DirectoryIdentity(const std::string& directory) override;
  std::string HeaderTimeText() override { return timeText; }
  ByteSink& Stdout() override;
  ByteSink& Stderr() override;
  int ReadStdinChar() override;

 private:
  class FileSink;
  std::mutex mutex_;  // guards files
  std::size_t stdinPos_ = 0;
  std::unique_ptr<ByteSink> stdout_;
  std::unique_ptr<ByteSink> stderr_;
};

// ctime form ("Sat Dec 14 09:15:00 2002") of a broken-down time.
std::string CTimeText(const struct tm& time);

}  // namespace tagsmith

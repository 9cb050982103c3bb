// The files a run reads and writes, as build systems need to know them
// (--depfile, --list-outputs): a platform in front of the real one that
// notes every file opened, in the order first opened, from any thread.
#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "common/platform.h"

namespace tagsmith {

class FileLogPlatform final : public Platform {
 public:
  // A dry run writes and removes nothing and creates no file: it only notes
  // what a run would write, and refuses a file where the real machine
  // plainly would (its directory is missing, or it is a directory), so that
  // it fails where the run would. Its console text goes to standard error,
  // which leaves standard output to the list of files.
  FileLogPlatform(Platform& real, bool dryRun) : real_(real), dryRun_(dryRun) {}

  // Files opened for reading, and files opened for writing, each once.
  std::vector<std::string> Reads() const;
  std::vector<std::string> Writes() const;

  std::unique_ptr<ByteSource> OpenRead(const std::string& path) override;
  std::unique_ptr<ByteSink> OpenWrite(const std::string& path) override;
  Result Remove(const std::string& path) override;
  Result ListDirectory(const std::string& directory, std::vector<DirEntry>& entries) override {
    return real_.ListDirectory(directory, entries);
  }
  std::string HeaderTimeText() override { return real_.HeaderTimeText(); }
  ByteSink& Stdout() override { return dryRun_ ? real_.Stderr() : real_.Stdout(); }
  ByteSink& Stderr() override { return real_.Stderr(); }
  int ReadStdinChar() override { return real_.ReadStdinChar(); }

 private:
  void Note(std::vector<std::string>& list, std::set<std::string>& seen, const std::string& path);

  Platform& real_;
  const bool dryRun_;
  mutable std::mutex mutex_;  // guards the lists and sets below
  std::vector<std::string> reads_, writes_;
  std::set<std::string> readSeen_, writeSeen_;
  std::set<std::string> directories_;  // found to exist, in a dry run
};

}  // namespace tagsmith

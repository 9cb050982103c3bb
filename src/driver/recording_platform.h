// A platform that lets a conversion run ahead of its turn: it reads from the
// real machine, but everything it would write (generated files, console
// text) is kept, in order, as a recording. Replaying the recording later
// onto the real platform has the effects the conversion would have had if it
// had run then, provided the files it read are the same.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/io.h"
#include "common/platform.h"

namespace tagsmith {

class Run;

struct Recording {
  enum class OpKind { Console, Stderr, Open, Close, Remove };
  struct Op {
    OpKind kind;
    std::size_t file = 0;  // Open, Close: index into files
    std::string text;      // Console, Stderr: the text; Remove: the path
  };
  struct File {
    std::string path;
    std::string data;
  };
  std::vector<Op> ops;
  std::vector<File> files;
  // Room of files cleared away, for the next files: recordings are reused
  // so that their memory is not given back and taken again for every page.
  std::vector<std::string> spare;

  // The next conversion opens its files in much the same order as the last
  // one did: each file is given the room of the one opened in its place.
  void Clear() {
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
      file->data.clear();
      spare.push_back(std::move(file->data));
    }
    ops.clear();
    files.clear();
  }
  std::string TakeSpare() {
    if (spare.empty()) return {};
    std::string data = std::move(spare.back());
    spare.pop_back();
    return data;
  }
};

// How a replay went.
enum class ReplayResult {
  Replayed,
  // A file could not be opened for writing. Nothing has been written or
  // printed; the conversion must be done again in turn, which meets the
  // same refusal and reports it.
  NotReplayable,
};

class RecordingPlatform final : public Platform {
 public:
  explicit RecordingPlatform(Platform& real) : real_(real) {}
  ~RecordingPlatform() override;

  // Where the events from now on are kept; one recording per conversion.
  void SetRecording(Recording* recording) { recording_ = recording; }

  // The console of the run that uses this platform. Its buffered text is
  // taken into the recording before every file is opened or closed, so that
  // console text and file events keep their order.
  void SetConsole(OutputFile* console) { console_ = console; }

  std::unique_ptr<ByteSource> OpenRead(const std::string& path) override {
    return real_.OpenRead(path);
  }
  std::unique_ptr<ByteSink> OpenWrite(const std::string& path) override;
  Result Remove(const std::string& path) override;
  Result ListDirectory(const std::string& directory, std::vector<DirEntry>& entries) override {
    return real_.ListDirectory(directory, entries);
  }
  std::string DirectoryIdentity(const std::string& directory) override {
    return real_.DirectoryIdentity(directory);
  }
  std::string HeaderTimeText() override { return real_.HeaderTimeText(); }
  ByteSink& Stdout() override;
  ByteSink& Stderr() override;
  // A conversion never asks; nothing can be typed to one that runs ahead.
  int ReadStdinChar() override { return -1; }

 private:
  friend class RecordingSink;
  friend class ConsoleRecordingSink;
  friend class StderrRecordingSink;
  void FlushConsole();

  Platform& real_;
  Recording* recording_ = nullptr;
  OutputFile* console_ = nullptr;
  std::unique_ptr<ByteSink> stdout_;
  std::unique_ptr<ByteSink> stderr_;
};

// Opens every recorded file on the run's platform first, in recorded order;
// when one is refused the others are let go unchanged and nothing else
// happens, but for the removals recorded before the first file was opened
// (a source's stale error file), which are done before any file is opened,
// as the conversion in turn that follows a refusal does them again. Opening
// a file early changes nothing that converting in turn would see: opening
// leaves what a file holds as it is (it is cut to its new length when it is
// closed). Otherwise prints the console text and writes and closes the files
// in recorded order, reporting a file that cannot be written completely
// where a close in turn would have.
[[nodiscard]] ReplayResult Replay(Run& run, const Recording& recording);

}  // namespace tagsmith

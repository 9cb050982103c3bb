#include "driver/recording_platform.h"

#include <set>
#include <string_view>

#include "common/run.h"

namespace tagsmith {

class RecordingSink final : public ByteSink {
 public:
  RecordingSink(RecordingPlatform& platform, std::size_t file) : platform_(platform), file_(file) {}
  Result Write(const void* data, std::size_t size) override {
    platform_.recording_->files[file_].data.append(static_cast<const char*>(data), size);
    return Result::Ok;
  }
  Result Close() override {
    platform_.FlushConsole();
    platform_.recording_->ops.push_back({Recording::OpKind::Close, file_, {}});
    return Result::Ok;
  }

 private:
  RecordingPlatform& platform_;
  std::size_t file_;
};

class ConsoleRecordingSink final : public ByteSink {
 public:
  explicit ConsoleRecordingSink(RecordingPlatform& platform) : platform_(platform) {}
  Result Write(const void* data, std::size_t size) override {
    if (size == 0) return Result::Ok;
    std::vector<Recording::Op>& ops = platform_.recording_->ops;
    if (ops.empty() || ops.back().kind != Recording::OpKind::Console) {
      ops.push_back({Recording::OpKind::Console, 0, {}});
    }
    ops.back().text.append(static_cast<const char*>(data), size);
    return Result::Ok;
  }
  Result Close() override { return Result::Ok; }

 private:
  RecordingPlatform& platform_;
};

// Standard error is written in whole messages; the console text before
// each is taken first, so that the two streams keep their order.
class StderrRecordingSink final : public ByteSink {
 public:
  explicit StderrRecordingSink(RecordingPlatform& platform) : platform_(platform) {}
  Result Write(const void* data, std::size_t size) override {
    if (size == 0) return Result::Ok;
    platform_.FlushConsole();
    std::vector<Recording::Op>& ops = platform_.recording_->ops;
    if (ops.empty() || ops.back().kind != Recording::OpKind::Stderr) {
      ops.push_back({Recording::OpKind::Stderr, 0, {}});
    }
    ops.back().text.append(static_cast<const char*>(data), size);
    return Result::Ok;
  }
  Result Close() override { return Result::Ok; }

 private:
  RecordingPlatform& platform_;
};

RecordingPlatform::~RecordingPlatform() = default;

void RecordingPlatform::FlushConsole() {
  if (console_ != nullptr) console_->Flush();
}

std::unique_ptr<ByteSink> RecordingPlatform::OpenWrite(const std::string& path) {
  FlushConsole();
  const std::size_t file = recording_->files.size();
  recording_->files.push_back({path, recording_->TakeSpare()});
  recording_->ops.push_back({Recording::OpKind::Open, file, {}});
  return std::make_unique<RecordingSink>(*this, file);
}

Result RecordingPlatform::Remove(const std::string& path) {
  FlushConsole();
  recording_->ops.push_back({Recording::OpKind::Remove, 0, path});
  return Result::Ok;
}

ByteSink& RecordingPlatform::Stdout() {
  if (!stdout_) stdout_ = std::make_unique<ConsoleRecordingSink>(*this);
  return *stdout_;
}

ByteSink& RecordingPlatform::Stderr() {
  if (!stderr_) stderr_ = std::make_unique<StderrRecordingSink>(*this);
  return *stderr_;
}

ReplayResult Replay(Run& run, const Recording& recording) {
  // Every path is opened before anything is written, so that a file that
  // cannot be created leaves nothing half replayed. A path the recording
  // opens again is opened again in its turn, after its earlier opening was
  // closed, as converting in turn does; two openings of one file at once
  // would write over each other (see note [rewriting in place]).
  std::vector<std::unique_ptr<ByteSink>> sinks(recording.files.size());
  // Removals before the first open go first, or they would remove a file
  // opened early in its place.
  std::size_t removedEarly = 0;
  while (removedEarly < recording.ops.size() &&
         recording.ops[removedEarly].kind != Recording::OpKind::Open) {
    if (recording.ops[removedEarly].kind == Recording::OpKind::Remove) {
      (void)run.platform.Remove(recording.ops[removedEarly].text);
    }
    ++removedEarly;
  }
  std::set<std::string_view> opened;
  std::vector<bool> openInTurn(recording.files.size(), false);
  for (const Recording::Op& op : recording.ops) {
    if (op.kind != Recording::OpKind::Open) continue;
    const std::string& path = recording.files[op.file].path;
    if (!opened.insert(path).second) {
      openInTurn[op.file] = true;
      continue;
    }
    sinks[op.file] = run.platform.OpenWrite(path);
    if (!sinks[op.file]) return ReplayResult::NotReplayable;
  }
  for (std::size_t i = 0; i < recording.ops.size(); ++i) {
    const Recording::Op& op = recording.ops[i];
    if (i < removedEarly && op.kind == Recording::OpKind::Remove) continue;
    switch (op.kind) {
      case Recording::OpKind::Console: run.console.Write(op.text); break;
      case Recording::OpKind::Stderr:
        run.console.Flush();
        Say(run.platform.Stderr(), op.text);
        break;
      case Recording::OpKind::Open:
        if (openInTurn[op.file])
          sinks[op.file] = run.platform.OpenWrite(recording.files[op.file].path);
        break;
      case Recording::OpKind::Close: {
        const Recording::File& file = recording.files[op.file];
        ByteSink* sink = sinks[op.file].get();
        const bool written =
            sink != nullptr && !Failed(sink->Write(file.data.data(), file.data.size()));
        if (sink == nullptr || Failed(sink->Close()) || !written) {
          ConsolePrintf(run, "Can't write %s completely.\n", file.path.c_str());
          run.writeFailedFlag = true;
        }
        sinks[op.file].reset();
        break;
      }
      // What the conversion removed, as it did: a file that was not there
      // was no fault then either.
      case Recording::OpKind::Remove: (void)run.platform.Remove(op.text); break;
    }
  }
  return ReplayResult::Replayed;
}

}  // namespace tagsmith

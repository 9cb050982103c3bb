#include "driver/convert_ahead.h"

#include "common/run.h"
#include "driver/driver.h"

namespace tagsmith {

ConvertAhead::ConvertAhead(Platform& platform, const Settings& settings, int threads,
                           MessageStyle messages)
    : platform_(platform),
      settings_(settings),
      messages_(std::move(messages)),
      threadCount_(threads > 0 ? static_cast<std::size_t>(threads) : 1) {}

ConvertAhead::~ConvertAhead() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    for (const std::shared_ptr<AheadJob>& job : queue_) job->state = AheadJob::State::Dropped;
    queue_.clear();
  }
  workAvailable_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::shared_ptr<AheadJob> ConvertAhead::Submit(const std::string& name, bool pageFlag,
                                               std::shared_ptr<const UserDictionary> dictionary) {
  auto job = std::make_shared<AheadJob>();
  job->name = name;
  job->pageFlag = pageFlag;
  job->dictionary = std::move(dictionary);
  // The workers start with the first job: a run of one file needs none.
  if (threads_.empty()) {
    for (std::size_t i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { Work(); });
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(job);
  }
  workAvailable_.notify_one();
  return job;
}

AheadResult* ConvertAhead::Take(AheadJob& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (job.state == AheadJob::State::Queued) {
    // Waiting for a worker to begin it would only add to the wait.
    job.state = AheadJob::State::Dropped;
    return nullptr;
  }
  jobDone_.wait(lock, [&] { return job.state == AheadJob::State::Done; });
  return &job.result;
}

void ConvertAhead::Recycle(AheadJob& job) {
  Recording& recording = job.result.recording;
  recording.Clear();
  std::lock_guard<std::mutex> lock(mutex_);
  spareRecordings_.push_back(std::move(recording));
}

void ConvertAhead::Work() {
  // One run and driver per worker, as one run converts file after file: the
  // per-file state is formed anew for each, the working storage is reused.
  platform_.PrepareWorkingMemory();
  RecordingPlatform platform(platform_);
  Recording scratch;
  platform.SetRecording(&scratch);
  Run run(platform, settings_);
  run.messageStyle = messages_;
  platform.SetConsole(&run.console);
  Driver driver(run);
  const UserDictionary* copied = nullptr;  // the dictionary the driver holds a copy of

  for (;;) {
    std::shared_ptr<AheadJob> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      for (;;) {
        if (stopping_) return;
        while (!queue_.empty() && queue_.front()->state == AheadJob::State::Dropped)
          queue_.pop_front();
        if (!queue_.empty()) break;
        workAvailable_.wait(lock);
      }
      job = std::move(queue_.front());
      queue_.pop_front();
      job->state = AheadJob::State::Running;
      if (!spareRecordings_.empty()) {
        job->result.recording = std::move(spareRecordings_.back());
        spareRecordings_.pop_back();
      }
    }

    AheadResult& result = job->result;
    platform.SetRecording(&result.recording);
    run.collected = RunCollection{};
    run.dest.destVarFileNameBuffer.clear();
    UserDictionary& dictionary = driver.Dictionary();
    if (job->dictionary == nullptr) {
      if (dictionary.loaded) dictionary = UserDictionary();
      copied = nullptr;
    } else if (copied != job->dictionary.get()) {
      dictionary = *job->dictionary;
      copied = job->dictionary.get();
    }

    result.failed = Failed(driver.ProcessFileName(job->name));
    run.console.Flush();

    result.collected = std::move(run.collected);
    result.sourceFileNameBuffer = run.source.sourceFileNameBuffer;
    result.pageNameBuffer = run.source.pageNameBuffer;
    result.pageUrlBuffer = run.source.pageUrlBuffer;
    result.sourceLineNumber = run.source.sourceLineNumber;
    result.destVarFileNameBuffer = run.dest.destVarFileNameBuffer;
    result.errFileNameBuffer = run.dest.errFileNameBuffer;
    if (job->dictionary == nullptr && dictionary.loaded) {
      result.loadedDictionary = std::make_unique<UserDictionary>(dictionary);
    }
    platform.SetRecording(&scratch);

    {
      std::lock_guard<std::mutex> lock(mutex_);
      job->state = AheadJob::State::Done;
    }
    jobDone_.notify_all();
  }
}

}  // namespace tagsmith

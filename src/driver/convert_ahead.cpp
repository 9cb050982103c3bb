#include "driver/convert_ahead.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

#include "common/run.h"
#include "driver/driver.h"

namespace tagsmith {

// One run and driver per converting thread, as one run converts file after
// file: the per-file state is formed anew for each, the working storage is
// reused.
class ConvertAhead::Converter {
 public:
  Converter(Platform& real, const Settings& settings, const MessageStyle& messages,
            void (*prepareThread)(), bool countFlashSizesFlag)
      : platform_(Prepared(real, prepareThread)), run_(platform_, settings), driver_(run_) {
    platform_.SetRecording(&scratch_);
    run_.messageStyle = messages;
    run_.countFlashSizesFlag = countFlashSizesFlag;
    platform_.SetConsole(&run_.console);
  }

  void Convert(AheadJob& job) {
    AheadResult& result = job.result;
    platform_.SetRecording(&result.recording);
    run_.collected = RunCollection{};
    run_.dest.destVarFileNameBuffer.clear();
    UserDictionary& dictionary = driver_.Dictionary();
    // The driver's copy may have read another file in an earlier job.
    if (job.dictionary == nullptr) {
      if (dictionary.loaded) dictionary = UserDictionary();
      copied_ = nullptr;
    } else if (copied_ != job.dictionary.get() ||
               dictionary.filesRead != job.dictionary->filesRead) {
      dictionary = *job.dictionary;
      copied_ = job.dictionary.get();
    }
    const int filesRead = dictionary.filesRead;

    result.failed = Failed(driver_.ProcessFileName(job.name));
    run_.console.Flush();

    result.collected = std::move(run_.collected);
    result.sourceFileNameBuffer = run_.source.sourceFileNameBuffer;
    result.pageNameBuffer = run_.source.pageNameBuffer;
    result.pageUrlBuffer = run_.source.pageUrlBuffer;
    result.sourceLineNumber = run_.source.sourceLineNumber;
    result.destVarFileNameBuffer = run_.dest.destVarFileNameBuffer;
    result.errFileNameBuffer = run_.dest.errFileNameBuffer;
    if (dictionary.filesRead != filesRead) {
      result.loadedDictionary = std::make_unique<UserDictionary>(dictionary);
    }
    platform_.SetRecording(&scratch_);
  }

 private:
  // The memory a converter works in is made ready before it is first used.
  static Platform& Prepared(Platform& real, void (*prepareThread)()) {
    if (prepareThread != nullptr) prepareThread();
    return real;
  }

  RecordingPlatform platform_;
  Recording scratch_;  // takes what is written between jobs: nothing
  Run run_;
  Driver driver_;
  const UserDictionary* copied_ = nullptr;  // the dictionary the driver holds a copy of
};

ConvertAhead::ConvertAhead(Platform& platform, const Settings& settings, int threads,
                           MessageStyle messages, void (*prepareThread)(), bool countFlashSizesFlag)
    : platform_(platform),
      settings_(settings),
      messages_(std::move(messages)),
      prepareThread_(prepareThread),
      countFlashSizesFlag_(countFlashSizesFlag),
      workerCount_(threads > 2 ? static_cast<std::size_t>(threads) - 1 : 1) {}

ConvertAhead::~ConvertAhead() {
  Stop();
  for (std::thread& thread : threads_) thread.join();
}

void ConvertAhead::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    for (const std::shared_ptr<AheadJob>& job : queue_) job->state = AheadJob::State::Dropped;
    queue_.clear();
  }
  workAvailable_.notify_all();
}

void ConvertAhead::Start() {
  if (!threads_.empty()) return;
#if defined(__linux__)
  // A new thread is queued on the processor of the thread that starts it,
  // where it may wait for milliseconds before the scheduler moves it to an
  // idle one: workers start on the other processors, and may go anywhere
  // once they run.
  cpu_set_t all;
  bool placeFlag = sched_getaffinity(0, sizeof all, &all) == 0;
  cpu_set_t others = all;
  const int current = sched_getcpu();
  if (placeFlag && current >= 0 && current < CPU_SETSIZE) CPU_CLR(current, &others);
  placeFlag = placeFlag && CPU_COUNT(&others) > 0;
  // Released however the loop ends, so that no worker waits forever.
  struct Release {
    std::atomic<bool>& placed;
    ~Release() {
      placed = true;
      placed.notify_all();
    }
  } release{placed_};
  for (std::size_t i = 0; i < workerCount_; ++i) {
    threads_.emplace_back([this, placeFlag, all] {
      if (placeFlag) {
        placed_.wait(false);
        (void)sched_setaffinity(0, sizeof all, &all);
      }
      Work();
    });
    if (placeFlag) {
      (void)pthread_setaffinity_np(threads_.back().native_handle(), sizeof others, &others);
    }
  }
#else
  for (std::size_t i = 0; i < workerCount_; ++i) threads_.emplace_back([this] { Work(); });
#endif
}

std::shared_ptr<AheadJob> ConvertAhead::Submit(const std::string& name, bool pageFlag,
                                               std::shared_ptr<const UserDictionary> dictionary) {
  auto job = std::make_shared<AheadJob>();
  job->name = name;
  job->pageFlag = pageFlag;
  job->dictionary = std::move(dictionary);
  Start();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(job);
  }
  workAvailable_.notify_one();
  return job;
}

std::shared_ptr<AheadJob> ConvertAhead::StartNextJob() {
  while (!queue_.empty() && queue_.front()->state == AheadJob::State::Dropped) queue_.pop_front();
  if (queue_.empty()) return nullptr;
  std::shared_ptr<AheadJob> job = std::move(queue_.front());
  queue_.pop_front();
  job->state = AheadJob::State::Running;
  if (!spareRecordings_.empty()) {
    job->result.recording = std::move(spareRecordings_.back());
    spareRecordings_.pop_back();
  }
  return job;
}

AheadResult* ConvertAhead::Take(AheadJob& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (job.state == AheadJob::State::Queued) {
    // Converting it in turn costs no more than converting it ahead would.
    job.state = AheadJob::State::Dropped;
    return nullptr;
  }
  while (job.state != AheadJob::State::Done) {
    std::shared_ptr<AheadJob> later = StartNextJob();
    if (later == nullptr) {
      jobDone_.wait(lock);
      continue;
    }
    lock.unlock();
    if (driverConverter_ == nullptr) {
      driverConverter_ = std::make_unique<Converter>(platform_, settings_, messages_,
                                                     prepareThread_, countFlashSizesFlag_);
    }
    driverConverter_->Convert(*later);
    lock.lock();
    // No one but this thread waits for it.
    later->state = AheadJob::State::Done;
  }
  return &job.result;
}

void ConvertAhead::Recycle(AheadJob& job) {
  Recording& recording = job.result.recording;
  recording.Clear();
  std::lock_guard<std::mutex> lock(mutex_);
  spareRecordings_.push_back(std::move(recording));
}

void ConvertAhead::Work() {
  Converter converter(platform_, settings_, messages_, prepareThread_, countFlashSizesFlag_);
  for (;;) {
    std::shared_ptr<AheadJob> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      for (;;) {
        if (stopping_) return;
        job = StartNextJob();
        if (job != nullptr) break;
        workAvailable_.wait(lock);
      }
    }
    converter.Convert(*job);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job->state = AheadJob::State::Done;
    }
    jobDone_.notify_all();
  }
}

}  // namespace tagsmith

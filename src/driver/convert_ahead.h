// Converting ahead: while the driver works through a list of source files
// in order, worker threads convert the next ones on recording platforms
// (driver/recording_platform.h). When the driver reaches a file, it replays
// that file's recording instead of converting it, or, when the recording no
// longer fits what the run has done meanwhile, converts the file itself. So
// the run's output, messages and failures are those of converting one file
// after the other; only the time differs.
//
// The driver's thread is one of the converting threads: while the file it
// has reached is still being converted by a worker, it converts a later one
// of the queue ahead, as a worker would, rather than wait. So a run on n
// processors keeps n threads busy, not n + 1 taking turns.
//
// Each conversion ahead starts from what the run knew when it was queued:
// whether the user dictionary was loaded (and then a copy of it) and none of
// the run's object names. The driver checks both before it replays. The
// files a conversion reads (its source, "WvUsrDct.txt") are never among the
// files a run writes, so reading them early reads what reading them in turn
// would.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/platform.h"
#include "common/run.h"
#include "common/settings.h"
#include "driver/recording_platform.h"
#include "text/user_dictionary.h"

namespace tagsmith {

// What converting one name ahead left behind.
struct AheadResult {
  bool failed = false;
  Recording recording;
  RunCollection collected;  // what the file adds to the run
  // The run's per-file names as the conversion left them.
  std::string sourceFileNameBuffer, pageNameBuffer, pageUrlBuffer;
  int sourceLineNumber = 1;
  std::string destVarFileNameBuffer;  // empty when no variables file was formed
  std::string errFileNameBuffer;
  // The dictionary as the file left it, when it read a dictionary file.
  std::unique_ptr<UserDictionary> loadedDictionary;
};

struct AheadJob {
  enum class State { Queued, Running, Done, Dropped };
  std::string name;
  // The run's dictionary when the job was queued; none while it had none.
  std::shared_ptr<const UserDictionary> dictionary;
  bool pageFlag = false;  // a page, which reads the dictionary; not a raw file
  State state = State::Queued;
  AheadResult result;
};

class ConvertAhead {
 public:
  // `threads` converting threads, the driver's among them: at least one
  // worker is started.
  // `prepareThread`, when given, is called by every converting thread
  // before its first file. With `countFlashSizesFlag` each page converted
  // ahead counts its flash sizes, as the run does.
  ConvertAhead(Platform& platform, const Settings& settings, int threads,
               MessageStyle messages = {}, void (*prepareThread)() = nullptr,
               bool countFlashSizesFlag = false);
  ~ConvertAhead();  // stops, and waits for the workers to end
  ConvertAhead(const ConvertAhead&) = delete;
  ConvertAhead& operator=(const ConvertAhead&) = delete;

  // How many files of a list are worth queueing ahead of the one in hand.
  std::size_t Lookahead() const { return 3 * (workerCount_ + 1); }

  // Starts the workers, as the first Submit would: a list of names that
  // will queue files may start them before its first file is converted in
  // turn, so that they are ready when the queueing begins.
  void Start();
  // Queues a name that is a single source file (not a batch, not a scan).
  std::shared_ptr<AheadJob> Submit(const std::string& name, bool pageFlag,
                                   std::shared_ptr<const UserDictionary> dictionary);

  // Drops the jobs not begun and lets the workers end once they have
  // finished the ones begun; nothing may be queued afterwards.
  void Stop();

  // The job's result once it is done; none when no thread had begun it, in
  // which case none ever will and the caller converts the name itself.
  // Until a worker is done with it, the caller converts later jobs of the
  // queue. Only the driver's thread calls this.
  AheadResult* Take(AheadJob& job);
  // Gives the room of a job's recording, once replayed, to later jobs.
  void Recycle(AheadJob& job);

 private:
  class Converter;
  void Work();
  // The first job of the queue that is not dropped, now running, with a
  // spare recording if there is one; none when the queue is empty.
  std::shared_ptr<AheadJob> StartNextJob();

  Platform& platform_;
  const Settings& settings_;
  const MessageStyle messages_;
  void (*const prepareThread_)();
  const bool countFlashSizesFlag_;
  const std::size_t workerCount_;
  // The driver's thread's own, made when it first converts ahead.
  std::unique_ptr<Converter> driverConverter_;
  std::mutex mutex_;
  std::condition_variable workAvailable_;
  std::condition_variable jobDone_;
  std::deque<std::shared_ptr<AheadJob>> queue_;
  std::vector<Recording> spareRecordings_;
  bool stopping_ = false;
  // Set once the workers have been placed on their first processors.
  std::atomic<bool> placed_{false};
  std::vector<std::thread> threads_;
};

}  // namespace tagsmith

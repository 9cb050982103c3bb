#include "common/platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "common/text.h"

namespace tagsmith {

std::string CTimeText(const struct tm& time) {
  static const char kDays[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char kMonths[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %d", kDays[(time.tm_wday % 7 + 7) % 7],
                kMonths[(time.tm_mon % 12 + 12) % 12], time.tm_mday, time.tm_hour, time.tm_min,
                time.tm_sec, time.tm_year + 1900);
  return text;
}

namespace {

class FdSource final : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  ~FdSource() override { ::close(fd_); }
  long Read(void* buffer, std::size_t size) override {
    for (;;) {
      ssize_t n = ::read(fd_, buffer, size);
      if (n >= 0) return static_cast<long>(n);
      if (errno != EINTR) return -1;
    }
  }

 private:
  int fd_;
};

class FdSink final : public ByteSink {
 public:
  // `oldSize`: what a file opened for rewriting held before, cut at close
  // to what was written; -1 for anything that is not rewritten in place.
  FdSink(int fd, bool owned, long long oldSize = -1) : fd_(fd), owned_(owned), oldSize_(oldSize) {}
  ~FdSink() override {
    if (owned_ && fd_ >= 0) ::close(fd_);
  }
  Result Write(const void* data, std::size_t size) override {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
      ssize_t n = ::write(fd_, p, size);
      if (n < 0) {
        if (errno == EINTR) continue;
        return Result::Failed;
      }
      p += n;
      size -= static_cast<std::size_t>(n);
      written_ += n;
    }
    return Result::Ok;
  }
  Result Close() override {
    if (!owned_ || fd_ < 0) return Result::Ok;
    bool ok = true;
    if (oldSize_ > written_) ok = ::ftruncate(fd_, static_cast<off_t>(written_)) == 0;
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    return FailedIf(!ok);
  }

 private:
  int fd_;
  bool owned_;
  long long oldSize_;
  long long written_ = 0;
};

}  // namespace

PosixPlatform::PosixPlatform() : stdout_(new FdSink(1, false)), stderr_(new FdSink(2, false)) {}
PosixPlatform::~PosixPlatform() = default;

std::unique_ptr<ByteSource> PosixPlatform::OpenRead(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FdSource>(fd);
}

// note [rewriting in place]: an existing regular file is overwritten in place
// and cut to its new length when it is closed, which leaves the same bytes as
// truncating it first: what a file holds after its close is what was written
// to it, whatever was there before. The in-memory platform keeps to the same
// rule. Some file systems (ext4 among them) flush a file to disk when it is
// closed after being truncated to nothing, so truncating each page file of a
// rerun made the whole run wait for the disk.
std::unique_ptr<ByteSink> PosixPlatform::OpenWrite(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return nullptr;
  }
  if (!S_ISREG(st.st_mode)) return std::make_unique<FdSink>(fd, true);
  return std::make_unique<FdSink>(fd, true, static_cast<long long>(st.st_size));
}

Result PosixPlatform::Remove(const std::string& path) {
  return FailedIf(::unlink(path.c_str()) != 0);
}

Result PosixPlatform::ListDirectory(const std::string& directory, std::vector<DirEntry>& entries) {
  entries.clear();
  std::string dir = directory.empty() ? "." : directory;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return Result::Failed;
  while (struct dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    DirEntry entry;
    entry.name = e->d_name;
    std::string full = dir;
    if (full.back() != '/') full += '/';
    full += entry.name;
    // Links are followed: a link to a directory is scanned as one.
    struct stat st;
    const bool known = ::stat(full.c_str(), &st) == 0;
    entry.isDirectory = known && S_ISDIR(st.st_mode);
    entry.isOther = !known || (!entry.isDirectory && !S_ISREG(st.st_mode));
    entries.push_back(std::move(entry));
  }
  ::closedir(d);
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return Result::Ok;
}

std::string PosixPlatform::DirectoryIdentity(const std::string& directory) {
  struct stat st;
  if (::stat(directory.empty() ? "." : directory.c_str(), &st) != 0) return {};
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

std::string PosixPlatform::HeaderTimeText() {
  // Reproducible builds: a fixed instant from the environment wins.
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
    char* end = nullptr;
    errno = 0;
    long long seconds = std::strtoll(epoch, &end, 10);
    if (errno == 0 && *end == '\0' && seconds >= 0) {
      std::time_t t = static_cast<std::time_t>(seconds);
      struct tm utc;
      if (::gmtime_r(&t, &utc) != nullptr) return CTimeText(utc);
    }
  }
  std::time_t now = std::time(nullptr);
  struct tm local;
  ::localtime_r(&now, &local);
  return CTimeText(local);
}

ByteSink& PosixPlatform::Stdout() { return *stdout_; }
ByteSink& PosixPlatform::Stderr() { return *stderr_; }

int PosixPlatform::ReadStdinChar() {
  unsigned char c;
  for (;;) {
    ssize_t n = ::read(0, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

// ---------------------------------------------------------------------------

namespace {

class StringSource final : public ByteSource {
 public:
  explicit StringSource(std::string data) : data_(std::move(data)) {}
  long Read(void* buffer, std::size_t size) override {
    std::size_t n = std::min(size, data_.size() - pos_);
    std::memcpy(buffer, data_.data() + pos_, n);
    pos_ += n;
    return static_cast<long>(n);
  }

 private:
  std::string data_;
  std::size_t pos_ = 0;
};

}  // namespace

// A file open for writing, rewritten in place as on disk (see note
// [rewriting in place]): writes go over the old text from its start, and the
// close cuts what is left of it.
class MemoryPlatform::FileSink final : public ByteSink {
 public:
  FileSink(MemoryPlatform& platform, std::string path, bool failing)
      : platform_(platform), path_(std::move(path)), failing_(failing) {}
  Result Write(const void* data, std::size_t size) override {
    if (failing_) return Result::Failed;
    std::lock_guard<std::mutex> lock(platform_.mutex_);
    std::string& text = platform_.files[path_];
    // A test may take the text written so far away; writing goes on at its end.
    position_ = std::min(position_, text.size());
    text.replace(position_, size, static_cast<const char*>(data), size);
    position_ += size;
    return Result::Ok;
  }
  Result Close() override {
    std::lock_guard<std::mutex> lock(platform_.mutex_);
    std::string& text = platform_.files[path_];
    if (text.size() > position_) text.resize(position_);
    return Result::Ok;
  }

 private:
  MemoryPlatform& platform_;
  std::string path_;
  std::size_t position_ = 0;  // where the next write goes
  bool failing_;
};

namespace {

std::string Normalize(const std::string& path) {
  std::string p = path;
  while (p.size() >= 2 && p[0] == '.' && p[1] == '/') p.erase(0, 2);
  return p;
}

}  // namespace

MemoryPlatform::MemoryPlatform()
    : stdout_(new StringSink(&stdoutText)), stderr_(new StringSink(&stderrText)) {}
MemoryPlatform::~MemoryPlatform() = default;

std::unique_ptr<ByteSource> MemoryPlatform::OpenRead(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = files.find(Normalize(path));
  if (it == files.end()) return nullptr;
  ++readOpenings[it->first];
  return std::make_unique<StringSource>(it->second);
}

std::unique_ptr<ByteSink> MemoryPlatform::OpenWrite(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (unwritable.count(Normalize(path)) != 0) return nullptr;
  const std::string name = Normalize(path);
  files.try_emplace(name);  // the file exists from its opening on
  return std::make_unique<FileSink>(*this, name, failingWrites.count(name) != 0);
}

Result MemoryPlatform::Remove(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  return FailedIf(files.erase(Normalize(path)) == 0);
}

Result MemoryPlatform::ListDirectory(const std::string& directory, std::vector<DirEntry>& entries) {
  std::lock_guard<std::mutex> lock(mutex_);
  entries.clear();
  std::string prefix = Normalize(directory);
  if (prefix == ".") prefix.clear();
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  bool found = prefix.empty();
  for (const auto& [name, data] : files) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    found = true;
    std::string rest = name.substr(prefix.size());
    std::size_t slash = rest.find('/');
    DirEntry entry{rest.substr(0, slash), slash != std::string::npos};
    if (entries.empty() || entries.back().name != entry.name) entries.push_back(entry);
  }
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const DirEntry& a, const DirEntry& b) { return a.name == b.name; }),
                entries.end());
  return FailedIf(!found);
}

std::string MemoryPlatform::DirectoryIdentity(const std::string& directory) {
  return LexicallyNormalPath(directory);
}

ByteSink& MemoryPlatform::Stdout() { return *stdout_; }
ByteSink& MemoryPlatform::Stderr() { return *stderr_; }

int MemoryPlatform::ReadStdinChar() {
  if (stdinPos_ >= stdinText.size()) return -1;
  return static_cast<unsigned char>(stdinText[stdinPos_++]);
}

}  // namespace tagsmith

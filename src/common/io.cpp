/*
 * Buffers bytes between the program and the platform's sources and sinks. On input, pos_ to end_
 * is the unread part of the buffer; the inline readers of the class take from it and come here
 * when it runs out or a carriage return needs a look at the byte after it. On output, used_ counts
 * what waits in the buffer and flushed_ what has left it, so that their sum is the place in the
 * file. A failed write is remembered in failed_ and told by Close.
 */
#include "common/io.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tagsmith {

namespace {
constexpr std::size_t kInputBufferSize = 64 * 1024;
constexpr std::size_t kOutputBufferSize = 256 * 1024;
// A captured text is a declaration or two: a buffer this size seldom fills.
constexpr std::size_t kCaptureBufferSize = 256;

}  // namespace

InputFile::InputFile(std::unique_ptr<ByteSource> source, bool textMode)
    : source_(std::move(source)),
      textMode_(textMode),
      buffer_(new unsigned char[kInputBufferSize]) {}

// The byte before pos_ is always the last one read, even across a refill
// (it is kept at the front of the buffer), so one character can be pushed
// back by stepping over it.
bool InputFile::ReadMore() {
  if (atEnd_) return false;
  if (end_ > 0) buffer_[0] = buffer_[end_ - 1];
  long n = source_->Read(buffer_.get() + 1, kInputBufferSize - 1);
  if (n <= 0) {
    if (n < 0) error_ = true;
    atEnd_ = true;
    // Leaves only the kept byte, already read, so that Ungetc still works at the end of the file;
    // for an empty file both are 0 and Ungetc does nothing.
    pos_ = end_ = end_ > 0 ? 1 : 0;
    return false;
  }
  pos_ = 1;
  end_ = 1 + static_cast<std::size_t>(n);
  return true;
}

std::size_t InputFile::PeekStart(unsigned char* out, std::size_t size) {
  if (end_ == 0 && !atEnd_) {
    // The first fill, taken in as many reads as it needs: a source may give
    // fewer bytes than asked for.
    std::size_t got = 0;
    while (got < size) {
      long n = source_->Read(buffer_.get() + 1 + got, kInputBufferSize - 1 - got);
      if (n <= 0) {
        if (n < 0) error_ = true;
        atEnd_ = true;
        break;
      }
      got += static_cast<std::size_t>(n);
    }
    // File bytes start at index 1, as after ReadMore, and pos_ stays before them so that the
    // peeked bytes are read again.
    pos_ = 1;
    end_ = 1 + got;
    if (got == 0) pos_ = end_ = 0;
  }
  const std::size_t n = std::min(size, end_ - pos_);
  std::memcpy(out, buffer_.get() + pos_, n);
  return n;
}

int InputFile::GetcSlow() {
  if (!ReadMore()) return kEOF;
  return Getc();
}

int InputFile::TextModeCarriageReturn() {
  // The carriage return is already taken; if it was the last byte buffered, the refill brings in
  // the one that decides. A lone one is returned as it is.
  if (pos_ >= end_ && !ReadMore()) return '\r';
  if (buffer_[pos_] == '\n') {
    ++pos_;
    return '\n';
  }
  return '\r';
}

std::size_t InputFile::ReadRunSlow(char* out, std::size_t limit, const bool (&stops)[256]) {
  std::size_t done = 0;
  while (done < limit) {
    if (pos_ >= end_ && !ReadMore()) break;
    const unsigned char* from = buffer_.get() + pos_;
    const std::size_t available = std::min(limit - done, end_ - pos_);
    std::size_t n = 0;
    while (n < available && !stops[from[n]] && !(textMode_ && from[n] == '\r')) ++n;
    std::memcpy(out + done, from, n);
    pos_ += n;
    done += n;
    // A stop character or a carriage return ended the run and stays unread; otherwise the buffer
    // ran out and the next round refills it.
    if (n < available) break;
  }
  return done;
}

// Copies raw bytes: carriage returns stay, even in text mode.
std::size_t InputFile::Read(void* buffer, std::size_t size) {
  auto* out = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    if (pos_ < end_) {
      std::size_t n = std::min(size - done, end_ - pos_);
      std::memcpy(out + done, buffer_.get() + pos_, n);
      pos_ += n;
      done += n;
    } else if (!ReadMore()) {
      break;
    }
  }
  return done;
}

OutputFile::OutputFile(std::unique_ptr<ByteSink> sink, std::string name,
                       std::unique_ptr<char[]> buffer)
    : sink_(std::move(sink)),
      name_(std::move(name)),
      buffer_(buffer ? std::move(buffer) : std::unique_ptr<char[]>(new char[kOutputBufferSize])),
      capacity_(kOutputBufferSize) {}

OutputFile::OutputFile(std::unique_ptr<ByteSink> sink, std::string name, std::size_t capacity)
    : sink_(std::move(sink)),
      name_(std::move(name)),
      buffer_(new char[std::max<std::size_t>(capacity, 1)]),
      capacity_(std::max<std::size_t>(capacity, 1)) {}

OutputFile::~OutputFile() {
  // The result is lost here; a caller that must know of a failed write calls Close itself.
  if (!closed_) (void)Close();
}

void OutputFile::Flush() {
  if (used_ > 0 && !failed_) failed_ = Failed(sink_->Write(buffer_.get(), used_));
  // Counts the bytes even after a failure, when nothing more goes to the sink, so that Mark keeps
  // growing steadily.
  flushed_ += used_;
  used_ = 0;
}

void OutputFile::WriteSlow(const char* data, std::size_t size) {
  // Earlier bytes go out first to keep the order. With 200 of 256 bytes used, a text of 100 then
  // starts the emptied buffer, while one of 300 goes straight to the sink.
  Flush();
  if (size >= capacity_) {
    if (!failed_) failed_ = Failed(sink_->Write(data, size));
    flushed_ += size;
    return;
  }
  std::memcpy(buffer_.get(), data, size);
  used_ = size;
}

char* OutputFile::ReserveSlow(std::size_t size) {
  Flush();
  if (size > capacity_) {
    // Nothing is lost with the old buffer, which Flush has just emptied.
    buffer_.reset(new char[size]);
    capacity_ = size;
  }
  return buffer_.get() + used_;
}

int OutputFile::Printf(const char* format, va_list args) {
  // One pass over the format: literal text is copied as it is met, and %s,
  // %d, %c and %% (the conversions of nearly every record the converters
  // write) are done here. The first other conversion hands the rest of the
  // format, and the arguments not yet taken, to vsnprintf.
  std::size_t n = 0;
  const char* f = format;
  for (;;) {
    char* out = buffer_.get() + used_;
    char* const limit = buffer_.get() + capacity_;
    char c;
    while ((c = *f) != '\0' && c != '%' && out != limit) {
      *out++ = c;
      ++f;
    }
    n += static_cast<std::size_t>(out - (buffer_.get() + used_));
    used_ = static_cast<std::size_t>(out - buffer_.get());
    if (c == '\0') return static_cast<int>(n);
    // Literal text stopped at a full buffer: flush and go on from the same character.
    if (c != '%') {
      Flush();
      continue;
    }
    switch (f[1]) {
      case 's': {
        const char* text = va_arg(args, const char*);
        const std::size_t length = std::strlen(text);
        Write(text, length);
        n += length;
        break;
      }
      case 'd': {
        char digits[16];
        const auto result = std::to_chars(digits, digits + sizeof digits, va_arg(args, int));
        Write(digits, static_cast<std::size_t>(result.ptr - digits));
        n += static_cast<std::size_t>(result.ptr - digits);
        break;
      }
      case 'c':
        Put(static_cast<char>(va_arg(args, int)));
        ++n;
        break;
      case '%':
        Put('%');
        ++n;
        break;
      default: {
        // f still points at the "%": for "%s: %5d" the text and ": " are written here, and "%5d"
        // goes on with the int as its next argument.
        const int rest = PrintfRest(f, args);
        return rest < 0 ? rest : static_cast<int>(n) + rest;
      }
    }
    f += 2;
  }
}

int OutputFile::PrintfRest(const char* format, va_list args) {
  va_list copy;
  // The first try uses up the copy, so that args can serve a second pass.
  va_copy(copy, args);
  std::size_t room = capacity_ - used_;
  int n = std::vsnprintf(buffer_.get() + used_, room, format, copy);
  va_end(copy);
  if (n < 0) return n;
  // Equal is too long as well, because vsnprintf needs a byte for its terminator, which used_ does
  // not count.
  if (static_cast<std::size_t>(n) < room) {
    used_ += static_cast<std::size_t>(n);
    return n;
  }
  // Did not fit: format into a buffer of its own.
  std::vector<char> text(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(text.data(), text.size(), format, args);
  Write(text.data(), static_cast<std::size_t>(n));
  return n;
}

std::unique_ptr<char[]> OutputFile::TakeBuffer() {
  // Only the usual size is given up, as the constructor that takes a buffer assumes
  // kOutputBufferSize.
  if (!closed_ || capacity_ != kOutputBufferSize) return nullptr;
  capacity_ = 0;
  return std::move(buffer_);
}

Result OutputFile::Close() {
  // A second Close repeats the first result without touching the sink.
  if (closed_) return FailedIf(failed_);
  Flush();
  closed_ = true;
  if (Failed(sink_->Close())) failed_ = true;
  return FailedIf(failed_);
}

// Text may wait in the buffer, so the target is complete only after Flush, Close or the file's
// destruction, and must live until then.
std::unique_ptr<OutputFile> StringOutputFile(std::string* theTarget) {
  return std::make_unique<OutputFile>(std::make_unique<StringSink>(theTarget), "text",
                                      kCaptureBufferSize);
}

void io_detail::WriteNumber(OutputFile& file, int number) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, number);
  file.Write(digits, static_cast<std::size_t>(result.ptr - digits));
}

int Fprintf(OutputFile* file, const char* format, ...) {
  if (file == nullptr) return 0;
  va_list args;
  va_start(args, format);
  int n = file->Printf(format, args);
  va_end(args);
  return n;
}

}  // namespace tagsmith

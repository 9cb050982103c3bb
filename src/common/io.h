// Buffered file access. Every byte Tagsmith generates goes through
// OutputFile (and the Fprintf/Fputc helpers below, which do nothing for an
// absent file); every byte it reads comes through InputFile.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/platform.h"
#include "common/result.h"

namespace tagsmith {

class InputFile {
 public:
  // A text-mode file reads a carriage return directly before a line feed as
  // part of that line end, so lists written on any system read the same.
  InputFile(std::unique_ptr<ByteSource> source, bool textMode);

  static constexpr int kEOF = -1;
  int Getc() {
    if (pos_ < end_) {
      unsigned char c = buffer_[pos_++];
      if (c == '\r' && textMode_) return TextModeCarriageReturn();
      return c;
    }
    return GetcSlow();
  }
  // Pushes back the last character read (one level, as ungetc promises).
  void Ungetc(int c) {
    if (c != kEOF && pos_ > 0) --pos_;
  }
  // Copies characters into `out` as Getc would return them, at most `limit`,
  // and stops before the first one marked in `stops` or at the end of the
  // file; in text mode it also stops before a carriage return. Returns the
  // count. The character before the next one stays the last one read, so
  // that Getc and Ungetc go on as after single reads.
  std::size_t ReadRun(char* out, std::size_t limit, const bool (&stops)[256]) {
    if (textMode_ || end_ - pos_ <= limit) return ReadRunSlow(out, limit, stops);
    // The buffer holds more than the run may take: no refill can intervene.
    const unsigned char* from = buffer_.get() + pos_;
    std::size_t n = 0;
    while (n < limit && !stops[from[n]]) {
      out[n] = static_cast<char>(from[n]);
      ++n;
    }
    pos_ += n;
    return n;
  }
  // The characters buffered after the read position, for a reader that
  // takes several at once: what Getc would return next, without refilling;
  // none in text mode, where a carriage return may need the next buffer.
  // Skip(n) then counts the first n of them as read.
  std::size_t Buffered(const unsigned char*& theCharacters) const {
    theCharacters = buffer_.get() + pos_;
    return textMode_ || pos_ >= end_ ? 0 : end_ - pos_;
  }
  void Skip(std::size_t n) { pos_ += n; }
  // Up to `size` of the file's first bytes, which are still read afterwards
  // as if they had not been looked at; only before anything has been read.
  // Fewer only when the file is shorter.
  std::size_t PeekStart(unsigned char* out, std::size_t size);
  // Reads up to `size` bytes; fewer only at the end of the file or on error.
  std::size_t Read(void* buffer, std::size_t size);
  bool AtEnd() const { return atEnd_ && pos_ >= end_; }
  bool HadError() const { return error_; }

 private:
  int GetcSlow();
  std::size_t ReadRunSlow(char* out, std::size_t limit, const bool (&stops)[256]);
  int TextModeCarriageReturn();
  // Whether more bytes came into the buffer: not at the end of the file,
  // nor after a read error (which HadError then tells).
  bool ReadMore();

  std::unique_ptr<ByteSource> source_;
  bool textMode_;
  std::unique_ptr<unsigned char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  bool error_ = false;
};

class OutputFile {
 public:
  // A buffer, when given, is one that TakeBuffer gave up earlier.
  OutputFile(std::unique_ptr<ByteSink> sink, std::string name,
             std::unique_ptr<char[]> buffer = nullptr);
  // With a buffer of its own of `capacity` bytes (at least 1), for short texts.
  OutputFile(std::unique_ptr<ByteSink> sink, std::string name, std::size_t capacity);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& Name() const { return name_; }
  void Write(const char* data, std::size_t size) {
    if (size <= capacity_ - used_) {
      std::memcpy(buffer_.get() + used_, data, size);
      used_ += size;
    } else {
      WriteSlow(data, size);
    }
  }
  void Write(std::string_view text) { Write(text.data(), text.size()); }
  void Put(char c) {
    if (used_ == capacity_) Flush();
    buffer_[used_++] = c;
  }
  int Printf(const char* format, va_list args);
  // Room for `size` bytes written straight into the buffer, then Commit with
  // the number actually used; for the hot loops of the converters.
  char* Reserve(std::size_t size) {
    if (capacity_ - used_ >= size) return buffer_.get() + used_;
    return ReserveSlow(size);
  }
  void Commit(std::size_t size) { used_ += size; }

  void Flush();

  // The place reached so far, counted from the start of the file.
  std::size_t Mark() const { return flushed_ + used_; }
  // What was written since `mark`, while it is all still in the buffer (an
  // empty view when it is not, or when nothing was written).
  std::string_view WrittenSince(std::size_t mark) const {
    if (mark < flushed_) return {};
    return {buffer_.get() + (mark - flushed_), flushed_ + used_ - mark};
  }
  // Takes back what was written since `mark`; only when WrittenSince(mark)
  // holds all of it.
  void TakeBack(std::size_t mark) { used_ = mark - flushed_; }
  // Writes what is buffered and closes; fails when a write did not succeed.
  Result Close();
  // After Close: gives up the buffer for another file, unless Reserve made
  // it larger than usual. Nothing may be written afterwards.
  std::unique_ptr<char[]> TakeBuffer();

 private:
  void WriteSlow(const char* data, std::size_t size);
  char* ReserveSlow(std::size_t size);
  // The part of a Printf from the first conversion it does not do itself.
  int PrintfRest(const char* format, va_list args);

  std::unique_ptr<ByteSink> sink_;
  std::string name_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t used_ = 0;
  std::size_t flushed_ = 0;  // bytes handed to the sink so far
  bool failed_ = false;
  bool closed_ = false;
};

// The generated-text primitives: nothing is written when the file is absent.
int Fprintf(OutputFile* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
inline int Fputc(int character, OutputFile* file) {
  if (file != nullptr) file->Put(static_cast<char>(character));
  return character;
}
inline void Fputs(std::string_view text, OutputFile* file) {
  if (file != nullptr) file->Write(text);
}

// Fcat(file, pieces...) writes its pieces in turn, as a Fprintf of %s, %d
// and %c would: a string literal as it is, a C string or std::string up to
// its first zero character, an int in decimal, a char as itself. For the
// writers that run for every tag, where the format would otherwise be read
// again on every call.
namespace io_detail {
void WriteNumber(OutputFile& file, int number);
template <typename T>
inline constexpr bool kNoPiece = false;

template <typename T>
inline void WritePiece(OutputFile& file, const T& piece) {
  if constexpr (std::is_array_v<T>) {
    static_assert(std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>);
    file.Write(piece, std::extent_v<T> - 1);  // a string literal
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    file.Write(piece, std::strlen(piece));
  } else if constexpr (std::is_same_v<T, std::string>) {
    const void* zero = std::memchr(piece.data(), '\0', piece.size());
    file.Write(piece.data(), zero == nullptr ? piece.size()
                                             : static_cast<std::size_t>(
                                                   static_cast<const char*>(zero) - piece.data()));
  } else if constexpr (std::is_same_v<T, char>) {
    file.Put(piece);
  } else if constexpr (std::is_same_v<T, int>) {
    WriteNumber(file, piece);
  } else {
    static_assert(kNoPiece<T>, "Fcat writes texts, chars and ints");
  }
}
}  // namespace io_detail

template <typename... Pieces>
inline void Fcat(OutputFile* file, const Pieces&... pieces) {
  if (file != nullptr) (io_detail::WritePiece(*file, pieces), ...);
}

// A file whose text is appended to *theTarget.
std::unique_ptr<OutputFile> StringOutputFile(std::string* theTarget);

}  // namespace tagsmith

/*
 * Turns a source file's bytes into C source text. ConvertRawFile builds a RawConverter for one
 * run, and Convert reads the file block by block, writing each block as numbered byte arrays that
 * start with their own length. The object tables come last, because they need the final array
 * count and the total length gathered while the arrays were written.
 */
#include "raw/convert_raw.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "common/c_escape.h"
#include "common/diagnostics.h"
#include "common/output_files.h"

namespace tagsmith {

namespace {

// Also caps an item, since none spans two blocks: 60000 is below 65536, so an item's length fits
// its two length bytes however large maxBytesInItem is.
constexpr std::size_t kReadBlockSize = 60000;

// "0xHH, " for every byte value, padded to eight bytes so that one
// unaligned copy writes it.
struct HexTable {
  char text[256][8];
  constexpr HexTable() : text() {
    const char* digits = "0123456789ABCDEF";
    for (int b = 0; b < 256; ++b) {
      char* t = text[b];
      t[0] = '0', t[1] = 'x', t[2] = digits[b >> 4], t[3] = digits[b & 15], t[4] = ',', t[5] = ' ';
      t[6] = t[7] = ' ';
    }
  }
};
constexpr HexTable kHex;

class RawConverter {
 public:
  RawConverter(Run& run, const FileType& type) : run_(run), type_(type), out_(run.PageFile()) {}

  Result Convert() {
    const Settings& s = run_.settings;
    // Two of the bytes are the length prefix. A limit of 2 would leave no room for data, and
    // GenerateRawItems would loop without using up its input.
    if (s.maxBytesInItem < 3) {
      PrintErr(run_, "MaxBytesInItem too small -- it must be greater than 2\n");
      return Result::Failed;
    }
    // A line of zero bytes would never advance the loop in GenerateItem.
    if (s.maxBytesPerLine < 1) {
      PrintErr(run_, "MaxBytesPerLine too small -- it must be greater than 0\n");
      return Result::Failed;
    }
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kReadBlockSize]);
    if (!buffer) {
      PrintErr(run_, "cannot allocate memory for Data Length Encoded item\n");
      return Result::Failed;
    }
    RETURN_IF_FAILED(StoreObjectName(run_, "Pg" + run_.source.pageNameBuffer));
    fileLength_ = 0;
    blockCount_ = 1;
    InputFile& source = *run_.source.sourceFilePtr;
    while (!source.AtEnd()) {
      std::size_t n = source.Read(buffer.get(), kReadBlockSize);
      if (source.HadError()) {
        PrintErr(run_, "An error occurred when reading the source file\n");
        return Result::Failed;
      }
      GenerateRawItems(buffer.get(), n);
    }
    WriteObjectTables();
    return Result::Ok;
  }

 private:
  // Each read block is cut into items by itself: no item spans two blocks.
  void GenerateRawItems(const unsigned char* bytes, std::size_t count) {
    fileLength_ += count;
    while (count > 0) {
      std::size_t used = GenerateItem(bytes, count);
      bytes += used;
      count -= used;
    }
  }

  // Writes one array and returns the data bytes it used, without the prefix. With maxBytesInItem
  // 1002 and a full block, n is 1000 (0x03E8), so the array starts 0x03, 0xE8 and the block gives
  // 60 arrays.
  std::size_t GenerateItem(const unsigned char* bytes, std::size_t count) {
    const Settings& s = run_.settings;
    std::size_t n = std::min(count, static_cast<std::size_t>(s.maxBytesInItem) - 2);
    Fprintf(out_, "static %s PgItem%s_%d[] = { \n\t0x%02X, 0x%02X, \n",
            s.leadInUnsignedCharStringPtr.c_str(), run_.source.pageNameBuffer.c_str(), blockCount_,
            static_cast<unsigned>((n >> 8) & 0xFF), static_cast<unsigned>(n & 0xFF));
    if (out_ != nullptr) {
      const std::size_t perLine = static_cast<std::size_t>(s.maxBytesPerLine);
      for (std::size_t done = 0; done < n;) {
        std::size_t k = std::min(n - done, perLine);
        bool more = done + k < n;
        // A tab, k entries of at most eight bytes each, the line end.
        char* p = out_->Reserve(1 + 8 * k + 2);
        char* start = p;
        *p++ = '\t';
        for (std::size_t i = 0; i < k; ++i) {
          // Copies eight bytes but steps six, so the next entry overwrites the two padding spaces.
          // The last copy still writes all eight, which is why the reservation counts eight per
          // entry.
          std::memcpy(p, kHex.text[bytes[done + i]], 8);
          p += 6;
        }
        p -= 2;  // the last entry has no ", "
        if (more) *p++ = ',';
        *p++ = '\n';
        // Only the text up to p counts; padding beyond it is dropped.
        out_->Commit(static_cast<std::size_t>(p - start));
        done += k;
      }
    }
    Fputs("};\n\n", out_);
    ++blockCount_;
    return n;
  }

  void WriteObjectTables() {
    const Settings& s = run_.settings;
    const char* leadIn = s.leadInObjectStringPtr.c_str();
    const char* page = run_.source.pageNameBuffer.c_str();
    Fprintf(out_, "\nstatic %swvItem PgItems%s[] = { \n", leadIn, page);
    // blockCount_ is already the number after the last array, hence the strict comparison. An
    // empty source leaves just the end marker in the list.
    for (int i = 1; i < blockCount_; ++i) {
      Fprintf(out_, "\t{ eWvItemType_DataLengthEncoded, %s&PgItem%s_%d }, \n",
              s.explicitVoidPointersStringPtr.c_str(), page, i);
    }
    Fprintf(out_, "\t{ eWvItemType_LastItemInList } \n};\n\n\n%swvObjectDescription Pg%s = {\n",
            leadIn, page);
    std::string& url = run_.source.pageUrlBuffer;
    if (std::strcmp(type_.fWvDataTypePtr, "eWvDataTypeApplet") == 0) {
      // Applets are fetched by class name; archives keep their own name.
      if (!s.useFileNameForUrlFlag && std::strcmp(type_.fSuffixPtr, ".jar") != 0 &&
          std::strcmp(type_.fSuffixPtr, ".zip") != 0) {
        // url is a reference, so the suffix stays in the run's pageUrlBuffer after this call.
        url += ".class";
      }
      Fprintf(out_, "\t\"%s\",\n", CStringText(url).c_str());
    } else {
      Fprintf(out_, "\t\"%s%s\",\n", s.useFilePathForUrlFlag ? "" : "/Images",
              CStringText(url).c_str());
    }
    // fileLength_ counts source bytes only: a 1000-byte file in one array reports 1000, though the
    // array holds 1002.
    Fprintf(
        out_,
        "\t%sPgItems%s,\n\t(wvObjectExtensionPtr) 0,\n\t%lu,\n\tkWvPageAccess_Unprotected,\n\t%s,\n"
        "\teWvObjectType%s\n};\n",
        s.leadInObjectStringPtr.empty() ? "" : "(wvItemPtr) ", page, fileLength_,
        type_.fWvDataTypePtr, "Static");
  }

  Run& run_;
  const FileType& type_;
  OutputFile* out_;
  unsigned long fileLength_ = 0;
  int blockCount_ = 1;
};

}  // namespace

Result ConvertRawFile(Run& run, const FileType& type) { return RawConverter(run, type).Convert(); }

}  // namespace tagsmith

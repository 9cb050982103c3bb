/*
 * Turns a soft page's bytes back into readable text and prints it. The whole file is read into
 * memory first, then walked token by token from byte 0, where the first byte of each token decides
 * how many bytes it takes. The decoded text is written only once the whole page has decoded, so a
 * malformed page gives its error message and no partial text.
 */
#include "softpage/decode_soft_page.h"

#include "common/io.h"
#include "softpage/soft_page_format.h"
#include "text/system_dictionary.h"

namespace tagsmith {

namespace {

const UserDictEntry* FindUserCode(const UserDictionary& userDict, unsigned char theFirst,
                                  unsigned char theSecond) {
  // A linear search in entry order: the first entry with this code wins, and null means that no
  // entry has it. The result points into userDict.entries, so it must be used before the entries
  // change.
  for (const UserDictEntry& e : userDict.entries) {
    if (e.fPhraseCode[0] == theFirst && e.fPhraseCode[1] == theSecond) return &e;
  }
  return nullptr;
}

}  // namespace

Result DecodeSoftPage(Run& run, UserDictionary& userDict, const std::string& theSoftPagePathPtr,
                      std::string_view theBytes, std::string& theText) {
  const char* path = theSoftPagePathPtr.c_str();
  // After a failure theText keeps what was decoded before the bad byte, so callers use it only on
  // success.
  theText.clear();
  for (std::size_t i = 0; i < theBytes.size();) {
    const unsigned char c = static_cast<unsigned char>(theBytes[i]);
    if (c < 0x80) {
      theText.push_back(static_cast<char>(c));
      ++i;
    } else if (IsSystemPhraseByte(c)) {
      theText += '{';
      theText += SystemPhraseForCode(c).fMacroIdentifierPtr;
      theText += '}';
      ++i;
    } else if (i + 1 >= theBytes.size()) {
      // Only two-byte tokens get this far, and this test comes before both branches below so that
      // theBytes[i + 1] exists there. A file of the single byte 0xFB fails here with i = 0.
      ConsolePrintf(
          run,
          c == kSoftPageEscapeByte
              ? "Soft page file \"%s\" is malformed: the escape byte at byte %zu ends the file\n"
              : "Soft page file \"%s\" is malformed: the user phrase code at byte %zu is cut off "
                "by "
                "the end of the file\n",
          path, i);
      return Result::Failed;
    } else if (c == kSoftPageEscapeByte) {
      const unsigned char escaped = static_cast<unsigned char>(theBytes[i + 1]);
      // The bytes 0xFB 0xE9 give the character 0xE9, while 0xFB 0x41 is refused.
      if (escaped < 0x80) {
        ConsolePrintf(
            run,
            "Soft page file \"%s\" is malformed: the escape byte at byte %zu stands before \\%03o, "
            "which needs none\n",
            path, i, escaped);
        return Result::Failed;
      }
      theText.push_back(static_cast<char>(escaped));
      i += 2;
    } else {
      const unsigned char second = static_cast<unsigned char>(theBytes[i + 1]);
      // Asked for here and not before the loop, so a page without user codes decodes even when no
      // dictionary can be read.
      if (Failed(ReadUserDictionary(run, userDict, theSoftPagePathPtr))) return Result::Failed;
      const UserDictEntry* entry = FindUserCode(userDict, c, second);
      if (entry == nullptr) {
        ConsolePrintf(
            run,
            "Soft page file \"%s\" is malformed: the user phrase code \\%03o\\%03o at byte %zu is "
            "not in %s\n",
            path, c, second, i, kUserDictionaryFileName);
        return Result::Failed;
      }
      theText += '{';
      theText += entry->fMacroNamePtr;
      theText += '}';
      i += 2;
    }
  }
  return Result::Ok;
}

int DecodeSoftPageFile(Platform& platform, const std::string& theSoftPagePathPtr) {
  // Reading a page must not rewrite the dictionary's C files: the run is
  // one that generates nothing.
  Settings settings;
  settings.justGenerateObjectListFlag = true;
  Run run(platform, settings);
  bool failed = false;
  std::string bytes;
  if (auto source = platform.OpenRead(theSoftPagePathPtr)) {
    InputFile file(std::move(source), false);
    char buffer[64 * 1024];
    while (std::size_t n = file.Read(buffer, sizeof buffer)) bytes.append(buffer, n);
    // A read of 0 bytes ends the loop without telling an error from the end of the file, so the
    // error is asked for separately.
    if (file.HadError()) {
      ConsolePrintf(run, "An error occurred when reading the soft page file \"%s\"\n",
                    theSoftPagePathPtr.c_str());
      failed = true;
    }
  } else {
    ConsolePrintf(run, "Can't open soft page file \"%s\" for reading.\n",
                  theSoftPagePathPtr.c_str());
    failed = true;
  }
  UserDictionary userDict;
  std::string text;
  if (!failed) failed = Failed(DecodeSoftPage(run, userDict, theSoftPagePathPtr, bytes, text));
  if (!failed) run.console.Write(text);
  run.console.Flush();
  return failed ? 1 : 0;
}

}  // namespace tagsmith

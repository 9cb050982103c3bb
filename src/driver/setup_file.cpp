/*
 * Turns keywords and their values into fields of Settings. A line of the setup file goes through
 * ParseLine and ProcessReplacement, a command-line switch through ProcessSwitch; both look the
 * keyword up with Find and hand the table row to Apply, which converts the value, reports it on
 * the console and stores it through the row's member pointer. Each value is stored as soon as it
 * is read, so a failure leaves the earlier ones in force, and of two values for one setting the
 * later wins.
 */
#include "driver/setup_file.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>

#include "common/lines.h"
#include "common/text.h"

namespace tagsmith {

namespace {

// These three helpers set the type and the matching member pointer together, so that a row cannot
// name one type and point to a member of another.
constexpr Replacement Str(const char* keyword, std::string Settings::*member) {
  return {eReplacementType_String, keyword, member, nullptr, nullptr};
}
constexpr Replacement Int(const char* keyword, int Settings::*member) {
  return {eReplacementType_Int, keyword, nullptr, member, nullptr};
}
constexpr Replacement Flag(const char* keyword, bool Settings::*member) {
  return {eReplacementType_Flag, keyword, nullptr, nullptr, member};
}

// A whole decimal number as "%d" reads one (leading white space and a sign
// allowed), with nothing after it.
bool ParseWholeNumber(const std::string& text, int& number) {
  const char* start = text.c_str();
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
  // otherwise refuse a good number.
  errno = 0;
  long value = std::strtol(start, &end, 10);
  // The first test refuses empty text and text without digits, the second anything left over, as
  // in "12x" or "12 ". On refusal number keeps its value.
  if (end == start || *end != '\0') return false;
  // strtol accepts what "%d" accepts; out-of-range values wrap as the C
  // library's conversion would, so refuse them instead.
  if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
  number = static_cast<int>(value);
  return true;
}

}  // namespace

// Keywords must be in upper case, because Find converts only the text it is given. The order of
// rows is free, but the End row must stay last: it is what stops the search.
const Replacement gReplacements[] = {
    Int("ALLOWEDCHARACTERSPERLINE", &Settings::allowedCharactersPerLine),
    Flag("ALLOWMACRONAMEFORNUMBERS", &Settings::allowMacroNameForNumbersFlag),
    Int("BUFFERSIZEMULTIPLIER", &Settings::bufferSizeMultiplier),
    Flag("CREATESINGLESOURCEFILE", &Settings::createSingleSourceFileFlag),
    Str("DESTINATIONPATH", &Settings::destinationPathStringPtr),
    Flag("DONTCREATEVARIABLESFILE", &Settings::dontCreateVariablesFileFlag),
    Flag("DOSOFTPAGECOMPRESSION", &Settings::doSoftPageCompressionFlag),
    Int("EXTENDEDASCIIESCAPECHAR", &Settings::extendedAsciiEscapeChar),
    Int("EXTENDEDASCIIGROUPSIZE", &Settings::extendedAsciiGroupSize),
    Str("EXPLICITVOIDPOINTERS", &Settings::explicitVoidPointersStringPtr),
    Flag("IGNOREWHITESPACEAFTEREOL", &Settings::ignoreWhiteSpaceAfterEolFlag),
    Flag("INTERNALNAMESUSENAMEPATH", &Settings::internalNamesUseNameOrPathFlag),
    Flag("JUSTGENERATEOBJECTLIST", &Settings::justGenerateObjectListFlag),
    Str("LEADINCHAR", &Settings::leadInCharStringPtr),
    Str("LEADINOBJECT", &Settings::leadInObjectStringPtr),
    Str("LEADINUNSIGNEDCHAR", &Settings::leadInUnsignedCharStringPtr),
    Str("MACINTOSHCREATOR", &Settings::macintoshCreatorStringPtr),
    Int("MAXBYTESINITEM", &Settings::maxBytesInItem),
    Int("MAXBYTESPERLINE", &Settings::maxBytesPerLine),
    Flag("MINIMIZEWHITESPACE", &Settings::minimizeWhiteSpaceFlag),
    Int("TABLENGTH", &Settings::tabLength),
    Flag("USEFILENAMEFORURL", &Settings::useFileNameForUrlFlag),
    Flag("USEFILEPATHFORURL", &Settings::useFilePathForUrlFlag),
    Flag("USEJAVASCRIPT", &Settings::useJavaScriptFlag),
    {eReplacementType_End, nullptr, nullptr, nullptr, nullptr},
};

void SettingsReader::Print(const char* format, ...) {
  va_list args;
  va_start(args, format);
  console_.Printf(format, args);
  va_end(args);
}

// Never returns null: an unknown keyword gives the End row, so callers test fType. The loop tests
// it before comparing, as that row's keyword is a null pointer.
const Replacement* SettingsReader::Find(const std::string& keyword) const {
  std::string upper = UpperCased(keyword);
  const Replacement* row = gReplacements;
  for (; row->fType != eReplacementType_End; ++row) {
    if (upper == row->fKeywordPtr) break;
  }
  return row;
}

// shownKeyword is the keyword as the user wrote it and serves only the messages. A string or
// number equal to the current one is accepted silently.
Result SettingsReader::Apply(const Replacement& row, const std::string& shownKeyword,
                             const std::string& value) {
  switch (row.fType) {
    case eReplacementType_String: {
      // A reference to the setting itself, so the old value has to be printed before the
      // assignment.
      std::string& current = settings_.*row.fStringPtr;
      if (current != value) {
        Print("Replacing %s -- old = \"%s\", new = \"%s\"\n", shownKeyword.c_str(), current.c_str(),
              value.c_str());
        current = value;
      }
      return Result::Ok;
    }
    case eReplacementType_Int: {
      int number = 0;
      if (!ParseWholeNumber(value, number)) {
        Print("cannot convert string to number:\"%s\"", value.c_str());
        return Result::Failed;
      }
      // With a tab length of 8, the value "4" reports old 8 and new 4 and stores 4; a second "4"
      // prints nothing.
      int& current = settings_.*row.fIntPtr;
      if (current != number) {
        Print("Replacing %s -- old = \"%d\", new = \"%d\"\n", shownKeyword.c_str(), current,
              number);
        current = number;
      }
      return Result::Ok;
    }
    // A flag can only be turned on. The value is not looked at, so a setup line giving "0" sets
    // the flag too.
    case eReplacementType_Flag:
      Print("Setting %s flag\n", shownKeyword.c_str());
      settings_.*row.fFlagPtr = true;
      return Result::Ok;
    case eReplacementType_End:
    case eReplacementType_Count: break;
  }
  return Result::Failed;
}

Result SettingsReader::ProcessReplacement(const std::string& theKeywordPtr,
                                          const CharEntries& value) {
  const Replacement* row = Find(theKeywordPtr);
  if (row->fType == eReplacementType_End) {
    Print("The keyword \"%s\" is not valid for a replacement string\n", theKeywordPtr.c_str());
    return Result::Failed;
  }
  std::string text;
  text.reserve(value.size());
  // Only the character of each entry is kept, narrowed to one byte.
  for (const CharEntry& e : value) text.push_back(static_cast<char>(e.fCharacter));
  return Apply(*row, theKeywordPtr, text);
}

// The settings stay as they were when there is no file, which counts as success. Otherwise reading
// goes on until the end of the file or the first line that is refused.
Result SettingsReader::ReadReplacementFile() {
  auto source = platform_.OpenRead(kReplacementFileName);
  if (!source) {
    Print("No replacement text file \"%s\" found\n", kReplacementFileName);
    return Result::Ok;
  }
  InputFile file(std::move(source), true);
  std::string line, keyword;
  CharEntries value;
  for (;;) {
    switch (ReadLine(file, line, 255)) {
      case ReadResult_MoreToRead:
        switch (ParseLine(line, keyword, value)) {
          case ParseLineResult_Comment: break;
          // The macro returns from the whole function on failure; the break leaves only the inner
          // switch, and the one after it leads on to the next line.
          case ParseLineResult_OK: RETURN_IF_FAILED(ProcessReplacement(keyword, value)); break;
          case ParseLineResult_MissingOrIllegalKeyword:
            Print("A missing or malformed keyword was detected in the replacement file\n");
            return Result::Failed;
          case ParseLineResult_MissingOrIllegalValue:
            Print(
                "A missing quote ('\"') for a value string was detected in the replacement file\n");
            return Result::Failed;
        }
        break;
      // Lines before this one have already been applied and stay so.
      case ReadResult_NoEndOfLine:
        Print(
            "A line is too long or there is a missing end of line character in the replacement "
            "file\n");
        return Result::Failed;
      case ReadResult_EndOfFile: return Result::Ok;
      case ReadResult_IOError:
        Print("An error occurred when reading the replacement file\n");
        return Result::Failed;
    }
  }
}

// For "-tablength" followed by "4", the keyword shown is "tablength", the row is a number, used
// becomes 2 and "4" is stored. A flag such as "/usejavascript" uses one argument.
Result SettingsReader::ProcessSwitch(const std::vector<std::string>& args, std::size_t index,
                                     std::size_t& used) {
  // Set before any test, so that the caller has a count on failure too.
  used = 1;
  const std::string& arg = args[index];
  if (arg.empty() || (arg[0] != '/' && arg[0] != '-')) {
    Print("argument must start with '/' or '-', not '%c'\n", arg.empty() ? '\0' : arg[0]);
    return Result::Failed;
  }
  // Removes one character only: "--tablength" is looked up as "-tablength" and not recognized.
  std::string shown = arg.substr(1);
  const Replacement* row = Find(shown);
  switch (row->fType) {
    case eReplacementType_String:
    // The value is the next argument as it stands, even if it begins with "-", so a negative
    // number can be given.
    case eReplacementType_Int: used = 2; return Apply(*row, shown, args[index + 1]);
    case eReplacementType_Flag: return Apply(*row, shown, "");
    case eReplacementType_End:
    case eReplacementType_Count: break;
  }
  Print("unrecognized argument (\"%s\") in command line\n", shown.c_str());
  return Result::Failed;
}

}  // namespace tagsmith

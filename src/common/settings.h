// The 24 settings. Built-in defaults here; the setup file and the command-line
// switches change them before the first source file, and nothing changes them
// after that: converters receive them as `const Settings&`.
//
// Naming: a setting keeps the name of its keyword's variable without the
// leading "g" (gMaxBytesInItem -> maxBytesInItem). The same rule names every
// run, source, page and tag member in the project.
#pragma once

#include <string>

namespace tagsmith {

struct Settings {
  int allowedCharactersPerLine = 80;
  bool allowMacroNameForNumbersFlag = false;
  int bufferSizeMultiplier = 1;
  bool createSingleSourceFileFlag = false;
  std::string destinationPathStringPtr;
  bool dontCreateVariablesFileFlag = false;
  bool doSoftPageCompressionFlag = false;
  int extendedAsciiEscapeChar = -5;
  int extendedAsciiGroupSize = 10;
  std::string explicitVoidPointersStringPtr;
  bool ignoreWhiteSpaceAfterEolFlag = false;
  bool internalNamesUseNameOrPathFlag = false;
  bool justGenerateObjectListFlag = false;
  std::string leadInCharStringPtr = "char";
  std::string leadInObjectStringPtr;
  std::string leadInUnsignedCharStringPtr = "unsigned char";
  std::string macintoshCreatorStringPtr = "CWIE";
  int maxBytesInItem = 498;
  int maxBytesPerLine = 16;
  bool minimizeWhiteSpaceFlag = false;
  int tabLength = 4;
  bool useFileNameForUrlFlag = false;
  bool useFilePathForUrlFlag = false;
  bool useJavaScriptFlag = false;
};

}  // namespace tagsmith

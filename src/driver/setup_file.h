// Reading the settings: the setup file "TsSetUp.txt" and the command-line
// switches, both through one keyword table.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/chars.h"
#include "common/io.h"
#include "common/platform.h"
#include "common/result.h"
#include "common/settings.h"

namespace tagsmith {

enum eReplacementType {
  eReplacementType_String = 0,
  eReplacementType_Int = 1,
  eReplacementType_Flag = 2,
  eReplacementType_End = 3,
  eReplacementType_Count = 4,
};

struct Replacement {
  eReplacementType fType;
  const char* fKeywordPtr;  // upper case
  // The setting's member; only the one matching fType is set.
  std::string Settings::*fStringPtr;
  int Settings::*fIntPtr;
  bool Settings::*fFlagPtr;
};

extern const Replacement gReplacements[];

// Changes of values are reported on the console sink given.
class SettingsReader {
 public:
  SettingsReader(Platform& platform, Settings& settings, OutputFile& console)
      : platform_(platform), settings_(settings), console_(console) {}

  // A missing file is only reported.
  Result ReadReplacementFile();
  Result ProcessReplacement(const std::string& theKeywordPtr, const CharEntries& value);
  // One command-line switch at args[index]; sets how many arguments it used.
  Result ProcessSwitch(const std::vector<std::string>& args, std::size_t index, std::size_t& used);

 private:
  const Replacement* Find(const std::string& keyword) const;
  Result Apply(const Replacement& row, const std::string& shownKeyword, const std::string& value);
  void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  Platform& platform_;
  Settings& settings_;
  OutputFile& console_;
};

inline constexpr const char* kReplacementFileName = "TsSetUp.txt";

}  // namespace tagsmith

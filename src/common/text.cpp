#include "common/text.h"

namespace tagsmith {

void MakeUpperCase(std::string& text) {
  for (char& c : text) c = ToUpperAscii(c);
}

std::string UpperCased(std::string_view text) {
  std::string s(text);
  MakeUpperCase(s);
  return s;
}

std::string LowerCased(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = ToLowerAscii(c);
  return s;
}

void WriteOneOfList(OutputFile* file, int code, const OneOfEntry* list) {
  for (; list->fStringPtr != nullptr; ++list) {
    if (list->fCode == code) {
      Fputs(list->fStringPtr, file);
      return;
    }
  }
}

}  // namespace tagsmith

/*
 * Changes the case of ASCII letters, tidies paths by their text alone without asking the file
 * system, and writes the text that a table gives for a code.
 */
#include "common/text.h"

#include <vector>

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

std::string LexicallyNormalPath(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    // A ".." removes the part before it only if that part is a name: "a/b/../c" becomes "a/c",
    // while "../../x" keeps both, having nothing to remove.
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string normal = !path.empty() && path[0] == '/' ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) normal += '/';
    normal += parts[i];
  }
  return normal;
}

void WriteOneOfList(OutputFile* file, int code, const OneOfEntry* list) {
  // The null text ends the table, so a code without an entry writes nothing.
  for (; list->fStringPtr != nullptr; ++list) {
    if (list->fCode == code) {
      Fputs(list->fStringPtr, file);
      return;
    }
  }
}

}  // namespace tagsmith

/*
 * Builds a make rule in memory from the lists of written and read files, escaping each path on its
 * own, then writes the finished text out in one piece.
 */
#include "driver/depfile.h"

#include "common/io.h"

namespace tagsmith {

namespace {

std::string Escaped(const std::string& path, const std::string& directory) {
  std::string full;
  if (!directory.empty() && (path.empty() || path[0] != '/')) {
    full = directory;
    if (full.back() != '/') full += '/';
  }
  full += path;
  std::string out;
  for (char c : full) {
    if (c == ' ' || c == '\t' || c == '#') out += '\\';
    // Make expands "$", so it is doubled: one here, one below.
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

}  // namespace

bool IsErrorFileName(const std::string& path) {
  // The size test keeps the subtraction from wrapping on names under four characters.
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".err") == 0;
}

std::string DepfileText(const std::vector<std::string>& outputs,
                        const std::vector<std::string>& inputs, const std::string& directory) {
  std::string text;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (i > 0) text += " \\\n ";
    text += Escaped(outputs[i], directory);
  }
  text += ':';
  for (const std::string& input : inputs) {
    text += " \\\n ";
    text += Escaped(input, directory);
  }
  text += '\n';
  return text;
}

Result WriteDepfile(Platform& platform, ByteSink& console, const std::string& path,
                    const std::string& text) {
  std::unique_ptr<ByteSink> sink = platform.OpenWrite(path);
  if (!sink) {
    Say(console, "Can't open " + path + " for writing.\n");
    return Result::Failed;
  }
  OutputFile file(std::move(sink), path);
  file.Write(text);
  // Write's outcome is not looked at, so a failed write shows only here.
  if (Failed(file.Close())) {
    Say(console, "Can't write " + path + " completely.\n");
    return Result::Failed;
  }
  return Result::Ok;
}

}  // namespace tagsmith

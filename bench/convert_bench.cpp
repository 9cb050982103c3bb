// Runs over in-memory files, without the costs of the file system and of
// starting a process, which the scripts beside this file include:
//   tagsmith_bench [benchmark flags] [--user-dictionary=FILE] [SITE [argument...]]
// SITE is a directory of sources (the example site by default), loaded
// whole; the arguments are the tool's (none by default, as in the example
// site, which names its pages in its default batch file). For the generated
// status site: `tagsmith_bench DIR -BUFFERSIZEMULTIPLIER 8 site.bat` in a
// directory that bench/make_status_site.sh filled.
//   ConvertSite/threads:N  the whole run, N converting threads
//   ConvertSite/threads:N/dictionary:1
//                          the same with FILE as the user dictionary, in
//                          place of the site's own "WvUsrDct.txt" (for a
//                          large one: bench/make_phrase_dictionary.sh)
//   MatchPhrases           the system phrase matcher alone, over the bytes
//                          of the site's pages as one text item each
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/chars.h"
#include "common/platform.h"
#include "common/text.h"
#include "driver/driver.h"
#include "text/phrase_matcher.h"

namespace tagsmith {
namespace {

struct Site {
  std::map<std::string, std::string> files;  // by path from the site's directory
  std::vector<std::string> args;
  std::size_t bytes = 0;
};
Site gSite;
std::string gUserDictionary;  // the text of --user-dictionary, when given

bool LoadSite(const std::filesystem::path& directory) {
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory, error)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    gSite.bytes += text.size();
    gSite.files[entry.path().lexically_relative(directory).generic_string()] = std::move(text);
  }
  return !error && !gSite.files.empty();
}

// An HTML page, whatever the case of its extension.
bool IsPage(const std::string& path) {
  const std::string extension = LowerCased(std::filesystem::path(path).extension().string());
  return extension == ".htm" || extension == ".html";
}

void ConvertSite(benchmark::State& state) {
  MemoryPlatform platform;
  platform.files = gSite.files;
  if (state.range(1) != 0) platform.files["WvUsrDct.txt"] = gUserDictionary;
  RunOptions options;
  options.jobs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (Main(platform, gSite.args, options) != 0) {
      state.SkipWithError("the run failed");
      break;
    }
    platform.stdoutText.clear();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * gSite.bytes));
}
BENCHMARK(ConvertSite)
    ->ArgNames({"threads", "dictionary"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Discards what it is told: only the matching is measured.
class NullSink final : public PhraseSink {
 public:
  Result WriteWhiteSpace(const CharEntry&) override { return Count(); }
  Result WriteLiteral(const CharEntry&) override { return Count(); }
  Result WritePhrase(unsigned char) override { return Count(); }
  Result WriteLiterals(const CharEntry*, std::size_t) { return Count(); }
  std::size_t events = 0;

 private:
  Result Count() {
    ++events;
    return Result::Ok;
  }
};

void MatchPhrases(benchmark::State& state) {
  std::vector<std::vector<CharEntry>> runs;
  std::size_t bytes = 0;
  for (const auto& [path, text] : gSite.files) {
    if (!IsPage(path)) continue;
    std::vector<CharEntry>& run = runs.emplace_back();
    for (char c : text) {
      run.push_back({static_cast<unsigned char>(c),
                     static_cast<unsigned char>(eCharFlag_QuotedText | eCharFlag_CountAsData)});
    }
    bytes += text.size();
  }
  const PhraseMatchOptions options{.extendedStringsFlag = false};
  NullSink sink;
  for (auto _ : state) {
    for (const std::vector<CharEntry>& run : runs) {
      (void)MatchSystemPhrasesWith(std::span<const CharEntry>(run), options, sink);
    }
    benchmark::DoNotOptimize(sink.events);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(MatchPhrases)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tagsmith

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  constexpr std::string_view kDictionaryFlag = "--user-dictionary=";
  if (argc > 1 && std::string_view(argv[1]).starts_with(kDictionaryFlag)) {
    const char* path = argv[1] + kDictionaryFlag.size();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", path);
      return 1;
    }
    tagsmith::gUserDictionary.assign(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
    for (const int threads : {1, 2}) {
      benchmark::RegisterBenchmark("ConvertSite", tagsmith::ConvertSite)
          ->ArgNames({"threads", "dictionary"})
          ->Args({threads, 1})
          ->MeasureProcessCPUTime()
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    }
    --argc;
    ++argv;
  }
  const std::filesystem::path site = argc > 1 ? argv[1] : TAGSMITH_EXAMPLE_SITE;
  if (!tagsmith::LoadSite(site)) {
    std::fprintf(stderr, "no files in %s\n", site.string().c_str());
    return 1;
  }
  tagsmith::gSite.args.assign(argv + std::min(argc, 2), argv + argc);
  // A run that fails would be timed as it stops early.
  tagsmith::MemoryPlatform platform;
  platform.files = tagsmith::gSite.files;
  if (tagsmith::Main(platform, tagsmith::gSite.args) != 0) {
    std::fprintf(stderr, "the site does not convert:\n%s", platform.stdoutText.c_str());
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#include "driver/command.h"

#include <algorithm>
#include <set>

#include "driver/depfile.h"
#include "driver/file_log.h"
#include "driver/size_report.h"

namespace tagsmith {

namespace {

struct CommandOptions {
  bool listOutputs = false;
  bool depfile = false;
  std::string depfilePath;
  bool gnu = false;
  bool sizeReport = false;
  std::string format;  // of the size report: "text" or "json"; empty when not given
};

// Takes the options from the front of the arguments; they come before the
// switches, whose values may be any text.
Result TakeOptions(ByteSink& console, std::vector<std::string>& args, CommandOptions& options) {
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--list-outputs") {
      options.listOutputs = true;
    } else if (arg == "--depfile" || arg.rfind("--depfile=", 0) == 0) {
      if (arg == "--depfile") {
        if (i + 1 >= args.size()) {
          Say(console, "--depfile needs the name of the file to write\n");
          return Result::Failed;
        }
        options.depfilePath = args[++i];
      } else {
        options.depfilePath = arg.substr(10);
      }
      if (options.depfilePath.empty()) {
        Say(console, "--depfile needs the name of the file to write\n");
        return Result::Failed;
      }
      options.depfile = true;
    } else if (arg.rfind("--diagnostics=", 0) == 0) {
      const std::string style = arg.substr(14);
      if (style != "gnu") {
        Say(console, "unknown message style \"" + style + "\" (--diagnostics=gnu is known)\n");
        return Result::Failed;
      }
      options.gnu = true;
    } else if (arg == "--size-report") {
      options.sizeReport = true;
    } else if (arg.rfind("--format=", 0) == 0) {
      options.format = arg.substr(9);
      if (options.format != "text" && options.format != "json") {
        Say(console, "unknown report format \"" + options.format +
                         "\" (--format=text and --format=json are known)\n");
        return Result::Failed;
      }
    } else {
      break;
    }
  }
  args.erase(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(i));
  if (!options.format.empty() && !options.sizeReport) {
    Say(console, "--format=" + options.format + " goes with --size-report\n");
    return Result::Failed;
  }
  if (options.sizeReport && (options.listOutputs || options.depfile)) {
    Say(console,
        "--size-report writes nothing: it goes with neither --list-outputs nor --depfile\n");
    return Result::Failed;
  }
  return Result::Ok;
}

}  // namespace

int RunCommand(Platform& platform, const std::vector<std::string>& arguments, RunOptions options,
               const std::string& currentDirectory) {
  std::vector<std::string> args = arguments;
  CommandOptions command;
  if (Failed(TakeOptions(platform.Stdout(), args, command))) return 1;
  if (command.gnu) options.messages = {true, currentDirectory};
  if (command.sizeReport) {
    // A dry run, as for --list-outputs: the run's own report goes to
    // standard error, and standard output holds the size report alone.
    FileLogPlatform log(platform, true);
    FlashReport report;
    options.flashReport = &report;
    if (Main(log, args, options) != 0) return 1;
    Say(platform.Stdout(),
        command.format == "json" ? SizeReportJson(report) : SizeReportText(report));
    return 0;
  }
  if (!command.listOutputs && !command.depfile) return Main(platform, args, options);

  FileLogPlatform log(platform, command.listOutputs);
  if (Main(log, args, options) != 0) return 1;

  std::vector<std::string> outputs;
  for (const std::string& path : log.Writes()) {
    if (!IsErrorFileName(path)) outputs.push_back(path);
  }
  if (command.listOutputs) {
    std::string list;
    for (const std::string& path : outputs) list += path + "\n";
    Say(platform.Stdout(), list);
  }
  if (command.depfile) {
    // A file the run wrote before reading it again is its own doing, not a
    // reason to run again.
    const std::vector<std::string> writes = log.Writes();
    const std::set<std::string> written(writes.begin(), writes.end());
    std::vector<std::string> inputs;
    for (const std::string& path : log.Reads()) {
      if (written.count(path) == 0) inputs.push_back(path);
    }
    // Converting ahead reads in no fixed order; the file should not vary.
    std::sort(inputs.begin(), inputs.end());
    ByteSink& console = command.listOutputs ? platform.Stderr() : platform.Stdout();
    if (Failed(WriteDepfile(platform, console, command.depfilePath,
                            DepfileText(outputs, inputs, currentDirectory)))) {
      return 1;
    }
  }
  return 0;
}

}  // namespace tagsmith

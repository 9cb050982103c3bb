// The command line as build systems use it: options in front of the
// switches and the input of a run.
//
//   --list-outputs       a dry run: prints the files a run would write, one
//                        per line, and writes nothing
//   --depfile FILE       after a successful run, writes FILE, a make-style
//                        rule naming the files written and the files read
//   --diagnostics=gnu    messages about pages also go to standard error as
//                        "path:line: error: text"
//   --size-report        a dry run: prints the flash bytes of the pages' text
//                        items, their records and the dictionary table
//   --format=text|json   the form of the size report (text by default)
#pragma once

#include <string>
#include <vector>

#include "common/platform.h"
#include "driver/driver.h"

namespace tagsmith {

// `currentDirectory` is where relative names in the dependency file and in
// gnu messages are taken from; empty leaves them relative. Returns the exit
// status.
int RunCommand(Platform& platform, const std::vector<std::string>& args, RunOptions options,
               const std::string& currentDirectory);

}  // namespace tagsmith

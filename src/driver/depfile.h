// The make-style dependency file of a run (--depfile): one rule whose
// targets are the files the run wrote and whose prerequisites are the files
// it read, so that make and ninja run Tagsmith again when one of them
// changes.
#pragma once

#include <string>
#include <vector>

#include "common/platform.h"
#include "common/result.h"

namespace tagsmith {

// Error files hold messages, not generated code: they are written only when
// there is something to say, so a build system cannot count on them.
bool IsErrorFileName(const std::string& path);

// The rule's text. Relative names are taken from `directory` (when it is not
// empty), because the build system reads the file from elsewhere; blanks,
// "#" and "$" are escaped as make and ninja read them.
std::string DepfileText(const std::vector<std::string>& outputs,
                        const std::vector<std::string>& inputs, const std::string& directory);

// Writes the text to `path`; reports "Can't open %s for writing." or "Can't
// write %s completely." on `console` and fails when it cannot.
Result WriteDepfile(Platform& platform, ByteSink& console, const std::string& path,
                    const std::string& text);

}  // namespace tagsmith

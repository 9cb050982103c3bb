// Pages: an HTML page (or style sheet, script, text, XML, WML, portable
// document, variable access structures file) into its C tables.
#pragma once

#include <string>

#include "common/file_types.h"
#include "common/run.h"
#include "text/user_dictionary.h"

namespace tagsmith {

Result ConvertHtmlFile(Run& run, UserDictionary& userDict, const std::string& theSourceFilePathPtr,
                       const FileType& type);

}  // namespace tagsmith

// Reading a soft page (".htc") back as text, for people: what the device
// will expand, with every phrase code shown by its macro name.
#pragma once

#include <string>
#include <string_view>

#include "common/platform.h"
#include "common/run.h"
#include "text/user_dictionary.h"

namespace tagsmith {

// Characters as they are, an escaped extended character as the character,
// a system phrase code as its macro name in braces ({C_oTD}), a user phrase
// code as the name of its entry in the user dictionary, in braces. The user
// dictionary is read only when a user code occurs (from the current
// directory, else beside the file) and its C files are not written. True
// when the bytes are no soft page, with the reason on the console.
Result DecodeSoftPage(Run& run, UserDictionary& userDict, const std::string& theSoftPagePathPtr,
                      std::string_view theBytes, std::string& theText);

// tagsmith --decode-soft-page FILE: the reading of the file on standard
// output. Returns the exit status.
int DecodeSoftPageFile(Platform& platform, const std::string& theSoftPagePathPtr);

}  // namespace tagsmith

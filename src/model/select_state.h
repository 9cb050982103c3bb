// The fixed selection list being read. Its records form a chain (the select
// record points to the first option, each option to the next), so an option
// can be written only when the next one, or the end of the list, names what
// follows it: the option read last waits here as the pending option.
#pragma once

#include <string>

#include "model/tag_values.h"

namespace tagsmith {

struct SelectState {
  // A fixed list is open: from its select tag to its end. An ordinary comment
  // inside it returns to the list's parse mode.
  bool openFlag = false;
  bool multipleSelectFlag = false;  // the open list is a multi select
  // Records of the list written so far; the select record counts as the first.
  int itemCount = 0;
  int lastWvItemNumber = 0;  // the number of the last single select option written
  // Option records are named "<prefix>_<n>", from 1.
  std::string itemIdentifierPrefixToken;
  // The select's page-wide item number, which its default name is made from.
  int selectItemNumber = 0;
  // The select tag's script attributes were collected into the page text.
  bool selectParsingJavaScript = false;

  // The select tag's own values.
  bool savedDynamicFlag = false;
  std::string savedNameToken;
  std::string savedWvIdentifierToken;
  std::string savedWvJavaScriptPtrToken;
  std::string savedWvResetPtrToken;
  std::string savedSize_ListLengthToken;
  // The select's access at first, then the pending option's.
  eVarWvType savedGetType = eVarWvType_Direct;
  eVarWvType savedSetType = eVarWvType_Direct;
  std::string savedWvGetPtrToken;
  std::string savedWvSetPtrToken;
  std::string savedWvItemNumberToken;
  std::string savedValueToken;
  bool savedValueTokenHasQuotes = false;  // the pending value text brings its own quotes
};

}  // namespace tagsmith

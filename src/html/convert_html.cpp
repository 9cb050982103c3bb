#include "html/convert_html.h"

#include "common/output_files.h"

namespace tagsmith {

// Pages are registered; their tables come with the page converter.
bool ConvertHtmlFile(Run& run, UserDictionary& userDict, const std::string& theSourceFilePathPtr,
                     const FileType& type) {
  (void)userDict;
  (void)theSourceFilePathPtr;
  (void)type;
  return StoreObjectName(run, "Pg" + run.source.pageNameBuffer);
}

}  // namespace tagsmith

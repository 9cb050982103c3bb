#include "softpage/compress_soft_page.h"

namespace tagsmith {

// The compressor comes with the soft page work; until then the file is empty.
bool CompressSoftPageFile(Run& run, UserDictionary& userDict, const std::string& theSourceFilePathPtr) {
  (void)userDict;
  (void)run;
  (void)theSourceFilePathPtr;
  return false;
}

}  // namespace tagsmith

/*
 * Finds a phrase's expanded length by a linear, case-sensitive search for its macro name.
 */
#include "text/system_dictionary.h"

namespace tagsmith {

bool GetSystemPhraseLength(std::string_view theMacroNamePtr, int& theLength) {
  for (const SystemDictEntry& entry : gSystemDictEntries) {
    if (theMacroNamePtr == entry.fMacroIdentifierPtr) {
      theLength = entry.fPhaseLength;
      return true;
    }
  }
  // An unknown name leaves theLength untouched.
  return false;
}

}  // namespace tagsmith

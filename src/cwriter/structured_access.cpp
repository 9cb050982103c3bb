/*
 * Generates the C source for a structured access page: a struct that holds the page's values,
 * sample routines that fill and store it, and the get and set functions that reach its fields.
 * Items arrive one at a time through AddItemToVarsLists, which adds field lines to the struct
 * while it is still open and records a VarInfo in page.access. WriteStructuredAccessEnd closes the
 * struct, and only then can the fetch, store and accessor functions name its type. The field
 * suffixes and the order of subscripts are spelled out separately by the declaration, sample and
 * accessor writers, so a change of layout must be made in them together.
 */
#include "cwriter/structured_access.h"

#include <algorithm>
#include <set>
#include <span>

#include "common/diagnostics.h"
#include "cwriter/access_functions.h"
#include "cwriter/item_writers.h"

namespace tagsmith {

namespace {

// How a variable's accessors read and write its fields.
enum class AccessorKind { TextTyped, Misc, Rows, Selection };

// For TextTyped the externType is not used to write the accessors, since their head is chosen by
// the variable's text type; the other kinds pass it to WriteMiscTypeExtern or test it to pick
// fields.
struct Accessor {
  AccessorKind kind = AccessorKind::Misc;
  eExternType externType = eExternType_Boolean;
};

// The pair returned here decides how the accessors are written and also whether two items of one
// name may share a variable (SameVariable), so moving an item type to another case changes both.
Accessor AccessorOf(eWvItemType theItemType) {
  switch (theItemType) {
    case eWvItemType_DisplayText:
    case eWvItemType_NamedDisplayText:
    case eWvItemType_FormAsciiText:
    case eWvItemType_FormPasswordText:
    case eWvItemType_FormHiddenText:
    case eWvItemType_FormTextDyn:
    case eWvItemType_FormPasswordDyn:
    case eWvItemType_FormHiddenDyn:
    case eWvItemType_FormNamedSubmit: return {AccessorKind::TextTyped, eExternType_Boolean};
    case eWvItemType_FormCheckbox:
    case eWvItemType_FormButton:
    case eWvItemType_FormFixedMultiSelect:
    case eWvItemType_FormFixedMultiDyn:
    case eWvItemType_FormCheckboxDyn: return {AccessorKind::Misc, eExternType_Boolean};
    case eWvItemType_FormRadioButton:
    case eWvItemType_FormFixedSingleSelect:
    case eWvItemType_FormFixedSingleDyn:
    case eWvItemType_FormRadioGroupDyn:
    case eWvItemType_FormRadioButtonDyn: return {AccessorKind::Misc, eExternType_WvOneOfSeveral};
    case eWvItemType_DynamicDisplay: return {AccessorKind::Misc, eExternType_DynamicDisplay};
    case eWvItemType_FormTextArea: return {AccessorKind::Rows, eExternType_TextArea};
    case eWvItemType_FormTextAreaBuf: return {AccessorKind::Misc, eExternType_TextAreaBuf};
    case eWvItemType_FormVariableSingleSelect:
    case eWvItemType_FormVariableMultiSelect:
    case eWvItemType_FormVariableSingleDyn:
    case eWvItemType_FormVariableMultiDyn:
      return {AccessorKind::Selection, eExternType_VariableSelect};
    case eWvItemType_FormVarValueSingleSelect:
    case eWvItemType_FormVarValueMultiSelect:
    case eWvItemType_FormVarValueSingleDyn:
    case eWvItemType_FormVarValueMultiDyn:
      return {AccessorKind::Selection, eExternType_VarValueSelect};
    default: break;
  }
  // DetermineVarCType gives such items no variable; see AddItemToVarsLists.
  return {AccessorKind::Misc, eExternType_Boolean};
}

// Text types that are not integers, such as ASCII, hex and dotted forms, are held as character
// arrays; AddItemToStructure then gives them a width dimension.
eVarCType CTypeOfTextType(eWvTextType theTextType) {
  switch (theTextType) {
    case eWvTextType_Signed8: return eVarCType_Signed8;
    case eWvTextType_Signed16: return eVarCType_Signed16;
    case eWvTextType_Signed32: return eVarCType_Signed32;
    case eWvTextType_Signed64: return eVarCType_Signed64;
    case eWvTextType_Unsigned8: return eVarCType_Unsigned8;
    case eWvTextType_Unsigned16: return eVarCType_Unsigned16;
    case eWvTextType_Unsigned32: return eVarCType_Unsigned32;
    case eWvTextType_Unsigned64: return eVarCType_Unsigned64;
    default: return eVarCType_CharPtr;
  }
}

// The clamp matters because a negative count converted to size_t would ask for an enormous string.
std::string Tabs(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), '\t'); }

// Hands out a reference into the run, so the c_str() pointers that callers keep are good only
// while the page name buffer is left unchanged.
const std::string& PageName(const Run& run) { return run.source.pageNameBuffer; }

// The list type of an open level: the current level's is held by the page,
// an enclosing level's in its own record.
eItemListType LevelListType(const Page& page, int theLevel) {
  return theLevel == page.currentItemListIndex ? page.currentItemListType
                                               : page.itemListInfo[theLevel].fItemListType;
}

// The result points into the page's vector and must not be kept across a change of its size. Null
// means that the variable has no valid record at that level.
const RepeatGroupInfo* GroupRecord(const Page& page, const VarInfo& theVarInfo, int theLevel) {
  const int index = theVarInfo.fRepeatGroupInfoIndex[theLevel];
  if (index < 0 || static_cast<std::size_t>(index) >= page.repeatGroupInfoPtr.size())
    return nullptr;
  return &page.repeatGroupInfoPtr[index];
}

// Falls back to "1", as AddItemToStructure does for the dimension, so a sample loop's bound and
// the array it walks agree even when there is no group record.
std::string GroupMaxItems(const Page& page, const VarInfo& theVarInfo, int theLevel) {
  const RepeatGroupInfo* group = GroupRecord(page, theVarInfo, theLevel);
  return group != nullptr ? group->fMaxItemsToken : std::string("1");
}

// The subscripts by which an accessor reaches the element of the current
// repetition, the outermost group first.
std::string AccessorGroupSubscripts(int theGroupLevel) {
  std::string subscripts;
  // The innermost group's index lies at theBaseIndex and the enclosing ones just before it. At
  // level 2 this gives [*(theIndexValuesPtr + theBaseIndex - 1)][*(theIndexValuesPtr +
  // theBaseIndex - 0)], outermost first like the declared dimensions.
  for (int k = theGroupLevel - 1; k >= 0; --k)
    subscripts += "[*(theIndexValuesPtr + theBaseIndex - " + std::to_string(k) + ")]";
  return subscripts;
}

// The subscripts of the sample routines' loops.
std::string SampleGroupSubscripts(int theGroupLevel) {
  std::string subscripts;
  // Level 2 gives [theIndex0][theIndex1], the same names that OpenSampleLoops counts with, so the
  // text is valid only inside those loops.
  for (int i = 0; i < theGroupLevel; ++i) subscripts += "[theIndex" + std::to_string(i) + "]";
  return subscripts;
}

// Steps shared by the get and set functions after their head.
void WriteAccessorPrologue(Run& run, int theGroupLevel) {
  OutputFile* var = run.VarFile();
  // The declaration has to come out before the assignment to theDataPtr, because older C allows no
  // declaration after a statement in a block. theDataPtr itself is not declared here, so the head
  // written before must do that.
  if (theGroupLevel > 0) Fputs("\tSigned8\t\t\ttheBaseIndex;\n", var);
  Fprintf(var, "\n\ttheDataPtr = (%sDataPtr) WvGetRequestCookie(theTaskDataPtr);\n",
          PageName(run).c_str());
  if (theGroupLevel > 0) Fputs("\ttheBaseIndex = WvGetQueryIndexLevel(theTaskDataPtr);\n", var);
}

// These are the two types for which WriteVariableFields declares _count, _selected and _data
// fields; the sample writers rely on that layout.
bool IsSingleSelection(eWvItemType theItemType) {
  return theItemType == eWvItemType_FormVariableSingleSelect ||
         theItemType == eWvItemType_FormVarValueSingleSelect;
}

// Sample routines (fetch and store).

void WriteVarFetchSampleVariable(Run& run, int theGroupLevel, int theIndent, eVarCType theCType,
                                 const std::string& theName, const char* theIndexNamePtr) {
  // Writes one assignment at theIndent + 1 tabs. The group subscripts follow the name directly,
  // and theIndexNamePtr, when given, comes after them; a subscript that must come before the
  // groups has to be part of theName.
  OutputFile* var = run.VarFile();
  Fputs(Tabs(theIndent), var);
  Fputs(theCType == eVarCType_CharPtr ? "\tWV_MEMCPY(" : "\t", var);
  Fprintf(var, "theDataPtr->f%s", theName.c_str());
  Fputs(SampleGroupSubscripts(theGroupLevel), var);
  if (theIndexNamePtr != nullptr) Fprintf(var, "[%s]", theIndexNamePtr);
  // An array cannot be assigned in C, so character fields are filled by a copy. sizeof("") is 1,
  // which means that just the terminating zero is copied and the field becomes an empty string.
  if (theCType == eVarCType_CharPtr) {
    Fputs(", \"\", sizeof(\"\"));\n", var);
  } else {
    Fprintf(var, " = %s", theCType == eVarCType_Boolean ? "False;\n" : "0;\n");
  }
}

// Group 0 is the outermost loop and sits at one tab, group 1 at two. With no groups nothing is
// written, and the sample stands directly in the function body.
void OpenSampleLoops(Run& run, const Page& page, const VarInfo& theVarInfo) {
  for (int i = 0; i < theVarInfo.fGroupLevel; ++i) {
    Fprintf(run.VarFile(), "%sfor (theIndex%d = 0; theIndex%d < %s; theIndex%d += 1) {\n",
            Tabs(i + 1).c_str(), i, i, GroupMaxItems(page, theVarInfo, i).c_str(), i);
  }
}

// Closes the loops from the inside out. It must be paired with OpenSampleLoops for the same
// variable, since fGroupLevel alone says how many braces are open.
void CloseSampleLoops(Run& run, const VarInfo& theVarInfo) {
  for (int k = theVarInfo.fGroupLevel; k >= 1; --k)
    Fprintf(run.VarFile(), "%s}\n", Tabs(k).c_str());
}

// Writes sample assignments that give the variable harmless empty values, inside one loop per
// group. Selections and text areas also get a count, a debug check of that count against the
// declared bound, and an inner loop over their items.
void WriteVarFetchSample(Run& run, const Page& page, const VarInfo& v) {
  OutputFile* var = run.VarFile();
  const int L = v.fGroupLevel;
  const std::string& name = v.fNamePtr;
  const std::string tabs = Tabs(L);
  OpenSampleLoops(run, page, v);
  if (IsSingleSelection(v.fWvItemType)) {
    // The count and the selection are one per list, and the list's items
    // come before the groups' repetitions in its data and value fields; see
    // AddItemToVarsLists.
    WriteVarFetchSampleVariable(run, 0, L, eVarCType_Unsigned8, name + "_count", nullptr);
    // The bound is the list's own MAXITEMS, kept as the dimension of its data field.
    const std::string& bound = v.fMaxItemsToken;
    // Fprintf turns the doubled percent signs into single ones, so the generated WV_PRINTF
    // receives %d for the count, while the bound is put into its message as text.
    Fprintf(var,
            "#if WvStructuredAccessDebug\n\tif (theDataPtr->f%s_count > %s) "
            "{\n\t\tWV_PRINTF(\"theDataPtr->f%s_count "
            "(%%d) is larger than WvMaxItems "
            "(%s)!\\n\",\n\t\t\t\ttheDataPtr->f%s_count);\n\t\treturn;\n\t}\n#endif\n",
            name.c_str(), bound.c_str(), name.c_str(), bound.c_str(), name.c_str());
    Fprintf(var, "%s\tfor (theItemIndex = 0; theItemIndex < theDataPtr->f%s_count; \n",
            tabs.c_str(), name.c_str());
    Fprintf(var, "%s\t\t\ttheItemIndex += 1) {\n", tabs.c_str());
    // The item subscript is made part of the name because it must come before the group
    // subscripts: for a list in one group the result is _data[theItemIndex][theIndex0], matching
    // the order in which the field was declared.
    WriteVarFetchSampleVariable(run, L, L + 1, v.fVarCType, name + "_data[theItemIndex]", nullptr);
    if (v.fWvItemType == eWvItemType_FormVarValueSingleSelect)
      WriteVarFetchSampleVariable(run, L, L + 1, eVarCType_Unsigned32,
                                  name + "_value[theItemIndex]", nullptr);
    Fprintf(var, "%s\t}\n", tabs.c_str());
    // Zero means that no option is chosen: the get function compares the selection with
    // theItemNumber + 1, so the first item answers to 1.
    WriteVarFetchSampleVariable(run, 0, L, eVarCType_OneOfSeveral, name + "_selected", nullptr);
    Fputs("\n", var);
  } else if (v.fWvItemType == eWvItemType_FormTextArea) {
    const std::string subscripts = SampleGroupSubscripts(L);
    // The type passed here only selects the text "= 0;" and does not have to match the field's
    // declared type. Unlike a selection's count, this one is repeated by the groups, hence the
    // group level L.
    WriteVarFetchSampleVariable(run, L, L, eVarCType_Unsigned8, name + "_count", nullptr);
    Fputs("#if WvStructuredAccessDebug\n", var);
    Fprintf(var, "%s\tif (theDataPtr->f%s_count%s > %s) {\n", tabs.c_str(), name.c_str(),
            subscripts.c_str(), v.fMaxRowsToken.c_str());
    Fprintf(var, "%s\t\tWV_PRINTF(\"theDataPtr->f%s_count", tabs.c_str(), name.c_str());
    for (int i = 0; i < L; ++i) Fputs("[%%d]", var);
    Fprintf(var, " (%%d) is larger than Rows (%s)!\\n\",\n", v.fMaxRowsToken.c_str());
    Fprintf(var, "%s\t\t\t\t", tabs.c_str());
    for (int i = 0; i < L; ++i) Fprintf(var, "theIndex%d, ", i);
    Fprintf(var, "theDataPtr->f%s_count%s);\n", name.c_str(), subscripts.c_str());
    Fprintf(var, "%s\t\treturn;\n%s\t}\n#endif\n", tabs.c_str(), tabs.c_str());
    Fprintf(var, "%s\tfor (theItemIndex = 0; theItemIndex < theDataPtr->f%s_count%s; \n",
            tabs.c_str(), name.c_str(), subscripts.c_str());
    Fprintf(var, "%s\t\t\ttheItemIndex += 1) {\n", tabs.c_str());
    // Here the row index is passed separately so that it lands after the group subscripts, the
    // reverse of a selection list: _data[theIndex0][theItemIndex] for one group.
    WriteVarFetchSampleVariable(run, L, L + 1, v.fVarCType, name + "_data", "theItemIndex");
    Fprintf(var, "%s\t}\n", tabs.c_str());
  } else {
    WriteVarFetchSampleVariable(run, L, L, v.fVarCType, name, nullptr);
  }
  CloseSampleLoops(run, v);
  Fputs("\n", var);
}

// Writes the sample routine that fills the page's struct. The struct type must already be closed
// by WriteStructuredAccessEnd, and the variables must still have the C types they were registered
// with, because the samples are chosen by them.
void WritePageVarFetchFunction(Run& run, Page& page) {
  OutputFile* var = run.VarFile();
  const char* pageName = PageName(run).c_str();
  Fputs(
      "/* ********************************************************************** */\n/* *    "
      "Structured Access Page "
      "Access routine (to be fleshed out)       * */\n/* "
      "********************************************************************** */\n\n",
      var);
  // The name is kept in the page header as well as written to the file; the pointer taken from it
  // below stays valid because the token is not changed again in this function.
  page.header.pageFunctionPtrToken = "WvFetch" + PageName(run) + "Data";
  const char* function = page.header.pageFunctionPtrToken.c_str();
  Fprintf(var,
          "void %s(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);\n\nvoid %s(void "
          "*theTaskDataPtr, "
          "Signed16Ptr theIndexValuesPtr) {\n\t%sDataPtr\ttheDataPtr;\n",
          function, function, pageName);
  // Declares as many loop indexes as the deepest field on the page needs; the samples of shallower
  // variables use the first ones again.
  for (int i = 0; i < page.access.maxPageGroupLevel; ++i)
    Fprintf(var, "\tint\t\t\t\ttheIndex%d;\n", i);
  // currentVarNumber, not the vector's size, says how many entries are registered variables.
  const auto vars = std::span(page.access.varsInfoPtr)
                        .first(static_cast<std::size_t>(page.access.currentVarNumber));
  // theItemIndex is declared only when a sample will use it. The test must cover the same item
  // types as the two looping branches of WriteVarFetchSample, or the generated routine would use
  // an undeclared variable.
  if (std::any_of(vars.begin(), vars.end(), [](const VarInfo& v) {
        return IsSingleSelection(v.fWvItemType) || v.fWvItemType == eWvItemType_FormTextArea;
      })) {
    Fputs("\tUnsigned8\t\ttheItemIndex;\n", var);
  }
  Fprintf(var, "\n\ttheDataPtr = (%sDataPtr) WvGetRequestCookie(theTaskDataPtr);\n", pageName);
  // currentRepeatGroupIndex is the index of the last group rather than a count, hence the <=; a
  // value of -1 gives no rounds. The count field of a structured group is preset to its maximum,
  // and the group's WvRepeatGroup_ function later reads it as the limit.
  for (int i = 0; i <= page.currentRepeatGroupIndex; ++i) {
    const RepeatGroupInfo& group = page.repeatGroupInfoPtr[i];
    if (group.fRepeatGroupStructuredFlag)
      Fprintf(var, "\ttheDataPtr->f%s = %s;\n", group.fSavedNameToken.c_str(),
              group.fMaxItemsToken.c_str());
  }
  // The check is generated in a block of its own so that theTempSizeof can be declared after the
  // statements above it. In debug mode the routine returns before the samples run if the struct is
  // larger than kWvUserDataSize.
  Fprintf(
      var,
      "\n#if WvStructuredAccessDebug\n\t{\n\t\tUnsigned32\ttheTempSizeof;\n\n\t\ttheTempSizeof = "
      "sizeof(%sData);\n\t\tif (theTempSizeof > kWvUserDataSize) {\n\t\t\tWV_PRINTF(\"%sData (%%d "
      "bytes) is larger "
      "than kWvUserDataSize (%%d)!\\n\",\n\t\t\t\t\tsizeof(%sData), "
      "kWvUserDataSize);\n\t\t\treturn;\n\t\t}\n\t}\n#endif\n\n",
      pageName, pageName, pageName);
  for (const VarInfo& v : vars) WriteVarFetchSample(run, page, v);
  Fputs("\treturn;\n}\n\n\n", var);
}

// Writes a sample that copies the variable into the temporary of its C type.
// WriteFormVarStoreFunction declares those temporaries and loop indexes beforehand, and leaves out
// text areas, which have no branch here.
void WriteVarStoreSample(Run& run, const Page& page, const VarInfo& v) {
  OutputFile* var = run.VarFile();
  const int L = v.fGroupLevel;
  OpenSampleLoops(run, page, v);
  Fputs(Tabs(L), var);
  // For a value list the store routine reads the chosen number, not the displayed text, so the
  // type is Unsigned32 whatever the text type is. The temporaries are collected by the same rule;
  // the two must stay in step.
  const eVarCType cType =
      v.fWvItemType == eWvItemType_FormVarValueSingleSelect ? eVarCType_Unsigned32 : v.fVarCType;
  // With kTheTempStringLength at 20, a field of 8 bytes is copied whole and a field of 50 bytes
  // gives its first 20.
  if (cType == eVarCType_CharPtr) {
    Fputs("\tWV_MEMCPY(theTemp", var);
    WriteOneOfCTypeIdentifierList(var, cType, true);
    // A field may be shorter than the temporary: the copy takes no more
    // than the field holds, so it never reads past it.
    const std::string field =
        "theDataPtr->f" + v.fNamePtr +
        (v.fWvItemType == eWvItemType_FormVariableSingleSelect ? "_data[0]" : "") +
        SampleGroupSubscripts(L);
    Fprintf(var,
            ", %s,\n%s\t\t\tsizeof(%s) < kTheTempStringLength ? sizeof(%s) : "
            "kTheTempStringLength);\n",
            field.c_str(), Tabs(L).c_str(), field.c_str(), field.c_str());
  } else {
    Fputs("\ttheTemp", var);
    WriteOneOfCTypeIdentifierList(var, cType, true);
    // A submitted choice is found in element 0, the place where the set function written by
    // WriteVariableAccessors puts it.
    const char* field = v.fWvItemType == eWvItemType_FormVariableSingleSelect   ? "_data[0]"
                        : v.fWvItemType == eWvItemType_FormVarValueSingleSelect ? "_value[0]"
                                                                                : "";
    Fprintf(var, " = theDataPtr->f%s%s%s;\n", v.fNamePtr.c_str(), field,
            SampleGroupSubscripts(L).c_str());
  }
  CloseSampleLoops(run, v);
}

}  // namespace

// Maps an item type to the C type of its variable. eVarCType_count is the answer for items that
// have no variable, and callers must test for it before using the type. theTextTypePtr may be null
// and is written only for items that follow the current text type; otherwise the caller's value
// stays as it was.
eVarCType DetermineVarCType(eWvItemType theItemType, eWvTextType theCurrentTextType,
                            eWvTextType* theTextTypePtr) {
  switch (theItemType) {
    case eWvItemType_DisplayText:
    case eWvItemType_NamedDisplayText:
    case eWvItemType_FormAsciiText:
    case eWvItemType_FormPasswordText:
    case eWvItemType_FormHiddenText:
    case eWvItemType_FormVariableSingleSelect:
    case eWvItemType_FormVariableMultiSelect:
    case eWvItemType_FormVariableSingleDyn:
    case eWvItemType_FormVariableMultiDyn:
    case eWvItemType_FormVarValueSingleSelect:
    case eWvItemType_FormVarValueMultiSelect:
    case eWvItemType_FormVarValueSingleDyn:
    case eWvItemType_FormVarValueMultiDyn:
    case eWvItemType_FormTextDyn:
    case eWvItemType_FormPasswordDyn:
    case eWvItemType_FormHiddenDyn:
      if (theTextTypePtr != nullptr) *theTextTypePtr = theCurrentTextType;
      return CTypeOfTextType(theCurrentTextType);
    case eWvItemType_FormCheckbox:
    case eWvItemType_FormButton:
    case eWvItemType_FormFixedMultiSelect:
    case eWvItemType_FormFixedMultiDyn:
    case eWvItemType_FormCheckboxDyn: return eVarCType_Boolean;
    // These hold characters whatever the current text type is, so the text type is not passed
    // back; AddItemToStructure sets it to ASCII for them.
    case eWvItemType_FormNamedSubmit:
    case eWvItemType_FormTextArea:
    case eWvItemType_FormTextAreaBuf: return eVarCType_CharPtr;
    case eWvItemType_FormRadioButton:
    case eWvItemType_FormFixedSingleSelect:
    case eWvItemType_FormFixedSingleDyn:
    case eWvItemType_FormRadioGroupDyn:
    case eWvItemType_FormRadioButtonDyn: return eVarCType_OneOfSeveral;
    case eWvItemType_DynamicDisplay: return eVarCType_Unsigned8;
    default: return eVarCType_count;
  }
}

// Writes one field declaration with its dimensions in a fixed order: any item dimension already in
// theFieldName, the open groups, the rows, then the width. It also records group level, group
// records, row count and text type in theVarInfo, so the accessors and samples can build matching
// subscripts later.
void AddItemToStructure(OutputFile* var, Page& page, const TagValues& tag, VarInfo& theVarInfo,
                        const std::string& theFieldName, eWvItemType theItemType,
                        eVarCType theVarCType) {
  Fputc('\t', var);
  WriteOneOfCTypeTypeList(var, theVarCType, true, true);
  Fprintf(var, "f%s", theFieldName.c_str());

  // Every open group repeats the field, except a plain repeat group (which
  // structured pages refuse).
  theVarInfo.fGroupLevel = 0;
  // Levels are counted from 1, so with currentItemListIndex at 0 the field gets no group
  // dimension. Walking outwards to inwards gives [10][5] for a group of 5 inside a group of 10.
  for (int level = 1; level <= page.currentItemListIndex; ++level) {
    const int record = page.itemListInfo[level].fRepeatGroupInfoIndex;
    // The record is stored before the level is known to count. If the level is skipped,
    // fGroupLevel does not move and the next counted level overwrites this slot.
    theVarInfo.fRepeatGroupInfoIndex[theVarInfo.fGroupLevel] = record;
    if (LevelListType(page, level) == eItemListType_RepeatGroup) continue;
    const std::string maxItems =
        record >= 0 && static_cast<std::size_t>(record) < page.repeatGroupInfoPtr.size()
            ? page.repeatGroupInfoPtr[record].fMaxItemsToken
            : std::string("1");
    Fprintf(var, "[%s]", maxItems.c_str());
    ++theVarInfo.fGroupLevel;
    // Keeps the deepest level seen on the page, from which the fetch routine takes its number of
    // loop indexes.
    page.access.maxPageGroupLevel =
        std::max(page.access.maxPageGroupLevel, static_cast<int>(theVarInfo.fGroupLevel));
  }

  // DetermineVarCType leaves the text type of a named submit unset, yet both the width below and
  // the accessor's head depend on it.
  if (theItemType == eWvItemType_FormNamedSubmit) theVarInfo.fWvTextType = eWvTextType_ASCII;
  // Only character data takes a width. A text area's _count field comes through here as Unsigned32
  // and so ends after its group dimensions.
  if (theVarCType == eVarCType_CharPtr) {
    // Text areas hold rows of COLS characters; both kinds are plain text.
    const bool textArea =
        theItemType == eWvItemType_FormTextArea || theItemType == eWvItemType_FormTextAreaBuf;
    // The rows come after the groups, which is why the text area accessors put theItemNumber last.
    if (theItemType == eWvItemType_FormTextArea) {
      Fprintf(var, "[%s]", tag.rowsToken.c_str());
      theVarInfo.fMaxRowsToken = tag.rowsToken;
    }
    if (textArea) theVarInfo.fWvTextType = eWvTextType_ASCII;
    // For fields other than text areas the maximum length takes precedence and the size is used
    // only when that is empty.
    const std::string& width = textArea                      ? tag.colsToken
                               : !tag.maxLengthToken.empty() ? tag.maxLengthToken
                                                             : tag.sizeToken;
    // Encoded forms are stored as bytes, so the width in characters is converted, rounding up for
    // hex. Hex takes two digits a byte: 5 gives (5+1)/2 = 3. With colons it is three characters a
    // byte less the last colon: 8 gives (8+2)/3 = 3. A dotted form of 15 gives (15+1)/4 = 4. The
    // sum is left to the C compiler, and the inner parentheses keep a width such as A + 1 whole.
    switch (theVarInfo.fWvTextType) {
      case eWvTextType_Hex: Fprintf(var, "[((%s)+1)/2]", width.c_str()); break;
      case eWvTextType_HexColonForm: Fprintf(var, "[((%s)+2)/3]", width.c_str()); break;
      case eWvTextType_DotForm: Fprintf(var, "[((%s)+1)/4]", width.c_str()); break;
      default: Fprintf(var, "[%s]", width.c_str()); break;
    }
  }
  Fputs(";\n", var);
}

namespace {

// The fields of a new variable, in the order they are declared.
void WriteVariableFields(OutputFile* var, Page& page, const TagValues& tag, VarInfo& record) {
  // AddItemToStructure may run twice for one record here. It starts the group level again from 0
  // each time, so the second call records the same levels instead of adding to them.
  const std::string& name = record.fNamePtr;
  const eWvItemType type = record.fWvItemType;
  switch (type) {
    case eWvItemType_FormVariableSingleSelect:
    case eWvItemType_FormVarValueSingleSelect:
      // The count and the selection are one per list, whatever the groups.
      Fprintf(var, "\tUnsigned8\t\tf%s_count;\n\twvOneOfSeveral\tf%s_selected;\n", name.c_str(),
              name.c_str());
      // Putting the item dimension into the name places it before the groups. A list named color
      // with 8 items and text of 20 characters, in a group of 10, becomes fcolor_data[8][10][20].
      AddItemToStructure(var, page, tag, record, name + "_data[" + tag.wvMaxItemsToken + "]", type,
                         record.fVarCType);
      if (type == eWvItemType_FormVarValueSingleSelect)
        AddItemToStructure(var, page, tag, record, name + "_value[" + tag.wvMaxItemsToken + "]",
                           type, eVarCType_Unsigned32);
      break;
    case eWvItemType_FormTextArea:
      // The count is a field of each repetition, because the number of rows may differ from one to
      // the next; a selection list has a single count outside the groups.
      AddItemToStructure(var, page, tag, record, name + "_count", type, eVarCType_Unsigned32);
      AddItemToStructure(var, page, tag, record, name + "_data", type, record.fVarCType);
      break;
    default: AddItemToStructure(var, page, tag, record, name, type, record.fVarCType); break;
  }
}

// Whether an item may take an earlier variable of its name: the same
// fields, accessed alike.
bool SameVariable(const VarInfo& theEarlier, const VarInfo& theItem) {
  // Identical field lines are not enough, since the text type and extern type also shape the
  // function heads. The item types themselves may differ: a displayed text and an input field of
  // the same text type, size and groups share one variable. Comparing the rendered lines also
  // catches differing widths and group dimensions.
  const Accessor earlier = AccessorOf(theEarlier.fWvItemType);
  const Accessor item = AccessorOf(theItem.fWvItemType);
  return earlier.kind == item.kind && earlier.externType == item.externType &&
         theEarlier.fWvTextType == theItem.fWvTextType &&
         theEarlier.fVarCType == theItem.fVarCType && theEarlier.fFieldLines == theItem.fFieldLines;
}

// A form element's variable joins the current form's list, once.
Result AddToCurrentForm(Run& run, Page& page, int theIndex, const VarInfo& record) {
  // Outside any form the element is refused by its handler.
  if (page.formCount == 0) return Result::Ok;
  // formCount is a count, so the form now open is the last one, at formCount - 1.
  FormInfo& form = page.formsInfo[page.formCount - 1];
  // Raised before the check for duplicates, which does no harm because it only takes the larger
  // value. The form's store function declares this many loop indexes.
  form.fMaxGroupLevel = std::max(form.fMaxGroupLevel, static_cast<int>(record.fGroupLevel));
  const auto listed = form.fVarInfoIndex.begin();
  // Only the first fVarsInForm entries count. Without this check, two items that share a variable
  // would make the store function copy it twice.
  if (std::find(listed, listed + form.fVarsInForm, theIndex) != listed + form.fVarsInForm)
    return Result::Ok;
  // The limit grows with the buffer size multiplier. Reaching it sets roomRanOutFlag and fails,
  // and the message names the form by its action or, without one, by its number.
  if (form.fVarsInForm >= kFormVarsPerUnit * run.settings.bufferSizeMultiplier) {
    run.roomRanOutFlag = true;
    PrintLineErr(run, 1, "too many items in form ");
    if (!form.fActionToken.empty()) {
      PrintErr(run, "\"%s\"", form.fActionToken.c_str());
    } else {
      PrintErr(run, "%d", page.formCount);
    }
    PrintErr(run, " -- try increasing the buffer size multiplier (\"BufferSizeMultiplier\")\n");
    return Result::Failed;
  }
  const auto formIndex = static_cast<std::size_t>(form.fVarsInForm);
  // Makes room for the new entry before it is written; the count is raised only afterwards, so it
  // never covers an unset slot.
  if (form.fVarInfoIndex.size() <= formIndex) form.fVarInfoIndex.resize(formIndex + 1);
  form.fVarInfoIndex[formIndex] = theIndex;
  ++form.fVarsInForm;
  return Result::Ok;
}

}  // namespace

// note [one variable, several items]: a page may show a value in several
// places, or show it and take it in a form. Such items share one variable:
// the structure declares its fields once and its accessors are defined once
// (the set function as soon as any of the items is a form element), where a
// variable for each item would declare the same field and function twice,
// which no compiler takes. Items of one name whose fields or accessors would
// differ cannot share it and are refused.
Result AddItemToVarsLists(Run& run, Page& page, TagValues& tag, eWvItemType theItemType,
                          unsigned char theTagFlags) {
  // On a page without structured access this is a no-op that reports success and leaves the tag as
  // it was.
  if (!page.header.pageStructuredAccessFlag) return Result::Ok;
  // The last item of a list stands for the list itself, so the real type is taken from the current
  // entry before anything is derived from it.
  if (theItemType == eWvItemType_LastItemInList) theItemType = page.CurrentEntry().fItemType;
  VarInfo record;
  record.fVarCType = DetermineVarCType(theItemType, tag.wvTextType, &record.fWvTextType);
  // An element without a value of its own (an image button) adds nothing.
  if (record.fVarCType == eVarCType_count) return Result::Ok;
  StructuredAccessState& access = page.access;
  // Lookup and sharing go by the name created here, not by the tag's raw token, so two tokens that
  // yield the same name are one variable.
  RETURN_IF_FAILED(CreateVariableName(run, tag.nameToken, record.fNamePtr));
  const auto registered = access.varsInfoPtr.begin();
  const auto earlier =
      std::find_if(registered, registered + access.currentVarNumber,
                   [&](const VarInfo& v) { return v.fNamePtr == record.fNamePtr; });
  // The search ends at position currentVarNumber when the name is unknown, so this index is either
  // the earlier variable's place or the place for the new one.
  const auto index = static_cast<int>(earlier - registered);
  const bool newFlag = index == access.currentVarNumber;
  // The limit applies to new variables only; on a full page an item can still share one that is
  // already registered.
  if (newFlag && access.currentVarNumber >= kVarsPerUnit * run.settings.bufferSizeMultiplier) {
    run.roomRanOutFlag = true;
    PrintLineErr(run, 1,
                 "too many variables on the page -- try increasing the buffer size multiplier "
                 "(\"BufferSizeMultiplier\")\n");
    return Result::Failed;
  }
  record.fWvItemType = theItemType;
  record.fTagFlags = theTagFlags;
  record.fLineNumber = run.source.sourceLineNumber;
  record.fMaxItemsToken = tag.wvMaxItemsToken;
  // The created name and the accessor's name are handed back through the tag. This happens before
  // the check against an earlier variable, so they are set even when that check fails.
  tag.nameToken = record.fNamePtr;
  tag.wvGetPtrToken = "WvGet_" + record.fNamePtr;

  // The fields are rendered into memory first, because they must be compared with an earlier
  // variable's before anything reaches the variables file. The renderer is made once and used
  // again, so its buffer is cleared for each item.
  if (!access.fieldRenderer) access.fieldRenderer = StringOutputFile(&access.fieldLines);
  access.fieldLines.clear();
  WriteVariableFields(access.fieldRenderer.get(), page, tag, record);
  // Without the flush, text still held by the output stream could be absent from fieldLines when
  // it is copied below.
  access.fieldRenderer->Flush();
  record.fFieldLines = access.fieldLines;

  if (!newFlag) {
    VarInfo& shared = *earlier;
    if (!SameVariable(shared, record)) {
      PrintLineErr(run, 1, "the variable \"%s\" was declared differently on line %d\n",
                   record.fNamePtr.c_str(), shared.fLineNumber);
      return Result::Failed;
    }
    // Merging the flags is what gives a variable its set function when it is first displayed and
    // only later taken in a form. The first item's type and line number stay in the record.
    shared.fTagFlags |= theTagFlags;
  } else {
    Fputs(record.fFieldLines, run.VarFile());
    // The list grows as it is filled; see note [page lists grow].
    if (access.varsInfoPtr.size() <= static_cast<std::size_t>(index))
      access.varsInfoPtr.resize(static_cast<std::size_t>(index) + 1);
    // Resizing may move the list, so the iterators from the search must not be used from here on,
    // and record is emptied by the move. The code below therefore goes back to the list through
    // index.
    access.varsInfoPtr[static_cast<std::size_t>(index)] = std::move(record);
    ++access.currentVarNumber;
  }

  // Items that are only displayed stop here: they get no set function name and do not enter a
  // form's list.
  if ((theTagFlags & kFormListBit) == 0) return Result::Ok;
  const VarInfo& variable = access.varsInfoPtr[static_cast<std::size_t>(index)];
  tag.wvSetPtrToken = "WvSet_" + variable.fNamePtr;
  return AddToCurrentForm(run, page, index, variable);
}

// Writes the get function and, for form elements other than text areas, the set function. It may
// change v: for a value list with a set function, the text type and C type are replaced, so code
// that needs the original types must run earlier.
void WriteVariableAccessors(Run& run, Page& page, VarInfo& v) {
  OutputFile* var = run.VarFile();
  // The accessors are complex functions with a structured head, which take
  // nothing from a tag.
  TagValues tag;
  const Accessor accessor = AccessorOf(v.fWvItemType);
  const int L = v.fGroupLevel;
  const std::string subscripts = AccessorGroupSubscripts(L);
  const char* name = v.fNamePtr.c_str();
  const bool selection = accessor.kind == AccessorKind::Selection;
  const bool rows = accessor.kind == AccessorKind::Rows;

  // A structured head goes out as it is, without the checks of a tag's
  // declarations, so writing it cannot fail.
  std::string getName = "WvGet_" + v.fNamePtr;
  // The last argument tells the head writers which of the two functions is wanted: true for get
  // here, false for set further down.
  if (accessor.kind == AccessorKind::TextTyped) {
    (void)WriteWvTextTypeExtern(run, page, tag, getName, v.fWvTextType, eVarWvType_Complex, true);
  } else {
    (void)WriteMiscTypeExtern(run, page, tag, getName, accessor.externType, eVarWvType_Complex,
                              true);
  }
  WriteAccessorPrologue(run, L);
  if (selection) {
    // The generated function is called with rising item numbers and ends the list by returning a
    // null pointer when the number equals the count. The selection is counted from 1: a value of 3
    // marks item number 2, and 0 marks none.
    Fprintf(var,
            "\tif (theItemNumber == theDataPtr->f%s_count) { /* more OPTIONs? */\n\t\treturn (void "
            "*) 0;     /* no "
            "*/\n\t}\n\telse {\n\t\t*theOptionSelectedFlag = \n\t\t\t\ttheItemNumber + 1 == "
            "theDataPtr->f%s_selected;\n\t",
            name, name);
    if (accessor.externType == eExternType_VarValueSelect)
      Fprintf(var, "\t*theValuePtr = theDataPtr->f%s_value[theItemNumber]%s;\n\t", name,
              subscripts.c_str());
  } else if (rows) {
    // Rows end in the same way as options, but the count is looked up for the current repetition.
    // The else block opened here is closed by the extra brace in the return statement written
    // below.
    Fprintf(var,
            "\tif (theItemNumber == theDataPtr->f%s_count%s) { /* more Rows? */\n\t\treturn (char "
            "*) 0;     /* no "
            "*/\n\t}\n\telse {\n\t",
            name, subscripts.c_str());
  }
  // A selection's items come before the groups' repetitions, a text area's
  // rows after them.
  Fprintf(var, "\treturn %stheDataPtr->f%s%s%s%s;\n%s}\n\n\n", selection ? "(void *) &" : "", name,
          selection ? "_data[theItemNumber]"
          : rows    ? "_data"
                    : "",
          subscripts.c_str(), rows ? "[theItemNumber]" : "", selection || rows ? "\t}\n" : "");

  // A variable that no form element uses is never set by a request, and a text area is left out as
  // well, so both end with the get function.
  if ((v.fTagFlags & kFormListBit) == 0 || rows) return;
  std::string setName = "WvSet_" + v.fNamePtr;
  // A value list shows text but submits a number, so its set function takes an Unsigned32 and
  // stores it in the _value field.
  if (accessor.externType == eExternType_VarValueSelect) {
    v.fWvTextType = eWvTextType_Unsigned32;
    v.fVarCType = eVarCType_Unsigned32;
  }
  if (accessor.kind == AccessorKind::TextTyped || selection) {
    (void)WriteWvTextTypeExtern(run, page, tag, setName, v.fWvTextType, eVarWvType_Complex, false);
  } else {
    (void)WriteMiscTypeExtern(run, page, tag, setName, accessor.externType, eVarWvType_Complex,
                              false);
  }
  WriteAccessorPrologue(run, L);
  // The submitted choice overwrites element 0 of the list's data or values, where the sample store
  // routine looks for it.
  const char* field = accessor.externType == eExternType_VariableSelect   ? "_data[0]"
                      : accessor.externType == eExternType_VarValueSelect ? "_value[0]"
                                                                          : "";
  // Character arrays need a copy, with the size taken from the destination field; other types are
  // plainly assigned.
  const bool copy = v.fVarCType == eVarCType_CharPtr;
  Fprintf(var, "\t%stheDataPtr->f%s%s%s", copy ? "WV_MEMCPY(" : "", name, field,
          subscripts.c_str());
  if (copy) {
    // A value list cannot reach this branch, since its type was changed to Unsigned32 above; that
    // is why only _data[0] has to be named in the sizeof.
    Fprintf(var, ", theValuePtr, sizeof(theDataPtr->f%s%s%s));\n\treturn;\n}\n\n\n", name,
            accessor.externType == eExternType_VariableSelect ? "_data[0]" : "",
            subscripts.c_str());
  } else {
    Fputs(" = theValue;\n\treturn;\n}\n\n\n", var);
  }
}

// Writes the function that tells how often a structured group repeats: from 1 up to the group's
// count field in steps of 1. In debug mode a count above the maximum is reported and the limit
// drops to 1, not to the maximum. The long argument list follows the order of the placeholders, so
// a change to the text must keep them matched.
void WriteRepeatGroupAccessor(Run& run, const RepeatGroupInfo& theGroup) {
  const char* group = theGroup.fSavedNameToken.c_str();
  const char* maxItems = theGroup.fMaxItemsToken.c_str();
  const char* pageName = PageName(run).c_str();
  Fprintf(run.VarFile(),
          "extern void WvRepeatGroup_%s(void *theTaskDataPtr, Signed16Ptr "
          "theStart,\n\t\tSigned16Ptr theLimit, "
          "Signed16Ptr theIncrement);\nvoid WvRepeatGroup_%s(void *theTaskDataPtr, Signed16Ptr "
          "theStart,\n\t\tSigned16Ptr "
          "theLimit, Signed16Ptr theIncrement) {\n\t%sDataPtr\ttheDataPtr;\n\n\ttheDataPtr = "
          "(%sDataPtr) "
          "WvGetRequestCookie(theTaskDataPtr);\n\t*theStart = 1;\n\t*theLimit = "
          "theDataPtr->f%s;\n\t*theIncrement = "
          "1;\n\n#if WvStructuredAccessDebug\n\tif (theDataPtr->f%s > %s) {\n\t\t*theLimit = "
          "1;\n\t\tWV_PRINTF(\"Iteration "
          "count (%%d) is too high for RepeatGroupStructured (%s), limit is "
          "%s!\\n\",\n\t\t\t\ttheDataPtr->f%s);\n\t}\n#endif\n\n\treturn;\n}\n\n",
          group, group, pageName, pageName, group, group, maxItems, group, maxItems, group);
}

// Closes the struct definition that the variables' field lines were written into, so no field may
// be added to the file after this. The reset routines and the heading for the store routines
// follow it.
void WriteStructuredAccessEnd(Run& run, Page& page, TagValues& tag) {
  OutputFile* var = run.VarFile();
  const char* pageName = PageName(run).c_str();
  // From here on a processing function's stub for this page is written in its structured form,
  // which needs the data pointer type that the next line defines.
  page.access.writeStructuredAccessFlag = true;
  Fprintf(var, "} %sData, *%sDataPtr;\n\n\n", pageName, pageName);
  if (page.currentResetItemNumber > 0) {
    const bool plural = page.currentResetItemNumber > 1;
    // The extra star keeps the box aligned with the plural.
    const char* star = plural ? "*" : "";
    Fprintf(var,
            "\n/* ******************%s************************* */\n/* *    Reset routine%s (to be "
            "fleshed out)    * "
            "*/\n/* ******************%s************************* */\n\n",
            star, plural ? "s" : "", star);
    for (int i = 0; i < page.currentResetItemNumber; ++i) {
      ResetInfo& reset = page.resetInfoPtr[i];
      // The prototype goes out first and the definition second, through the same writer with the
      // flag turned round.
      for (const bool prototype : {true, false}) {
        if (reset.fResetType == eResetType_VariableSelect) {
          WriteResetVarSelectExtern(run, page, tag, var, prototype, reset.fIdentifierPtr);
        } else {
          WriteResetCheckboxArrayExtern(run, var, prototype, reset.fIdentifierPtr);
        }
      }
      // Cleared once both parts are written, so the identifier is not left behind in the page's
      // reset list.
      reset.fIdentifierPtr.clear();
    }
  }
  // Anything other than exactly one form, including none, gets the plural heading. The constant
  // defined at its end sizes the string temporary of the store routines, so this text must come
  // before them in the file.
  const bool oneForm = page.formCount == 1;
  const char* star = oneForm ? "" : "*";
  Fprintf(var,
          "\n/* *******************************************%s************************* */\n/* *    "
          "Structured Access "
          "Form Storage routine%s (to be fleshed out)    * */\n/* "
          "*******************************************%s************************* */\n\n#define "
          "kTheTempStringLength\t20\n\n",
          star, oneForm ? "" : "s", star);
}

// Writes the sample routine that copies a form's submitted values from the struct into local
// temporaries. It reads the form's list filled by AddToCurrentForm, so the form's elements must be
// registered first.
void WriteFormVarStoreFunction(Run& run, Page& page, FormInfo& theForm,
                               const std::string& theObjectName) {
  // A map form gets no store function, and its function name is left untouched.
  if (theForm.fWvDataType == eWvDataTypeMap) return;
  OutputFile* var = run.VarFile();
  theForm.fFunctionPtrToken = "WvStore" + theObjectName + "_Data";
  const char* function = theForm.fFunctionPtrToken.c_str();
  Fprintf(var,
          "void %s(void *theTaskDataPtr, \n\t\tSigned16Ptr theIndexValuesPtr);\n\nvoid %s(void "
          "*theTaskDataPtr, "
          "\n\t\tSigned16Ptr theIndexValuesPtr) {\n\t%sDataPtr\ttheDataPtr;\n",
          function, function, PageName(run).c_str());
  for (int i = 0; i < theForm.fMaxGroupLevel; ++i) Fprintf(var, "\tint\t\t\t\ttheIndex%d;\n", i);
  // The set keeps one temporary per C type however many variables have that type, and its ordering
  // makes the declarations come out in the same order from run to run.
  std::set<eVarCType> temporaries;
  for (int i = 0; i < theForm.fVarsInForm; ++i) {
    const VarInfo& v = page.access.varsInfoPtr[theForm.fVarInfoIndex[i]];
    // A text area has no set function and no sample, so a temporary for it could go unused.
    if (v.fWvItemType == eWvItemType_FormTextArea) continue;
    // Chosen by item type rather than by the stored C type, so the result is the same whether or
    // not WriteVariableAccessors has already changed that type.
    temporaries.insert(v.fWvItemType == eWvItemType_FormVarValueSingleSelect ? eVarCType_Unsigned32
                                                                             : v.fVarCType);
  }
  for (const eVarCType cType : temporaries) {
    Fputc('\t', var);
    WriteOneOfCTypeTypeList(var, cType, true, true);
    Fputs("theTemp", var);
    WriteOneOfCTypeIdentifierList(var, cType, true);
    Fprintf(var, "%s;\n", cType == eVarCType_CharPtr ? "[kTheTempStringLength]" : "");
  }
  Fprintf(var, "\n\ttheDataPtr = (%sDataPtr) WvGetRequestCookie(theTaskDataPtr);\n",
          PageName(run).c_str());
  for (int i = 0; i < theForm.fVarsInForm; ++i) {
    const VarInfo& v = page.access.varsInfoPtr[theForm.fVarInfoIndex[i]];
    // Text areas are skipped here just as they are above, so a sample never names a temporary that
    // was not declared.
    if (v.fWvItemType != eWvItemType_FormTextArea) WriteVarStoreSample(run, page, v);
  }
  Fputs("\treturn;\n}\n\n\n", var);
}

void WriteStructuredAccessPageRoutines(Run& run, Page& page) {
  // The fetch routine must come before the accessors: WriteVariableAccessors can turn a value
  // list's C type into Unsigned32, after which the sample for its text would be a plain "= 0;"
  // instead of a copy into a character array.
  WritePageVarFetchFunction(run, page);
  Fputs(
      "/* ************************************************************ */\n/* *    Automatic "
      "Structured Access Page and "
      "Form routines    * */\n/* ************************************************************ "
      "*/\n\n",
      run.VarFile());
  for (int i = 0; i < page.access.currentVarNumber; ++i)
    WriteVariableAccessors(run, page, page.access.varsInfoPtr[i]);
  // Plain repeat groups are passed over, since only structured ones have the count field that the
  // generated function reads.
  for (int i = 0; i <= page.currentRepeatGroupIndex; ++i) {
    if (page.repeatGroupInfoPtr[i].fRepeatGroupStructuredFlag)
      WriteRepeatGroupAccessor(run, page.repeatGroupInfoPtr[i]);
  }
}

}  // namespace tagsmith

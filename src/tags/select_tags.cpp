#include "tags/select_tags.h"

#include <string>

#include "common/diagnostics.h"
#include "cwriter/access_functions.h"
#include "cwriter/item_writers.h"
#include "cwriter/structured_access.h"
#include "tags/form_tags.h"
#include "text/text_item.h"

namespace tagsmith {

namespace {

// Text types shown in a fixed number of characters, which a variable list
// must be given.
bool IsFixedWidthTextType(eWvTextType theTextType) {
  return theTextType == eWvTextType_ASCII_Fixed || theTextType == eWvTextType_Hex ||
         theTextType == eWvTextType_HexColonForm || theTextType == eWvTextType_DotForm;
}

// DeclareWvJavaScriptPtr for a tag read earlier: the select record is
// written with its first option, when the parser's script state is the
// option's.
void DeclareScriptPointer(PageContext& cx, bool theCollectedFlag) {
  cx.page.javaScriptPtrProvidedFlag = !theCollectedFlag;
  WriteWvJavaScriptPtrTokenExtern(cx.run, cx.page, cx.tag);
}

// VALUE compressed with the dictionaries into a C string text that brings
// its own quotes.
Result CompressValueToken(PageContext& cx) {
  for (const char c : cx.tag.valueToken)
    RETURN_IF_FAILED(
        ProcessNullTerminatedItemCharacter(cx.text, static_cast<unsigned char>(c), true));
  RETURN_IF_FAILED(FinishNullTerminatedItem(cx.text, true));
  cx.tag.valueToken = cx.builder.tempToken;
  return Result::Ok;
}

// The text of an HTML option: the words and blanks after the tag, up to the
// first other token, compressed into builder.tempToken; the text as written
// (at most 234 characters) goes to theOptionText. A "</OPTION>" belongs to
// the option and is consumed; any other token (a line end, the next option,
// "</SELECT>", a comment, a form tag, the end of the file) is given back to
// the page, so that nothing after the option is lost. Blanks around the
// words are left out, as a browser leaves them out of an option's value.
Result GetOptionText(PageContext& cx, std::string& theOptionText) {
  // Page text inside a list is never written: what was collected before
  // the option is not part of it.
  PurgeNullTerminatedItem(cx.builder);
  theOptionText.clear();
  std::string blanks;
  bool wordsFlag = false;
  const auto add = [&cx, &theOptionText](char theCharacter) {
    if (theOptionText.size() < kTokenLimit) theOptionText.push_back(theCharacter);
    return ProcessNullTerminatedItemCharacter(cx.text, static_cast<unsigned char>(theCharacter),
                                              true);
  };
  for (;;) {
    char value = 0;
    const eTokenCode code = cx.tokenizer.GetToken(eDetectSet_Html, cx.Modes(), value);
    if (code == eTokenCode_WhiteSpace) {
      if (wordsFlag) blanks.push_back(value);
      continue;
    }
    if (code != eTokenCode_String) {
      if (code != eTokenCode_OptionEnd) cx.tokenizer.HoldToken(code, value);
      break;
    }
    for (const char c : blanks) RETURN_IF_FAILED(add(c));
    blanks.clear();
    for (const char c : cx.tokenizer.StringBuffer()) RETURN_IF_FAILED(add(c));
    wordsFlag = true;
  }
  RETURN_IF_FAILED(FinishNullTerminatedItem(cx.text, true));
  if (cx.builder.tempToken.empty()) {
    PrintLineErr(cx.run, 1, "no item text for an option");
    return Result::Failed;
  }
  return Result::Ok;
}

// Starts a fixed list: the option names and the select's own values, kept
// until its record is written with the first option.
void IntializeSelect(PageContext& cx) {
  const Page& page = cx.page;
  const TagValues& tag = cx.tag;
  SelectState& list = cx.page.select;
  list.openFlag = true;
  list.itemCount = 0;
  list.lastWvItemNumber = 0;
  list.selectItemNumber = page.currentItemNumber;
  list.selectParsingJavaScript = page.parsingJavaScript;
  list.itemIdentifierPrefixToken =
      tag.wvIdentifierToken.empty()
          ? BuildDefaultItemIdentifier(cx.run, page.currentItemNumber + 1) + "_Option"
          : tag.wvIdentifierToken + "_Option";
  list.savedDynamicFlag = tag.wvDynamicFlag;
  list.savedGetType = tag.getType;
  list.savedSetType = tag.setType;
  list.savedNameToken = tag.nameToken;
  list.savedWvGetPtrToken = tag.wvGetPtrToken;
  list.savedWvIdentifierToken = tag.wvIdentifierToken;
  list.savedWvJavaScriptPtrToken = tag.wvJavaScriptPtrToken;
  list.savedWvResetPtrToken = tag.wvResetPtrToken;
  list.savedWvSetPtrToken = tag.wvSetPtrToken;
  list.savedSize_ListLengthToken = tag.size_ListLengthToken;
  list.savedWvItemNumberToken.clear();
  list.savedValueToken.clear();
  list.savedValueTokenHasQuotes = false;
}

Result ProcessWvFormSingleSelectBody(PageContext& cx) {
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (tag.wvDynamicFlag) {
    tag.getType = eVarWvType_Complex;
    tag.setType = eVarWvType_Complex;
  }
  page.CurrentEntry().fItemType =
      tag.wvDynamicFlag ? eWvItemType_FormFixedSingleDyn : eWvItemType_FormFixedSingleSelect;
  RETURN_IF_FAILED(CreateWvGetPtrAndWvSetPtr(cx, eWvItemType_LastItemInList));
  RETURN_IF_FAILED(WriteMiscTypeExterns(cx.run, page, tag, eExternType_WvOneOfSeveral));
  page.select.multipleSelectFlag = false;
  page.currentParseMode = eParseMode_SingleSelect;
  IntializeSelect(cx);
  return Result::Ok;
}

// A multi select declares no access of its own: each option has its own.
Result ProcessWvFormMultiSelectBody(PageContext& cx) {
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (tag.wvDynamicFlag) {
    tag.getType = eVarWvType_Complex;
    tag.setType = eVarWvType_Complex;
  }
  page.CurrentEntry().fItemType =
      tag.wvDynamicFlag ? eWvItemType_FormFixedMultiDyn : eWvItemType_FormFixedMultiSelect;
  page.select.multipleSelectFlag = true;
  page.currentParseMode = eParseMode_MultiSelect;
  IntializeSelect(cx);
  return Result::Ok;
}

// The select record, written when its first option is known.
Result WriteSelectRecord(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  SelectState& list = page.select;
  tag.wvJavaScriptPtrToken = list.savedWvJavaScriptPtrToken;
  tag.nameToken = list.savedNameToken;
  DeclareScriptPointer(cx, list.selectParsingJavaScript);

  const char* typeName = "wvFixedSingleSelectFormItem";
  if (list.multipleSelectFlag && list.savedDynamicFlag) {
    typeName = "wvFixedMultiDynSelectFormItem";
    RETURN_IF_FAILED(AddResetRoutine(cx, eResetType_DynamicCheckbox));
  } else if (list.multipleSelectFlag) {
    typeName = "wvFixedMultiSelectFormItem";
  }
  // The record is named as the select's item, whose number the page has
  // counted on since.
  const int itemNumber = page.currentItemNumber;
  page.currentItemNumber = list.selectItemNumber;
  StartItem(run, page, tag, typeName, list.savedWvIdentifierToken, false);
  page.currentItemNumber = itemNumber;
  tag.size_ListLengthToken = list.savedSize_ListLengthToken;
  const bool scriptComma = run.settings.useJavaScriptFlag;

  WriteItemStartStruct(run);
  WriteNameToken(run, tag);
  WriteOptionPtr(run, page, tag, eItemIdentifierUse_Field, false, list.itemIdentifierPrefixToken,
                 list.itemCount, list.multipleSelectFlag);
  if (!list.multipleSelectFlag) {
    WriteWvGetPtrToken(run, tag);
    WriteWvSetPtrToken(run, tag);
    WriteWvTypes(run, tag, true);
    WriteListLength(run, tag, scriptComma);
  } else if (list.savedDynamicFlag) {
    WriteListLength(run, tag, true);
    WriteWvResetPtrToken(run, tag, scriptComma, true);
  } else {
    WriteListLength(run, tag, scriptComma);
  }
  WriteWvJavaScriptPtrToken(run, tag);
  return Result::Ok;
}

// The pending option's record, pointing to the next option or, at the end
// of the list, to nothing.
Result WriteOptionRecord(PageContext& cx, bool theEndFlag, bool theHasQuotesFlag) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  SelectState& list = page.select;
  if (list.multipleSelectFlag)
    RETURN_IF_FAILED(WriteMiscTypeExterns(run, page, tag, eExternType_Boolean));
  WriteOptionPtr(run, page, tag, eItemIdentifierUse_Definition, false,
                 list.itemIdentifierPrefixToken, list.itemCount, list.multipleSelectFlag);
  WriteItemStartStruct(run);
  WriteOptionPtr(run, page, tag, eItemIdentifierUse_Field, theEndFlag,
                 list.itemIdentifierPrefixToken, list.itemCount, list.multipleSelectFlag);
  // A value text that came out empty still needs its quotes.
  WriteValueToken(run, tag, !theHasQuotesFlag || tag.valueToken.empty(), true);
  if (list.multipleSelectFlag) {
    WriteWvGetPtrToken(run, tag);
    WriteWvSetPtrToken(run, tag);
    WriteWvTypes(run, tag, false);
  } else {
    list.lastWvItemNumber = WriteWvItemNumber(run, tag, list.lastWvItemNumber, false);
  }
  return Result::Ok;
}

// One selection list tag's message: an opening on the tag's line, then the
// tag it is about.
Result Refuse(Run& run, const char* theOpeningPtr, const std::string& theContinuation) {
  PrintLineErr(run, 1, "%s", theOpeningPtr);
  PrintErr(run, "%s", theContinuation.c_str());
  return Result::Failed;
}

// The four variable list tags: theDynamicTagFlag for the Dyn tags,
// theValueFlag for the var-value ones.
Result ProcessWvFormVariableSelectBody(PageContext& cx, bool theDynamicTagFlag, bool theValueFlag) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (theDynamicTagFlag) tag.wvDynamicFlag = true;
  const char* opening =
      page.header.pageStructuredAccessFlag && (tag.multipleFlag || theDynamicTagFlag)
          ? "Structured Access not allowed"
      : tag.nameToken.empty() ? "no \"NAME\" keyword"
      : IsFixedWidthTextType(tag.wvTextType) && tag.wvFieldWidthToken.empty()
          ? "no \"WvFieldWidth\" keyword"
      : tag.multipleFlag && tag.wvResetPtrToken.empty()
          ? "\"MULTIPLE\" keyword, but no \"WvResetPtr\" keyword"
      : !tag.multipleFlag && !tag.wvResetPtrToken.empty()
          ? "\"WvResetPtr\" keyword, but no \"MULTIPLE\" keyword"
          : nullptr;
  if (opening != nullptr) {
    return Refuse(run, opening,
                  std::string(" for \"<!-- WvFormVar") + (theValueFlag ? "Value" : "iable") +
                      "Select" + (theDynamicTagFlag ? "Dyn" : "") + " -- >\" tag\n");
  }
  if (tag.wvDynamicFlag) {
    tag.getType = eVarWvType_Complex;
    tag.setType = eVarWvType_Complex;
  }
  static constexpr eWvItemType kItemTypes[2][2][2] = {
      // [var-value][multiple][dynamic]
      {{eWvItemType_FormVariableSingleSelect, eWvItemType_FormVariableSingleDyn},
       {eWvItemType_FormVariableMultiSelect, eWvItemType_FormVariableMultiDyn}},
      {{eWvItemType_FormVarValueSingleSelect, eWvItemType_FormVarValueSingleDyn},
       {eWvItemType_FormVarValueMultiSelect, eWvItemType_FormVarValueMultiDyn}},
  };
  page.CurrentEntry().fItemType = kItemTypes[theValueFlag][tag.multipleFlag][tag.wvDynamicFlag];
  RETURN_IF_FAILED(CreateWvGetPtrAndWvSetPtr(cx, eWvItemType_LastItemInList));
  RETURN_IF_FAILED(WriteMiscTypeExterns(
      run, page, tag, theValueFlag ? eExternType_VarValueSelect : eExternType_VariableSelect));
  if (tag.multipleFlag) RETURN_IF_FAILED(AddResetRoutine(cx, eResetType_VariableSelect));
  DeclareWvJavaScriptPtr(cx);

  const bool scriptComma = run.settings.useJavaScriptFlag;
  StartItem(run, page, tag, "wvVariableSelectFormItem", page.CurrentEntry().fIdentifierPtr, false);
  WriteItemStartStruct(run);
  WriteNameToken(run, tag);
  if (tag.multipleFlag) {
    WriteWvResetPtrToken(run, tag, true, false);
  } else {
    Fputs("\t(wvResetVarSelectPtr) 0,\n", run.PageFile());
  }
  WriteWvGetPtrToken(run, tag);
  WriteWvSetPtrToken(run, tag);
  WriteWvTypes(run, tag, true);
  WriteWvTextType(run, tag);
  Fcat(run.PageFile(), "\t",
       IsFixedWidthTextType(tag.wvTextType) ? tag.wvFieldWidthToken.c_str() : "0", ",\n");
  WriteListLength(run, tag, scriptComma);
  WriteWvJavaScriptPtrToken(run, tag);
  WriteItemEndStruct(run);
  return Result::Ok;
}

}  // namespace

Result ProcessHtmlFormSelect(PageContext& cx) {
  cx.page.ignoreHtmlWhiteSpaceThroughEolFlag = true;
  return cx.tag.multipleFlag ? ProcessWvFormMultiSelect(cx) : ProcessWvFormSingleSelect(cx);
}

Result ProcessWvFormSingleSelect(PageContext& cx) {
  if (cx.tag.nameToken.empty()) {
    PrintLineErr(cx.run, 1, "no \"NAME\" keyword for \"<%s >\" tag\n",
                 cx.page.wvCommentFlag ? "-- WvFormSingleSelect --" : "SELECT");
    return Result::Failed;
  }
  return ProcessWvFormSingleSelectBody(cx);
}

Result ProcessWvFormSingleSelectDyn(PageContext& cx) {
  if (cx.tag.nameToken.empty()) {
    PrintLineErr(cx.run, 1, "no \"NAME\" keyword for \"<!-- WvFormSingleSelectDyn -->\" tag\n");
    return Result::Failed;
  }
  cx.tag.wvDynamicFlag = true;
  return ProcessWvFormSingleSelectBody(cx);
}

Result ProcessWvFormMultiSelect(PageContext& cx) {
  const TagValues& tag = cx.tag;
  const char* opening = tag.nameToken.empty() ? "no \"NAME\" keyword for"
                        : tag.wvDynamicFlag && tag.wvResetPtrToken.empty()
                            ? "\"WvDynamic\" keyword, but no \"WvResetPtr\" keyword in"
                            : nullptr;
  if (opening != nullptr) {
    return Refuse(cx.run, opening,
                  std::string(" \"<") +
                      (cx.page.wvCommentFlag ? "-- WvFormMultiSelect --" : "SELECT MULTIPLE") +
                      " >\" tag\n");
  }
  return ProcessWvFormMultiSelectBody(cx);
}

Result ProcessWvFormMultiSelectDyn(PageContext& cx) {
  const char* opening = cx.tag.nameToken.empty()         ? "no \"NAME"
                        : cx.tag.wvResetPtrToken.empty() ? "no \"WvResetPtr"
                                                         : nullptr;
  if (opening != nullptr)
    return Refuse(cx.run, opening, "\" keyword for \"<!-- WvFormMultiSelectDyn -- >\" tag\n");
  cx.tag.wvDynamicFlag = true;
  return ProcessWvFormMultiSelectBody(cx);
}

Result ProcessWvFormVariableSelect(PageContext& cx) {
  return ProcessWvFormVariableSelectBody(cx, false, false);
}
Result ProcessWvFormVariableSelectDyn(PageContext& cx) {
  return ProcessWvFormVariableSelectBody(cx, true, false);
}
Result ProcessWvFormVarValueSelect(PageContext& cx) {
  return ProcessWvFormVariableSelectBody(cx, false, true);
}
Result ProcessWvFormVarValueSelectDyn(PageContext& cx) {
  return ProcessWvFormVariableSelectBody(cx, true, true);
}

Result ProcessHtmlSelectOption(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  SelectState& list = page.select;
  // An option names the option after it, so it needs an open list to be in.
  if (!list.openFlag) {
    PrintLineErr(run, 1, "\"<OPTION >\" tag was detected when not in a select list\n");
    return Result::Failed;
  }
  // After a select or option tag the first HTML option is that tag's sample.
  const bool sampleFlag = page.ignoreHtmlFlag && !page.ignoredFirstHtmlItemFlag;
  std::string nameText;
  if (!page.wvCommentFlag) {
    std::string optionText;
    RETURN_IF_FAILED(GetOptionText(cx, optionText));
    if (!tag.valueToken.empty()) {
      nameText = tag.valueToken;
      RETURN_IF_FAILED(CompressValueToken(cx));
    } else {
      nameText = optionText;
      tag.valueToken = cx.builder.tempToken;
    }
  } else if (!sampleFlag) {
    if (tag.valueToken.empty()) {
      PrintLineErr(run, 1, "no \"VALUE\" keyword for \"<!-- Wv%sSelectOption -- >\" tag\n",
                   list.multipleSelectFlag ? "Multi" : "Single");
      return Result::Failed;
    }
    nameText = tag.valueToken;
    RETURN_IF_FAILED(CompressValueToken(cx));
  }
  if (sampleFlag) {
    page.ignoredFirstHtmlItemFlag = true;
    return Result::Ok;
  }

  // Each option of a multi select is a choice of its own, with its own access.
  if (list.multipleSelectFlag) {
    if (tag.wvGetPtrToken.empty())
      RETURN_IF_FAILED(CreateVariableName(run, nameText, tag.wvGetPtrToken));
    if (tag.wvSetPtrToken.empty())
      RETURN_IF_FAILED(CreateVariableName(run, nameText, tag.wvSetPtrToken));
    if (page.header.pageStructuredAccessFlag) {
      tag.nameToken = list.savedNameToken + "_" + std::to_string(list.itemCount);
      tag.getType = eVarWvType_Complex;
      tag.setType = eVarWvType_Complex;
      RETURN_IF_FAILED(AddItemToVarsLists(run, page, tag, eWvItemType_FormFixedMultiSelect,
                                          kFormElementListBits));
    }
  }
  RETURN_IF_FAILED(ProcessPreviousSelectItem(cx, false, true));
  page.ignoreHtmlFlag = false;
  return Result::Ok;
}

Result ProcessWvSingleSelectOption(PageContext& cx) {
  if (cx.page.select.multipleSelectFlag) {
    PrintLineErr(cx.run, 1,
                 "an \"<!-- WvSingleSelectOption -->\" tag was detected with an \"<!-- "
                 "WvFormMultiSelect -->\" tag\n");
    return Result::Failed;
  }
  return ProcessHtmlSelectOption(cx);
}

Result ProcessWvMultiSelectOption(PageContext& cx) {
  if (!cx.page.select.multipleSelectFlag) {
    PrintLineErr(cx.run, 1,
                 "an \"<!-- WvMultiSelectOption -->\" tag was detected with an \"<!-- "
                 "WvFormSingleSelect -->\" tag\n");
    return Result::Failed;
  }
  return ProcessHtmlSelectOption(cx);
}

Result ProcessWvEndSelect(PageContext& cx) {
  const Result result = ProcessPreviousSelectItem(cx, true, true);
  cx.page.ignoreHtmlFlag = false;
  cx.page.currentParseMode = eParseMode_NormalHtml;
  return result;
}

Result ProcessPreviousSelectItem(PageContext& cx, bool theEndFlag, bool theHasQuotesFlag) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  SelectState& list = page.select;
  PurgeNullTerminatedItem(cx.builder);
  if (theEndFlag) list.openFlag = false;

  // The option just read waits while the pending one is written.
  const eVarWvType getType = tag.getType;
  const eVarWvType setType = tag.setType;
  const std::string getPtr = tag.wvGetPtrToken;
  const std::string itemNumber = tag.wvItemNumberToken;
  const std::string setPtr = tag.wvSetPtrToken;
  const std::string value = tag.valueToken;
  tag.getType = list.savedGetType;
  tag.setType = list.savedSetType;
  tag.wvGetPtrToken = list.savedWvGetPtrToken;
  tag.wvItemNumberToken = list.savedWvItemNumberToken;
  tag.wvResetPtrToken = list.savedWvResetPtrToken;
  tag.wvSetPtrToken = list.savedWvSetPtrToken;
  tag.valueToken = list.savedValueToken;
  const bool pendingHasQuotesFlag = list.savedValueTokenHasQuotes;

  if (!theEndFlag) {
    WriteOptionPtr(run, page, tag, eItemIdentifierUse_Declaration, false,
                   list.itemIdentifierPrefixToken, list.itemCount, list.multipleSelectFlag);
  }
  if (list.itemCount == 0) {
    if (theEndFlag) {
      PrintLineErr(run, 1, "there were no options with a select tag\n");
      return Result::Failed;
    }
    RETURN_IF_FAILED(WriteSelectRecord(cx));
  } else {
    RETURN_IF_FAILED(WriteOptionRecord(cx, theEndFlag, pendingHasQuotesFlag));
  }
  WriteItemEndStruct(run);
  ++list.itemCount;
  // The select took its place in the lists when its tag was read; its
  // options take none.
  RETURN_IF_FAILED(FinishItem(run, page, tag, false, true));

  if (!theEndFlag) {
    list.savedGetType = getType;
    list.savedSetType = setType;
    list.savedWvGetPtrToken = getPtr;
    list.savedWvItemNumberToken = itemNumber;
    list.savedWvSetPtrToken = setPtr;
    list.savedValueToken = value;
    list.savedValueTokenHasQuotes = theHasQuotesFlag;
  }
  return Result::Ok;
}

}  // namespace tagsmith

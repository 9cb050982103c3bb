/*
 * Turns the form tags of a page into C records in the page file and keeps the tables of forms and
 * radio groups they refer to. A form header takes the next slot of page.formsInfo and sets
 * page.inFormFlag, which the closing tag clears. An element handler checks its keywords, settles
 * the names of its access functions, writes their declarations, and then lets StartItem open the
 * record whose fields follow in order. That order matters because the generated C needs each
 * declaration ahead of the initializer that uses it. Handlers share their state through the
 * PageContext, and a refused tag prints a message and returns Result::Failed.
 */
#include "tags/form_tags.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/diagnostics.h"
#include "common/internal_error.h"
#include "cwriter/access_functions.h"
#include "cwriter/item_writers.h"
#include "cwriter/structured_access.h"
#include "tags/handlers.h"
#include "tags/soft_page_items.h"
#include "text/text_item.h"

namespace tagsmith {

namespace {

// The input tag as messages show it: "<INPUT TYPE=TEXT >" or
// "<!-- WvFormInput TYPE=TEXT -->".
struct InputTagWords {
  // Goes straight after the opening angle bracket of the message, so the comment form brings its
  // own "!-- ".
  const char* fTagPtr;
  // Goes just before the closing angle bracket; it is empty for an HTML tag, which leaves only the
  // blank of the format string.
  const char* fEndPtr;
};

InputTagWords InputTag(const Page& page) {
  return page.wvCommentFlag ? InputTagWords{"!-- WvFormInput", "--"} : InputTagWords{"INPUT", ""};
}

// Works on the type as the tag gave it, not on the list entry's type, which the handlers may
// change to a dynamic variant. Any other value gives an empty word, so the message still prints.
const char* InputTypeWord(unsigned char theType) {
  switch (theType) {
    case eWvItemType_FormAsciiText: return "TEXT";
    case eWvItemType_FormPasswordText: return "PASSWORD";
    case eWvItemType_FormHiddenText: return "HIDDEN";
    case eWvItemType_FormSubmit: return "SUBMIT";
    case eWvItemType_FormReset: return "RESET";
    case eWvItemType_FormCheckbox: return "CHECKBOX";
    case eWvItemType_FormButton: return "BUTTON";
    case eWvItemType_FormRadioButton: return "RADIO";
    case eWvItemType_FormFile: return "FILE";
    case eWvItemType_FormImage: return "IMAGE";
    default: return "";
  }
}

// Separates an element's last field from the script pointer that follows it
// when scripts are on.
const char* ScriptComma(const Run& run) { return run.settings.useJavaScriptFlag ? "," : ""; }

// A message of an opening and a continuation; the handler then fails.
Result Refuse(Run& run, const char* theOpeningPtr, const char* theContinuationPtr) {
  // Both texts go through "%s", so a percent sign in them is printed and not taken as a format.
  PrintLineErr(run, 1, "%s", theOpeningPtr);
  PrintErr(run, "%s", theContinuationPtr);
  return Result::Failed;
}

// Overrides whatever access types the keywords chose. Call it before the declarations and the
// record are written, since both are produced from these tag values.
void SetComplexTypes(TagValues& tag) {
  tag.getType = eVarWvType_Complex;
  tag.setType = eVarWvType_Complex;
}

// The access fields every named element starts with.
void WriteNameAndPointers(PageContext& cx) {
  // The record is a positional C initializer, so name, get pointer and set pointer must stay in
  // this order.
  WriteNameToken(cx.run, cx.tag);
  WriteWvGetPtrToken(cx.run, cx.tag);
  WriteWvSetPtrToken(cx.run, cx.tag);
}

// VALUE compressed into C string pieces and phrase macros, with its quotes.
Result MakeValueTokenANti(PageContext& cx) {
  // Passing true for every character lets the generated line break anywhere in the value, unlike
  // display text, which breaks only around white space and at the end.
  for (const char c : cx.tag.valueToken)
    RETURN_IF_FAILED(
        ProcessNullTerminatedItemCharacter(cx.text, static_cast<unsigned char>(c), true));
  RETURN_IF_FAILED(FinishNullTerminatedItem(cx.text, true));
  // The finished literal is left in the builder's tempToken. It replaces the raw VALUE, so this
  // must run once per tag and before WriteValueToken.
  cx.tag.valueToken = cx.builder.tempToken;
  return Result::Ok;
}

// An empty group name marks a free record, so free records are passed over even when theName is
// empty. The search covers the whole page, not just the current form, and the names must match
// exactly.
RadioButtonGroupInfo* FindRadioGroup(Page& page, const std::string& theName) {
  for (RadioButtonGroupInfo& group : page.radioButtonGroups) {
    if (!group.fGroupNamePtr.empty() && group.fGroupNamePtr == theName) return &group;
  }
  return nullptr;
}

// The first free group record, or a message when all are taken.
RadioButtonGroupInfo* FreeRadioGroup(PageContext& cx) {
  for (RadioButtonGroupInfo& group : cx.page.radioButtonGroups) {
    // The record still counts as free until CreateNewRadioGroup stores a name in it.
    if (group.fGroupNamePtr.empty()) return &group;
  }
  PrintLineErr(cx.run, 1, "too many radio button groups on the page (at most %d)\n",
               kRadioButtonGroupCount);
  return nullptr;
}

// Takes a free group record for NAME and writes the group's record, which
// holds the access to the group's choice; its buttons refer to it.
Result CreateNewRadioGroup(PageContext& cx, RadioButtonGroupInfo& theGroup,
                           const std::string& theIdentifier) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  // Positions count from 1. On a page named "Status" the first record gets the identifier
  // "PgStatus_RadioGroup_1" and the third "PgStatus_RadioGroup_3", unless the tag supplied an
  // identifier.
  const int position = static_cast<int>(&theGroup - page.radioButtonGroups.data()) + 1;
  theGroup.fGroupNamePtr = tag.nameToken;
  theGroup.fIdentifierPtr = theIdentifier.empty() ? "Pg" + run.source.pageNameBuffer +
                                                        "_RadioGroup_" + std::to_string(position)
                                                  : theIdentifier;
  // Settles the access names first, because the declarations and the record below both use them.
  RETURN_IF_FAILED(CreateWvGetPtrAndWvSetPtr(cx, eWvItemType_FormRadioButton));
  // Numbering starts afresh for each group; ProcessWvFormInputRadioButton carries it on from
  // button to button.
  theGroup.fCurrentButtonNumber = 0;
  RETURN_IF_FAILED(WriteMiscTypeExterns(run, page, tag, eExternType_WvOneOfSeveral));
  // The record is a file-level definition of its own, so it has to be complete before a button's
  // record is opened. The buttons take its address.
  Fcat(run.PageFile(), "static wvRadioGroupInfo ", theGroup.fIdentifierPtr, " =");
  WriteItemStartStruct(run);
  WriteNameAndPointers(cx);
  // The types are the last fields here, so false leaves out the comma that would follow them.
  WriteWvTypes(run, tag, false);
  WriteItemEndStruct(run);
  return Result::Ok;
}

Result ProcessWvFormInputText(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (tag.nameToken.empty()) {
    const InputTagWords words = InputTag(page);
    PrintLineErr(run, 1, "no \"NAME\" keyword for \"<%s TYPE=%s %s>\" tag\n", words.fTagPtr,
                 InputTypeWord(tag.type), words.fEndPtr);
    return Result::Failed;
  }
  // Without MAXLENGTH the visible size is also the limit: SIZE=20 alone writes 20 for both fields.
  if (tag.maxLengthToken.empty()) tag.maxLengthToken = tag.sizeToken;
  // Only the list entry gets the dynamic type; tag.type keeps the plain one. The complex types
  // must be set before the access names and declarations are made from them.
  if (tag.wvDynamicFlag) {
    SetComplexTypes(tag);
    ItemInfo& entry = page.CurrentEntry();
    switch (tag.type) {
      case eWvItemType_FormAsciiText: entry.fItemType = eWvItemType_FormTextDyn; break;
      case eWvItemType_FormPasswordText: entry.fItemType = eWvItemType_FormPasswordDyn; break;
      case eWvItemType_FormHiddenText: entry.fItemType = eWvItemType_FormHiddenDyn; break;
      // With any other type the entry keeps the item type it already has.
      default: break;
    }
  }
  // No particular item type is needed here. Any type but a button lets a missing set function get
  // a name derived from NAME.
  RETURN_IF_FAILED(CreateWvGetPtrAndWvSetPtr(cx, eWvItemType_LastItemInList));
  RETURN_IF_FAILED(WriteWvTextTypeExterns(run, page, tag));
  StartItem(run, page, tag, "wvTextFormItem", page.CurrentEntry().fIdentifierPtr, false);
  WriteItemStartStruct(run);
  WriteNameAndPointers(cx);
  WriteWvTypes(run, tag, true);
  WriteWvTextType(run, tag);
  // The two numbers are the last fields unless a script pointer follows. With scripts on, 20 and
  // 40 come out as "20," and "40,"; with scripts off, the second has no comma.
  Fcat(run.PageFile(), "\t", tag.sizeToken, ",\n\t", tag.maxLengthToken, ScriptComma(run), "\n");
  WriteWvJavaScriptPtrToken(run, tag);
  WriteItemEndStruct(run);
  return Result::Ok;
}

Result ProcessWvFormInputButton(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  // These buttons have no access functions; the label from VALUE is all their record holds besides
  // the script pointer, so it is required.
  if (tag.valueToken.empty()) {
    const InputTagWords words = InputTag(page);
    PrintLineErr(run, 1, "no \"VALUE\" keyword for \"<%s TYPE=%s %s>\" tag\n", words.fTagPtr,
                 InputTypeWord(tag.type), words.fEndPtr);
    return Result::Failed;
  }
  StartItem(run, page, tag, "wvButtonFormItem", page.CurrentEntry().fIdentifierPtr, false);
  WriteItemStartStruct(run);
  RETURN_IF_FAILED(MakeValueTokenANti(cx));
  // The compressed value brings its own quotes.
  WriteValueToken(run, tag, false, run.settings.useJavaScriptFlag);
  WriteWvJavaScriptPtrToken(run, tag);
  WriteItemEndStruct(run);
  return Result::Ok;
}

// Shared by check boxes, buttons and named submits. theCheckboxFlag selects Boolean access, and
// without it the access is to text. Callers must already have checked NAME, and WvResetPtr too for
// a dynamic check box, because nothing here does.
Result ProcessWvCheckboxFormItemBody(PageContext& cx, bool theCheckboxFlag) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (tag.wvDynamicFlag) {
    SetComplexTypes(tag);
    // Comes before the access names are made, because a structured page lists the element under
    // the entry's type as it stands then.
    if (theCheckboxFlag) page.CurrentEntry().fItemType = eWvItemType_FormCheckboxDyn;
  }
  // The entry's type matters on an ordinary page too: a FormButton gets no set function derived
  // from its name.
  RETURN_IF_FAILED(CreateWvGetPtrAndWvSetPtr(cx, page.CurrentEntry().fItemType));
  if (theCheckboxFlag) {
    RETURN_IF_FAILED(WriteMiscTypeExterns(run, page, tag, eExternType_Boolean));
  } else {
    RETURN_IF_FAILED(WriteWvTextTypeExterns(run, page, tag));
  }
  // A dynamic check box stands for an array of boxes, cleared by its own
  // reset routine before a submission sets the checked ones.
  const bool dynamicCheckboxFlag = theCheckboxFlag && tag.wvDynamicFlag;
  // The reset routine is declared ahead of the record, which refers to it by name.
  if (dynamicCheckboxFlag) RETURN_IF_FAILED(AddResetRoutine(cx, eResetType_DynamicCheckbox));
  StartItem(run, page, tag, dynamicCheckboxFlag ? "wvDynCheckboxFormItem" : "wvCheckboxFormItem",
            page.CurrentEntry().fIdentifierPtr, false);
  WriteItemStartStruct(run);
  WriteNameAndPointers(cx);
  // The reset pointer always follows the types of a dynamic check box, so their comma is fixed.
  // Otherwise only the script pointer can follow, and the comma depends on whether scripts are on.
  if (dynamicCheckboxFlag) {
    WriteWvTypes(run, tag, true);
    WriteWvResetPtrToken(run, tag, run.settings.useJavaScriptFlag, true);
  } else {
    WriteWvTypes(run, tag, run.settings.useJavaScriptFlag);
  }
  WriteWvJavaScriptPtrToken(run, tag);
  WriteItemEndStruct(run);
  return Result::Ok;
}

Result ProcessWvFormButtonOrCheckbox(PageContext& cx) {
  Run& run = cx.run;
  TagValues& tag = cx.tag;
  // NAME is tested first, so a tag that lacks both keywords gets one message, about NAME.
  const char* opening = tag.nameToken.empty() ? "no \"NAME\" keyword for"
                        : tag.wvDynamicFlag && tag.wvResetPtrToken.empty()
                            ? "no \"WvResetPtr\" keyword, but \"WvDynamic\" keyword in"
                            : nullptr;
  if (opening != nullptr) {
    const InputTagWords words = InputTag(cx.page);
    PrintLineErr(run, 1, "%s", opening);
    PrintErr(run, " \"<%s TYPE=%s %s>\" tag\n", words.fTagPtr, InputTypeWord(tag.type),
             words.fEndPtr);
    return Result::Failed;
  }
  // A BUTTON passes false here and so takes the text access path.
  return ProcessWvCheckboxFormItemBody(cx, tag.type == eWvItemType_FormCheckbox);
}

// The first button of a NAME creates the group from its own access keywords, and later buttons
// only refer to it. Two buttons named Speed therefore give one group record and two button
// records, and access keywords on the second do not change the group.
Result ProcessWvFormInputRadioButton(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  const char* missing = tag.nameToken.empty() ? "NAME" : tag.valueToken.empty() ? "VALUE" : nullptr;
  if (missing != nullptr) {
    const InputTagWords words = InputTag(page);
    PrintLineErr(run, 1, "no \"%s\" keyword for \"<%s TYPE=RADIO %s>\" tag\n", missing,
                 words.fTagPtr, words.fEndPtr);
    return Result::Failed;
  }
  // Done before the group is looked up, since a new group's record takes its access types from
  // this tag.
  if (tag.wvDynamicFlag) {
    SetComplexTypes(tag);
    page.CurrentEntry().fItemType = eWvItemType_FormRadioButtonDyn;
  }
  RadioButtonGroupInfo* group = FindRadioGroup(page, tag.nameToken);
  if (group == nullptr) {
    group = FreeRadioGroup(cx);
    if (group == nullptr) return Result::Failed;
    // The empty identifier asks for the generated group name.
    RETURN_IF_FAILED(CreateNewRadioGroup(cx, *group, ""));
  }
  StartItem(run, page, tag, "wvRadioButtonFormItem", page.CurrentEntry().fIdentifierPtr, false);
  WriteItemStartStruct(run);
  Fcat(run.PageFile(), "\t&", group->fIdentifierPtr, ",\n");
  WriteValueToken(run, tag, true, true);
  // The number that comes back is kept in the group, so that the next button of the same name
  // continues from it.
  group->fCurrentButtonNumber =
      WriteWvItemNumber(run, tag, group->fCurrentButtonNumber, run.settings.useJavaScriptFlag);
  WriteWvJavaScriptPtrToken(run, tag);
  WriteItemEndStruct(run);
  return Result::Ok;
}

// A file element writes no get or set pointers, so no access names or declarations are prepared
// for it.
Result ProcessWvFormInputFile(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (tag.nameToken.empty()) {
    const InputTagWords words = InputTag(page);
    PrintLineErr(run, 1, "no \"NAME\" keyword for \"<%s TYPE=FILE %s>\" tag\n", words.fTagPtr,
                 words.fEndPtr);
    return Result::Failed;
  }
  if (tag.maxLengthToken.empty()) tag.maxLengthToken = tag.sizeToken;
  StartItem(run, page, tag, "wvFileFormItem", page.CurrentEntry().fIdentifierPtr, false);
  WriteItemStartStruct(run);
  WriteNameToken(run, tag);
  Fcat(run.PageFile(), "\t", tag.sizeToken, ",\n\t", tag.maxLengthToken, ScriptComma(run), "\n");
  WriteWvJavaScriptPtrToken(run, tag);
  WriteItemEndStruct(run);
  return Result::Ok;
}

Result ProcessWvFormTextAreaKeywords(PageContext& cx, bool theBufferFlag) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (tag.nameToken.empty()) {
    PrintLineErr(run, 1, "no \"NAME\" keyword");
    PrintErr(run, " for \"<");
    // The message is put together in pieces so that it shows the tag as written: the buffered
    // variant reads "<!-- WvFormTextAreaBuf -->" and the HTML form "<TEXTAREA >".
    if (page.wvCommentFlag) {
      PrintErr(run, "!-- WvFormTextArea%s --", theBufferFlag ? "Buf" : "");
    } else {
      PrintErr(run, "TEXTAREA ");
    }
    PrintErr(run, ">\" tag\n");
    return Result::Failed;
  }
  RETURN_IF_FAILED(CreateWvGetPtrAndWvSetPtr(cx, eWvItemType_LastItemInList));
  if (theBufferFlag) {
    // One name for both accesses is one declaration, which only a direct
    // (or custom or SNMP) access can share.
    RETURN_IF_FAILED(WriteMiscTypeExterns(run, page, tag, eExternType_TextAreaBuf));
  } else {
    // Only the get function is declared, because the record below holds a null set pointer.
    RETURN_IF_FAILED(WriteMiscTypeGetExtern(run, page, tag, eExternType_TextArea));
  }
  // Text areas do not pass through ProcessWvFormInput, so the script is declared here, still ahead
  // of the record.
  DeclareWvJavaScriptPtr(cx);
  StartItem(run, page, tag, "wvTextAreaFormItem", page.CurrentEntry().fIdentifierPtr, false);
  WriteItemStartStruct(run);
  WriteNameToken(run, tag);
  WriteWvGetPtrToken(run, tag);
  // A plain text area is only read from the device; a submission hands its
  // text to the form's process function.
  if (theBufferFlag) {
    WriteWvSetPtrToken(run, tag);
  } else {
    // The field is written even without a set function; leaving it out would shift every later
    // value of the initializer by one place.
    Fputs("\t(void *) 0,\n", run.PageFile());
  }
  WriteWvGetType(run, tag, true);
  if (theBufferFlag) {
    WriteWvSetType(run, tag, true);
  } else {
    // Fills the set type's place beside the null set pointer, again to keep the later fields in
    // position.
    Fputs("\teWvVarType_Direct,\n", run.PageFile());
  }
  Fcat(run.PageFile(), "\t", tag.rowsToken, ",\n\t", tag.colsToken, ScriptComma(run), "\n");
  WriteWvJavaScriptPtrToken(run, tag);
  WriteItemEndStruct(run);
  // The sample text of an HTML text area, up to its closing tag, is not
  // page text.
  if (!page.wvCommentFlag) page.currentParseMode = eParseMode_TextArea;
  return Result::Ok;
}

}  // namespace

// Image maps draw on the same count as forms. The count is raised before the test, so the highest
// number accepted is kFormsInfoCount - 1: with a count of 10, forms 1 to 9 pass and the tenth is
// refused.
Result BumpFormCount(PageContext& cx) {
  ++cx.page.formCount;
  if (cx.page.formCount >= kFormsInfoCount) {
    PrintLineErr(cx.run, 1, "too many forms or server-side image maps on the page\n");
    return Result::Failed;
  }
  return Result::Ok;
}

// Copies what the form needs out of the tag, whose keyword values are reset for other tags. The
// data type and the item list are not touched here; the header handler and AddItemToFormList fill
// those.
void FillInFormInfo(PageContext& cx, FormInfo& theFormInfo) {
  const TagValues& tag = cx.tag;
  theFormInfo.fAccess = tag.wvAccess;
  theFormInfo.fDirectFlag = tag.wvDirectFlag;
  theFormInfo.fMaxGroupLevel = 0;
  theFormInfo.fActionToken = tag.actionToken;
  theFormInfo.fFunctionPtrToken = tag.wvFunctionPtrToken;
  theFormInfo.fJavaScriptPtrToken = tag.wvJavaScriptPtrToken;
  theFormInfo.fJavaScriptPtrProvidedFlag = cx.page.parsingJavaScript;
  theFormInfo.fNextPageToken = tag.wvNextPagePtrToken;
  theFormInfo.fRefreshPageToken = tag.wvRefreshPageToken;
  theFormInfo.fRefreshTimeToken = tag.wvRefreshTimeToken;
}

Result AddResetRoutine(PageContext& cx, eResetType theResetType) {
  Run& run = cx.run;
  Page& page = cx.page;
  const std::string& name = cx.tag.wvResetPtrToken;
  // Writes either the prototype or the body of the routine, in the shape that the reset type calls
  // for.
  const auto write = [&](OutputFile* theFile, bool thePrototypeFlag) {
    if (theResetType == eResetType_VariableSelect) {
      WriteResetVarSelectExtern(run, page, cx.tag, theFile, thePrototypeFlag, name);
    } else {
      WriteResetCheckboxArrayExtern(run, theFile, thePrototypeFlag, name);
    }
  };
  // Looked up before the declaration is written, so the answer tells whether an earlier tag
  // already named this routine.
  const bool namedBeforeFlag = page.declared.Find(name) != nullptr;
  RETURN_IF_FAILED(WriteDeclarationAndDefinition(run, page, name,
                                                 [&](OutputFile* theFile, bool theDeclarationFlag) {
                                                   // The prototype is written in either case; the body
                                                   // follows only where more than a declaration is
                                                   // wanted.
                                                   write(theFile, true);
                                                   if (!theDeclarationFlag) write(theFile, false);
                                                 }));
  // A routine that several lists share is listed once, so that a structured
  // page samples it once.
  if (namedBeforeFlag) return Result::Ok;
  return AddResetItem(run, page, theResetType, name);
}

// Run this before writing declarations or the record, which read the names it fills in. With
// NAME=Speed and neither pointer given, both names are derived from Speed; a WvGetPtr that was
// given is kept and only the set name is derived.
Result CreateWvGetPtrAndWvSetPtr(PageContext& cx, eWvItemType theItemType) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  // A structured page reaches the value through its structure, so the element is listed there and
  // no function names are made up.
  if (page.header.pageStructuredAccessFlag) {
    SetComplexTypes(tag);
    return AddItemToVarsLists(run, page, tag, theItemType, kFormElementListBits);
  }
  Result result = Result::Ok;
  // A null get type drops the get function, even one named by a keyword.
  if (tag.getType == eVarWvType_Null) {
    tag.wvGetPtrToken.clear();
  } else if (tag.wvGetPtrToken.empty()) {
    result = CreateVariableName(run, tag.nameToken, tag.wvGetPtrToken);
  }
  // A button has nothing to store.
  if (!Failed(result) && theItemType != eWvItemType_FormButton && tag.wvSetPtrToken.empty())
    result = CreateVariableName(run, tag.nameToken, tag.wvSetPtrToken);
  return result;
}

// Call it before StartItem, so that the declaration stands ahead of the record that names the
// script. The flag is set first because the writer is handed the page.
void DeclareWvJavaScriptPtr(PageContext& cx) {
  cx.page.javaScriptPtrProvidedFlag = !cx.page.parsingJavaScript;
  WriteWvJavaScriptPtrTokenExtern(cx.run, cx.page, cx.tag);
}

Result ProcessWvFormHeader(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  // Forms cannot nest. This and the two refusals below come before the count is raised, so a
  // header refused here uses up no form number.
  if (page.inFormFlag) {
    PrintLineErr(run, 1, "a \"<%s >\" tag was detected, but already within a Form\n",
                 page.wvCommentFlag ? "-- WvFormHeader --" : "FORM");
    return Result::Failed;
  }
  if (page.header.pageStructuredAccessFlag && !tag.wvFunctionPtrToken.empty()) {
    PrintLineErr(run, 1,
                 "an \"WvFunctionPtr\" keyword was detected in an \"<!-- WvFormHeader -->\" tag "
                 "and an \"WvStructuredAccess\" keyword was detected in the \"<!-- WvPageHeader "
                 "-->\" tag\n");
    return Result::Failed;
  }
  // GET sends the form data in the URL, while multipart data needs a request body.
  if (tag.method == eWvMethod_Get && tag.enctype == eWvDataTypeFormMultipart) {
    PrintLineErr(run, 1,
                 "the \"METHOD\" keyword with a value of \"GET\" is not allowed with a \"ENCTYPE\" "
                 "keyword with a value of \"MULTIPART/FORM-DATA\"\n");
    return Result::Failed;
  }
  RETURN_IF_FAILED(BumpFormCount(cx));
  page.inFormFlag = true;
  // formCount is the form's number counted from 1, so the first form is in formsInfo[0].
  FormInfo& form = page.formsInfo[page.formCount - 1];
  FillInFormInfo(cx, form);
  // The default encoding sent by GET has a data type of its own; every other combination keeps the
  // encoding from the tag.
  form.fWvDataType = tag.enctype == eWvDataTypeForm && tag.method == eWvMethod_Get
                         ? static_cast<unsigned char>(eWvDataTypeFormGet)
                         : tag.enctype;
  // The header's entry refers to the form's object description by number.
  page.CurrentEntry().fItemNumber = page.formCount;
  return Result::Ok;
}

Result ProcessWvEndForm(PageContext& cx) {
  if (!cx.page.inFormFlag) {
    PrintLineErr(cx.run, 1, "\"</FORM>\" tag was detected when not in a form\n");
    return Result::Failed;
  }
  RETURN_IF_FAILED(ProcessNullTerminatedItemString(cx.text, "</form>\n"));
  // The result is held back so that the form is marked closed whether or not finishing the text
  // succeeds.
  const Result result = FinishNullTerminatedItem(cx.text, false);
  cx.page.inFormFlag = false;
  return result;
}

Result ProcessWvFormInput(PageContext& cx) {
  // Set before the dispatch, because the handlers read the entry's type and may replace it with a
  // dynamic one.
  cx.page.CurrentEntry().fItemType = static_cast<eWvItemType>(cx.tag.type);
  // Declared once here for every input type; the handlers of separate comment tags, such as
  // WvFormTextDyn, make this call themselves.
  DeclareWvJavaScriptPtr(cx);
  switch (cx.tag.type) {
    case eWvItemType_FormAsciiText:
    case eWvItemType_FormPasswordText:
    case eWvItemType_FormHiddenText: return ProcessWvFormInputText(cx);
    case eWvItemType_FormSubmit:
    case eWvItemType_FormReset: return ProcessWvFormInputButton(cx);
    case eWvItemType_FormImage: return ProcessWvFormImage(cx);
    case eWvItemType_FormCheckbox:
    case eWvItemType_FormButton: return ProcessWvFormButtonOrCheckbox(cx);
    case eWvItemType_FormRadioButton: return ProcessWvFormInputRadioButton(cx);
    case eWvItemType_FormFile: return ProcessWvFormInputFile(cx);
    default: break;
  }
  // TYPE takes only the values above.
  TAGSMITH_INTERNAL_ERROR("impossible input type %d", cx.tag.type);
}

Result ProcessWvFormNamedSubmit(PageContext& cx) {
  Run& run = cx.run;
  TagValues& tag = cx.tag;
  if (tag.nameToken.empty()) {
    PrintLineErr(run, 1, "no \"NAME\" keyword for \"<!-- WvFormNamedSubmit -->\" tag\n");
    return Result::Failed;
  }
  // Unlike in text inputs, SIZE does not stand in for a missing length here.
  if (cx.page.header.pageStructuredAccessFlag && tag.maxLengthToken.empty()) {
    PrintLineErr(run, 1,
                 "no \"MaxLength\" keyword for \"<!-- WvFormNamedSubmit -->\" tag and Structured "
                 "Access \n");
    return Result::Failed;
  }
  DeclareWvJavaScriptPtr(cx);
  return ProcessWvCheckboxFormItemBody(cx, false);
}

// Both keywords are checked here because the shared body expects them to be present. Setting
// wvDynamicFlag makes that body take the array path without a WvDynamic keyword in the tag.
Result ProcessWvFormCheckboxDyn(PageContext& cx) {
  TagValues& tag = cx.tag;
  const char* opening = tag.nameToken.empty()         ? "no \"NAME"
                        : tag.wvResetPtrToken.empty() ? "no \"WvResetPtr"
                                                      : nullptr;
  if (opening != nullptr)
    return Refuse(cx.run, opening, "\" keyword for \"<!-- WvFormCheckboxDyn -->\" tag\n");
  tag.wvDynamicFlag = true;
  DeclareWvJavaScriptPtr(cx);
  return ProcessWvCheckboxFormItemBody(cx, true);
}

Result ProcessWvFormRadioButtonDyn(PageContext& cx) {
  TagValues& tag = cx.tag;
  // The input handler makes the same checks, but its message would show the tag as WvFormInput;
  // checking first names the right one.
  const char* missing = tag.nameToken.empty() ? "NAME" : tag.valueToken.empty() ? "VALUE" : nullptr;
  if (missing != nullptr) {
    PrintLineErr(cx.run, 1, "no \"%s\" keyword for \"<!-- WvFormRadioButtonDyn -->\" tag\n",
                 missing);
    return Result::Failed;
  }
  // Must be set before the call below, which reads it to choose complex access and the dynamic
  // entry type.
  tag.wvDynamicFlag = true;
  // The record names the script; one defined outside the page needs its
  // declaration here too.
  DeclareWvJavaScriptPtr(cx);
  return ProcessWvFormInputRadioButton(cx);
}

Result ProcessWvFormTextDyn(PageContext& cx) {
  if (cx.tag.nameToken.empty()) {
    PrintLineErr(cx.run, 1, "no \"NAME\" keyword for \"<!-- WvFormTextDyn -->\" tag\n");
    return Result::Failed;
  }
  // Makes the text handler use complex access and look for a dynamic entry type.
  cx.tag.wvDynamicFlag = true;
  DeclareWvJavaScriptPtr(cx);
  return ProcessWvFormInputText(cx);
}

// Writes the group record as an item of the page. It takes no place in page.radioButtonGroups, so
// FindRadioGroup does not find it and a plain radio button of the same name starts a group of its
// own.
Result ProcessWvFormRadioGroupDyn(PageContext& cx) {
  Run& run = cx.run;
  Page& page = cx.page;
  TagValues& tag = cx.tag;
  if (tag.nameToken.empty()) {
    PrintLineErr(run, 1, "no \"NAME\" keyword for \"<!-- WvFormRadioGroupDyn -->\" tag\n");
    return Result::Failed;
  }
  RETURN_IF_FAILED(CreateWvGetPtrAndWvSetPtr(cx, eWvItemType_LastItemInList));
  RETURN_IF_FAILED(WriteMiscTypeExterns(run, page, tag, eExternType_WvOneOfSeveral));
  StartItem(run, page, tag, "wvRadioGroupInfo", page.CurrentEntry().fIdentifierPtr, false);
  WriteItemStartStruct(run);
  WriteNameAndPointers(cx);
  WriteWvTypes(run, tag, false);
  WriteItemEndStruct(run);
  return Result::Ok;
}

Result ProcessWvRadioButtonGroup(PageContext& cx) {
  Run& run = cx.run;
  TagValues& tag = cx.tag;
  if (tag.nameToken.empty()) {
    PrintLineErr(run, 1, "no \"NAME\" keyword for \"<!-- WvRadioButtonGroup -->\" tag\n");
    return Result::Failed;
  }
  // The tag has to come before the first button of its group, since that button would already have
  // created the group under this name.
  if (FindRadioGroup(cx.page, tag.nameToken) != nullptr) {
    PrintLineErr(run, 1, "radio group \"%s\" already defined\n", tag.nameToken.c_str());
    return Result::Failed;
  }
  RadioButtonGroupInfo* group = FreeRadioGroup(cx);
  if (group == nullptr) return Result::Failed;
  // WvIdentifier is optional; when it is empty the group gets its generated name.
  return CreateNewRadioGroup(cx, *group, tag.wvIdentifierToken);
}

Result ProcessWvFormTextArea(PageContext& cx) { return ProcessWvFormTextAreaKeywords(cx, false); }

Result ProcessWvFormTextAreaBuf(PageContext& cx) { return ProcessWvFormTextAreaKeywords(cx, true); }

Result ProcessWvFormItem(PageContext& cx) {
  Run& run = cx.run;
  TagValues& tag = cx.tag;
  // An item type of 0 means that the keyword was not given.
  const char* opening = tag.wvIdentifierToken.empty() ? "no \"WvIdentifier"
                        : tag.wvItemType == 0         ? "no \"WvItemType"
                                                      : nullptr;
  if (opening != nullptr)
    return Refuse(run, opening, "\" keyword for \"<!-- WvFormItem -->\" tag\n");
  const auto itemType = static_cast<eWvItemType>(tag.wvItemType);
  // The item is declared here and defined elsewhere; a kind that has no
  // declaration cannot be named.
  if (!HasWvItemTypeExtern(itemType)) {
    PrintLineErr(run, 1,
                 "items of type \"%s\" cannot be added to a form by \"<!-- WvFormItem -->\" tag\n",
                 WvItemTypeName(itemType));
    return Result::Failed;
  }
  // No record is written, only a declaration; the form's list then refers to the item by its
  // identifier.
  WriteWvItemTypeExtern(run, tag, itemType, true);
  return AddItemToFormList(cx, itemType);
}

Result AddItemToFormList(PageContext& cx, eWvItemType theItemType) {
  Run& run = cx.run;
  Page& page = cx.page;
  const TagValues& tag = cx.tag;
  // Independent items take no place in any list; a variable access file has
  // no forms of its own, only image maps.
  const bool formListFlag = !tag.wvIndependentFlag && !(page.variableAccessStructuresFlag &&
                                                        theItemType != eWvItemType_FormImageMap);
  // Items that skip the form list skip this test too, so they may stand outside a form.
  if (formListFlag && !page.inFormFlag) {
    PrintLineErr(run, 1, "a form element was detected, but not within a Form\n");
    return Result::Failed;
  }
  const ItemInfo entry{tag.wvIdentifierToken, page.currentItemNumber, theItemType};
  if (formListFlag) {
    // ProcessWvFormHeader raises formCount before it sets inFormFlag, so within a form this index
    // is never negative.
    FormInfo& form = page.formsInfo[page.formCount - 1];
    // The limit grows with the multiplier: at 50 items per unit and a multiplier of 2, indexes 0
    // to 99 are filled and the next item is refused.
    if (form.fItemsInForm >= kFormItemsPerUnit * run.settings.bufferSizeMultiplier) {
      // Records that the run stopped for lack of room, which a larger multiplier can cure, rather
      // than for a mistake in the tag.
      run.roomRanOutFlag = true;
      PrintLineErr(run, 1, "too many items in form ");
      // The message names the form by its action where it has one, and otherwise by its number on
      // the page.
      if (!form.fActionToken.empty()) {
        PrintErr(run, "\"%s\"", form.fActionToken.c_str());
      } else {
        PrintErr(run, "%d", page.formCount);
      }
      PrintErr(run, " -- try increasing the buffer size multiplier (\"BufferSizeMultiplier\")\n");
      return Result::Failed;
    }
    // The list grows as it is filled; see note [page lists grow].
    const auto index = static_cast<std::size_t>(form.fItemsInForm);
    // fItemsInForm, not the vector's size, is the number of items, so places that already exist
    // are overwritten before the list grows.
    if (form.fFormItemsPtr.size() <= index) form.fFormItemsPtr.resize(index + 1);
    form.fFormItemsPtr[index] = entry;
    ++form.fItemsInForm;
  }
  // Image maps stop here; every other item, independent ones included, is also passed to the soft
  // page list.
  if (theItemType == eWvItemType_FormImageMap) return Result::Ok;
  return AddItemToSoftPageList(cx, entry);
}

}  // namespace tagsmith

// Structured access: a page whose header asks for it keeps its live values in
// one data structure per request (reached through WvGetRequestCookie) instead
// of binding each item to an access function of its own.
//
// note [structured access output]
// Everything goes to the variables file, in three stages:
// - the page header opens "typedef struct {", and every item with a value adds
//   its fields as its tag is read (AddItemToVarsLists);
// - at the page's end the structure is closed, followed by the reset routines
//   and the banner of the form storage routines (WriteStructuredAccessEnd);
// - each form's store routine comes with the form's tables, and the page's
//   fetch routine, the get and set accessors of every variable and the limit
//   function of every structured repeat group come with the page's tables
//   (WriteFormVarStoreFunction, WriteStructuredAccessPageRoutines). The fetch
//   and store routines replace the page's and the forms' process functions.
#pragma once

#include <string>

#include "common/result.h"
#include "common/run.h"
#include "model/items.h"
#include "model/page.h"
#include "model/tag_values.h"

namespace tagsmith {

// The C type of the structure field of an item of the given type; for
// text-like items it follows from the current text type, which is then also
// stored through theTextTypePtr (when not null). eVarCType_count for an item
// type that has no value.
eVarCType DetermineVarCType(eWvItemType theItemType, eWvTextType theCurrentTextType,
                            eWvTextType* theTextTypePtr);

// The list bits of a tag's variable: every variable is read (the page
// list); a form element's is also stored (the form list).
inline constexpr unsigned char kPageListBit = 1;
inline constexpr unsigned char kFormListBit = 2;
inline constexpr unsigned char kFormElementListBits = kPageListBit | kFormListBit;

// Registers the value of the item being read as a variable of the page (no
// effect unless the page uses structured access): writes its structure fields,
// makes NAME a C name and points GETPTR (and for a form element SETPTR) at
// its generated accessors. An item whose NAME is already a variable of the
// page shares that variable (see note [one variable, several items]). An item
// type of eWvItemType_LastItemInList means the type of the current list
// entry; theTagFlags holds the list bits of the tag below.
Result AddItemToVarsLists(Run& run, Page& page, TagValues& tag, eWvItemType theItemType,
                          unsigned char theTagFlags);

// One field line of the structure, written to `var`, with the dimensions of
// the enclosing groups and, for text, its character width.
void AddItemToStructure(OutputFile* var, Page& page, const TagValues& tag, VarInfo& theVarInfo,
                        const std::string& theFieldName, eWvItemType theItemType,
                        eVarCType theVarCType);

// The get function of a variable and, for a form variable, its set function.
void WriteVariableAccessors(Run& run, Page& page, VarInfo& theVarInfo);

// The limit function of a structured repeat group: from 1 to its count field.
void WriteRepeatGroupAccessor(Run& run, const RepeatGroupInfo& theGroup);

// The end of the page's part of the variables file before the form tables;
// see note [structured access output].
void WriteStructuredAccessEnd(Run& run, Page& page, TagValues& tag);

// A form's store routine, which becomes its process function; none for an
// image map form.
void WriteFormVarStoreFunction(Run& run, Page& page, FormInfo& theForm,
                               const std::string& theObjectName);

// The page's fetch routine (which becomes its process function), then the
// accessors of its variables and structured repeat groups.
void WriteStructuredAccessPageRoutines(Run& run, Page& page);

}  // namespace tagsmith

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "ports.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgports;

/* Becomes one string through literal joining; the ">" after the body macro is part of this text. */
static char Pgports_Item_1[] =
	C_oHTML C_oBODY ">\n";

extern wvOneOfSeveral duplex;
extern wvOption_OneSelect Pgports_Item_3_Option_1;
/* Direct access: both pointers are the address of duplex, which ports_v.c defines. */
static wvFixedSingleSelectFormItem Pgports_Item_3 = {
	"duplex",
	&Pgports_Item_3_Option_1,
	&duplex,
	&duplex,
	eWvVarType_Direct,
	eWvVarType_Direct,
	1
};

extern wvOption_OneSelect Pgports_Item_3_Option_2;
/* The numbers along this chain are 1, 5 and 6, so an option's number cannot be worked out from its
   position. "Full" is second in the chain but carries 5. */
wvOption_OneSelect Pgports_Item_3_Option_1 = {
	&Pgports_Item_3_Option_2,
	"Half",
	1
};

extern wvOption_OneSelect Pgports_Item_3_Option_3;
wvOption_OneSelect Pgports_Item_3_Option_2 = {
	&Pgports_Item_3_Option_3,
	"Full",
	5
};

wvOption_OneSelect Pgports_Item_3_Option_3 = {
	(wvOption_OneSelectPtr) 0,
	"Auto detect",
	6
};

extern wvOneOfSeveral GetVlan(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void SetVlan(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
extern wvOption_OneSelect VlanList_Option_1;
/* Takes the fourth place in the page, which is why there is no Pgports_Item_4. Unlike its
   neighbours it is not static, so its name must be unique across the linked program. */
wvFixedSingleSelectFormItem VlanList = {
	"vlan",
	&VlanList_Option_1,
	GetVlan,
	SetVlan,
	eWvVarType_Complex,
	eWvVarType_Complex,
	4
};

/* A chain of one, with the null link in the first option. */
wvOption_OneSelect VlanList_Option_1 = {
	(wvOption_OneSelectPtr) 0,
	"default",
	1
};

extern wvOption_MultiSelect Pgports_Item_5_Option_1;
/* The options of one list may use different kinds of access. Here "errors" goes through functions
   while "warnings" uses a variable directly. */
static wvFixedMultiSelectFormItem Pgports_Item_5 = {
	"log",
	&Pgports_Item_5_Option_1,
	3
};

extern wvOption_MultiSelect Pgports_Item_5_Option_2;
extern Boolean GetLogErrors(void);
extern void SetLogErrors(Boolean theValue);
/* The function type stands for a plain pair: a getter without parameters and a setter that takes
   just the value. The complex type also passes task data, name and index values, so the type
   constant must agree with the signatures. */
wvOption_MultiSelect Pgports_Item_5_Option_1 = {
	&Pgports_Item_5_Option_2,
	"errors",
	GetLogErrors,
	SetLogErrors,
	eWvVarType_Function,
	eWvVarType_Function
};

extern Boolean warnings;
wvOption_MultiSelect Pgports_Item_5_Option_2 = {
	(wvOption_MultiSelectPtr) 0,
	"warnings",
	&warnings,
	&warnings,
	eWvVarType_Direct,
	eWvVarType_Direct
};

extern wvOption_MultiSelect Pgports_Item_6_Option_1;
extern void ResetMembers(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr);
/* Has a reset function as an extra last member, which the plain multiple select above lacks. The
   item type used in the lists has to be the matching dynamic one. */
static wvFixedMultiDynSelectFormItem Pgports_Item_6 = {
	"members",
	&Pgports_Item_6_Option_1,
	1,
	ResetMembers
};

extern Boolean GetMember(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void SetMember(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* GetMember and SetMember receive the name and index values as parameters, which allows one pair
   of functions to serve several entries. */
wvOption_MultiSelect Pgports_Item_6_Option_1 = {
	(wvOption_MultiSelectPtr) 0,
	"port1",
	GetMember,
	SetMember,
	eWvVarType_Complex,
	eWvVarType_Complex
};

static char Pgports_Item_7[] =
	C_xFORM C_xBODY_xHTML;



/* The type constant tells which structure the untyped pointer leads to, so both halves of an entry
   must be changed together. The two dynamic selects have types different from the ordinary ones. */
static wvItem Pgports_Form_1_Items[] = { 
	{ eWvItemType_FormFixedSingleSelect, &Pgports_Item_3 }, 
	{ eWvItemType_FormFixedSingleDyn, &VlanList }, 
	{ eWvItemType_FormFixedMultiSelect, &Pgports_Item_5 }, 
	{ eWvItemType_FormFixedMultiDyn, &Pgports_Item_6 }, 
	{ eWvItemType_LastItemInList } 
};

/* Links the form to its page, Pgports, and attaches no processing function. */
static wvObjectExtension Pgports_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgports,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* Has the same path as the page and differs from it in the data type and the item list. */
wvObjectDescription Pgports_Form_1 = {
	"/ports",
	Pgports_Form_1_Items,
	&Pgports_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* Repeats the form's inputs in the same order, enclosed by the opening text, the form header and
   the closing text. */
static wvItem Pgports_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgports_Item_1 }, 
	{ eWvItemType_FormHeader, &Pgports_Form_1 }, 
	{ eWvItemType_FormFixedSingleSelect, &Pgports_Item_3 }, 
	{ eWvItemType_FormFixedSingleDyn, &VlanList }, 
	{ eWvItemType_FormFixedMultiSelect, &Pgports_Item_5 }, 
	{ eWvItemType_FormFixedMultiDyn, &Pgports_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, &Pgports_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgports = {
	"/ports",
	Pgports_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "link.htm"    * */
/* ******************************* */

extern wvObjectDescription Pglink;

/* Text ahead of the form header; the final ">" is not part of the body macro. */
static char Pglink_Item_1[] =
	C_oHTML C_oBODY ">\n";

extern wvOneOfSeveral WvGet_speed(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void WvSet_speed(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
extern wvOption_OneSelect Pglink_Item_3_Option_1;
/* Marked complex, so the two pointers are functions, getter first and setter second, and not
   variable addresses. Both work on the linkData record in link_v.c. */
static wvFixedSingleSelectFormItem Pglink_Item_3 = {
	"speed",
	&Pglink_Item_3_Option_1,
	WvGet_speed,
	WvSet_speed,
	eWvVarType_Complex,
	eWvVarType_Complex,
	1
};

extern wvOption_OneSelect Pglink_Item_3_Option_2;
/* The numbers 1 and 2 are of the kind WvGet_speed returns and WvSet_speed receives: "100"
   corresponds to 2. */
wvOption_OneSelect Pglink_Item_3_Option_1 = {
	&Pglink_Item_3_Option_2,
	"10",
	1
};

wvOption_OneSelect Pglink_Item_3_Option_2 = {
	(wvOption_OneSelectPtr) 0,
	"100",
	2
};

static char Pglink_Item_4[] =
	"\n";

extern wvOption_MultiSelect Pglink_Item_5_Option_1;
/* Carries no getter or setter, because each option has its own pair for its own Boolean. */
static wvFixedMultiSelectFormItem Pglink_Item_5 = {
	"flags",
	&Pglink_Item_5_Option_1,
	1
};

extern wvOption_MultiSelect Pglink_Item_5_Option_2;
extern Boolean WvGet_flags_0(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void WvSet_flags_0(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* The suffix 0 pairs "Fast" with fflags_0, and suffix 1 pairs "Safe" with fflags_1. Reordering the
   options without their functions keeps that pairing intact. */
wvOption_MultiSelect Pglink_Item_5_Option_1 = {
	&Pglink_Item_5_Option_2,
	"Fast",
	WvGet_flags_0,
	WvSet_flags_0,
	eWvVarType_Complex,
	eWvVarType_Complex
};

extern Boolean WvGet_flags_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void WvSet_flags_1(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
wvOption_MultiSelect Pglink_Item_5_Option_2 = {
	(wvOption_MultiSelectPtr) 0,
	"Safe",
	WvGet_flags_1,
	WvSet_flags_1,
	eWvVarType_Complex,
	eWvVarType_Complex
};

static char Pglink_Item_6[] =
	"\n";

/* Returns the data of one option per call, with a null result to end the list. The extra last
   parameter hands back a value separate from the displayed data, and the label getter below has no
   such parameter. */
extern void *WvGet_port(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned8 theItemNumber, 
		Boolean *theOptionSelectedFlag, Unsigned32Ptr theValuePtr);
extern void WvSet_port(void *theTaskDataPtr, Unsigned32 theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* The text type says that the getter's pointer refers to a 16-bit number, which matches fport_data
   in link_v.c. Changing one without the other would make the data be read with the wrong type. */
static wvVariableSelectFormItem Pglink_Item_7 = {
	"port",
	(wvResetVarSelectPtr) 0,
	WvGet_port,
	WvSet_port,
	eWvVarType_Complex,
	eWvVarType_Complex,
	eWvTextType_Unsigned16,
	0,
	1
};

extern void *WvGet_label(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned8 theItemNumber, 
		Boolean *theOptionSelectedFlag);
extern void WvSet_label(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Here the getter's pointer refers to characters, and the setter takes a string where the port
   setter takes an Unsigned32. */
static wvVariableSelectFormItem Pglink_Item_8 = {
	"label",
	(wvResetVarSelectPtr) 0,
	WvGet_label,
	WvSet_label,
	eWvVarType_Complex,
	eWvVarType_Complex,
	eWvTextType_ASCII,
	0,
	1
};

static char Pglink_Item_9[] =
	C_xFORM C_xBODY_xHTML;



/* Port and label need different item types because their getters and setters have different
   parameters. The pointers are stored without a function type, so the compiler cannot catch a
   mismatch. */
static wvItem Pglink_Form_1_Items[] = { 
	{ eWvItemType_FormFixedSingleSelect, &Pglink_Item_3 }, 
	{ eWvItemType_FormFixedMultiSelect, &Pglink_Item_5 }, 
	{ eWvItemType_FormVarValueSingleSelect, &Pglink_Item_7 }, 
	{ eWvItemType_FormVariableSingleSelect, &Pglink_Item_8 }, 
	{ eWvItemType_LastItemInList } 
};

extern void WvStorePglink_Form_1_Data(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* Names the storage routine for this form and links back to the page. The routine reads the same
   record that the setters write. */
static wvObjectExtension Pglink_Form_1_ObjectExtension = {
	WvStorePglink_Form_1_Data,
	&Pglink,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pglink_Form_1 = {
	"/link",
	Pglink_Form_1_Items,
	&Pglink_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* Each input appears with the same item type as in the form list. The two variable selects stand
   next to each other with no text between them. */
static wvItem Pglink_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pglink_Item_1 }, 
	{ eWvItemType_FormHeader, &Pglink_Form_1 }, 
	{ eWvItemType_FormFixedSingleSelect, &Pglink_Item_3 }, 
	{ eWvItemType_DataZeroTerminated, &Pglink_Item_4 }, 
	{ eWvItemType_FormFixedMultiSelect, &Pglink_Item_5 }, 
	{ eWvItemType_DataZeroTerminated, &Pglink_Item_6 }, 
	{ eWvItemType_FormVarValueSingleSelect, &Pglink_Item_7 }, 
	{ eWvItemType_FormVariableSingleSelect, &Pglink_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, &Pglink_Item_9 }, 
	{ eWvItemType_LastItemInList } 
};


extern void WvFetchlinkData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* Unlike the form's extension, this one belongs to the page and names the routine that fills the
   record. The getters read that record, so it has to be filled before they are used. */
static wvObjectExtension Pglink_ObjectExtension = {
	WvFetchlinkData,
	(wvObjectDescriptionPtr) 0,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pglink = {
	"/link",
	Pglink_Items,
	&Pglink_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

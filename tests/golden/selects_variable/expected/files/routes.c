/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "routes.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgroutes;

/* Adjacent literals are joined at compile time, so C_oHTML and C_oBODY must expand to string
   literals for this initializer to compile. */
static char Pgroutes_Item_1[] =
	C_oHTML C_oBODY ">\n";

extern void *route;
/* The same address fills the read slot and the write slot, and both are marked Direct because they
   hold a variable's address. Peers fills the same two slots with functions and marks them Complex,
   so slot contents and type markers must change together. The null slot means this select has no
   reset function. */
static wvVariableSelectFormItem Pgroutes_Item_3 = {
	"route",
	(wvResetVarSelectPtr) 0,
	&route,
	&route,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	0,
	5
};

extern void *macs;
extern void ResetMacs(void *theTaskDataPtr);
/* The two multiple-choice selects, this one and metrics, supply a reset function, while the
   single-choice ones leave that slot null. */
static wvVariableSelectFormItem Pgroutes_Item_4 = {
	"macs",
	ResetMacs,
	&macs,
	&macs,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_Hex,
	12,
	1
};

extern void *gateway;
static wvVariableSelectFormItem Pgroutes_Item_5 = {
	"gateway",
	(wvResetVarSelectPtr) 0,
	&gateway,
	&gateway,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_DotForm,
	15,
	1
};

extern void *GetPeers(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned8 theItemNumber, 
		Boolean *theOptionSelectedFlag);
extern void SetPeers(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Unlike the neighbouring descriptors this one is not static, so its plain name must stay unique
   across the whole program. */
wvVariableSelectFormItem Peers = {
	"peers",
	(wvResetVarSelectPtr) 0,
	GetPeers,
	SetPeers,
	eWvVarType_Complex,
	eWvVarType_Complex,
	eWvTextType_ASCII,
	0,
	1
};

/* GetMetrics takes one more parameter than GetPeers, theValuePtr, and SetMetrics receives its
   value as Unsigned32 although the text type below is Unsigned16. */
extern void *GetMetrics(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned8 theItemNumber, 
		Boolean *theOptionSelectedFlag, Unsigned32Ptr theValuePtr);
extern void SetMetrics(void *theTaskDataPtr, Unsigned32 theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
extern void ResetMetrics(void *theTaskDataPtr);
static wvVariableSelectFormItem Pgroutes_Item_7 = {
	"metrics",
	ResetMetrics,
	GetMetrics,
	SetMetrics,
	eWvVarType_Complex,
	eWvVarType_Complex,
	eWvTextType_Unsigned16,
	0,
	1
};

static char Pgroutes_Item_8[] =
	C_xFORM C_xBODY_xHTML;



/* These five controls reuse the descriptors listed in Pgroutes_Items, in the same order, so a
   control added to one list normally belongs in the other. The last entry omits its pointer, which
   C then sets to null. */
static wvItem Pgroutes_Form_1_Items[] = { 
	{ eWvItemType_FormVariableSingleSelect, &Pgroutes_Item_3 }, 
	{ eWvItemType_FormVariableMultiSelect, &Pgroutes_Item_4 }, 
	{ eWvItemType_FormVarValueSingleSelect, &Pgroutes_Item_5 }, 
	{ eWvItemType_FormVariableSingleDyn, &Peers }, 
	{ eWvItemType_FormVarValueMultiDyn, &Pgroutes_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};

/* Page and form refer to each other: Pgroutes_Items points at the form, and this extension points
   back at Pgroutes. The early extern declaration of Pgroutes makes that cycle compile. */
static wvObjectExtension Pgroutes_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgroutes,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* The form has the same "/routes" path as the page, so the data type, Form here and Html there, is
   what tells the two descriptions apart. */
wvObjectDescription Pgroutes_Form_1 = {
	"/routes",
	Pgroutes_Form_1_Items,
	&Pgroutes_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The form header takes the second position and points at the form itself, which is why no
   Pgroutes_Item_2 exists. */
static wvItem Pgroutes_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgroutes_Item_1 }, 
	{ eWvItemType_FormHeader, &Pgroutes_Form_1 }, 
	{ eWvItemType_FormVariableSingleSelect, &Pgroutes_Item_3 }, 
	{ eWvItemType_FormVariableMultiSelect, &Pgroutes_Item_4 }, 
	{ eWvItemType_FormVarValueSingleSelect, &Pgroutes_Item_5 }, 
	{ eWvItemType_FormVariableSingleDyn, &Peers }, 
	{ eWvItemType_FormVarValueMultiDyn, &Pgroutes_Item_7 }, 
	{ eWvItemType_DataZeroTerminated, &Pgroutes_Item_8 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgroutes = {
	"/routes",
	Pgroutes_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "mode.htm"    * */
/* ******************************* */

extern const wvObjectDescription Pgmode;

/* The macros must expand to string literals here, because the compiler joins adjacent literals
   into one zero-terminated string. The ">" that follows the body macro is supplied by this text. */
static const char Pgmode_Item_1[] =
	C_oHTML C_oBODY ">\n";

/* Attribute text for the "mode" select. Pgmode_Item_4 points to it directly, so it has no entry of
   its own in the page's item list. The leading space separates it from whatever comes before it in
   the tag. */
static const char Pgmode_Item_3[] =
	" onChange=\"check(this)\"";

extern wvOneOfSeveral mode;
/* The select needs this address before the option is defined. Declaring it extern rules out a
   static definition later, and the const here has to match the one there. */
extern const wvOption_OneSelect Pgmode_Item_4_Option_1;
static const wvFixedSingleSelectFormItem Pgmode_Item_4 = {
	"mode",
	(void *) &Pgmode_Item_4_Option_1,
	(void *) &mode,
	(void *) &mode,
	eWvVarType_Direct,
	eWvVarType_Direct,
	1,
	(char *) Pgmode_Item_3
};

extern const wvOption_OneSelect Pgmode_Item_4_Option_2;
/* The select points at this option, this one points at "On", and the null link there ends the
   chain. "Off" carries the number 1 and "On" the number 2. */
const wvOption_OneSelect Pgmode_Item_4_Option_1 = {
	(void *) &Pgmode_Item_4_Option_2,
	"Off",
	1
};

const wvOption_OneSelect Pgmode_Item_4_Option_2 = {
	(wvOption_OneSelectPtr) 0,
	"On",
	2
};

static const char Pgmode_Item_5[] =
	"\n";

extern const wvOption_MultiSelect Pgmode_Item_6_Option_1;
/* Declared as an array because an array name is an address constant, which a static initializer
   requires. The value of a pointer variable would not compile here. */
extern char gPortsScript[];
extern void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr);
static const wvFixedMultiDynSelectFormItem Pgmode_Item_6 = {
	"ports",
	(void *) &Pgmode_Item_6_Option_1,
	1,
	(void *) ResetPorts,
	(char *) gPortsScript
};

extern const wvOption_MultiSelect Pgmode_Item_6_Option_2;
extern Boolean p1;
const wvOption_MultiSelect Pgmode_Item_6_Option_1 = {
	(void *) &Pgmode_Item_6_Option_2,
	"p1",
	(void *) &p1,
	(void *) &p1,
	eWvVarType_Direct,
	eWvVarType_Direct
};

extern Boolean p2;
const wvOption_MultiSelect Pgmode_Item_6_Option_2 = {
	(wvOption_MultiSelectPtr) 0,
	"p2",
	(void *) &p2,
	(void *) &p2,
	eWvVarType_Direct,
	eWvVarType_Direct
};

extern void *zone;
extern char gZoneScript[];
/* Has no option chain, unlike the fixed selects above. The two pointers to zone are all it has to
   obtain its choices from and to store the result in. */
static const wvVariableSelectFormItem Pgmode_Item_7 = {
	"zone",
	(wvResetVarSelectPtr) 0,
	(void *) &zone,
	(void *) &zone,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	0,
	1,
	(char *) gZoneScript
};

static const char Pgmode_Item_8[] =
	C_xFORM C_xBODY_xHTML;



/* Holds the same item objects as Pgmode_Items, in the same order but without the text and the form
   header. An input added to the page needs an entry in both lists, before the end marker. */
static const wvItem Pgmode_Form_1_Items[] = { 
	{ eWvItemType_FormFixedSingleSelect, (void *) &Pgmode_Item_4 }, 
	{ eWvItemType_FormFixedMultiDyn, (void *) &Pgmode_Item_6 }, 
	{ eWvItemType_FormVariableSingleSelect, (void *) &Pgmode_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};

static const wvObjectExtension Pgmode_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	(wvObjectDescriptionPtr) &Pgmode,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None,
	(char *) 0
};

/* Shares the path "/mode" with the page object. The data type, form here and HTML there, is what
   tells the two apart. */
const wvObjectDescription Pgmode_Form_1 = {
	"/mode",
	(wvItemPtr) Pgmode_Form_1_Items,
	(wvObjectExtensionPtr) &Pgmode_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The order of entries is the order of the page's parts. The form header takes the second place,
   which is why no Pgmode_Item_2 exists. */
static const wvItem Pgmode_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgmode_Item_1 }, 
	{ eWvItemType_FormHeader, (void *) &Pgmode_Form_1 }, 
	{ eWvItemType_FormFixedSingleSelect, (void *) &Pgmode_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgmode_Item_5 }, 
	{ eWvItemType_FormFixedMultiDyn, (void *) &Pgmode_Item_6 }, 
	{ eWvItemType_FormVariableSingleSelect, (void *) &Pgmode_Item_7 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgmode_Item_8 }, 
	{ eWvItemType_LastItemInList } 
};


const wvObjectDescription Pgmode = {
	"/mode",
	(wvItemPtr) Pgmode_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

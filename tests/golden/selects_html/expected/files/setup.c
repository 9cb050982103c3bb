/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "setup.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgsetup;

/* One zero-terminated string made by joining adjacent literals. The ">" comes from this text and
   not from the body macro. */
static char Pgsetup_Item_1[] =
	C_oHTML C_oBODY ">\n";

static char Pgsetup_Item_3[] =
	C_oP "Speed:\n";

extern wvOneOfSeveral speed;
extern wvOption_OneSelect Pgsetup_Item_4_Option_1;
/* The variable is named twice, first as the source to read and then as the target to store into.
   Both are marked direct, so plain addresses are given and not functions. */
static wvFixedSingleSelectFormItem Pgsetup_Item_4 = {
	"speed",
	&Pgsetup_Item_4_Option_1,
	&speed,
	&speed,
	eWvVarType_Direct,
	eWvVarType_Direct,
	2
};

extern wvOption_OneSelect Pgsetup_Item_4_Option_2;
/* First link of a three-option chain: "10" is 1, "100 Mbit/s" is 2 and "Auto" is 3. Inserting an
   option means changing the link of the one before it. */
wvOption_OneSelect Pgsetup_Item_4_Option_1 = {
	&Pgsetup_Item_4_Option_2,
	"10",
	1
};

extern wvOption_OneSelect Pgsetup_Item_4_Option_3;
wvOption_OneSelect Pgsetup_Item_4_Option_2 = {
	&Pgsetup_Item_4_Option_3,
	"100 Mbit/s",
	2
};

wvOption_OneSelect Pgsetup_Item_4_Option_3 = {
	(wvOption_OneSelectPtr) 0,
	"Auto",
	3
};

/* Placed right after the speed select in Pgsetup_Items, so its first words continue the line on
   which the select stands. */
static char Pgsetup_Item_5[] =
	" negotiated\n"
	C_oP "Features:\n";

extern wvOption_MultiSelect Pgsetup_Item_6_Option_1;
/* Has no variable of its own. Several options can be on at once, so each option in the chain names
   its own Boolean. */
static wvFixedMultiSelectFormItem Pgsetup_Item_6 = {
	"features",
	&Pgsetup_Item_6_Option_1,
	1
};

extern wvOption_MultiSelect Pgsetup_Item_6_Option_2;
/* The option text contains a space, which a C identifier cannot, so the variable is spelled with
   an underscore. */
extern Boolean Flow_control;
wvOption_MultiSelect Pgsetup_Item_6_Option_1 = {
	&Pgsetup_Item_6_Option_2,
	"Flow control",
	&Flow_control,
	&Flow_control,
	eWvVarType_Direct,
	eWvVarType_Direct
};

extern Boolean jumbo;
/* The null link ends the features chain. An option placed after this one would have to be linked
   from here. */
wvOption_MultiSelect Pgsetup_Item_6_Option_2 = {
	(wvOption_MultiSelectPtr) 0,
	"jumbo",
	&jumbo,
	&jumbo,
	eWvVarType_Direct,
	eWvVarType_Direct
};

static char Pgsetup_Item_7[] =
	"\n"
	C_oP "Host: ";

/* The size is left out because only the address is needed. &host gives the same address as the
   first character. */
extern char host[];
static wvTextFormItem Pgsetup_Item_8 = {
	"host",
	&host,
	&host,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

static char Pgsetup_Item_9[] =
	C_xFORM C_xBODY_xHTML;



/* Lists the inputs alone, using the same objects as the page list. Keep the two in step when an
   input is added, removed or replaced. */
static wvItem Pgsetup_Form_1_Items[] = { 
	{ eWvItemType_FormFixedSingleSelect, &Pgsetup_Item_4 }, 
	{ eWvItemType_FormFixedMultiSelect, &Pgsetup_Item_6 }, 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_8 }, 
	{ eWvItemType_LastItemInList } 
};

/* Ties the form to Pgsetup, the page that contains it. The null first field means that no
   processing function is attached. */
static wvObjectExtension Pgsetup_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgsetup,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgsetup_Form_1 = {
	"/setup",
	Pgsetup_Form_1_Items,
	&Pgsetup_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* Alternates text and inputs in page order. The form header must come before the inputs, and
   Pgsetup_Item_9 closes the form after the last one. */
static wvItem Pgsetup_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_1 }, 
	{ eWvItemType_FormHeader, &Pgsetup_Form_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_3 }, 
	{ eWvItemType_FormFixedSingleSelect, &Pgsetup_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_5 }, 
	{ eWvItemType_FormFixedMultiSelect, &Pgsetup_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_7 }, 
	{ eWvItemType_FormAsciiText, &Pgsetup_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, &Pgsetup_Item_9 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgsetup = {
	"/setup",
	Pgsetup_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

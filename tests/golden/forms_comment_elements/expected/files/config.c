/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "config.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgconfig;

static char Pgconfig_Item_1[] =
	C_oHTML C_oBODY ">\n";

extern char *GetHost(void);
extern void SetHost(char *theValuePtr);
/* Function types on both sides go with a getter that takes no arguments and a setter that takes
   only the value. */
static wvTextFormItem Pgconfig_Item_3 = {
	"hostname",
	GetHost,
	SetHost,
	eWvVarType_Function,
	eWvVarType_Function,
	eWvTextType_ASCII,
	16,
	64
};

extern Unsigned16 mtu;
/* The variable is a number and not text, so the text type has to say Unsigned16; with another type
   the same two bytes would be misread. */
static wvTextFormItem Pgconfig_Item_4 = {
	"mtu",
	&mtu,
	&mtu,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_Unsigned16,
	20,
	20
};

extern char *GetAlias(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void alias(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* With the complex type both functions also get the task data, the field name and the index
   values. In the setter the new value is the second argument, ahead of the name. */
static wvTextFormItem Pgconfig_Item_5 = {
	"alias",
	GetAlias,
	alias,
	eWvVarType_Complex,
	eWvVarType_Complex,
	eWvTextType_ASCII,
	20,
	20
};

extern Boolean dhcp;
/* This item has a name of its own and is not static, so other files can refer to it, unlike the
   numbered items around it. */
wvCheckboxFormItem DhcpBox = {
	"dhcp",
	&dhcp,
	&dhcp,
	eWvVarType_Direct,
	eWvVarType_Direct
};

extern Boolean GetPort(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void SetPort(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
extern void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr);
/* Beyond a getter and a setter this kind takes a third function. A browser sends nothing for a box
   that is not ticked, so ResetPorts gives a place to clear old states before the ticked ones are
   set. */
static wvDynCheckboxFormItem Pgconfig_Item_7 = {
	"port",
	GetPort,
	SetPort,
	eWvVarType_Complex,
	eWvVarType_Complex,
	ResetPorts
};

extern char *refresh(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void DoRefresh(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Uses the checkbox structure for a button. The functions here deal in text and not in Boolean
   values, so the item type eWvItemType_FormButton in the lists decides how they are read. */
static wvCheckboxFormItem Pgconfig_Item_8 = {
	"refresh",
	refresh,
	DoRefresh,
	eWvVarType_Complex,
	eWvVarType_Complex
};

extern char save[];
/* Also a checkbox structure, here for a named submit button whose variable is a character array. */
static wvCheckboxFormItem Pgconfig_Item_9 = {
	"save",
	&save,
	&save,
	eWvVarType_Direct,
	eWvVarType_Direct
};

/* Holds no variable or function for the file contents, only the field name and two sizes. */
static wvFileFormItem Pgconfig_Item_10 = {
	"firmware",
	30,
	30
};

extern char *notes;
/* The address is that of the pointer notes, not of its text, and no variable is named for writing. */
static wvTextAreaFormItem Pgconfig_Item_11 = {
	"notes",
	&notes,
	(void *) 0,
	eWvVarType_Direct,
	eWvVarType_Direct,
	4,
	60
};

extern char *GetMotd(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void motd(void *theTaskDataPtr, char *theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* This text area works through functions on both sides, and it is listed as
   eWvItemType_FormTextAreaBuf where notes and banner use eWvItemType_FormTextArea. */
static wvTextAreaFormItem Pgconfig_Item_12 = {
	"motd",
	GetMotd,
	motd,
	eWvVarType_Complex,
	eWvVarType_Complex,
	1,
	40
};

extern char *banner;
static wvTextAreaFormItem Pgconfig_Item_13 = {
	"banner",
	&banner,
	(void *) 0,
	eWvVarType_Direct,
	eWvVarType_Direct,
	2,
	30
};

static char Pgconfig_Item_14[] =
	"\n";

/* Ends the form after the last field; the text that follows it on the page is outside. */
static char Pgconfig_Item_15[] =
	C_xFORM;

static char Pgconfig_Item_16[] =
	C_oP "after" C_xP C_xBODY_xHTML;



/* The same items, in the same order and with the same types, stand in Pgconfig_Items. Keep the two
   lists in step when a field is added or removed. */
static wvItem Pgconfig_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgconfig_Item_3 }, 
	{ eWvItemType_FormAsciiText, &Pgconfig_Item_4 }, 
	{ eWvItemType_FormHiddenDyn, &Pgconfig_Item_5 }, 
	{ eWvItemType_FormCheckbox, &DhcpBox }, 
	{ eWvItemType_FormCheckboxDyn, &Pgconfig_Item_7 }, 
	{ eWvItemType_FormButton, &Pgconfig_Item_8 }, 
	{ eWvItemType_FormNamedSubmit, &Pgconfig_Item_9 }, 
	{ eWvItemType_FormFile, &Pgconfig_Item_10 }, 
	{ eWvItemType_FormTextArea, &Pgconfig_Item_11 }, 
	{ eWvItemType_FormTextAreaBuf, &Pgconfig_Item_12 }, 
	{ eWvItemType_FormTextArea, &Pgconfig_Item_13 }, 
	{ eWvItemType_LastItemInList } 
};

extern void ProcessConfig(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
extern wvObjectDescription Pgdone;
/* Names a function for the form as a whole, besides the setters of the single fields, and a
   different page, Pgdone, to go with it. */
static wvObjectExtension Pgconfig_Form_1_ObjectExtension = {
	ProcessConfig,
	&Pgdone,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlag_Direct
};

/* The realm values are joined with a bitwise OR, so each must have bits of its own. They apply to
   this form object; the page has its own setting. */
wvObjectDescription Pgconfig_Form_1 = {
	"/Forms/Config",
	Pgconfig_Form_1_Items,
	&Pgconfig_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Realm1 | kWvPageAccess_Realm3,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The form header must come before the fields, and the text with the closing form tag after them. */
static wvItem Pgconfig_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgconfig_Item_1 }, 
	{ eWvItemType_FormHeader, &Pgconfig_Form_1 }, 
	{ eWvItemType_FormAsciiText, &Pgconfig_Item_3 }, 
	{ eWvItemType_FormAsciiText, &Pgconfig_Item_4 }, 
	{ eWvItemType_FormHiddenDyn, &Pgconfig_Item_5 }, 
	{ eWvItemType_FormCheckbox, &DhcpBox }, 
	{ eWvItemType_FormCheckboxDyn, &Pgconfig_Item_7 }, 
	{ eWvItemType_FormButton, &Pgconfig_Item_8 }, 
	{ eWvItemType_FormNamedSubmit, &Pgconfig_Item_9 }, 
	{ eWvItemType_FormFile, &Pgconfig_Item_10 }, 
	{ eWvItemType_FormTextArea, &Pgconfig_Item_11 }, 
	{ eWvItemType_FormTextAreaBuf, &Pgconfig_Item_12 }, 
	{ eWvItemType_FormTextArea, &Pgconfig_Item_13 }, 
	{ eWvItemType_DataZeroTerminated, &Pgconfig_Item_14 }, 
	{ eWvItemType_DataZeroTerminated, &Pgconfig_Item_15 }, 
	{ eWvItemType_DataZeroTerminated, &Pgconfig_Item_16 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgconfig = {
	"/config",
	Pgconfig_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

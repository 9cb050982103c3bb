/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "Main.htm"    * */
/* ******************************* */

extern const wvObjectDescription PgMain;

/* The macros and the quoted text are adjacent string literals, joined into one zero-terminated
   string. */
static const char PgMain_Item_1[] =
	C_oHTML C_oBODY ">\n";

extern char CheckForm[];
extern char host[];
/* The last field points at script text: CheckForm is defined in scripts.c as "return check();", so
   editing it there changes this field, the port checkbox and the first form together. */
static const wvTextFormItem PgMain_Item_3 = {
	"host",
	(void *) &host,
	(void *) &host,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20,
	(char *) CheckForm
};

extern char OnAlias[];
extern char *GetAlias(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void SetAlias(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* The alias is read and written through functions that get the task data, name and index array, so
   it is listed as eWvItemType_FormTextDyn, whereas the directly accessed host field is
   eWvItemType_FormAsciiText. */
static const wvTextFormItem PgMain_Item_4 = {
	"alias",
	(void *) GetAlias,
	(void *) SetAlias,
	eWvVarType_Complex,
	eWvVarType_Complex,
	eWvTextType_ASCII,
	20,
	20,
	(char *) OnAlias
};

extern char CheckForm[];
extern Boolean GetPort(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void port(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
extern void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr);
/* Beside the get and set functions this item carries a third, ResetPorts, which takes no value.
   The setter is the function called port, the same word as the field name. */
static const wvDynCheckboxFormItem PgMain_Item_5 = {
	"port",
	(void *) GetPort,
	(void *) port,
	eWvVarType_Complex,
	eWvVarType_Complex,
	(void *) ResetPorts,
	(char *) CheckForm
};

/* Holds a complete attribute with a leading space, which separates it from whatever precedes it in
   the tag. CheckForm, by contrast, is bare script text. */
static const char PgMain_Item_6[] =
	" onClick=\"pick(\'a\')\"";

extern wvOneOfSeveral mode;
/* Not const, unlike the item tables around it; the button below takes its address without a cast. */
static wvRadioGroupInfo PgMain_RadioGroup_1 = {
	"mode",
	(void *) &mode,
	(void *) &mode,
	eWvVarType_Direct,
	eWvVarType_Direct
};

static const wvRadioButtonFormItem PgMain_Item_7 = {
	&PgMain_RadioGroup_1,
	"a",
	1,
	(char *) PgMain_Item_6
};

static const char PgMain_Item_8[] =
	" onChange=\"changed()\"";

extern char *notes;
/* The second pointer is 0, so this field names a source for its text but no place to store a
   submitted one. As notes is itself a pointer, &notes is the address of that pointer, not of the
   characters. */
static const wvTextAreaFormItem PgMain_Item_9 = {
	"notes",
	(void *) &notes,
	(void *) 0,
	eWvVarType_Direct,
	eWvVarType_Direct,
	1,
	40,
	(char *) PgMain_Item_8
};

static const char PgMain_Item_10[] =
	"\n";

/* A file field has no value pointers or access types, just its name, two sizes and a script slot,
   which is 0 here. */
static const wvFileFormItem PgMain_Item_11 = {
	"upload",
	20,
	20,
	(char *) 0
};

static const wvButtonFormItem PgMain_Item_12 = {
	"Go",
	(char *) 0
};

static const char PgMain_Item_13[] =
	C_xFORM;

/* A full attribute again, hung on the second form through its object extension. */
static const char PgMain_Item_14[] =
	" onSubmit=\"return ok();\"";

extern char q[];
static const wvTextFormItem PgMain_Item_16 = {
	"q",
	(void *) &q,
	(void *) &q,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20,
	(char *) 0
};

/* Ends the second form, then the body and the document, so it must stay the last text of the page. */
static const char PgMain_Item_17[] =
	C_xFORM C_xBODY_xHTML;



/* The first form's input fields in page order. Text such as PgMain_Item_10 is left out, and so are
   the script strings, which are reached through the items that point to them. */
static const wvItem PgMain_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, (void *) &PgMain_Item_3 }, 
	{ eWvItemType_FormTextDyn, (void *) &PgMain_Item_4 }, 
	{ eWvItemType_FormCheckboxDyn, (void *) &PgMain_Item_5 }, 
	{ eWvItemType_FormRadioButton, (void *) &PgMain_Item_7 }, 
	{ eWvItemType_FormTextArea, (void *) &PgMain_Item_9 }, 
	{ eWvItemType_FormFile, (void *) &PgMain_Item_11 }, 
	{ eWvItemType_FormSubmit, (void *) &PgMain_Item_12 }, 
	{ eWvItemType_LastItemInList } 
};

extern char CheckForm[];
/* Ties the form to the page holding it and attaches CheckForm to the form itself. There is no
   processing function. */
static const wvObjectExtension PgMain_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	(wvObjectDescriptionPtr) &PgMain,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None,
	(char *) CheckForm
};

/* Typed eWvDataTypeFormGet, whereas the second form is eWvDataTypeForm. It is not static, because
   WvPages.c lists it. */
const wvObjectDescription PgMain_Form_1 = {
	"/Forms/Main_1",
	(wvItemPtr) PgMain_Form_1_Items,
	(wvObjectExtensionPtr) &PgMain_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeFormGet,
	eWvObjectTypeDynamic
};


static const wvItem PgMain_Form_2_Items[] = { 
	{ eWvItemType_FormAsciiText, (void *) &PgMain_Item_16 }, 
	{ eWvItemType_LastItemInList } 
};

/* The script slot takes a whole onSubmit attribute here, where the first form's takes plain script
   text. */
static const wvObjectExtension PgMain_Form_2_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	(wvObjectDescriptionPtr) &PgMain,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None,
	(char *) PgMain_Item_14
};

const wvObjectDescription PgMain_Form_2 = {
	"/Forms/Other",
	(wvItemPtr) PgMain_Form_2_Items,
	(wvObjectExtensionPtr) &PgMain_Form_2_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* Lays out both forms in sequence: PgMain_Item_13 closes the first before the header of the second
   opens, because HTML forms cannot be nested. Each field also appears in its form's own list, so
   adding or removing one means changing both tables. */
static const wvItem PgMain_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &PgMain_Item_1 }, 
	{ eWvItemType_FormHeader, (void *) &PgMain_Form_1 }, 
	{ eWvItemType_FormAsciiText, (void *) &PgMain_Item_3 }, 
	{ eWvItemType_FormTextDyn, (void *) &PgMain_Item_4 }, 
	{ eWvItemType_FormCheckboxDyn, (void *) &PgMain_Item_5 }, 
	{ eWvItemType_FormRadioButton, (void *) &PgMain_Item_7 }, 
	{ eWvItemType_FormTextArea, (void *) &PgMain_Item_9 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &PgMain_Item_10 }, 
	{ eWvItemType_FormFile, (void *) &PgMain_Item_11 }, 
	{ eWvItemType_FormSubmit, (void *) &PgMain_Item_12 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &PgMain_Item_13 }, 
	{ eWvItemType_FormHeader, (void *) &PgMain_Form_2 }, 
	{ eWvItemType_FormAsciiText, (void *) &PgMain_Item_16 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &PgMain_Item_17 }, 
	{ eWvItemType_LastItemInList } 
};


const wvObjectDescription PgMain = {
	"/Main",
	(wvItemPtr) PgMain_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

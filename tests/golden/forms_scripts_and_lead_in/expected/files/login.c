/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "login.htm"    * */
/* ******************************** */

extern const wvObjectDescription Pglogin;

extern char user[];
/* Not static, because the soft page item list in WvSpForm.c also points to it. Reading and writing
   both use the address of user. */
const wvTextFormItem Pglogin_Item_2 = {
	"user",
	(void *) &user,
	(void *) &user,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20,
	(char *) 0
};

const char Pglogin_Item_3[] =
	C_xFORM;



/* The form's list repeats the field from the page's list but not the header or closing text. */
static const wvItem Pglogin_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, (void *) &Pglogin_Item_2 }, 
	{ eWvItemType_LastItemInList } 
};

/* Points back to the page holding the form; the processing function and script slots are both 0. */
static const wvObjectExtension Pglogin_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	(wvObjectDescriptionPtr) &Pglogin,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None,
	(char *) 0
};

const wvObjectDescription Pglogin_Form_1 = {
	"/Forms/login_1",
	(wvItemPtr) Pglogin_Form_1_Items,
	(wvObjectExtensionPtr) &Pglogin_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The header opens the form, the field follows, and C_xFORM closes it. */
static const wvItem Pglogin_Items[] = { 
	{ eWvItemType_FormHeader, (void *) &Pglogin_Form_1 }, 
	{ eWvItemType_FormAsciiText, (void *) &Pglogin_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pglogin_Item_3 }, 
	{ eWvItemType_LastItemInList } 
};


const wvObjectDescription Pglogin = {
	"/login",
	(wvItemPtr) Pglogin_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "login.htm"    * */
/* ******************************** */

extern wvObjectDescription Pglogin;

/* Not static, as with the other login items in this file, so other files can refer to it by name. */
char Pglogin_Item_1[] =
	C_oHTML C_oBODY ">\n";

char Pglogin_Item_3[] =
	"User ";

extern char user[];
/* Shared with the soft page form; a change here affects both forms. */
wvTextFormItem Pglogin_Item_4 = {
	"user",
	&user,
	&user,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

char Pglogin_Item_5[] =
	"Password ";

extern char pass[];
/* Has the same structure and ASCII text type as the user field. What marks it as a password is the
   eWvItemType_FormPasswordText entry in each list, so every list that uses it must give that type. */
wvTextFormItem LoginPassword = {
	"pass",
	&pass,
	&pass,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

extern Boolean keep;
wvCheckboxFormItem Pglogin_Item_7 = {
	"keep",
	&keep,
	&keep,
	eWvVarType_Direct,
	eWvVarType_Direct
};

/* Has a label but no variable, so pressing it stores nothing by itself. */
wvButtonFormItem Pglogin_Item_8 = {
	"Login"
};

char Pglogin_Item_9[] =
	C_xFORM C_xBODY_xHTML;



/* Fields and button without the captions "User " and "Password ", which are found in the page list
   alone. */
static wvItem Pglogin_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pglogin_Item_4 }, 
	{ eWvItemType_FormPasswordText, &LoginPassword }, 
	{ eWvItemType_FormCheckbox, &Pglogin_Item_7 }, 
	{ eWvItemType_FormSubmit, &Pglogin_Item_8 }, 
	{ eWvItemType_LastItemInList } 
};

static wvObjectExtension Pglogin_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pglogin,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pglogin_Form_1 = {
	"/Forms/Login",
	Pglogin_Form_1_Items,
	&Pglogin_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* Each caption stands directly before its field, because the order of entries is the order on the
   page. The last text closes the form, the body and the document. */
static wvItem Pglogin_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pglogin_Item_1 }, 
	{ eWvItemType_FormHeader, &Pglogin_Form_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pglogin_Item_3 }, 
	{ eWvItemType_FormAsciiText, &Pglogin_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pglogin_Item_5 }, 
	{ eWvItemType_FormPasswordText, &LoginPassword }, 
	{ eWvItemType_FormCheckbox, &Pglogin_Item_7 }, 
	{ eWvItemType_FormSubmit, &Pglogin_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, &Pglogin_Item_9 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pglogin = {
	"/login",
	Pglogin_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ************************************** */
/* *    Built from "pages/login.htm"    * */
/* ************************************** */

extern const wvObjectDescription Pglogin;

/* The items in this file are not static, unlike those of counters.c, so other files can refer to
   them by name. */
const char Pglogin_Item_1[] =
	C_oHTML_oHEAD_oTITLE "Log in" C_xTITLE STYLE_LINK C_xHEAD C_oBODY ">\n"
	C_oH1 "Log in" C_xH1 "<!-- A page the device may load at run time: its "
	"form fields are found by name. -->\n";

const char Pglogin_Item_3[] =
	"User ";

extern char user[];
/* Reading and writing use the same variable, so the getter and setter slots hold the same address
   and are both tagged Direct. No access routine comes between the form and user. */
const wvTextFormItem Pglogin_Item_4 = {
	"user",
	(void *) &user,
	(void *) &user,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	16,
	16
};

const char Pglogin_Item_5[] =
	C_oBR "Password ";

extern char pass[];
/* Has the same structure as the user field. Only the FormPasswordText tag in the two lists below
   makes it a password field, so the tag must be kept the same in both. */
const wvTextFormItem Pglogin_Item_6 = {
	"pass",
	(void *) &pass,
	(void *) &pass,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	16,
	16
};

const char Pglogin_Item_7[] =
	C_oBR;

extern Boolean remember;
/* A checkbox needs neither text type nor lengths. The pointers go straight to a Boolean, and the
   casts would hide a change of that type. */
const wvCheckboxFormItem Pglogin_Item_8 = {
	"remember",
	(void *) &remember,
	(void *) &remember,
	eWvVarType_Direct,
	eWvVarType_Direct
};

const char Pglogin_Item_9[] =
	"Remember me" C_oBR;

/* Carries a label and no variable, so the button itself stores nothing. */
const wvButtonFormItem Pglogin_Item_10 = {
	"Log in"
};

const char Pglogin_Item_11[] =
	C_xFORM C_xBODY_xHTML;



/* The input items without the text around them, shared by address with Pglogin_Items. A field
   added to the page must be added here as well to belong to the form. */
static const wvItem Pglogin_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, (void *) &Pglogin_Item_4 }, 
	{ eWvItemType_FormPasswordText, (void *) &Pglogin_Item_6 }, 
	{ eWvItemType_FormCheckbox, (void *) &Pglogin_Item_8 }, 
	{ eWvItemType_FormSubmit, (void *) &Pglogin_Item_10 }, 
	{ eWvItemType_LastItemInList } 
};

/* The store routine is null because the fields are tied directly to variables. Code that should
   act on a login as a whole would need a routine in this slot, as the counters form has. */
static const wvObjectExtension Pglogin_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	(wvObjectDescriptionPtr) &Pglogin,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* The form has its own path and needs its own entry in gWvObjectList, next to the one for the
   page. */
const wvObjectDescription Pglogin_Form_1 = {
	"/Forms/Login",
	(wvItemPtr) Pglogin_Form_1_Items,
	(wvObjectExtensionPtr) &Pglogin_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The form object comes before its fields, and Pglogin_Item_11 closes the form after the button.
   The header takes the number 2 that the item names skip. */
static const wvItem Pglogin_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pglogin_Item_1 }, 
	{ eWvItemType_FormHeader, (void *) &Pglogin_Form_1 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pglogin_Item_3 }, 
	{ eWvItemType_FormAsciiText, (void *) &Pglogin_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pglogin_Item_5 }, 
	{ eWvItemType_FormPasswordText, (void *) &Pglogin_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pglogin_Item_7 }, 
	{ eWvItemType_FormCheckbox, (void *) &Pglogin_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pglogin_Item_9 }, 
	{ eWvItemType_FormSubmit, (void *) &Pglogin_Item_10 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pglogin_Item_11 }, 
	{ eWvItemType_LastItemInList } 
};


/* Has no extension and so no fetch routine: the Direct items read their variables without any
   preparation for the request. */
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

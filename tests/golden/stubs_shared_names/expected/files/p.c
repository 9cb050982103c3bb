/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "p.htm"    * */
/* **************************** */

extern wvObjectDescription Pgp;

static char Pgp_Item_1[] =
	C_oHTML C_oBODY ">\n";

extern char *GetA(void);
static wvTextDisplayItem Pgp_Item_2 = {
	GetA,
	eWvVarType_Function,
	eWvTextType_ASCII,
	20
};

extern char *GetA(void);
static wvTextDisplayItem Pgp_Item_3 = {
	GetA,
	eWvVarType_Function,
	eWvTextType_ASCII,
	20
};

extern char VarB[];
static wvTextDisplayItem Pgp_Item_4 = {
	&VarB,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

extern char VarB[];
static wvTextDisplayItem Pgp_Item_5 = {
	&VarB,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

extern char VarB[];
static wvTextFormItem Pgp_Item_7 = {
	"b",
	&VarB,
	&VarB,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

static char Pgp_Item_8[] =
	C_xFORM;

static char Pgp_Item_9[] =
	C_xBODY_xHTML;



static wvItem Pgp_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgp_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};

extern void ProcessPage(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
static wvObjectExtension Pgp_Form_1_ObjectExtension = {
	ProcessPage,
	&Pgp,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgp_Form_1 = {
	"/Forms/p_1",
	Pgp_Form_1_Items,
	&Pgp_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

static wvItem Pgp_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgp_Item_1 }, 
	{ eWvItemType_DisplayText, &Pgp_Item_2 }, 
	{ eWvItemType_DisplayText, &Pgp_Item_3 }, 
	{ eWvItemType_DisplayText, &Pgp_Item_4 }, 
	{ eWvItemType_DisplayText, &Pgp_Item_5 }, 
	{ eWvItemType_FormHeader, &Pgp_Form_1 }, 
	{ eWvItemType_FormAsciiText, &Pgp_Item_7 }, 
	{ eWvItemType_DataZeroTerminated, &Pgp_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, &Pgp_Item_9 }, 
	{ eWvItemType_LastItemInList } 
};


extern void ProcessPage(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
static wvObjectExtension Pgp_ObjectExtension = {
	ProcessPage,
	(wvObjectDescriptionPtr) 0,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgp = {
	"/p",
	Pgp_Items,
	&Pgp_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

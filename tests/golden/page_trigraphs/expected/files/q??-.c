/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "q?\?-.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgq___;

static char Pgq____Item_1[] =
	C_oP "?\?</span> ??\?< ??? \\?\?<" C_xP C_oP "??" C_oP "x??" C_xP;

static wvButtonFormItem Pgq____Item_3 = {
	"go?\?>"
};

extern wvOneOfSeveral s;
extern wvOption_OneSelect Pgq____Item_4_Option_1;
static wvFixedSingleSelectFormItem Pgq____Item_4 = {
	"s",
	&Pgq____Item_4_Option_1,
	&s,
	&s,
	eWvVarType_Direct,
	eWvVarType_Direct,
	1
};

wvOption_OneSelect Pgq____Item_4_Option_1 = {
	(wvOption_OneSelectPtr) 0,
	"?\?(a?\?)",
	1
};

static char Pgq____Item_5[] =
	"\n"
	C_xFORM;

char Banner[] =
	"f?\?!\?\?=?\?<";



static wvItem Pgq____Form_1_Items[] = { 
	{ eWvItemType_FormSubmit, &Pgq____Item_3 }, 
	{ eWvItemType_FormFixedSingleSelect, &Pgq____Item_4 }, 
	{ eWvItemType_LastItemInList } 
};

static wvObjectExtension Pgq____Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgq___,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgq____Form_1 = {
	"/set?\?=",
	Pgq____Form_1_Items,
	&Pgq____Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The submit button and the selection are listed here for display and again in the form's own
   list. */
static wvItem Pgq____Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgq____Item_1 }, 
	{ eWvItemType_FormHeader, &Pgq____Form_1 }, 
	{ eWvItemType_FormSubmit, &Pgq____Item_3 }, 
	{ eWvItemType_FormFixedSingleSelect, &Pgq____Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pgq____Item_5 }, 
	{ eWvItemType_File, &Banner }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgq___ = {
	"/q?\?-",
	Pgq____Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

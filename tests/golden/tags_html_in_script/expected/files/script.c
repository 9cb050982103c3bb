/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "script.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgscript;

/* The input tags inside these JavaScript strings are plain text and produce no form items. The
   ${host} in backquotes is likewise JavaScript's own template syntax and has no tie to the C
   variable host. The text stops after "var count = " so that the next item can supply the number. */
static char Pgscript_Item_1[] =
	"<script type=\"text/javascript\">\n"
	"var row = \'<input type=checkbox" C_NAME "sel>\';\n"
	"var cell = `<input value=${host}>`;\n"
	"var count = ";

extern Unsigned32 gCount;
/* Points straight at gCount, so the text type must match the variable's Unsigned32. */
static wvTextDisplayItem Pgscript_Item_2 = {
	&gCount,
	eWvVarType_Direct,
	eWvTextType_Unsigned32,
	10
};

/* Starts with the semicolon that finishes the "var count" statement, so it must directly follow
   Pgscript_Item_2. */
static char Pgscript_Item_3[] =
	";\n"
	"</SCRIPT>\n"
	"<style>/* <select" C_NAME "mode> */</style>\n";

extern char host[];
static wvTextFormItem Pgscript_Item_5 = {
	"host",
	&host,
	&host,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

static char Pgscript_Item_6[] =
	C_xFORM;



/* Holds just the real host field; the tags within the script and style text are not part of the
   form. */
static wvItem Pgscript_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgscript_Item_5 }, 
	{ eWvItemType_LastItemInList } 
};

static wvObjectExtension Pgscript_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgscript,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgscript_Form_1 = {
	"/set",
	Pgscript_Form_1_Items,
	&Pgscript_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* Items 1 to 3 together make up the script and style text, and their order must be kept for the
   script to be valid. */
static wvItem Pgscript_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgscript_Item_1 }, 
	{ eWvItemType_DisplayText, &Pgscript_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pgscript_Item_3 }, 
	{ eWvItemType_FormHeader, &Pgscript_Form_1 }, 
	{ eWvItemType_FormAsciiText, &Pgscript_Item_5 }, 
	{ eWvItemType_DataZeroTerminated, &Pgscript_Item_6 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgscript = {
	"/script",
	Pgscript_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

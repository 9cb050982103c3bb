/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "static.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgstatic;

static char Pgstatic_Item_1[] =
	C_oP "before" C_xP;

/* A named text in place of a second numbered item. Having external linkage, the name must be
   unique in the whole program. */
char Greeting[] =
	"Hello " C_oB "device" C_xB;

/* The runs of blanks are part of the preformatted text and must not be tidied up. */
static char Pgstatic_Item_3[] =
	"\n"
	"<pre>  kept   as   written  </pre>\n";

/* Opens a paragraph that Pgstatic_Item_6 closes, with the file item in between. These three
   entries must stay together and in this order. */
static char Pgstatic_Item_4[] =
	"\n"
	C_oP "parsed ";

static char Pgstatic_Item_5[] =
	"x.gif";

static char Pgstatic_Item_6[] =
	"inside" C_xP;

static char Pgstatic_Item_7[] =
	C_oP "after" C_xP;


static wvItem Pgstatic_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgstatic_Item_1 }, 
	{ eWvItemType_DataZeroTerminated, &Greeting }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatic_Item_3 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatic_Item_4 }, 
	{ eWvItemType_File, &Pgstatic_Item_5 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatic_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatic_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgstatic = {
	"/static",
	Pgstatic_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

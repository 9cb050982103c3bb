/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ***************************** */
/* *    Built from "ws.htm"    * */
/* ***************************** */

extern wvObjectDescription Pgws;

/* Spaces inside the text are kept as written: three between "two" and "words", two before the
   closing tag and two after "x". The only newline spelled out follows "indented". */
static char Pgws_Item_1[] =
	C_oP "two   words  " C_xP C_oTD "x  " C_xTD "indented\n";


static wvItem Pgws_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgws_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgws = {
	"/ws",
	Pgws_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

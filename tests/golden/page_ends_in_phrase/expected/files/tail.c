/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "tail.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgtail;

/* The text stops in the middle of a closing tag, and that fragment is kept as ordinary characters
   with no newline after it. */
static char Pgtail_Item_1[] =
	C_oP "text</ta";


static wvItem Pgtail_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgtail_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgtail = {
	"/tail",
	Pgtail_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

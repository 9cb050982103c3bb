/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************** */
/* *    Built from "escapes.htm"    * */
/* ********************************** */

extern wvObjectDescription Pgescapes;

/* The octal escapes use all three digits, the most C allows, so a digit placed after one would not
   be absorbed. The two question marks are followed by a space and so form no trigraph. */
static char Pgescapes_Item_1[] =
	"Quote \" backslash \\ tab\there question?? bell\007 del\177 nul-free\n"
	"end\n";


static wvItem Pgescapes_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgescapes_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgescapes = {
	"/escapes",
	Pgescapes_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

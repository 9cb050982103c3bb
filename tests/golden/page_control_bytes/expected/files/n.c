/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "n.htm"    * */
/* **************************** */

extern wvObjectDescription Pgn;

static char Pgn_Item_1[] =
	"ab\001\177\033\351\n"
	"x\n";


static wvItem Pgn_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgn_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgn = {
	"/n",
	Pgn_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "Home.htm"    * */
/* ******************************* */

extern wvObjectDescription PgHome;

static char PgHome_Item_1[] =
	C_oP "home" C_xP;


/* No length is stored with the list, so the LastItemInList entry must stay last. */
static wvItem PgHome_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &PgHome_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* Ties the path "/Home" to the item list. The page has no form behind it, so the extension pointer
   is null. */
wvObjectDescription PgHome = {
	"/Home",
	PgHome_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

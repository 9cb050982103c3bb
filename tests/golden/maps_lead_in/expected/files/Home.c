/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "Home.htm"    * */
/* ******************************* */

extern const wvObjectDescription PgHome;

static const char PgHome_Item_1[] =
	C_oP "home" C_xP;


/* The cast drops const because the entry's pointer is not const; the text itself must still never
   be written through it. */
static const wvItem PgHome_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &PgHome_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* File-scope const objects keep external linkage in C, so other files can refer to this page. */
const wvObjectDescription PgHome = {
	"/Home",
	(wvItemPtr) PgHome_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "Help.htm"    * */
/* ******************************* */

extern wvObjectDescription PgHelp;

static char PgHelp_Item_1[] =
	C_oP "help" C_xP;


/* A one-entry list still needs the end marker. */
static wvItem PgHelp_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &PgHelp_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The page has no extension, hence the null pointer. The object is external because the map tables
   and the object list refer to it. */
wvObjectDescription PgHelp = {
	"/Help",
	PgHelp_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

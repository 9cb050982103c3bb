/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "Main.htm"    * */
/* ******************************* */

extern wvObjectDescription PgMain;

/* Joined by the compiler into a single string, so the page needs just one text entry. */
static char PgMain_Item_1[] =
	C_oP "Home" C_xP;


/* The end marker has no data pointer; C sets the omitted member to null. New entries go before it. */
static wvItem PgMain_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &PgMain_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription PgMain = {
	"/Main",
	PgMain_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

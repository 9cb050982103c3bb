/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "done.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgdone;

/* The page is only this paragraph, with no html or body tags around it. */
static char Pgdone_Item_1[] =
	C_oP "Saved." C_xP;


static wvItem Pgdone_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgdone_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* Pgconfig_Form_1 points here, so this is the page tied to that form, and it also has a URL of its
   own. */
wvObjectDescription Pgdone = {
	"/done",
	Pgdone_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

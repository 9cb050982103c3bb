/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "dict.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgdict;

/* HEADER, NAV_START and X match the two-byte codes in WvUsrDct.h: \377, then an index into
   gUserPhrasesEnglish. X is \377\003, so it stands for entry 3, "x", and appears twice. */
static char Pgdict_Item_1[] =
	C_oTABLE HEADER NAV_START "Home" C_xANCHOR "| " NAV_START "Home"
	C_xANCHOR X X "\n"
	C_xTABLE;


static wvItem Pgdict_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgdict_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgdict = {
	"/dict",
	Pgdict_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

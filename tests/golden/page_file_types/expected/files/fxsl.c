/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "fxsl.xsl"    * */
/* ******************************* */

extern wvObjectDescription Pgfxsl;

static char Pgfxsl_Item_1[] =
	C_oP "x" C_xP;


static wvItem Pgfxsl_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgfxsl_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* A stylesheet gets the same eWvDataTypeXml as an ordinary XML page, so the type field cannot tell
   the two apart. Only the URL "/fxsl" and the items differ. */
wvObjectDescription Pgfxsl = {
	"/fxsl",
	Pgfxsl_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeXml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

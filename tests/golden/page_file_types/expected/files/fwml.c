/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "fwml.wml"    * */
/* ******************************* */

extern wvObjectDescription Pgfwml;

static char Pgfwml_Item_1[] =
	C_oP "x" C_xP;


static wvItem Pgfwml_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgfwml_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


/* The null extension means "/fwml" has no processing function and no linked page. The single item
   supplies the whole body, and the data type marks it as WML rather than HTML. */
wvObjectDescription Pgfwml = {
	"/fwml",
	Pgfwml_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeWml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

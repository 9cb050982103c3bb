/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "moved.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgmoved;

extern wvObjectDescription PgHome;
static wvObjectExtension Pgmoved_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&PgHome,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* A redirect has no body, hence the null item list. Its target, PgHome, comes from the second
   field of the extension, so this type must not be used with a null extension. */
wvObjectDescription Pgmoved = {
	"/moved",
	(wvItemPtr) 0,
	&Pgmoved_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypePageRedirect,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "share.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgshare;

/* C_oP has to expand to a string literal, because the compiler joins it to the text beside it. */
static char Pgshare_Item_1[] =
	C_oP "Shared ";

extern Boolean shared;
/* Not static, because the form in radio.c lists this checkbox. This page's own item list holds
   just the two text items around it. */
wvCheckboxFormItem SharedBox = {
	"shared",
	&shared,
	&shared,
	eWvVarType_Direct,
	eWvVarType_Direct
};

static char Pgshare_Item_3[] =
	C_xP;


static wvItem Pgshare_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgshare_Item_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pgshare_Item_3 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgshare = {
	"/share",
	Pgshare_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

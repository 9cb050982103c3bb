/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "manual.pdf"    * */
/* ********************************* */

extern wvObjectDescription Pgmanual;

/* Text that looks like a comment or a form tag is plain PDF data here and stays untouched. As the
   item is zero-terminated, a zero byte inside the data would cut the document short. */
static char Pgmanual_Item_1[] =
	"%PDF-1.4\n"
	"<!-- not a comment --> <FORM x>\n"
	"\373\351\n";


static wvItem Pgmanual_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgmanual_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgmanual = {
	"/manual",
	Pgmanual_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypePdf,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */

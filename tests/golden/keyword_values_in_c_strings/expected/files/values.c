/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "values.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgvalues;

static char Pgvalues_Item_1[] =
	C_oHTML C_oBODY ">\n";

char Banner[] =
	"tab\there \"q\" \n ' end' and \\ done";

static char Pgvalues_Item_3[] =
	C_xBODY_xHTML;


/* Banner is a char array like its neighbours, but the File tag marks it as a different kind of
   entry from literal page text. */
static wvItem Pgvalues_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgvalues_Item_1 }, 
	{ eWvItemType_File, &Banner }, 
	{ eWvItemType_DataZeroTerminated, &Pgvalues_Item_3 }, 
	{ eWvItemType_LastItemInList } 
};


/* In C, \x41 and \101 both give the character with code 65, while \\777 is a backslash followed by
   three digits, not an octal escape. */
wvObjectDescription Pgvalues = {
	"/st\"at\351 \\q\x41\101\\777\" end",
	Pgvalues_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

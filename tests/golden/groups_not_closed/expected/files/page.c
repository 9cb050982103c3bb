/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "page.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgpage;

static char Pgpage_Item_1[] =
	C_oP "rows" C_xP;

static char Pgpage_Item_4[] =
	C_oP "row" C_xP;

wvItem Inner[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgpage_Item_4 }, 
	{ eWvItemType_LastItemInList } 
};


#endif	/* WebvaneServer */

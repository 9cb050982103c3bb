/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "page.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgpage;

extern wvItem Menu[];
extern void Range(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
static wvRepeatGroupDynItem Pgpage_Item_1 = {
	Range,
	Menu
};

static char Pgpage_Item_2[] =
	C_oP "after" C_xP;


#endif	/* WebvaneServer */

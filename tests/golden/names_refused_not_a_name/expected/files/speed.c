/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "speed.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgspeed;

static char Pgspeed_Item_1[] =
	C_oHTML C_oBODY ">\n"
	C_oP "Speed: ";


#endif	/* WebvaneServer */

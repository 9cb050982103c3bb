/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************** */
/* *    Built from "refresh.htm"    * */
/* ********************************** */

extern wvObjectDescription Pgrefresh;

static char Pgrefresh_Item_1[] =
	C_oP "text" C_xP;


#endif	/* WebvaneServer */

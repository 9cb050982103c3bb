/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "open.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgopen;

static char Pgopen_Item_1[] =
	C_oP "x" C_xP;


#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "twice.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgtwice;

static char Pgtwice_Item_1[] =
	C_oP "one" C_xP;


#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "load.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgload;

static char Pgload_Item_1[] =
	C_oHTML C_oBODY ">\n"
	C_oP "Load: ";


#endif	/* WebvaneServer */

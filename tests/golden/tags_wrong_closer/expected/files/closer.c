/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "closer.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgcloser;

static char Pgcloser_Item_1[] =
	C_oP "x" C_xP;


#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "form.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgform;

static char Pgform_Item_1[] =
	C_oP "Settings" C_xP;


#endif	/* WebvaneServer */

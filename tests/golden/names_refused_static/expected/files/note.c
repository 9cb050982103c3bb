/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "note.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgnote;

static char Pgnote_Item_1[] =
	C_oHTML C_oBODY ">\n";


#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ****************************** */
/* *    Built from "tag.htm"    * */
/* ****************************** */

extern wvObjectDescription Pgtag;

static char Pgtag_Item_1[] =
	"text\n";


#endif	/* WebvaneServer */

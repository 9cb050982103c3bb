/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "xhtml.htm"    * */
/* ******************************** */

char host[] = "";

Boolean dhcp;

wvOneOfSeveral mode;

char *note;

char back[] = "";


#endif	/* WebvaneServer */

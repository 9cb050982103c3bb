/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "search.htm"    * */
/* ********************************* */

char query[] = "";

char go[] = "";

extern void SetZoom(char *theValuePtr);
void SetZoom(char *theValuePtr) {

	return;
}


#endif	/* WebvaneServer */

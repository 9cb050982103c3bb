/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "ports.htm"    * */
/* ******************************** */

char port[] = "";

extern void PortRange(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
void PortRange(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement) {

	*theStart = 1;
	*theLimit = 10;
	*theIncrement = 1;
	return;
}


#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "mode.htm"    * */
/* ******************************* */

wvOneOfSeveral mode;

extern void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr);
void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr) {

	return;
}

Boolean p1;

Boolean p2;

void *zone;


#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "main.htm"    * */
/* ******************************* */

extern void ProcessMain(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
void ProcessMain(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {

	return;
}


#endif	/* WebvaneServer */

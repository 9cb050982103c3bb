/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "access.htm"    * */
/* ********************************* */

Unsigned8 Pgaccess_StaticItem_1;

extern Unsigned8 GetMode(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
Unsigned8 GetMode(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {
	Unsigned8  theResult = 0;

	return theResult;
}


#endif	/* WebvaneServer */

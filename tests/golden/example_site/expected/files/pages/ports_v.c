/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ************************************** */
/* *    Built from "pages/ports.htm"    * */
/* ************************************** */

extern char *GetPortLink(void);
/* Called through a void * in Pgports_Item_6, so a change of signature needs a matching change of
   variable type there. */
char *GetPortLink(void) {
	char * theResult = 0;

	return theResult;
}

extern Unsigned32 GetPortPackets(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* theIndexValuesPtr carries the row index of the repeat group, since Pgports_Item_8 is drawn
   inside PortRows. */
Unsigned32 GetPortPackets(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	Unsigned32  theResult = 0;

	return theResult;
}


#endif	/* WebvaneServer */

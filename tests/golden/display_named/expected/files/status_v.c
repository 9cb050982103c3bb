/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "status.htm"    * */
/* ********************************* */

char sys_name[] = "";

extern char *GetLocation(void);
/* Gives a null pointer on each call, and takes no arguments because its item is tagged
   eWvVarType_Function. */
char *GetLocation(void) {
	char * theResult = 0;

	return theResult;
}

char gSerial[] = "";

extern Boolean GetLog(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, char **theBufferPtr, 
		Unsigned32Ptr theLengthPtr);
/* Returns 0 without writing to theBufferPtr or theLengthPtr, so after the call both still hold
   what the caller had put there. */
Boolean GetLog(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, char **theBufferPtr, 
		Unsigned32Ptr theLengthPtr) {
	Boolean  theResult = 0;

	return theResult;
}


#endif	/* WebvaneServer */

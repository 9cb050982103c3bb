/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "routes.htm"    * */
/* ********************************* */

void *route;

/* routes.c takes the address of this variable for both reading and writing, so it needs external
   linkage and must keep its name. */
void *macs;

extern void ResetMacs(void *theTaskDataPtr);
/* The signature has to match the extern declaration in routes.c, because the compiler never sees
   the two files together and a mismatch would go unreported. */
void ResetMacs(void *theTaskDataPtr) {

	return;
}

void *gateway;

extern void *GetPeers(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned8 theItemNumber, 
		Boolean *theOptionSelectedFlag);
void *GetPeers(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned8 theItemNumber, 
		Boolean *theOptionSelectedFlag) {
	static char * theResult;

	/* The test is for equality, so 10 alone gives the null that ends the options; 0 to 9 take the
	   other branch, and so would 11. */
	if (theItemNumber == 10) { /* more OPTIONs? */
		return (void *) 0;     /* no */
	}
	else {
		return (void *) theResult;
	}
}

extern void SetPeers(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void SetPeers(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}

extern void *GetMetrics(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned8 theItemNumber, 
		Boolean *theOptionSelectedFlag, Unsigned32Ptr theValuePtr);
void *GetMetrics(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned8 theItemNumber, 
		Boolean *theOptionSelectedFlag, Unsigned32Ptr theValuePtr) {
	/* It is static because its address is returned and must stay valid after the call. The type
	   agrees with eWvTextType_Unsigned16 in the metrics descriptor. */
	static Unsigned16 theResult;

	if (theItemNumber == 10) { /* more OPTIONs? */
		return (void *) 0;     /* no */
	}
	else {
		/* The address is returned, not the number, so a metric of 0 still differs from the null
		   pointer that means no more options. */
		return (void *) &theResult;
	}
}

extern void SetMetrics(void *theTaskDataPtr, Unsigned32 theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void SetMetrics(void *theTaskDataPtr, Unsigned32 theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}

extern void ResetMetrics(void *theTaskDataPtr);
void ResetMetrics(void *theTaskDataPtr) {

	return;
}


#endif	/* WebvaneServer */

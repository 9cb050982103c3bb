/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "p.htm"    * */
/* **************************** */

extern char *GetA(void);
/* The empty parameter list goes with the Function marker in p.c; adding parameters would also mean
   changing that marker. */
char *GetA(void) {
	char * theResult = 0;

	return theResult;
}

char VarB[] = "";

extern Boolean GetPort(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
Boolean GetPort(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	/* The result is 0 whatever the name or index, so the "port" and "port2" checkboxes both read
	   as off. */
	Boolean  theResult = 0;

	return theResult;
}

extern void SetPort(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void SetPort(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}

extern void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr);
void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr) {

	return;
}

extern void SetPort2(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* It is separate from SetPort because p.c gives "port2" its own setter, though both checkboxes
   share GetPort. */
void SetPort2(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}

extern void PortRange(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
/* The range goes back through the three pointers, which must all be valid because they are written
   without a test. Both repeat groups in p.c therefore get start 1, limit 10 and increment 1. */
void PortRange(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement) {

	*theStart = 1;
	*theLimit = 10;
	*theIncrement = 1;
	return;
}

extern void ProcessPage(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
void ProcessPage(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {

	return;
}


#endif	/* WebvaneServer */

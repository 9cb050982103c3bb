/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "radio.htm"    * */
/* ******************************** */

extern wvOneOfSeveral GetSpeed(void);
/* Matches the eWvVarType_Function signature in SpeedGroup. The result is 0, which differs from the
   button numbers 1, 2 and 3. */
extern wvOneOfSeveral GetSpeed(void) {
	wvOneOfSeveral  theResult = 0;

	return theResult;
}

extern void SetSpeed(wvOneOfSeveral theValue);
extern void SetSpeed(wvOneOfSeveral theValue) {

	return;
}

/* Storage that the duplex group in radio.c reads and writes by address; it starts at 0, the number
   of the "other" button. */
wvOneOfSeveral duplex;

extern wvOneOfSeveral GetVlan(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
wvOneOfSeveral GetVlan(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	wvOneOfSeveral  theResult = 0;

	return theResult;
}

extern void SetVlan(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* The value comes second, between the task data and the name, which is where this differs from the
   argument order of GetVlan. */
void SetVlan(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}

extern wvOneOfSeveral GetMode(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Returns 0 for every name and index. */
wvOneOfSeveral GetMode(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	wvOneOfSeveral  theResult = 0;

	return theResult;
}

extern void SetMode(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void SetMode(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}


#endif	/* WebvaneServer */

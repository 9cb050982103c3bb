/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "rows.htm"    * */
/* ******************************* */

Unsigned16 gRowValue = 0;

char gAlarmText[] = "";

extern void NextAlarm(void *theTaskDataPtr, Signed16Ptr theIndexPtr,
		void **theRepeatGroupValuePtr);
/* Steps a while-style repeat. The caller's value pointer doubles as state: null means first call,
   non-null means go on, and null on return means done. The index starts at 0 and rises by one per
   call; at 10 the next call ends the loop, so the body gets indices 0 to 10, eleven passes. */
void NextAlarm(void *theTaskDataPtr, Signed16Ptr theIndexPtr,
		void **theRepeatGroupValuePtr) {

	/* This test must come first, because the index is not set until the first call has stored 0 in
	   it. */
	if (*theRepeatGroupValuePtr == (void *) 0) {	/* first OPTION? */
		*theRepeatGroupValuePtr = (void *) True;	/* Again */
		*theIndexPtr = 0;
	}
	else if (*theIndexPtr < 10) {					/* more OPTIONs? */
		*theRepeatGroupValuePtr = (void *) True;	/* Again */
		*theIndexPtr += 1;
	}
	else {
		*theRepeatGroupValuePtr = (void *) 0;		/* Done */
	}
	return;
}

extern Unsigned8 GetAlarmShown(void);
extern Unsigned8 GetAlarmShown(void) {
	/* Zero is the constant answer, whatever the alarm text holds. */
	Unsigned8  theResult = 0;

	return theResult;
}

extern void MenuRange(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
void MenuRange(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement) {

	*theStart = 1;
	*theLimit = 10;
	*theIncrement = 1;
	return;
}


#endif	/* WebvaneServer */

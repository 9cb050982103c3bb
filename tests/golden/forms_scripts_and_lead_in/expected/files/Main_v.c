/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "Main.htm"    * */
/* ******************************* */

char host[] = "";

extern char *GetAlias(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Returns a null pointer, not an empty string. */
char *GetAlias(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	char * theResult = 0;

	return theResult;
}

extern void SetAlias(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* The new text arrives by pointer, placed second, ahead of the name and index array. */
void SetAlias(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}

extern Boolean GetPort(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Reports 0, which is false, for every name and index. */
Boolean GetPort(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	Boolean  theResult = 0;

	return theResult;
}

extern void port(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Setter of the port checkbox in Main.c; its signature has to match the extern declaration there. */
void port(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {

	return;
}

extern void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr);
void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr) {

	return;
}

/* Starts at 0, while the "a" button of its group carries 1. */
wvOneOfSeveral mode;

/* Null until something assigns it; Main.c stores the address of this pointer in the text area
   item. */
char *notes;

char q[] = "";


#endif	/* WebvaneServer */

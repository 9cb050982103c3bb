/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "port.htm"    * */
/* ******************************* */

typedef struct {
	/* The size matches the 20 given in the host descriptors in port.c, so the two should be
	   changed together. */
	char			fhost[20];
	Boolean			fenabled;
} portData, *portDataPtr;



/* ********************************************************************* */
/* *    Structured Access Form Storage routines (to be fleshed out)    * */
/* ********************************************************************* */

#define kTheTempStringLength	20

void WvStorePgport_Form_1_Data(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr);

void WvStorePgport_Form_1_Data(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr) {
	portDataPtr	theDataPtr;
	Boolean			theTempBoolean;
	char			theTempCharArray[kTheTempStringLength];

	theDataPtr = (portDataPtr) WvGetRequestCookie(theTaskDataPtr);
	/* The count is the smaller of source and destination, so neither array is overrun. Both are 20
	   bytes now; if fhost grew to 32, the copy would still stop at 20. */
	WV_MEMCPY(theTempCharArray, theDataPtr->fhost,
			sizeof(theDataPtr->fhost) < kTheTempStringLength ? sizeof(theDataPtr->fhost) : kTheTempStringLength);
	theTempBoolean = theDataPtr->fenabled;
	return;
}


void WvStorePgport_Form_2_Data(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr);

/* The second form contains the checkbox but no host field, so fenabled is the one field read here. */
void WvStorePgport_Form_2_Data(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr) {
	portDataPtr	theDataPtr;
	Boolean			theTempBoolean;

	theDataPtr = (portDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theTempBoolean = theDataPtr->fenabled;
	return;
}


/* ********************************************************************** */
/* *    Structured Access Page Access routine (to be fleshed out)       * */
/* ********************************************************************** */

void WvFetchportData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);

/* It gives both shared fields a starting value before the getters run. The forms have no fetch of
   their own; port.c attaches this routine to the page. */
void WvFetchportData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {
	portDataPtr	theDataPtr;

	theDataPtr = (portDataPtr) WvGetRequestCookie(theTaskDataPtr);

#if WvStructuredAccessDebug
	{
		Unsigned32	theTempSizeof;

		/* The record needs 20 bytes for fhost plus a Boolean and any padding. When it is larger
		   than kWvUserDataSize, the early return keeps the writes below from running past the
		   reserved space. */
		theTempSizeof = sizeof(portData);
		if (theTempSizeof > kWvUserDataSize) {
			WV_PRINTF("portData (%d bytes) is larger than kWvUserDataSize (%d)!\n",
					sizeof(portData), kWvUserDataSize);
			return;
		}
	}
#endif

	/* The count comes from the same literal and includes its terminator, so replacement text must
	   be changed in both places and fit in 20 bytes. */
	WV_MEMCPY(theDataPtr->fhost, "", sizeof(""));

	/* Both checkboxes on the page take their state from this field, so one assignment sets the
	   starting state of the two. */
	theDataPtr->fenabled = False;

	return;
}


/* ************************************************************ */
/* *    Automatic Structured Access Page and Form routines    * */
/* ************************************************************ */

extern char *WvGet_host(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* The result points into the request's record and is not a copy, so a later WvSet_host on the same
   cookie changes the text seen through it. */
char *WvGet_host(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	portDataPtr	theDataPtr;

	theDataPtr = (portDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fhost;
}


extern void WvSet_host(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void WvSet_host(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	portDataPtr	theDataPtr;

	theDataPtr = (portDataPtr) WvGetRequestCookie(theTaskDataPtr);
	WV_MEMCPY(theDataPtr->fhost, theValuePtr, sizeof(theDataPtr->fhost));
	return;
}


extern Boolean WvGet_enabled(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* The name and index arguments are ignored, which works because the record has a single fenabled
   field shared by both forms. */
Boolean WvGet_enabled(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	portDataPtr	theDataPtr;

	theDataPtr = (portDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fenabled;
}


extern void WvSet_enabled(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* It writes the same cookie field that WvGet_enabled reads, so the store routines of both forms
   can pick the submitted value up from there. */
void WvSet_enabled(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	portDataPtr	theDataPtr;

	theDataPtr = (portDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theDataPtr->fenabled = theValue;
	return;
}



#endif	/* WebvaneServer */

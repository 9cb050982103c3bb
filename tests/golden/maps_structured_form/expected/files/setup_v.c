/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "setup.htm"    * */
/* ******************************** */

typedef struct {
	Unsigned32		fsetup_Display_1;
	char			fhost[32];
	Unsigned16		fport;
	/* Stored through WvSet_secure and reset to False by WvFetchsetupData, like the other scalar
	   fields, which go back to 0. */
	Boolean			fsecure;
	/* Number of filled rows in fnotes_data, from 0 to 3. WvGet_notes uses it as the end marker, so
	   it has to be set together with the rows. */
	Unsigned32		fnotes_count;
	/* Three rows of 40 bytes, each holding one zero-terminated text, so a row has room for 39
	   characters. A change to the row count must also be made in the debug check in
	   WvFetchsetupData. */
	char			fnotes_data[3][40];
	char			fquery[8];
} setupData, *setupDataPtr;



/* ********************************************************************* */
/* *    Structured Access Form Storage routines (to be fleshed out)    * */
/* ********************************************************************* */

#define kTheTempStringLength	20

void WvStorePgsetup_Form_1_Data(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr);

/* Picks up the first form's values from the setupData record that the request cookie points to.
   The WvSet_ routines for host, port and secure write to those same fields, so they have to run
   before this one for submitted values to be seen here. */
void WvStorePgsetup_Form_1_Data(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr) {
	setupDataPtr	theDataPtr;
	Boolean			theTempBoolean;
	char			theTempCharArray[kTheTempStringLength];
	Unsigned16		theTempUnsigned16;

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);
	/* The smaller of the two sizes is copied, so the temporary array cannot overflow. Here fhost
	   has 32 bytes and the array 20, so 20 bytes are copied. */
	WV_MEMCPY(theTempCharArray, theDataPtr->fhost,
			sizeof(theDataPtr->fhost) < kTheTempStringLength ? sizeof(theDataPtr->fhost) : kTheTempStringLength);
	theTempUnsigned16 = theDataPtr->fport;
	theTempBoolean = theDataPtr->fsecure;
	return;
}


void WvStorePgsetup_Form_2_Data(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr);

/* Does for the second form what WvStorePgsetup_Form_1_Data does for the first. Only fquery belongs
   to this form, so host, port and secure are not touched. */
void WvStorePgsetup_Form_2_Data(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr) {
	setupDataPtr	theDataPtr;
	char			theTempCharArray[kTheTempStringLength];

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);
	/* With the same size rule as in the first form, the field is now the smaller side: 8 is less
	   than 20, so all 8 bytes are copied. */
	WV_MEMCPY(theTempCharArray, theDataPtr->fquery,
			sizeof(theDataPtr->fquery) < kTheTempStringLength ? sizeof(theDataPtr->fquery) : kTheTempStringLength);
	return;
}


/* ********************************************************************** */
/* *    Structured Access Page Access routine (to be fleshed out)       * */
/* ********************************************************************** */

void WvFetchsetupData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);

/* Puts every scalar and text field of the record into a known empty state, so that the WvGet_
   routines have defined values to return. It overwrites what the WvSet_ routines stored earlier in
   the same record. */
void WvFetchsetupData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {
	setupDataPtr	theDataPtr;
	Unsigned8		theItemIndex;

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);

#if WvStructuredAccessDebug
	{
		Unsigned32	theTempSizeof;

		theTempSizeof = sizeof(setupData);
		/* The record is laid over the cookie's memory by a cast, so it has to fit in
		   kWvUserDataSize. The test stands before the first assignment, so a record that is too
		   large leaves that memory unwritten. */
		if (theTempSizeof > kWvUserDataSize) {
			WV_PRINTF("setupData (%d bytes) is larger than kWvUserDataSize (%d)!\n",
					sizeof(setupData), kWvUserDataSize);
			return;
		}
	}
#endif

	theDataPtr->fsetup_Display_1 = 0;

	/* The size of "" is 1, so only the terminating zero is written. The field becomes an empty
	   string and its other 31 bytes keep their old contents. */
	WV_MEMCPY(theDataPtr->fhost, "", sizeof(""));

	theDataPtr->fport = 0;

	theDataPtr->fsecure = False;

	/* The count must be set before the loop below, which uses it as its limit. With 0 the loop
	   makes no pass and the rows keep their contents; with 2 it would empty rows 0 and 1. */
	theDataPtr->fnotes_count = 0;
#if WvStructuredAccessDebug
	/* Code that fills in a real count is checked here before the loop indexes fnotes_data, which
	   has only rows 0 to 2. */
	if (theDataPtr->fnotes_count > 3) {
		WV_PRINTF("theDataPtr->fnotes_count (%d) is larger than Rows (3)!\n",
				theDataPtr->fnotes_count);
		return;
	}
#endif
	for (theItemIndex = 0; theItemIndex < theDataPtr->fnotes_count; 
			theItemIndex += 1) {
		WV_MEMCPY(theDataPtr->fnotes_data[theItemIndex], "", sizeof(""));
	}

	WV_MEMCPY(theDataPtr->fquery, "", sizeof(""));

	return;
}


/* ************************************************************ */
/* *    Automatic Structured Access Page and Form routines    * */
/* ************************************************************ */

extern Unsigned32 WvGet_setup_Display_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
Unsigned32 WvGet_setup_Display_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	setupDataPtr	theDataPtr;

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fsetup_Display_1;
}


extern char *WvGet_host(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
char *WvGet_host(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	setupDataPtr	theDataPtr;

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);
	/* Returns a pointer into the record and not a copy, so a later WvSet_host or WvFetchsetupData
	   changes the text the caller sees. */
	return theDataPtr->fhost;
}


extern void WvSet_host(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void WvSet_host(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	setupDataPtr	theDataPtr;

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);
	WV_MEMCPY(theDataPtr->fhost, theValuePtr, sizeof(theDataPtr->fhost));
	return;
}


extern Unsigned16 WvGet_port(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
Unsigned16 WvGet_port(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	setupDataPtr	theDataPtr;

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fport;
}


extern void WvSet_port(void *theTaskDataPtr, Unsigned16 theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void WvSet_port(void *theTaskDataPtr, Unsigned16 theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	setupDataPtr	theDataPtr;

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theDataPtr->fport = theValue;
	return;
}


extern Boolean WvGet_secure(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
Boolean WvGet_secure(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	setupDataPtr	theDataPtr;

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fsecure;
}


extern void WvSet_secure(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void WvSet_secure(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	setupDataPtr	theDataPtr;

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theDataPtr->fsecure = theValue;
	return;
}


extern char *WvGet_notes(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned16 theItemNumber);
/* Hands out the rows one at a time. The caller counts theItemNumber up from 0 until it gets a null
   pointer. With a count of 2, items 0 and 1 return rows and item 2 returns null; with a count of 0
   the first call already returns null. */
char *WvGet_notes(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned16 theItemNumber) {
	setupDataPtr	theDataPtr;

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);
	/* Only equality ends the list, so item numbers must rise by one and not skip past the count. */
	if (theItemNumber == theDataPtr->fnotes_count) { /* more Rows? */
		return (char *) 0;     /* no */
	}
	else {
		return theDataPtr->fnotes_data[theItemNumber];
	}
}


extern char *WvGet_query(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
char *WvGet_query(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	setupDataPtr	theDataPtr;

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);
	/* As with WvGet_host, the pointer leads into the record itself and stays tied to its lifetime. */
	return theDataPtr->fquery;
}


extern void WvSet_query(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void WvSet_query(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	setupDataPtr	theDataPtr;

	theDataPtr = (setupDataPtr) WvGetRequestCookie(theTaskDataPtr);
	WV_MEMCPY(theDataPtr->fquery, theValuePtr, sizeof(theDataPtr->fquery));
	return;
}



#endif	/* WebvaneServer */

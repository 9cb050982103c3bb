/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ***************************************** */
/* *    Built from "pages/counters.htm"    * */
/* ***************************************** */

typedef struct {
	/* The structure carries all values of the page for one request: the fetch routine fills it,
	   the getters read it and the setters change it. Its size counts against kWvUserDataSize. */
	Unsigned32		fcounters_Display_1;
	Unsigned32		fcounters_Display_2;
	Unsigned16		fcounters_Display_3;
	/* The size is worked out in whole numbers: (20 + 1) / 4 = 21 / 4 = 5 bytes. */
	char			fpeer[((20)+1)/4];
	wvOneOfSeveral	fclear;
	/* The array size is also the copy length in WvSet_period and in the store routine, since both
	   use sizeof on this field. */
	char			fperiod[4];
} countersData, *countersDataPtr;



/* ******************************************************************** */
/* *    Structured Access Form Storage routine (to be fleshed out)    * */
/* ******************************************************************** */

#define kTheTempStringLength	20

void WvStorePgcounters_Form_1_Data(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr);

/* Picks up what WvSet_clear and WvSet_period left in the request structure, so it has to run after
   them. The values go into local variables and are gone on return; code that applies them belongs
   before the return. */
void WvStorePgcounters_Form_1_Data(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr) {
	countersDataPtr	theDataPtr;
	char			theTempCharArray[kTheTempStringLength];
	wvOneOfSeveral	theTempOneOfSeveral;

	theDataPtr = (countersDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theTempOneOfSeveral = theDataPtr->fclear;
	/* Copies the smaller of the two sizes so that neither array is overrun. With fperiod at 4
	   bytes and the temporary at 20, 4 bytes are copied. */
	WV_MEMCPY(theTempCharArray, theDataPtr->fperiod,
			sizeof(theDataPtr->fperiod) < kTheTempStringLength ? sizeof(theDataPtr->fperiod) : kTheTempStringLength);
	return;
}


/* ********************************************************************** */
/* *    Structured Access Page Access routine (to be fleshed out)       * */
/* ********************************************************************** */

void WvFetchcountersData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);

/* Sets each field of the request structure, and must run before the getters because they return
   the fields as they find them. Values from the device belong here in place of the constants. */
void WvFetchcountersData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {
	countersDataPtr	theDataPtr;

	/* The structure is laid over the memory returned here, which must have room for
	   sizeof(countersData) bytes. */
	theDataPtr = (countersDataPtr) WvGetRequestCookie(theTaskDataPtr);

#if WvStructuredAccessDebug
	{
		Unsigned32	theTempSizeof;

		theTempSizeof = sizeof(countersData);
		/* Returns before the first field is written, so an oversized structure is reported and not
		   stored. The test exists only in builds where WvStructuredAccessDebug is non-zero;
		   otherwise nothing checks the size. */
		if (theTempSizeof > kWvUserDataSize) {
			WV_PRINTF("countersData (%d bytes) is larger than kWvUserDataSize (%d)!\n",
					sizeof(countersData), kWvUserDataSize);
			return;
		}
	}
#endif

	theDataPtr->fcounters_Display_1 = 0;

	theDataPtr->fcounters_Display_2 = 0;

	theDataPtr->fcounters_Display_3 = 0;

	/* The length comes from sizeof on the literal, which includes its terminator. A longer text
	   must still fit the 5 bytes of fpeer. */
	WV_MEMCPY(theDataPtr->fpeer, "", sizeof(""));

	theDataPtr->fclear = 0;

	WV_MEMCPY(theDataPtr->fperiod, "", sizeof(""));

	return;
}


/* ************************************************************ */
/* *    Automatic Structured Access Page and Form routines    * */
/* ************************************************************ */

extern Unsigned32 WvGet_counters_Display_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Finds the data through theTaskDataPtr alone. The name and index arguments are ignored, as in the
   other getters, and stay for the Complex signature. */
Unsigned32 WvGet_counters_Display_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	countersDataPtr	theDataPtr;

	theDataPtr = (countersDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fcounters_Display_1;
}


extern Unsigned32 WvGet_counters_Display_2(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
Unsigned32 WvGet_counters_Display_2(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	countersDataPtr	theDataPtr;

	theDataPtr = (countersDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fcounters_Display_2;
}


extern Unsigned16 WvGet_counters_Display_3(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Returns 16 bits to match the eWvTextType_Unsigned16 tag of its item in counters.c. */
Unsigned16 WvGet_counters_Display_3(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	countersDataPtr	theDataPtr;

	theDataPtr = (countersDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fcounters_Display_3;
}


extern char *WvGet_peer(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Returns the address of the field itself, not a copy, so the pointer is good only as long as the
   request structure is. */
char *WvGet_peer(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	countersDataPtr	theDataPtr;

	theDataPtr = (countersDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fpeer;
}


extern wvOneOfSeveral WvGet_clear(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Returns the stored choice number, which is 0 after the fetch until WvSet_clear replaces it. */
wvOneOfSeveral WvGet_clear(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	countersDataPtr	theDataPtr;

	theDataPtr = (countersDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fclear;
}


extern void WvSet_clear(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Stores the number without checking it against the options. The value goes no further than the
   request structure; the store routine has to pick it up from there. */
void WvSet_clear(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	countersDataPtr	theDataPtr;

	theDataPtr = (countersDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theDataPtr->fclear = theValue;
	return;
}


extern char *WvGet_period(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Like WvGet_peer, this gives out a pointer into the request structure, so a later WvSet_period
   changes the text seen through it. */
char *WvGet_period(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	countersDataPtr	theDataPtr;

	theDataPtr = (countersDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fperiod;
}


extern void WvSet_period(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void WvSet_period(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	countersDataPtr	theDataPtr;

	theDataPtr = (countersDataPtr) WvGetRequestCookie(theTaskDataPtr);
	/* Always copies four bytes, the size of the field, however short the text is. theValuePtr must
	   therefore point to at least four readable bytes. */
	WV_MEMCPY(theDataPtr->fperiod, theValuePtr, sizeof(theDataPtr->fperiod));
	return;
}



#endif	/* WebvaneServer */

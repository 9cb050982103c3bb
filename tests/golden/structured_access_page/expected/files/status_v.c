/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "status.htm"    * */
/* ********************************* */

typedef struct {
	Unsigned32		fstatus_Display_1;
	/* The array holds 20 bytes, terminator included, so the longest name it can store is 19
	   characters. */
	char			fstatus_Display_2[20];
	/* Two hex digits fit in one byte, and adding 1 before halving rounds an odd digit count up.
	   Here (20 + 1) / 2 gives 10 bytes, and 19 digits would also give 10. */
	char			fmac_address[((20)+1)/2];
} statusData, *statusDataPtr;



/* ********************************************************************* */
/* *    Structured Access Form Storage routines (to be fleshed out)    * */
/* ********************************************************************* */

#define kTheTempStringLength	20

/* ********************************************************************** */
/* *    Structured Access Page Access routine (to be fleshed out)       * */
/* ********************************************************************** */

void WvFetchstatusData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);

/* Status.c installs this routine in the page's extension. What it writes into the request cookie
   is what the three getters below return. */
void WvFetchstatusData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {
	statusDataPtr	theDataPtr;

	/* The cookie is untyped memory viewed as statusData, and the cast checks nothing, so the
	   record must fit in the space reserved for it. */
	theDataPtr = (statusDataPtr) WvGetRequestCookie(theTaskDataPtr);

#if WvStructuredAccessDebug
	{
		Unsigned32	theTempSizeof;

		/* With a 4-byte Unsigned32 the fields add up to 4 + 20 + 10 = 34 bytes, which alignment
		   may pad to 36. If that exceeds kWvUserDataSize, the routine returns before writing any
		   field. */
		theTempSizeof = sizeof(statusData);
		if (theTempSizeof > kWvUserDataSize) {
			WV_PRINTF("statusData (%d bytes) is larger than kWvUserDataSize (%d)!\n",
					sizeof(statusData), kWvUserDataSize);
			return;
		}
	}
#endif

	theDataPtr->fstatus_Display_1 = 0;

	/* sizeof on a literal counts its terminator, so the copied text stays terminated. A
	   replacement literal must appear in both places and fit in 20 bytes. */
	WV_MEMCPY(theDataPtr->fstatus_Display_2, "", sizeof(""));

	/* The same pattern applies, but the limit here is the 10 bytes of fmac_address. */
	WV_MEMCPY(theDataPtr->fmac_address, "", sizeof(""));

	return;
}


/* ************************************************************ */
/* *    Automatic Structured Access Page and Form routines    * */
/* ************************************************************ */

extern Unsigned32 WvGet_status_Display_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
Unsigned32 WvGet_status_Display_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	statusDataPtr	theDataPtr;

	theDataPtr = (statusDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fstatus_Display_1;
}


extern char *WvGet_status_Display_2(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
char *WvGet_status_Display_2(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	statusDataPtr	theDataPtr;

	theDataPtr = (statusDataPtr) WvGetRequestCookie(theTaskDataPtr);
	/* The array decays to a pointer into the cookie, so the caller gets the live field and not a
	   copy. */
	return theDataPtr->fstatus_Display_2;
}


extern char *WvGet_mac_address(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
char *WvGet_mac_address(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	statusDataPtr	theDataPtr;

	theDataPtr = (statusDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fmac_address;
}



#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "table.htm"    * */
/* ******************************** */

typedef struct {
	/* Number of rows, handed out as the limit by WvRepeatGroup_Rows. It must not exceed 8, the
	   size of both arrays below. */
	Signed16		fRows;
	/* One number per row, with valid subscripts 0 to 7. */
	Unsigned16		ftable_Display_1[8];
	/* One string per row, each with room for 19 characters and the terminating null. */
	char			ftable_Display_2[8][20];
} tableData, *tableDataPtr;



/* ********************************************************************* */
/* *    Structured Access Form Storage routines (to be fleshed out)    * */
/* ********************************************************************* */

#define kTheTempStringLength	20

/* ********************************************************************** */
/* *    Structured Access Page Access routine (to be fleshed out)       * */
/* ********************************************************************** */

void WvFetchtableData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);

/* Fills the request's tableData. The display and repeat routines below fetch the same storage and
   read it without setting anything up, so this has to run before them in a request. */
void WvFetchtableData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {
	tableDataPtr	theDataPtr;
	int				theIndex0;

	theDataPtr = (tableDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theDataPtr->fRows = 8;

#if WvStructuredAccessDebug
	{
		Unsigned32	theTempSizeof;

		/* With 2-byte Signed16 and Unsigned16 the size is 2 + 16 + 160 = 178 bytes. It grows with
		   each field or row added to the structure, and must stay within kWvUserDataSize. */
		theTempSizeof = sizeof(tableData);
		if (theTempSizeof > kWvUserDataSize) {
			WV_PRINTF("tableData (%d bytes) is larger than kWvUserDataSize (%d)!\n",
					sizeof(tableData), kWvUserDataSize);
			return;
		}
	}
#endif

	for (theIndex0 = 0; theIndex0 < 8; theIndex0 += 1) {
		theDataPtr->ftable_Display_1[theIndex0] = 0;
	}

	for (theIndex0 = 0; theIndex0 < 8; theIndex0 += 1) {
		/* The size includes the terminating null, so each entry becomes a proper C string. Any
		   text put here must fit in 20 bytes together with its null. */
		WV_MEMCPY(theDataPtr->ftable_Display_2[theIndex0], "", sizeof(""));
	}

	return;
}


/* ************************************************************ */
/* *    Automatic Structured Access Page and Form routines    * */
/* ************************************************************ */

extern Unsigned16 WvGet_table_Display_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Finds the row through the index list: the base level picks the entry, and that entry is the
   array subscript. With a base level of 0 and a first index value of 3, it returns
   ftable_Display_1[3]. */
Unsigned16 WvGet_table_Display_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	tableDataPtr	theDataPtr;
	Signed8			theBaseIndex;

	theDataPtr = (tableDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theBaseIndex = WvGetQueryIndexLevel(theTaskDataPtr);
	return theDataPtr->ftable_Display_1[*(theIndexValuesPtr + theBaseIndex - 0)];
}


extern char *WvGet_table_Display_2(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Selects the row as WvGet_table_Display_1 does, but returns a pointer into the request's storage,
   not a copy. The text is therefore only good while that storage is. */
char *WvGet_table_Display_2(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	tableDataPtr	theDataPtr;
	Signed8			theBaseIndex;

	theDataPtr = (tableDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theBaseIndex = WvGetQueryIndexLevel(theTaskDataPtr);
	return theDataPtr->ftable_Display_2[*(theIndexValuesPtr + theBaseIndex - 0)];
}


extern void WvRepeatGroup_Rows(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
/* Reports the range through its three pointers. Both tables of the page use it, and the limit is
   whatever WvFetchtableData left in fRows. */
void WvRepeatGroup_Rows(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement) {
	tableDataPtr	theDataPtr;

	theDataPtr = (tableDataPtr) WvGetRequestCookie(theTaskDataPtr);
	*theStart = 1;
	*theLimit = theDataPtr->fRows;
	*theIncrement = 1;

#if WvStructuredAccessDebug
	/* Comes after the normal assignment so that it can override it. With fRows at 9, the limit
	   drops to 1 and a message is printed; at 8 the limit stays 8. */
	if (theDataPtr->fRows > 8) {
		*theLimit = 1;
		WV_PRINTF("Iteration count (%d) is too high for RepeatGroupStructured (Rows), limit is 8!\n",
				theDataPtr->fRows);
	}
#endif

	return;
}


#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "link.htm"    * */
/* ******************************* */

typedef struct {
	/* Number of the chosen option: 1 is "10" and 2 is "100" in link.c. WvFetchlinkData starts it
	   at 0, which is neither. */
	wvOneOfSeveral	fspeed;
	Boolean			fflags_0;
	Boolean			fflags_1;
	/* Number of entries in use in both port arrays, at most 8. WvGet_port ends the option list
	   when the item number reaches it. */
	Unsigned8		fport_count;
	/* Counts from 1, so 0 means that nothing is selected and 2 means the entry at index 1. */
	wvOneOfSeveral	fport_selected;
	/* Runs parallel to fport_value: the same index in both describes one option, this one for
	   display and the other for the value. */
	Unsigned16		fport_data[8];
	Unsigned32		fport_value[8];
	/* Number of labels in use, at most 4, with flabel_selected counting from 1 as for the ports. */
	Unsigned8		flabel_count;
	wvOneOfSeveral	flabel_selected;
	/* Each label has 20 bytes including the terminator, so at most 19 characters. */
	char			flabel_data[4][20];
} linkData, *linkDataPtr;



/* ******************************************************************** */
/* *    Structured Access Form Storage routine (to be fleshed out)    * */
/* ******************************************************************** */

#define kTheTempStringLength	20

void WvStorePglink_Form_1_Data(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr);

/* Fetches the record that the setters below write to and reads its fields into locals. These
   vanish on return, so a value that has to outlast the request must be copied elsewhere before
   then. */
void WvStorePglink_Form_1_Data(void *theTaskDataPtr, 
		Signed16Ptr theIndexValuesPtr) {
	linkDataPtr	theDataPtr;
	Boolean			theTempBoolean;
	char			theTempCharArray[kTheTempStringLength];
	wvOneOfSeveral	theTempOneOfSeveral;
	Unsigned32		theTempUnsigned32;

	theDataPtr = (linkDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theTempOneOfSeveral = theDataPtr->fspeed;
	theTempBoolean = theDataPtr->fflags_0;
	theTempBoolean = theDataPtr->fflags_1;
	/* Index 0 is where WvSet_port puts the submitted value, so this one entry is enough. */
	theTempUnsigned32 = theDataPtr->fport_value[0];
	/* Takes the smaller of the two sizes so that the copy stays within both arrays if either
	   length is changed. At present both are 20, so 20 bytes are copied. */
	WV_MEMCPY(theTempCharArray, theDataPtr->flabel_data[0],
			sizeof(theDataPtr->flabel_data[0]) < kTheTempStringLength ? sizeof(theDataPtr->flabel_data[0]) : kTheTempStringLength);
	return;
}


/* ********************************************************************** */
/* *    Structured Access Page Access routine (to be fleshed out)       * */
/* ********************************************************************** */

void WvFetchlinkData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);

/* Gives every scalar field of the record a starting value, and the array entries up to each count.
   With both counts at 0 the loops do not run and the port and label lists come out empty. To offer
   options, set the count first, then the entries, then the selected number. */
void WvFetchlinkData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr) {
	linkDataPtr	theDataPtr;
	Unsigned8		theItemIndex;

	theDataPtr = (linkDataPtr) WvGetRequestCookie(theTaskDataPtr);

#if WvStructuredAccessDebug
	{
		Unsigned32	theTempSizeof;

		/* The record has to fit into kWvUserDataSize bytes. The check comes before the first
		   write, so an oversized record is reported and left untouched. */
		theTempSizeof = sizeof(linkData);
		if (theTempSizeof > kWvUserDataSize) {
			WV_PRINTF("linkData (%d bytes) is larger than kWvUserDataSize (%d)!\n",
					sizeof(linkData), kWvUserDataSize);
			return;
		}
	}
#endif

	theDataPtr->fspeed = 0;

	theDataPtr->fflags_0 = False;

	theDataPtr->fflags_1 = False;

	theDataPtr->fport_count = 0;
#if WvStructuredAccessDebug
	/* Stands between the count and the loop so that a count above 8 is reported before the loop
	   could write past the arrays. With the count at 0 it does not trigger. */
	if (theDataPtr->fport_count > 8) {
		WV_PRINTF("theDataPtr->fport_count (%d) is larger than WvMaxItems (8)!\n",
				theDataPtr->fport_count);
		return;
	}
#endif
	/* Fills both arrays together so that no entry in use lacks its value. A count of 3 would set
	   indexes 0, 1 and 2. */
	for (theItemIndex = 0; theItemIndex < theDataPtr->fport_count; 
			theItemIndex += 1) {
		theDataPtr->fport_data[theItemIndex] = 0;
		theDataPtr->fport_value[theItemIndex] = 0;
	}
	theDataPtr->fport_selected = 0;


	theDataPtr->flabel_count = 0;
#if WvStructuredAccessDebug
	/* Same guard as for the ports, with the limit of 4 taken from the first dimension of
	   flabel_data. */
	if (theDataPtr->flabel_count > 4) {
		WV_PRINTF("theDataPtr->flabel_count (%d) is larger than WvMaxItems (4)!\n",
				theDataPtr->flabel_count);
		return;
	}
#endif
	for (theItemIndex = 0; theItemIndex < theDataPtr->flabel_count; 
			theItemIndex += 1) {
		/* sizeof("") is 1, so just the terminator is copied, which is enough to make the label an
		   empty string. */
		WV_MEMCPY(theDataPtr->flabel_data[theItemIndex], "", sizeof(""));
	}
	theDataPtr->flabel_selected = 0;


	return;
}


/* ************************************************************ */
/* *    Automatic Structured Access Page and Form routines    * */
/* ************************************************************ */

extern wvOneOfSeveral WvGet_speed(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Looks the record up again through the task pointer on each call, as the other accessors do. No
   state is kept in globals or statics. */
wvOneOfSeveral WvGet_speed(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	linkDataPtr	theDataPtr;

	theDataPtr = (linkDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fspeed;
}


extern void WvSet_speed(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Stores the number as received, with no check against the options 1 and 2 that exist. */
void WvSet_speed(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	linkDataPtr	theDataPtr;

	theDataPtr = (linkDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theDataPtr->fspeed = theValue;
	return;
}


extern Boolean WvGet_flags_0(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
Boolean WvGet_flags_0(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	linkDataPtr	theDataPtr;

	theDataPtr = (linkDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fflags_0;
}


extern void WvSet_flags_0(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Changes this flag alone. The other flag has its own setter, so the order in which the two are
   called does not matter. */
void WvSet_flags_0(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	linkDataPtr	theDataPtr;

	theDataPtr = (linkDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theDataPtr->fflags_0 = theValue;
	return;
}


extern Boolean WvGet_flags_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
Boolean WvGet_flags_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr) {
	linkDataPtr	theDataPtr;

	theDataPtr = (linkDataPtr) WvGetRequestCookie(theTaskDataPtr);
	return theDataPtr->fflags_1;
}


extern void WvSet_flags_1(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
void WvSet_flags_1(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	linkDataPtr	theDataPtr;

	theDataPtr = (linkDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theDataPtr->fflags_1 = theValue;
	return;
}


extern void *WvGet_port(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned8 theItemNumber, 
		Boolean *theOptionSelectedFlag, Unsigned32Ptr theValuePtr);
/* Delivers one option per call, counting from 0. With a count of 3, items 0 to 2 return data and
   item 3 returns null. */
void *WvGet_port(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned8 theItemNumber, 
		Boolean *theOptionSelectedFlag, Unsigned32Ptr theValuePtr) {
	linkDataPtr	theDataPtr;

	theDataPtr = (linkDataPtr) WvGetRequestCookie(theTaskDataPtr);
	/* Tests for equality and not for "at least", so items must be requested in sequence from 0 and
	   the requests must stop at the first null. Neither output parameter is written in that case. */
	if (theItemNumber == theDataPtr->fport_count) { /* more OPTIONs? */
		return (void *) 0;     /* no */
	}
	else {
		*theOptionSelectedFlag = 
				theItemNumber + 1 == theDataPtr->fport_selected;
		*theValuePtr = theDataPtr->fport_value[theItemNumber];
		/* Points into the record itself, so the result is valid only while the record is. The type
		   is 16-bit, as the item's text type states. */
		return (void *) &theDataPtr->fport_data[theItemNumber];
	}
}


extern void WvSet_port(void *theTaskDataPtr, Unsigned32 theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Overwrites entry 0 whichever option was chosen, and leaves fport_selected and fport_data
   unchanged. After this call the entry no longer holds the value offered for the first option. */
void WvSet_port(void *theTaskDataPtr, Unsigned32 theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	linkDataPtr	theDataPtr;

	theDataPtr = (linkDataPtr) WvGetRequestCookie(theTaskDataPtr);
	theDataPtr->fport_value[0] = theValue;
	return;
}


extern void *WvGet_label(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned8 theItemNumber, 
		Boolean *theOptionSelectedFlag);
/* Works like WvGet_port but without a separate value. With flabel_selected at 2, item 1 has its
   flag set and the others have it cleared. */
void *WvGet_label(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, Unsigned8 theItemNumber, 
		Boolean *theOptionSelectedFlag) {
	linkDataPtr	theDataPtr;

	theDataPtr = (linkDataPtr) WvGetRequestCookie(theTaskDataPtr);
	if (theItemNumber == theDataPtr->flabel_count) { /* more OPTIONs? */
		return (void *) 0;     /* no */
	}
	else {
		*theOptionSelectedFlag = 
				theItemNumber + 1 == theDataPtr->flabel_selected;
		/* The address of a 20-byte row equals that of its first character, so it can be used as a
		   string. */
		return (void *) &theDataPtr->flabel_data[theItemNumber];
	}
}


extern void WvSet_label(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Uses entry 0 as the slot for the submitted label, which is where the form's storage routine
   reads it. The label offered first is overwritten. */
void WvSet_label(void *theTaskDataPtr, char *theValuePtr,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr) {
	linkDataPtr	theDataPtr;

	theDataPtr = (linkDataPtr) WvGetRequestCookie(theTaskDataPtr);
	WV_MEMCPY(theDataPtr->flabel_data[0], theValuePtr, sizeof(theDataPtr->flabel_data[0]));
	return;
}



#endif	/* WebvaneServer */

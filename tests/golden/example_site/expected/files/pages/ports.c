/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ************************************** */
/* *    Built from "pages/ports.htm"    * */
/* ************************************** */

extern const wvObjectDescription Pgports;

/* The heading row is outside the repeat group, so it is sent once, before the first port row. */
static const char Pgports_Item_1[] =
	C_oHTML_oHEAD_oTITLE "Ports" C_xTITLE STYLE_LINK C_xHEAD C_oBODY ">\n"
	C_oH1 "Ports" C_xH1 "<!-- One row for each of the eight ports; the "
	"device sets the index of the row it fills. -->\n"
	C_oTABLE_BORDER "1" C_CELLPADDING "4>\n"
	C_oTR_ALIGN_LEFT ">" C_oTH "Port" C_xTH C_oTH "Link" C_xTH C_oTH
	"Packets" C_xTH C_xTR;

static const char Pgports_Item_3[] =
	C_oTR C_oTD;

/* This is a format for the row index, not text to send as it stands; PortRows_Group pairs it with
   eWvItemType_IndexDisplay_0. */
static const char Pgports_Item_4[] =
	"%d";

static const char Pgports_Item_5[] =
	C_xTD C_oTD;

extern char *GetPortLink(void);
/* The cast to void * hides the signature from the compiler, so eWvVarType_Function must agree with
   a getter that takes no arguments. Such a getter is not told the row number. */
static const wvTextDisplayItem Pgports_Item_6 = {
	(void *) GetPortLink,
	eWvVarType_Function,
	eWvTextType_ASCII,
	20
};

static const char Pgports_Item_7[] =
	C_xTD C_oTD;

extern Unsigned32 GetPortPackets(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* eWvVarType_Complex goes with the three-argument getter, which receives the index values and can
   tell one row from another. The text type must match its Unsigned32 result. */
static const wvTextDisplayItem Pgports_Item_8 = {
	(void *) GetPortPackets,
	eWvVarType_Complex,
	eWvTextType_Unsigned32,
	20
};

static const char Pgports_Item_9[] =
	C_xTD C_xTR;

/* One table row, from the opening tags in Pgports_Item_3 to the closing ones in Pgports_Item_9.
   Its own end marker closes the group, apart from the one in Pgports_Items. */
wvItem PortRows_Group[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgports_Item_3 }, 
	{ eWvItemType_IndexDisplay_0, (void *) &Pgports_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgports_Item_5 }, 
	{ eWvItemType_DisplayText, (void *) &Pgports_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgports_Item_7 }, 
	{ eWvItemType_DisplayText, (void *) &Pgports_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgports_Item_9 }, 
	{ eWvItemType_LastItemInList } 
};

/* Counting from 1 to 8 in steps of 1 sends PortRows_Group eight times, one row for each port. */
const wvRepeatGroupItem PortRows = {
	1,
	8,
	1,
	PortRows_Group
};

static const char Pgports_Item_10[] =
	C_xTABLE C_oP STATUS_LINK "| " SETTINGS_LINK C_xP C_xBODY_xHTML;


/* The whole group takes a single entry here, between the text that opens the table and the text
   that closes it. */
static const wvItem Pgports_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgports_Item_1 }, 
	{ eWvItemType_RepeatGroup, (void *) &PortRows }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgports_Item_10 }, 
	{ eWvItemType_LastItemInList } 
};


static const wvObjectExtension Pgports_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	(wvObjectDescriptionPtr) 0,
	(wvObjectDescriptionPtr) 0,
	15,
	kWvObjFlags_None
};

const wvObjectDescription Pgports = {
	"/ports",
	(wvItemPtr) Pgports_Items,
	(wvObjectExtensionPtr) &Pgports_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

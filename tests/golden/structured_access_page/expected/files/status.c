/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "status.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgstatus;

/* The two source lines form one string, because the compiler joins adjacent literals; the label
   therefore directly follows the body tag's newline. */
static char Pgstatus_Item_1[] =
	C_oHTML C_oBODY ">\n"
	C_oP "Uptime: ";

extern Unsigned32 WvGet_status_Display_1(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* The getter returns Unsigned32 and the text type says the same. The two must be changed together,
   since the descriptor does not otherwise record the return type. */
static wvTextDisplayItem Pgstatus_Item_2 = {
	WvGet_status_Display_1,
	eWvVarType_Complex,
	eWvTextType_Unsigned32,
	20
};

static char Pgstatus_Item_3[] =
	C_xP C_oP "Name: ";

extern char *WvGet_status_Display_2(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
static wvTextDisplayItem Pgstatus_Item_4 = {
	WvGet_status_Display_2,
	eWvVarType_Complex,
	eWvTextType_ASCII,
	16
};

static char Pgstatus_Item_5[] =
	C_xP C_oP "Mac: ";

extern char *WvGet_mac_address(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* A named item starts with a name string, which the plain display items lack. Its list entry must
   therefore carry the NamedDisplayText tag, or the fields would be read at the wrong positions. */
static wvNamedTextDisplayItem Pgstatus_Item_6 = {
	"mac_address",
	WvGet_mac_address,
	eWvVarType_Complex,
	eWvTextType_Hex,
	12
};

static char Pgstatus_Item_7[] =
	C_xP C_xBODY_xHTML;


/* Fixed text and values alternate, so a label such as "Uptime: " comes directly before the entry
   for its value. Reordering entries would separate labels from values. */
static wvItem Pgstatus_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_1 }, 
	{ eWvItemType_DisplayText, &Pgstatus_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_3 }, 
	{ eWvItemType_DisplayText, &Pgstatus_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_5 }, 
	{ eWvItemType_NamedDisplayText, &Pgstatus_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};


extern void WvFetchstatusData(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* WvFetchstatusData fills the request record that the three getters read, so it has to run before
   the items are displayed. */
static wvObjectExtension Pgstatus_ObjectExtension = {
	WvFetchstatusData,
	(wvObjectDescriptionPtr) 0,
	(wvObjectDescriptionPtr) 0,
	5,
	kWvObjFlags_None
};

wvObjectDescription Pgstatus = {
	"/status",
	Pgstatus_Items,
	&Pgstatus_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

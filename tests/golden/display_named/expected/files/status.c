/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "status.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgstatus;

static char Pgstatus_Item_1[] =
	C_oHTML C_oBODY ">\n"
	C_oP "Name: ";

extern char sys_name[];
/* The named variant puts a name in front of the fields that a plain wvTextDisplayItem has. The
   list entry therefore needs the NamedDisplayText tag, as DisplayText would take the name pointer
   for the value pointer. */
static wvNamedTextDisplayItem Pgstatus_Item_2 = {
	"sys name",
	&sys_name,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

static char Pgstatus_Item_3[] =
	C_xP C_oP "Location: ";

extern char *GetLocation(void);
static wvNamedTextDisplayItem Pgstatus_Item_4 = {
	"location",
	GetLocation,
	eWvVarType_Function,
	eWvTextType_ASCII,
	20
};

static char Pgstatus_Item_5[] =
	C_xP C_oP "Serial: ";

extern char gSerial[];
/* This item has no name field of its own; Pgstatus_Item_7 supplies the name "serial" by pointing
   here. */
static wvTextDisplayItem Pgstatus_Item_6 = {
	&gSerial,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

extern wvTextDisplayItem Pgstatus_Item_6;
/* A wrapper that adds a name to an unnamed item without changing it. Pgstatus_Items holds
   Pgstatus_Item_6 directly, not this wrapper. */
static wvNamedIndirectItem Pgstatus_Item_7 = {
	"serial",
	{ eWvItemType_DisplayText, &Pgstatus_Item_6 }
};

static char Pgstatus_Item_8[] =
	C_xP C_oP "Log: ";

extern Boolean GetLog(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr, char **theBufferPtr, 
		Unsigned32Ptr theLengthPtr);
/* GetLog hands back its data through theBufferPtr and theLengthPtr, so the text has an explicit
   length. That is why this item has no variable type, text type or width fields. */
static wvBufferDisplayItem Pgstatus_Item_9 = {
	"log",
	GetLog,
};

static char Pgstatus_Item_10[] =
	C_xP;

extern wvItem MainMenu[];
/* The name "menu" leads to a whole item list, MainMenu, and not to a single item. The ItemGroup
   tag marks that difference. */
static wvNamedIndirectItem Pgstatus_Item_11 = {
	"menu",
	{ eWvItemType_ItemGroup, &MainMenu }
};

static char Pgstatus_Item_12[] =
	C_xBODY_xHTML;


/* Entries are in page order, each value standing between the fragment with its label and the one
   that closes its paragraph. The menu entry is the one that goes through a named wrapper. */
static wvItem Pgstatus_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_1 }, 
	{ eWvItemType_NamedDisplayText, &Pgstatus_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_3 }, 
	{ eWvItemType_NamedDisplayText, &Pgstatus_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_5 }, 
	{ eWvItemType_DisplayText, &Pgstatus_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_8 }, 
	{ eWvItemType_BufferDisplay, &Pgstatus_Item_9 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_10 }, 
	{ eWvItemType_NamedIndirect, &Pgstatus_Item_11 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_12 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgstatus = {
	"/status",
	Pgstatus_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "rows.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgrows;

/* Adjacent string literals are joined at compile time, so this is one string; the ">" finishes the
   body tag that the macro leaves open. */
static char Pgrows_Item_1[] =
	C_oHTML C_oBODY ">\n"
	C_oTABLE "\n";

static char Pgrows_Item_3[] =
	C_oTR C_oTD;

extern Unsigned16 gRowValue;
/* The Unsigned16 tag must match the declared type of gRowValue, because the pointer alone does not
   carry it. */
static wvTextDisplayItem Pgrows_Item_4 = {
	&gRowValue,
	eWvVarType_Direct,
	eWvTextType_Unsigned16,
	20
};

static wvItem Pgrows_Item_2_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgrows_Item_3 }, 
	{ eWvItemType_DisplayText, &Pgrows_Item_4 }, 
	{ eWvItemType_LastItemInList } 
};

/* Fixed range: start 1, limit 5, increment 1. The table tags stay outside the group, in the items
   before and after it, so they are not repeated. */
static wvRepeatGroupItem Pgrows_Item_2 = {
	1,
	5,
	1,
	Pgrows_Item_2_Group
};

static char Pgrows_Item_5[] =
	C_xTABLE;

static char Pgrows_Item_7[] =
	C_oP "port" C_xP;

wvItem Ports_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgrows_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};

/* Start 0, limit 8, increment 2, so the index takes even values: 0, 2, 4 and so on. */
wvRepeatGroupItem Ports = {
	0,
	8,
	2,
	Ports_Group
};

extern wvRepeatGroupItem Ports;
/* Pairs a name with an embedded entry of the same tag and pointer form as a list entry, so the
   target's tag must agree with its type here too. */
static wvNamedIndirectItem Pgrows_Item_8 = {
	"ports",
	{ eWvItemType_RepeatGroup, &Ports }
};

static char Pgrows_Item_10[] =
	C_oANCHOR_HREF "/\">home" C_xANCHOR;

wvItem Menu[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgrows_Item_10 }, 
	{ eWvItemType_LastItemInList } 
};

extern wvItem Menu[];
static wvNamedIndirectItem Pgrows_Item_11 = {
	"menu",
	{ eWvItemType_ItemGroup, &Menu }
};

static char Pgrows_Item_13[] =
	C_oB "Alarms" C_xB "\n"
	"<ul>\n";

static char Pgrows_Item_15[] =
	"<li>";

extern char gAlarmText[];
static wvTextDisplayItem Pgrows_Item_16 = {
	&gAlarmText,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

wvItem Alarms_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgrows_Item_15 }, 
	{ eWvItemType_DisplayText, &Pgrows_Item_16 }, 
	{ eWvItemType_LastItemInList } 
};

extern void NextAlarm(void *theTaskDataPtr, Signed16Ptr theIndexPtr,
		void **theRepeatGroupValuePtr);
/* Same structure as Pgrows_Item_19, but NextAlarm has another signature than MenuRange. Nothing in
   the structure tells them apart; the RepeatGroupWhile tag in the list that refers to it does, so
   function and tag must be kept in step. */
wvRepeatGroupDynItem Alarms = {
	NextAlarm,
	Alarms_Group
};

static char Pgrows_Item_17[] =
	"</ul>\n";

/* The list is opened in the first entry and closed in the third, so both tags are shown or left
   out together with the alarms between them. */
static wvItem Pgrows_Item_12_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgrows_Item_13 }, 
	{ eWvItemType_RepeatGroupWhile, &Alarms }, 
	{ eWvItemType_DataZeroTerminated, &Pgrows_Item_17 }, 
	{ eWvItemType_LastItemInList } 
};

extern Unsigned8 GetAlarmShown(void);
/* GetAlarmShown is stored as a function, hence the Function tag; the group it governs is the whole
   alarm block above. */
static wvDynamicDisplayItem Pgrows_Item_12 = {
	GetAlarmShown,
	eWvVarType_Function,
	2,
	Pgrows_Item_12_Group
};

/* Following a static definition, this extern keeps internal linkage in C, so it names the same
   item. Placed before the definition it would conflict with the static. */
extern wvDynamicDisplayItem Pgrows_Item_12;
static wvNamedIndirectItem Pgrows_Item_18 = {
	"alarm",
	{ eWvItemType_DynamicDisplay, &Pgrows_Item_12 }
};

extern wvItem Menu[];
extern void MenuRange(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
/* Repeats the Menu list that the page also shows once directly, so an edit to Menu changes both
   places. */
static wvRepeatGroupDynItem Pgrows_Item_19 = {
	MenuRange,
	Menu
};

extern wvRepeatGroupDynItem Pgrows_Item_19;
static wvNamedIndirectItem Pgrows_Item_20 = {
	"again",
	{ eWvItemType_RepeatGroupDynamic, &Pgrows_Item_19 }
};

static char Pgrows_Item_22[] =
	C_oP "spare" C_xP;

wvItem Spare[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgrows_Item_22 }, 
	{ eWvItemType_LastItemInList } 
};

static char Pgrows_Item_23[] =
	C_oP "end" C_xP C_xBODY_xHTML;


/* Ports, Menu and the alarm block are placed here directly, not through their named entries. */
static wvItem Pgrows_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgrows_Item_1 }, 
	{ eWvItemType_RepeatGroup, &Pgrows_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pgrows_Item_5 }, 
	{ eWvItemType_RepeatGroup, &Ports }, 
	{ eWvItemType_ItemGroup, &Menu }, 
	{ eWvItemType_DynamicDisplay, &Pgrows_Item_12 }, 
	{ eWvItemType_RepeatGroupDynamic, &Pgrows_Item_19 }, 
	{ eWvItemType_DataZeroTerminated, &Pgrows_Item_23 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgrows = {
	"/rows",
	Pgrows_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

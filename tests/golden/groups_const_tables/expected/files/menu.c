/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "menu.htm"    * */
/* ******************************* */

extern const wvObjectDescription Pgmenu;

static const char Pgmenu_Item_1[] =
	"<ul>\n";

static const char Pgmenu_Item_3[] =
	"<li>";

static const char Pgmenu_Item_5[] =
	"entry";

/* Not static and listed in two places: inside the repeat group below and as the body of the
   eWvItemType_RepeatGroupWhile item. */
wvItem Entry[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgmenu_Item_5 }, 
	{ eWvItemType_LastItemInList } 
};

static const char Pgmenu_Item_6[] =
	"</li>\n";

/* Puts one shared group inside another: the three entries give "<li>", then "entry" from Entry,
   then "</li>" and a newline. Text added to Entry would appear here and in the second repeat as
   well. */
static wvItem Pgmenu_Item_2_Group[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgmenu_Item_3 }, 
	{ eWvItemType_ItemGroup, (void *) &Entry }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgmenu_Item_6 }, 
	{ eWvItemType_LastItemInList } 
};

extern void EntryRange(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
/* EntryRange supplies start, limit and increment through its pointer arguments. */
static const wvRepeatGroupDynItem Pgmenu_Item_2 = {
	(void *) EntryRange,
	Pgmenu_Item_2_Group
};

extern wvItem Entry[];
extern void NextEntry(void *theTaskDataPtr, Signed16Ptr theIndexPtr,
		void **theRepeatGroupValuePtr);
/* NextEntry works on an index and a group value, both passed by pointer, in place of a range. It
   repeats Entry directly, so this output has no "<li>" around it. */
static const wvRepeatGroupDynItem Pgmenu_Item_7 = {
	(void *) NextEntry,
	Entry
};

static const char Pgmenu_Item_9[] =
	"more";

static wvItem Pgmenu_Item_8_Group[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgmenu_Item_9 }, 
	{ eWvItemType_LastItemInList } 
};

/* With eWvVarType_Custom the first field holds the number 1 cast to a pointer, not an address, so
   it must not be dereferenced. */
static const wvDynamicDisplayItem Pgmenu_Item_8 = {
	(void *) 1,
	eWvVarType_Custom,
	1,
	Pgmenu_Item_8_Group
};

static const char Pgmenu_Item_10[] =
	"</ul>\n";


/* The list tags stand outside the repeats, so they are sent once. */
static const wvItem Pgmenu_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgmenu_Item_1 }, 
	{ eWvItemType_RepeatGroupDynamic, (void *) &Pgmenu_Item_2 }, 
	{ eWvItemType_RepeatGroupWhile, (void *) &Pgmenu_Item_7 }, 
	{ eWvItemType_DynamicDisplay, (void *) &Pgmenu_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgmenu_Item_10 }, 
	{ eWvItemType_LastItemInList } 
};


const wvObjectDescription Pgmenu = {
	"/menu",
	(wvItemPtr) Pgmenu_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

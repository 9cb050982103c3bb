/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "main.htm"    * */
/* ******************************* */

extern wvObjectDescription Pgmain;

extern wvObjectDescription MainPage;

#include <stddef.h>
#include <string.h>

static char Pgmain_Item_1[] =
	C_oHTML C_oBODY ">" C_oP "Status" C_xP C_xBODY_xHTML;


static wvItem Pgmain_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgmain_Item_1 }, 
	{ eWvItemType_LastItemInList } 
};


extern void ProcessMain(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
extern wvObjectDescription PgOther;
/* Here the second field is null and PgOther sits in the third. Both have the same pointer type, so
   swapping them would compile without a warning. The flags are separate options joined with OR. */
static wvObjectExtension Pgmain_ObjectExtension = {
	ProcessMain,
	(wvObjectDescriptionPtr) 0,
	&PgOther,
	5,
	kWvObjFlag_ServerPush | kWvObjFlag_Disposition | kWvObjFlag_DebugFlow | kWvObjFlag_Aggregate
};

/* Access is the OR of two realm values, so both Realm1 and Realm3 are named for this page. */
wvObjectDescription MainPage = {
	"/status/main.htm",
	Pgmain_Items,
	&Pgmain_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Realm1 | kWvPageAccess_Realm3,
	eWvDataTypeHtml,
	eWvObjectTypeStatic
};

#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "access.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgaccess;

/* A fixed value placed in a variable, because the Direct access type needs an address to read
   from. */
static Unsigned8 Pgaccess_StaticItem_1 = 3;
static char Pgaccess_Item_2[] =
	C_oP "always" C_xP;

static wvItem Pgaccess_Item_1_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgaccess_Item_2 }, 
	{ eWvItemType_LastItemInList } 
};

extern Unsigned8 Pgaccess_StaticItem_1;
static wvDynamicDisplayItem Pgaccess_Item_1 = {
	&Pgaccess_StaticItem_1,
	eWvVarType_Direct,
	1,
	Pgaccess_Item_1_Group
};

extern wvDynamicDisplayItem Pgaccess_Item_1;
static wvNamedIndirectItem Pgaccess_Item_3 = {
	"fixed",
	{ eWvItemType_DynamicDisplay, &Pgaccess_Item_1 }
};

static char Pgaccess_Item_5[] =
	C_oP "link up" C_xP C_oP "link down" C_xP;

/* One text item holds both the "link up" and the "link down" paragraph. The group is shared by
   Link and by Pgaccess_Item_6, so a change shows in both. */
wvItem Link_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgaccess_Item_5 }, 
	{ eWvItemType_LastItemInList } 
};

/* The second field counts the numbers in the object identifier, ten here, and must be kept in step
   with them. */
static ktSnmpAccessItem Link_GetOID = {
	{ 1, 3, 6, 1, 2, 1, 2, 2, 1, 8 },
	10,
	-1
};

wvDynamicDisplayItem Link = {
	&Link_GetOID,
	eWvVarType_Snmp,
	2,
	Link_Group
};

extern wvItem Link_Group[];
/* Six numbers and a count of 6. The last field is 0 here but -1 in Link_GetOID. */
static ktSnmpAccessItem Pgaccess_Item_6_GetOID = {
	{ 1, 3, 6, 1, 4, 1 },
	6,
	0
};

static wvDynamicDisplayItem Pgaccess_Item_6 = {
	&Pgaccess_Item_6_GetOID,
	eWvVarType_Snmp,
	2,
	Link_Group
};

static char Pgaccess_Item_8[] =
	C_oP "mode" C_xP;

static wvItem Pgaccess_Item_7_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgaccess_Item_8 }, 
	{ eWvItemType_LastItemInList } 
};

extern Unsigned8 GetMode(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* GetMode returns an Unsigned8 and takes the task data and index array but no name, so this
   Complex signature is shorter than the one used for form fields. */
static wvDynamicDisplayItem Pgaccess_Item_7 = {
	GetMode,
	eWvVarType_Complex,
	3,
	Pgaccess_Item_7_Group
};


/* Holds just the four display items; their text is reached through the group each one points to. */
static wvItem Pgaccess_Items[] = { 
	{ eWvItemType_DynamicDisplay, &Pgaccess_Item_1 }, 
	{ eWvItemType_DynamicDisplay, &Link }, 
	{ eWvItemType_DynamicDisplay, &Pgaccess_Item_6 }, 
	{ eWvItemType_DynamicDisplay, &Pgaccess_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgaccess = {
	"/access",
	Pgaccess_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

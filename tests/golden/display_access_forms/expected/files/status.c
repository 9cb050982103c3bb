/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "status.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgstatus;

/* The fragment ends with an opened table cell and Pgstatus_Item_3 starts by closing it, so the
   uptime value lands inside that cell. The later fragments split the table rows in the same way. */
static char Pgstatus_Item_1[] =
	C_oHTML C_oBODY ">\n"
	C_oTABLE "\n"
	C_oTR C_oTD "Uptime" C_xTD C_oTD;

extern Unsigned32 gUptime;
/* Direct means the pointer is the address of the variable itself. The cast to void * hides its
   type from the compiler, so eWvTextType_Unsigned32 has to agree with the declaration of gUptime. */
static wvTextDisplayItem Pgstatus_Item_2 = {
	(void *) &gUptime,
	eWvVarType_Direct,
	eWvTextType_Unsigned32,
	10
};

static char Pgstatus_Item_3[] =
	C_xTD C_xTR C_oTR C_oTD "Name" C_xTD C_oTD;

extern char *GetSysName(void);
/* Here the pointer is a function without arguments. With the Function tag the value comes from a
   call, not from reading memory at that address. */
static wvTextDisplayItem Pgstatus_Item_4 = {
	(void *) GetSysName,
	eWvVarType_Function,
	eWvTextType_ASCII,
	20
};

static char Pgstatus_Item_5[] =
	C_xTD C_xTR C_oTR C_oTD "Load" C_xTD C_oTD;

extern Signed16 GetLoad(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* Complex goes with the longer signature that takes task data, name and index values, as GetLoad
   does. Tag and signature must change together, since the cast removes the compiler's check. This
   item is not static, so other files can refer to LoadItem. */
wvTextDisplayItem LoadItem = {
	(void *) GetLoad,
	eWvVarType_Complex,
	eWvTextType_Signed16,
	20
};

static char Pgstatus_Item_7[] =
	C_xTD C_xTR C_oTR C_oTD "Address" C_xTD C_oTD;

extern char gAddress[];
static wvTextDisplayItem Pgstatus_Item_8 = {
	(void *) &gAddress,
	eWvVarType_Direct,
	eWvTextType_DotForm,
	20
};

static char Pgstatus_Item_9[] =
	"10.0.0.1" C_xTD C_xTR C_oTR C_oTD "Custom" C_xTD C_oTD;

/* For a Custom item the pointer field carries the number 1 cast to a pointer. It is not an address
   and must not be dereferenced. */
static wvTextDisplayItem Pgstatus_Item_10 = {
	(void *) 1,
	eWvVarType_Custom,
	eWvTextType_ASCII,
	20
};

static char Pgstatus_Item_11[] =
	C_xTD C_xTR C_oTR C_oTD "Version" C_xTD C_oTD;

static char Pgstatus_StaticItem_1[] = "4.04";
/* Since the static definition is already visible, this extern keeps internal linkage and refers to
   the array just above. An array of the same name in another file is a separate object. */
extern char Pgstatus_StaticItem_1[];
static wvTextDisplayItem Pgstatus_Item_12 = {
	(void *) &Pgstatus_StaticItem_1,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

static char Pgstatus_Item_13[] =
	C_xTD C_xTR C_oTR C_oTD "Contact" C_xTD C_oTD;

/* These nine numbers are the object identifier 1.3.6.1.2.1.1.4.0, which is sysContact.0 in the
   standard MIB. The 9 counts them and must follow any change to the list. */
static ktSnmpAccessItem Pgstatus_Item_14_GetOID = {
	{ 1, 3, 6, 1, 2, 1, 1, 4, 0 },
	9,
	-1
};

/* With the Snmp tag the pointer leads to the object identifier record, not to the text to be
   shown. */
static wvTextDisplayItem Pgstatus_Item_14 = {
	(void *) &Pgstatus_Item_14_GetOID,
	eWvVarType_Snmp,
	eWvTextType_ASCII,
	20
};

static char Pgstatus_Item_15[] =
	C_xTD C_xTR C_xTABLE C_xBODY_xHTML;


/* Array order is page order: fixed text and values alternate, so moving one entry breaks the table
   markup around it. Each type tag must match the structure behind its void pointer. */
static wvItem Pgstatus_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_1 }, 
	{ eWvItemType_DisplayText, (void *) &Pgstatus_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_3 }, 
	{ eWvItemType_DisplayText, (void *) &Pgstatus_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_5 }, 
	{ eWvItemType_DisplayText, (void *) &LoadItem }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_7 }, 
	{ eWvItemType_DisplayText, (void *) &Pgstatus_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_9 }, 
	{ eWvItemType_DisplayText, (void *) &Pgstatus_Item_10 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_11 }, 
	{ eWvItemType_DisplayText, (void *) &Pgstatus_Item_12 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_13 }, 
	{ eWvItemType_DisplayText, (void *) &Pgstatus_Item_14 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_15 }, 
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

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* *************************************** */
/* *    Built from "pages/status.htm"    * */
/* *************************************** */

extern const wvObjectDescription Pgstatus;

/* The table is opened here and closed in the last text item. The string ends inside the cell for
   the model name, so the item after it must supply that value. */
static const char Pgstatus_Item_1[] =
	C_oHTML_oHEAD_oTITLE "Device status" C_xTITLE STYLE_LINK C_xHEAD
	C_oBODY ">\n"
	C_oCENTER C_oIMG_SRC "/Images/logo\">" C_xCENTER C_oH1 "Device status"
	C_xH1 "<!-- The live values come from the device; these are samples. "
	"-->\n"
	C_oTABLE_BORDER "1" C_CELLPADDING "4>\n"
	C_oTR_ALIGN_LEFT ">" C_oTH "Item" C_xTH C_oTH "Value" C_xTH C_xTR
	C_oTR C_oTD "Model" C_xTD C_oTD;

extern char gModelName[];
/* gModelName is declared without a size, which is enough to take its address; the array itself is
   defined in status_v.c. */
static const wvTextDisplayItem Pgstatus_Item_2 = {
	(void *) &gModelName,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	32
};

static const char Pgstatus_Item_3[] =
	C_xTD C_xTR C_oTR C_oTD "Firmware" C_xTD C_oTD;

/* The text is fixed in this file. An extern declaration after a static one keeps internal linkage,
   so the item below uses this array and not the one of the same name in status_v.c. */
static char Pgstatus_StaticItem_1[] = "4.04";
extern char Pgstatus_StaticItem_1[];
static const wvTextDisplayItem Pgstatus_Item_4 = {
	(void *) &Pgstatus_StaticItem_1,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

static const char Pgstatus_Item_5[] =
	C_xTD C_xTR C_oTR C_oTD "Uptime" C_xTD C_oTD;

extern char *GetUptimeText(void);
/* GetUptimeText returns finished text, so the text type is ASCII and any formatting of the time
   must be done in the function. */
static const wvTextDisplayItem Pgstatus_Item_6 = {
	(void *) GetUptimeText,
	eWvVarType_Function,
	eWvTextType_ASCII,
	20
};

static const char Pgstatus_Item_7[] =
	C_xTD C_xTR C_oTR C_oTD "Temperature" C_xTD C_oTD;

extern Signed16 GetTemperature(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
/* The type is signed, so readings below zero can be shown. The getter returns a bare number; the
   unit comes from the text item after it. */
static const wvTextDisplayItem Pgstatus_Item_8 = {
	(void *) GetTemperature,
	eWvVarType_Complex,
	eWvTextType_Signed16,
	20
};

/* Starts with the unit for the temperature, so a reading of 21 is followed by a space that does
   not break and the degree sign with C. */
static const char Pgstatus_Item_9[] =
	C_NBSP "&deg;C" C_xTD C_xTR C_oTR C_oTD "Address" C_xTD C_oTD;

extern char gAddress[];
/* The named form of a display item adds a name in front of the same fields, so it needs
   eWvItemType_NamedDisplayText in the list and cannot be swapped with the plain type. */
static const wvNamedTextDisplayItem Pgstatus_Item_10 = {
	"address",
	(void *) &gAddress,
	eWvVarType_Direct,
	eWvTextType_DotForm,
	20
};

static const char Pgstatus_Item_11[] =
	C_xTD C_xTR C_xTABLE C_oP_NBSP_xP "\n"
	C_oP SETTINGS_LINK "| " ABOUT_LINK C_xP C_xBODY_xHTML;


static const wvItem Pgstatus_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_1 }, 
	{ eWvItemType_DisplayText, (void *) &Pgstatus_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_3 }, 
	{ eWvItemType_DisplayText, (void *) &Pgstatus_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_5 }, 
	{ eWvItemType_DisplayText, (void *) &Pgstatus_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_7 }, 
	{ eWvItemType_DisplayText, (void *) &Pgstatus_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_9 }, 
	{ eWvItemType_NamedDisplayText, (void *) &Pgstatus_Item_10 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgstatus_Item_11 }, 
	{ eWvItemType_LastItemInList } 
};


extern const wvObjectDescription Pgstatus;
/* The page refers to itself here, which is why Pgstatus is declared before its definition. */
static const wvObjectExtension Pgstatus_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	(wvObjectDescriptionPtr) 0,
	(wvObjectDescriptionPtr) &Pgstatus,
	30,
	kWvObjFlags_None
};

/* Access is set for each object by itself: this page belongs to Realm1, and the settings page has
   its own value. */
const wvObjectDescription Pgstatus = {
	"/status",
	(wvItemPtr) Pgstatus_Items,
	(wvObjectExtensionPtr) &Pgstatus_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Realm1,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

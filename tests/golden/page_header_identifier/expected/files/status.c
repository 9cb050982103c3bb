/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "status.htm"    * */
/* ********************************* */

extern wvObjectDescription Pgstatus;

/* The page is defined under the name StatusPage at the end. It is declared here because the image
   map and both form extensions take its address first. */
extern wvObjectDescription StatusPage;

static char Pgstatus_Item_1[] =
	C_oHTML C_oBODY ">\n";

/* No Item_2 string exists: the second slot of Pgstatus_Items holds the form header, which points
   to Pgstatus_Form_1. */
static char Pgstatus_Item_3[] =
	"Host ";

extern char host[];
static wvTextFormItem Pgstatus_Item_4 = {
	"host",
	&host,
	&host,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	16,
	16
};

static wvButtonFormItem Pgstatus_Item_5 = {
	"Apply"
};

static char Pgstatus_Item_6[] =
	C_xFORM;

/* This URL must stay equal to the one in Pgstatus_Form_2. ISMAP makes the browser append the click
   position to it as "?x,y". */
static char Pgstatus_Item_7[] =
	C_oANCHOR_HREF "/Forms/status_2\"><IMG SRC=nav.gif ISMAP>" C_xANCHOR;

extern char Pgstatus_Item_7[];
static wvNamedIndirectItem Pgstatus_Item_8 = {
	"nav",
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_7 }
};

extern wvMapLocation SetNavXY;
/* Declared ahead of its definition because Pgstatus_Item_9 needs the address first. */
extern wvImageMapLocation Pgstatus_Item_9_Option_1;
static wvImageMapFormItem Pgstatus_Item_9 = {
	&StatusPage,
	&Pgstatus_Item_9_Option_1,
	&SetNavXY,
	eWvVarType_Direct
};

extern wvObjectDescription Pgplain;
/* The rectangle is given by the numbers 0, 49, 0 and 99, so the point pointer stays null. The null
   first field links to no further location. */
wvImageMapLocation Pgstatus_Item_9_Option_1 = {
	(wvImageMapLocationPtr) 0,
	&Pgplain,
	eWvLocationType_Rectangle,
	(wvPointPtr) 0,
	0,
	49,
	0,
	99,
	1
};

static char Pgstatus_Item_10[] =
	C_xBODY_xHTML;



/* These two controls also appear in Pgstatus_Items, which places them on the page. Keep both lists
   in step when a control is added or removed. */
static wvItem Pgstatus_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgstatus_Item_4 }, 
	{ eWvItemType_FormSubmit, &Pgstatus_Item_5 }, 
	{ eWvItemType_LastItemInList } 
};

/* With a null function pointer no custom processing is attached to the form; StatusPage is the
   page it leads back to. */
static wvObjectExtension Pgstatus_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&StatusPage,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgstatus_Form_1 = {
	"/Forms/status_1",
	Pgstatus_Form_1_Items,
	&Pgstatus_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};


static wvItem Pgstatus_Form_2_Items[] = { 
	{ eWvItemType_FormImageMap, &Pgstatus_Item_9 }, 
	{ eWvItemType_LastItemInList } 
};

static wvObjectExtension Pgstatus_Form_2_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&StatusPage,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgstatus_Form_2 = {
	"/Forms/status_2",
	Pgstatus_Form_2_Items,
	&Pgstatus_Form_2_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeMap,
	eWvObjectTypeDynamic
};

/* Order matters: the controls must stay between the FormHeader entry and Item_6, whose C_xFORM
   closes the form. The map form is reached through the link in Item_7 instead. */
static wvItem Pgstatus_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_1 }, 
	{ eWvItemType_FormHeader, &Pgstatus_Form_1 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_3 }, 
	{ eWvItemType_FormAsciiText, &Pgstatus_Item_4 }, 
	{ eWvItemType_FormSubmit, &Pgstatus_Item_5 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_7 }, 
	{ eWvItemType_DataZeroTerminated, &Pgstatus_Item_10 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription StatusPage = {
	"/status.htm",
	Pgstatus_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

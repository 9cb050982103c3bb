/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ****************************** */
/* *    Built from "Map.htm"    * */
/* ****************************** */

extern wvObjectDescription PgMap;

static char PgMap_Item_1[] =
	C_oHTML C_oBODY ">\n";

/* The link must equal the address in PgMap_Form_1. With ISMAP, a browser adds the click position
   to the link as a query, such as ?10,20. */
static char PgMap_Item_2[] =
	C_oANCHOR_HREF "/Forms/Map_1\"><IMG SRC=nav.gif ISMAP>" C_xANCHOR;

extern wvMapLocation SetNavXY;
extern wvImageMapLocation Nav_Location_1;
/* Despite its name, SetNavXY is a wvMapLocation variable, so its address goes with the Direct tag.
   The locations are reached through the first one, each pointing to the next. */
wvImageMapFormItem Nav = {
	&PgMap,
	&Nav_Location_1,
	&SetNavXY,
	eWvVarType_Direct
};

extern wvImageMapLocation Nav_Location_2;
extern wvObjectDescription PgHome;
/* For a rectangle the four numbers form two low and high pairs, here 0 to 49 and 0 to 99. There
   are no points, so that pointer is null. */
wvImageMapLocation Nav_Location_1 = {
	&Nav_Location_2,
	&PgHome,
	eWvLocationType_Rectangle,
	(wvPointPtr) 0,
	0,
	49,
	0,
	99,
	1
};

extern wvObjectDescription PgHelp;
/* The null next pointer ends the chain. This circle leaves the second of the four numbers at 0. */
wvImageMapLocation Nav_Location_2 = {
	(wvImageMapLocationPtr) 0,
	&PgHelp,
	eWvLocationType_Circle,
	(wvPointPtr) 0,
	150,
	0,
	25,
	20,
	7
};

static char PgMap_Item_4[] =
	C_oP "Floor plan:\n";

/* Leads to PgMap_Form_2, whose address is "/plan.map"; the two strings must be changed together. */
static char PgMap_Item_5[] =
	C_oANCHOR_HREF "/plan.map\"><IMG SRC=plan.gif" C_WIDTH "200 ISMAP>" C_xANCHOR;

extern char PgMap_Item_5[];
static wvNamedIndirectItem PgMap_Item_6 = {
	"plan",
	{ eWvItemType_DataZeroTerminated, &PgMap_Item_5 }
};

extern wvObjectDescription PgHelp;
extern void SetPlanXY(wvMapLocation theValue);
extern wvImageMapLocation PgMap_Item_7_Option_1;
/* SetPlanXY is a real function taking the location by value, hence the Function tag, unlike Nav. */
static wvImageMapFormItem PgMap_Item_7 = {
	&PgHelp,
	&PgMap_Item_7_Option_1,
	SetPlanXY,
	eWvVarType_Function
};

extern wvImageMapLocation PgMap_Item_7_Option_2;
static wvPoint PgMap_Item_7_Option1Points[] = {
	{ 1, 1 },
	{ 5, 1 },
	{ 3, 4 }
};

extern wvObjectDescription PgHome;
/* The shape comes from the point array, so the first three numbers are 0 and the fourth, 3, is the
   number of points. Adding a corner means changing both. */
wvImageMapLocation PgMap_Item_7_Option_1 = {
	&PgMap_Item_7_Option_2,
	&PgHome,
	eWvLocationType_Polygon,
	PgMap_Item_7_Option1Points,
	0,
	0,
	0,
	3,
	1
};

extern wvImageMapLocation PgMap_Item_7_Option_3;
extern wvObjectDescription PgMap;
/* Middle link of the chain; its target is the map page itself. */
wvImageMapLocation PgMap_Item_7_Option_2 = {
	&PgMap_Item_7_Option_3,
	&PgMap,
	eWvLocationType_Rectangle,
	(wvPointPtr) 0,
	10,
	20,
	10,
	20,
	7
};

extern wvObjectDescription PgHelp;
wvImageMapLocation PgMap_Item_7_Option_3 = {
	(wvImageMapLocationPtr) 0,
	&PgHelp,
	eWvLocationType_Circle,
	(wvPointPtr) 0,
	40,
	0,
	40,
	5,
	8
};

static char PgMap_Item_8[] =
	C_xP C_xBODY_xHTML;



/* The map item is listed here and not in the page list, where the image is just an HTML string. */
static wvItem PgMap_Form_1_Items[] = { 
	{ eWvItemType_FormImageMap, &Nav }, 
	{ eWvItemType_LastItemInList } 
};

static wvObjectExtension PgMap_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&PgMap,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription PgMap_Form_1 = {
	"/Forms/Map_1",
	PgMap_Form_1_Items,
	&PgMap_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeMap,
	eWvObjectTypeDynamic
};


static wvItem PgMap_Form_2_Items[] = { 
	{ eWvItemType_FormImageMap, &PgMap_Item_7 }, 
	{ eWvItemType_LastItemInList } 
};

extern wvObjectDescription PgHelp;
/* Names PgHelp, the same page as in PgMap_Item_7, whereas the first form names PgMap as Nav does. */
static wvObjectExtension PgMap_Form_2_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&PgHelp,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription PgMap_Form_2 = {
	"/plan.map",
	PgMap_Form_2_Items,
	&PgMap_Form_2_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeMap,
	eWvObjectTypeDynamic
};

/* The paragraph opened by the "Floor plan" text is closed in the last string, after the image. */
static wvItem PgMap_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &PgMap_Item_1 }, 
	{ eWvItemType_DataZeroTerminated, &PgMap_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &PgMap_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &PgMap_Item_5 }, 
	{ eWvItemType_DataZeroTerminated, &PgMap_Item_8 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription PgMap = {
	"/Map",
	PgMap_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

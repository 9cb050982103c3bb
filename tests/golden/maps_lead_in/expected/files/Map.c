/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ****************************** */
/* *    Built from "Map.htm"    * */
/* ****************************** */

extern const wvObjectDescription PgMap;

static const char PgMap_Item_1[] =
	C_oHTML C_oBODY ">\n";

/* The link must match the address of PgMap_Form_1, or a click would not lead to the map's own
   object. */
static const char PgMap_Item_2[] =
	C_oANCHOR_HREF "/Forms/Map_1\"><IMG SRC=map.gif ISMAP>" C_xANCHOR;

extern wvMapLocation SetXY;
extern const wvImageMapLocation PgMap_Item_3_Option_1;
/* The table is const, but SetXY is not, since it is the variable that receives the position. The
   casts remove const from the page and location pointers, which the structure holds as plain
   pointers. */
static const wvImageMapFormItem PgMap_Item_3 = {
	(wvObjectDescriptionPtr) &PgMap,
	(wvImageMapLocationPtr) &PgMap_Item_3_Option_1,
	(void *) &SetXY,
	eWvVarType_Direct
};

extern const wvImageMapLocation PgMap_Item_3_Option_2;
/* Left non-const, so it fits the point pointer without a cast, unlike the other tables here. */
static wvPoint PgMap_Item_3_Option1Points[] = {
	{ 0, 0 },
	{ 10, 0 },
	{ 5, 8 }
};

extern const wvObjectDescription PgHome;
/* A polygon uses the array for its shape; the 3 counts its corners (0,0), (10,0) and (5,8) and has
   to follow any change to the array. */
const wvImageMapLocation PgMap_Item_3_Option_1 = {
	(wvImageMapLocationPtr) &PgMap_Item_3_Option_2,
	(wvObjectDescriptionPtr) &PgHome,
	eWvLocationType_Polygon,
	PgMap_Item_3_Option1Points,
	0,
	0,
	0,
	3,
	1
};

extern const wvObjectDescription PgMap;
/* Last in the chain, so the next pointer is null. The numbers read as two pairs, 0 to 10 and 20 to
   40. */
const wvImageMapLocation PgMap_Item_3_Option_2 = {
	(wvImageMapLocationPtr) 0,
	(wvObjectDescriptionPtr) &PgMap,
	eWvLocationType_Rectangle,
	(wvPointPtr) 0,
	0,
	10,
	20,
	40,
	2
};

/* Second image, linked to PgMap_Form_2 in the same way. */
static const char PgMap_Item_4[] =
	C_oANCHOR_HREF "/Forms/Map_2\"><IMG SRC=plan.gif ISMAP>" C_xANCHOR;

extern const wvObjectDescription PgHome;
extern wvMapLocation SetPlan;
extern const wvImageMapLocation Plan_Location_1;
/* Its page is PgHome, not the page that shows the image, and the second form's extension names the
   same page. */
const wvImageMapFormItem Plan = {
	(wvObjectDescriptionPtr) &PgHome,
	(wvImageMapLocationPtr) &Plan_Location_1,
	(void *) &SetPlan,
	eWvVarType_Direct
};

extern const wvObjectDescription PgHome;
/* A single location: it is both the first and the last of its chain. */
const wvImageMapLocation Plan_Location_1 = {
	(wvImageMapLocationPtr) 0,
	(wvObjectDescriptionPtr) &PgHome,
	eWvLocationType_Circle,
	(wvPointPtr) 0,
	5,
	0,
	5,
	5,
	1
};

static const char PgMap_Item_6[] =
	C_xBODY_xHTML;



/* One map item per form, so each image has its own address and its own chain of locations. */
static const wvItem PgMap_Form_1_Items[] = { 
	{ eWvItemType_FormImageMap, (void *) &PgMap_Item_3 }, 
	{ eWvItemType_LastItemInList } 
};

static const wvObjectExtension PgMap_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	(wvObjectDescriptionPtr) &PgMap,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* The Map data type sets this apart from the HTML page object, though both use the same structure. */
const wvObjectDescription PgMap_Form_1 = {
	"/Forms/Map_1",
	(wvItemPtr) PgMap_Form_1_Items,
	(wvObjectExtensionPtr) &PgMap_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeMap,
	eWvObjectTypeDynamic
};


static const wvItem PgMap_Form_2_Items[] = { 
	{ eWvItemType_FormImageMap, (void *) &Plan }, 
	{ eWvItemType_LastItemInList } 
};

/* The target page is defined in another source, so it has to be declared before its address is
   taken. */
extern const wvObjectDescription PgHome;
static const wvObjectExtension PgMap_Form_2_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	(wvObjectDescriptionPtr) &PgHome,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

const wvObjectDescription PgMap_Form_2 = {
	"/Forms/Map_2",
	(wvItemPtr) PgMap_Form_2_Items,
	(wvObjectExtensionPtr) &PgMap_Form_2_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeMap,
	eWvObjectTypeDynamic
};

/* Both images are plain strings here; the map items are reached only through the two form objects. */
static const wvItem PgMap_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &PgMap_Item_1 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &PgMap_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &PgMap_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &PgMap_Item_6 }, 
	{ eWvItemType_LastItemInList } 
};


const wvObjectDescription PgMap = {
	"/Map",
	(wvItemPtr) PgMap_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

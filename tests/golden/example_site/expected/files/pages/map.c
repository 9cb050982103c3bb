/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ************************************ */
/* *    Built from "pages/map.htm"    * */
/* ************************************ */

extern const wvObjectDescription Pgmap;

/* The macros and quoted pieces join into one string at compile time, so no comma may stand between
   them. C_oBODY leaves its tag open, which is why the next piece starts with ">". */
static const char Pgmap_Item_1[] =
	C_oHTML_oHEAD_oTITLE "Map" C_xTITLE STYLE_LINK C_xHEAD C_oBODY ">\n"
	C_oH1 "Where to go" C_xH1 "<!-- A click on the picture goes to the page"
	" of the area clicked; elsewhere to the home page. -->\n";

/* The path must stay equal to the URL in Pgmap_Form_1, because only this text links the picture to
   that object. With ISMAP a browser adds the click position to the address, as in
   /Forms/map_1?150,30. */
static const char Pgmap_Item_2[] =
	C_oANCHOR_HREF "/Forms/map_1\"><IMG SRC=/Images/logo" C_WIDTH "200"
	C_HEIGHT "60 ISMAP>" C_xANCHOR;

extern const wvObjectDescription PgMain;
extern wvMapLocation SetMapClick;
extern const wvImageMapLocation SiteMap_Location_1;
/* Holds the head of the chain of areas and PgMain, the page for a click that falls in none of
   them. */
const wvImageMapFormItem SiteMap = {
	(wvObjectDescriptionPtr) &PgMain,
	(wvImageMapLocationPtr) &SiteMap_Location_1,
	(void *) &SetMapClick,
	eWvVarType_Direct
};

extern const wvImageMapLocation SiteMap_Location_2;
extern const wvObjectDescription Pgstatus;
/* Each area points to the next, so a new one must be linked into the chain as well as defined. The
   bounds 0 to 59 and 0 to 99 cover the left half of the 200 by 60 picture. */
const wvImageMapLocation SiteMap_Location_1 = {
	(wvImageMapLocationPtr) &SiteMap_Location_2,
	(wvObjectDescriptionPtr) &Pgstatus,
	eWvLocationType_Rectangle,
	(wvPointPtr) 0,
	0,
	59,
	0,
	99,
	1
};

extern const wvImageMapLocation SiteMap_Location_3;
extern const wvObjectDescription Pgsettings;
/* Read as centre 150, 30 and radius 25, the circle spans 125 to 175 across and 5 to 55 down, which
   stays inside the picture. */
const wvImageMapLocation SiteMap_Location_2 = {
	(wvImageMapLocationPtr) &SiteMap_Location_3,
	(wvObjectDescriptionPtr) &Pgsettings,
	eWvLocationType_Circle,
	(wvPointPtr) 0,
	150,
	0,
	30,
	25,
	2
};

static wvPoint SiteMap_Location3Points[] = {
	{ 100, 0 },
	{ 130, 0 },
	{ 115, 59 }
};

extern const wvObjectDescription Pgports;
/* The null link ends the chain. The first 3 is the number of entries in SiteMap_Location3Points
   and must change with that array; the second is the number of this area, after 1 and 2. */
const wvImageMapLocation SiteMap_Location_3 = {
	(wvImageMapLocationPtr) 0,
	(wvObjectDescriptionPtr) &Pgports,
	eWvLocationType_Polygon,
	SiteMap_Location3Points,
	0,
	0,
	0,
	3,
	3
};

static const char Pgmap_Item_4[] =
	C_oP C_oANCHOR_HREF "/\">Home" C_xANCHOR C_xP C_xBODY_xHTML;



static const wvItem Pgmap_Form_1_Items[] = { 
	{ eWvItemType_FormImageMap, (void *) &SiteMap }, 
	{ eWvItemType_LastItemInList } 
};

extern const wvObjectDescription PgMain;
static const wvObjectExtension Pgmap_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	(wvObjectDescriptionPtr) &PgMain,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

const wvObjectDescription Pgmap_Form_1 = {
	"/Forms/map_1",
	(wvItemPtr) Pgmap_Form_1_Items,
	(wvObjectExtensionPtr) &Pgmap_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeMap,
	eWvObjectTypeDynamic
};

/* SiteMap is not listed here, because the page sends the picture as plain markup and the map is
   reached through Pgmap_Form_1. */
static const wvItem Pgmap_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgmap_Item_1 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgmap_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgmap_Item_4 }, 
	{ eWvItemType_LastItemInList } 
};


const wvObjectDescription Pgmap = {
	"/map",
	(wvItemPtr) Pgmap_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

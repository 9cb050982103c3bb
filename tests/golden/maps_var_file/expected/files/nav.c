/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ****************************** */
/* *    Built from "nav.var"    * */
/* ****************************** */

char Pgnav_Item_1[] =
	C_oANCHOR_HREF "/Forms/nav_1\"><IMG SRC=nav.gif ISMAP>" C_xANCHOR;

extern char Pgnav_Item_1[];
/* Makes the anchor text available under the name "nav". The link inside it must match the path
   given in Pgnav_Form_1. */
wvNamedIndirectItem Pgnav_Item_2 = {
	"nav",
	{ eWvItemType_DataZeroTerminated, &Pgnav_Item_1 }
};

extern wvObjectDescription PgHome;
extern wvMapLocation SetNavXY;
extern wvImageMapLocation Nav_Location_1;
/* Nav_Location_1 is defined further down, so the extern declaration above is needed to take its
   address here. */
wvImageMapFormItem Nav = {
	&PgHome,
	&Nav_Location_1,
	&SetNavXY,
	eWvVarType_Direct
};

extern wvObjectDescription PgHome;
/* The null first pointer ends the chain, so this is the only area. A rectangle is described by its
   numbers and needs no point list. */
wvImageMapLocation Nav_Location_1 = {
	(wvImageMapLocationPtr) 0,
	&PgHome,
	eWvLocationType_Rectangle,
	(wvPointPtr) 0,
	0,
	49,
	0,
	99,
	1
};



static wvItem Pgnav_Form_1_Items[] = { 
	{ eWvItemType_FormImageMap, &Nav }, 
	{ eWvItemType_LastItemInList } 
};

extern wvObjectDescription PgHome;
static wvObjectExtension Pgnav_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&PgHome,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* Carries the path "/Forms/nav_1" that the link in Pgnav_Item_1 requests; change both together. */
wvObjectDescription Pgnav_Form_1 = {
	"/Forms/nav_1",
	Pgnav_Form_1_Items,
	&Pgnav_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeMap,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "Main.htm"    * */
/* ******************************* */

extern const wvObjectDescription PgMain;

const char PgMain_Item_1[] =
	C_oP;

extern char gTemp[];
/* Not static, so that it can be reached from outside this file; the page list and the wrapper
   below both point to it. */
const wvTextDisplayItem PgMain_Item_2 = {
	(void *) &gTemp,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

extern const wvTextDisplayItem PgMain_Item_2;
/* Gives the unnamed gTemp item the name "temp". The soft page list in WvSpForm.c refers to this
   wrapper, while PgMain_Items uses the plain item. */
const wvNamedIndirectItem PgMain_Item_3 = {
	"temp",
	{ eWvItemType_DisplayText, (void *) &PgMain_Item_2 }
};

const char PgMain_Item_4[] =
	C_xP C_oP;

extern char gFan[];
/* Already has a name, so this one structure serves PgMain_Items and the soft page list without a
   wrapper. */
const wvNamedTextDisplayItem PgMain_Item_5 = {
	"fan",
	(void *) &gFan,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

const char PgMain_Item_6[] =
	C_xP;


/* The void pointer casts drop const, so the compiler no longer guards these items against writes. */
static const wvItem PgMain_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &PgMain_Item_1 }, 
	{ eWvItemType_DisplayText, (void *) &PgMain_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &PgMain_Item_4 }, 
	{ eWvItemType_NamedDisplayText, (void *) &PgMain_Item_5 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &PgMain_Item_6 }, 
	{ eWvItemType_LastItemInList } 
};


const wvObjectDescription PgMain = {
	"/Main",
	(wvItemPtr) PgMain_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

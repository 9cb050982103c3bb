/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************* */
/* *    Built from "vars.var"    * */
/* ******************************* */

extern char gLabel[];
/* Both the entry named "label" and the Menu list point to this one item, so they show the same
   gLabel text. */
static wvTextDisplayItem Pgvars_Item_2 = {
	&gLabel,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

extern wvTextDisplayItem Pgvars_Item_2;
wvNamedIndirectItem Pgvars_Item_3 = {
	"label",
	{ eWvItemType_DisplayText, &Pgvars_Item_2 }
};

wvItem Menu[] = { 
	{ eWvItemType_DisplayText, &Pgvars_Item_2 }, 
	{ eWvItemType_LastItemInList } 
};

extern wvItem Menu[];
wvNamedIndirectItem Pgvars_Item_4 = {
	"menu",
	{ eWvItemType_ItemGroup, &Menu }
};

extern wvItem Menu[];
/* Start 1, limit 2, increment 1 over Menu, which the entry named "menu" also exposes without
   repetition. */
static wvRepeatGroupItem Pgvars_Item_5 = {
	1,
	2,
	1,
	Menu
};

extern wvRepeatGroupItem Pgvars_Item_5;
/* Kept external for the list in WvSpForm.c. */
wvNamedIndirectItem Pgvars_Item_6 = {
	"twice",
	{ eWvItemType_RepeatGroup, &Pgvars_Item_5 }
};


#endif	/* WebvaneServer */

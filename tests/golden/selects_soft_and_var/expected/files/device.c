/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ********************************* */
/* *    Built from "device.var"    * */
/* ********************************* */

extern wvOneOfSeveral rate;
extern wvOption_OneSelect Pgdevice_Item_1_Option_1;
/* Not static, because WvSpForm.c takes its address. Nothing in this file lists the item, since a
   .var source yields items but no page object. */
wvFixedSingleSelectFormItem Pgdevice_Item_1 = {
	"rate",
	&Pgdevice_Item_1_Option_1,
	&rate,
	&rate,
	eWvVarType_Direct,
	eWvVarType_Direct,
	1
};

extern wvOption_OneSelect Pgdevice_Item_1_Option_2;
/* "10" is 1 and "100" is 2; the null link in the second option ends the chain. */
wvOption_OneSelect Pgdevice_Item_1_Option_1 = {
	&Pgdevice_Item_1_Option_2,
	"10",
	1
};

wvOption_OneSelect Pgdevice_Item_1_Option_2 = {
	(wvOption_OneSelectPtr) 0,
	"100",
	2
};

extern void *route;
/* Also reached from WvSpForm.c by name, so renaming it means changing the declaration there. */
wvVariableSelectFormItem Pgdevice_Item_2 = {
	"route",
	(wvResetVarSelectPtr) 0,
	&route,
	&route,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	0,
	1
};


#endif	/* WebvaneServer */

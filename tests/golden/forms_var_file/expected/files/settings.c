/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* *********************************** */
/* *    Built from "settings.var"    * */
/* *********************************** */

extern char *GetUser(void);
extern void SetUser(char *theValuePtr);
/* The user name goes through functions without task data or index arguments, unlike the direct
   variables below. */
wvTextFormItem Pgsettings_Item_1 = {
	"user",
	GetUser,
	SetUser,
	eWvVarType_Function,
	eWvVarType_Function,
	eWvTextType_ASCII,
	20,
	20
};

extern Boolean enabled;
wvCheckboxFormItem EnabledBox = {
	"enabled",
	&enabled,
	&enabled,
	eWvVarType_Direct,
	eWvVarType_Direct
};

extern char *GetMotd;
extern char *SetMotd;
/* Despite their names, GetMotd and SetMotd are pointer variables, not functions. That is why their
   addresses are taken and the access type is Direct. */
wvTextAreaFormItem Pgsettings_Item_3 = {
	"motd",
	&GetMotd,
	&SetMotd,
	eWvVarType_Direct,
	eWvVarType_Direct,
	1,
	40
};

extern wvOneOfSeveral speed;
wvRadioGroupInfo SpeedChoice = {
	"speed",
	&speed,
	&speed,
	eWvVarType_Direct,
	eWvVarType_Direct
};


#endif	/* WebvaneServer */

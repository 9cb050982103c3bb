/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* **************************** */
/* *    Built from "p.htm"    * */
/* **************************** */

extern wvObjectDescription Pgp;

static char Pgp_Item_1[] =
	C_oHTML C_oBODY ">\n";

extern char *GetA(void);
/* The Function marker goes with a getter that takes no arguments. Getters marked Complex, such as
   GetPort, receive the task data, name and index values, so the marker must match the signature. */
static wvTextDisplayItem Pgp_Item_2 = {
	GetA,
	eWvVarType_Function,
	eWvTextType_ASCII,
	20
};

extern char *GetA(void);
/* A second display of GetA gets its own descriptor, but the function itself is shared, so p_v.c
   defines it once. */
static wvTextDisplayItem Pgp_Item_3 = {
	GetA,
	eWvVarType_Function,
	eWvTextType_ASCII,
	20
};

extern char VarB[];
/* With the Direct marker the slot holds the variable's address and no function is called. */
static wvTextDisplayItem Pgp_Item_4 = {
	&VarB,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

extern char VarB[];
static wvTextDisplayItem Pgp_Item_5 = {
	&VarB,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20
};

extern char VarB[];
/* One address serves for reading and writing, so what this field submits also feeds the two
   display items that use VarB. */
static wvTextFormItem Pgp_Item_7 = {
	"b",
	&VarB,
	&VarB,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

extern Boolean GetPort(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void SetPort(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
extern void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr);
/* Besides the getter and setter, a dynamic checkbox has a reset function in its last slot.
   ResetPorts also receives the name and index values, unlike the select resets in routes.c, which
   get just the task data. */
static wvDynCheckboxFormItem Pgp_Item_8 = {
	"port",
	GetPort,
	SetPort,
	eWvVarType_Complex,
	eWvVarType_Complex,
	ResetPorts
};

extern Boolean GetPort(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void SetPort2(void *theTaskDataPtr, Boolean theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
extern void ResetPorts(void *theTaskDataPtr, char *theNamePtr, 
		Signed16Ptr theIndexValuesPtr);
/* It shares GetPort and ResetPorts with the "port" checkbox but has its own setter, so the two are
   read alike and stored separately. */
static wvDynCheckboxFormItem Pgp_Item_9 = {
	"port2",
	GetPort,
	SetPort2,
	eWvVarType_Complex,
	eWvVarType_Complex,
	ResetPorts
};

static char Pgp_Item_10[] =
	C_xFORM;

static char Pgp_Item_12[] =
	C_oP "port" C_xP;

/* The repeated body is an item list of its own and needs its own end marker. Its text is reached
   through the group and does not appear in Pgp_Items. */
static wvItem Pgp_Item_11_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgp_Item_12 }, 
	{ eWvItemType_LastItemInList } 
};

extern void PortRange(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
/* PortRange supplies start, limit and increment at run time through its pointers, so the number of
   repeats is not fixed in this table. */
static wvRepeatGroupDynItem Pgp_Item_11 = {
	PortRange,
	Pgp_Item_11_Group
};

static char Pgp_Item_14[] =
	C_oP "port" C_xP;

static wvItem Pgp_Item_13_Group[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgp_Item_14 }, 
	{ eWvItemType_LastItemInList } 
};

extern void PortRange(void *theTaskDataPtr, Signed16Ptr theStart,
		Signed16Ptr theLimit, Signed16Ptr theIncrement);
/* Both groups use the same range function but separate bodies, so the text of one can change
   without touching the other, while a change to the range affects both. */
static wvRepeatGroupDynItem Pgp_Item_13 = {
	PortRange,
	Pgp_Item_13_Group
};

static char Pgp_Item_15[] =
	C_xBODY_xHTML;



/* The three controls are shared with the page's list by address, so an edit to a descriptor
   reaches both lists. */
static wvItem Pgp_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, &Pgp_Item_7 }, 
	{ eWvItemType_FormCheckboxDyn, &Pgp_Item_8 }, 
	{ eWvItemType_FormCheckboxDyn, &Pgp_Item_9 }, 
	{ eWvItemType_LastItemInList } 
};

extern void ProcessPage(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
/* The form and the page both name ProcessPage, and its parameters do not say which of them it was
   called for. */
static wvObjectExtension Pgp_Form_1_ObjectExtension = {
	ProcessPage,
	&Pgp,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgp_Form_1 = {
	"/Forms/p_1",
	Pgp_Form_1_Items,
	&Pgp_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The numbering skips 6, taken by the form header, and 12 and 14, which are the bodies inside the
   two repeat groups. */
static wvItem Pgp_Items[] = { 
	{ eWvItemType_DataZeroTerminated, &Pgp_Item_1 }, 
	{ eWvItemType_DisplayText, &Pgp_Item_2 }, 
	{ eWvItemType_DisplayText, &Pgp_Item_3 }, 
	{ eWvItemType_DisplayText, &Pgp_Item_4 }, 
	{ eWvItemType_DisplayText, &Pgp_Item_5 }, 
	{ eWvItemType_FormHeader, &Pgp_Form_1 }, 
	{ eWvItemType_FormAsciiText, &Pgp_Item_7 }, 
	{ eWvItemType_FormCheckboxDyn, &Pgp_Item_8 }, 
	{ eWvItemType_FormCheckboxDyn, &Pgp_Item_9 }, 
	{ eWvItemType_DataZeroTerminated, &Pgp_Item_10 }, 
	{ eWvItemType_RepeatGroupDynamic, &Pgp_Item_11 }, 
	{ eWvItemType_RepeatGroupDynamic, &Pgp_Item_13 }, 
	{ eWvItemType_DataZeroTerminated, &Pgp_Item_15 }, 
	{ eWvItemType_LastItemInList } 
};


extern void ProcessPage(void *theTaskDataPtr, Signed16Ptr theIndexValuesPtr);
static wvObjectExtension Pgp_ObjectExtension = {
	ProcessPage,
	(wvObjectDescriptionPtr) 0,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

/* The page is reached as "/p" and its form as "/Forms/p_1", so the two paths do not collide. */
wvObjectDescription Pgp = {
	"/p",
	Pgp_Items,
	&Pgp_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

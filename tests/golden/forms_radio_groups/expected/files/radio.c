/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ******************************** */
/* *    Built from "radio.htm"    * */
/* ******************************** */

extern wvObjectDescription Pgradio;

extern wvOneOfSeveral GetSpeed(void);
extern void SetSpeed(wvOneOfSeveral theValue);
/* eWvVarType_Function goes with accessors that take no task data, name or index array: GetSpeed
   has no arguments and SetSpeed gets just the value. */
static wvRadioGroupInfo SpeedGroup = {
	"speed",
	GetSpeed,
	SetSpeed,
	eWvVarType_Function,
	eWvVarType_Function
};

/* Carries 1, while its siblings in SpeedGroup carry 2 and 3; keep the numbers distinct within a
   group. */
static wvRadioButtonFormItem Pgradio_Item_2 = {
	&SpeedGroup,
	"10 Mb/s",
	1
};

static char Pgradio_Item_3[] =
	"10\n";

static wvRadioButtonFormItem Pgradio_Item_4 = {
	&SpeedGroup,
	"100 Mb/s",
	2
};

static char Pgradio_Item_5[] =
	"100\n";

static wvRadioButtonFormItem Pgradio_Item_6 = {
	&SpeedGroup,
	"auto",
	3
};

static char Pgradio_Item_7[] =
	"auto\n";

extern wvOneOfSeveral duplex;
/* Direct access: both slots hold the address of the same variable, so no accessor functions are
   needed. */
static wvRadioGroupInfo Pgradio_RadioGroup_2 = {
	"duplex",
	&duplex,
	&duplex,
	eWvVarType_Direct,
	eWvVarType_Direct
};

/* Numbers in a group need not be consecutive or in list order: half is 1, full 7, auto 8 and other
   0. */
static wvRadioButtonFormItem Pgradio_Item_8 = {
	&Pgradio_RadioGroup_2,
	"half",
	1
};

static wvRadioButtonFormItem Pgradio_Item_9 = {
	&Pgradio_RadioGroup_2,
	"full",
	7
};

static wvRadioButtonFormItem Pgradio_Item_10 = {
	&Pgradio_RadioGroup_2,
	"auto",
	8
};

/* 0 is also what duplex holds at startup, since radio_v.c defines it without an initializer. */
static wvRadioButtonFormItem Pgradio_Item_11 = {
	&Pgradio_RadioGroup_2,
	"other",
	0
};

extern wvOneOfSeveral GetVlan(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void SetVlan(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* eWvVarType_Complex goes with the longer signatures, which add task data, the field name and an
   index array. */
static wvRadioGroupInfo Pgradio_RadioGroup_3 = {
	"vlan",
	GetVlan,
	SetVlan,
	eWvVarType_Complex,
	eWvVarType_Complex
};

/* Its group has Complex accessors, so both item lists enter this button as
   eWvItemType_FormRadioButtonDyn, not as the plain type used for the Function and Direct groups. */
static wvRadioButtonFormItem Pgradio_Item_12 = {
	&Pgradio_RadioGroup_3,
	"say \"hi\"",
	1
};

extern wvOneOfSeveral GetMode(void *theTaskDataPtr, char *theNamePtr,
		Signed16Ptr theIndexValuesPtr);
extern void SetMode(void *theTaskDataPtr, wvOneOfSeveral theValue,
		char *theNamePtr, Signed16Ptr theIndexValuesPtr);
/* Entered in the item lists as a whole group, with no button structures of its own. */
wvRadioGroupInfo ModeGroup = {
	"mode",
	GetMode,
	SetMode,
	eWvVarType_Complex,
	eWvVarType_Complex
};

extern wvCheckboxFormItem SharedBox;

static char Pgradio_Item_14[] =
	C_xFORM;



/* Holds input fields alone, without the text items of the page. SharedBox is defined in share.c
   and appears here but not in Pgradio_Items. The last entry ends the list, so new fields must go
   above it. */
static wvItem Pgradio_Form_1_Items[] = { 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_2 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_4 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_6 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_8 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_9 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_10 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_11 }, 
	{ eWvItemType_FormRadioButtonDyn, &Pgradio_Item_12 }, 
	{ eWvItemType_FormRadioGroupDyn, &ModeGroup }, 
	{ eWvItemType_FormCheckbox, &SharedBox }, 
	{ eWvItemType_LastItemInList } 
};

/* Has no processing function, and points back to the page that holds the form. */
static wvObjectExtension Pgradio_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	&Pgradio,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

wvObjectDescription Pgradio_Form_1 = {
	"/Forms/radio_1",
	Pgradio_Form_1_Items,
	&Pgradio_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* Items stand in page order: the form header comes before the fields, each speed button is
   followed by its text, and C_xFORM closes the form after the last field. */
static wvItem Pgradio_Items[] = { 
	{ eWvItemType_FormHeader, &Pgradio_Form_1 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_2 }, 
	{ eWvItemType_DataZeroTerminated, &Pgradio_Item_3 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, &Pgradio_Item_5 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, &Pgradio_Item_7 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_8 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_9 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_10 }, 
	{ eWvItemType_FormRadioButton, &Pgradio_Item_11 }, 
	{ eWvItemType_FormRadioButtonDyn, &Pgradio_Item_12 }, 
	{ eWvItemType_FormRadioGroupDyn, &ModeGroup }, 
	{ eWvItemType_DataZeroTerminated, &Pgradio_Item_14 }, 
	{ eWvItemType_LastItemInList } 
};


wvObjectDescription Pgradio = {
	"/radio",
	Pgradio_Items,
	(wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

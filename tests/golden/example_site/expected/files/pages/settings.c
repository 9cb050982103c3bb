/* Created with Tagsmith version 4.04 on Thu Jan  1 00:00:00 1970 */

#include "KtExtern.h"

#if WebvaneServer



/* ***************************************** */
/* *    Built from "pages/settings.htm"    * */
/* ***************************************** */

extern const wvObjectDescription Pgsettings;

static const char Pgsettings_Item_1[] =
	C_oHTML_oHEAD_oTITLE "Settings" C_xTITLE STYLE_LINK C_xHEAD C_oBODY ">\n"
	C_oH1 "Settings" C_xH1 "<!-- Each field reads its value from the device"
	" and writes it back on Apply. -->\n";

/* The form header goes out before this text, so the table lies inside the form. Each later text
   piece closes one cell and row and opens the next, leaving a cell open for the field that
   follows. */
static const char Pgsettings_Item_3[] =
	C_oTABLE_BORDER "0" C_CELLSPACING "2>\n"
	C_oTR C_oTD "Host name" C_xTD C_oTD;

extern char hostname[];
/* The same address serves for reading and for writing, as both variable types are direct. hostname
   is an array, so its address is also that of its first character. */
static const wvTextFormItem Pgsettings_Item_4 = {
	"hostname",
	(void *) &hostname,
	(void *) &hostname,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	24,
	32
};

static const char Pgsettings_Item_5[] =
	C_xTD C_xTR C_oTR C_oTD "Address" C_xTD C_oTD;

extern char *GetAddress(void);
extern void SetAddress(char *theValuePtr);
static const wvTextFormItem Pgsettings_Item_6 = {
	"address",
	(void *) GetAddress,
	(void *) SetAddress,
	eWvVarType_Function,
	eWvVarType_Function,
	eWvTextType_DotForm,
	15,
	15
};

static const char Pgsettings_Item_7[] =
	C_xTD C_xTR C_oTR C_oTD "Port" C_xTD C_oTD;

extern Unsigned16 GetPort(void);
extern void SetPort(Unsigned16 theValue);
/* The text type must agree with the Unsigned16 that GetPort returns and SetPort takes. The largest
   such value, 65535, has five digits, so a width of 5 holds them all. */
static const wvTextFormItem Pgsettings_Item_8 = {
	"port",
	(void *) GetPort,
	(void *) SetPort,
	eWvVarType_Function,
	eWvVarType_Function,
	eWvTextType_Unsigned16,
	5,
	5
};

static const char Pgsettings_Item_9[] =
	C_xTD C_xTR C_oTR C_oTD "Password" C_xTD C_oTD;

extern char password[];
/* The structure is the same as for a plain text field. Only eWvItemType_FormPasswordText in the
   item lists makes it a password field, so that type must be kept in both lists. */
static const wvTextFormItem Pgsettings_Item_10 = {
	"password",
	(void *) &password,
	(void *) &password,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	16,
	16
};

static const char Pgsettings_Item_11[] =
	C_xTD C_xTR C_oTR C_oTD "Use DHCP" C_xTD C_oTD;

extern Boolean dhcp;
/* A checkbox has no text type or widths, because its variable is a plain Boolean. */
static const wvCheckboxFormItem Pgsettings_Item_12 = {
	"dhcp",
	(void *) &dhcp,
	(void *) &dhcp,
	eWvVarType_Direct,
	eWvVarType_Direct
};

static const char Pgsettings_Item_13[] =
	C_xTD C_xTR C_oTR C_oTD "Duplex" C_xTD C_oTD;

extern wvOneOfSeveral duplex;
/* Both radio buttons point to this one record, so they share a name and a variable. A browser lets
   only one button of a given name be chosen at a time. */
static wvRadioGroupInfo Pgsettings_RadioGroup_1 = {
	"duplex",
	(void *) &duplex,
	(void *) &duplex,
	eWvVarType_Direct,
	eWvVarType_Direct
};

/* The text is the value of the button and the number tells it from the others in the group: 1 for
   half, 2 for full. The label a user sees is not here but in the text item after the button. */
static const wvRadioButtonFormItem Pgsettings_Item_14 = {
	&Pgsettings_RadioGroup_1,
	"half",
	1
};

static const char Pgsettings_Item_15[] =
	"half\n";

static const wvRadioButtonFormItem Pgsettings_Item_16 = {
	&Pgsettings_RadioGroup_1,
	"full",
	2
};

/* Starts with the label of the second radio button, then closes that row and opens the one for the
   speed list. */
static const char Pgsettings_Item_17[] =
	"full" C_xTD C_xTR C_oTR C_oTD "Speed" C_xTD C_oTD;

extern wvOneOfSeveral speed;
extern const wvOption_OneSelect Pgsettings_Item_18_Option_1;
/* One variable holds the choice for the whole list, and the options are reached through the
   pointer to the first. The last field is not the option count, as it is 1 while the chain has
   three options. */
static const wvFixedSingleSelectFormItem Pgsettings_Item_18 = {
	"speed",
	(void *) &Pgsettings_Item_18_Option_1,
	(void *) &speed,
	(void *) &speed,
	eWvVarType_Direct,
	eWvVarType_Direct,
	1
};

extern const wvOption_OneSelect Pgsettings_Item_18_Option_2;
/* The options form a linked list in the order 10, 100, auto, numbered 1 to 3. The next one is
   declared just above because its address is needed before its definition. */
const wvOption_OneSelect Pgsettings_Item_18_Option_1 = {
	(void *) &Pgsettings_Item_18_Option_2,
	"10",
	1
};

extern const wvOption_OneSelect Pgsettings_Item_18_Option_3;
const wvOption_OneSelect Pgsettings_Item_18_Option_2 = {
	(void *) &Pgsettings_Item_18_Option_3,
	"100",
	2
};

/* The null link ends the list. An option added after this one has to be linked from here and given
   the next number, 4. */
const wvOption_OneSelect Pgsettings_Item_18_Option_3 = {
	(wvOption_OneSelectPtr) 0,
	"auto",
	3
};

static const char Pgsettings_Item_19[] =
	C_xTD C_xTR C_oTR C_oTD "Log" C_xTD C_oTD;

extern const wvOption_MultiSelect Pgsettings_Item_20_Option_1;
/* Unlike the speed list, this has no variable of its own, since several options may be chosen at
   once and each keeps its own state. The 3 is not the option count, as the chain has two. */
static const wvFixedMultiSelectFormItem Pgsettings_Item_20 = {
	"log",
	(void *) &Pgsettings_Item_20_Option_1,
	3
};

extern const wvOption_MultiSelect Pgsettings_Item_20_Option_2;
extern Boolean GetLogErrors(void);
extern void SetLogErrors(Boolean theValue);
/* Each option carries its own getter and setter with a Boolean value, so "errors" and "warnings"
   can be turned on and off separately. */
const wvOption_MultiSelect Pgsettings_Item_20_Option_1 = {
	(void *) &Pgsettings_Item_20_Option_2,
	"errors",
	(void *) GetLogErrors,
	(void *) SetLogErrors,
	eWvVarType_Function,
	eWvVarType_Function
};

extern Boolean GetLogWarnings(void);
extern void SetLogWarnings(Boolean theValue);
const wvOption_MultiSelect Pgsettings_Item_20_Option_2 = {
	(wvOption_MultiSelectPtr) 0,
	"warnings",
	(void *) GetLogWarnings,
	(void *) SetLogWarnings,
	eWvVarType_Function,
	eWvVarType_Function
};

static const char Pgsettings_Item_21[] =
	C_xTD C_xTR C_oTR C_oTD "Contact" C_xTD C_oTD;

extern char *contact;
/* contact is itself a pointer, so the address given here leads to the pointer and not to the text,
   one step more than for hostname. The null field means that no variable is named for writing. */
static const wvTextAreaFormItem Pgsettings_Item_22 = {
	"contact",
	(void *) &contact,
	(void *) 0,
	eWvVarType_Direct,
	eWvVarType_Direct,
	3,
	40
};

/* The table ends here, so the hidden field and the two buttons come after it but still inside the
   form. */
static const char Pgsettings_Item_23[] =
	C_xTD C_xTR C_xTABLE;

extern char revision[];
/* A hidden field takes the same structure as a visible one and makes the round trip through the
   browser, so the value posted back need not be the one that was sent. */
static const wvTextFormItem Pgsettings_Item_24 = {
	"revision",
	(void *) &revision,
	(void *) &revision,
	eWvVarType_Direct,
	eWvVarType_Direct,
	eWvTextType_ASCII,
	20,
	20
};

/* A button holds only its caption, with no name and no variable, so pressing it stores nothing by
   itself. */
static const wvButtonFormItem Pgsettings_Item_25 = {
	"Apply"
};

static const wvButtonFormItem Pgsettings_Item_26 = {
	"Undo"
};

/* The form is closed here, after the last button. A field placed after this text would lie outside
   the form. */
static const char Pgsettings_Item_27[] =
	C_xFORM C_oP STATUS_LINK "| " C_oANCHOR_HREF "/ports\">Ports"
	C_xANCHOR "| " ABOUT_LINK C_xP C_xBODY_xHTML;



/* Lists the fields and buttons of the form in page order, without the text between them. A field
   added to the form must be put both here and in Pgsettings_Items, with the same item type. */
static const wvItem Pgsettings_Form_1_Items[] = { 
	{ eWvItemType_FormAsciiText, (void *) &Pgsettings_Item_4 }, 
	{ eWvItemType_FormAsciiText, (void *) &Pgsettings_Item_6 }, 
	{ eWvItemType_FormAsciiText, (void *) &Pgsettings_Item_8 }, 
	{ eWvItemType_FormPasswordText, (void *) &Pgsettings_Item_10 }, 
	{ eWvItemType_FormCheckbox, (void *) &Pgsettings_Item_12 }, 
	{ eWvItemType_FormRadioButton, (void *) &Pgsettings_Item_14 }, 
	{ eWvItemType_FormRadioButton, (void *) &Pgsettings_Item_16 }, 
	{ eWvItemType_FormFixedSingleSelect, (void *) &Pgsettings_Item_18 }, 
	{ eWvItemType_FormFixedMultiSelect, (void *) &Pgsettings_Item_20 }, 
	{ eWvItemType_FormTextArea, (void *) &Pgsettings_Item_22 }, 
	{ eWvItemType_FormHiddenText, (void *) &Pgsettings_Item_24 }, 
	{ eWvItemType_FormSubmit, (void *) &Pgsettings_Item_25 }, 
	{ eWvItemType_FormReset, (void *) &Pgsettings_Item_26 }, 
	{ eWvItemType_LastItemInList } 
};

/* Points back to Pgsettings, the page that contains the form. */
static const wvObjectExtension Pgsettings_Form_1_ObjectExtension = {
	(wvProcessDataFuncPtr) 0,
	(wvObjectDescriptionPtr) &Pgsettings,
	(wvObjectDescriptionPtr) 0,
	0,
	kWvObjFlags_None
};

const wvObjectDescription Pgsettings_Form_1 = {
	"/Forms/Settings",
	(wvItemPtr) Pgsettings_Form_1_Items,
	(wvObjectExtensionPtr) &Pgsettings_Form_1_ObjectExtension,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeForm,
	eWvObjectTypeDynamic
};

/* The order here is the order on the page: the text pieces and the fields alternate, and a
   misplaced entry would put a field in the wrong cell. The form header stands before the first
   field, in the place where item number 2 would be. */
static const wvItem Pgsettings_Items[] = { 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_1 }, 
	{ eWvItemType_FormHeader, (void *) &Pgsettings_Form_1 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_3 }, 
	{ eWvItemType_FormAsciiText, (void *) &Pgsettings_Item_4 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_5 }, 
	{ eWvItemType_FormAsciiText, (void *) &Pgsettings_Item_6 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_7 }, 
	{ eWvItemType_FormAsciiText, (void *) &Pgsettings_Item_8 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_9 }, 
	{ eWvItemType_FormPasswordText, (void *) &Pgsettings_Item_10 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_11 }, 
	{ eWvItemType_FormCheckbox, (void *) &Pgsettings_Item_12 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_13 }, 
	{ eWvItemType_FormRadioButton, (void *) &Pgsettings_Item_14 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_15 }, 
	{ eWvItemType_FormRadioButton, (void *) &Pgsettings_Item_16 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_17 }, 
	{ eWvItemType_FormFixedSingleSelect, (void *) &Pgsettings_Item_18 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_19 }, 
	{ eWvItemType_FormFixedMultiSelect, (void *) &Pgsettings_Item_20 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_21 }, 
	{ eWvItemType_FormTextArea, (void *) &Pgsettings_Item_22 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_23 }, 
	{ eWvItemType_FormHiddenText, (void *) &Pgsettings_Item_24 }, 
	{ eWvItemType_FormSubmit, (void *) &Pgsettings_Item_25 }, 
	{ eWvItemType_FormReset, (void *) &Pgsettings_Item_26 }, 
	{ eWvItemType_DataZeroTerminated, (void *) &Pgsettings_Item_27 }, 
	{ eWvItemType_LastItemInList } 
};


const wvObjectDescription Pgsettings = {
	"/settings",
	(wvItemPtr) Pgsettings_Items,
	(wvObjectExtensionPtr) (wvObjectExtensionPtr) 0,
	(Unsigned32) 0,
	kWvPageAccess_Unprotected,
	eWvDataTypeHtml,
	eWvObjectTypeDynamic
};

#endif	/* WebvaneServer */

/*
 * Gives one or two tags to ProcessComment and checks which values are accepted and the exact
 * message for the others. Refusal() and SecondRefusal() build a fresh TagFixture, put the tag text
 * in its page and return the console text, where an empty string means accepted. The tables pair
 * tag text with the expected outcome, and Message() adds the line and the tag's name. Whole
 * console texts are compared, so an extra message fails a case too.
 */
#include "tags/tag_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "tags/comment.h"
#include "tags/tag_test_support.h"

namespace tagsmith {
namespace {

using namespace std::string_literals;

// One tag, read from just after its "<!--": the messages it gave, or ""
// when it was accepted.
std::string Refusal(const std::string& theTag, bool theMacroNamesFlag = false) {
  TagFixture f;
  f.settings.allowMacroNameForNumbersFlag = theMacroNamesFlag;
  // GETTYPE=CUSTOM is refused when no cast is set, as ZeroBytesAndCustomAccess shows, so the
  // accepted CUSTOM row below depends on this. It is set before Open(), which builds the Run from
  // the settings.
  f.settings.explicitVoidPointersStringPtr = "(void *) ";
  // The leading blank is what follows the opening of the comment, which counts as read already;
  // code is set to match. The true opens the variables file as well.
  f.Open(" " + theTag + " NoSample -->", true);
  eTokenCode code = eTokenCode_CommentStart;
  char value = 0;
  const bool failed = Failed(ProcessComment(*f.cx, code, value));
  const std::string console = f.Console();
  // Failure and message must come together: a refusal that says nothing and an accepted tag that
  // prints something both fail here.
  EXPECT_EQ(failed, !console.empty()) << theTag << "\n" << console;
  return console;
}

std::string Message(const std::string& thePiece, const char* theTag) {
  return "Error on line 1:  " + thePiece + " in <!-- " + theTag + " --> tag\n";
}

// Every value that the C files use as a name: a C identifier that is no
// keyword, whatever the keyword and however the value goes wrong.
TEST(CheckTagValues, NamesAreCNames) {
  struct Case {
    // Text between the opening of the comment and the added NoSample. Its first word is the tag's
    // name, which the loop cuts out for the message.
    const char* tag;
    // As the message spells it: in capitals, and with WvIdentifier reported as ID.
    const char* keyword;
    // The two bytes outside printable ASCII come out as a backslash and three octal digits: 0xE9
    // is 3*64 + 5*8 + 1, so \351.
    const char* value;  // as the message shows it
    // Empty for a tag that must be accepted; keyword and value are then not used, even where a row
    // fills them in.
    const char* reason;
  } cases[] = {
      {"WvDisplayText GetPtr=a-b", "GETPTR", "a-b", "is not a C name"},
      {"WvDisplayText GetPtr=for", "GETPTR", "for", "is a C keyword"},
      {"WvDisplayText ID=1x GetPtr=v", "ID", "1x", "is not a C name"},
      {"WvDisplayText WvIdentifier=\"a b\" GetPtr=v", "ID", "a b", "is not a C name"},
      {"WvDisplayText ID=\"a;\" GetPtr=v", "ID", "a;", "is not a C name"},
      {"WvDisplayText ID=a=b GetPtr=v", "ID", "a=b", "is not a C name"},
      {"WvDisplayText ID=\"a\xe9\" GetPtr=v", "ID", "a\\351", "is not a C name"},
      {"WvDisplayText ID=\"a\x01\" GetPtr=v", "ID", "a\\001", "is not a C name"},
      {"WvDisplayText ID=int GetPtr=v", "ID", "int", "is a C keyword"},
      {"WvFormTextDyn Name=n SetPtr=while", "SETPTR", "while", "is a C keyword"},
      {"WvImageSource ObjectPtr=Pg.x", "OBJECTPTR", "Pg.x", "is not a C name"},
      {"WvRepeatGroupDynamic FunctionPtr=f() MaxItems=2", "FUNCTIONPTR", "f()", "is not a C name"},
      {"WvRepeatGroup GroupPtr=a-b Start=1 Limit=2", "GROUPPTR", "a-b", "is not a C name"},
      {"WvPageHeader NextPage=do RedirectPage", "NEXTPAGE", "do", "is a C keyword"},
      {"WvSnmpDisplay OID=1.3.x-y", "OID", "1.3.x-y",
       "is not an object identifier of numbers or C names"},
      {"WvDisplayText GetPtr=1.3.6 GetType=SNMP", "GETPTR", "1.3.6", ""},
      {"WvDisplayText GetPtr=1.a-b GetType=SNMP", "GETPTR", "1.a-b",
       "is not an object identifier of numbers or C names"},
      {"WvPageHeader Include=\"<a.h>, stdio.h\"", "INCLUDE", "<a.h>, stdio.h",
       "is not a list of header names"},
      // The page's own objects are called "PgIndex" and "PgIndex_...": the
      // page may refer to them, not name something else so.
      {"WvDisplayText ID=PgIndex_Item_2 GetPtr=v", "ID", "PgIndex_Item_2",
       "is a name the page's own objects take (\"PgIndex...\")"},
      {"WvRepeatGroupDynamic FunctionPtr=PgIndex MaxItems=2", "FUNCTIONPTR", "PgIndex",
       "is a name the page's own objects take (\"PgIndex...\")"},
      {"WvDisplayText GetPtr=PgIndexed", "", "", ""},
      {"WvUseIdentifier ID=PgIndex_Item_9 ItemType=DisplayText", "", "", ""},
      {"WvPageHeader ID=PgIndex RefreshPage=PgIndex RefreshTime=5", "", "", ""},
      // Nor may it take a name that every page file has from the server's
      // declarations or the dictionaries.
      {"WvDisplayText ID=True GetPtr=v", "ID", "True",
       "is a name that the server or a dictionary defines"},
      {"WvDisplayText GetPtr=wvItem", "GETPTR", "wvItem",
       "is a name that the server or a dictionary defines"},
      {"WvDisplayText GetPtr=C_oTD", "GETPTR", "C_oTD",
       "is a name that the server or a dictionary defines"},
      {"WvSnmpDisplay OID=1.3.C_oTD", "OID", "1.3.C_oTD",
       "is not an object identifier of numbers or C names"},
      {"WvDisplayText GetPtr=wvspeed", "", "", ""},
      // Values that are no names stay as they were.
      {"WvDisplayText GetPtr=\"a b\" GetType=CUSTOM", "", "", ""},
      {"WvDisplayText GetPtr=\"a-b\" GetType=STATIC", "", "", ""},
      {"WvDisplayText ID=_Ok9 GetPtr=for_", "", "", ""},
  };
  for (const Case& c : cases) {
    const std::string tag = std::string(c.tag).substr(0, std::string(c.tag).find(' '));
    const std::string expected =
        *c.reason == '\0'
            ? ""
            : Message(std::string("value \"") + c.keyword + "=" + c.value + "\" " + c.reason,
                      tag.c_str());
    EXPECT_EQ(Refusal(c.tag), expected) << c.tag;
  }
}

// A number fills a field of the server's records: it must fit that field,
// or with macro names for numbers be a C name.
TEST(CheckTagValues, NumbersFitTheirFields) {
  struct Case {
    // The range depends on tag and keyword together: MaxItems may reach 32767 in
    // WvRepeatGroupDynamic but 255 in WvFormVariableSelect. The START value of 21 digits is too
    // large even for 64 bits, so it must be caught and not wrap into range. Size=010 passes as
    // octal, while 09 holds a digit that octal lacks.
    const char* tag;
    // Passed on as allowMacroNameForNumbersFlag. It lets a C name such as kWidth stand for a
    // number, but a number is still held to its range, as the row with 70000 shows.
    bool macroNames;
    const char* piece;  // empty: accepted
  } cases[] = {
      {"WvDisplayText GetPtr=v Size=65535", false, ""},
      {"WvDisplayText GetPtr=v Size=65536", false,
       "value \"SIZE=65536\" is out of range (0 to 65535)"},
      {"WvDisplayText GetPtr=v Size=-1", false, "value \"SIZE=-1\" is out of range (0 to 65535)"},
      {"WvRepeatGroup Start=-32768 Limit=32767 Increment=1", false, ""},
      {"WvRepeatGroup Start=123456789012345678901 Limit=3", false,
       "value \"START=123456789012345678901\" is out of range (-32768 to 32767)"},
      {"WvDynamicDisplay GetPtr=v ItemCount=256", false,
       "value \"ITEMCOUNT=256\" is out of range (0 to 255)"},
      {"WvPageHeader RefreshPage=PgX RefreshTime=4294967296", false,
       "value \"REFRESHTIME=4294967296\" is out of range (0 to 4294967295)"},
      {"WvRepeatGroupDynamic FunctionPtr=f MaxItems=0", false,
       "value \"MAXITEMS=0\" is out of range (1 to 32767)"},
      {"WvFormVariableSelect Name=n MaxItems=256", false,
       "value \"MAXITEMS=256\" is out of range (1 to 255)"},
      {"WvDisplayText GetPtr=v Size=010", false, ""},
      {"WvDisplayText GetPtr=v Size=09", false,
       "value \"SIZE=09\" is not a C number (a leading 0 makes it octal)"},
      {"WvDisplayText GetPtr=v Size=kWidth", true, ""},
      {"WvDisplayText GetPtr=v Size=for", true, "value \"SIZE=for\" is a C keyword"},
      {"WvDisplayText GetPtr=v Size=a-b", true, "value \"SIZE=a-b\" is not a number or a C name"},
      {"WvDisplayText GetPtr=v Size=\"\"", true, "value \"SIZE=\" is not a number or a C name"},
      {"WvDisplayText GetPtr=v Size=70000", true,
       "value \"SIZE=70000\" is out of range (0 to 65535)"},
  };
  for (const Case& c : cases) {
    const std::string tag = std::string(c.tag).substr(0, std::string(c.tag).find(' '));
    const std::string expected = *c.piece == '\0' ? "" : Message(c.piece, tag.c_str());
    EXPECT_EQ(Refusal(c.tag, c.macroNames), expected) << c.tag;
  }
}

// GETTYPE=STATIC defines a variable of the type the item reads: a number
// must fit it, and an item that reads through a pointer cannot have one.
TEST(CheckTagValues, StaticValuesFitTheItem) {
  struct Case {
    // TextType chooses the range, so Signed8 takes -128 and refuses 128. The name kStart passes
    // although Refusal() is called without macro names, but the expression 1+1 is neither a number
    // nor a name.
    const char* tag;
    const char* piece;  // empty: accepted
  } cases[] = {
      {"WvDisplayText GetType=Static TextType=Signed8 GetPtr=-128", ""},
      {"WvDisplayText GetType=Static TextType=Signed8 GetPtr=128",
       "value \"GETPTR=128\" is out of range (-128 to 127)"},
      {"WvDisplayText GetType=Static TextType=Unsigned16 GetPtr=kStart", ""},
      {"WvDisplayText GetType=Static TextType=Unsigned16 GetPtr=1+1",
       "value \"GETPTR=1+1\" is not a number or a C name"},
      {"WvRadioButtonGroup Name=r GetType=Static GetPtr=256",
       "value \"GETPTR=256\" is out of range (0 to 255)"},
      {"WvFormTextArea Name=t GetType=Static GetPtr=abc",
       "value \"GETTYPE=STATIC\" gives a value this tag cannot read"},
      {"WvFormVariableSelect Name=t GetType=Static",
       "value \"GETTYPE=STATIC\" gives a value this tag cannot read"},
  };
  for (const Case& c : cases) {
    const std::string tag = std::string(c.tag).substr(0, std::string(c.tag).find(' '));
    const std::string expected = *c.piece == '\0' ? "" : Message(c.piece, tag.c_str());
    EXPECT_EQ(Refusal(c.tag), expected) << c.tag;
  }
}

// The variable a radio button group's static value makes is the one-byte
// choice that the group's access declares, not a string.
TEST(CheckTagValues, StaticChoiceIsAOneOfSeveral) {
  TagFixture f;
  f.Open(" WvRadioButtonGroup Name=r GetType=Static GetPtr=2 -->", true);
  eTokenCode code = eTokenCode_CommentStart;
  char value = 0;
  ASSERT_FALSE(Failed(ProcessComment(*f.cx, code, value))) << f.Console();
  const std::string text = f.PageText();
  // The definition and the extern declaration must agree on the type, and both are looked for in
  // the page file.
  EXPECT_NE(text.find("static wvOneOfSeveral PgIndex_StaticItem_1 = 2;\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("extern wvOneOfSeveral PgIndex_StaticItem_1;\n"), std::string::npos) << text;
}

TEST(CheckTagValues, ZeroBytesAndCustomAccess) {
  // The s suffix makes a std::string of the full literal, zero byte included; as a plain C string
  // the tag would end at that byte.
  EXPECT_EQ(Refusal("WvDisplayText ID=\"i\0x\" GetPtr=v"s),
            Message("value \"ID=i\\000x\" holds a zero byte", "WvDisplayText"));
  EXPECT_EQ(Refusal("WvDisplayText GetPtr=v Name=\"a\0\""s),
            Message("value \"NAME=a\\000\" holds a zero byte", "WvDisplayText"));
  TagFixture f;
  // This fixture keeps the default settings, unlike the one in Refusal(), so no pointer cast is
  // set and CUSTOM access fails. The variables file is not opened.
  f.Open(" WvDisplayText GetType=Custom NoSample -->");
  eTokenCode code = eTokenCode_CommentStart;
  char value = 0;
  EXPECT_TRUE(Failed(ProcessComment(*f.cx, code, value)));
  EXPECT_EQ(f.Console(),
            Message("value \"GETTYPE=CUSTOM\" needs a pointer cast in \"ExplicitVoidPointers\"",
                    "WvDisplayText"));
}

// Two tags on lines 1 and 2: what the second gave.
std::string SecondRefusal(const std::string& theFirst, const std::string& theSecond) {
  TagFixture f;
  f.Open(" " + theFirst + " NoSample -->\n<!-- " + theSecond + " NoSample -->", true);
  eTokenCode code = eTokenCode_CommentStart;
  char value = 0;
  EXPECT_FALSE(Failed(ProcessComment(*f.cx, code, value))) << theFirst << "\n" << f.Console();
  // Tests before it reads, so a comment start already in code is used and not skipped. The end of
  // the file stops the loop too.
  while (code != eTokenCode_CommentStart && code != eTokenCode_EOF)
    code = f.cx->tokenizer.GetToken(eDetectSet_Html, f.cx->Modes(), value);
  // A failure needs a message, but a message without a failure is allowed here, unlike in
  // Refusal(). Console() returns all the text since Open(), so anything the first tag printed
  // would be in the result as well.
  EXPECT_FALSE(Failed(ProcessComment(*f.cx, code, value)) && f.Console().empty());
  return f.Console();
}

// An identifier names one thing the page defines; an access name may not be
// one of them.
TEST(CheckTagValues, IdentifiersNameOneThing) {
  // An identifier and an access name clash whichever comes first, but the wording differs with the
  // order, and the message names the earlier line. WvUseIdentifier may repeat temp, and two tags
  // may read the same access name v.
  struct Case {
    const char* first;
    const char* second;
    const char* message;  // empty: accepted
  } cases[] = {
      {"WvDisplayText ID=temp GetPtr=a", "WvDisplayText ID=temp GetPtr=b",
       "Error on line 2:  identifier \"temp\" was given on line 1 already in <!-- WvDisplayText "
       "--> tag\n"},
      {"WvDisplayText GetPtr=temp", "WvDzt ID=temp",
       "Error on line 2:  identifier \"temp\" is an access name declared on line 1 in <!-- WvDzt "
       "--> tag\n"},
      {"WvDisplayText ID=temp GetPtr=a", "WvFormTextDyn Name=n GetPtr=temp",
       "Error on line 2:  the access name \"temp\" is the identifier given on line 1\n"},
      {"WvDisplayText ID=temp GetPtr=a", "WvUseIdentifier ID=temp ItemType=DisplayText", ""},
      {"WvDisplayText ID=a GetPtr=v", "WvDisplayText ID=b GetPtr=v", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SecondRefusal(c.first, c.second), c.message) << c.first << " / " << c.second;
}

}  // namespace
}  // namespace tagsmith

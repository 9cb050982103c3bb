/*
 * Runs small pages through the whole program in memory and checks select lists: which pages are
 * refused and with what message, how a list ends, and how many reset routines a page can have.
 * Convert() gives Main a MemoryPlatform made for that call, so cases can't affect one another.
 * Refusals are judged by exit status and console text, a list that was written by the text of
 * page.c.
 */
#include "tags/select_tags.h"

#include <gtest/gtest.h>

#include <string>

#include "common/platform.h"
#include "driver/driver.h"

namespace tagsmith {
namespace {

// Converts one page in memory; the console text and the exit status.
struct Converted {
  int status;
  std::string console;
  std::string pageFile;
};
// The user dictionary is present but empty, and page.htm is the only argument. The results are
// copied into the returned strings before the platform goes out of scope.
Converted Convert(const std::string& thePage) {
  MemoryPlatform p;
  p.files["WvUsrDct.txt"] = "";
  p.files["page.htm"] = thePage;
  const int status = Main(p, {"page.htm"});
  return {status, p.stdoutText, p.files["page.c"]};
}

// A list used elsewhere by its identifier, so that no form is needed.
constexpr const char* kSingleList = "<!-- WvFormSingleSelect NAME=s ID=S INDEPENDENT -->\n";
constexpr const char* kStructured = "<!-- WvPageHeader WvStructuredAccess -->\n";

TEST(SelectTags, EveryRefusalNamesItsTagAndLine) {
  struct Case {
    std::string page;
    // Searched for as a part of the console text. Two messages stop short of their newline, so
    // what follows them is left open. In the row with the long value, 120 + 1 + 120 = 241
    // characters go over the limit of 234.
    const char* message;
  } cases[] = {
      {"<SELECT SIZE=2>\n", "Error on line 1:  no \"NAME\" keyword for \"<SELECT >\" tag\n"},
      {"<SELECT MULTIPLE>\n",
       "Error on line 1:  no \"NAME\" keyword for \"<SELECT MULTIPLE >\" tag\n"},
      {"<!-- WvFormSingleSelect SIZE=3 -->\n",
       "Error on line 1:  no \"NAME\" keyword for \"<-- WvFormSingleSelect -- >\" tag\n"},
      {"<!-- WvFormSingleSelectDyn -->\n",
       "Error on line 1:  no \"NAME\" keyword for \"<!-- WvFormSingleSelectDyn -->\" tag\n"},
      {"<!-- WvFormMultiSelect NAME=m DYNAMIC -->\n",
       "Error on line 1:  \"WvDynamic\" keyword, but no \"WvResetPtr\" keyword in \"<-- "
       "WvFormMultiSelect -- >\" tag\n"},
      {"<!-- WvFormMultiSelectDyn RESETPTR=R -->\n",
       "Error on line 1:  no \"NAME\" keyword for \"<!-- WvFormMultiSelectDyn -- >\" tag\n"},
      {"<!-- WvFormMultiSelectDyn NAME=m -->\n",
       "Error on line 1:  no \"WvResetPtr\" keyword for \"<!-- WvFormMultiSelectDyn -- >\" tag\n"},
      {std::string(kSingleList) + "<!-- WvSingleSelectOption ITEMNUMBER=2 -->\n",
       "Error on line 2:  no \"VALUE\" keyword for \"<!-- WvSingleSelectOption -- >\" tag\n"},
      // An option tag of the other kind is not a tag of the list.
      {std::string(kSingleList) + "<!-- WvMultiSelectOption VALUE=a -->\n",
       "Error on line 2:  tag <!-- WvMultiSelectOption --> unexpected -- out of context\n"},
      {std::string(kSingleList) + "<OPTION>\n<OPTION>Two\n",
       "Error on line 2:  no item text for an option"},
      // A value is written as one C string of at most 234 characters.
      {std::string(kSingleList) + "<OPTION>Sample\n<OPTION>" + std::string(120, 'v') + " " +
           std::string(120, 'w') + "\n",
       "Error on line 3:  value of \"<OPTION >\" tag too long"},
      {std::string(kSingleList) + "<!-- WvEndSelect -->\n",
       "Error on line 2:  there were no options with a select tag\n"},
      {std::string(kSingleList) + "</SELECT>\n",
       "Error on line 2:  there were no options with a select tag\n"},
      {std::string(kSingleList), "Error on line 2:  there were no options with a select tag\n"},
      {"<p>\n<OPTION VALUE=1>One\n",
       "Error on line 2:  \"<OPTION >\" tag was detected when not in a select list\n"},
      {std::string(kStructured) + "<!-- WvFormVariableSelect NAME=v MULTIPLE RESETPTR=R -->\n",
       "Error on line 2:  Structured Access not allowed for \"<!-- WvFormVariableSelect -- >\" "
       "tag\n"},
      {std::string(kStructured) + "<!-- WvFormVarValueSelectDyn NAME=v -->\n",
       "Error on line 2:  Structured Access not allowed for \"<!-- WvFormVarValueSelectDyn -- >\" "
       "tag\n"},
      {"<!-- WvFormVariableSelectDyn TEXTTYPE=HEX -->\n",
       "Error on line 1:  no \"NAME\" keyword for \"<!-- WvFormVariableSelectDyn -- >\" tag\n"},
      {"<!-- WvFormVarValueSelect NAME=v TEXTTYPE=DOTFORM -->\n",
       "Error on line 1:  no \"WvFieldWidth\" keyword for \"<!-- WvFormVarValueSelect -- >\" "
       "tag\n"},
      {"<!-- WvFormVariableSelect NAME=v MULTIPLE -->\n",
       "Error on line 1:  \"MULTIPLE\" keyword, but no \"WvResetPtr\" keyword for \"<!-- "
       "WvFormVariableSelect -- >\" tag\n"},
      {"<!-- WvFormVariableSelect NAME=v RESETPTR=R -->\n",
       "Error on line 1:  \"WvResetPtr\" keyword, but no \"MULTIPLE\" keyword for \"<!-- "
       "WvFormVariableSelect -- >\" tag\n"},
  };
  for (const Case& c : cases) {
    const Converted result = Convert(c.page);
    EXPECT_EQ(result.status, 1) << c.page;
    EXPECT_NE(result.console.find(c.message), std::string::npos) << c.page << result.console;
  }
}

TEST(SelectTags, ListEndsAtATokenOutsideItAndTheTokenIsConverted) {
  // The list has one option, so its record is also the last and begins with a zero pointer. ID=S
  // and the option's number make the name S_Option_1.
  const std::string lastOption =
      "wvOption_OneSelect S_Option_1 = {\n\t(wvOption_OneSelectPtr) 0,\n\t\"a\",\n\t1\n};\n";
  struct Case {
    // Joined directly to the option's text, with no newline unless the case brings one.
    const char* afterOption;
    const char* converted;  // what the token that ended the list became
  } cases[] = {
      // The end of the file, even inside a comment that the list holds.
      {"\n<!-- not closed", "\n"},
      // The list is written before the form tags learn that no form is open.
      {"<INPUT NAME=host>", "a form element was detected, but not within a Form\n"},
      {"</FORM>\n", "\"</FORM>\" tag was detected when not in a form\n"},
  };
  for (const Case& c : cases) {
    // INDEPENDENT lets the list stand outside a form, so the tags that follow it meet the state in
    // which no form is open.
    const Converted result =
        Convert("<!-- WvFormSingleSelect NAME=s ID=S INDEPENDENT NOSAMPLE -->\n<OPTION>a" +
                std::string(c.afterOption));
    EXPECT_NE(result.pageFile.find(lastOption), std::string::npos) << c.afterOption;
    // What the ending token became may be page text or an error message, so both outputs are
    // searched as one.
    EXPECT_NE((result.pageFile + result.console).find(c.converted), std::string::npos)
        << c.afterOption << result.console;
  }
}

TEST(SelectTags, ResetRoutinesOfAPageAreCounted) {
  // Ten reset routines fit a page at the default multiplier; the eleventh
  // list that needs one is refused.
  std::string page;
  for (int i = 1; i <= 11; ++i) {
    const std::string n = std::to_string(i);
    page += "<!-- WvFormVariableSelect NAME=v" + n + " ID=V" + n +
            " INDEPENDENT MULTIPLE RESETPTR=Reset" + n + " -->\n";
  }
  const Converted result = Convert(page);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(
      result.console.find("Error on line 11:  too many reset items on the page -- try "
                          "increasing the buffer size multiplier (\"BufferSizeMultiplier\")\n"),
      std::string::npos)
      << result.console;
}

}  // namespace
}  // namespace tagsmith

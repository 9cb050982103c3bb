/*
 * Feeds small pages through the whole converter by calling Main on an in-memory platform, then
 * judges the form tags by exit status, console text and generated C files. PageRun serves the
 * tests that need a single page.htm; tests with batch lists, a variable access file or run options
 * fill a MemoryPlatform themselves. The capacity tests put one element on each line, so the line
 * number in the expected refusal follows from the count. Where a test runs the converter twice on
 * one platform, it has to clear what the first run left behind.
 */
#include "tags/form_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform.h"
#include "driver/driver.h"

namespace tagsmith {
namespace {

// Converts one page in memory; returns the console text after the
// "Converting" line.
struct PageRun {
  // Kept as a member so that a test can still look up the generated files once the run is over.
  MemoryPlatform platform;
  int status = 0;

  // The conversion runs to its end in the constructor, so status and platform are final as soon as
  // the object exists. The arguments are taken by value because the page name is appended after
  // any options: "-BUFFERSIZEMULTIPLIER" and "2" reach Main as a list of three that ends in
  // page.htm.
  PageRun(const std::string& page, std::vector<std::string> args = {}) {
    platform.files["WvUsrDct.txt"] = "";
    platform.files["page.htm"] = page;
    args.push_back("page.htm");
    status = Main(platform, args);
  }
  std::string Messages() const {
    const std::string& out = platform.stdoutText;
    const std::size_t at = out.find("Converting page.htm\n");
    // The 20 is the length of "Converting page.htm\n": 10 letters, a space, 8 characters of file
    // name and the newline. It must change with the page name. If the line was never printed, all
    // output is returned, so an earlier failure shows up in the comparison.
    return at == std::string::npos ? out : out.substr(at + 20);
  }
};

// A count of zero gives an empty string. Callers that rely on line numbers pass text ending in a
// newline, so that each copy takes one line.
std::string Repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// Messages are compared character for character, so the two spaces after the line number and the
// spacing inside each quoted tag are part of what is fixed here.
TEST(FormTags, RefusalsNameTheTagAsWritten) {
  struct Case {
    const char* page;
    const char* message;
  };
  const Case cases[] = {
      {"<form method=post>\n<form method=post>\n",
       "Error on line 2:  a \"<FORM >\" tag was detected, but already within a Form\n"},
      {"<!-- WvFormHeader -->\n<!-- WvFormHeader -->\n",
       "Error on line 2:  a \"<-- WvFormHeader -- >\" tag was detected, but already within a "
       "Form\n"},
      {"<!-- WvPageHeader StructuredAccess -->\n<!-- WvFormHeader FunctionPtr=Go -->\n",
       "Error on line 2:  an \"WvFunctionPtr\" keyword was detected in an \"<!-- WvFormHeader "
       "-->\" "
       "tag and an \"WvStructuredAccess\" keyword was detected in the \"<!-- WvPageHeader -->\" "
       "tag\n"},
      {"<form method=get enctype=\"multipart/form-data\">\n",
       "Error on line 1:  the \"METHOD\" keyword with a value of \"GET\" is not allowed with a "
       "\"ENCTYPE\" keyword with a value of \"MULTIPART/FORM-DATA\"\n"},
      {"<p>\n<!-- WvEndForm -->\n",
       "Error on line 2:  \"</FORM>\" tag was detected when not in a form\n"},
      {"<p><input name=a></p>\n",
       "Error on line 1:  a form element was detected, but not within a Form\n"},
      {"<form method=post>\n<input type=password>\n",
       "Error on line 2:  no \"NAME\" keyword for \"<INPUT TYPE=PASSWORD >\" tag\n"},
      {"<form method=post>\n<!-- WvFormInput -->\n",
       "Error on line 2:  no \"NAME\" keyword for \"<!-- WvFormInput TYPE=TEXT -->\" tag\n"},
      {"<form method=post>\n<input type=reset>\n",
       "Error on line 2:  no \"VALUE\" keyword for \"<INPUT TYPE=RESET >\" tag\n"},
      {"<form method=post>\n<input type=checkbox>\n",
       "Error on line 2:  no \"NAME\" keyword for \"<INPUT TYPE=CHECKBOX >\" tag\n"},
      {"<form method=post>\n<!-- WvFormInput Type=Button Name=b Dynamic -->\n",
       "Error on line 2:  no \"WvResetPtr\" keyword, but \"WvDynamic\" keyword in \"<!-- "
       "WvFormInput TYPE=BUTTON -->\" tag\n"},
      {"<form method=post>\n<input type=radio value=1>\n",
       "Error on line 2:  no \"NAME\" keyword for \"<INPUT TYPE=RADIO >\" tag\n"},
      {"<form method=post>\n<!-- WvFormInput Type=Radio Name=r -->\n",
       "Error on line 2:  no \"VALUE\" keyword for \"<!-- WvFormInput TYPE=RADIO -->\" tag\n"},
      {"<form method=post>\n<input type=file>\n",
       "Error on line 2:  no \"NAME\" keyword for \"<INPUT TYPE=FILE >\" tag\n"},
      {"<form method=post>\n<!-- WvFormNamedSubmit -->\n",
       "Error on line 2:  no \"NAME\" keyword for \"<!-- WvFormNamedSubmit -->\" tag\n"},
      {"<!-- WvPageHeader StructuredAccess -->\n<!-- WvFormHeader -->\n"
       "<!-- WvFormNamedSubmit Name=go -->\n",
       "Error on line 3:  no \"MaxLength\" keyword for \"<!-- WvFormNamedSubmit -->\" tag and "
       "Structured Access \n"},
      {"<form method=post>\n<!-- WvFormCheckboxDyn ResetPtr=R -->\n",
       "Error on line 2:  no \"NAME\" keyword for \"<!-- WvFormCheckboxDyn -->\" tag\n"},
      {"<form method=post>\n<!-- WvFormCheckboxDyn Name=c -->\n",
       "Error on line 2:  no \"WvResetPtr\" keyword for \"<!-- WvFormCheckboxDyn -->\" tag\n"},
      {"<form method=post>\n<!-- WvFormRadioButtonDyn Name=r -->\n",
       "Error on line 2:  no \"VALUE\" keyword for \"<!-- WvFormRadioButtonDyn -->\" tag\n"},
      {"<form method=post>\n<!-- WvFormTextDyn -->\n",
       "Error on line 2:  no \"NAME\" keyword for \"<!-- WvFormTextDyn -->\" tag\n"},
      {"<form method=post>\n<!-- WvFormRadioGroupDyn -->\n",
       "Error on line 2:  no \"NAME\" keyword for \"<!-- WvFormRadioGroupDyn -->\" tag\n"},
      {"<!-- WvRadioButtonGroup -->\n",
       "Error on line 1:  no \"NAME\" keyword for \"<!-- WvRadioButtonGroup -->\" tag\n"},
      {"<form method=post>\n<input type=radio name=r value=1>\n<!-- WvRadioButtonGroup Name=r "
       "-->\n",
       "Error on line 3:  radio group \"r\" already defined\n"},
      {"<form method=post>\n<textarea rows=3>\n",
       "Error on line 2:  no \"NAME\" keyword for \"<TEXTAREA >\" tag\n"},
      {"<form method=post>\n<!-- WvFormTextAreaBuf -->\n",
       "Error on line 2:  no \"NAME\" keyword for \"<!-- WvFormTextAreaBuf -->\" tag\n"},
      {"<form method=post>\n<!-- WvFormItem ItemType=FormCheckbox -->\n",
       "Error on line 2:  no \"WvIdentifier\" keyword for \"<!-- WvFormItem -->\" tag\n"},
      {"<form method=post>\n<!-- WvFormItem Id=Box -->\n",
       "Error on line 2:  no \"WvItemType\" keyword for \"<!-- WvFormItem -->\" tag\n"},
      {"<form method=post>\n<!-- WvFormItem Id=Oid ItemType=SnmpDisplay -->\n",
       "Error on line 2:  items of type \"eWvItemType_SnmpDisplay\" cannot be added to a form by "
       "\"<!-- WvFormItem -->\" tag\n"},
      // One name for both accesses of a buffered text area is one
      // declaration, which a function cannot share.
      {"<form method=post>\n<!-- WvFormTextAreaBuf Name=t GetType=Function SetType=Function -->\n",
       "Error on line 2:  identifer \"t\" is used as get and set pointers for a type other than "
       "Direct (\teWvVarType_Function)"},
  };
  for (const Case& c : cases) {
    // A new platform for each case, so no form or radio group of one page can affect the next.
    PageRun r(c.page);
    EXPECT_EQ(r.status, 1) << c.page;
    // Equality, unlike a search, also shows that the refusal is the last thing printed: no second
    // error follows it.
    EXPECT_EQ(r.Messages(), c.message) << c.page;
  }
}

// Nineteen forms and server-side image maps fit a page, 50 items a form
// and 25 radio button groups a page, each for one unit of the multiplier
// where it counts.
TEST(FormTags, PageAndFormCapacities) {
  const std::string form = "<form method=post></form>\n";
  EXPECT_EQ(PageRun(Repeated(form, 19)).status, 0);
  PageRun forms(Repeated(form, 20));
  EXPECT_EQ(forms.Messages(),
            "Error on line 20:  too many forms or server-side image maps on the page\n");

  const std::string input = "<input name=a>\n";
  // Exactly 50 items is the largest form that fits when the multiplier is not given.
  EXPECT_EQ(PageRun("<form action=/x>\n" + Repeated(input, 50) + "</form>\n").status, 0);
  PageRun named("<form action=/x>\n" + Repeated(input, 51) + "</form>\n");
  EXPECT_EQ(named.Messages(),
            "Error on line 52:  too many items in form \"/x\" -- try increasing the buffer size "
            "multiplier (\"BufferSizeMultiplier\")\n"
            "a buffer size multiplier of 2 makes room for this page\n");
  PageRun numbered("<form method=post></form>\n<form method=get>\n" + Repeated(input, 51));
  EXPECT_EQ(numbered.Messages(),
            "Error on line 53:  too many items in form 2 -- try increasing the buffer size "
            "multiplier (\"BufferSizeMultiplier\")\n"
            "a buffer size multiplier of 2 makes room for this page\n");
  // Bears out the advice in the message: the page refused above converts once the multiplier it
  // names is passed.
  EXPECT_EQ(PageRun("<form action=/x>\n" + Repeated(input, 51) + "</form>\n",
                    {"-BUFFERSIZEMULTIPLIER", "2"})
                .status,
            0);

  // Each input has a group name of its own, g1 to g26, so each one starts a new group. Reusing a
  // name would add a button to an existing group instead.
  std::string groups = "<form method=post>\n";
  for (int i = 1; i <= 26; ++i)
    groups += "<input type=radio name=g" + std::to_string(i) + " value=1>\n";
  PageRun radios(groups);
  EXPECT_EQ(radios.Messages(),
            "Error on line 27:  too many radio button groups on the page (at most 25)\n");
}

// The slash of an empty element means nothing in an HTML form tag: a page
// converts exactly as it does without it, whatever the tag and wherever the
// slash stands.
TEST(FormTags, EmptyElementSlashesChangeNothing) {
  // The slash is tried after a space, straight after a quoted value, after a bare keyword,
  // directly after the tag name and at the start of a new line.
  const std::string page =
      "<form action=\"/cgi/net\" method=\"post\" />\n"
      "<input type=\"text\" name=\"host\" size=\"20\" maxlength=\"32\" />\n"
      "<input type=checkbox name=dhcp checked/>\n"
      "<select name=\"mode\" size=\"2\" multiple />\n"
      "<option value=\"auto\" selected />Automatic</option>\n"
      "<option value='manual'/>Manual</option>\n"
      "<option/>Off\n"
      "</select>\n"
      "<textarea name=\"note\" rows=\"2\" cols=\"30\"/>Notes</textarea>\n"
      "<input type=\"submit\" value=\"Save\"\n/></form>\n";
  std::string plain;
  for (std::size_t i = 0; i < page.size(); ++i) {
    // Drops a slash only when the next character closes the tag, so the slashes in "/cgi/net" and
    // "</option>" stay. A space before the slash stays too: the first tag ends in a space and the
    // bracket.
    if (page.compare(i, 2, "/>") != 0) plain.push_back(page[i]);
  }
  // Ends the test early if a slash survived, since the comparison below would then prove less than
  // it claims.
  ASSERT_EQ(plain.find("/>"), std::string::npos);
  PageRun slashes(page);
  PageRun without(plain);
  EXPECT_EQ(slashes.status, 0) << slashes.Messages();
  EXPECT_EQ(slashes.Messages(), without.Messages());
  // Equal output alone would also come from a converter that dropped the elements in both pages;
  // finding the text area shows that the tags were really processed.
  EXPECT_NE(slashes.platform.files["page.c"].find("wvTextAreaFormItem"), std::string::npos);
  for (const char* file : {"page.c", "page_v.c"}) {
    // Looking up a missing name with the index operator yields an empty string, so two files that
    // were never written would compare equal without this check.
    EXPECT_FALSE(slashes.platform.files[file].empty()) << file;
    EXPECT_EQ(slashes.platform.files[file], without.platform.files[file]) << file;
  }
}

// Inside a script or a style sheet the HTML form tags are page text; the
// comment tags still work there, and the page's own forms after the end tag
// are forms again, however the script ends.
TEST(FormTags, FormTagsInScriptsAndStyleSheetsAreText) {
  // The only source of a text form item in these pages, which is why finding wvTextFormItem later
  // tells whether the page's own form was recognised. The leading newline separates it from the
  // script before it.
  const std::string form = "\n<form method=post><input name=a></form>\n";
  // Left without its closing characters so that a case can either add NOSAMPLE or close the tag at
  // once and let sample text follow.
  const std::string display = "<!-- WvDisplayText WvGetPtr=gCount WvTextType=UNSIGNED32 WvSize=10";
  const struct {
    std::string page;
    bool formFlag;     // the page has a form of its own
    const char* item;  // a text the page file holds
  } cases[] = {
      {"<script>var row = '<input type=checkbox name=x>';</script>\n", false,
       "<input type=checkbox"},
      {"<SCRIPT type=module>\nvar cell = `<td><input value=${v}></td>`;\n</Script>\n", false,
       "<input value=${v}>"},
      {"<style>\n/* <select name=s> <option>a */\n</STYLE >\n", false, "<select"},
      {"<script>document.write('<form method=post>');</script>" + form, true, "<form method=post>"},
      {"<script>var n = " + display + " NOSAMPLE -->;</script>" + form, true, "wvTextDisplayItem"},
      // The sample text dropped after the value holds the script's end.
      {"<script>var n = " + display + " -->0;</script>\n<p><!-- WvEnd -->" + form, true,
       "wvTextDisplayItem"},
      // A comment in a script ends with it, also right after its opener.
      {"<script><!--\nvar s = '<textarea name=t>';\n//--></script>" + form, true, "<textarea"},
      {"<script><!--</script>" + form, true, "<script>"},
      // A script start in a comment starts none.
      {"<!-- <script> -->" + form, true, "<script>"},
  };
  for (const auto& c : cases) {
    PageRun r(c.page);
    EXPECT_EQ(r.status, 0) << c.page;
    // An element in a script that was taken for a tag would be refused here for standing outside a
    // form, so silence is part of the proof.
    EXPECT_EQ(r.Messages(), "") << c.page;
    const std::string& pageFile = r.platform.files["page.c"];
    // Compares two truth values: with formFlag false, the item must be absent, not merely ignored.
    EXPECT_EQ(pageFile.find("wvTextFormItem") != std::string::npos, c.formFlag) << c.page;
    EXPECT_NE(pageFile.find(c.item), std::string::npos) << c.page;
  }
}

// A variable access file has no forms: its elements are found by name only.
TEST(FormTags, VariableAccessFileElementsNeedAName) {
  // PageRun always names its source page.htm, so the .var file needs a platform set up by hand.
  MemoryPlatform p;
  p.files["WvUsrDct.txt"] = "";
  // A submit button is the telling choice: in the soft page test below one converts without a
  // name, while here the name is required even of a button.
  p.files["vars.var"] = "<!-- WvFormInput Type=Submit Value=Go -->\n";
  EXPECT_EQ(Main(p, {"vars.var"}), 1);
  EXPECT_NE(
      p.stdoutText.find("Converting vars.var\nError on line 1:  no \"NAME\" keyword for tag\n"),
      std::string::npos)
      << p.stdoutText;
}

// Named elements of soft pages meet in one list of the run, 200 for each
// unit of the multiplier; the soft page form file is written only after a
// successful run. Converting ahead gives the same result.
TEST(FormTags, SoftPageItemsOfTheRun) {
  // Each page holds 2 forms of 35 named inputs, 70 in all, plus an unnamed submit button in each
  // form. With 36 elements a form stays below its own limit of 50, so only the list of the whole
  // run can overflow.
  std::string page = "<!-- WvPageHeader SoftPage -->\n";
  for (int form = 0; form < 2; ++form) {
    page += "<form method=post>\n";
    for (int i = 0; i < 35; ++i)
      page += "<input name=f" + std::to_string(form) + "i" + std::to_string(i) + ">\n";
    page += "<input type=submit value=Go>\n</form>\n";
  }
  // Both job counts must give the same entries and the same refusal, so the expected values below
  // do not depend on jobs.
  for (int jobs : {1, 4}) {
    MemoryPlatform p;
    p.files["WvUsrDct.txt"] = "";
    p.files["Main.htm"] = "<p>main</p>\n";
    for (const char* name : {"a.htm", "b.htm", "c.htm"}) p.files[name] = page;
    p.files["two.bat"] = "Main.htm\na.htm\nb.htm\n";
    p.files["three.bat"] = "Main.htm\na.htm\nb.htm\nc.htm\n";
    RunOptions options;
    options.jobs = jobs;
    // An assertion that ends the test, because the checks after it read files that only a
    // successful run writes.
    ASSERT_EQ(Main(p, {"two.bat"}, options), 0) << p.stdoutText;
    // This reference dies when the entry is erased further down; it must not be used after that
    // point.
    const std::string& file = p.files["WvSpForm.c"];
    // Unnamed elements (the submit buttons) are not found by name.
    std::size_t entries = 0;
    // Stepping one character past each hit keeps the search from finding the same entry again for
    // ever.
    for (std::size_t at = 0;
         (at = file.find("\t{ eWvItemType_FormAsciiText, &", at)) != std::string::npos; ++at)
      ++entries;
    // Two soft pages of 70 named inputs give 140. Had the submit buttons been listed as well,
    // there would be 144.
    EXPECT_EQ(entries, 140u) << jobs;
    // The count above matches only the start of an entry; this fixes one whole entry, down to the
    // space before the newline.
    EXPECT_NE(file.find("\t{ eWvItemType_FormAsciiText, &Pgb_Item_72 }, \n"), std::string::npos);
    EXPECT_NE(p.files["WvPages.c"].find("\tgWvSoftPageObjectList,\n"), std::string::npos);

    // The second run uses the same platform, so the file of the first run has to go or the final
    // check for its absence would fail.
    p.files.erase("WvSpForm.c");
    // Leaves only the second run's output to search and to print on failure.
    p.stdoutText.clear();
    EXPECT_EQ(Main(p, {"three.bat"}, options), 1);
    EXPECT_NE(
        p.stdoutText.find("Converting c.htm\nError on line 66:  too many items in soft pages  -- "
                          "try increasing the buffer size multiplier "
                          "(\"BufferSizeMultiplier\")\n"),
        std::string::npos)
        << p.stdoutText;
    EXPECT_EQ(p.files.count("WvSpForm.c"), 0u);
  }
}

// The soft page form file is the run's own: no source writes it, before or
// after the soft page that calls for it.
TEST(FormTags, SoftPageFormFileIsNoSourcesToWrite) {
  // The order of the sources decides which side is refused: a source that comes after the soft
  // page cannot be converted, while one that came before makes the write of the form file fail.
  struct Case {
    const char* list;
    const char* message;
  } cases[] = {
      {"soft.htm\nWvSpForm.htm\n",
       "Can't convert \"WvSpForm.htm\": its output file WvSpForm.c is also written by the soft "
       "page "
       "form file\n"},
      {"WvSpForm.htm\nsoft.htm\n",
       "Can't write WvSpForm.c: a file of that name is also written by \"WvSpForm.htm\"\n"},
  };
  for (const Case& c : cases) {
    MemoryPlatform p;
    p.files["WvUsrDct.txt"] = "";
    p.files["soft.htm"] =
        "<!-- WvPageHeader SoftPage -->\n<form method=post><input name=a></form>\n";
    // An ordinary page whose name alone causes the clash, because its output file would be
    // WvSpForm.c.
    p.files["WvSpForm.htm"] = "<p>x</p>\n";
    p.files["list.bat"] = c.list;
    EXPECT_EQ(Main(p, {"list.bat"}), 1) << c.list;
    // A search rather than equality, since the console text of a batch run is not limited to the
    // refusal.
    EXPECT_NE(p.stdoutText.find(c.message), std::string::npos) << p.stdoutText;
  }
}

}  // namespace
}  // namespace tagsmith

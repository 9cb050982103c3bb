#include "tokenizer/tokenizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace tagsmith {
namespace {

// Runs the tokenizer over a text and describes every token: "_" a blank,
// "T" a tab, "/" a line end, [text] an ordinary run, <CODE:text> a tag.
class TokenizerTest : public ::testing::Test {
 protected:
  std::string Tokens(const std::string& text, TokenizerModes modes = {},
                     eDetectSet set = eDetectSet_Html) {
    Start(text);
    Tokenizer tokenizer(*run_);
    std::string out;
    for (;;) {
      char value = 0;
      eTokenCode code = tokenizer.GetToken(set, modes, value);
      if (code == eTokenCode_EOF) break;
      if (code == eTokenCode_WhiteSpace) {
        out += value == ' ' ? "_" : "T";
      } else if (code == eTokenCode_EOL) {
        EXPECT_EQ(value, '\n');
        out += "/";
      } else if (code == eTokenCode_String) {
        out += "[" + std::string(tokenizer.StringBuffer()) + "]";
      } else {
        out += "<" + std::to_string(code) + ":" + std::string(tokenizer.StringBuffer()) + ">";
      }
    }
    return out;
  }

  // The same description from GetTokenCollecting, each token followed by
  // its line number; a collector that stops after `stopEvery` page text
  // tokens shows that reading resumes after the token it stopped at.
  std::string CollectedTokens(const std::string& text, TokenizerModes modes = {},
                              int stopEvery = 0) {
    Start(text);
    Tokenizer tokenizer(*run_);
    struct Recorder {
      std::string& out;
      tagsmith::Run& run;
      int stopEvery;
      int count = 0;
      Result Note(const std::string& token) {
        out += token + std::to_string(run.source.sourceLineNumber);
        return FailedIf(stopEvery > 0 && ++count % stopEvery == 0);
      }
      Result WhiteSpace(char value) { return Note(value == ' ' ? "_" : "T"); }
      Result LineEnd() { return Note("/"); }
      Result Run(std::string_view text) { return Note("[" + std::string(text) + "]"); }
    };
    std::string out;
    Recorder recorder{out, *run_, stopEvery};
    for (;;) {
      char value = 0;
      eTokenCode code = tokenizer.GetTokenCollecting(eDetectSet_Html, modes, value, recorder);
      if (code == eTokenCode_EOF) break;
      if (code == eTokenCode_EndOfList) continue;  // the recorder stopped
      out += "<" + std::to_string(code) + ":" + std::string(tokenizer.StringBuffer()) + ">" +
             std::to_string(run_->source.sourceLineNumber);
    }
    return out;
  }
  // GetToken's description with the line number after every token.
  std::string TokensWithLines(const std::string& text, TokenizerModes modes = {},
                              bool trickleFlag = false) {
    Start(text, trickleFlag);
    Tokenizer tokenizer(*run_);
    std::string out;
    for (;;) {
      char value = 0;
      eTokenCode code = tokenizer.GetToken(eDetectSet_Html, modes, value);
      if (code == eTokenCode_EOF) break;
      if (code == eTokenCode_WhiteSpace) {
        out += value == ' ' ? "_" : "T";
      } else if (code == eTokenCode_EOL) {
        out += "/";
      } else if (code == eTokenCode_String) {
        out += "[" + std::string(tokenizer.StringBuffer()) + "]";
      } else {
        out += "<" + std::to_string(code) + ":" + std::string(tokenizer.StringBuffer()) + ">";
      }
      out += std::to_string(run_->source.sourceLineNumber);
    }
    return out;
  }

  // A trickling source hands the page over a byte at a time, so that the
  // tokenizer never finds a run in its buffer and reads every character by
  // itself.
  void Start(const std::string& text, bool trickleFlag = false) {
    struct Trickle final : ByteSource {
      std::unique_ptr<ByteSource> source;
      explicit Trickle(std::unique_ptr<ByteSource> s) : source(std::move(s)) {}
      long Read(void* buffer, std::size_t size) override {
        return source->Read(buffer, std::min(size, std::size_t{1}));
      }
    };
    platform_.files["page.htm"] = text;
    run_ = std::make_unique<tagsmith::Run>(platform_, settings_);
    std::unique_ptr<ByteSource> source = platform_.OpenRead("page.htm");
    if (trickleFlag) source = std::make_unique<Trickle>(std::move(source));
    run_->source.sourceFilePtr = std::make_unique<InputFile>(std::move(source), false);
    run_->source.sourceLineNumber = 1;
    run_->dest.errFileNameBuffer = "page.err";
  }

  MemoryPlatform platform_;
  Settings settings_;
  std::unique_ptr<tagsmith::Run> run_;
};

TEST_F(TokenizerTest, RunsAndTags) {
  struct Case {
    const char* text;
    const char* tokens;
  } cases[] = {
      {"a b\tc", "[a]_[b]T[c]"},
      {"<FORM ACTION=\"x\">", "<8:<FORM>_[ACTION=\"x\">]"},
      {"<form>", "[<form>]"},  // without attributes it is an ordinary run
      {"word</Form>", "[word]<9:</Form>>"},
      {"<b>bold", "[<b>][bold]"},
      {"<!--x", "[<!--x]"},
      {"<!-- x -->", "<5:<!-->_[x]_<3:-->>"},
      {"<input <select <option> <option </option> </select> <textarea",
       "<11:<input>_<16:<select>_<12:<option>>_<13:<option>_<14:</option>>_<15:</"
       "select>>_<19:<textarea>"},
      {"a>b", "[a>][b]"},
      {"<Option/> <option/x>", "<12:<Option/>>_[<option/x>]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
}

TEST_F(TokenizerTest, LongRunsAreCut) {
  std::string run300(300, 'x');
  EXPECT_EQ(Tokens(run300), "[" + std::string(233, 'x') + "][" + std::string(67, 'x') + "]");
  std::string run233(233, 'y');
  EXPECT_EQ(Tokens(run233 + ">z"), "[" + run233 + ">][z]");
}

TEST_F(TokenizerTest, LineEndsAreCountedOncePerPair) {
  EXPECT_EQ(Tokens("a\r\nb\n\rc\rd\ne\r\rf\n\ng"), "[a]/[b]/[c]/[d]/[e]//[f]//[g]");
  EXPECT_EQ(run_->source.sourceLineNumber, 9);
}

TEST_F(TokenizerTest, TablesFollowTheModes) {
  const std::string text = "<!-- --> <FORM </TEXTAREA> <OPTION </SELECT>";
  TokenizerModes textArea{eParseMode_TextArea, false, false};
  EXPECT_EQ(Tokens(text, textArea), "[<!--]_[-->]_[<FORM]_<18:</TEXTAREA>>_[<OPTION]_[</SELECT>]");
  TokenizerModes raw{eParseMode_Raw, false, false};
  EXPECT_EQ(Tokens(text, raw), "<5:<!-->_[-->]_[<FORM]_[</TEXTAREA>]_[<OPTION]_[</SELECT>]");
  TokenizerModes skippingSelect{eParseMode_SingleSelect, true, false};
  EXPECT_EQ(Tokens(text, skippingSelect),
            "<5:<!-->_[-->]_[<FORM]_[</TEXTAREA>]_<13:<OPTION>_<15:</SELECT>>");
  TokenizerModes comment{eParseMode_HtmlComment, false, false};
  EXPECT_EQ(Tokens(text, comment), "<5:<!-->_<3:-->>_[<FORM]_[</TEXTAREA>]_[<OPTION]_[</SELECT>]");
  // A variable access file always uses the full table, even while skipping.
  TokenizerModes varFile{eParseMode_TextArea, true, true};
  EXPECT_EQ(Tokens(text, varFile),
            "<5:<!-->_<3:-->>_<8:<FORM>_[</TEXTAREA>]_<13:<OPTION>_<15:</SELECT>>");
  EXPECT_EQ(Tokens(text, {}, eDetectSet_None),
            "[<!--]_[-->]_[<FORM]_[</TEXTAREA>]_[<OPTION]_[</SELECT>]");
  EXPECT_EQ(Tokens("<wvdv x</WvDv> <WVSM> </wvsm>", {}, eDetectSet_SoftPage),
            "<0:<wvdv>_[x]<4:</WvDv>>_<21:<WVSM>>_<22:</wvsm>>");
}

// Page text knows where a script or a style sheet starts, in any case, and
// only as a whole run. Inside one the form tags are text, and the tags are
// those of comments and its own end tag (with or without its ">"), also
// inside a comment and, less "-->", while sample text is dropped.
TEST_F(TokenizerTest, ScriptsAndStyleSheetsHoldOnlyCommentsAndTheirEnd) {
  EXPECT_EQ(Tokens("<script> <SCRIPT <Style> <style <scripts> <script-x <stylesheet </script>"),
            "<24:<script>>_<24:<SCRIPT>_<25:<Style>>_<25:<style>_[<scripts>]_[<script-x]_[<"
            "stylesheet]_[</script>]");
  const std::string text =
      "<input <FORM </FORM> <option> <script> <!-- --> </style> </SCRIPTS> </script </Script>";
  const std::string inScript =
      "[<input]_[<FORM]_[</FORM>]_[<option>]_[<script>]_<5:<!-->_<3:-->>_[</style>]_[</"
      "SCRIPTS>]_<26:</script>_<26:</Script>>";
  EXPECT_EQ(Tokens(text, {eParseMode_NormalHtml, false, false, eRawTextElement_Script}), inScript);
  EXPECT_EQ(Tokens(text, {eParseMode_HtmlComment, false, false, eRawTextElement_Script}), inScript);
  EXPECT_EQ(Tokens(text, {eParseMode_NormalHtml, true, false, eRawTextElement_Script}),
            "[<input]_[<FORM]_[</FORM>]_[<option>]_[<script>]_<5:<!-->_[-->]_[</style>]_[</"
            "SCRIPTS>]_<26:</script>_<26:</Script>>");
  EXPECT_EQ(Tokens("<input </script> </STYLE",
                   {eParseMode_NormalHtml, false, false, eRawTextElement_Style}),
            "[<input]_[</script>]_<26:</STYLE>");
  // A list or a text area opened by a comment tag keeps its own tags.
  EXPECT_EQ(Tokens("<option> </script> </select>",
                   {eParseMode_SingleSelect, false, false, eRawTextElement_Script}),
            "<12:<option>>_[</script>]_<15:</select>>");
  // Outside page text a script's start is no tag: in a comment, in sample
  // text, in a list or in a variable access file.
  const TokenizerModes others[] = {{eParseMode_HtmlComment, false, false},
                                   {eParseMode_NormalHtml, true, false},
                                   {eParseMode_MultiSelect, false, false},
                                   {eParseMode_NormalHtml, false, true}};
  for (const TokenizerModes& modes : others)
    EXPECT_EQ(Tokens("<script>", modes), "[<script>]") << modes.currentParseMode;
}

TEST_F(TokenizerTest, HeldTokenComesBackOnceWithItsLine) {
  // Long enough for the page reader to read from its buffer.
  Start("a\n<OPTION>b " + std::string(400, 'x'));
  Tokenizer tokenizer(*run_);
  char value = 0;
  ASSERT_EQ(tokenizer.GetToken(eDetectSet_Html, {}, value), eTokenCode_String);
  ASSERT_EQ(tokenizer.GetToken(eDetectSet_Html, {}, value), eTokenCode_EOL);
  tokenizer.HoldToken(eTokenCode_EOL, value);
  EXPECT_EQ(run_->source.sourceLineNumber, 1);  // the line end is not passed yet
  value = 0;
  EXPECT_EQ(tokenizer.GetToken(eDetectSet_Html, {}, value), eTokenCode_EOL);
  EXPECT_EQ(value, '\n');
  EXPECT_EQ(run_->source.sourceLineNumber, 2);
  ASSERT_EQ(tokenizer.GetToken(eDetectSet_Html, {}, value), eTokenCode_OptionStart);
  // The page reader takes a held tag from the string buffer as it stands.
  tokenizer.HoldToken(eTokenCode_OptionStart, value);
  struct NoText {
    Result WhiteSpace(char) { return Result::Failed; }
    Result LineEnd() { return Result::Failed; }
    Result Run(std::string_view) { return Result::Failed; }
  } noText;
  EXPECT_EQ(tokenizer.GetTokenCollecting(eDetectSet_Html, {}, value, noText),
            eTokenCode_OptionStart);
  EXPECT_EQ(tokenizer.StringBuffer(), "<OPTION>");
  EXPECT_EQ(tokenizer.GetToken(eDetectSet_Html, {}, value), eTokenCode_String);
  EXPECT_EQ(tokenizer.StringBuffer(), "b");
}

TEST_F(TokenizerTest, NonWhiteSpaceReaderSharesLineEnds) {
  Start("a\r\n \t\nb");
  Tokenizer tokenizer(*run_);
  char value = 0;
  EXPECT_EQ(tokenizer.GetToken(eDetectSet_Html, {}, value), eTokenCode_String);
  EXPECT_EQ(tokenizer.GetToken(eDetectSet_Html, {}, value), eTokenCode_EOL);  // the CR
  char c = 0;
  EXPECT_FALSE(tokenizer.ReadNonWhiteSpaceCharacter(c));  // skips the paired LF
  EXPECT_EQ(c, 'b');
  EXPECT_EQ(run_->source.sourceLineNumber, 3);
  EXPECT_TRUE(tokenizer.ReadNonWhiteSpaceCharacter(c));
  EXPECT_EQ(c, '\0');
}

// Words between blanks, tabs, line ends of every kind and zero bytes: each
// character is found on its line, whether it is taken from the buffer
// directly or read through the line-end and zero-byte handling.
TEST_F(TokenizerTest, NonWhiteSpaceReaderCountsLines) {
  using namespace std::string_view_literals;
  Start(std::string("  a\t\tb\r\n c \n\r d\0e \r\r\0 f\n\ng"sv));
  Tokenizer tokenizer(*run_);
  std::string seen;
  char c = 0;
  while (!tokenizer.ReadNonWhiteSpaceCharacter(c)) {
    seen += c;
    seen += std::to_string(run_->source.sourceLineNumber);
  }
  EXPECT_EQ(seen, "a1b1c2d3e3f5g7");
}

// Both readers take tokens straight from the input buffer while it holds
// enough, and read character by character near the buffer's end: across
// several buffers of runs at and beyond the length limit, tags, and line ends
// split anywhere, they see the tokens on the lines that reading character by
// character all along finds.
TEST_F(TokenizerTest, CollectingReaderSeesWhatGetTokenSees) {
  const std::string pieces[] = {"a",
                                " ",
                                "\t",
                                "\r\n",
                                "\n\r",
                                "\r",
                                "\n",
                                "\r\r",
                                "<td>",
                                "</FORM>",
                                "<!--",
                                "-->",
                                "<form ",
                                "<",
                                ">",
                                "->",
                                "-x",
                                ">>",
                                "\xE9t\xE9",
                                std::string(1, '\0'),
                                std::string(233, 'y'),
                                std::string(233, 'z') + ">",
                                std::string(300, 'w'),
                                "<TEXTAREA",
                                "</textarea>",
                                "<script ",
                                "</Script>"};
  std::string text;
  unsigned seed = 12345;
  while (text.size() < 200000) {
    seed = seed * 1103515245 + 12345;
    text += pieces[(seed >> 16) % std::size(pieces)];
  }
  const std::string expected = TokensWithLines(text, {}, true);
  EXPECT_EQ(TokensWithLines(text), expected);
  EXPECT_EQ(CollectedTokens(text), expected);
  EXPECT_EQ(CollectedTokens(text, {}, 7), expected);
  TokenizerModes textArea{eParseMode_TextArea, false, false};
  const std::string expectedInTextArea = TokensWithLines(text, textArea, true);
  EXPECT_EQ(TokensWithLines(text, textArea), expectedInTextArea);
  EXPECT_EQ(CollectedTokens(text, textArea), expectedInTextArea);
  TokenizerModes script{eParseMode_NormalHtml, false, false, eRawTextElement_Script};
  const std::string expectedInScript = TokensWithLines(text, script, true);
  EXPECT_EQ(TokensWithLines(text, script), expectedInScript);
  EXPECT_EQ(CollectedTokens(text, script), expectedInScript);
}

TEST_F(TokenizerTest, ZeroBytesAreLeftOutWithOneWarningPerLine) {
  const std::string text("a\0b \0\r\0\nc\0\0<!\0-- -->\0", 21);
  // Left out as if never there: the CR and LF around one still pair.
  EXPECT_EQ(TokensWithLines(text), "[ab]1_1/2[c]2<5:<!-->2_2<3:-->>2");
  run_->console.Flush();
  const std::string warning = "a zero byte cannot stand in page text and is left out\n";
  EXPECT_EQ(platform_.stdoutText,
            "Warning on line 1:  " + warning + "Warning on line 2:  " + warning);
  EXPECT_EQ(CollectedTokens(text), "[ab]1_1/2[c]2<5:<!-->2_2<3:-->>2");
}

TEST(PageEncoding, WideEncodingsAreRefusedByTheirByteOrderMark) {
  struct Case {
    std::string start;
    const char* encoding;  // null: accepted
  } cases[] = {
      {std::string("\xFF\xFE<\0p\0", 6), "UTF-16 (little-endian)"},
      {std::string("\xFE\xFF\0<", 4), "UTF-16 (big-endian)"},
      {std::string("\xFF\xFE\0\0<\0\0\0", 8), "UTF-32 (little-endian)"},
      {std::string("\0\0\xFE\xFF", 4), "UTF-32 (big-endian)"},
      {"\xFF\xFE", "UTF-16 (little-endian)"},  // the mark alone
      {"\xEF\xBB\xBF<p>", nullptr},            // UTF-8 is read as it is
      {"\xFF", nullptr},
      {"\xFE\xFE", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    MemoryPlatform platform;
    Settings settings;
    platform.files["page.htm"] = c.start;
    tagsmith::Run run(platform, settings);
    run.dest.errFileNameBuffer = "page.err";
    run.source.sourceFilePtr = std::make_unique<InputFile>(platform.OpenRead("page.htm"), false);
    EXPECT_EQ(Failed(CheckPageEncoding(run)), c.encoding != nullptr) << c.encoding;
    run.console.Flush();
    if (c.encoding != nullptr) {
      EXPECT_EQ(platform.stdoutText,
                std::string("the page is in ") + c.encoding +
                    ", which cannot be converted: save it as UTF-8 or Latin-1\n");
    } else {
      // Nothing said, and every byte is still read.
      EXPECT_EQ(platform.stdoutText, "");
      std::string read;
      for (int ch; (ch = run.source.sourceFilePtr->Getc()) != InputFile::kEOF;)
        read += static_cast<char>(ch);
      EXPECT_EQ(read, c.start);
    }
  }
}

TEST(ModeTerminatingToken, SelectAndTextAreaLists) {
  EXPECT_FALSE(ModeTerminatingTokenDiscovered(gSelectTokens, eTokenCode_OptionStart));
  EXPECT_TRUE(ModeTerminatingTokenDiscovered(gSelectTokens, eTokenCode_OptionEnd));
  EXPECT_TRUE(ModeTerminatingTokenDiscovered(gSelectTokens, eTokenCode_SelectEnd));
  EXPECT_FALSE(ModeTerminatingTokenDiscovered(gTextAreaTokens, eTokenCode_TextareaEnd));
}

}  // namespace
}  // namespace tagsmith

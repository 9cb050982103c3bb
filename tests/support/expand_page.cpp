// Expands a generated page file back into the text the device serves, as the
// server would: it reads the page's text items as C (string pieces and phrase
// macros), replaces each system phrase by its HTML and each user phrase by
// its entry in the run's WvUsrDct.c, and undoes the escape byte in front of
// isolated characters above 127. It knows the phrases from the dictionary's
// rules alone and shares no code with the converter, so that a test can hold
// the converter's output against the page it came from.
//
//   expand_page [--dictionary DIR] [--records] [--items] [--max-item-bytes N] PAGE.c
//
// Without --items it writes the served bytes of the whole page: the text
// items of the page's item list in list order (an item group's list in its
// place); with --records each other item (a form record, a display item, a
// repeat group) adds one zero byte, which no text item can hold, so a
// comparison can see where the device's own records stand. With --items it
// writes one line for each entry of the list: the item's name, a tab, and
// the served bytes as a C string, or the item type of a record.
//
// The dictionary files are read from DIR (by default the page's directory).
// Every text item is checked on the way: an item must not be larger than N
// bytes as the server counts them (default 498; 0 checks nothing), a byte
// above 127 in ordinary text must follow the escape byte (else the server
// would take it for a phrase code), an item of extended characters must hold
// no phrase, and every macro must be a known phrase. A failed check, or a
// file that cannot be read, ends the program with status 1 and a message.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The system phrases in code order (0x80 upwards) with the size the server
// counts for each and its HTML. Where the phrase ends with white space that
// the matcher absorbs, the rules give the phrase's size but not that white
// space, so the HTML is followed by line feeds up to the size; a comparison
// must allow any white space there.
struct SystemPhrase {
  const char* name;
  int length;
  const char* html;
};

constexpr SystemPhrase kSystemPhrases[] = {
    {"C_oP_NBSP_xP", 14, "<p>&nbsp;</p>"},
    {"C_xTD_oP_xTR_xTABLE", 26, "</td>\n<p>\n</tr>\n</table>"},
    {"C_xTD_oP_xTR", 17, "</td>\n<p>\n</tr>"},
    {"C_oTR_ALIGN_LEFT", 14, "<tr align=left"},
    {"C_oTR_ALIGN_CENTER", 16, "<tr align=center"},
    {"C_oTR_ALIGN_RIGHT", 15, "<tr align=right"},
    {"C_oTH_ALIGN_LEFT", 14, "<th align=left"},
    {"C_oTH_ALIGN_CENTER", 16, "<th align=center"},
    {"C_oTH_ALIGN_RIGHT", 15, "<th align=right"},
    {"C_oTD_ALIGN_LEFT", 14, "<td align=left"},
    {"C_oTD_ALIGN_CENTER", 16, "<td align=center"},
    {"C_oTD_ALIGN_RIGHT", 15, "<td align=right"},
    {"C_oTD_oBR_xTD", 13, "<td><br></td>"},
    {"C_oTABLE_CELLPADDING", 19, "<table cellpadding="},
    {"C_oTABLE_CELLSPACING", 19, "<table cellspacing="},
    {"C_oTABLE_BORDER", 14, "<table border="},
    {"C_oTD_oANCHOR_HREF", 13, "<td><a href=\""},
    {"C_xANCHOR_xTD", 9, "</a></td>"},
    {"C_oHTML_oHEAD_oTITLE", 21, "<html>\n<head>\n<title>"},
    {"C_xTITLE_xHEAD_oBODY", 24, "</title>\n</head>\n<body>"},
    {"C_xBODY_xHTML", 17, "</body>\n</html>"},
    {"C_xFORM", 9, "</form>"},
    {"C_oCENTER", 8, "<center>"},
    {"C_xCENTER", 10, "</center>"},
    {"C_oBLOCKQUOTE", 13, "<blockquote>"},
    {"C_xBLOCKQUOTE", 15, "</blockquote>"},
    {"C_oANCHOR_HREF", 9, "<a href=\""},
    {"C_xANCHOR", 4, "</a>"},
    {"C_oIMG_SRC", 10, "<img src=\""},
    {"C_oH1", 4, "<h1>"},
    {"C_xH1", 6, "</h1>"},
    {"C_oH2", 4, "<h2>"},
    {"C_xH2", 6, "</h2>"},
    {"C_oH3", 4, "<h3>"},
    {"C_xH3", 6, "</h3>"},
    {"C_oH4", 4, "<h4>"},
    {"C_xH4", 6, "</h4>"},
    {"C_oP", 4, "<p>"},
    {"C_xP", 5, "</p>"},
    {"C_oHR", 5, "<hr>"},
    {"C_NBSP", 6, "&nbsp;"},
    {"C_oBR", 5, "<br>"},
    {"C_oTABLE", 7, "<table>"},
    {"C_xTABLE", 9, "</table>"},
    {"C_oTR", 4, "<tr>"},
    {"C_xTR", 6, "</tr>"},
    {"C_oTH", 4, "<th>"},
    {"C_xTH", 6, "</th>"},
    {"C_oTD", 4, "<td>"},
    {"C_xTD", 6, "</td>"},
    {"C_oCODE", 7, "<code>"},
    {"C_xCODE", 9, "</code>"},
    {"C_oFONT_SIZE", 11, "<font size="},
    {"C_oB", 3, "<b>"},
    {"C_xB", 4, "</b>"},
    {"C_oI", 3, "<i>"},
    {"C_xI", 4, "</i>"},
    {"C_oHTML", 6, "<html>"},
    {"C_xHTML", 8, "</html>"},
    {"C_oHEAD", 6, "<head>"},
    {"C_xHEAD", 8, "</head>"},
    {"C_oMETA", 5, "<meta"},
    {"C_oBODY", 5, "<body"},
    {"C_xBODY", 8, "</body>"},
    {"C_oTITLE", 7, "<title>"},
    {"C_xTITLE", 9, "</title>"},
    {"C_WIDTH", 7, " width="},
    {"C_HEIGHT", 8, " height="},
    {"C_ALIGN_TOP", 10, " align=top"},
    {"C_ALIGN_MIDDLE", 13, " align=middle"},
    {"C_ALIGN_BOTTOM", 13, " align=bottom"},
    {"C_ALIGN_LEFT", 11, " align=left"},
    {"C_ALIGN_CENTER", 13, " align=center"},
    {"C_ALIGN_RIGHT", 12, " align=right"},
    {"C_VALIGN_TOP", 11, " valign=top"},
    {"C_VALIGN_MIDDLE", 14, " valign=middle"},
    {"C_VALIGN_BOTTOM", 14, " valign=bottom"},
    {"C_CELLPADDING", 13, " cellpadding="},
    {"C_BORDER", 8, " border="},
    {"C_CELLSPACING", 13, " cellspacing="},
    {"C_COLSPAN", 9, " colspan="},
    {"C_ROWSPAN", 9, " rowspan="},
    {"C_NAME", 6, " name="},
    {"C_CONTENT", 9, " content="},
    {"C_ALT", 6, " alt=\""},
    {"C_oTD_COLSPAN", 12, "<td colspan="},
    {"C_xFONT", 7, "</font>"},
    {"C_oFRAMESET", 10, "<frameset>"},
    {"C_xFRAMESET", 12, "</frameset>"},
    {"C_oFRAME_SCROLLING", 17, "<frame scrolling="},
    {"C_ALIGN", 7, " align="},
    {"C_QUOTE", 6, "&quot;"},
    {"C_oDIV", 5, "<div>"},
    {"C_oDIV_", 4, "<div"},
    {"C_xDIV", 7, "</div>"},
    {"C_BGCOLOR", 11, " bgcolor=\"#"},
};
static_assert(std::size(kSystemPhrases) == 96, "one phrase for each code from 0x80 to 0xDF");

const SystemPhrase* FindSystemPhrase(std::string_view name) {
  for (const SystemPhrase& phrase : kSystemPhrases) {
    if (name == phrase.name) return &phrase;
  }
  return nullptr;
}

std::string SystemPhraseText(const SystemPhrase& phrase) {
  std::string text = phrase.html;
  if (static_cast<int>(text.size()) < phrase.length) text.append(phrase.length - text.size(), '\n');
  return text;
}

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "expand_page: %s\n", message.c_str());
  std::exit(1);
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Translation phases 1 and 2 of C: trigraphs (the firmware is compiled as
// ISO C, where they are replaced) and lines joined by a backslash.
std::string ReplaceTrigraphsAndSplices(std::string_view source) {
  static constexpr std::string_view kFrom = "=()/'<>!-";
  static constexpr std::string_view kTo = "#[]\\^{}|~";
  std::string out;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '?' && i + 2 < source.size() && source[i + 1] == '?' &&
        kFrom.find(source[i + 2]) != std::string_view::npos) {
      out += kTo[kFrom.find(source[i + 2])];
      i += 2;
    } else {
      out += source[i];
    }
  }
  std::string joined;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\\' && i + 1 < out.size() && out[i + 1] == '\n') {
      ++i;
    } else {
      joined += out[i];
    }
  }
  return joined;
}

enum class TokenKind { Identifier, String, Character, Directive, Other };

struct Token {
  TokenKind kind;
  std::string text;  // a string's contents between the quotes, escapes undone later
  int line;
};

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The tokens of a C file; comments are dropped, and each preprocessor line
// is one Directive token.
std::vector<Token> Lex(std::string_view source, const std::string& path) {
  std::vector<Token> tokens;
  int line = 1;
  bool lineStart = true;
  size_t i = 0;
  while (i < source.size()) {
    const char c = source[i];
    if (c == '\n') {
      ++line;
      lineStart = true;
      ++i;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++i;
    } else if (source.substr(i, 2) == "/*") {
      const size_t end = source.find("*/", i + 2);
      if (end == std::string_view::npos) Fail(path + ": a comment is not closed");
      for (size_t k = i; k < end; ++k) line += source[k] == '\n';
      i = end + 2;
    } else if (source.substr(i, 2) == "//") {
      i = source.find('\n', i);
      if (i == std::string_view::npos) i = source.size();
    } else if (c == '#' && lineStart) {
      size_t end = source.find('\n', i);
      if (end == std::string_view::npos) end = source.size();
      tokens.push_back(
          {TokenKind::Directive, std::string(source.substr(i + 1, end - i - 1)), line});
      i = end;
    } else if (c == '"' || c == '\'') {
      size_t k = i + 1;
      while (k < source.size() && source[k] != c && source[k] != '\n')
        k += source[k] == '\\' ? 2 : 1;
      if (k >= source.size() || source[k] != c) {
        Fail(path + ":" + std::to_string(line) + ": a quoted text is not closed");
      }
      tokens.push_back({c == '"' ? TokenKind::String : TokenKind::Character,
                        std::string(source.substr(i + 1, k - i - 1)), line});
      i = k + 1;
    } else if (IsIdentifierChar(c)) {
      size_t k = i;
      while (k < source.size() && IsIdentifierChar(source[k])) ++k;
      tokens.push_back({TokenKind::Identifier, std::string(source.substr(i, k - i)), line});
      i = k;
    } else {
      tokens.push_back({TokenKind::Other, std::string(1, c), line});
      ++i;
    }
    if (c != '\n' && c != ' ' && c != '\t' && c != '\r') lineStart = false;
  }
  return tokens;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes of a C string literal's contents.
std::string DecodeString(const Token& token, const std::string& path) {
  const std::string& s = token.text;
  std::string bytes;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      bytes += s[i];
      continue;
    }
    if (++i >= s.size()) break;
    const char c = s[i];
    switch (c) {
      case 'a': bytes += '\a'; break;
      case 'b': bytes += '\b'; break;
      case 'f': bytes += '\f'; break;
      case 'n': bytes += '\n'; break;
      case 'r': bytes += '\r'; break;
      case 't': bytes += '\t'; break;
      case 'v': bytes += '\v'; break;
      case '\\':
      case '\'':
      case '"':
      case '?': bytes += c; break;
      case 'x': {
        unsigned value = 0;
        size_t k = i + 1;
        for (int digit; k < s.size() && (digit = HexDigit(s[k])) >= 0; ++k)
          value = value * 16 + digit;
        if (k == i + 1 || value > 255) {
          Fail(path + ":" + std::to_string(token.line) + ": a bad hexadecimal escape");
        }
        bytes += static_cast<char>(value);
        i = k - 1;
        break;
      }
      default:
        if (c >= '0' && c <= '7') {
          unsigned value = 0;
          size_t k = i;
          while (k < s.size() && k < i + 3 && s[k] >= '0' && s[k] <= '7')
            value = value * 8 + (s[k++] - '0');
          if (value > 255)
            Fail(path + ":" + std::to_string(token.line) + ": an octal escape above 255");
          bytes += static_cast<char>(value);
          i = k - 1;
        } else {
          Fail(path + ":" + std::to_string(token.line) + ": an unknown escape \\" + c);
        }
    }
  }
  return bytes;
}

// A name or punctuation, never the contents of a quoted text.
bool Is(const Token& token, std::string_view text) {
  return (token.kind == TokenKind::Identifier || token.kind == TokenKind::Other) &&
         token.text == text;
}

// A top-level declaration: its tokens up to the semicolon.
using Declaration = std::vector<Token>;

std::vector<Declaration> SplitDeclarations(const std::vector<Token>& tokens) {
  std::vector<Declaration> declarations;
  Declaration current;
  int depth = 0;
  for (const Token& token : tokens) {
    if (token.kind == TokenKind::Directive) continue;
    if (Is(token, "{") || Is(token, "(")) ++depth;
    if (Is(token, "}") || Is(token, ")")) --depth;
    if (depth == 0 && Is(token, ";")) {
      declarations.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(token);
    }
  }
  return declarations;
}

std::string Octal(char c) {
  char octal[8];
  std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
  return octal;
}

// Where "NAME [ ] =" or "NAME =" stands in a declaration: the index of NAME.
std::optional<size_t> DeclaredName(const Declaration& d) {
  for (size_t i = 0; i < d.size(); ++i) {
    if (d[i].kind != TokenKind::Identifier) continue;
    if (i + 3 < d.size() && Is(d[i + 1], "[") && Is(d[i + 2], "]") && Is(d[i + 3], "=")) return i;
    if (i + 1 < d.size() && Is(d[i + 1], "=")) return i;
  }
  return std::nullopt;
}

bool Names(const Declaration& d, size_t nameIndex, std::string_view type) {
  for (size_t i = 0; i < nameIndex; ++i) {
    if (Is(d[i], type)) return true;
  }
  return false;
}

struct ListEntry {
  std::string type;    // the eWvItemType_ enumerator
  std::string target;  // the object the entry points to
};

struct PageFile {
  std::map<std::string, std::vector<Token>> textItems;  // name -> initializer
  std::map<std::string, std::vector<ListEntry>> lists;  // wvItem arrays
  std::map<std::string, std::vector<Token>> objects;    // wvObjectDescription initializers
  std::string pageObject;                               // the first object declared extern
  std::string path;
};

PageFile ParsePage(const std::string& path) {
  const std::optional<std::string> source = ReadFile(path);
  if (!source) Fail("cannot read " + path);
  PageFile page;
  page.path = path;
  for (const Declaration& d : SplitDeclarations(Lex(ReplaceTrigraphsAndSplices(*source), path))) {
    if (d.empty()) continue;
    if (Is(d[0], "extern")) {
      if (page.pageObject.empty() && d.size() >= 3 &&
          Names(d, d.size() - 1, "wvObjectDescription")) {
        page.pageObject = d.back().text;
      }
      continue;
    }
    const std::optional<size_t> at = DeclaredName(d);
    if (!at) continue;
    const std::string& name = d[*at].text;
    const bool array = Is(d[*at + 1], "[");
    const size_t init = *at + (array ? 4 : 2);
    if (array && Names(d, *at, "wvItem")) {
      // { TYPE, ... &TARGET }, ...: the entry's type and the last name in it.
      std::vector<ListEntry>& list = page.lists[name];
      int depth = 0;
      ListEntry entry;
      for (size_t i = init; i < d.size(); ++i) {
        if (Is(d[i], "{") && ++depth == 2) entry = {};
        if (Is(d[i], "}") && depth-- == 2) list.push_back(entry);
        if (depth == 2 && d[i].kind == TokenKind::Identifier) {
          if (entry.type.empty()) {
            entry.type = d[i].text;
          } else if (d[i].text != "void") {
            entry.target = d[i].text;
          }
        }
      }
    } else if (!array && Names(d, *at, "wvObjectDescription")) {
      page.objects[name] = std::vector<Token>(d.begin() + init, d.end());
    } else if (array && init < d.size() && !Is(d[init], "{")) {
      std::vector<Token> pieces(d.begin() + init, d.end());
      bool text = !pieces.empty();
      for (const Token& t : pieces) {
        text = text && (t.kind == TokenKind::String || t.kind == TokenKind::Identifier);
      }
      if (text) page.textItems[name] = std::move(pieces);
    }
  }
  return page;
}

// The user dictionary of the run: each macro's phrase number, taken from its
// two code bytes, and the table of phrases in phrase number order.
struct UserDictionary {
  std::map<std::string, size_t> numbers;
  std::vector<std::vector<Token>> phrases;
  std::string path;
};

UserDictionary ReadUserDictionary(const std::string& dir) {
  UserDictionary dict;
  const std::string header = dir + "/WvUsrDct.h";
  const std::optional<std::string> defines = ReadFile(header);
  if (!defines) Fail("cannot read " + header);
  for (const Token& directive : Lex(ReplaceTrigraphsAndSplices(*defines), header)) {
    if (directive.kind != TokenKind::Directive) continue;
    const std::vector<Token> parts = Lex(directive.text, header);
    if (parts.size() != 3 || !Is(parts[0], "define") || parts[2].kind != TokenKind::String)
      continue;
    const std::string code = DecodeString(parts[2], header);
    if (code.size() != 2) Fail(header + ": the code of " + parts[1].text + " is not two bytes");
    const size_t number =
        (0xFF - static_cast<unsigned char>(code[0])) * 256u + static_cast<unsigned char>(code[1]);
    dict.numbers.emplace(parts[1].text, number);
  }
  dict.path = dir + "/WvUsrDct.c";
  const std::optional<std::string> table = ReadFile(dict.path);
  if (!table) Fail("cannot read " + dict.path);
  for (const Declaration& d :
       SplitDeclarations(Lex(ReplaceTrigraphsAndSplices(*table), dict.path))) {
    const std::optional<size_t> at = DeclaredName(d);
    if (!at || d[*at].text != "gUserPhrasesEnglish") continue;
    std::vector<Token> phrase;
    for (size_t i = *at + 5; i < d.size(); ++i) {
      if (Is(d[i], ",") || Is(d[i], "}")) {
        if (!phrase.empty()) dict.phrases.push_back(std::move(phrase));
        phrase.clear();
      } else {
        phrase.push_back(d[i]);
      }
    }
  }
  return dict;
}

// One piece of an evaluated item: a literal byte, or a phrase already
// expanded (it is never read for escapes).
struct Piece {
  bool phrase;
  std::string bytes;
  int counted;  // bytes the server counts toward the item's size
};

class Expander {
 public:
  Expander(PageFile page, UserDictionary dict, int maxItemBytes, unsigned char escape)
      : page_(std::move(page)),
        dict_(std::move(dict)),
        maxItemBytes_(maxItemBytes),
        escape_(static_cast<char>(escape)) {}

  const PageFile& page() const { return page_; }

  // The served bytes of a text item of the given type.
  std::string ExpandItem(const std::string& name, const std::string& type) {
    const bool extended = type == "eWvItemType_ExtendedAscii";
    std::vector<Piece> pieces = Evaluate(page_.textItems.at(name), page_.path, 0);
    std::string served;
    int counted = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Piece& piece = pieces[i];
      counted += piece.counted;
      if (piece.phrase) {
        if (extended) Fail(name + ": a phrase in an item of extended characters");
        served += piece.bytes;
      } else if (extended || static_cast<unsigned char>(piece.bytes[0]) < 0x80) {
        served += piece.bytes;
      } else if (piece.bytes[0] != escape_) {
        Fail(name + ": the byte " + Octal(piece.bytes[0]) +
             " stands in text without the escape byte; the server would take it for a phrase");
      } else if (i + 1 < pieces.size() && !pieces[i + 1].phrase) {
        served += pieces[++i].bytes;
        counted += 1;
      } else {
        Fail(name + ": the escape byte " + Octal(escape_) + " is not followed by a character");
      }
    }
    if (maxItemBytes_ > 0 && counted > maxItemBytes_) {
      Fail(name + ": " + std::to_string(counted) + " bytes, more than an item may hold (" +
           std::to_string(maxItemBytes_) + ")");
    }
    return served;
  }

 private:
  // The pieces of a sequence of string literals and phrase macros.
  std::vector<Piece> Evaluate(const std::vector<Token>& tokens, const std::string& where,
                              int depth) {
    std::vector<Piece> pieces;
    for (const Token& token : tokens) {
      if (token.kind == TokenKind::String) {
        for (char c : DecodeString(token, where)) pieces.push_back({false, std::string(1, c), 1});
      } else if (const SystemPhrase* phrase = FindSystemPhrase(token.text)) {
        pieces.push_back({true, SystemPhraseText(*phrase), phrase->length});
      } else if (auto user = dict_.numbers.find(token.text); user != dict_.numbers.end()) {
        if (user->second >= dict_.phrases.size()) {
          Fail(token.text + ": its code names phrase " + std::to_string(user->second) +
               ", beyond the table of " + dict_.path);
        }
        if (depth > 32) Fail(token.text + ": the user phrase refers to itself");
        Piece expanded{true, "", 0};
        for (const Piece& p : Evaluate(dict_.phrases[user->second], dict_.path, depth + 1)) {
          expanded.bytes += p.bytes;
          expanded.counted += p.counted;
        }
        pieces.push_back(std::move(expanded));
      } else {
        Fail(where + ":" + std::to_string(token.line) + ": " + token.text + " is not a phrase");
      }
    }
    return pieces;
  }

  PageFile page_;
  UserDictionary dict_;
  int maxItemBytes_;
  char escape_;
};

bool IsTextItem(const std::string& type) {
  return type == "eWvItemType_DataZeroTerminated" || type == "eWvItemType_ExtendedAscii";
}

std::string CString(std::string_view bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          out += Octal(static_cast<char>(c));
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

struct Options {
  std::string page;
  std::string dictionary;
  bool records = false;
  bool items = false;
  int maxItemBytes = 498;
};

void WriteList(Expander& expander, const std::string& listName, const Options& options,
               std::string& out, int depth) {
  const auto list = expander.page().lists.find(listName);
  if (list == expander.page().lists.end()) Fail("no item list " + listName + " in " + options.page);
  if (depth > 12) Fail(listName + ": item groups nested too deep");
  for (const ListEntry& entry : list->second) {
    if (entry.type == "eWvItemType_LastItemInList") break;
    if (IsTextItem(entry.type)) {
      if (!expander.page().textItems.contains(entry.target)) {
        Fail(listName + ": " + entry.target + " is not a text item of " + options.page);
      }
      const std::string served = expander.ExpandItem(entry.target, entry.type);
      out += options.items ? entry.target + "\t" + CString(served) + "\n" : served;
    } else if (entry.type == "eWvItemType_ItemGroup" &&
               expander.page().lists.contains(entry.target)) {
      WriteList(expander, entry.target, options, out, depth + 1);
    } else if (options.items) {
      out += entry.target + "\t" + entry.type + "\n";
    } else if (options.records) {
      out += '\0';
    }
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: expand_page [--dictionary DIR] [--records] [--items] "
               "[--max-item-bytes N] PAGE.c\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--dictionary" && i + 1 < argc) {
      options.dictionary = argv[++i];
    } else if (arg == "--max-item-bytes" && i + 1 < argc) {
      options.maxItemBytes = std::atoi(argv[++i]);
    } else if (arg == "--records") {
      options.records = true;
    } else if (arg == "--items") {
      options.items = true;
    } else if (!arg.starts_with("-") && options.page.empty()) {
      options.page = arg;
    } else {
      return Usage();
    }
  }
  if (options.page.empty()) return Usage();
  if (options.dictionary.empty()) {
    const size_t slash = options.page.rfind('/');
    options.dictionary = slash == std::string::npos ? "." : options.page.substr(0, slash);
  }
  for (const SystemPhrase& phrase : kSystemPhrases) {
    if (static_cast<int>(std::string_view(phrase.html).size()) > phrase.length) {
      Fail(std::string(phrase.name) + ": its HTML is longer than the phrase");
    }
  }

  PageFile page = ParsePage(options.page);
  if (page.pageObject.empty()) Fail(options.page + " declares no page object");
  const auto object = page.objects.find(page.pageObject);
  if (object == page.objects.end()) Fail(options.page + " does not define " + page.pageObject);
  std::string listName;
  for (const Token& token : object->second) {
    if (listName.empty() && page.lists.contains(token.text)) listName = token.text;
  }
  if (listName.empty()) Fail(page.pageObject + " names no item list");

  Expander expander(std::move(page), ReadUserDictionary(options.dictionary), options.maxItemBytes,
                    0xFB);
  std::string out;
  WriteList(expander, listName, options, out, 0);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

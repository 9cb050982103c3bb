// Compares an HTML page with the text the device serves for it, as written
// by expand_page --records (a zero byte where the device puts a record of
// its own), token by token:
//
//   compare_page PAGE.html SERVED
//
// Both texts are cut into tags and text. The phrase dictionary changes a page
// in ways a browser does not see, and the comparison allows exactly those:
// tag and attribute names in any case, attribute values with or without
// quotes (and the align and valign values in any case), any white space
// inside a tag, any white space after a tag that a phrase ends with white
// space it absorbs (</td>, <p>, </tr>, ...), and an attribute phrase in text
// (" width=", " align=center", ...) with any case and white space around it.
// Line ends count as a line feed each, as the converter reads them.
//
// The page's form elements (<FORM, <INPUT, <SELECT with its options,
// <TEXTAREA with its text, each written with attributes) become records of
// the device; each stands for one record of the served text, and white space
// next to a record is not compared. Exit status 0 when the two agree; 1 with
// the first difference and the page line where it is.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

enum class Kind { Text, Tag, Record };

struct Token {
  Kind kind;
  std::string text;  // the text, or the tag as written
  int line;
  // Tags only: the name in lower case ("/td", "!doctype", "!--" for a
  // comment's start, "--" for its end) and the attributes, names in lower
  // case and values without quotes.
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
};

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
  if (at > text.size() || text.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[at + i]) != prefix[i]) return false;
  }
  return true;
}

// Each line end (CR LF, LF CR, CR or LF) as one line feed, as the
// converter's tokenizer counts them.
std::string NormaliseLineEnds(std::string_view in) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '\r' || in[i] == '\n') {
      if (i + 1 < in.size() && (in[i + 1] == '\r' || in[i + 1] == '\n') && in[i + 1] != in[i]) ++i;
      out += '\n';
    } else {
      out += in[i];
    }
  }
  return out;
}

// Reads a tag that starts at text[at] == '<'; nullopt when it does not end.
std::optional<Token> ReadTag(std::string_view text, size_t& at, int line) {
  size_t i = at + 1;
  Token tag{Kind::Tag, "", line, "", {}};
  while (i < text.size() && !IsSpace(text[i]) && text[i] != '>' &&
         !(text[i] == '/' && i > at + 1 && i + 1 < text.size() && text[i + 1] == '>')) {
    tag.name += Lower(text[i++]);
  }
  for (;;) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size()) return std::nullopt;
    if (text[i] == '>') break;
    if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>') {
      ++i;  // <br/>: an empty element's tag
      continue;
    }
    std::string name;
    while (i < text.size() && !IsSpace(text[i]) && text[i] != '>' &&
           (text[i] != '=' || name.empty())) {
      name += Lower(text[i++]);
    }
    std::string value;
    size_t j = i;
    while (j < text.size() && IsSpace(text[j])) ++j;
    if (j < text.size() && text[j] == '=') {
      i = j + 1;
      while (i < text.size() && IsSpace(text[i])) ++i;
      if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
        const size_t close = text.find(text[i], i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        value = text.substr(i + 1, close - i - 1);
        i = close + 1;
      } else {
        while (i < text.size() && !IsSpace(text[i]) && text[i] != '>' &&
               !(text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>')) {
          value += text[i++];
        }
      }
      if (name == "align" || name == "valign") value = Lower(value);
    }
    tag.attributes.emplace_back(std::move(name), std::move(value));
  }
  tag.text = text.substr(at, i + 1 - at);
  at = i + 1;
  return tag;
}

bool IsFormElement(const Token& tag, std::string_view text, size_t start) {
  for (std::string_view name : {"form", "input", "select", "textarea"}) {
    // Written with attributes: the name is followed by white space.
    if (tag.name == name && start + 1 + name.size() < text.size() &&
        IsSpace(text[start + 1 + name.size()])) {
      return true;
    }
  }
  return false;
}

// The tokens of a text; a page's form elements become records, and a served
// text's zero bytes.
std::vector<Token> Tokenize(std::string_view raw, bool page) {
  const std::string text = NormaliseLineEnds(raw);
  std::vector<Token> tokens;
  int line = 1;
  bool inComment = false;
  auto addText = [&](char c) {
    if (tokens.empty() || tokens.back().kind != Kind::Text) {
      tokens.push_back({Kind::Text, "", line, "", {}});
    }
    tokens.back().text += c;
  };
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const int startLine = line;
    if (!page && c == '\0') {
      tokens.push_back({Kind::Record, "", line, "", {}});
      ++i;
    } else if (c == '<' && text.compare(i, 4, "<!--") == 0) {
      tokens.push_back({Kind::Tag, "<!--", line, "!--", {}});
      inComment = true;
      i += 4;
    } else if (inComment && text.compare(i, 3, "-->") == 0) {
      tokens.push_back({Kind::Tag, "-->", line, "--", {}});
      inComment = false;
      i += 3;
    } else if (c == '<' && i + 1 < text.size() &&
               (IsLetter(text[i + 1]) || text[i + 1] == '/' || text[i + 1] == '!' ||
                text[i + 1] == '?')) {
      const size_t start = i;
      std::optional<Token> tag = ReadTag(text, i, line);
      if (!tag) {
        addText(c);
        ++i;
        continue;
      }
      line += static_cast<int>(std::count(tag->text.begin(), tag->text.end(), '\n'));
      if (page && !inComment && IsFormElement(*tag, text, start)) {
        tokens.push_back({Kind::Record, tag->text, startLine, "", {}});
        // A selection list's options and a text area's text are the record's.
        if (tag->name == "select" || tag->name == "textarea") {
          const std::string end = "</" + tag->name + ">";
          size_t close = i;
          while (close < text.size() && !StartsWithNoCase(text, close, end)) ++close;
          line += static_cast<int>(std::count(text.begin() + i, text.begin() + close, '\n'));
          i = std::min(text.size(), close + end.size());
        }
      } else {
        tokens.push_back(std::move(*tag));
      }
    } else {
      if (c == '\n') ++line;
      addText(c);
      ++i;
    }
  }
  return tokens;
}

// Tags that phrases end with absorbed white space, written as the phrases
// have them (no attributes).
bool AbsorbsWhiteSpaceAfter(const Token& token) {
  static constexpr std::string_view kTags[] = {
      "p",       "/p",         "/td",         "td",        "/tr",  "/table", "br",    "/a",
      "html",    "head",       "/title",      "/head",     "body", "/body",  "/html", "/form",
      "/center", "blockquote", "/blockquote", "/h1",       "/h2",  "/h3",    "/h4",   "hr",
      "/th",     "code",       "/code",       "/frameset", "div",  "/div"};
  if (token.kind != Kind::Tag || !token.attributes.empty()) return false;
  return std::find(std::begin(kTags), std::end(kTags), token.name) != std::end(kTags);
}

// Attribute phrases also match in text: white space, the name in any case,
// white space, "=" (and for align, valign and bgcolor white space and the
// value). Each such place is written as the phrase writes it.
std::string NormaliseAttributePhrases(std::string_view text) {
  static constexpr std::string_view kNames[] = {
      "cellpadding", "cellspacing", "bgcolor", "colspan", "rowspan", "content", "valign",
      "height",      "border",      "width",   "align",   "name",    "alt"};
  static constexpr std::string_view kValues[] = {"top",  "middle", "bottom",
                                                 "left", "center", "right"};
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (!IsSpace(text[i])) {
      out += text[i++];
      continue;
    }
    size_t j = i;
    while (j < text.size() && IsSpace(text[j])) ++j;
    bool matched = false;
    for (std::string_view name : kNames) {
      if (!StartsWithNoCase(text, j, name)) continue;
      size_t k = j + name.size();
      while (k < text.size() && IsSpace(text[k])) ++k;
      if (k >= text.size() || text[k] != '=') continue;
      ++k;
      out += " " + std::string(name) + "=";
      if (name == "align" || name == "valign" || name == "bgcolor") {
        while (k < text.size() && IsSpace(text[k])) ++k;
      }
      if (name == "align" || name == "valign") {
        const bool quoted = k < text.size() && text[k] == '"';
        for (std::string_view value : kValues) {
          const size_t v = k + quoted;
          if (!StartsWithNoCase(text, v, value)) continue;
          if (quoted && (v + value.size() >= text.size() || text[v + value.size()] != '"'))
            continue;
          out += value;
          k = v + value.size() + quoted;
          break;
        }
      }
      i = k;
      matched = true;
      break;
    }
    if (!matched) {
      out.append(text.substr(i, j - i));
      i = j;
    }
  }
  return out;
}

std::string TrimLeft(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  return std::string(text.substr(i));
}
std::string TrimRight(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && IsSpace(text[n - 1])) --n;
  return std::string(text.substr(0, n));
}

std::vector<Token> Normalise(const std::vector<Token>& tokens) {
  std::vector<Token> out;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token token = tokens[i];
    if (token.kind == Kind::Text) {
      token.text = NormaliseAttributePhrases(token.text);
      if (i > 0 && (tokens[i - 1].kind == Kind::Record || AbsorbsWhiteSpaceAfter(tokens[i - 1]))) {
        token.text = TrimLeft(token.text);
      }
      if (i + 1 < tokens.size() && tokens[i + 1].kind == Kind::Record) {
        token.text = TrimRight(token.text);
      }
      if (token.text.empty()) continue;
    }
    out.push_back(std::move(token));
  }
  return out;
}

bool Same(const Token& a, const Token& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case Kind::Text: return a.text == b.text;
    case Kind::Tag: return a.name == b.name && a.attributes == b.attributes;
    case Kind::Record: return true;
  }
  return false;
}

std::string Show(const Token* token) {
  if (token == nullptr) return "the end of the text";
  if (token->kind == Kind::Record) {
    return "a record" + (token->text.empty() ? "" : " (" + token->text + ")");
  }
  std::string shown;
  for (char c : token->text.substr(0, 160)) {
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else {
      shown += c;
    }
  }
  if (token->text.size() > 160) shown += "...";
  return (token->kind == Kind::Tag ? "tag " : "text ") + std::string("\"") + shown + "\"";
}

std::optional<std::string> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: compare_page PAGE.html SERVED\n");
    return 2;
  }
  const std::optional<std::string> pageText = ReadFile(argv[1]);
  const std::optional<std::string> servedText = ReadFile(argv[2]);
  if (!pageText || !servedText) {
    std::fprintf(stderr, "compare_page: cannot read %s\n", pageText ? argv[2] : argv[1]);
    return 2;
  }
  // The converter leaves zero bytes of a page out.
  std::string pageBytes = *pageText;
  std::erase(pageBytes, '\0');
  const std::vector<Token> page = Normalise(Tokenize(pageBytes, true));
  const std::vector<Token> served = Normalise(Tokenize(*servedText, false));
  for (size_t i = 0; i < std::max(page.size(), served.size()); ++i) {
    const Token* a = i < page.size() ? &page[i] : nullptr;
    const Token* b = i < served.size() ? &served[i] : nullptr;
    if (a != nullptr && b != nullptr && Same(*a, *b)) continue;
    const int line = a != nullptr ? a->line : page.empty() ? 1 : page.back().line;
    std::printf("%s:%d: the page has %s\n", argv[1], line, Show(a).c_str());
    std::printf("%*s  the device serves %s\n", static_cast<int>(std::string_view(argv[1]).size()),
                "", Show(b).c_str());
    return 1;
  }
  return 0;
}

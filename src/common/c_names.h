// What the generated C accepts as a name or a number: the C keywords, the
// form of an identifier, and whole decimal numbers with their range. Every
// name a page gives for the C files is checked here, and every name the
// tool makes from page text is kept off the keywords here.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace tagsmith {

// The keywords of C99, those C11 and C23 add, and "asm", which GNU C and
// most embedded compilers reserve: none of them can name a variable, a
// function or a macro in a firmware build, whichever of these dialects it
// uses. Sorted, for a binary search.
inline constexpr std::string_view kCKeywords[] = {
    "_Alignas",       "_Alignof",      "_Atomic",      "_BitInt",  "_Bool",      "_Complex",
    "_Decimal128",    "_Decimal32",    "_Decimal64",   "_Generic", "_Imaginary", "_Noreturn",
    "_Static_assert", "_Thread_local", "alignas",      "alignof",  "asm",        "auto",
    "bool",           "break",         "case",         "char",     "const",      "constexpr",
    "continue",       "default",       "do",           "double",   "else",       "enum",
    "extern",         "false",         "float",        "for",      "goto",       "if",
    "inline",         "int",           "long",         "nullptr",  "register",   "restrict",
    "return",         "short",         "signed",       "sizeof",   "static",     "static_assert",
    "struct",         "switch",        "thread_local", "true",     "typedef",    "typeof",
    "typeof_unqual",  "union",         "unsigned",     "void",     "volatile",   "while",
};
static_assert(std::is_sorted(std::begin(kCKeywords), std::end(kCKeywords)),
              "kCKeywords is searched by halves");

inline bool IsCKeyword(std::string_view theName) {
  return std::binary_search(std::begin(kCKeywords), std::end(kCKeywords), theName);
}

// A letter or "_", then letters, digits and "_": the form of a C
// identifier, keywords included.
bool IsCIdentifier(std::string_view theName);

// An identifier that is no keyword: what a declaration can name.
inline bool IsCName(std::string_view theName) {
  return IsCIdentifier(theName) && !IsCKeyword(theName);
}

// A name made from page text that is a keyword gets a "_" after it, so that
// it names something; any other name stays as it is.
inline void KeepOffCKeywords(std::string& theName) {
  if (IsCKeyword(theName)) theName += '_';
}

// A whole decimal integer as "%d%n" reads it: white space before it, a
// sign, and digits up to the end. The magnitude stops growing once it is
// past 2^63, so that a number of any length is read as "too large".
struct DecimalText {
  bool negative = false;
  unsigned long long magnitude = 0;
};
std::optional<DecimalText> ReadWholeDecimal(std::string_view theText);

// Its value as a number keyword takes it, or none for any other text and for
// a number beyond 64 bits, which no field holds.
std::optional<long long> WholeDecimalNumber(std::string_view theText);

// Whether C reads such a number as it reads in decimal, or at all: after a
// leading 0 the digits are octal, and an 8 or a 9 among them makes no
// constant.
bool IsValidCDigits(std::string_view theText);

}  // namespace tagsmith

/*
 * Tests identifiers and reads whole decimal numbers in two steps: ReadWholeDecimal splits the text
 * into a sign and a capped magnitude, which WholeDecimalNumber then fits into a long long.
 */
#include "common/c_names.h"

#include <climits>

#include "common/text.h"

namespace tagsmith {

bool IsCIdentifier(std::string_view theName) {
  if (theName.empty()) return false;
  const char first = theName[0];
  if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first == '_'))
    return false;
  for (const char c : theName) {
    if (!IsOKNameChar(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

namespace {
// 2^63: the magnitude of LLONG_MIN, and one more than LLONG_MAX.
constexpr unsigned long long kLimit = static_cast<unsigned long long>(LLONG_MAX) + 1;
}  // namespace

std::optional<DecimalText> ReadWholeDecimal(std::string_view theText) {
  std::size_t i = 0;
  while (i < theText.size() && (theText[i] == ' ' || (theText[i] >= '\t' && theText[i] <= '\r')))
    ++i;
  DecimalText number;
  if (i < theText.size() && (theText[i] == '+' || theText[i] == '-'))
    number.negative = theText[i++] == '-';
  const std::size_t digitsStart = i;
  for (; i < theText.size() && theText[i] >= '0' && theText[i] <= '9'; ++i) {
    const unsigned digit = static_cast<unsigned>(theText[i] - '0');
    if (number.magnitude > kLimit) continue;
    // Tests before multiplying, so nothing wraps: after 922337203685477580 a digit 8 gives exactly
    // 2^63, while a 9 gives kLimit + 1, which stays put while the remaining digits are still
    // checked.
    number.magnitude =
        number.magnitude > (kLimit - digit) / 10 ? kLimit + 1 : number.magnitude * 10 + digit;
  }
  if (i == digitsStart || i != theText.size()) return std::nullopt;
  return number;
}

std::optional<long long> WholeDecimalNumber(std::string_view theText) {
  const std::optional<DecimalText> number = ReadWholeDecimal(theText);
  if (!number || number->magnitude > kLimit) return std::nullopt;
  // 2^63 has a value only with a minus sign, and is matched first because a long long cannot hold
  // it before the negation.
  if (number->negative)
    return number->magnitude == kLimit ? LLONG_MIN : -static_cast<long long>(number->magnitude);
  if (number->magnitude == kLimit) return std::nullopt;
  return static_cast<long long>(number->magnitude);
}

// Starts at the first digit, so a sign or white space before it does not matter: "-09" fails, "90"
// and "017" pass, and so does a text without digits.
bool IsValidCDigits(std::string_view theText) {
  const std::size_t start = theText.find_first_of("0123456789");
  if (start == std::string_view::npos || theText[start] != '0') return true;
  return theText.find_first_of("89", start) == std::string_view::npos;
}

}  // namespace tagsmith

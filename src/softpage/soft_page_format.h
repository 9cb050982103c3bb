// The bytes of a soft page (".htc"), which the device expands as it sends
// the page:
//   0x00..0x7F            the character itself
//   0x80..0xDF            a system phrase (its code)
//   0xFB, then 0x80..0xFF  an extended character, the second byte
//   any other byte b, x   the user phrase whose two-byte code is b, x
// Every token's length follows from its first byte, so the file can be read
// (and searched) token by token from its start.
#pragma once

#include <cstddef>

namespace tagsmith {

inline constexpr unsigned char kSoftPageEscapeByte = 0xFB;
inline constexpr unsigned char kLastSystemPhraseCode = 0xDF;

inline bool IsSystemPhraseByte(unsigned char b) { return b >= 0x80 && b <= kLastSystemPhraseCode; }

// A user phrase code starts with a byte above the system codes; the escape
// byte is taken, so codes that would start with it cannot be used here.
inline bool IsUserPhraseLeadByte(unsigned char b) {
  return b > kLastSystemPhraseCode && b != kSoftPageEscapeByte;
}

inline std::size_t SoftPageTokenLength(unsigned char theFirstByte) {
  return theFirstByte < 0x80 || IsSystemPhraseByte(theFirstByte) ? 1 : 2;
}

}  // namespace tagsmith

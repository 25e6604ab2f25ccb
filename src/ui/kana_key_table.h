#pragma once
#include <array>
#include <cstdint>

namespace tevo {

// The half-width katakana on the same key of the kana keyboard as the characters 30h..5Fh
// (so A, typed without kana shift, stands for ﾁ, and \ for ｰ).
inline constexpr std::array<uint8_t, 0x30> kKanaKeyTable = {
    0xDC, 0xC7, 0xCC, 0xB1, 0xB3, 0xB4, 0xB5, 0xD4,  // 0 1 2 3 4 5 6 7
    0xD5, 0xD6, 0xDA, 0xB9, 0xA4, 0xCE, 0xA1, 0xA5,  // 8 9 : ; < = > ?
    0xDE, 0xC1, 0xBA, 0xBF, 0xBC, 0xB2, 0xCA, 0xB7,  // @ A B C D E F G
    0xB8, 0xC6, 0xCF, 0xC9, 0xD8, 0xD3, 0xD0, 0xD7,  // H I J K L M N O
    0xBE, 0xC0, 0xBD, 0xC4, 0xB6, 0xC5, 0xCB, 0xC3,  // P Q R S T U V W
    0xBB, 0xDD, 0xC2, 0xDF, 0xB0, 0xD1, 0xCD, 0xDB,  // X Y Z [ \ ] ^ _
};

// The katakana the key of character c gives with kana lock on: the table above for 30h..5Fh,
// the keys - , . / and the digit keys' shifted signs ! " # $ % & ' ( ); 0 for any other.
constexpr uint8_t same_key_kana(uint8_t c) {
  if (c >= 0x30 && c <= 0x5F) return kKanaKeyTable[c - 0x30];
  switch (c) {
    case '-':
      return 0xCE;  // ﾎ
    case ',':
      return 0xC8;  // ﾈ
    case '.':
      return 0xD9;  // ﾙ
    case '/':
      return 0xD2;  // ﾒ
    default:
      break;
  }
  if (c >= '!' && c <= ')') return kKanaKeyTable[c - '!' + 1];  // SHIFT with 1..9
  return 0;
}

}  // namespace tevo

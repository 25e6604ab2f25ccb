#pragma once
#include <array>

#include "catalog/catalog_record.h"

namespace tevo {

// One field of the catalog form: where its label and value stand (screen rows and columns
// from 1), its width in bytes and the name spoken for it. The order is the record's.
struct CatalogFieldLayout {
  const char* label;  // UTF-8, converted when drawn; empty for the second remarks line
  int row;
  int width;
  const char* spoken;  // UTF-8 half-width katakana
};

inline constexpr int kCatalogLabelColumn = 5;
inline constexpr int kCatalogValueColumn = 19;

inline constexpr std::array<CatalogFieldLayout, kCatalogFields> kCatalogFieldLayouts = {{
    {"【書    名】", 3, 50, "ﾀﾞｲﾒｲ"},
    {"【ｻﾌﾞ ﾀｲﾄﾙ】", 4, 50, "ｻﾌﾞﾀｲﾄﾙ"},
    {"【著    者】", 5, 50, "ﾁｮｼｬ"},
    {"【出 版 社】", 6, 50, "ｼｭｯﾊﾟﾝｼｬ"},
    {"【発 行 日】", 7, 20, "ﾊｯｺｰﾋﾞ"},
    {"【図書ｺｰﾄﾞ】", 8, 36, "ﾄｼｮｺｰﾄﾞ"},
    {"【点    訳】", 9, 36, "ﾃﾝﾔｸ"},
    {"【校    正】", 10, 36, "ｺｰｾｲ"},
    {"【作 成 日】", 11, 20, "ｻｸｾｰﾋﾞ"},
    {"【備    考】", 12, 50, "ﾋﾞｺｰ 1"},
    {"", 13, 50, "ﾋﾞｺｰ 2"},
}};

}  // namespace tevo

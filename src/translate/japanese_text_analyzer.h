#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevo {

// The Debian dictionary the translator reads: its part-of-speech fields and its reading and
// pronunciation columns are what the word division and the kana spelling go by.
inline constexpr std::string_view kJapaneseDictionaryDir = "/var/lib/mecab/dic/ipadic-utf8";
inline constexpr std::string_view kJapaneseDictionaryPackage = "mecab-ipadic-utf8";

// One morpheme of a sentence as the analyzer found it (UTF-8).
struct Morph {
  std::string surface;
  std::string pos;   // part of speech: 名詞, 動詞, 助詞 ...
  std::string pos1;  // its first subdivision: 自立, 非自立, 接尾, サ変接続 ...
  std::string form;  // conjugated form: 連用形, 基本形 ...
  std::string lemma;
  std::string reading;  // katakana as written (トウキョウ); empty when unknown
  std::string pron;     // katakana as spoken (トーキョー); empty when unknown
  bool known = true;    // in the dictionary
  // Other readings the dictionary gives this surface in the same use, for the proofreader.
  std::vector<std::string> other_readings;
  size_t offset = 0;  // bytes from the start of the text analyzed
  // A compound the dictionary holds as one word, as the two words it is made of (東京大学:
  // 東京 and 大学), when the dictionary knows them with the same readings; else empty.
  std::vector<Morph> parts;
};

// The morphological analyzer with its dictionary, open for the whole run.
struct MorphAnalyzer {
  struct Handles;
  struct Close {
    void operator()(Handles* h) const;
  };
  std::unique_ptr<Handles, Close> handles;
};

// Opens the analyzer on the dictionary in `dictionary_dir`; the reason when it cannot be used
// (the library not built in, the dictionary not installed), naming the package to install.
std::optional<std::string> open_analyzer(MorphAnalyzer& analyzer,
                                         std::string_view dictionary_dir = kJapaneseDictionaryDir);

// The morphemes of a text (UTF-8, one line); empty for an analyzer that is not open.
std::vector<Morph> analyze(MorphAnalyzer& analyzer, std::string_view text);

}  // namespace tevo

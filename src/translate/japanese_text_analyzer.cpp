#include "translate/japanese_text_analyzer.h"

#include <filesystem>

#ifdef TEVO_HAVE_MECAB
#include <mecab.h>
#endif

namespace tevo {

#ifdef TEVO_HAVE_MECAB

struct MorphAnalyzer::Handles {
  mecab_t* tagger = nullptr;
  mecab_lattice_t* lattice = nullptr;
};

void MorphAnalyzer::Close::operator()(Handles* h) const {
  if (h->lattice != nullptr) mecab_lattice_destroy(h->lattice);
  if (h->tagger != nullptr) mecab_destroy(h->tagger);
  delete h;
}

namespace {

// The comma-separated fields of a feature string.
std::vector<std::string_view> fields_of(std::string_view feature) {
  std::vector<std::string_view> f;
  size_t from = 0;
  for (;;) {
    const size_t comma = feature.find(',', from);
    f.push_back(feature.substr(from, comma - from));
    if (comma == std::string_view::npos) return f;
    from = comma + 1;
  }
}

std::string field(const std::vector<std::string_view>& f, size_t k) {
  if (k >= f.size() || f[k] == "*") return {};
  return std::string(f[k]);
}

Morph morph_of(const mecab_node_t* node, const char* sentence) {
  Morph m;
  m.surface.assign(node->surface, node->length);
  const auto f = fields_of(node->feature);
  m.pos = field(f, 0);
  m.pos1 = field(f, 1);
  m.form = field(f, 5);
  m.lemma = field(f, 6);
  m.reading = field(f, 7);
  m.pron = field(f, 8);
  m.known = node->stat != MECAB_UNK_NODE;
  m.offset = static_cast<size_t>(node->surface - sentence);
  return m;
}

// Readings of the same surface in the same use (part of speech and its first subdivision)
// that differ from the one chosen: 人 after a number may be ニン or ジン. Names of places and
// people are left out, since almost every word has some.
void add_other_readings(Morph& m, mecab_lattice_t* lattice, const mecab_node_t* chosen,
                        const char* sentence) {
  const auto pos = static_cast<size_t>(chosen->surface - sentence);
  for (const mecab_node_t* n = mecab_lattice_get_begin_nodes(lattice, pos); n != nullptr;
       n = n->bnext) {
    if (n == chosen || n->length != chosen->length || n->stat == MECAB_UNK_NODE) continue;
    const auto f = fields_of(n->feature);
    if (field(f, 0) != m.pos || field(f, 1) != m.pos1) continue;
    std::string reading = field(f, 7);
    if (reading.empty() || reading == m.reading) continue;
    bool seen = false;
    for (const auto& r : m.other_readings) seen = seen || r == reading;
    if (!seen) m.other_readings.push_back(std::move(reading));
  }
}

}  // namespace

std::optional<std::string> open_analyzer(MorphAnalyzer& analyzer, std::string_view dictionary_dir) {
  std::error_code ec;
  const std::string dir(dictionary_dir);
  if (!std::filesystem::is_regular_file(std::filesystem::path(dir) / "sys.dic", ec)) {
    return "the Japanese dictionary is not installed (" + dir + "): install the package " +
           std::string(kJapaneseDictionaryPackage);
  }
  // The dictionary is named outright, so that no mecabrc or user dictionary changes it.
  const std::string args = "-r /dev/null -d " + dir;
  auto* h = new MorphAnalyzer::Handles;
  analyzer.handles.reset(h);
  h->tagger = mecab_new2(args.c_str());
  if (h->tagger == nullptr) {
    analyzer.handles.reset();
    return "the Japanese dictionary in " + dir + " cannot be read: reinstall the package " +
           std::string(kJapaneseDictionaryPackage);
  }
  h->lattice = mecab_lattice_new();
  if (h->lattice == nullptr) {
    analyzer.handles.reset();
    return "the morphological analyzer cannot start";
  }
  return std::nullopt;
}

namespace {

std::vector<Morph> parse(MorphAnalyzer::Handles& h, std::string_view text, bool readings) {
  std::vector<Morph> out;
  mecab_lattice_set_sentence2(h.lattice, text.data(), text.size());
  if (mecab_parse_lattice(h.tagger, h.lattice) == 0) return out;
  const char* sentence = mecab_lattice_get_sentence(h.lattice);
  for (const mecab_node_t* n = mecab_lattice_get_bos_node(h.lattice); n != nullptr; n = n->next) {
    if (n->stat == MECAB_BOS_NODE || n->stat == MECAB_EOS_NODE) continue;
    Morph m = morph_of(n, sentence);
    if (m.known && readings) add_other_readings(m, h.lattice, n, sentence);
    out.push_back(std::move(m));
  }
  return out;
}

// Kanji (and 々) only, at least four of them: a word that may be a compound.
bool long_kanji_word(std::string_view s) {
  size_t chars = 0;
  for (size_t at = 0; at < s.size(); at += 3, ++chars) {
    if (at + 3 > s.size() || static_cast<unsigned char>(s[at]) < 0xE3) return false;
    const auto b0 = static_cast<unsigned char>(s[at]);
    const auto b1 = static_cast<unsigned char>(s[at + 1]);
    const bool kanji = (b0 >= 0xE4 && b0 <= 0xE9) || (b0 == 0xE3 && b1 >= 0x90) ||
                       (b0 == 0xE3 && b1 == 0x80 && static_cast<unsigned char>(s[at + 2]) == 0x85);
    if (!kanji) return false;
  }
  return chars >= 4;
}

// The two dictionary words a compound noun is made of, read as the compound is.
std::vector<Morph> parts_of(MorphAnalyzer::Handles& h, const Morph& m) {
  if (m.pos != "名詞" || (m.pos1 != "固有名詞" && m.pos1 != "一般") ||
      !long_kanji_word(m.surface)) {
    return {};
  }
  for (size_t cut = 6; cut + 6 <= m.surface.size(); cut += 3) {
    std::vector<Morph> left = parse(h, m.surface.substr(0, cut), false);
    std::vector<Morph> right = parse(h, m.surface.substr(cut), false);
    if (left.size() != 1 || right.size() != 1 || !left[0].known || !right[0].known) continue;
    if (left[0].pos != "名詞" || right[0].pos != "名詞") continue;
    if (left[0].reading + right[0].reading != m.reading) continue;
    right[0].offset = m.offset + cut;
    left[0].offset = m.offset;
    return {std::move(left[0]), std::move(right[0])};
  }
  return {};
}

}  // namespace

std::vector<Morph> analyze(MorphAnalyzer& analyzer, std::string_view text) {
  if (!analyzer.handles || text.empty()) return {};
  MorphAnalyzer::Handles& h = *analyzer.handles;
  std::vector<Morph> out = parse(h, text, true);
  // Each part is parsed on its own once the sentence's lattice is no longer read.
  for (Morph& m : out) m.parts = parts_of(h, m);
  return out;
}

#else  // built without the library

struct MorphAnalyzer::Handles {};

void MorphAnalyzer::Close::operator()(Handles* h) const {
  delete h;
}

std::optional<std::string> open_analyzer(MorphAnalyzer& /*analyzer*/,
                                         std::string_view /*dictionary_dir*/) {
  return "this tevo was built without MeCab: install libmecab-dev and " +
         std::string(kJapaneseDictionaryPackage) + " and build it again";
}

std::vector<Morph> analyze(MorphAnalyzer& /*analyzer*/, std::string_view /*text*/) {
  return {};
}

#endif

}  // namespace tevo

#pragma once
// The English test text in grade 2 as an outside translator lays it out: each paragraph is
// translated forward with liblouis's US table and broken into braille lines at blanks, as a
// transcriber fills lines of a given width. Shared by the corpus test and the benchmark.
#include <liblouis.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tevo::corpus {

inline constexpr const char* kForwardTables = "en-us-brf.dis,en-us-g2.ctb";

struct Paragraph {
  std::string text;                // the English, blanks collapsed
  std::vector<std::string> lines;  // its braille lines
};

inline std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// liblouis's reading of `in` through `tables`, forward or back; empty when it fails.
inline std::string liblouis_run(std::string_view in, bool forward,
                                const char* tables = kForwardTables) {
  std::vector<widechar> input(in.begin(), in.end());
  for (size_t k = 0; k < in.size(); ++k) input[k] = static_cast<unsigned char>(in[k]);
  int in_len = static_cast<int>(input.size());
  int out_len = in_len * 4 + 16;
  std::vector<widechar> output(static_cast<size_t>(out_len));
  int ok = forward ? lou_translateString(tables, input.data(), &in_len, output.data(), &out_len,
                                         nullptr, nullptr, 0)
                   : lou_backTranslateString(tables, input.data(), &in_len, output.data(), &out_len,
                                             nullptr, nullptr, 0);
  if (ok == 0) return {};
  std::string out;
  for (int k = 0; k < out_len; ++k) out += static_cast<char>(output[static_cast<size_t>(k)]);
  return out;
}

// Braille words into lines of at most `width` cells, broken at blanks; a word longer than a
// line is split where the line ends.
inline std::vector<std::string> lay_out(std::string_view braille, int width) {
  std::vector<std::string> lines;
  std::string line;
  for (std::string word : words_of(braille)) {
    while (static_cast<int>(word.size()) > width) {
      if (!line.empty()) lines.push_back(std::move(line));
      line.clear();
      lines.push_back(word.substr(0, static_cast<size_t>(width)));
      word.erase(0, static_cast<size_t>(width));
    }
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// The paragraphs of a text file (one a row), in braille lines of `width` cells. Nothing when
// the file cannot be read or liblouis cannot translate it.
inline std::vector<Paragraph> load(const std::string& path, int width) {
  std::ifstream in(path);
  if (!in) return {};
  std::vector<Paragraph> out;
  for (std::string row; std::getline(in, row);) {
    Paragraph p;
    for (const auto& w : words_of(row)) p.text += (p.text.empty() ? "" : " ") + w;
    if (p.text.empty()) continue;
    const std::string braille = liblouis_run(p.text, true);
    if (braille.empty()) return {};
    p.lines = lay_out(braille, width);
    out.push_back(std::move(p));
  }
  return out;
}

// How many of the words of the English came back, and what came back instead of the others.
struct Score {
  long words = 0;
  long right = 0;
  std::map<std::string, int> differences;  // "original -> read" runs, counted
  double accuracy() const { return words == 0 ? 0.0 : 100.0 * static_cast<double>(right) / words; }
};

// Lines up the words read with the words written (longest common subsequence) and counts.
inline void score(std::string_view written, std::string_view read, Score& s) {
  const std::vector<std::string> a = words_of(written), b = words_of(read);
  const size_t n = a.size(), m = b.size();
  std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
  for (size_t i = n; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
  s.words += static_cast<long>(n);
  s.right += lcs[0][0];
  std::string lost, got;
  auto note = [&] {
    if (!lost.empty() || !got.empty()) ++s.differences[lost + " -> " + got];
    lost.clear();
    got.clear();
  };
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && a[i] == b[j]) {
      note();
      ++i;
      ++j;
    } else if (j == m || (i < n && lcs[i + 1][j] >= lcs[i][j + 1])) {
      lost += (lost.empty() ? "" : " ") + a[i++];
    } else {
      got += (got.empty() ? "" : " ") + b[j++];
    }
  }
  note();
}

// The `count` differences seen most often, one a line.
inline std::string worst(const Score& s, size_t count) {
  std::vector<std::pair<int, std::string>> v;
  for (const auto& [text, n] : s.differences) v.emplace_back(-n, text);
  std::sort(v.begin(), v.end());
  std::string out;
  for (size_t k = 0; k < v.size() && k < count; ++k)
    out += std::to_string(-v[k].first) + "x  " + v[k].second + "\n";
  return out;
}

}  // namespace tevo::corpus

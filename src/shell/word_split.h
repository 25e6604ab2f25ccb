#pragma once
#include <string_view>
#include <vector>

namespace tevo {

// The words of `line` between any runs of the `delimiters`.
inline std::vector<std::string_view> split_words(std::string_view line,
                                                 std::string_view delimiters) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while ((i = line.find_first_not_of(delimiters, i)) != std::string_view::npos) {
    size_t end = line.find_first_of(delimiters, i);
    if (end == std::string_view::npos) end = line.size();
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

}  // namespace tevo

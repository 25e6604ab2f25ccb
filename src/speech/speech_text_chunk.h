#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tevo {

// A chunk of spoken text ends once it passes this many bytes.
inline constexpr size_t kSpeechChunkBytes = 896;

// What the reading of symbols depends on.
struct ChunkReading {
  int read_mode = 2;  // 1 kana-and-dot reading, 2 kana reading
  bool breath_pause = false;
  bool typed_feedback_beep = false;
  bool* letter_mode = nullptr;  // the back-translation's letter mode, updated by the text
};

// Converts back-translated text (two-byte CP932 units) from `pos` into the spoken form,
// appending to `chunk` until it passes kSpeechChunkBytes or the text ends. Returns where the
// next chunk starts, or npos at the end.
size_t speech_text_chunk(std::string_view text, size_t pos, const ChunkReading& reading,
                         std::string& chunk);

}  // namespace tevo

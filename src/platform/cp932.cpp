/*
 * Converts text between UTF-8 and CP932 through iconv. The public functions all rely on convert(),
 * which collects the output through a small buffer and either gives up at the first bad sequence
 * or, given a replacement, carries on past it. sj() turns a failed conversion into an abort.
 */
#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tevo {
namespace {

// Converts with iconv; on an invalid or unconvertible sequence either fails or, when
// `replacement` is given, emits it and skips one input byte.
std::optional<std::string> convert(const char* to, const char* from, std::string_view in,
                                   const char* replacement) {
  iconv_t cd = iconv_open(to, from);
  // iconv_open reports failure as (iconv_t)-1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  char buffer[256];
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  bool ok = true;
  while (src_left > 0) {
    char* dst = buffer;
    size_t dst_left = sizeof buffer;
    size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (r != static_cast<size_t>(-1)) continue;
    // The buffer was full. Its bytes are already in out, so the next round goes on from src with
    // the buffer free again.
    if (errno == E2BIG) continue;
    if (replacement == nullptr) {
      ok = false;
      break;
    }
    // Also reached for a character cut short at the end of the input: a lone lead byte there gives
    // one replacement, and the loop ends.
    out += replacement;
    ++src;
    --src_left;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  // Flush any shift state.
  char* dst = buffer;
  size_t dst_left = sizeof buffer;
  iconv(cd, nullptr, nullptr, &dst, &dst_left);
  out.append(buffer, static_cast<size_t>(dst - buffer));
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> utf8_to_cp932(std::string_view utf8) {
  return convert("CP932", "UTF-8", utf8, nullptr);
}

std::optional<std::string> cp932_to_utf8(std::string_view cp932) {
  return convert("UTF-8", "CP932", cp932, nullptr);
}

std::string cp932_to_utf8_lossy(std::string_view cp932) {
  // The empty string comes back only when iconv_open fails.
  return convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD").value_or(std::string());
}

std::string sj(std::string_view utf8) {
  auto r = utf8_to_cp932(utf8);
  if (!r) {
    std::fprintf(stderr, "tevo: text has no CP932 form: %.*s\n", static_cast<int>(utf8.size()),
                 utf8.data());
    std::abort();
  }
  return *r;
}

}  // namespace tevo

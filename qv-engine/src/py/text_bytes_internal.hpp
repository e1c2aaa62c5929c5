// Private to the runtime: copying the bytes of a text into a new str's block.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace qv {

// Copies `text` to `out` (which it does not overlap) and returns the end of the copy. Texts of up
// to sixteen bytes, the usual pieces, are copied inline rather than by a call.
inline char* put_text(char* out, std::string_view text) {
  const std::size_t n = text.size();
  const char* p = text.data();
  auto copy_ends = [&]<class Word>(Word) {
    Word head;
    Word tail;
    std::memcpy(&head, p, sizeof head);
    std::memcpy(&tail, p + n - sizeof tail, sizeof tail);
    std::memcpy(out, &head, sizeof head);
    std::memcpy(out + n - sizeof tail, &tail, sizeof tail);
  };
  if (n > 16) {
    std::memcpy(out, p, n);
  } else if (n >= 8) {
    copy_ends(std::uint64_t{});
  } else if (n >= 4) {
    copy_ends(std::uint32_t{});
  } else if (n > 0) {
    out[0] = p[0];
    out[n / 2] = p[n / 2];
    out[n - 1] = p[n - 1];
  }
  return out + n;
}

}  // namespace qv

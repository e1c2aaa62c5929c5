// str.translate: each character that the table maps is replaced by its value (None drops it, an
// int is a code point, a str is inserted as it is); the others are kept.
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "py/methods/byte_blocks_internal.hpp"
#include "py/methods/methods.hpp"
#include "py/methods/str_text_internal.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

using methods::put_text;

// What translate reads of its table: which characters it maps and to which value.
class TranslateTable {
 public:
  explicit TranslateTable(const PyDictTable& entries) : entries_(entries) {
    // A short table whose keys are all ints (the usual {ord('2'): ...}) is searched by comparing
    // numbers, in entry order as the table's own search would; ASCII characters that no key names
    // are then passed over without a search. With other keys every character is searched.
    int_keys_ = entries.size() <= kShortTable;
    for (std::size_t i = 0; int_keys_ && i < entries.size(); ++i) {
      int_keys_ = entries[i].key.is_small_int();
      codes_[i] = int_keys_ ? entries[i].key.small_int() : -1;
    }
    if (!int_keys_) return;
    code_count_ = entries.size();
    for (std::size_t i = 0; i < code_count_; ++i) {
      const std::int64_t code = codes_[i];
      if (code < 0 || code >= 128 || searched(static_cast<unsigned char>(code))) continue;
      searched_ascii_[code >> 6] |= std::uint64_t{1} << (code & 63);
#if defined(__SSE2__)
      ascii_keys_[ascii_key_count_++] = _mm_set1_epi8(static_cast<char>(code));
#endif
    }
  }

  // Whether every character must be searched; otherwise only those beyond ASCII and `searched`.
  bool searches_all() const { return !int_keys_; }
  bool searched(unsigned char ascii) const { return (searched_ascii_[ascii >> 6] >> (ascii & 63)) & 1; }
#if defined(__SSE2__)
  // Bit i set where byte i of `bytes` is beyond ASCII or an ASCII key.
  unsigned searched_bytes(__m128i bytes) const {
    unsigned found = methods::bytes_beyond_ascii(bytes);
    for (std::size_t k = 0; k < ascii_key_count_; ++k) found |= methods::bytes_equal(bytes, ascii_keys_[k]);
    return found;
  }
#endif

  // The value the table maps c to, or null.
  const PyValue* find(char32_t c) const {
    if (!int_keys_) {
      const std::size_t at = entries_.find(PyValue::integer(c));
      return at == PyDictTable::npos ? nullptr : &entries_[at].value;
    }
    for (std::size_t i = 0; i < code_count_; ++i) {
      if (codes_[i] == static_cast<std::int64_t>(c)) return &entries_[i].value;
    }
    return nullptr;
  }

 private:
  static constexpr std::size_t kShortTable = 16;
  const PyDictTable& entries_;
  bool int_keys_ = false;
  std::int64_t codes_[kShortTable];
  std::size_t code_count_ = 0;
  std::uint64_t searched_ascii_[2] = {0, 0};
#if defined(__SSE2__)
  __m128i ascii_keys_[kShortTable];
  std::size_t ascii_key_count_ = 0;
#endif
};

// The places of a text where a character that the table may map starts, left to right. Sixteen
// bytes are read at a time (a text's last bytes as its last sixteen), and their places are handed
// out one by one.
class SearchedPlaces {
 public:
  SearchedPlaces(std::string_view text, const TranslateTable& table) : text_(text), table_(table) {}

  // The first place at or after `pos` (which is never less than the last one asked for), or the
  // text's size.
  [[gnu::always_inline]] std::size_t next(std::size_t pos) {
    if (table_.searches_all()) return pos;
#if defined(__SSE2__)
    while (true) {
      if (pos < block_end_) {
        const unsigned ahead = mask_ & (~0u << (pos - base_));
        if (ahead != 0) return base_ + static_cast<std::size_t>(__builtin_ctz(ahead));
        pos = block_end_;
      }
      if (pos >= text_.size()) return text_.size();
      const char* p = text_.data();
      if (text_.size() - pos >= 16) {
        base_ = pos;
        mask_ = table_.searched_bytes(methods::load_16(p + pos));
      } else if (text_.size() >= 16) {
        base_ = text_.size() - 16;
        mask_ = table_.searched_bytes(methods::load_16(p + base_));
      } else {
        // A text shorter than sixteen bytes: zeros fill the rest, and are no places.
        base_ = 0;
        mask_ = table_.searched_bytes(methods::load_up_to_16(p, text_.size())) & ((1u << text_.size()) - 1);
      }
      block_end_ = std::min(base_ + 16, text_.size());
    }
#else
    while (pos < text_.size() && static_cast<unsigned char>(text_[pos]) < 0x80 &&
           !table_.searched(static_cast<unsigned char>(text_[pos]))) {
      ++pos;
    }
    return pos;
#endif
  }

 private:
  std::string_view text_;
  const TranslateTable& table_;
#if defined(__SSE2__)
  std::size_t base_ = 0;       // the block's first place
  std::size_t block_end_ = 0;  // the place after its last
  unsigned mask_ = 0;          // bit i: place base_ + i is searched
#endif
};

// The bytes of a result whose length is not known up front: on the stack while they are few, then
// in a growing heap block.
class TextSink {
 public:
  TextSink() = default;
  TextSink(const TextSink&) = delete;
  TextSink& operator=(const TextSink&) = delete;

  // Where the next `n` bytes go; the caller writes them and passes the end to `wrote`.
  char* room(std::size_t n) {
    if (n > static_cast<std::size_t>(end_ - out_)) grow(n);
    return out_;
  }
  void wrote(char* end) { out_ = end; }
  std::size_t size() const { return static_cast<std::size_t>(out_ - begin_); }
  std::string_view text() const { return {begin_, size()}; }

 private:
  void grow(std::size_t n) {
    const std::size_t used = size();
    std::string bigger(std::max(2 * (used + n), std::size_t{2 * kLocalBytes}), '\0');
    std::memcpy(bigger.data(), begin_, used);
    heap_.swap(bigger);
    begin_ = heap_.data();
    out_ = begin_ + used;
    end_ = begin_ + heap_.size();
  }

  static constexpr std::size_t kLocalBytes = 256;
  char local_[kLocalBytes];
  std::string heap_;
  char* begin_ = local_;
  char* out_ = local_;
  char* end_ = local_ + kLocalBytes;
};

bool is_code_point(std::int64_t cp) { return cp >= 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

}  // namespace

PyResult str_translate(std::string_view text, const PyValue& table) {
  if (text.empty()) return py_str_new("");
  if (!table.is(PyKind::Dict)) return unsupported_operand("translate");
  // Nothing runs script code while the table is read, so it is read in place.
  PyReadBorrow borrow(table);
  const TranslateTable mapping(table.dict().table);
  TextSink out;
  std::size_t copied = 0;  // the bytes of the text before this are written or dropped
  SearchedPlaces places(text, mapping);
  for (std::size_t pos = places.next(0); pos < text.size(); pos = places.next(pos)) {
    const std::size_t start = pos;
    const PyValue* value = mapping.find(text::next_char(text, pos));
    if (value == nullptr) continue;
    const std::string_view kept(text.data() + copied, start - copied);
    copied = pos;
    if (value->is(PyKind::Int)) {
      const std::int64_t cp = value->as_int();
      if (!is_code_point(cp)) return PyError::value("chr() arg not in range");
      char* at = put_text(out.room(kept.size() + U8_MAX_LENGTH), kept);
      std::size_t n = 0;
      U8_APPEND_UNSAFE(at, n, static_cast<UChar32>(cp));
      out.wrote(at + n);
    } else if (value->is(PyKind::Str)) {
      const std::string_view insert = value->str();
      if (out.size() + kept.size() + insert.size() > kMaxRepeatBytes) {
        return PyError::unsupported("str.translate result too large");
      }
      out.wrote(put_text(put_text(out.room(kept.size() + insert.size()), kept), insert));
    } else if (value->is_none()) {
      out.wrote(put_text(out.room(kept.size()), kept));
    } else {
      return PyError::type("character mapping must return integer, None or str");
    }
  }
  const std::string_view rest = text.substr(copied);
  out.wrote(put_text(out.room(rest.size()), rest));
  return methods::str_copy(out.text());
}

}  // namespace qv

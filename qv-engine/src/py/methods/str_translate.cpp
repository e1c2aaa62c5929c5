// str.translate: each character that the table maps is replaced by its value (None drops it, an
// int is a code point, a str is inserted as it is); the others are kept.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "py/methods/byte_blocks_internal.hpp"
#include "py/methods/methods.hpp"
#include "py/methods/str_text_internal.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

using methods::put_text;

bool is_code_point(std::int64_t cp) { return cp >= 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

// What went wrong at a mapped character, if anything.
enum class Fault : std::uint8_t { None, TooLarge, BadCode, BadKind };

PyError fault_error(Fault fault) {
  if (fault == Fault::BadCode) return PyError::value("chr() arg not in range");
  if (fault == Fault::BadKind) return PyError::type("character mapping must return integer, None or str");
  return PyError::unsupported("str.translate result too large");
}

#if defined(__SSE2__)
// What a mapped ASCII character turns into, read from its value once per call: its bytes when they
// are few, else the value itself (a longer str, or a value that is an error, raised only where a
// character maps to it, in text order).
struct Replacement {
  union {
    char bytes[16];        // held: an int's UTF-8 or a short str, the rest zero
    const PyValue* value;  // not held
  };
  bool held;
  std::int8_t advance;  // held: the replacement's size less one, how far it moves what follows
  // (No member has a constructor: a table of these by byte is left unwritten where unused.)
};

void read_replacement(const PyValue& value, Replacement& r) {
  r.held = true;
  std::memset(r.bytes, 0, sizeof r.bytes);
  std::size_t n = 0;
  if (value.is(PyKind::Str) && value.str().size() <= sizeof r.bytes) {
    n = value.str().size();
    put_text(r.bytes, value.str());
  } else if (value.is(PyKind::Int) && is_code_point(value.as_int())) {
    n = text::write_utf8(r.bytes, static_cast<char32_t>(value.as_int()));
  } else if (!value.is_none()) {
    r.held = false;
    r.value = &value;
  }
  r.advance = static_cast<std::int8_t>(static_cast<int>(n) - 1);
}
#endif

// What translate reads of its table: which characters it maps and to which value.
class TranslateTable {
 public:
  explicit TranslateTable(const PyDictTable& entries) : entries_(entries) {
    // A short table whose keys are all ints (the usual {ord('2'): ...}) is searched by comparing
    // numbers, in entry order as the table's own search would; ASCII characters that no key names
    // are then passed over without a search, and those it names find their entry by byte. With
    // other keys every character is searched.
    const std::size_t count = entries.size();
    if (count > kShortTable) return;
    std::size_t ascii_count = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const PyDictEntry& entry = entries[i];
      if (!entry.key.is_small_int()) return;
      const std::int64_t code = entry.key.small_int();
      codes_[i] = code;
      // The first entry of a code is the one the search finds.
      if (code < 0 || code >= 128 || searched(static_cast<unsigned char>(code))) continue;
      searched_ascii_[code >> 6] |= std::uint64_t{1} << (code & 63);
      ascii_entry_[code] = static_cast<std::uint8_t>(i);
#if defined(__SSE2__)
      ascii_codes_[ascii_count] = static_cast<std::uint8_t>(code);
      ascii_keys_[ascii_count] = _mm_set1_epi8(static_cast<char>(code));
#endif
      ++ascii_count;
    }
    ascii_count_ = ascii_count;
    code_count_ = count;
    int_keys_ = true;
  }

  // Whether every character must be searched; otherwise only those beyond ASCII and `searched`.
  bool searches_all() const { return !int_keys_; }
  bool searched(unsigned char ascii) const { return (searched_ascii_[ascii >> 6] >> (ascii & 63)) & 1; }
  // The value a `searched` ASCII character maps to.
  const PyValue& ascii_value(unsigned char searched_ascii) const {
    return entries_[ascii_entry_[searched_ascii]].value;
  }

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

#if defined(__SSE2__)
  // Bit i set where byte i of `bytes` is an ASCII key.
  unsigned key_bytes(__m128i bytes) const {
    __m128i found = _mm_setzero_si128();
    for (std::size_t k = 0; k < ascii_count_; ++k) found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, ascii_keys_[k]));
    return static_cast<unsigned>(_mm_movemask_epi8(found));
  }
  // Bit i set where byte i of `bytes` is beyond ASCII or an ASCII key.
  unsigned searched_bytes(__m128i bytes) const { return methods::bytes_beyond_ascii(bytes) | key_bytes(bytes); }

  // Reads what each ASCII key turns into, into a table by byte.
  void read_ascii_replacements(Replacement* by_byte) const {
    for (std::size_t k = 0; k < ascii_count_; ++k) {
      const unsigned char code = ascii_codes_[k];
      read_replacement(ascii_value(code), by_byte[code]);
    }
  }
#endif

 private:
  static constexpr std::size_t kShortTable = 16;
  const PyDictTable& entries_;
  bool int_keys_ = false;
  std::int64_t codes_[kShortTable];
  std::size_t code_count_ = 0;
  std::uint64_t searched_ascii_[2] = {0, 0};
  std::uint8_t ascii_entry_[128];  // written only where `searched`
  std::size_t ascii_count_ = 0;    // the ASCII keys
#if defined(__SSE2__)
  std::uint8_t ascii_codes_[kShortTable];
  __m128i ascii_keys_[kShortTable];
#endif
};

// The places of a text where a character that the table may map starts, left to right. Sixteen
// bytes are read at a time (a text's last bytes as its last sixteen), and their places are handed
// out one by one.
class SearchedPlaces {
 public:
  SearchedPlaces(std::string_view text, const TranslateTable& table) : text_(text), table_(table) {}

#if defined(__SSE2__)
  // Starts at a block read before: `mask` marks the searched places from `base` to `end`.
  void start_at(std::size_t base, unsigned mask, std::size_t end) {
    base_ = base;
    mask_ = mask;
    block_end_ = end;
  }
#endif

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
    const std::size_t capacity = std::max(2 * (used + n), std::size_t{2 * kLocalBytes});
    auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
    std::memcpy(bigger.get(), begin_, used);
    heap_ = std::move(bigger);
    begin_ = heap_.get();
    out_ = begin_ + used;
    end_ = begin_ + capacity;
  }

  static constexpr std::size_t kLocalBytes = 512;
  char local_[kLocalBytes];
  std::unique_ptr<char[]> heap_;
  char* begin_ = local_;
  char* out_ = local_;
  char* end_ = local_ + kLocalBytes;
};

// Writes the kept text before a mapped character, then what `value` maps it to: None drops it, an
// int is a code point, a str is inserted; any other value is a fault, as is a result past the size
// limit.
[[gnu::always_inline]] inline Fault put_value(TextSink& out, std::string_view kept, const PyValue& value) {
  if (value.is(PyKind::Str)) {
    const std::string_view insert = value.str();
    if (out.size() + kept.size() + insert.size() > kMaxRepeatBytes) return Fault::TooLarge;
    out.wrote(put_text(put_text(out.room(kept.size() + insert.size()), kept), insert));
  } else if (value.is(PyKind::Int)) {
    const std::int64_t cp = value.as_int();
    if (!is_code_point(cp)) return Fault::BadCode;
    char* at = put_text(out.room(kept.size() + text::kMaxUtf8Length), kept);
    out.wrote(at + text::write_utf8(at, static_cast<char32_t>(cp)));
  } else if (value.is_none()) {
    out.wrote(put_text(out.room(kept.size()), kept));
  } else {
    return Fault::BadKind;
  }
  return Fault::None;
}

#if defined(__SSE2__)
// The usual text, all ASCII, against a short table of int keys, sixteen bytes at a time. The
// blocks that hold no mapped byte are copied together when a block that does comes (or the end);
// such a block is written whole, then at each mapped byte its replacement, then the block's bytes
// after it over what followed. Stops at the first block holding a byte beyond ASCII, which is left
// to the character by character walk (`places` starts at it), and advances `pos` to where it
// stopped.
Fault translate_ascii_blocks(std::string_view text, const TranslateTable& table, TextSink& out, std::size_t& pos,
                             SearchedPlaces& places) {
  // A block's bytes with room after them, so that the bytes after any place of it load as sixteen.
  alignas(16) char block_bytes[32];
  _mm_store_si128(reinterpret_cast<__m128i*>(block_bytes + 16), _mm_setzero_si128());
  // The most that a block writes past its place in the result: sixteen replacements held in
  // place, then the sixteen bytes after the last.
  constexpr std::size_t kBlockRoom = 16 * sizeof Replacement::bytes + 16;
  // Below this result size no replacement held in place can pass the size limit; past it the walk
  // goes on, checking each.
  constexpr std::size_t kUncheckedSize = kMaxRepeatBytes - kBlockRoom;
  // What the ASCII keys turn into, by byte; read when the first is met.
  Replacement replacements[128];
  bool read = false;
  std::size_t kept = pos;  // the bytes from here to pos are not written yet, and none is mapped
  while (pos < text.size()) {
    const std::size_t len = std::min<std::size_t>(text.size() - pos, 16);
    const char* p = text.data() + pos;
    __m128i bytes;
    if (len == 16) {
      bytes = methods::load_16(p);
    } else if (text.size() >= 16) {
      // The text's last sixteen bytes, moved down past those already read.
      _mm_store_si128(reinterpret_cast<__m128i*>(block_bytes), methods::load_16(p + len - 16));
      bytes = methods::load_16(block_bytes + (16 - len));
    } else {
      bytes = methods::load_up_to_16(p, len);
    }
    // Zeros fill a short last block, and are no places.
    unsigned mapped = table.key_bytes(bytes) & ((1u << len) - 1);
    if (const unsigned beyond = methods::bytes_beyond_ascii(bytes); beyond != 0) {
      places.start_at(pos, beyond | mapped, pos + len);
      break;
    }
    if (mapped == 0) {
      pos += len;
      continue;
    }
    if (kept != pos) out.wrote(put_text(out.room(pos - kept), text.substr(kept, pos - kept)));
    kept = pos;
    if (out.size() > kUncheckedSize) break;
    if (!read) {
      table.read_ascii_replacements(replacements);
      read = true;
    }
    char* start = out.room(kBlockRoom);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(start), bytes);
    _mm_store_si128(reinterpret_cast<__m128i*>(block_bytes), bytes);
    // Byte i of the block goes to start + i + shift, once the replacements before it are written.
    std::ptrdiff_t shift = 0;
    // When a replacement is written apart: the block's bytes up to it, which the blocks go on after.
    std::size_t apart_after = 0;
    do {
      const std::size_t i = static_cast<unsigned>(__builtin_ctz(mapped));
      mapped &= mapped - 1;
      const Replacement& r = replacements[static_cast<unsigned char>(block_bytes[i])];
      char* at = start + (static_cast<std::ptrdiff_t>(i) + shift);
      if (!r.held) [[unlikely]] {
        // A longer str or a fault: written as the walk writes it.
        out.wrote(at);
        if (const Fault fault = put_value(out, {}, *r.value); fault != Fault::None) return fault;
        apart_after = i + 1;
        break;
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at), methods::load_16(r.bytes));
      shift += r.advance;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at + (r.advance + 1)), methods::load_16(block_bytes + i + 1));
    } while (mapped != 0);
    if (apart_after == 0) out.wrote(start + (static_cast<std::ptrdiff_t>(len) + shift));
    pos = kept = pos + (apart_after == 0 ? len : apart_after);
  }
  if (kept != pos) out.wrote(put_text(out.room(pos - kept), text.substr(kept, pos - kept)));
  return Fault::None;
}
#endif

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
#if defined(__SSE2__)
  if (!mapping.searches_all()) {
    const Fault fault = translate_ascii_blocks(text, mapping, out, copied, places);
    if (fault != Fault::None) return fault_error(fault);
    if (copied == text.size()) return methods::str_copy(out.text());
  }
#endif
  for (std::size_t pos = places.next(copied); pos < text.size(); pos = places.next(pos)) {
    const std::size_t start = pos;
    const PyValue* value;
    if (!mapping.searches_all() && static_cast<unsigned char>(text[pos]) < 0x80) {
      // Only the ASCII characters that the table maps are searched places.
      value = &mapping.ascii_value(static_cast<unsigned char>(text[pos]));
      ++pos;
    } else {
      value = mapping.find(text::next_char(text, pos));
      if (value == nullptr) continue;
    }
    const Fault fault = put_value(out, std::string_view(text.data() + copied, start - copied), *value);
    if (fault != Fault::None) return fault_error(fault);
    copied = pos;
  }
  const std::string_view rest = text.substr(copied);
  out.wrote(put_text(out.room(rest.size()), rest));
  return methods::str_copy(out.text());
}

}  // namespace qv

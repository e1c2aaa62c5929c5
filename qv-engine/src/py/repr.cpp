// repr() and str() of script values and the number and text printers they are built from.
#include <charconv>
#include <cmath>

#include "num/bignum.hpp"
#include "py/numbers_internal.hpp"
#include "py/py.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

// Bit lengths that decide the digit limit without converting: up to this many bits a number has at
// most 4,300 digits; beyond the upper bound it always has more.
constexpr std::size_t kAlwaysFitsBits = 14284;
// 10^4300, the smallest number of 4,301 digits, is 14,285 bits long, so every number of 14,284
// bits or fewer stays below it. Lengths between the two bounds have to be converted and counted.
constexpr std::size_t kNeverFitsBits = 14288;

// Lowercase hex, padded with zeros on the left: to_chars writes no leading zeros, so 7 with
// min_digits 2 becomes "07". A longer value is never cut; 32 bits need at most eight digits, which
// buf holds.
void append_hex(std::string& out, std::uint32_t value, int min_digits) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, value, 16);
  for (int n = static_cast<int>(r.ptr - buf); n < min_digits; ++n) out += '0';
  out.append(buf, r.ptr);
}

// Declared early because append_items and append_repr call each other to write nested containers.
void append_repr(const PyValue& v, std::string& out);

// A byte that a str's repr writes as it is (bytes from 128 up belong to characters that stay).
bool plain_repr_byte(unsigned char c, char quote) {
  return c >= 32 && c != 127 && c != '\\' && c != static_cast<unsigned char>(quote);
}

void append_str_repr(std::string_view t, std::string& out) {
  bool has_single = t.find('\'') != std::string_view::npos;
  bool has_double = t.find('"') != std::string_view::npos;
  // Double quotes are chosen only if they save escaping: it's gives "it's", while a text with both
  // kinds of quote goes in single quotes with its single quotes escaped.
  char quote = has_single && !has_double ? '"' : '\'';
  out += quote;
  for (std::size_t i = 0; i < t.size();) {
    // Runs of plain bytes are copied at once.
    std::size_t run = i;
    while (run < t.size() && plain_repr_byte(static_cast<unsigned char>(t[run]), quote)) ++run;
    out.append(t.data() + i, run - i);
    // Must come before t[run] is read: a run that reaches the end leaves no byte to escape.
    if (run == t.size()) break;
    char ch = t[run];
    auto c = static_cast<unsigned char>(ch);
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == static_cast<unsigned char>(quote)) {
      out += '\\';
      out += ch;
    } else {
      // What remains here is a control byte below 32 or byte 127, so two digits always suffice:
      // byte 27 gives \x1b.
      out += "\\x";
      append_hex(out, c, 2);
    }
    i = run + 1;
  }
  out += quote;
}

// The longest value, the minimum of int64, takes 20 characters with its sign, so buf cannot run
// out.
void append_int(std::int64_t n, std::string& out) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, r.ptr);
}

// The decimal digits of z; one within 64 bits is written without GMP's allocation.
void append_mpz(const mpz_class& z, std::string& out) {
  if (fits_int64(z.get_mpz_t())) {
    append_int(get_int64(z.get_mpz_t()), out);
  } else {
    out += z.get_str();
  }
}

void append_items(const std::vector<PyValue>& items, std::string& out) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    append_repr(items[i], out);
  }
}

// A real part of positive zero is left out, giving 2j. Negative zero also equals 0.0, so signbit
// is what keeps it in the parenthesised form, where its sign can be shown.
void append_complex(double re, double im, std::string& out) {
  if (re == 0.0 && !std::signbit(re)) {
    out += complex_part_repr(im);
    out += 'j';
    return;
  }
  out += '(';
  out += complex_part_repr(re);
  std::string part = complex_part_repr(im);
  // A negative imaginary part brings its own sign, as in (1-2j); any other text needs the plus to
  // separate the two parts.
  if (part[0] != '-') out += '+';
  out += part;
  out += "j)";
}

void append_repr(const PyValue& v, std::string& out) {
  switch (v.kind()) {
    case PyKind::None:
      out += "None";
      return;
    case PyKind::Bool:
      out += v.as_bool() ? "True" : "False";
      return;
    case PyKind::Int:
      append_int(v.as_int(), out);
      return;
    case PyKind::BigInt: {
      // Past the digit limit the conversion returns an error, but this function has no way to
      // report one, so the text gives the bit length instead.
      auto digits = bigint_to_decimal(v.bigint());
      if (digits.ok()) {
        out += digits.value();
      } else {
        out += "<int of ";
        out += std::to_string(bit_length(v.bigint()));
        out += " bits>";
      }
      return;
    }
    case PyKind::Float:
      append_float_repr(v.as_float(), out);
      return;
    case PyKind::Complex:
      append_complex(v.re(), v.im(), out);
      return;
    case PyKind::Fraction:
      out += "Fraction(";
      append_mpz(v.fraction().get_num(), out);
      out += ", ";
      append_mpz(v.fraction().get_den(), out);
      out += ')';
      return;
    case PyKind::Str:
      append_str_repr(v.str(), out);
      return;
    case PyKind::List: {
      // Held to the end of the block, so the borrow covers the recursive calls for the items as
      // well.
      PyReadBorrow borrow(v);
      out += '[';
      append_items(v.seq().items, out);
      out += ']';
      return;
    }
    case PyKind::Tuple: {
      const auto& items = v.seq().items;
      out += '(';
      append_items(items, out);
      // The comma tells a one-item tuple, (1,), from a parenthesised value; an empty one stays ().
      if (items.size() == 1) out += ',';
      out += ')';
      return;
    }
    case PyKind::Dict: {
      PyReadBorrow borrow(v);
      out += '{';
      bool first = true;
      for (const PyDictEntry& e : v.dict().table) {
        if (!first) out += ", ";
        first = false;
        append_repr(e.key, out);
        out += ": ";
        append_repr(e.value, out);
      }
      out += '}';
      return;
    }
    case PyKind::Set: {
      PyReadBorrow borrow(v);
      // An empty pair of braces is already the text of an empty dict.
      if (v.seq().items.empty()) {
        out += "set()";
        return;
      }
      out += '{';
      append_items(v.seq().items, out);
      out += '}';
      return;
    }
    case PyKind::Function:
      out += "<function>";
      return;
    default:
      out += v.kind_block().repr(v);
      return;
  }
}

}  // namespace

// The reservation below compares kinds as a range, so it depends on the container kinds lying
// between List and Set in PyKind.
std::string py_repr(const PyValue& v) {
  std::string out;
  // A container's text rarely fits the string's inline room: one allocation up front instead of
  // one per doubling.
  if (v.kind() >= PyKind::List && v.kind() <= PyKind::Set) out.reserve(64);
  append_repr(v, out);
  return out;
}

// Only a str and a Fraction differ from their repr: the str loses its quotes and escapes, and
// Fraction(3, 4) becomes 3/4, or just 3 when the denominator is 1. Strings inside a container keep
// their quotes, since the container goes through py_repr.
std::string py_str(const PyValue& v) {
  if (v.is(PyKind::Str)) return std::string(v.str());
  if (v.is(PyKind::Fraction)) {
    const mpq_class& q = v.fraction();
    if (q.get_den() == 1) return q.get_num().get_str();
    return q.get_num().get_str() + "/" + q.get_den().get_str();
  }
  return py_repr(v);
}

std::string int_to_decimal(std::int64_t n) {
  std::string out;
  append_int(n, out);
  return out;
}

// The bit length is checked first so that a huge number is refused without paying for its
// conversion.
PyResultOf<std::string> bigint_to_decimal(const mpz_class& n) {
  std::size_t bits = bit_length(n);
  if (bits <= kAlwaysFitsBits) return n.get_str();
  if (bits <= kNeverFitsBits) {
    std::string digits = n.get_str();
    // The minus sign is in the string but does not count as a digit.
    std::size_t count = digits.size() - (n < 0 ? 1 : 0);
    if (count <= kIntMaxStrDigits) return digits;
  }
  return PyError::value("Exceeds the limit (" + std::to_string(kIntMaxStrDigits) +
                        " digits) for integer string conversion; use sys.set_int_max_str_digits() to "
                        "increase the limit");
}

// Drops a trailing ".0", so 2.0 gives "2" while 1.5 is unchanged.
std::string complex_part_repr(double x) {
  std::string text = float_repr(x);
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

std::string str_repr(std::string_view t) {
  std::string out;
  out.reserve(t.size() + 2);
  append_str_repr(t, out);
  return out;
}

// Writes the kind's name alone, or Kind("message") if there is a message. Single quotes in the
// message stay as they are because the delimiters are double quotes.
void fmt_pyerror_debug(const PyError& error, std::string& sink) {
  sink += py_error_kind_name(error.kind);
  if (!error.has_message()) return;
  sink += "(\"";
  const std::string& m = error.message;
  for (std::size_t pos = 0; pos < m.size();) {
    std::size_t start = pos;
    // Advances pos past the character, so start to pos spans its bytes in the message.
    char32_t c = text::next_char(m, pos);
    switch (c) {
      case '"':
        sink += "\\\"";
        break;
      case '\\':
        sink += "\\\\";
        break;
      case '\t':
        sink += "\\t";
        break;
      case '\n':
        sink += "\\n";
        break;
      case '\r':
        sink += "\\r";
        break;
      case 0:
        sink += "\\0";
        break;
      default: {
        // Escapes major class C (controls, format characters, unassigned code points) and the line
        // and paragraph separators. Other spaces are copied unchanged.
        const text::GeneralCategory category = text::general_category(c);
        bool printable = c >= 32 && c != 127 && text::major_class(category) != 'C' &&
                         category != text::GeneralCategory::LineSeparator &&
                         category != text::GeneralCategory::ParagraphSeparator;
        if (printable) {
          sink.append(m, start, pos - start);
        } else {
          sink += "\\u{";
          append_hex(sink, static_cast<std::uint32_t>(c), 1);
          sink += '}';
        }
      }
    }
  }
  sink += "\")";
}

std::string pyerror_debug_text(const PyError& error) {
  std::string out;
  fmt_pyerror_debug(error, out);
  return out;
}

}  // namespace qv

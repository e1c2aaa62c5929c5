// format(value, spec) by the kind of the value.
#include <cstdlib>

#include "num/bignum.hpp"
#include "pyfmt/float_internal.hpp"
#include "pyfmt/pyfmt.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

// Returned for values and not thrown: the functions below hand this back as their PyResult when a
// precision exceeds the limit.
PyError precision_too_big() { return PyError::value("precision too big"); }

// Float path shared by floats, by integers under a float presentation and by Fractions. An
// excessive precision comes back as a flag on the FloatText, so the flag is tested before the text
// is used.
PyResult float_value_text(double x, std::string_view spec) {
  FloatText out = format_float_text(x, spec);
  if (out.precision_too_big) return precision_too_big();
  return py_str_new(out.text);
}

// format_int gets the first try, and as_double is looked at only on FloatFallback. A failed
// conversion to double therefore does no harm to a spec that format_int can write itself.
PyResult integer_text(bool negative, const mpz_class& magnitude, std::string_view spec,
                      const PyResultOf<double>& as_double) {
  IntFormatResult r = format_int(negative, magnitude, spec);
  switch (r.outcome) {
    case IntFormatResult::Outcome::Text:
      return py_str_new(r.text);
    case IntFormatResult::Outcome::Error:
      return PyError::value(std::move(r.text));
    case IntFormatResult::Outcome::FloatFallback:
      break;
  }
  if (!as_double.ok()) return as_double.error();
  return float_value_text(as_double.value(), spec);
}

PyResult small_int_text(std::int64_t n, std::string_view spec) {
  // The absolute value is taken after widening to mpz_class, because the magnitude of the smallest
  // int64, 2^63, does not fit an int64.
  mpz_class magnitude = mpz_from_int64(n);
  magnitude = abs(magnitude);
  return integer_text(n < 0, magnitude, spec, static_cast<double>(n));
}

PyResult bigint_text(const mpz_class& n, std::string_view spec) {
  // These four specs carry no width, sign or base, so the decimal digits are the whole answer and
  // a failure of bigint_to_decimal is passed on. Other specs go through format_int.
  if (spec.empty() || spec == "d" || spec == "," || spec == ",d") {
    PyResultOf<std::string> digits = bigint_to_decimal(n);
    if (!digits.ok()) return std::move(digits).error();
    if (!spec.empty() && spec[0] == ',') return py_str_new(group_thousands(digits.value()));
    return py_str_new(digits.value());
  }
  std::optional<double> x = bigint_to_double(n);
  // An overflow is stored here, not returned: it becomes the result only if integer_text needs the
  // double.
  PyResultOf<double> as_double = x ? PyResultOf<double>(*x) : PyResultOf<double>(PyError::overflow());
  return integer_text(sgn(n) < 0, abs(n), spec, as_double);
}

// N when the format spec is exactly a point, decimal digits and f; values beyond 64 bits read as the
// largest one.
std::optional<std::uint64_t> exact_fixed_decimals(std::string_view spec) {
  // The size test guarantees at least one digit between the point and the f, so ".f" is refused.
  if (spec.size() < 3 || spec.front() != '.' || spec.back() != 'f') return std::nullopt;
  std::uint64_t n = 0;
  for (char c : spec.substr(1, spec.size() - 2)) {
    if (!text::is_ascii_digit(c)) return std::nullopt;
    auto digit = static_cast<std::uint64_t>(c - '0');
    // The comparison asks whether n * 10 + digit would pass 2^64 - 1 without computing it. Once n
    // is at the maximum, further digits leave it there.
    n = n > (~std::uint64_t(0) - digit) / 10 ? ~std::uint64_t(0) : n * 10 + digit;
  }
  return n;
}

// A Fraction written exactly with n decimals.
std::string fraction_fixed_text(const mpq_class& q, std::uint64_t n) {
  mpz_class scale;
  // The caller has already held n to kMaxFormatDecimals, which bounds the size of this power and
  // of the zero padding below.
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(n));
  // num * 10^n over den, left unreduced: rounding needs only the floor division.
  mpq_class scaled;
  scaled.get_num() = q.get_num() * scale;
  scaled.get_den() = q.get_den();
  mpz_class rounded = fraction_round(scaled);
  std::string digits = mpz_class(abs(rounded)).get_str();
  // Zeros are added until one digit stands before the point. 1/20 with n = 2 rounds to 5, and "5"
  // becomes "005", written as "0.05".
  if (digits.size() <= n) digits.insert(0, static_cast<std::size_t>(n) + 1 - digits.size(), '0');
  // A negative value that rounds to zero keeps its sign: -1/1000 with two decimals gives "-0.00".
  std::string out = sgn(rounded) < 0 || (sgn(rounded) == 0 && sgn(q) < 0) ? "-" : "";
  std::size_t int_digits = digits.size() - static_cast<std::size_t>(n);
  out.append(digits, 0, int_digits);
  if (n > 0) {
    out += '.';
    out.append(digits, int_digits, std::string::npos);
  }
  return out;
}

PyResult fraction_text(const PyValue& v, std::string_view spec) {
  if (spec.empty()) return py_str_new(py_str(v));
  // Only a bare ".Nf" is written exactly. A spec with a width, a sign or another type goes through
  // a double below.
  if (std::optional<std::uint64_t> n = exact_fixed_decimals(spec)) {
    if (*n > kMaxFormatDecimals) return precision_too_big();
    return py_str_new(fraction_fixed_text(v.fraction(), *n));
  }
  PyResultOf<double> x = py_to_float(v);
  if (!x.ok()) return std::move(x).error();
  return float_value_text(x.value(), spec);
}

PyResult complex_text(double re, double im, std::string_view spec) {
  FloatText real = format_float_text(re, spec);
  FloatText imag = format_float_text(im, spec);
  if (real.precision_too_big || imag.precision_too_big) return precision_too_big();
  // The imaginary part follows the real one directly, so it needs an explicit sign: 1.5 and 2
  // under ".1f" give "1.5+2.0j".
  if (imag.text.empty() || (imag.text[0] != '-' && imag.text[0] != '+')) imag.text.insert(0, 1, '+');
  return py_str_new(real.text + imag.text + "j");
}

}  // namespace

PyResult py_format(const PyValue& v, std::string_view spec) {
  switch (v.kind()) {
    // An empty spec gives the word, any other spec treats the Bool as an integer, so "d" writes
    // True as "1".
    case PyKind::Bool:
      if (spec.empty()) return py_str_new(v.as_bool() ? "True" : "False");
      return small_int_text(v.small_int(), spec);
    case PyKind::Int:
      if (spec.empty()) return py_str_new(int_to_decimal(v.as_int()));
      return small_int_text(v.as_int(), spec);
    case PyKind::BigInt:
      return bigint_text(v.bigint(), spec);
    case PyKind::Float:
      return float_value_text(v.as_float(), spec);
    case PyKind::Complex:
      if (spec.empty()) return py_str_new(py_str(v));
      return complex_text(v.re(), v.im(), spec);
    case PyKind::Fraction:
      return fraction_text(v, spec);
    case PyKind::Str:
      if (spec.empty()) return v;
      break;
    default:
      if (spec.empty()) return py_str_new(py_str(v));
      break;
  }
  return PyError::unsupported("format spec " + std::string(spec) + " for this value");
}

}  // namespace qv

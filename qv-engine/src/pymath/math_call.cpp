// math.name(x): the argument becomes a double (after the exact cases of integers and Fractions),
// the domain is checked before the C library is called, and its overflows become errors.
#include <cmath>
#include <string>

#include "num/bignum.hpp"
#include "pymath/pymath.hpp"

namespace qv {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kLog10Of2 = 0.3010299956639812;

PyError domain_error() { return PyError::value("math domain error"); }

// Selects the branch of math_call that handles a function, and with it which results turn into
// errors.
enum class Rule {
  Plain,        // no domain test, no overflow test
  Overflowing,  // exp, expm1, sinh, cosh: NaN or infinity from a finite argument are errors
  Gamma,
  Integer,      // floor, ceil, trunc
  Predicate,    // isnan, isinf, isfinite
};

// One row of kFunctions. compute is null in the Gamma rows, and outside_domain is consulted only
// for Plain rows, so a test set on a row of another rule would have no effect.
struct MathFunction {
  std::string_view name;
  Rule rule;
  double (*compute)(double);
  bool (*outside_domain)(double);  // null: every argument is in the domain
};

// Comparisons with NaN are false, so NaN passes this test and the next one and reaches the C
// function.
bool negative(double x) { return x < 0; }
bool not_positive(double x) { return x <= 0; }
bool infinite(double x) { return std::isinf(x); }
// Written as a negation so that NaN, for which the comparison is false, counts as outside.
bool beyond_unit_or_nan(double x) { return !(std::fabs(x) <= 1); }
// The ends -1 and 1 are included because atanh is infinite there.
bool at_least_unit(double x) { return std::fabs(x) >= 1; }

double c_sqrt(double x) { return std::sqrt(x); }
double c_exp(double x) { return std::exp(x); }
double c_expm1(double x) { return std::expm1(x); }
double c_log(double x) { return std::log(x); }
double c_log2(double x) { return std::log2(x); }
double c_log10(double x) { return std::log10(x); }
double c_log1p(double x) { return std::log1p(x); }
double c_sin(double x) { return std::sin(x); }
double c_cos(double x) { return std::cos(x); }
double c_tan(double x) { return std::tan(x); }
double c_asin(double x) { return std::asin(x); }
double c_acos(double x) { return std::acos(x); }
double c_atan(double x) { return std::atan(x); }
double c_sinh(double x) { return std::sinh(x); }
double c_cosh(double x) { return std::cosh(x); }
double c_tanh(double x) { return std::tanh(x); }
double c_asinh(double x) { return std::asinh(x); }
double c_acosh(double x) { return std::acosh(x); }
double c_atanh(double x) { return std::atanh(x); }
double c_erf(double x) { return std::erf(x); }
double c_erfc(double x) { return std::erfc(x); }
double c_fabs(double x) { return std::fabs(x); }
double c_floor(double x) { return std::floor(x); }
double c_ceil(double x) { return std::ceil(x); }
double c_trunc(double x) { return std::trunc(x); }
double to_radians(double x) { return x * kRadiansPerDegree; }
double to_degrees(double x) { return x * kDegreesPerRadian; }
// The three predicates return 1.0 or 0.0 to share the signature of compute; math_call turns the
// number back into a Bool.
double is_nan(double x) { return std::isnan(x) ? 1.0 : 0.0; }
double is_inf(double x) { return std::isinf(x) ? 1.0 : 0.0; }
double is_finite(double x) { return std::isfinite(x) ? 1.0 : 0.0; }

// A new one-argument function needs a row here with a fitting rule. The logarithm and rounding
// names are also listed in is_log and is_integer_function, which math_call consults before this
// table, so the lists must agree.
const MathFunction kFunctions[] = {
    {"sqrt", Rule::Plain, c_sqrt, negative},
    {"exp", Rule::Overflowing, c_exp, nullptr},
    {"expm1", Rule::Overflowing, c_expm1, nullptr},
    {"log", Rule::Plain, c_log, not_positive},
    {"log2", Rule::Plain, c_log2, not_positive},
    {"log10", Rule::Plain, c_log10, not_positive},
    {"log1p", Rule::Plain, c_log1p, [](double x) { return x <= -1; }},
    {"sin", Rule::Plain, c_sin, infinite},
    {"cos", Rule::Plain, c_cos, infinite},
    {"tan", Rule::Plain, c_tan, infinite},
    {"asin", Rule::Plain, c_asin, beyond_unit_or_nan},
    {"acos", Rule::Plain, c_acos, beyond_unit_or_nan},
    {"atan", Rule::Plain, c_atan, nullptr},
    {"sinh", Rule::Overflowing, c_sinh, nullptr},
    {"cosh", Rule::Overflowing, c_cosh, nullptr},
    {"tanh", Rule::Plain, c_tanh, nullptr},
    {"asinh", Rule::Plain, c_asinh, nullptr},
    {"acosh", Rule::Plain, c_acosh, [](double x) { return x < 1; }},
    {"atanh", Rule::Plain, c_atanh, at_least_unit},
    {"erf", Rule::Plain, c_erf, nullptr},
    {"erfc", Rule::Plain, c_erfc, nullptr},
    {"gamma", Rule::Gamma, nullptr, nullptr},  // math_gamma: errors of its own
    {"lgamma", Rule::Gamma, nullptr, nullptr},
    {"fabs", Rule::Plain, c_fabs, nullptr},
    {"floor", Rule::Integer, c_floor, nullptr},
    {"ceil", Rule::Integer, c_ceil, nullptr},
    {"trunc", Rule::Integer, c_trunc, nullptr},
    {"isnan", Rule::Predicate, is_nan, nullptr},
    {"isinf", Rule::Predicate, is_inf, nullptr},
    {"isfinite", Rule::Predicate, is_finite, nullptr},
    {"radians", Rule::Plain, to_radians, nullptr},
    {"degrees", Rule::Plain, to_degrees, nullptr},
};

// Returns a pointer into the static table, or null for a name it does not hold.
const MathFunction* find_function(std::string_view name) {
  for (const MathFunction& f : kFunctions) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

bool is_log(std::string_view name) { return name == "log" || name == "log2" || name == "log10"; }
bool is_integer_function(std::string_view name) { return name == "floor" || name == "ceil" || name == "trunc"; }

// log, log2 or log10 of a positive integer too large for a double: from its bit length and
// leading bits, x = t * 2^m with 0.5 <= t < 1.
PyResult big_log(std::string_view name, const mpz_class& x) {
  // Zero does not arrive here, because math_call sends only integers that have no double value.
  if (sgn(x) < 0) return domain_error();
  auto m = static_cast<double>(bit_length(x));
  mpz_class power;
  // power is 2^m with m the bit length of x. Since x lies from 2^(m-1) up to but not including
  // 2^m, the ratio fits a double however large x is.
  mpz_setbit(power.get_mpz_t(), bit_length(x));
  double t = *ratio_to_double(x, power);
  // A ratio just below 1 can round up to 1.0, as may happen for 2^2000 - 1. Replacing 1.0 * 2^m by
  // 0.5 * 2^(m+1) keeps the value and restores the range of t.
  if (t == 1.0) {
    t = 0.5;
    m += 1.0;
  }
  // Each branch uses log(t * 2^m) = log(t) + m * log(2) in its own base. For x = 2^2000, m is 2001
  // and t is 0.5, so log2 gives -1 + 2001 = 2000.
  if (name == "log10") return PyValue::floating(std::log10(t) + m * kLog10Of2);
  if (name == "log2") return PyValue::floating(std::log2(t) + m * 1.0);
  return PyValue::floating(std::log(t) + m * std::log(2.0));
}

// floor, ceil or trunc of a Fraction, exactly.
PyValue fraction_integer(std::string_view name, const mpq_class& q) {
  // The three GMP divisions differ only in rounding: -7/2 gives -4 for floor, -3 for ceil and -3
  // for trunc. A name other than floor or ceil is taken as trunc, so the caller checks the name
  // first.
  mpz_class r;
  if (name == "floor") {
    mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  } else if (name == "ceil") {
    mpz_cdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  } else {
    mpz_tdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  }
  return py_int_from_bigint(std::move(r));
}

// Translates the two outcomes of MathError: Domain becomes the usual domain error, Range an
// overflow.
PyResult gamma_result(MathResult r) {
  if (const double* x = std::get_if<double>(&r)) return PyValue::floating(*x);
  if (std::get<MathError>(r) == MathError::Domain) return domain_error();
  return PyError::overflow();
}

}  // namespace

// Exact cases come first, since converting to a double may lose digits or fail. What remains is
// converted, looked up by name and handled by its rule.
PyResult math_call(std::string_view name, const PyValue& x) {
  if (x.is(PyKind::BigInt)) {
    // Only a BigInt without a double value takes this route; a smaller one uses the ordinary C
    // logarithm below.
    if (is_log(name) && !bigint_to_double(x.bigint())) return big_log(name, x.bigint());
    // The value is already an integer, so floor, ceil and trunc return it untouched.
    if (is_integer_function(name)) return x;
  }
  if (x.is(PyKind::Fraction) && is_integer_function(name)) return fraction_integer(name, x.fraction());

  PyResultOf<double> converted = py_to_float(x);
  // The argument is converted before the name is looked up, so a value that cannot become a double
  // reports that error even under an unknown name.
  if (!converted.ok()) return std::move(converted).error();
  const double v = converted.value();
  const MathFunction* f = find_function(name);
  if (f == nullptr) return PyError::unsupported("math." + std::string(name));

  switch (f->rule) {
    case Rule::Gamma:
      return gamma_result(name == "gamma" ? math_gamma(v) : math_lgamma(v));
    case Rule::Integer:
      // The original value is returned rather than v, because a double cannot hold every integer
      // above 2^53; 2^53 + 1 would change.
      if (x.is(PyKind::Int)) return x;
      // NaN and the infinities have no integer value, so they are refused before py_int sees them.
      if (std::isnan(v)) return PyError::value("cannot convert float NaN to integer");
      if (std::isinf(v)) return PyError::overflow();
      return py_int(PyValue::floating(f->compute(v)));
    case Rule::Predicate:
      return PyValue::boolean(f->compute(v) != 0.0);
    case Rule::Overflowing: {
      double r = f->compute(v);
      // Only a finite argument can raise an error here: exp(1000) overflows, while exp of infinity
      // is properly infinity.
      if (std::isfinite(v) && std::isnan(r)) return domain_error();
      if (std::isfinite(v) && std::isinf(r)) return PyError::overflow();
      return PyValue::floating(r);
    }
    case Rule::Plain:
      break;
  }
  // The test precedes the call because the C library would answer some of these with an infinity
  // or NaN: log(0) gives minus infinity there, but a domain error here.
  if (f->outside_domain != nullptr && f->outside_domain(v)) return domain_error();
  return PyValue::floating(f->compute(v));
}

}  // namespace qv

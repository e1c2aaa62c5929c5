// Numeric conversions and iteration.
#include <cmath>

#include "panic/panic.hpp"
#include "num/bignum.hpp"
#include "py/py.hpp"
#include "py/values_internal.hpp"
#include "text/text.hpp"

namespace qv {

// Turns script values into C++ numbers and into sequences of items, reporting an unsuitable kind
// as an error result. The numeric conversions stand alone and choose their route by kind.
// Iteration has two forms: py_iterate takes a snapshot of the items, while py_iter builds a PyIter
// that walks a list in place or owns such a snapshot, and py_iter_next is called on it until it
// returns nothing.
PyResultOf<double> py_to_float(const PyValue& v) {
  switch (v.kind()) {
    case PyKind::Bool:
      return v.as_bool() ? 1.0 : 0.0;
    case PyKind::Int:
      return static_cast<double>(v.as_int());
    case PyKind::BigInt: {
      std::optional<double> x = bigint_to_double(v.bigint());
      if (!x) return PyError::overflow();
      return *x;
    }
    case PyKind::Float:
      return v.as_float();
    case PyKind::Fraction: {
      // Terms below 2^53 are exact doubles, and one division rounds their quotient to nearest,
      // ties to even, as the general conversion does.
      const mpq_class& q = v.fraction();
      if (mpz_sizeinbase(q.get_num_mpz_t(), 2) <= 53 && mpz_sizeinbase(q.get_den_mpz_t(), 2) <= 53) {
        return mpz_get_d(q.get_num_mpz_t()) / mpz_get_d(q.get_den_mpz_t());
      }
      std::optional<double> x = rational_to_double(q);
      // A Fraction beyond the doubles becomes an infinity of its sign, whereas a BigInt of that
      // size is an overflow error.
      if (!x) return sgn(v.fraction()) < 0 ? -HUGE_VAL : HUGE_VAL;
      return *x;
    }
    case PyKind::Expr:
    case PyKind::Mpf:
    case PyKind::Poly:
    case PyKind::Pattern:
    case PyKind::Match:
      return v.kind_block().to_float(v);
    default:
      return PyError::type("a number is required");
  }
}

PyResultOf<mpq_class> float_as_ratio(double x) {
  if (std::isnan(x)) return PyError::value("cannot convert NaN to integer ratio");
  if (std::isinf(x)) return PyError::overflow();
  int exponent = 0;
  double fraction = std::frexp(x, &exponent);  // x = fraction * 2^exponent, 0.5 <= |fraction| < 1
  // 53 bits of the significand as an integer: exact for normal and subnormal doubles.
  auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  mpq_class q;
  mpz_class m = mpz_from_int64(mantissa);
  if (exponent >= 0) {
    // q starts as 0/1, so its denominator is already right: 2^60 has mantissa 2^52 and exponent 8,
    // and shifts back to 2^60.
    mpz_mul_2exp(q.get_num_mpz_t(), m.get_mpz_t(), static_cast<mp_bitcnt_t>(exponent));
  } else {
    q.get_num() = m;
    mpz_class den;
    mpz_ui_pow_ui(den.get_mpz_t(), 2, static_cast<unsigned long>(-exponent));
    q.get_den() = den;
    // GMP expects lowest terms. 0.75 arrives as 3 * 2^51 over 2^53 and is reduced to 3/4; zero
    // arrives as 0 over 2^53 and becomes 0/1.
    q.canonicalize();
  }
  return q;
}

// A Float is refused even when it is whole. A BigInt gets an error of its own, as it is an integer
// but too wide.
PyResultOf<std::int64_t> py_to_index(const PyValue& v) {
  switch (v.kind()) {
    case PyKind::Bool:
      return std::int64_t(v.as_bool());
    case PyKind::Int:
      return v.as_int();
    case PyKind::BigInt:
      return PyError::unsupported("an integer beyond 64 bits");
    default:
      return PyError::type("an integer is required");
  }
}

PyResultOf<std::vector<PyValue>> py_iterate(const PyValue& v) {
  std::vector<PyValue> out;
  switch (v.kind()) {
    case PyKind::Str: {
      std::string_view s = v.str();
      for (std::size_t pos = 0; pos < s.size();) {
        std::size_t start = pos;
        pos += text::utf8_char_length(static_cast<unsigned char>(s[pos]));
        out.push_back(py_str_new(s.substr(start, pos - start)));
      }
      return out;
    }
    case PyKind::List:
    case PyKind::Set: {
      PyReadBorrow borrow(v);
      out = py_item_storage(v.seq().items.size());
      out.assign(v.seq().items.begin(), v.seq().items.end());
      return out;
    }
    case PyKind::Tuple:
      out = py_item_storage(v.seq().items.size());
      out.assign(v.seq().items.begin(), v.seq().items.end());
      return out;
    case PyKind::Dict: {
      PyReadBorrow borrow(v);
      out.reserve(v.dict().table.size());
      for (const PyDictEntry& e : v.dict().table) out.push_back(e.key);
      return out;
    }
    default:
      return PyError::type("object is not iterable");
  }
}

PyIter PyIter::owned(std::vector<PyValue> items) {
  PyIter it;
  it.items_ = std::move(items);
  return it;
}

// Keeps the list itself, not a copy of its items. The kind is checked because py_iter_next
// recognises a shared iterator by list_ being a list.
PyIter PyIter::shared(const PyValue& list) {
  if (!list.is(PyKind::List)) panic("a shared iterator walks a list");
  PyIter it;
  it.list_ = list;
  return it;
}

PyResultOf<PyIter> py_iter(const PyValue& v) {
  if (v.is(PyKind::List)) return PyIter::shared(v);
  auto items = py_iterate(v);
  if (!items.ok()) return std::move(items).error();
  return PyIter::owned(std::move(items).value());
}

std::optional<PyValue> py_iter_next(PyIter& it) {
  if (it.list_.is(PyKind::List)) {
    // The borrow lasts for one step and the size is read anew each time, so items appended during
    // the walk are met too.
    PyReadBorrow borrow(it.list_);
    const auto& items = it.list_.seq().items;
    std::size_t i = it.pos_++;
    if (i < items.size()) return items[i];
    return std::nullopt;
  }
  if (it.pos_ >= it.items_.size()) return std::nullopt;
  // The item is moved out, not copied; pos_ has passed the slot, so it is not read again.
  return std::move(it.items_[it.pos_++]);
}

}  // namespace qv

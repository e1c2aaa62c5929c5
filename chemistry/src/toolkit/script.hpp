// Script code in C++: the toolkit and the procedures are Python-shaped code whose every step is a
// runtime operation. `Py` is a value or the first error met on the way to it; its operators call
// the runtime (`py_add`, `py_lt`, ...), so each + - * / < <= counts its work step and keeps
// Python's promotion rules, and an operand that already failed makes the operation fail with that
// error without running it. `PY_TRY` ends the enclosing function with the error of a failed step;
// `PY_TRUE` reads a condition for `if` and `while`. Statements keep the order of the script; a
// step with side effects (an append, a call) goes on its own line, since C++ leaves the order of
// operands of one expression open.
//
//   Py a = float_(x), b = float_(y);                 // a = float(x); b = float(y)
//   Py m = max(abs(a), abs(b));                      // m = max(abs(a), abs(b))
//   if (PY_TRUE(m == 0)) return Py(0.0);             // if m == 0: return 0.0
//   return abs(a - b) / m;                           // return abs(a - b) / m
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "num/bignum.hpp"
#include "py/methods/methods.hpp"
#include "py/py.hpp"

namespace chem {

using qv::PyError;
using qv::PyKind;
using qv::PyResult;
using qv::PyStatus;
using qv::PyValue;

// A script value or the error that stopped its computation.
class Py {
 public:
  Py() : r_(PyValue::none()) {}
  Py(PyValue v) : r_(std::move(v)) {}
  Py(PyError e) : r_(std::move(e)) {}
  Py(PyResult r) : r_(std::move(r)) {}
  // bool gives a bool, other integers an int, floating-point numbers a float.
  template <std::integral T>
  Py(T v) : r_(make_integral(v)) {}
  template <std::floating_point T>
  Py(T v) : r_(PyValue::floating(static_cast<double>(v))) {}
  // Text gives a str (valid UTF-8 expected).
  Py(const char* text) : r_(qv::py_str_new(text)) {}
  Py(std::string_view text) : r_(qv::py_str_new(text)) {}
  Py(const std::string& text) : r_(qv::py_str_new(text)) {}

  bool ok() const { return r_.ok(); }
  // The value; the caller has checked ok().
  const PyValue& value() const& { return r_.value(); }
  PyValue value() && { return std::move(r_).value(); }
  const PyError& error() const& { return r_.error(); }
  PyError error() && { return std::move(r_).error(); }
  PyKind kind() const { return r_.value().kind(); }
  bool is(PyKind k) const { return ok() && r_.value().is(k); }

  operator PyResult() const& { return r_; }
  operator PyResult() && { return std::move(r_); }
  const PyResult& result() const { return r_; }

  // x[key], and x[start:stop] with None (kNone) for an absent bound.
  Py operator[](const Py& key) const;
  Py slice(const Py& start, const Py& stop) const;
  // x.name(args...).
  template <class... A>
  Py method(qv::PyMethodName name, const A&... args) const;
  // x(args...): calls a function value (Type "object is not callable" for other kinds).
  template <class... A>
  Py operator()(const A&... args) const;

 private:
  template <class T>
  static PyResult make_integral(T v) {
    if constexpr (std::same_as<T, bool>) {
      return PyValue::boolean(v);
    } else if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
      if (v > static_cast<T>(INT64_MAX)) return qv::py_int_from_bigint(qv::mpz_from_uint64(static_cast<std::uint64_t>(v)));
      return PyValue::integer(static_cast<std::int64_t>(v));
    } else {
      return PyValue::integer(static_cast<std::int64_t>(v));
    }
  }
  PyResult r_;
};

// None, for absent slice bounds and `is` tests.
inline const Py kNone{};

// ---------------------------------------------------------------------------------------------
// Early return and conditions

namespace script_detail {
inline bool failed(const Py& r) { return !r.ok(); }
template <class T>
bool failed(const qv::PyResultOf<T>& r) { return !r.ok(); }
inline bool failed(const PyStatus& s) { return s.has_value(); }

inline PyError error_of(Py&& r) { return std::move(r).error(); }
template <class T>
PyError error_of(qv::PyResultOf<T>&& r) { return std::move(r).error(); }
inline PyError error_of(PyStatus&& s) { return std::move(*s); }

inline Py value_of(Py&& r) { return std::move(r); }
template <class T>
T value_of(qv::PyResultOf<T>&& r) { return std::move(r).value(); }
inline void value_of(PyStatus&&) {}

// A Py, PyResult, PyResultOf<T> or PyStatus, taken by value so that the macro owns it.
inline Py own(Py r) { return r; }
inline Py own(PyResult r) { return Py(std::move(r)); }
template <class T>
qv::PyResultOf<T> own(qv::PyResultOf<T> r) { return r; }
inline PyStatus own(PyStatus s) { return s; }
}  // namespace script_detail

// The value of a step (a Py for a Py or PyResult, T for a PyResultOf<T>, nothing for a PyStatus);
// a failed step returns its error from the enclosing function, whose result type takes a
// PyError (Py, PyResult, PyResultOf<T>, PyStatus).
#define PY_TRY(...)                                                                  \
  ({                                                                                 \
    auto py_try_step_ = ::chem::script_detail::own(__VA_ARGS__);                     \
    if (::chem::script_detail::failed(py_try_step_))                                 \
      return ::chem::script_detail::error_of(std::move(py_try_step_));               \
    ::chem::script_detail::value_of(std::move(py_try_step_));                        \
  })

// Python's truth value of a step, for `if (PY_TRUE(x < y))`; a failed step returns its error.
#define PY_TRUE(...) ::qv::py_truthy(PY_TRY(::chem::Py(__VA_ARGS__)).value())

// ---------------------------------------------------------------------------------------------
// Operators: the runtime's, in Python's meaning. A failed operand gives its error (the left one
// first) and the operation does not run.

namespace script_detail {
inline Py apply(const Py& a, const Py& b, PyResult (*op)(const PyValue&, const PyValue&)) {
  if (!a.ok()) return a;
  if (!b.ok()) return b;
  return op(a.value(), b.value());
}
inline PyResult add(const PyValue& a, const PyValue& b) { return qv::py_add(a, b); }
inline PyResult sub(const PyValue& a, const PyValue& b) { return qv::py_sub(a, b); }
inline PyResult mul(const PyValue& a, const PyValue& b) { return qv::py_mul(a, b); }
inline PyResult truediv(const PyValue& a, const PyValue& b) { return qv::py_truediv(a, b); }
inline PyResult floordiv(const PyValue& a, const PyValue& b) { return qv::py_floordiv(a, b); }
inline PyResult lt(const PyValue& a, const PyValue& b) { return qv::py_lt(a, b); }
inline PyResult le(const PyValue& a, const PyValue& b) { return qv::py_le(a, b); }
inline PyResult gt(const PyValue& a, const PyValue& b) { return qv::py_lt(b, a); }
inline PyResult ge(const PyValue& a, const PyValue& b) { return qv::py_le(b, a); }
inline PyResult eq(const PyValue& a, const PyValue& b) { return PyValue::boolean(qv::py_equal(a, b)); }
inline PyResult ne(const PyValue& a, const PyValue& b) { return PyValue::boolean(!qv::py_equal(a, b)); }
}  // namespace script_detail

inline Py operator+(const Py& a, const Py& b) { return script_detail::apply(a, b, script_detail::add); }
inline Py operator-(const Py& a, const Py& b) { return script_detail::apply(a, b, script_detail::sub); }
inline Py operator*(const Py& a, const Py& b) { return script_detail::apply(a, b, script_detail::mul); }
inline Py operator/(const Py& a, const Py& b) { return script_detail::apply(a, b, script_detail::truediv); }
inline Py operator<(const Py& a, const Py& b) { return script_detail::apply(a, b, script_detail::lt); }
inline Py operator<=(const Py& a, const Py& b) { return script_detail::apply(a, b, script_detail::le); }
// a > b is b < a and a >= b is b <= a, as Python reflects them.
inline Py operator>(const Py& a, const Py& b) { return script_detail::apply(a, b, script_detail::gt); }
inline Py operator>=(const Py& a, const Py& b) { return script_detail::apply(a, b, script_detail::ge); }
// == and != never fail on values (`py_equal`) and count no step. Templates, so that `x == 0`
// prefers the written order over C++20's reversed candidate.
template <class B>
  requires std::constructible_from<Py, const B&>
Py operator==(const Py& a, const B& b) {
  return script_detail::apply(a, Py(b), script_detail::eq);
}
template <class B>
  requires std::constructible_from<Py, const B&>
Py operator!=(const Py& a, const B& b) {
  return script_detail::apply(a, Py(b), script_detail::ne);
}
// a // b.
inline Py floordiv(const Py& a, const Py& b) { return script_detail::apply(a, b, script_detail::floordiv); }
// a ** b.
inline Py pow(const Py& a, const Py& b) { return script_detail::apply(a, b, qv::py_pow); }
// -a.
inline Py operator-(const Py& a) { return a.ok() ? Py(qv::py_neg(a.value())) : a; }
// not a (a bool).
inline Py operator!(const Py& a) { return a.ok() ? Py(!qv::py_truthy(a.value())) : a; }
// a += b: a list is extended in place.
inline Py& operator+=(Py& a, const Py& b) {
  a = script_detail::apply(a, b, qv::py_iadd);
  return a;
}

// ---------------------------------------------------------------------------------------------
// Calls

namespace script_detail {
// The argument values, or the first failed argument's error.
template <class... A>
qv::PyResultOf<std::vector<PyValue>> values(const A&... args) {
  std::vector<PyValue> out;
  out.reserve(sizeof...(A));
  std::optional<PyError> error;
  [[maybe_unused]] auto take = [&](const Py& a) {
    if (error) return;
    if (a.ok())
      out.push_back(a.value());
    else
      error = a.error();
  };
  (take(Py(args)), ...);
  if (error) return std::move(*error);
  return out;
}
}  // namespace script_detail

// f(args...) for a C++ function of PyValues (a toolkit function, a runtime builtin): the
// arguments are checked first, so a failed argument stops the call.
template <class F, class... A>
Py call(F&& f, const A&... args) {
  auto vals = script_detail::values(args...);
  if (!vals.ok()) return std::move(vals).error();
  return [&]<std::size_t... I>(std::index_sequence<I...>) -> Py {
    return Py(f(vals.value()[I]...));
  }(std::index_sequence_for<A...>{});
}

template <class... A>
Py Py::method(qv::PyMethodName name, const A&... args) const {
  if (!ok()) return *this;
  auto vals = script_detail::values(args...);
  if (!vals.ok()) return std::move(vals).error();
  return qv::py_call_method(value(), name, std::span<const PyValue>(vals.value()));
}

template <class... A>
Py Py::operator()(const A&... args) const {
  if (!ok()) return *this;
  auto vals = script_detail::values(args...);
  if (!vals.ok()) return std::move(vals).error();
  return qv::py_call(value(), vals.value().data(), vals.value().size());
}

// A nested function or lambda as a real function value: `def<N>(body)` where body takes N Py
// parameters and returns a Py. Missing arguments are None, surplus arguments are ignored; the
// body's captures are the function's environment (values are shared, not copied).
template <std::size_t N, class F>
PyValue def(F body) {
  return qv::py_function_new([body = std::move(body)](const PyValue* args, std::size_t count) -> PyResult {
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> PyResult {
      return Py(body((I < count ? Py(args[I]) : Py())...));
    }(std::make_index_sequence<N>{});
  });
}

// A nested function that calls itself reaches itself through a cell, so that no cycle keeps it
// alive: make the cell, capture it, and fill it once the function exists.
//   qv::FunctionCell cell = qv::new_function_cell();
//   Py walk = def<1>([cell](Py depth) -> Py { ... recall(cell)(depth + 1) ... });
//   qv::set_function_cell(cell, walk.value());
// Unsupported "a recursive inner function called after its scope ended" once the function is gone.
Py recall(const qv::FunctionCell& cell);

// ---------------------------------------------------------------------------------------------
// Builtins

Py len(const Py& x);
Py abs(const Py& x);
Py float_(const Py& x);                 // float(x)
Py int_(const Py& x);                   // int(x)
Py str(const Py& x);                    // str(x)
Py format(const Py& x, std::string_view spec = {});
Py min(const Py& a, const Py& b);
Py max(const Py& a, const Py& b);
Py min(const Py& iterable);
Py max(const Py& iterable);
Py sum(const Py& iterable);
Py fsum(const Py& iterable);
Py sorted(const Py& iterable, bool reverse = false);
Py zip(const Py& a, const Py& b);
Py enumerate(const Py& iterable);
Py gcd(const Py& a, const Py& b);
Py round_(const Py& x);                 // round(x): the nearest int, ties to the even one
Py fraction(const Py& x);               // Fraction(x)
Py denominator(const Py& x);            // x.denominator
Py set(const Py& iterable);             // set(iterable)
Py in(const Py& item, const Py& container);  // item in container (a bool)
Py math(std::string_view name, const Py& x);  // math.name(x)
// x is y.
Py is(const Py& a, const Py& b);
// callable(x).
bool callable(const PyValue& x);

// re.name(pattern, args...): compile, match, search, fullmatch, split, findall, sub.
Py re_call(std::string_view name, const Py& pattern, std::span<const Py> args);
template <class... A>
Py re(std::string_view name, const Py& pattern, const A&... args) {
  std::array<Py, sizeof...(A)> list{Py(args)...};
  return re_call(name, pattern, std::span<const Py>(list));
}

// f"..." : each text piece as written, each Py piece formatted with the empty spec (its str()).
// Pieces are joined directly, as an f-string joins them, without counted steps.
template <class... A>
Py fstr(const A&... pieces);

// The error a script raises: raise ValueError(message) with a str message (or its error).
Py value_error(const Py& message);

// Containers from items; a failed item gives its error.
Py list_of(std::initializer_list<Py> items);
Py tuple_of(std::initializer_list<Py> items);
Py dict_of(std::initializer_list<std::pair<Py, Py>> entries);
Py list_from(std::vector<PyValue> items);

// The items of an iterable (for-loops): for (Py item : PY_TRY(iterate(xs))) ...
qv::PyResultOf<std::vector<Py>> iterate(const Py& iterable);
// a, b = value: exactly N items, else Value "unpack".
template <std::size_t N>
qv::PyResultOf<std::array<Py, N>> unpack(const Py& value) {
  auto items = iterate(value);
  if (!items.ok()) return std::move(items).error();
  if (items.value().size() != N) return PyError::value("unpack");
  std::array<Py, N> out;
  for (std::size_t i = 0; i < N; ++i) out[i] = std::move(items.value()[i]);
  return out;
}

// x[key] = v (a list or dict; Type for others).
PyStatus setitem(const Py& container, const Py& key, const Py& v);

// ---------------------------------------------------------------------------------------------

namespace script_detail {
void append_piece(std::string& out, std::optional<PyError>& error, const Py& piece);
void append_piece(std::string& out, std::optional<PyError>& error, const char* text);
void append_piece(std::string& out, std::optional<PyError>& error, std::string_view text);
void append_piece(std::string& out, std::optional<PyError>& error, const std::string& text);
}  // namespace script_detail

template <class... A>
Py fstr(const A&... pieces) {
  std::string out;
  std::optional<PyError> error;
  (script_detail::append_piece(out, error, pieces), ...);
  if (error) return std::move(*error);
  return Py(out);
}

}  // namespace chem

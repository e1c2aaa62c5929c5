/*
 * Carries out the steps of script code on Py values: indexing, slicing, builtins, containers,
 * iteration and f-string pieces. The common path is to test the operands in a fixed order, hand
 * back the first error found, and otherwise pass the bare values to the runtime and wrap what it
 * returns. Because errors travel as ordinary results, a chain of steps can be written without a
 * test after each one; the first failure comes out at the end.
 */
#include "toolkit/script.hpp"

#include "py/methods/methods.hpp"
#include "pyfmt/pyfmt.hpp"
#include "pymath/pymath.hpp"
#include "pyre/pyre.hpp"

namespace chem {

namespace {
// Shared path of the one-argument builtins whose runtime function returns a PyResult; a failed x
// comes back unchanged and op is not called.
Py unary(const Py& x, PyResult (*op)(const PyValue&)) {
  if (!x.ok()) return x;
  return op(x.value());
}

// Builds a container of the item values, or gives the first failed item's error.
template <class Range>
qv::PyResultOf<std::vector<PyValue>> item_values(const Range& items) {
  // Values are copied in argument order and the first failure ends the loop, so callers get a full
  // vector or an error, not a partial one.
  std::vector<PyValue> out;
  out.reserve(items.size());
  for (const Py& item : items) {
    if (!item.ok()) return item.error();
    out.push_back(item.value());
  }
  return out;
}
}  // namespace

Py Py::operator[](const Py& key) const {
  if (!ok()) return *this;
  if (!key.ok()) return key;
  return qv::py_getitem(value(), key.value());
}

namespace {
// Has three outcomes: an error, an empty optional for None, or an index. Keeping None apart from 0
// matters, since s.slice(kNone, 1) and s.slice(1, kNone) leave out different ends.
qv::PyResultOf<std::optional<std::int64_t>> slice_bound(const Py& bound) {
  if (!bound.ok()) return bound.error();
  if (bound.value().is_none()) return std::optional<std::int64_t>();
  auto index = qv::py_to_index(bound.value());
  if (!index.ok()) return std::move(index).error();
  return std::optional<std::int64_t>(index.value());
}
}  // namespace

// The start is converted before the stop, so when both are bad the error of the start is reported.
Py Py::slice(const Py& start, const Py& stop) const {
  if (!ok()) return *this;
  auto from = slice_bound(start);
  if (!from.ok()) return std::move(from).error();
  auto to = slice_bound(stop);
  if (!to.ok()) return std::move(to).error();
  return qv::py_slice(value(), from.value(), to.value());
}

Py recall(const qv::FunctionCell& cell) {
  PyValue f = qv::read_function_cell(cell);
  // The error is returned as a Py, so in recall(cell)(s, i) the call operator passes it on instead
  // of calling anything.
  if (f.is_none()) return PyError::unsupported("a recursive inner function called after its scope ended");
  return f;
}

Py len(const Py& x) { return unary(x, qv::py_len); }
Py abs(const Py& x) { return unary(x, qv::py_abs); }
Py float_(const Py& x) { return unary(x, qv::py_float); }
Py int_(const Py& x) { return unary(x, qv::py_int); }
// The runtime gives plain text here rather than a PyResult, so this cannot go through unary.
Py str(const Py& x) {
  if (!x.ok()) return x;
  return Py(qv::py_str(x.value()));
}
Py format(const Py& x, std::string_view spec) {
  if (!x.ok()) return x;
  return qv::py_format(x.value(), spec);
}

// The number of values carries the meaning, as in Python: one value is an iterable to search, two
// are the candidates themselves. A caller must therefore not add or drop an argument.
static Py min_max(std::initializer_list<Py> args, bool want_max) {
  auto vals = item_values(args);
  if (!vals.ok()) return std::move(vals).error();
  return qv::py_min_max(vals.value().data(), vals.value().size(), want_max);
}
Py min(const Py& a, const Py& b) { return min_max({a, b}, false); }
Py max(const Py& a, const Py& b) { return min_max({a, b}, true); }
Py min(const Py& iterable) { return min_max({iterable}, false); }
Py max(const Py& iterable) { return min_max({iterable}, true); }

Py sum(const Py& iterable) {
  if (!iterable.ok()) return iterable;
  return qv::py_sum(iterable.value(), nullptr);
}
Py fsum(const Py& iterable) { return unary(iterable, qv::py_fsum); }
Py sorted(const Py& iterable, bool reverse) {
  if (!iterable.ok()) return iterable;
  return qv::py_sorted(iterable.value(), reverse);
}
Py zip(const Py& a, const Py& b) { return script_detail::apply(a, b, qv::py_zip); }
Py enumerate(const Py& iterable) { return unary(iterable, qv::py_enumerate); }
Py gcd(const Py& a, const Py& b) { return script_detail::apply(a, b, qv::py_gcd); }
Py round_(const Py& x) { return x.ok() ? Py(qv::py_round(x.value())) : x; }
Py fraction(const Py& x) {
  if (!x.ok()) return x;
  return qv::fraction_new(&x.value(), 1);
}
Py denominator(const Py& x) { return unary(x, qv::py_denominator); }
Py set(const Py& iterable) { return unary(iterable, qv::py_set_new); }
// The item is checked for failure first, as it is written first in a script, though the runtime
// takes the container first.
Py in(const Py& item, const Py& container) {
  if (!item.ok()) return item;
  if (!container.ok()) return container;
  auto r = qv::py_contains(container.value(), item.value());
  if (!r.ok()) return std::move(r).error();
  return Py(r.value());
}
Py math(std::string_view name, const Py& x) {
  if (!x.ok()) return x;
  return qv::math_call(name, x.value());
}
Py is(const Py& a, const Py& b) {
  if (!a.ok()) return a;
  if (!b.ok()) return b;
  return Py(qv::py_is(a.value(), b.value()));
}
// Takes a PyValue, so a failed step has to be dealt with before this test, and the answer is a
// plain bool usable without PY_TRUE.
bool callable(const PyValue& x) { return x.is(PyKind::Function); }

Py re_call(std::string_view name, const Py& pattern, std::span<const Py> args) {
  if (!pattern.ok()) return pattern;
  auto vals = item_values(args);
  if (!vals.ok()) return std::move(vals).error();
  return qv::re_call(name, pattern.value(), std::span<const PyValue>(vals.value()));
}

// Every path gives a failed Py: the error of the message itself if building it failed, else a new
// error made from its text, with a message that is not a str converted first.
static Py raise(PyError (*make)(std::string), const Py& message) {
  if (!message.ok()) return message;
  if (!message.is(PyKind::Str)) return make(qv::py_str(message.value()));
  return make(std::string(message.value().str()));
}
Py value_error(const Py& message) { return raise(PyError::value, message); }

Py list_of(std::initializer_list<Py> items) {
  auto vals = item_values(items);
  if (!vals.ok()) return std::move(vals).error();
  return qv::py_list_new(std::move(vals).value());
}
Py tuple_of(std::initializer_list<Py> items) {
  auto vals = item_values(items);
  if (!vals.ok()) return std::move(vals).error();
  return qv::py_tuple_new(std::move(vals).value());
}
Py dict_of(std::initializer_list<std::pair<Py, Py>> entries) {
  std::vector<qv::PyDictEntry> out;
  out.reserve(entries.size());
  for (const auto& [k, v] : entries) {
    // All keys and values are checked before the dict is created, each key ahead of its own value.
    if (!k.ok()) return k;
    if (!v.ok()) return v;
    out.push_back({k.value(), v.value()});
  }
  // Later duplicates replace earlier values in place, as a dict display does.
  Py dict = qv::py_dict_new({});
  for (auto& e : out) {
    // Storing can still fail, for example on a key that cannot be hashed; the partly filled dict
    // is then dropped.
    if (auto st = qv::py_setitem(dict.value(), e.key, e.value)) return std::move(*st);
  }
  return dict;
}
Py list_from(std::vector<PyValue> items) { return qv::py_list_new(std::move(items)); }

// The items are collected into a vector before the loop body runs, so the loop walks that vector
// and not the live container.
qv::PyResultOf<std::vector<Py>> iterate(const Py& iterable) {
  if (!iterable.ok()) return iterable.error();
  auto items = qv::py_iterate(iterable.value());
  if (!items.ok()) return std::move(items).error();
  std::vector<Py> out;
  out.reserve(items.value().size());
  for (auto& v : items.value()) out.emplace_back(std::move(v));
  return out;
}

// An empty status means success; the container, key and value are checked in that order and
// nothing is stored if one has failed.
PyStatus setitem(const Py& container, const Py& key, const Py& v) {
  if (!container.ok()) return container.error();
  if (!key.ok()) return key.error();
  if (!v.ok()) return v.error();
  return qv::py_setitem(container.value(), key.value(), v.value());
}

namespace script_detail {
// Called once for each piece of an fstr, left to right, with out and error shared between the
// calls. Once error is set, later pieces leave both alone, so the first failure is the one
// reported.
void append_piece(std::string& out, std::optional<PyError>& error, const Py& piece) {
  if (error) return;
  if (!piece.ok()) {
    error = piece.error();
    return;
  }
  // A str is appended as it stands; other kinds are formatted first, so the pieces "n=" and 3 give
  // "n=3".
  if (piece.is(PyKind::Str)) {
    out += piece.value().str();
    return;
  }
  auto text = qv::py_format(piece.value(), "");
  if (!text.ok()) {
    error = std::move(text).error();
    return;
  }
  out += text.value().str();
}
// The overloads for raw text spare it the trip through a Py. This one also settles string
// literals, which would otherwise convert equally well to Py, string_view and string and make the
// call ambiguous.
void append_piece(std::string& out, std::optional<PyError>& error, const char* text) {
  if (!error) out += text;
}
void append_piece(std::string& out, std::optional<PyError>& error, std::string_view text) {
  if (!error) out += text;
}
void append_piece(std::string& out, std::optional<PyError>& error, const std::string& text) {
  if (!error) out += text;
}
}  // namespace script_detail

}  // namespace chem

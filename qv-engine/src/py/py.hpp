// The script runtime's values and operators. Every script value is a `PyValue`: a kind tag and two
// machine words, scalars in place and everything else a reference to a shared, reference-counted
// block. Copying a `PyValue` shares its block (a list changed through one copy is changed for all);
// counts are plain integers, so values never leave the thread that made them. Operations never
// throw for script errors: they return a `PyResult`, a value or a `PyError`. A broken invariant
// (a conflicting borrow) is a `qv::Panic`.
//
// This header holds what the other modules use: the values, their makers and payloads, errors and
// results, the kind block through which the runtime reaches the kinds other modules make, printing,
// equality, conversions, the operators and builtins that scripts call, and the per-thread work
// budget. The runtime's own parts live in values_internal.hpp (values built in place, the function
// block's layout, the for-loop iterator), compare_internal.hpp (hashing, ordering, searching by
// equality) and numbers_internal.hpp (number limits, conversions and powers).
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "json/json.hpp"
#include "num/float_text.hpp"
#include "py/input_value.hpp"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Kinds and errors

enum class PyKind : std::uint8_t {
  None,
  Bool,
  Int,
  BigInt,
  Float,
  Complex,
  Fraction,
  Str,
  List,
  Tuple,
  Dict,
  Set,
  Function,
  Pattern,  // re.Pattern
  Match,    // re.Match
  Expr,     // symbolic expression
  Poly,
  Mpf,
};
inline constexpr int kPyKindCount = 18;

// The name messages print for a kind ("int" for both int and big int).
std::string_view py_type_name(PyKind kind);

enum class PyErrorKind : std::uint8_t { Value, ZeroDivision, Overflow, Type, Key, Index, Unsupported, Other };

// A script error. ZeroDivision, Overflow and Index carry no message.
struct PyError {
  PyErrorKind kind = PyErrorKind::Other;
  std::string message;

  static PyError value(std::string m) { return {PyErrorKind::Value, std::move(m)}; }
  static PyError zero_division() { return {PyErrorKind::ZeroDivision, {}}; }
  static PyError overflow() { return {PyErrorKind::Overflow, {}}; }
  static PyError type(std::string m) { return {PyErrorKind::Type, std::move(m)}; }
  static PyError key(std::string key_repr) { return {PyErrorKind::Key, std::move(key_repr)}; }
  static PyError index() { return {PyErrorKind::Index, {}}; }
  static PyError unsupported(std::string m) { return {PyErrorKind::Unsupported, std::move(m)}; }
  static PyError other(std::string m) { return {PyErrorKind::Other, std::move(m)}; }

  bool has_message() const {
    return kind != PyErrorKind::ZeroDivision && kind != PyErrorKind::Overflow && kind != PyErrorKind::Index;
  }
  bool operator==(const PyError&) const = default;
};

// "Value", "ZeroDivision", ... as the diagnostic form names them.
std::string_view py_error_kind_name(PyErrorKind kind);
// Type "unsupported operand for {}" with the operator text.
PyError unsupported_operand(std::string_view op);

// A value of type T or a `PyError`.
template <class T>
class [[nodiscard]] PyResultOf {
 public:
  // The value is built straight in place, with no parameter copy in between: a fresh value read
  // back from that copy right after it was written costs a stall at nearly every step.
  PyResultOf(const T& value) : v_(std::in_place_index<0>, value) {}
  PyResultOf(T&& value) : v_(std::in_place_index<0>, std::move(value)) {}
  PyResultOf(PyError error) : v_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return v_.index() == 0; }
  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  PyError& error() & { return std::get<1>(v_); }
  const PyError& error() const& { return std::get<1>(v_); }
  PyError&& error() && { return std::get<1>(std::move(v_)); }

 private:
  std::variant<T, PyError> v_;
};

// Success or an error (the work step, in-place changes).
using PyStatus = std::optional<PyError>;

// ---------------------------------------------------------------------------------------------
// Shared blocks

// Head of every shared block: strong count, then weak count (one for all strong references
// together, plus one per weak reference; only function blocks get weak references).
struct PyBlock {
  std::uint64_t strong = 1;
  std::uint64_t weak = 1;
};

class PyValue;
struct PySeqBlock;
struct PyDictBlock;
struct PyFunctionOps;
class PyKindBlock;

// The payload of a str: the text bytes follow this header (no terminating zero).
struct PyStrBlock : PyBlock {
  char* bytes() { return reinterpret_cast<char*>(this + 1); }
  const char* bytes() const { return reinterpret_cast<const char*>(this + 1); }
};

struct PyBigIntBlock : PyBlock {
  mpz_class value;  // never within the signed 64-bit range
};

struct PyFractionBlock : PyBlock {
  mpq_class value;  // lowest terms, positive denominator
};

// ---------------------------------------------------------------------------------------------
// PyValue

class PyValue {
 public:
  PyValue() noexcept : kind_(PyKind::None) { w_.raw = RawWords{0, 0}; }
  PyValue(const PyValue& other) noexcept : kind_(other.kind_), w_(other.w_) { retain(); }
  PyValue(PyValue&& other) noexcept : kind_(other.kind_), w_(other.w_) {
    other.kind_ = PyKind::None;
  }
  PyValue& operator=(const PyValue& other) noexcept {
    PyValue copy(other);
    swap(copy);
    return *this;
  }
  PyValue& operator=(PyValue&& other) noexcept {
    PyValue moved(std::move(other));
    swap(moved);
    return *this;
  }
  ~PyValue() {
    // The count is dropped here, so that letting go of a value someone else still holds costs no call.
    if (shared() && --w_.ref.block->strong == 0) destroy();
  }
  void swap(PyValue& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(w_, other.w_);
  }

  // Scalars, made in place.
  static PyValue none() { return PyValue(); }
  static PyValue boolean(bool b) { return PyValue(PyKind::Bool, RawWords{b, 0}); }
  static PyValue integer(std::int64_t i) { return PyValue(PyKind::Int, RawWords{i, 0}); }
  static PyValue floating(double x) { return PyValue(PyKind::Float, RawDoubles{x, 0.0}); }
  static PyValue complex(double re, double im) { return PyValue(PyKind::Complex, RawDoubles{re, im}); }
  // Takes over a block whose strong count already stands for this value. For the kinds whose
  // block type has no maker of its own (re.Pattern, re.Match, Expr, Poly, mpf).
  static PyValue adopt_kind_block(PyKind kind, PyKindBlock* block);

  PyKind kind() const { return kind_; }
  bool is(PyKind k) const { return kind_ == k; }
  bool is_none() const { return kind_ == PyKind::None; }
  // bool or int: a value that fits a 64-bit integer without allocation.
  bool is_small_int() const { return kind_ == PyKind::Bool || kind_ == PyKind::Int; }
  bool is_integer() const { return is_small_int() || kind_ == PyKind::BigInt; }

  // Accessors of one kind; the caller has checked the kind.
  bool as_bool() const { return w_.i != 0; }
  std::int64_t as_int() const { return w_.i; }
  // bool or int as a 64-bit integer (a bool is stored as 0 or 1).
  std::int64_t small_int() const { return w_.i; }
  double as_float() const { return w_.f; }
  double re() const { return w_.c.re; }
  double im() const { return w_.c.im; }
  const mpz_class& bigint() const { return static_cast<const PyBigIntBlock*>(w_.ref.block)->value; }
  const mpq_class& fraction() const { return static_cast<const PyFractionBlock*>(w_.ref.block)->value; }
  std::string_view str() const {
    return {static_cast<const PyStrBlock*>(w_.ref.block)->bytes(), static_cast<std::size_t>(w_.ref.aux)};
  }
  // list, tuple and set payloads.
  inline PySeqBlock& seq() const;
  inline PyDictBlock& dict() const;
  // re.Pattern, re.Match, Expr, Poly, mpf.
  inline PyKindBlock& kind_block() const;
  const PyFunctionOps* function_ops() const { return reinterpret_cast<const PyFunctionOps*>(w_.ref.aux); }
  PyBlock* block() const { return shared() ? w_.ref.block : nullptr; }

  // True for the kinds that refer to a shared block.
  bool shared() const { return kind_ == PyKind::BigInt || kind_ >= PyKind::Fraction; }

 private:
  friend struct PyValueAccess;
  // The payload is written with one 16-byte store: a copy reads it back with one 16-byte load,
  // and a load that spans several narrower stores cannot be forwarded from them and stalls. A
  // value is made and copied right away at nearly every step, so this matters. The attributes
  // stand before the `=`: after the type, clang keeps the vector's own 16-byte alignment, and the
  // value would take four words.
  using RawWords [[gnu::vector_size(16), gnu::aligned(8)]] = std::int64_t;
  using RawDoubles [[gnu::vector_size(16), gnu::aligned(8)]] = double;
  PyValue(PyKind kind, RawWords raw) noexcept : kind_(kind) { w_.raw = raw; }
  PyValue(PyKind kind, RawDoubles raw) noexcept : kind_(kind) { w_.raw_doubles = raw; }
  PyValue(PyKind kind, PyBlock* block, std::uint64_t aux) noexcept
      : PyValue(kind, RawWords{reinterpret_cast<std::int64_t>(block), static_cast<std::int64_t>(aux)}) {}
  void retain() const noexcept {
    if (shared()) ++w_.ref.block->strong;
  }
  // Frees the block of a value whose strong count has dropped to 0.
  void destroy() noexcept;

  struct Ref {
    PyBlock* block;
    std::uint64_t aux;  // str: byte length; function: its operation table
  };
  struct Pair {
    double re, im;
  };
  union Words {
    RawWords raw;
    RawDoubles raw_doubles;
    std::int64_t i;
    double f;
    Pair c;
    Ref ref;
  };
  PyKind kind_;
  Words w_;
};

using PyResult = PyResultOf<PyValue>;

// ---------------------------------------------------------------------------------------------
// Containers and borrows

// Borrow state of a list, dict or set: 0 idle, n > 0 readers, -1 one writer.
struct PySeqBlock : PyBlock {
  std::int64_t borrow = 0;
  std::vector<PyValue> items;
};

struct PyDictEntry {
  PyValue key;
  PyValue value;
};

// Positions 0, 1, 2, ... of keys, found by `py_hash`; keys without a hash are kept apart and
// compared one by one. A search gives the first position whose key equals the one sought.
class PyKeyIndex {
 public:
  bool empty() const { return hashes_.empty(); }
  void clear();
  // Indexes `key` at the next position.
  void add(const PyValue& key);
  // Room for `count` keys in all, so that adding up to that many never rebuilds the index.
  void reserve(std::size_t count);
  // The first position p whose key (entries[p].key, items[p]) equals `key`, or npos.
  std::size_t find(const PyValue& key, std::span<const PyDictEntry> entries) const;
  std::size_t find(const PyValue& key, std::span<const PyValue> items) const;

 private:
  template <class KeyAt>
  std::size_t find_by(const PyValue& key, KeyAt key_at) const;
  void place(std::uint32_t pos);

  std::vector<std::uint64_t> hashes_;    // per position; kNoHash for a key without one
  std::vector<std::uint32_t> slots_;     // open addressing: position + 1, or 0 for a free slot
  std::vector<std::uint32_t> unhashed_;  // positions of keys without a hash, ascending
};

// A dict's entries in insertion order. A key is found with `py_equal`, the entry's key on the left;
// where two entries hold equal keys (a maker may keep both) the earlier one is found. A position
// counts entries in order and holds until the next change. Every use of a dict's entries goes
// through here, so that the way keys are found stays one piece of code.
class PyDictTable {
 public:
  static constexpr std::size_t npos = ~std::size_t(0);

  PyDictTable() = default;
  // The entries as given: equal keys are not merged.
  explicit PyDictTable(std::vector<PyDictEntry> entries);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const PyDictEntry* begin() const { return entries_.data(); }
  const PyDictEntry* end() const { return entries_.data() + entries_.size(); }
  const PyDictEntry& operator[](std::size_t pos) const { return entries_[pos]; }

  // Position of the first entry whose key equals `key`, or npos.
  std::size_t find(const PyValue& key) const;
  // Gives the entry at `pos` a new value and returns the old one.
  PyValue replace_value(std::size_t pos, PyValue value);
  // Adds an entry at the end; the caller knows that no key equals `key`, or wants both kept.
  void append(PyValue key, PyValue value);
  // An equal key keeps its place and takes the value; a new key goes to the end.
  void assign(const PyValue& key, PyValue value);
  // Removes the entry at `pos`; the others keep their order.
  PyDictEntry erase(std::size_t pos);
  // Empties the table and returns its entries in order.
  std::vector<PyDictEntry> take_entries();

 private:
  void reindex();

  std::vector<PyDictEntry> entries_;
  PyKeyIndex index_;  // built once the table passes a few entries; a short walk is faster below
};

struct PyDictBlock : PyBlock {
  std::int64_t borrow = 0;
  PyDictTable table;
};

// The panic of a borrow that conflicts with one at work (out of line: it never returns).
[[noreturn]] void py_borrow_conflict(bool write);

// Read access to a list, dict or set for the guard's lifetime; a writer at work is a panic.
// Inline: nearly every container method takes one.
class PyReadBorrow {
 public:
  explicit PyReadBorrow(std::int64_t& state) : state_(&state) {
    if (state < 0) [[unlikely]] py_borrow_conflict(false);
    ++state;
  }
  explicit inline PyReadBorrow(const PyValue& container);  // list, dict, set (a tuple needs none)
  ~PyReadBorrow() { --*state_; }
  PyReadBorrow(const PyReadBorrow&) = delete;
  PyReadBorrow& operator=(const PyReadBorrow&) = delete;

 private:
  std::int64_t* state_;
};

// Write access; any reader or writer at work is a panic.
class PyWriteBorrow {
 public:
  explicit PyWriteBorrow(std::int64_t& state) : state_(&state) {
    if (state != 0) [[unlikely]] py_borrow_conflict(true);
    state = -1;
  }
  explicit inline PyWriteBorrow(const PyValue& container);
  ~PyWriteBorrow() { *state_ = 0; }
  PyWriteBorrow(const PyWriteBorrow&) = delete;
  PyWriteBorrow& operator=(const PyWriteBorrow&) = delete;

 private:
  std::int64_t* state_;
};

// Makers. None fails; each makes one block with both counts at 1.
PyValue py_str_new(std::string_view text);  // text must be valid UTF-8
PyValue py_list_new(std::vector<PyValue> items);
// A list of the given items, made in storage a released short container left behind.
PyValue py_list_new(std::initializer_list<PyValue> items);
PyValue py_tuple_new(std::vector<PyValue> items);
PyValue py_dict_new(std::vector<PyDictEntry> entries);
// A set of items the caller knows to be pairwise unequal (`py_equal`).
PyValue py_set_from_distinct(std::vector<PyValue> items);

// Number of items of a list, tuple, set or dict, read under a borrow where one is needed.
std::size_t py_container_size(const PyValue& container);

// ---------------------------------------------------------------------------------------------
// Functions

// Operation table of a function value. Only `call` is used by the runtime; the environment is
// read-only during a call.
struct PyFunctionOps {
  void (*destroy)(void* env);
  std::size_t env_size;
  std::size_t env_align;
  PyResult (*call_once)(void* env, const PyValue* args, std::size_t count);
  PyResult (*call_mutable)(void* env, const PyValue* args, std::size_t count);
  PyResult (*call)(const void* env, const PyValue* args, std::size_t count);
};

struct PyFunctionBlock : PyBlock {};

// Allocates a function block for the table; the caller constructs the environment at `env`.
PyValue py_function_alloc(const PyFunctionOps* ops, void** env);

namespace detail {
template <class F>
struct PyFunctionTable {
  static void destroy(void* env) { static_cast<F*>(env)->~F(); }
  static PyResult call_mut(void* env, const PyValue* args, std::size_t n) {
    return (*static_cast<const F*>(env))(args, n);
  }
  static PyResult call(const void* env, const PyValue* args, std::size_t n) {
    return (*static_cast<const F*>(env))(args, n);
  }
  static constexpr PyFunctionOps ops{&destroy, sizeof(F), alignof(F), &call_mut, &call_mut, &call};
};
}  // namespace detail

// A function value whose environment is `f`, callable as f(const PyValue* args, size_t count).
template <class F>
PyValue py_function_new(F f) {
  void* env = nullptr;
  PyValue v = py_function_alloc(&detail::PyFunctionTable<F>::ops, &env);
  new (env) F(std::move(f));
  return v;
}

// Calls a function value (the caller has checked the kind).
PyResult py_function_invoke(const PyValue& function, const PyValue* args, std::size_t count);

// A shared cell holding a weak reference to a function: a local function that calls itself
// captures its cell instead of itself, so that no cycle keeps it alive.
struct PyFunctionCellBlock : PyBlock {
  std::int64_t borrow = 0;
  PyFunctionBlock* function = nullptr;
  const PyFunctionOps* ops = nullptr;
};

class FunctionCell {
 public:
  FunctionCell(const FunctionCell& other) noexcept : block_(other.block_) { ++block_->strong; }
  FunctionCell(FunctionCell&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  FunctionCell& operator=(FunctionCell other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~FunctionCell();
  PyFunctionCellBlock* block() const { return block_; }

 private:
  friend FunctionCell new_function_cell();
  explicit FunctionCell(PyFunctionCellBlock* block) : block_(block) {}
  PyFunctionCellBlock* block_;
};

FunctionCell new_function_cell();
// Stores a weak reference when `value` is a function; any other value leaves the cell as it was.
void set_function_cell(const FunctionCell& cell, const PyValue& value);
// The function the cell refers to while it lives, else None.
PyValue read_function_cell(const FunctionCell& cell);

// ---------------------------------------------------------------------------------------------
// Kinds made by other modules (re.Pattern, re.Match, Expr, Poly, mpf)

// The order of two values, or Incomparable.
enum class PyCompare : std::int8_t { Less = -1, Equal = 0, Greater = 1, Incomparable = 2 };

// The block of a value of the kinds 13 to 17. Its module derives from it and overrides what its
// kind supports; the defaults are what the runtime does for a kind that does not take part (a
// hook that declines, a Type error, null). Every operation that involves such a value reaches its
// module through here, so the runtime calls into those modules without depending on them.
class PyKindBlock : public PyBlock {
 public:
  PyKindBlock() = default;
  PyKindBlock(const PyKindBlock&) = delete;
  PyKindBlock& operator=(const PyKindBlock&) = delete;
  virtual ~PyKindBlock();

  // repr() and str() of the value.
  virtual std::string repr(const PyValue& self) const = 0;
  // Truth value; every such value is true unless its kind says otherwise.
  virtual bool truthy(const PyValue& self) const;
  // float() of the value: default Type "a number is required".
  virtual PyResultOf<double> to_float(const PyValue& self) const;
  // JSON form: default null.
  virtual Json to_json(const PyValue& self) const;
  // Unary minus, abs(), int(): default Type "unsupported operand for {}".
  virtual PyResult neg(const PyValue& self) const;
  virtual PyResult abs(const PyValue& self) const;
  virtual PyResult to_int(const PyValue& self) const;
  // Binary operator hook for + - * / ** ("+", "-", "*", "/", "**"), asked when this value is one
  // operand (a or b): nothing when the kind does not take the pair (the default), which must
  // leave everything unchanged.
  virtual std::optional<PyResult> binary_op(const PyValue& a, const PyValue& b, std::string_view op) const;
  // Equality with a value of any kind (this value is a or b): default false.
  virtual bool equal(const PyValue& a, const PyValue& b) const;
  // mpf only: both operands as arbitrary-precision floats and their order; Incomparable when one
  // does not convert or is a NaN (the default).
  virtual PyCompare mpf_compare(const PyValue& a, const PyValue& b) const;
  // self.name(*args): default Unsupported "method .{name}".
  virtual PyResult call_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) const;
  // self[key]: default Type "object is not subscriptable".
  virtual PyResult subscript(const PyValue& self, const PyValue& key) const;
};

inline PySeqBlock& PyValue::seq() const { return *static_cast<PySeqBlock*>(w_.ref.block); }
inline PyDictBlock& PyValue::dict() const { return *static_cast<PyDictBlock*>(w_.ref.block); }
inline PyReadBorrow::PyReadBorrow(const PyValue& c)
    : PyReadBorrow(c.is(PyKind::Dict) ? c.dict().borrow : c.seq().borrow) {}
inline PyWriteBorrow::PyWriteBorrow(const PyValue& c)
    : PyWriteBorrow(c.is(PyKind::Dict) ? c.dict().borrow : c.seq().borrow) {}
inline PyKindBlock& PyValue::kind_block() const { return *static_cast<PyKindBlock*>(w_.ref.block); }

// ---------------------------------------------------------------------------------------------
// Printing

// The widest padding a format spec or a str method (center, ljust, zfill, ...) may ask for.
inline constexpr std::uint64_t kMaxFormatWidth = 1048576;

std::string py_repr(const PyValue& v);
std::string py_str(const PyValue& v);
std::string int_to_decimal(std::int64_t n);
PyResultOf<std::string> bigint_to_decimal(const mpz_class& n);
std::string str_repr(std::string_view text);
// Writes the diagnostic form of an error: Value("message") or ZeroDivision.
void fmt_pyerror_debug(const PyError& error, std::string& sink);
std::string pyerror_debug_text(const PyError& error);

// ---------------------------------------------------------------------------------------------
// Equality and truthiness

// Byte equality of two texts; short ones are compared in place, without a call: from 4 to 16
// bytes as two overlapping words of each text (its first and its last bytes), below byte by byte.
inline bool same_text(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
  auto same_word = [&]<class Word>(Word, std::size_t at) {
    Word x, y;
    std::memcpy(&x, a.data() + at, sizeof x);
    std::memcpy(&y, b.data() + at, sizeof y);
    return x == y;
  };
  if (n >= 8) return same_word(std::uint64_t{}, 0) && same_word(std::uint64_t{}, n - 8);
  if (n >= 4) return same_word(std::uint32_t{}, 0) && same_word(std::uint32_t{}, n - 4);
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}
bool py_equal_general(const PyValue& a, const PyValue& b);
// a == b. Two texts or two ints, the keys and items searched most, are compared here; every other
// pair by `py_equal_general`.
inline bool py_equal(const PyValue& a, const PyValue& b) {
  if (a.kind() == b.kind()) {
    if (a.is(PyKind::Str)) return a.block() == b.block() || same_text(a.str(), b.str());
    if (a.is(PyKind::Int)) return a.as_int() == b.as_int();
  }
  return py_equal_general(a, b);
}
bool py_truthy(const PyValue& v);
// mpf only: a and b as arbitrary-precision floats and their order; Incomparable when one does not
// convert or is a NaN.
PyCompare mpf_compare(const PyValue& a, const PyValue& b);

// ---------------------------------------------------------------------------------------------
// Conversions and iteration

PyResultOf<double> py_to_float(const PyValue& v);
PyResultOf<mpq_class> float_as_ratio(double x);
PyResultOf<std::int64_t> py_to_index(const PyValue& v);
PyResultOf<std::vector<PyValue>> py_iterate(const PyValue& v);

// ---------------------------------------------------------------------------------------------
// Procedure boundary

PyValue input_to_py(const InputValue& input);
Json py_to_json(const PyValue& v);

// ---------------------------------------------------------------------------------------------
// Arithmetic

// Largest result of a list repetition, in items, and of a text that an operation builds larger than
// what it was given (str repetition and concatenation, replace, join and translate, re.sub), in
// bytes: 8,388,608 of either. Beyond it a repetition is refused with Unsupported "repetition result
// too large", a concatenation with "concatenation result too large", the others with "str.{name}
// result too large" or "re.{name} result too large", before the result is built.
inline constexpr std::size_t kMaxRepeatItems = std::size_t(1) << 23;
inline constexpr std::size_t kMaxRepeatBytes = kMaxRepeatItems;
// Largest list a method builds from a text (str.split, re.split, re.findall), in items: 1,048,576.
// Each item is a text of its own, some ten times the memory of a repeated item, so a list of
// 8,388,608 of them would take gigabytes; beyond it the call is refused with "str.{name} result too
// large" or "re.{name} result too large" before any item is built.
inline constexpr std::size_t kMaxTextListItems = std::size_t(1) << 20;

PyValue py_int_from_bigint(mpz_class n);
PyValue py_fraction_new(mpq_class q);  // q in lowest terms (mpq canonical form)

inline PyResult py_add(const PyValue& a, const PyValue& b);
inline PyResult py_sub(const PyValue& a, const PyValue& b);
inline PyResult py_mul(const PyValue& a, const PyValue& b);
inline PyResult py_truediv(const PyValue& a, const PyValue& b);
inline PyResult py_floordiv(const PyValue& a, const PyValue& b);
PyResult py_neg(const PyValue& a);

// ---------------------------------------------------------------------------------------------
// Comparison operators (a > b is b < a; a >= b is b <= a)

inline PyResult py_lt(const PyValue& a, const PyValue& b);
inline PyResult py_le(const PyValue& a, const PyValue& b);

// ---------------------------------------------------------------------------------------------
// Work budget, per thread

struct WorkBudget {
  std::uint64_t counter = 0;
  std::uint64_t limit = ~std::uint64_t(0);
  bool exceeded = false;
};
extern constinit thread_local WorkBudget work_budget_slot;

PyError work_limit_error();
// Counts one step; Unsupported "work limit" once the counter passes the limit.
[[nodiscard]] inline PyStatus work_budget_step() {
  WorkBudget& b = work_budget_slot;
  if (++b.counter <= b.limit) [[likely]] return std::nullopt;
  b.exceeded = true;
  return work_limit_error();
}
std::uint64_t work_count();
void set_work_allowance(std::uint64_t allowance);
void clear_work_limit();
bool take_work_exceeded();

// ---------------------------------------------------------------------------------------------
// Builtins

// min() (max clear) and max() (max set) of one iterable argument or of two or more arguments.
PyResult py_min_max(const PyValue* args, std::size_t count, bool max);
// item in container.
PyResultOf<bool> py_contains(const PyValue& container, const PyValue& item);
// fractions.Fraction(x) and Fraction(numerator, denominator).
PyResult fraction_new(const PyValue* args, std::size_t count);

// The rational a text denotes, or Value "Invalid literal for Fraction: '...'", ZeroDivision, or
// Unsupported "a decimal exponent beyond 100000".
PyResultOf<mpq_class> fraction_from_text(std::string_view text);
// enumerate(iterable) as a list of (index, item) tuples.
PyResult py_enumerate(const PyValue& iterable);

// a ** b.
PyResult py_pow(const PyValue& a, const PyValue& b);
PyResult py_abs(const PyValue& a);
// round(a) without ndigits: the nearest integer, ties to even.
PyResult py_round(const PyValue& a);
PyResult py_int(const PyValue& a);
// math.gcd(a, b).
PyResult py_gcd(const PyValue& a, const PyValue& b);
// The nearest integer to r, ties to even.
mpz_class fraction_round(const mpq_class& r);

// Calls a function value; any other value is Type "object is not callable".
PyResult py_call(const PyValue& function, const PyValue* args, std::size_t count);
// x[key]: the item itself (shared).
PyResult py_getitem(const PyValue& container, const PyValue& key);
// x[start:stop] of a str, tuple (same kind) or any other iterable (a list).
PyResult py_slice(const PyValue& v, std::optional<std::int64_t> start, std::optional<std::int64_t> stop);
// x[key] = value on a list or dict; the container is unchanged when it fails.
[[nodiscard]] PyStatus py_setitem(const PyValue& container, const PyValue& key, PyValue value);
// a += b: a list extended in place by a list or tuple, else a + b.
PyResult py_iadd(const PyValue& a, const PyValue& b);
PyResult py_set_new(const PyValue& iterable);
// The values without later duplicates (`py_equal`), first occurrences in order.
std::vector<PyValue> dedup_values(std::vector<PyValue> values);
PyResult py_len(const PyValue& v);
PyResult py_sorted(const PyValue& iterable, bool reverse);
// sum(iterable) when start is null, else sum(iterable, *start).
PyResult py_sum(const PyValue& iterable, const PyValue* start);
PyResult py_zip(const PyValue& a, const PyValue& b);
// math.fsum(iterable).
PyResult py_fsum(const PyValue& iterable);
// float(v).
PyResult py_float(const PyValue& v);
// a is b.
bool py_is(const PyValue& a, const PyValue& b);
// v.denominator.
PyResult py_denominator(const PyValue& v);

// ---------------------------------------------------------------------------------------------
// The operators' fast path: two plain numbers (bool, int, float), the steps of nearly every
// procedure, without a call; every other pair (and an int overflow, a zero divisor, a refused work
// step) takes the general path, which counts the step itself. Inline, so it stays here.

PyResult py_add_general(const PyValue& a, const PyValue& b);
PyResult py_sub_general(const PyValue& a, const PyValue& b);
PyResult py_mul_general(const PyValue& a, const PyValue& b);
PyResult py_lt_general(const PyValue& a, const PyValue& b);
PyResult py_le_general(const PyValue& a, const PyValue& b);
PyResult py_truediv_general(const PyValue& a, const PyValue& b);
PyResult py_floordiv_general(const PyValue& a, const PyValue& b);

// bool, int or float as a double without a call (others: `py_to_float`).
inline bool py_plain_number(const PyValue& v) { return v.is_small_int() || v.is(PyKind::Float); }
inline double py_plain_to_double(const PyValue& v) {
  return v.is(PyKind::Float) ? v.as_float() : static_cast<double>(v.small_int());
}

// Counts one step when it is within the limit; false (nothing counted) otherwise.
inline bool work_step_within_limit() {
  WorkBudget& w = work_budget_slot;
  if (w.counter >= w.limit) return false;
  ++w.counter;
  return true;
}

namespace detail {
// `int_op` reports overflow as __builtin_add_overflow does.
template <class IntOp, class FloatOp>
inline PyResult plain_arith(const PyValue& a, const PyValue& b, IntOp int_op, FloatOp float_op,
                            PyResult (*general)(const PyValue&, const PyValue&)) {
  std::int64_t r;
  if (a.is_small_int() && b.is_small_int()) {
    if (!int_op(a.small_int(), b.small_int(), &r) && work_step_within_limit()) return PyValue::integer(r);
  } else if (py_plain_number(a) && py_plain_number(b) && work_step_within_limit()) {
    return PyValue::floating(float_op(py_plain_to_double(a), py_plain_to_double(b)));
  }
  return general(a, b);
}

// The comparison of two plain numbers, counted as one work step; nothing (and nothing counted)
// for any other pair or once the limit is reached.
template <class Compare>
inline std::optional<bool> plain_compare_bool(const PyValue& a, const PyValue& b, Compare compare) {
  if (py_plain_number(a) && py_plain_number(b) && work_step_within_limit()) {
    if (a.is_small_int() && b.is_small_int()) return compare(a.small_int(), b.small_int());
    return compare(py_plain_to_double(a), py_plain_to_double(b));
  }
  return std::nullopt;
}

template <class Compare>
inline PyResult plain_compare(const PyValue& a, const PyValue& b, Compare compare,
                              PyResult (*general)(const PyValue&, const PyValue&)) {
  if (auto r = plain_compare_bool(a, b, compare)) return PyValue::boolean(*r);
  return general(a, b);
}
}  // namespace detail

inline PyResult py_add(const PyValue& a, const PyValue& b) {
  return detail::plain_arith(
      a, b, [](std::int64_t x, std::int64_t y, std::int64_t* r) { return __builtin_add_overflow(x, y, r); },
      [](double x, double y) { return x + y; }, py_add_general);
}

inline PyResult py_sub(const PyValue& a, const PyValue& b) {
  return detail::plain_arith(
      a, b, [](std::int64_t x, std::int64_t y, std::int64_t* r) { return __builtin_sub_overflow(x, y, r); },
      [](double x, double y) { return x - y; }, py_sub_general);
}

inline PyResult py_mul(const PyValue& a, const PyValue& b) {
  return detail::plain_arith(
      a, b, [](std::int64_t x, std::int64_t y, std::int64_t* r) { return __builtin_mul_overflow(x, y, r); },
      [](double x, double y) { return x * y; }, py_mul_general);
}

inline PyResult py_lt(const PyValue& a, const PyValue& b) {
  return detail::plain_compare(a, b, [](auto x, auto y) { return x < y; }, py_lt_general);
}

inline PyResult py_le(const PyValue& a, const PyValue& b) {
  return detail::plain_compare(a, b, [](auto x, auto y) { return x <= y; }, py_le_general);
}

// Plain numbers divide as doubles; a zero divisor takes the general path for its error.
inline PyResult py_truediv(const PyValue& a, const PyValue& b) {
  if (py_plain_number(a) && py_plain_number(b)) {
    double y = py_plain_to_double(b);
    if (y != 0.0 && work_step_within_limit()) return PyValue::floating(py_plain_to_double(a) / y);
  }
  return py_truediv_general(a, b);
}

inline PyResult py_floordiv(const PyValue& a, const PyValue& b) {
  if (a.is_small_int() && b.is_small_int()) {
    std::int64_t x = a.small_int(), y = b.small_int();
    if (y != 0 && !(y == -1 && x == INT64_MIN)) {
      std::int64_t q = x / y;
      if (x % y != 0 && ((x < 0) != (y < 0))) --q;
      return PyValue::integer(q);
    }
  }
  return py_floordiv_general(a, b);
}

}  // namespace qv

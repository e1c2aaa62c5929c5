// The engine's JSON value: requests, answers, model packs, procedure outputs and every embedded
// document pass through it. Numbers keep their literal text (integers of any length stay exact;
// 3, 3.0 and 3e0 stay distinct; 1e400 reads and is refused only by whoever needs a double), and
// objects keep their keys in the order written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

class Json;

struct JsonNumber {
  std::string text;  // a valid JSON number literal
  bool operator==(const JsonNumber&) const = default;
};

class Json {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  Json() = default;  // null
  static Json null() { return Json(); }
  static Json boolean(bool b) { return Json(Value(b)); }
  static Json string(std::string s) { return Json(Value(std::move(s))); }
  static Json array(Array items = {}) { return Json(Value(std::move(items))); }
  static Json object(Object members = {}) { return Json(Value(std::move(members))); }
  static Json integer(std::int64_t n);
  // A double as its shortest round-trip text, always with a fraction or an exponent ("1.0",
  // "0.001", "1e-07"); NaN and the infinities have no JSON form and become null.
  static Json number(double x);
  // A number from literal text; nothing when the text is not a JSON number literal.
  static std::optional<Json> number_literal(std::string_view text);

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  bool is_null() const { return kind() == Kind::Null; }
  bool is_bool() const { return kind() == Kind::Bool; }
  bool is_number() const { return kind() == Kind::Number; }
  bool is_string() const { return kind() == Kind::String; }
  bool is_array() const { return kind() == Kind::Array; }
  bool is_object() const { return kind() == Kind::Object; }

  // Accessors of one kind; asking a value of another kind is a panic.
  bool as_bool() const;
  const std::string& number_text() const;
  const std::string& as_string() const;
  const Array& as_array() const;
  Array& as_array();
  const Object& as_object() const;
  Object& as_object();

  // The nearest double of a number; nothing when the value is not a number or its magnitude is
  // beyond the largest double (a tiny magnitude reads as a signed zero or a subnormal).
  std::optional<double> as_double() const;
  // A number written as an integer literal (no fraction, no exponent) that fits in 64 bits.
  std::optional<std::int64_t> as_int64() const;
  // True for a number written without fraction and exponent ("-12", not "12.0" or "1e2").
  bool is_integer_literal() const;

  // Object members: the value of a key, or null when this is not an object or has no such key.
  const Json* find(std::string_view key) const;
  Json* find(std::string_view key);
  // Sets a member: an existing key keeps its place and takes the new value; a new key is appended.
  // Turns a non-object into an empty object first.
  void set(std::string_view key, Json value);
  // Appends to an array; turns a non-array into an empty array first.
  void push_back(Json value);

  // Compact text: no spaces, keys in order, strings escaped, non-ASCII text kept as UTF-8.
  std::string dump() const;

  bool operator==(const Json& other) const = default;

 private:
  using Value = std::variant<std::monostate, bool, JsonNumber, std::string, Array, Object>;
  explicit Json(Value v) : value_(std::move(v)) {}
  Value value_;
};

// A fault of the JSON text: what was found wrong, and where (1-based line and column; columns
// count characters). `text()` is the message with " at line {} column {}".
struct JsonError {
  std::string message;
  std::size_t line = 0;
  std::size_t column = 0;
  std::string text() const;
};

// What to do with a key written twice in one object.
enum class DuplicateKeys {
  Reject,    // the text is faulty: "duplicate key \"k\"" at the second occurrence
  KeepLast,  // the later value is used, in the place of the first
  KeepAll,   // every occurrence is kept as a member of its own, for readers with rules of their own
};

struct [[nodiscard]] JsonParse {
  std::optional<Json> value;  // set when the text was read
  JsonError error;            // set when it was not
  bool ok() const { return value.has_value(); }
};

// Reads one JSON document (UTF-8; surrounding white space allowed). Nesting deeper than
// `kJsonMaxDepth` arrays and objects is refused rather than risking the stack.
inline constexpr std::size_t kJsonMaxDepth = 1000;
JsonParse json_parse(std::string_view text, DuplicateKeys duplicates = DuplicateKeys::Reject);

// The JSON text of a string value, quotes included.
std::string json_quote(std::string_view text);

// A JSON number whose text reads as a finite double; nothing for any other value.
std::optional<double> finite_number(const Json& value);

}  // namespace qv

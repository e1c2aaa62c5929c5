/*
 * Turns tagged JSON values into runtime values, applies one function, operator or method to them,
 * and writes the result's repr or its error as the reply. The readers for values, lists and dicts
 * call one another and pass the nesting depth along. Each op reads its operands completely before
 * it calls the runtime, so an unreadable operand is reported before an unknown function or
 * operator. Errors the runtime raises keep their own kind and message, while a request that cannot
 * be read gets the kind Other.
 */
#include "probe/runtime_ops_internal.hpp"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "probe/probe.hpp"
#include "py/methods/methods.hpp"
#include "py/py.hpp"
#include "pyfmt/pyfmt.hpp"
#include "pymath/pymath.hpp"
#include "pyre/pyre.hpp"
#include "pysym/pysym.hpp"
#include "text/text.hpp"

namespace qv::probe {

namespace {

// Values nest at most this deep, so that reading, printing and comparing them never recurse
// without bound.
constexpr int kMaxValueDepth = 200;

// A request that the format cannot express: the reason, for an Other error reply.
struct BadRequest {
  // Shown in the reply only when `script_error` is empty.
  std::string reason;
  // A value the runtime itself refused to make (a sympify text it cannot read): the reply is
  // that script error rather than a bad request.
  std::optional<PyError> script_error = std::nullopt;
};

using ValueOrBad = std::variant<PyValue, BadRequest>;

// Accepts a minus sign but no plus sign, and needs at least one digit: "-5" and "007" pass, "+5"
// and "-" do not.
bool is_decimal_integer(std::string_view s) {
  if (!s.empty() && s[0] == '-') s.remove_prefix(1);
  if (s.empty()) return false;
  for (char c : s) {
    if (!text::is_ascii_digit(c)) return false;
  }
  return true;
}

std::optional<double> read_double(const Json& j) {
  if (!j.is_string()) return std::nullopt;
  const std::string& s = j.as_string();
  // The empty text needs its own test: the conversion would stop where it began, which is also the
  // end, and the check below would take it for fully read.
  if (s.empty() || s.size() > 64) return std::nullopt;
  char* end = nullptr;
  const double x = text::strtod_c_locale(s.c_str(), &end);
  // The whole text must be consumed. The comparison uses size(), so a zero byte inside the string
  // fails as well.
  if (end != s.c_str() + s.size()) return std::nullopt;
  return x;
}

std::optional<mpz_class> read_integer(const Json& j) {
  // The digit check comes first because the mpz_class constructor throws on text it cannot read.
  if (!j.is_string() || !is_decimal_integer(j.as_string())) return std::nullopt;
  // The explicit base matters: with the constructor's default, a leading zero would mean octal and
  // "010" would give 8 instead of 10.
  return mpz_class(j.as_string(), 10);
}

// Declared ahead because the list and dict readers call it and it calls them.
ValueOrBad read_value(const Json& j, int depth);

// The items of {"list":[V...]} and the like.
std::variant<std::vector<PyValue>, BadRequest> read_items(const Json& j, int depth) {
  if (!j.is_array()) return BadRequest{"items must be an array"};
  std::vector<PyValue> items;
  items.reserve(j.as_array().size());
  for (const Json& item : j.as_array()) {
    // The items lie one level below their container. The first unreadable item ends the reading,
    // and those already read are dropped.
    ValueOrBad v = read_value(item, depth + 1);
    if (auto* bad = std::get_if<BadRequest>(&v)) return std::move(*bad);
    items.push_back(std::move(std::get<PyValue>(v)));
  }
  return items;
}

ValueOrBad read_dict(const Json& j, int depth) {
  if (!j.is_array()) return BadRequest{"dict entries must be an array"};
  // Built as a dict display is: a later equal key replaces the value and keeps the first key.
  PyValue dict = py_dict_new({});
  for (const Json& pair : j.as_array()) {
    if (!pair.is_array() || pair.as_array().size() != 2) return BadRequest{"a dict entry must be [key, value]"};
    // The key is read before the value, so with both unreadable the key's reason is reported.
    ValueOrBad key = read_value(pair.as_array()[0], depth + 1);
    if (auto* bad = std::get_if<BadRequest>(&key)) return std::move(*bad);
    ValueOrBad value = read_value(pair.as_array()[1], depth + 1);
    if (auto* bad = std::get_if<BadRequest>(&value)) return std::move(*bad);
    // A refused entry is a fault of the request: `script_error` stays empty, and the runtime's
    // error appears only inside the reason.
    if (auto error = py_setitem(dict, std::get<PyValue>(key), std::move(std::get<PyValue>(value)))) {
      return BadRequest{"dict entry refused: " + pyerror_debug_text(*error)};
    }
  }
  return dict;
}

ValueOrBad read_value(const Json& j, int depth) {
  // Tested before anything else, so the recursion ends however deep the JSON goes. An operand
  // starts at depth 0, but an argument at 1 because read_items adds a level, so arguments may nest
  // one level less.
  if (depth > kMaxValueDepth) return BadRequest{"value nested too deeply"};
  // The single member's key is the type tag and its value the content, as in {"int":"5"}.
  if (!j.is_object() || j.as_object().size() != 1) return BadRequest{"a value must be an object with one member"};
  const auto& [tag, x] = j.as_object()[0];
  if (tag == "none") return PyValue();
  if (tag == "bool") {
    if (!x.is_bool()) return BadRequest{"bool must be true or false"};
    return PyValue::boolean(x.as_bool());
  }
  if (tag == "int") {
    auto n = read_integer(x);
    if (!n) return BadRequest{"int must be decimal digits in a string"};
    // Integers travel as strings, so their size is not bound by what a JSON number can hold.
    return py_int_from_bigint(std::move(*n));
  }
  if (tag == "float") {
    auto d = read_double(x);
    if (!d) return BadRequest{"float must be C99 hex text, inf, -inf or nan"};
    return PyValue::floating(*d);
  }
  if (tag == "complex") {
    if (!x.is_array() || x.as_array().size() != 2) return BadRequest{"complex must be [F, F]"};
    auto re = read_double(x.as_array()[0]);
    auto im = read_double(x.as_array()[1]);
    if (!re || !im) return BadRequest{"complex parts must be float texts"};
    return PyValue::complex(*re, *im);
  }
  if (tag == "frac") {
    if (!x.is_array() || x.as_array().size() != 2) return BadRequest{"frac must be [numerator, denominator]"};
    auto num = read_integer(x.as_array()[0]);
    auto den = read_integer(x.as_array()[1]);
    // The zero test has to come before canonicalize, which would divide by zero.
    if (!num || !den || *den == 0) return BadRequest{"frac must hold two integers, the second not zero"};
    mpq_class q(*num, *den);
    // GMP does not reduce a fraction built from two integers, and its arithmetic expects the
    // reduced form with a positive denominator: 6 over -4 becomes -3/2.
    q.canonicalize();
    return py_fraction_new(std::move(q));
  }
  if (tag == "str") {
    if (!x.is_string() || !text::is_valid_utf8(x.as_string())) return BadRequest{"str must be a string"};
    return py_str_new(x.as_string());
  }
  // Gets the depth unchanged, since read_dict adds the level for its keys and values itself.
  if (tag == "dict") return read_dict(x, depth);
  if (tag == "sympify") {
    if (!x.is_string() || !text::is_valid_utf8(x.as_string())) return BadRequest{"sympify must be a string"};
    PyValue text = py_str_new(x.as_string());
    PyResult e = pysym::sympy_call("S", std::span<const PyValue>(&text, 1));
    // The one place that fills `script_error`, so the reply carries the runtime's own error and
    // not the reason given here.
    if (!e.ok()) return BadRequest{"sympify refused", std::move(e).error()};
    return std::move(e).value();
  }
  if (tag == "list" || tag == "tuple" || tag == "set") {
    auto items = read_items(x, depth);
    if (auto* bad = std::get_if<BadRequest>(&items)) return std::move(*bad);
    auto& values = std::get<std::vector<PyValue>>(items);
    if (tag == "list") return py_list_new(std::move(values));
    if (tag == "tuple") return py_tuple_new(std::move(values));
    // The duplicates must go first, because the set is built from values taken to be distinct.
    return py_set_from_distinct(dedup_values(std::move(values)));
  }
  return BadRequest{"unknown value kind '" + tag + "'"};
}

// Declared ahead for bad_reply, which passes script errors on to it.
Json error_json(const PyError& e);

Json bad_reply(const BadRequest& bad) {
  if (bad.script_error) return error_json(*bad.script_error);
  return error_reply("Other", "bad request: " + bad.reason);
}

Json error_json(const PyError& e) {
  Json error = Json::object();
  error.set("kind", Json::string(std::string(py_error_kind_name(e.kind))));
  // An error without a message gives JSON null, which keeps it apart from one whose message is
  // empty.
  error.set("message", e.has_message() ? Json::string(e.message) : Json());
  Json reply = Json::object();
  reply.set("error", std::move(error));
  return reply;
}

// The repr keeps types apart: the string '1' and the integer 1 give different replies.
Json value_reply(const PyValue& v) {
  Json reply = Json::object();
  reply.set("repr", Json::string(py_repr(v)));
  return reply;
}

Json result_reply(const PyResult& r) { return r.ok() ? value_reply(r.value()) : error_json(r.error()); }

// For comparisons and "in", whose plain bool is wrapped first so that it prints like any other
// value.
Json result_reply(const PyResultOf<bool>& r) {
  return r.ok() ? value_reply(PyValue::boolean(r.value())) : error_json(r.error());
}

// The values of a member holding an array of values (absent means none).
std::variant<std::vector<PyValue>, BadRequest> read_args(const Json& request, std::string_view member) {
  const Json* args = request.find(member);
  // Only an absent member means no arguments; one that is present but no array is refused by
  // read_items.
  if (!args) return std::vector<PyValue>{};
  return read_items(*args, 0);
}

ValueOrBad read_member(const Json& request, std::string_view member) {
  const Json* v = request.find(member);
  if (!v) return BadRequest{"missing '" + std::string(member) + "'"};
  return read_value(*v, 0);
}

// A missing or mistyped member gives an empty text, which matches no function or operator and so
// ends in the unknown-name reply.
std::string member_text(const Json& request, std::string_view member) {
  const Json* v = request.find(member);
  return v && v->is_string() ? v->as_string() : std::string();
}

using Args = std::vector<PyValue>;

// op_call checks the count against both bounds before it calls `run`, so the functions in the
// table index their arguments without a test. SIZE_MAX stands for no upper bound.
struct Builtin {
  std::string_view name;
  std::size_t min_args;
  std::size_t max_args;
  PyResult (*run)(const Args& args);
};

PyResult str_result(std::string text) { return py_str_new(text); }

// re.NAME(pattern, *args).
PyResult re_module_call(std::string_view name, const Args& a) {
  // Relies on the table's minimum of one argument. With the pattern alone, the span of remaining
  // arguments is empty.
  return re_call(name, a[0], std::span<const PyValue>(a).subspan(1));
}

const Builtin kBuiltins[] = {
    {"repr", 1, 1, [](const Args& a) { return str_result(py_repr(a[0])); }},
    {"str", 1, 1, [](const Args& a) { return str_result(py_str(a[0])); }},
    {"format", 1, 2,
     [](const Args& a) -> PyResult {
       if (a.size() == 1) return py_format(a[0], "");
       if (!a[1].is(PyKind::Str)) return PyError::type("format spec must be a str");
       return py_format(a[0], a[1].str());
     }},
    {"bool", 1, 1, [](const Args& a) -> PyResult { return PyValue::boolean(py_truthy(a[0])); }},
    {"min", 1, SIZE_MAX, [](const Args& a) { return py_min_max(a.data(), a.size(), false); }},
    {"max", 1, SIZE_MAX, [](const Args& a) { return py_min_max(a.data(), a.size(), true); }},
    {"sorted", 1, 2, [](const Args& a) { return py_sorted(a[0], a.size() == 2 && py_truthy(a[1])); }},
    {"sum", 1, 2, [](const Args& a) { return py_sum(a[0], a.size() == 2 ? &a[1] : nullptr); }},
    {"abs", 1, 1, [](const Args& a) { return py_abs(a[0]); }},
    {"round", 1, 1, [](const Args& a) { return py_round(a[0]); }},
    {"int", 1, 1, [](const Args& a) { return py_int(a[0]); }},
    {"float", 1, 1, [](const Args& a) { return py_float(a[0]); }},
    {"len", 1, 1, [](const Args& a) { return py_len(a[0]); }},
    {"pow", 2, 2, [](const Args& a) { return py_pow(a[0], a[1]); }},
    {"Fraction", 1, 2, [](const Args& a) { return fraction_new(a.data(), a.size()); }},
    {"enumerate", 1, 1, [](const Args& a) { return py_enumerate(a[0]); }},
    {"zip", 2, 2, [](const Args& a) { return py_zip(a[0], a[1]); }},
    {"set", 1, 1, [](const Args& a) { return py_set_new(a[0]); }},
    {"math.gcd", 2, 2, [](const Args& a) { return py_gcd(a[0], a[1]); }},
    {"math.fsum", 1, 1, [](const Args& a) { return py_fsum(a[0]); }},
    {"denominator", 1, 1, [](const Args& a) { return py_denominator(a[0]); }},
    {"re.compile", 1, SIZE_MAX, [](const Args& a) { return re_module_call("compile", a); }},
    {"re.match", 1, SIZE_MAX, [](const Args& a) { return re_module_call("match", a); }},
    {"re.search", 1, SIZE_MAX, [](const Args& a) { return re_module_call("search", a); }},
    {"re.fullmatch", 1, SIZE_MAX, [](const Args& a) { return re_module_call("fullmatch", a); }},
    {"re.sub", 1, SIZE_MAX, [](const Args& a) { return re_module_call("sub", a); }},
    {"re.split", 1, SIZE_MAX, [](const Args& a) { return re_module_call("split", a); }},
    {"re.findall", 1, SIZE_MAX, [](const Args& a) { return re_module_call("findall", a); }},
};

}  // namespace

Json op_call(const Json& request, const Model*) {
  const std::string fn = member_text(request, "fn");
  auto args = read_args(request, "args");
  if (auto* bad = std::get_if<BadRequest>(&args)) return bad_reply(*bad);
  const Args& values = std::get<Args>(args);
  // The table is searched before the prefixes below. Otherwise math.gcd would reach the math
  // branch and be refused for its two arguments.
  for (const auto& b : kBuiltins) {
    if (b.name != fn) continue;
    // A wrong count is answered as a bad request and never reaches the runtime.
    if (values.size() < b.min_args || values.size() > b.max_args) {
      return error_reply("Other", "bad request: " + fn + " with " + std::to_string(values.size()) + " arguments");
    }
    return result_reply(b.run(values));
  }
  if (std::string_view(fn).starts_with("sympy.")) {
    // Drops the six characters of "sympy." and leaves the bare name. The number of arguments is
    // not checked here.
    return result_reply(pysym::sympy_call(std::string_view(fn).substr(6), values));
  }
  // Every other math.NAME is a one-argument function of the math module.
  if (std::string_view(fn).starts_with("math.")) {
    if (values.size() != 1) {
      return error_reply("Other", "bad request: " + fn + " with " + std::to_string(values.size()) + " arguments");
    }
    return result_reply(math_call(std::string_view(fn).substr(5), values[0]));
  }
  return error_reply("Other", "bad request: unknown function '" + fn + "'");
}

Json op_binop(const Json& request, const Model*) {
  const std::string op = member_text(request, "operator");
  ValueOrBad left = read_member(request, "left");
  if (auto* bad = std::get_if<BadRequest>(&left)) return bad_reply(*bad);
  ValueOrBad right = read_member(request, "right");
  if (auto* bad = std::get_if<BadRequest>(&right)) return bad_reply(*bad);
  const PyValue& a = std::get<PyValue>(left);
  const PyValue& b = std::get<PyValue>(right);
  if (op == "+") return result_reply(py_add(a, b));
  if (op == "-") return result_reply(py_sub(a, b));
  if (op == "*") return result_reply(py_mul(a, b));
  if (op == "/") return result_reply(py_truediv(a, b));
  if (op == "//") return result_reply(py_floordiv(a, b));
  if (op == "**") return result_reply(py_pow(a, b));
  if (op == "<") return result_reply(py_lt(a, b));
  if (op == "<=") return result_reply(py_le(a, b));
  // Computed with the operands swapped: a > b is b < a, and a >= b is b <= a.
  if (op == ">") return result_reply(py_lt(b, a));
  if (op == ">=") return result_reply(py_le(b, a));
  // Equality gives a plain bool and has no error to report, so it skips result_reply.
  if (op == "==") return value_reply(PyValue::boolean(py_equal(a, b)));
  // The container is the right operand but the first parameter: 2 in [1, 2] has the list on the
  // right.
  if (op == "in") return result_reply(py_contains(b, a));
  return error_reply("Other", "bad request: unknown operator '" + op + "'");
}

Json op_unary(const Json& request, const Model*) {
  const std::string op = member_text(request, "operator");
  ValueOrBad operand = read_member(request, "operand");
  if (auto* bad = std::get_if<BadRequest>(&operand)) return bad_reply(*bad);
  // Negation is the only unary operator served.
  if (op == "-") return result_reply(py_neg(std::get<PyValue>(operand)));
  return error_reply("Other", "bad request: unknown operator '" + op + "'");
}

Json op_method(const Json& request, const Model*) {
  ValueOrBad recv = read_member(request, "recv");
  if (auto* bad = std::get_if<BadRequest>(&recv)) return bad_reply(*bad);
  auto args = read_args(request, "args");
  if (auto* bad = std::get_if<BadRequest>(&args)) return bad_reply(*bad);
  const PyValue& receiver = std::get<PyValue>(recv);
  // The reply shows only what the call returned; a change the method makes to its receiver does
  // not appear in it.
  PyResult r = py_call_method(receiver, member_text(request, "name"), std::get<Args>(args));
  return result_reply(r);
}

}  // namespace qv::probe

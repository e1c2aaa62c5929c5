// JSON expression nodes of the model pack. The first key that applies decides the node; nodes that
// could not be evaluated safely (a function without an argument, a rational or complex with fewer
// than two parts) are refused here rather than at evaluation.
#include <cmath>

#include "expr/expr.hpp"
#include "panic/panic.hpp"
#include "num/float_text.hpp"

namespace qv {

namespace {

// Turns a JSON tree into a NumExpr tree by recursive descent, or into the message of the first
// node that cannot be read. numexpr_from_json looks at one node's keys and builds the leaves
// itself; for operands it goes through read_list, which calls it again for each element. Function
// nodes pass through read_function, which settles name, branch and argument count before building.
// A message from a nested node travels up unchanged, so the outermost result carries the innermost
// error.
constexpr double kE = 2.718281828459045;
constexpr double kPi = 3.141592653589793;

struct FunctionName {
  std::string_view name;
  FunctionCode code;
};

constexpr FunctionName kFunctionNames[] = {
    {"sin", FunctionCode::Sin},     {"cos", FunctionCode::Cos},     {"tan", FunctionCode::Tan},
    {"asin", FunctionCode::Asin},   {"acos", FunctionCode::Acos},   {"atan", FunctionCode::Atan},
    {"exp", FunctionCode::Exp},     {"expm1", FunctionCode::Expm1}, {"log", FunctionCode::Log},
    {"log1p", FunctionCode::Log1p}, {"Abs", FunctionCode::Abs},     {"sinh", FunctionCode::Sinh},
    {"cosh", FunctionCode::Cosh},   {"tanh", FunctionCode::Tanh},   {"LambertW", FunctionCode::LambertW0},
};

NumExprRead refuse(std::string message) { return NumExprRead{std::nullopt, std::move(message)}; }

// Every element read as a node; the first failing element's error ends the reading.
std::optional<std::string> read_list(const Json& value, std::vector<NumExpr>& out) {
  // An empty array passes, so a caller that needs operands has to check the count itself.
  if (!value.is_array()) return std::string("bad list");
  out.reserve(value.as_array().size());
  for (const Json& item : value.as_array()) {
    NumExprRead r = numexpr_from_json(item);
    // Elements read so far stay in `out`; the callers return at once and discard them.
    if (!r.ok()) return std::move(r.error);
    out.push_back(std::move(*r.expr));
  }
  return std::nullopt;
}

// "1.0" prints as 1, "0.5" as 0.5.
std::string shortest_decimal(double x) {
  std::string text = float_repr(x);
  // The size test keeps a text that is only ".0" from being cut to nothing.
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

NumExprRead read_function(const Json& f, const Json& a) {
  // A name that is not a string becomes an empty view, which matches no table entry and is refused
  // below.
  std::string_view name = f.is_string() ? std::string_view(f.as_string()) : std::string_view();
  const FunctionName* found = nullptr;
  for (const auto& entry : kFunctionNames) {
    if (entry.name == name) found = &entry;
  }
  if (!found) return refuse("unsupported function " + std::string(name));
  std::vector<NumExpr> args;
  if (found->code == FunctionCode::LambertW0) {
    if (!a.is_array() || a.as_array().empty() || a.as_array().size() > 2) {
      return refuse("bad LambertW arguments");
    }
    if (auto error = read_list(a, args)) return refuse(std::move(*error));
    FunctionCode code = FunctionCode::LambertW0;
    if (args.size() == 2) {
      // The branch is read from the raw JSON, not from the parsed argument, so it has to be a
      // literal number node; a branch written as a rational or a sum is refused. Calling find here
      // relies on read_list having succeeded, which proves the element is an object.
      const Json* n = a.as_array()[1].find("n");
      std::optional<double> k;
      if (n && n->is_number()) k = n->as_double();
      if (!k) return refuse("bad LambertW branch");
      // Branch -1 switches the code and 0 keeps LambertW0; a branch of 2 is refused with the text
      // "unsupported LambertW branch 2".
      if (*k == -1) {
        code = FunctionCode::LambertWLower;
      } else if (*k != 0) {
        return refuse("unsupported LambertW branch " + shortest_decimal(*k));
      }
    }
    // With two arguments the branch node stays in `args` as the second one, though `code` already
    // expresses it.
    return NumExprRead{NumExpr::function(code, std::move(args)), {}};
  }
  if (auto error = read_list(a, args)) return refuse(std::move(*error));
  // Without this check an empty list would reach NumExpr::function, which panics instead of
  // returning an error.
  if (args.empty()) return refuse(std::string(name) + " needs an argument");
  return NumExprRead{NumExpr::function(found->code, std::move(args)), {}};
}

}  // namespace

// The operands are stored in the order base, exponent.
NumExpr NumExpr::power(NumExpr base, NumExpr exponent) {
  std::vector<NumExpr> operands;
  operands.reserve(2);
  operands.push_back(std::move(base));
  operands.push_back(std::move(exponent));
  return NumExpr{Power{std::move(operands)}};
}

NumExpr NumExpr::function(FunctionCode code, std::vector<NumExpr> args) {
  if (args.empty()) panic("a NumExpr function without an argument");
  return NumExpr{Function{code, std::move(args)}};
}

NumExprRead numexpr_from_json(const Json& node) {
  if (!node.is_object()) return refuse("an expression node must be an object");
  // Once "n" is present the node is settled: a bad value is refused and no later key is tried. "k"
  // and "q" differ, since a value of the wrong type there falls through to the keys below.
  if (const Json* n = node.find("n")) {
    auto x = finite_number(*n);
    if (!x) return refuse("bad number");
    return NumExprRead{NumExpr::number(*x), {}};
  }
  if (const Json* k = node.find("k"); k && k->is_string()) {
    const std::string& name = k->as_string();
    if (name == "e") return NumExprRead{NumExpr::number(kE), {}};
    if (name == "pi") return NumExprRead{NumExpr::number(kPi), {}};
    return refuse("unknown constant " + name);
  }
  if (const Json* q = node.find("q"); q && q->is_array()) {
    const auto& parts = q->as_array();
    if (parts.size() < 2) return refuse("bad rational");
    // A part without a finite number becomes 0 as the first and 1 as the second; parts after the
    // second are ignored.
    return NumExprRead{NumExpr::rational(finite_number(parts[0]).value_or(0.0), finite_number(parts[1]).value_or(1.0)),
                       {}};
  }
  if (const Json* c = node.find("c")) {
    if (!c->is_array() || c->as_array().size() < 2) return refuse("bad complex");
    const auto& parts = c->as_array();
    return NumExprRead{NumExpr::complex(finite_number(parts[0]).value_or(0.0), finite_number(parts[1]).value_or(0.0)),
                       {}};
  }
  if (const Json* s = node.find("s")) {
    if (!s->is_string()) return refuse("bad symbol");
    return NumExprRead{NumExpr::symbol(s->as_string()), {}};
  }
  if (const Json* plus = node.find("+")) {
    std::vector<NumExpr> terms;
    // An empty list is accepted here and for "*", giving a sum or product without operands.
    if (auto error = read_list(*plus, terms)) return refuse(std::move(*error));
    return NumExprRead{NumExpr::sum(std::move(terms)), {}};
  }
  if (const Json* times = node.find("*")) {
    std::vector<NumExpr> factors;
    if (auto error = read_list(*times, factors)) return refuse(std::move(*error));
    return NumExprRead{NumExpr::product(std::move(factors)), {}};
  }
  if (const Json* caret = node.find("^")) {
    std::vector<NumExpr> items;
    if (auto error = read_list(*caret, items)) return refuse(std::move(*error));
    // This also protects the index below, where size() - 2 would wrap around for fewer than two
    // items.
    if (items.size() < 2) return refuse("bad power");
    // The last item is the exponent and the one before it the base; earlier items are dropped.
    NumExpr exponent = std::move(items.back());
    // Moving from back() does not shrink the vector, so size() - 2 still finds the base: of three
    // items, index 2 is the exponent and index 1 the base.
    NumExpr base = std::move(items[items.size() - 2]);
    return NumExprRead{NumExpr::power(std::move(base), std::move(exponent)), {}};
  }
  const Json* f = node.find("f");
  const Json* a = node.find("a");
  // A node with only one of the two keys ends as an unknown node.
  if (f && a) return read_function(*f, *a);
  return refuse("unknown expression node");
}

}  // namespace qv

// Numeric expressions of model data: formulas, conditions and equations are stored in the model
// pack as JSON nodes and read into `NumExpr` trees once, when the pack loads. Evaluation is in
// complex double-precision arithmetic, optionally with an absolute bound on the rounding and
// propagated error; the inspections judge whether a computed value can be trusted.
//
// A tree read from JSON is well formed: every function has an argument, every power a base and an
// exponent. Malformed nodes are refused when read, so evaluation never reaches past a child list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "json/json.hpp"

namespace qv {

// Functions of `NumExpr`; the code is the position.
enum class FunctionCode : std::uint8_t {
  Sin,
  Cos,
  Tan,
  Asin,
  Acos,
  Atan,
  Exp,
  Expm1,
  Log,
  Log1p,
  Abs,
  Sinh,
  Cosh,
  Tanh,
  LambertW0,
  LambertWLower,  // the branch W_-1
};

struct NumExpr {
  struct Number {
    double value;
  };
  // p / q, divided at evaluation.
  struct Rational {
    double p;
    double q;
  };
  struct Complex {
    double re;
    double im;
  };
  struct Symbol {
    std::string name;
  };
  struct Sum {
    std::vector<NumExpr> terms;
  };
  struct Product {
    std::vector<NumExpr> factors;
  };
  // Always two operands: the base, then the exponent.
  struct Power {
    std::vector<NumExpr> operands;
  };
  // Only the first argument is evaluated; a LambertW read with an explicit branch keeps the
  // branch node as its second argument.
  struct Function {
    FunctionCode code;
    std::vector<NumExpr> args;
  };
  using Node = std::variant<Number, Rational, Complex, Symbol, Sum, Product, Power, Function>;

  Node node;

  static NumExpr number(double x) { return NumExpr{Number{x}}; }
  static NumExpr rational(double p, double q) { return NumExpr{Rational{p, q}}; }
  static NumExpr complex(double re, double im) { return NumExpr{Complex{re, im}}; }
  static NumExpr symbol(std::string name) { return NumExpr{Symbol{std::move(name)}}; }
  static NumExpr sum(std::vector<NumExpr> terms) { return NumExpr{Sum{std::move(terms)}}; }
  static NumExpr product(std::vector<NumExpr> factors) { return NumExpr{Product{std::move(factors)}}; }
  static NumExpr power(NumExpr base, NumExpr exponent);
  // `args` must not be empty (a panic otherwise).
  static NumExpr function(FunctionCode code, std::vector<NumExpr> args);

  template <class T>
  const T* as() const {
    return std::get_if<T>(&node);
  }
};

// Values of the symbols, looked up by exact name.
using SymbolValues = std::unordered_map<std::string, double>;

struct ComplexValue {
  double re = 0.0;
  double im = 0.0;
  bool operator==(const ComplexValue&) const = default;
};

// Reading and evaluation give a value or an error text (no final full stop).
struct NumExprRead {
  std::optional<NumExpr> expr;
  std::string error;
  bool ok() const { return expr.has_value(); }
};

struct [[nodiscard]] ComplexResult {
  ComplexValue value;
  std::string error;
  bool ok() const { return error.empty(); }
};

struct [[nodiscard]] RealResult {
  double value = 0.0;
  std::string error;
  bool ok() const { return error.empty(); }
};

struct [[nodiscard]] BoundedResult {
  ComplexValue value;
  double bound = 0.0;  // absolute; may be +infinity
  std::string error;
  bool ok() const { return error.empty(); }
};

// One JSON expression node and its children.
NumExprRead numexpr_from_json(const Json& node);

ComplexResult eval_complex(const NumExpr& expr, const SymbolValues& symbols);

// The real Lambert W function on branch 0 or on the lower branch W_-1.
RealResult lambert_w(double x, bool lower_branch);

// The complex kernels of evaluation, exposed for the error bounds and for tests.
ComplexValue complex_mul(ComplexValue z, ComplexValue w);
ComplexValue complex_pow(ComplexValue z, ComplexValue w);
ComplexValue complex_log(ComplexValue z);
ComplexValue complex_sin(ComplexValue z);
ComplexValue complex_cos(ComplexValue z);
ComplexValue complex_exp(ComplexValue z);
ComplexValue complex_asin(ComplexValue z);
ComplexValue complex_acos(ComplexValue z);
double complex_abs(ComplexValue z);

// Error bounds and inspections.
BoundedResult eval_with_error(const NumExpr& expr, const SymbolValues& symbols);
bool within_half(const NumExpr& expr, const SymbolValues& symbols);
std::optional<double> log10_magnitude(const NumExpr& expr, const SymbolValues& symbols);
std::optional<double> magnitude_exponent(const NumExpr& expr, const SymbolValues& symbols);
bool value_is_reliable(const NumExpr& expr, const SymbolValues& symbols);
std::optional<double> known_sign(const NumExpr& expr, const SymbolValues& symbols);
bool contains_log1p(const NumExpr& expr);

struct ResidualSum {
  double sum = 0.0;
  double bound = 0.0;
};
// The expressions evaluated with `symbol` set to `trial` (in a copy of the map) and summed.
std::optional<ResidualSum> residual_sum_at(const std::vector<NumExpr>& exprs, const SymbolValues& symbols,
                                           std::string_view symbol, double trial);

}  // namespace qv

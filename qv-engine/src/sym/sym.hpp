// Exact symbolic expressions in canonical form, their printing and numeric evaluation, and
// univariate polynomials with exact rational coefficients.
//
// Every expression is an immutable tree of shared nodes. Only the builders (build_sum,
// build_product, build_power, scale_term, rational_power, apply_function) make sums, products,
// powers and function applications, so two expressions that mean the same canonical form are
// structurally equal. Reference counts are plain integers: an expression never leaves the thread
// that made it.
#pragma once

#include <gmpxx.h>

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qv::sym {

// Exact rationals, always reduced with a positive denominator (GMP keeps mpq_class canonical as
// long as every value is built through canonicalize(), which make_rational does).
using BigRational = mpq_class;

// p/q reduced; q must not be 0.
BigRational make_rational(std::int64_t p, std::uint64_t q);

enum class ExprKind : std::uint8_t { Number, Pi, E, Symbol, Add, Mul, Pow, Function, ComplexInfinity, NaN };

enum class FunctionKind : std::uint8_t {
  Sin, Cos, Tan, Sec, Csc, Cot, Asin, Acos, Atan, Sinh, Cosh, Tanh, Exp, Log, Abs
};
inline constexpr int kFunctionKindCount = 15;

// The printed names, indexed by kind; the reader and the sympy calls use the same table.
inline constexpr std::array<std::string_view, kFunctionKindCount> kFunctionNames = {
    "sin", "cos", "tan", "sec", "csc", "cot", "asin", "acos", "atan",
    "sinh", "cosh", "tanh", "exp", "log", "Abs"};

inline std::string_view function_name(FunctionKind k) { return kFunctionNames[static_cast<int>(k)]; }

struct ExprNode;

class Expr {
 public:
  // The number 0.
  Expr();
  Expr(const Expr& o) noexcept : node_(o.node_) {
    if (node_) ++refs();
  }
  Expr(Expr&& o) noexcept : node_(o.node_) { o.node_ = nullptr; }
  Expr& operator=(const Expr& o) noexcept;
  Expr& operator=(Expr&& o) noexcept;
  ~Expr();

  ExprKind kind() const;
  bool is(ExprKind k) const { return kind() == k; }
  bool is_number() const { return is(ExprKind::Number); }
  // A Number with denominator 1.
  bool is_integer() const;
  // A Number equal to v.
  bool is_number(std::int64_t v) const;

  // Payload accessors; each is valid only for its kind.
  const BigRational& number() const;          // Number
  const std::string& name() const;            // Symbol
  const std::vector<Expr>& args() const;      // Add: terms, Mul: factors
  const Expr& base() const;                   // Pow
  const Expr& exponent() const;               // Pow
  FunctionKind function() const;              // Function
  const Expr& argument() const;               // Function

  // The same node (not merely equal).
  bool same_node(const Expr& o) const { return node_ == o.node_; }
  // Equal for structurally equal expressions (and rarely for others): a quick test of inequality.
  std::uint64_t structural_hash() const;
  // structural_hash of the term part (see split_coefficient), equal to the hash of the expression
  // that part stands for.
  std::uint64_t term_part_hash() const;

 private:
  friend struct NodeAccess;  // the module's node makers, the only code that wraps new nodes
  explicit Expr(ExprNode* adopted) noexcept : node_(adopted) {}
  std::uint32_t& refs() const;
  ExprNode* node_;
};

// Leaves. Symbols are compared by name; constants are shared per thread. A number's value is
// reduced if it is not already (its denominator must not be 0).
Expr expr_number(BigRational value);
Expr expr_int(std::int64_t value);
Expr expr_symbol(std::string name);
Expr expr_pi();
Expr expr_e();
Expr expr_zoo();
Expr expr_nan();

// A copy sharing every node.
inline Expr expr_clone(const Expr& e) { return e; }

// The canonical total order: by kind first, then within a kind.
std::strong_ordering expr_cmp(const Expr& a, const Expr& b);
// Structural equality; holds exactly when expr_cmp is equal.
bool expr_equal(const Expr& a, const Expr& b);
inline bool operator==(const Expr& a, const Expr& b) { return expr_equal(a, b); }

struct ExprLess {
  bool operator()(const Expr& a, const Expr& b) const { return expr_cmp(a, b) < 0; }
};

// The rational coefficient and the term part: 3*x*y gives (3, x*y), 5 gives (5, 1), x gives (1, x).
std::pair<BigRational, Expr> split_coefficient(const Expr& e);

// Builders: the only makers of sums, products and powers. They never fail; undefined results
// are nan and zoo.
Expr build_sum(std::vector<Expr> terms);
Expr build_product(std::vector<Expr> factors);
Expr build_power(Expr base, Expr exponent);
Expr scale_term(const BigRational& c, Expr t);
Expr expr_add(Expr a, Expr b);
Expr expr_sub(Expr a, Expr b);
Expr expr_mul(Expr a, Expr b);
Expr expr_neg(Expr x);
Expr expr_div(Expr a, Expr b);
Expr expr_sqrt(Expr x);

// Exact powers of rationals: 8**(1/2) is 2*sqrt(2), 16**(3/4) is 8. Nothing when the power must
// stay unevaluated (a negative base under a root, an exponent too large to compute exactly).
std::optional<Expr> rational_power(const BigRational& a, const BigRational& e);
// x = k**q * m for x > 0 and q >= 2, k as large as the bounded search finds.
std::pair<mpz_class, mpz_class> extract_perfect_power(const mpz_class& x, std::uint64_t q);

// Exact powers are computed only while (bit length - 1) * |exponent| of numerator and denominator
// stays within this many bits, the size limit of the runtime's integers; larger powers stay
// unevaluated.
inline constexpr std::size_t kMaxExactPowerBits = 4194304;
// The refusal text for callers that report an exact power as too large to compute.
inline constexpr std::string_view kExactPowerTooLarge = "exact power too large to compute";
// Whether a**n (n an integer) would pass kMaxExactPowerBits; decided before computing.
bool exact_power_too_large(const BigRational& a, const mpz_class& n);

// Elementary functions with their exact values and odd/even symmetry.
Expr apply_function(FunctionKind kind, Expr x);
std::optional<Expr> sin_of_pi_multiple(const BigRational& c);
std::optional<Expr> positive_form(const Expr& x);
bool looks_negative(const Expr& x);

// Printing in sympy's style.
std::string expr_to_text(const Expr& e);
BigRational print_degree(const Expr& t);
bool print_before(const Expr& a, const Expr& b);
std::vector<std::string> factor_texts(const std::vector<Expr>& factors);

// Numeric evaluation.
enum class EvalError : std::uint8_t { Undefined, Complex };
using F64Result = std::variant<double, EvalError>;
using SymbolLookup = std::function<std::optional<double>(const std::string& name)>;
// Without a lookup every symbol is undefined.
F64Result expr_to_f64(const Expr& e, const SymbolLookup& lookup = {});

// Appends the names of the symbols of e not yet in names, in order of first appearance.
void free_symbols(const Expr& e, std::vector<std::string>& names);
bool has_no_free_symbols(const Expr& e);

// Univariate polynomials.
struct Poly {
  // Entry i is the coefficient of generator**i; never a trailing zero.
  std::vector<BigRational> coefficients;
  // The generator, a Symbol expression (its node shares the name text).
  Expr generator;
  // Only on a Poly made from an expression whose coefficients are not all rational: the
  // coefficients as expressions (no trailing zeros); coefficients is then empty.
  std::optional<std::vector<Expr>> symbolic;

  const std::string& generator_name() const { return generator.name(); }
};

struct SqfFactor {
  Poly factor;
  std::int32_t multiplicity;
};

// A Poly over the generator named x from ascending coefficients (trailing zeros removed).
Poly make_poly(std::vector<BigRational> coefficients, const std::string& generator);
Poly make_poly(std::vector<BigRational> coefficients, Expr generator);

Poly poly_add(const Poly& a, const Poly& b);
Poly poly_neg(const Poly& a);
Poly poly_mul(const Poly& a, const Poly& b);
Poly poly_pow(const Poly& a, std::uint32_t n);
// Whether a**n would hold a coefficient past the exact-power limit (its lowest and highest
// coefficients are exact n-th powers); callers refuse such powers before computing.
bool poly_pow_too_large(const Poly& a, std::uint32_t n);
// g must not be zero (a zero divisor panics: no caller asks for it).
std::pair<Poly, Poly> poly_divmod(const Poly& f, const Poly& g);
Poly poly_gcd(const Poly& a, const Poly& b);
Poly poly_monic(const Poly& p);
Poly poly_diff(const Poly& p);
Poly poly_integrate(const Poly& p);
Poly poly_sqf_part(const Poly& p);
std::pair<BigRational, std::vector<SqfFactor>> poly_sqf_list(const Poly& p);
BigRational poly_eval_horner(const Poly& p, const BigRational& x);
double poly_eval_f64(const Poly& p, double x);
Expr poly_to_expr(const Poly& p);
// The expression of a Poly's symbolic coefficients (only for a Poly that has them).
Expr poly_symbolic_expr(const Poly& p);
// The expression a Poly stands for: its symbolic coefficients when it has them.
Expr poly_as_expr(const Poly& p);
// Zero exactly when the expression it stands for is zero (symbolic coefficients count).
bool poly_is_zero(const Poly& p);
// "Poly({}, {}, domain='QQ')".
std::string poly_to_text(const Poly& p);

// Coefficients of e as a polynomial in the symbol named x, by ascending degree (not trimmed);
// nothing when e is not a polynomial in x.
std::optional<std::vector<Expr>> expr_coeffs(const Expr& e, const std::string& x);

enum class PolyRefusal : std::uint8_t { NotPolynomial, NotRational };
std::variant<Poly, PolyRefusal> expr_to_poly(const Expr& e, const std::string& x);

// ---- node layout (read through Expr's accessors) ----
struct ExprNode {
  std::uint32_t refs = 1;
  ExprKind kind;
  FunctionKind function = FunctionKind::Sin;
  // Set by the node makers once the payload is complete.
  std::uint64_t hash = 0;
  std::uint64_t part_hash = 0;
  BigRational number;     // Number
  std::string name;       // Symbol
  std::vector<Expr> args; // Add, Mul: the elements; Pow: base, exponent; Function: the argument
};

inline std::uint32_t& Expr::refs() const { return node_->refs; }
namespace detail {
// Out of line: a node whose last reference goes goes back to its thread's pool.
void recycle_node(ExprNode* n);
}  // namespace detail
inline Expr::~Expr() {
  if (node_ && --node_->refs == 0) detail::recycle_node(node_);
}
inline Expr& Expr::operator=(const Expr& o) noexcept {
  if (o.node_) ++o.node_->refs;
  ExprNode* old = node_;
  node_ = o.node_;
  if (old && --old->refs == 0) detail::recycle_node(old);
  return *this;
}
inline Expr& Expr::operator=(Expr&& o) noexcept {
  if (this != &o) {
    ExprNode* old = node_;
    node_ = o.node_;
    o.node_ = nullptr;
    if (old && --old->refs == 0) detail::recycle_node(old);
  }
  return *this;
}
inline std::uint64_t Expr::structural_hash() const { return node_->hash; }
inline std::uint64_t Expr::term_part_hash() const { return node_->part_hash; }
inline ExprKind Expr::kind() const { return node_->kind; }
namespace detail {
// Comparisons with small words read the limbs in place: the library's own compare is a call.
inline bool integer_is_word(mpz_srcptr z, std::int64_t v) {
  if (v == 0) return z->_mp_size == 0;
  const std::uint64_t a = v < 0 ? 0UL - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  return z->_mp_size == (v < 0 ? -1 : 1) && z->_mp_d[0] == a;
}
inline bool rational_is_word(const BigRational& q, std::int64_t v) {
  return integer_is_word(q.get_den_mpz_t(), 1) && integer_is_word(q.get_num_mpz_t(), v);
}
}  // namespace detail
inline bool Expr::is_integer() const {
  return node_->kind == ExprKind::Number && detail::integer_is_word(node_->number.get_den_mpz_t(), 1);
}
inline bool Expr::is_number(std::int64_t v) const {
  return node_->kind == ExprKind::Number && detail::rational_is_word(node_->number, v);
}
inline const BigRational& Expr::number() const { return node_->number; }
inline const std::string& Expr::name() const { return node_->name; }
inline const std::vector<Expr>& Expr::args() const { return node_->args; }
inline const Expr& Expr::base() const { return node_->args[0]; }
inline const Expr& Expr::exponent() const { return node_->args[1]; }
inline FunctionKind Expr::function() const { return node_->function; }
inline const Expr& Expr::argument() const { return node_->args[0]; }

}  // namespace qv::sym

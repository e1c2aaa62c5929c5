// Syntax tree to a canonical expression through the builders, with the reader's refusals.
#include <cstdint>
#include <cmath>

#include "num/bignum.hpp"
#include "num/float_text.hpp"
#include "py/py.hpp"
#include "sym/calculus.hpp"
#include "symparse/symparse.hpp"

namespace qv::symparse {

using sym::ExprKind;

std::optional<double> constant_magnitude(const Expr& e) {
  if (!sym::has_no_free_symbols(e)) return std::nullopt;
  sym::F64Result v = sym::expr_to_f64(e);
  if (const double* d = std::get_if<double>(&v)) return std::fabs(*d);
  return std::nullopt;
}

namespace {

// Walks the tree recursively. Every step returns an expression or a message, and a message from a
// child is passed up unchanged, so the first one met ends the conversion. `input_` is a view used
// for message texts and must outlive the converter.
class TreeConverter {
 public:
  explicit TreeConverter(std::string_view input) : input_(input) {}

  ReadResult convert(const SyntaxNode& node) {
    switch (node.kind) {
      case NodeKind::Int:
        return sized(sym::expr_number(sym::BigRational(node.int_value)));
      case NodeKind::Float: {
        if (!std::isfinite(node.float_value)) return unsupported();
        // Goes through the decimal text, so that 0.1 becomes 1/10 and not the long binary fraction
        // the double really holds.
        PyResultOf<mpq_class> q = fraction_from_text(float_repr(node.float_value));
        if (!q.ok()) return unsupported();
        return sized(sym::expr_number(std::move(q).value()));
      }
      case NodeKind::Constant:
      // These nodes exist so that the parser can accept and measure such syntax; they have no
      // symbolic value.
      case NodeKind::Opaque:
        return unsupported();
      case NodeKind::Name:
        return name(node.text);
      case NodeKind::UnaryOp: {
        ReadResult x = convert(*node.children[0]);
        if (!std::holds_alternative<Expr>(x) || node.op == '+') return x;
        // Needs no `sized` check, because a changed sign adds no bits to a number.
        return sym::expr_neg(std::get<Expr>(std::move(x)));
      }
      case NodeKind::BinOp:
        return binop(node);
      case NodeKind::Call:
        return call(node);
    }
    return unsupported();
  }

 private:
  ReadResult unsupported() const { return ReaderMessage{"unsupported syntax in " + str_repr(input_)}; }

  // A result whose numbers stay within the reader's bound.
  static ReadResult sized(Expr e) {
    // Applied to each number and operation, so an oversized result never becomes the operand of
    // the next step. Exactly 65536 bits still pass.
    if (sym::largest_number_bits(e) > kMaxReaderNumberBits) return ReaderMessage{std::string(kTooComplex)};
    return e;
  }

  static ReadResult name(const std::string& text) {
    if (text == "pi") return sym::expr_pi();
    if (text == "e") return sym::expr_e();
    for (std::string_view s : kSymbolNames) {
      if (s == text) return sym::expr_symbol(text);
    }
    // The list in the message is built from `kSymbolNames`, so it follows any change there.
    std::string names;
    for (std::string_view s : kSymbolNames) {
      if (!names.empty()) names += ", ";
      names += s;
    }
    return ReaderMessage{"unknown name " + str_repr(text) + " (this capability uses " + names + ")"};
  }

  ReadResult binop(const SyntaxNode& node) {
    // The left side is converted first and its message returned at once, which gives the
    // left-to-right order the header promises.
    ReadResult l = convert(*node.children[0]);
    if (!std::holds_alternative<Expr>(l)) return l;
    ReadResult r = convert(*node.children[1]);
    if (!std::holds_alternative<Expr>(r)) return r;
    Expr a = std::get<Expr>(std::move(l));
    Expr b = std::get<Expr>(std::move(r));
    switch (node.op) {
      case '+':
        return sized(sym::expr_add(std::move(a), std::move(b)));
      case '-':
        return sized(sym::expr_sub(std::move(a), std::move(b)));
      case '*':
        return sized(sym::expr_mul(std::move(a), std::move(b)));
      case '/':
        // Tests the converted divisor, so one that the builders have reduced to 0 is caught like a
        // written 0.
        if (b.is_number(0)) return ReaderMessage{std::string(kDivisionByZero)};
        return sized(sym::expr_div(std::move(a), std::move(b)));
      default: {
        // The size is compared without sign: 64 and -64 pass, 65 and -65 don't. An exponent with a
        // symbol has no magnitude and isn't limited here.
        std::optional<double> m = constant_magnitude(b);
        if (m && *m > kMaxExponent) return ReaderMessage{std::string(kExponentLimit)};
        // Decided before computing: an exact power past the bound is not built at all.
        if (a.is_number() && b.is_number() && power_too_large(a.number(), b.number())) {
          return ReaderMessage{std::string(kTooComplex)};
        }
        return sized(sym::build_power(std::move(a), std::move(b)));
      }
    }
  }

  // Estimates the bits of the result as the bits of the base times the whole part of the exponent
  // plus one. For ((2**64)**64)**64 the last base has 4097 + 1 bits, and 4098 * 65 = 266370
  // exceeds 131072, so it is refused. The estimate runs high, hence the doubled bound; `sized`
  // checks the real result afterwards.
  static bool power_too_large(const sym::BigRational& base, const sym::BigRational& exponent) {
    std::size_t bits = mpz_sizeinbase(base.get_num_mpz_t(), 2) + mpz_sizeinbase(base.get_den_mpz_t(), 2);
    mpz_class whole = abs(exponent.get_num()) / exponent.get_den() + 1;
    // Multiplied as big integers, so a huge exponent can't overflow the estimate.
    mpz_class estimate = mpz_from_uint64(bits) * whole;
    return estimate > mpz_from_uint64(2 * kMaxReaderNumberBits);
  }

  ReadResult call(const SyntaxNode& node) {
    const ReaderFunction* found = nullptr;
    for (const auto& f : kSympifyFunctions) {
      if (f.name == node.text) found = &f;
    }
    // Exactly one positional argument and no keywords: "log(x, 2)" is refused just like an unknown
    // function.
    if (!found || node.children.size() != 1 || node.keyword_size != 0) return unsupported();
    ReadResult a = convert(*node.children[0]);
    if (!std::holds_alternative<Expr>(a)) return a;
    Expr x = std::get<Expr>(std::move(a));
    if (!found->kind) return sized(sym::expr_sqrt(std::move(x)));
    return sized(sym::apply_function(*found->kind, std::move(x)));
  }

  std::string_view input_;
};

}  // namespace

ReadResult build_expr_from_tree(const SyntaxNode& node, std::string_view input) {
  return TreeConverter(input).convert(node);
}

}  // namespace qv::symparse

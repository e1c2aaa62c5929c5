// Direct node construction, private to the module: only the builders call these, and each keeps
// the canonical-form invariants of what it makes (the one exception is noted at its caller).
#pragma once

#include "sym/sym.hpp"

namespace qv::sym {

struct NodeAccess {
  static Expr adopt(ExprNode* n) noexcept { return Expr(n); }
};

}  // namespace qv::sym

namespace qv::sym::detail {

// The number p/q or -p/q for p/q already in lowest terms (q > 0), without a temporary rational.
Expr make_word_number(unsigned long p, unsigned long q, bool negative);
// The number v (reduced), copied into the storage of a reused node rather than into a new rational.
Expr make_number_copy(const BigRational& v);
Expr make_add_node(std::vector<Expr> terms);
Expr make_mul_node(std::vector<Expr> factors);
Expr make_pow_node(Expr base, Expr exponent);
Expr make_function_node(FunctionKind kind, Expr argument);

}  // namespace qv::sym::detail

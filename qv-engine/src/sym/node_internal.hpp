// Direct node construction, private to the module: only the builders call these, and each keeps
// the canonical-form invariants of what it makes (the one exception is noted at its caller).
#pragma once

#include <cstdint>
#include "sym/sym.hpp"

namespace qv::sym {

struct NodeAccess {
  static Expr adopt(ExprNode* n) noexcept { return Expr(n); }
};

}  // namespace qv::sym

namespace qv::sym::detail {

// The number p/q or -p/q for p/q already in lowest terms (q > 0), without a temporary rational.
Expr make_word_number(std::uint64_t p, std::uint64_t q, bool negative);
// The number v (reduced), copied into the storage of a reused node rather than into a new rational.
Expr make_number_copy(const BigRational& v);
Expr make_mul_node(std::vector<Expr> factors);
Expr make_pow_node(Expr base, Expr exponent);
Expr make_function_node(FunctionKind kind, Expr argument);

// A node from the thread's pool (a reused one keeps its list's storage), and the step that makes
// a filled node an expression: its hashes are set from its payload.
ExprNode* take_node(ExprKind kind);
Expr seal_node(ExprNode* n);
// A sum's hash: sum_hash_seed() plus the hashes of its terms (wrapping). seal_sum_node takes it
// from a caller that kept it while changing a few terms of another sum.
std::uint64_t sum_hash_seed();
Expr seal_sum_node(ExprNode* n, std::uint64_t hash);

// A sum or product built in place in a pooled node's own list, so that building it allocates
// nothing once the pool is warm. A draft that is not finished goes back to the pool.
class NodeDraft {
 public:
  explicit NodeDraft(ExprKind kind) : node_(take_node(kind)) {}
  ~NodeDraft() {
    if (node_) recycle_node(node_);
  }
  NodeDraft(const NodeDraft&) = delete;
  NodeDraft& operator=(const NodeDraft&) = delete;
  std::vector<Expr>& args() { return node_->args; }
  Expr finish() {
    ExprNode* n = node_;
    node_ = nullptr;
    return seal_node(n);
  }
  Expr finish_sum(std::uint64_t hash) {
    ExprNode* n = node_;
    node_ = nullptr;
    return seal_sum_node(n, hash);
  }

 private:
  ExprNode* node_;
};

}  // namespace qv::sym::detail

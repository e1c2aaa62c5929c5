// The expression reader: calculator-style text to an exact symbolic expression. The text is
// rewritten (powers written ^, Unicode signs, implied multiplication), scanned into tokens, parsed
// by Python's expression grammar into a syntax tree that keeps only what the symbolic layer can
// use, measured, and converted through the canonical builders. Every refusal is a message text.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sym/sym.hpp"

namespace qv::symparse {

using sym::Expr;

// ---------------------------------------------------------------------------------------------
// Tokens

enum class TokenKind : std::uint8_t { Number, Name, String, Op, End };

// Number, Name and Op carry their text; the list always ends with exactly one End.
struct ExprToken {
  TokenKind kind;
  std::string text;
};

// The tokens of a rewritten text, or nothing when it cannot be scanned.
std::optional<std::vector<ExprToken>> scan_tokens(std::u32string_view text);

// ---------------------------------------------------------------------------------------------
// Syntax tree

enum class NodeKind : std::uint8_t { Int, Float, Constant, Name, BinOp, UnaryOp, Call, Opaque };

struct SyntaxNode;
using NodePtr = std::unique_ptr<SyntaxNode>;

// One node; it owns its children. `size` is the node's measure (node_size), fixed when it is made.
struct SyntaxNode {
  NodeKind kind = NodeKind::Opaque;
  mpz_class int_value;              // Int
  double float_value = 0.0;         // Float
  std::string text;                 // Name: identifier; Call: the called name
  char op = 0;                      // BinOp: + - * / or ^ (power); UnaryOp: + or -
  std::vector<NodePtr> children;    // BinOp: left, right; UnaryOp: operand; Call: positional args
  std::uint64_t keyword_size = 0;   // Call
  std::uint64_t size = 0;
};

// Sizes add with saturation, so no construct can wrap the measure around.
std::uint64_t size_add(std::uint64_t a, std::uint64_t b);

NodePtr make_opaque(std::uint64_t size);

// The measure of a tree: the work bound of one reading.
inline std::uint64_t node_size(const SyntaxNode& node) { return node.size; }

// Parses one expression at `pos` (moved past it); nothing on failure. The list must end with End.
NodePtr parse_named_expression(const std::vector<ExprToken>& tokens, std::size_t& pos);

// An Int, Float or Constant node for one number token, or nothing.
NodePtr read_number_literal(std::string_view text);

// Whether zoo or nan occurs anywhere in the expression.
bool expr_has_nonfinite(const Expr& e);

// ---------------------------------------------------------------------------------------------
// Reading

// The names the reader takes as symbols, in the order its message lists them.
inline constexpr std::string_view kSymbolNames[] = {"x", "y", "z", "t"};

struct ReaderFunction {
  std::string_view name;
  std::optional<sym::FunctionKind> kind;  // nothing: the square root
};
// The function names the reader knows, longest first.
extern const ReaderFunction kSympifyFunctions[19];

inline constexpr std::size_t kMaxInputChars = 300;
inline constexpr int kMaxFunctionPowerRewrites = 4;
inline constexpr std::uint64_t kMaxTreeSize = 159;
inline constexpr double kMaxExponent = 64;
// Exact numbers made while reading stay within this many bits (numerator and denominator
// together), so nested powers such as ((2**64)**64)**64 are refused instead of filling memory.
inline constexpr std::size_t kMaxReaderNumberBits = std::size_t(1) << 16;

inline constexpr std::string_view kMissingOrTooLong = "the expression is missing or too long";
inline constexpr std::string_view kTooComplex = "the expression is too complex";
inline constexpr std::string_view kDivisionByZero = "division by zero in the expression";
inline constexpr std::string_view kExponentLimit = "exponents are limited to 64 in size";
inline constexpr std::string_view kUndefined = "the expression is undefined";

// A message text of the reader.
struct ReaderMessage {
  std::string text;
};
using ReadResult = std::variant<Expr, ReaderMessage>;

// The text after the rewrites that come before scanning (powers, signs, brackets, function
// powers, identifier splitting, implied multiplication); the text must be trimmed and non-empty.
std::string rewrite_expression_text(std::string_view trimmed);

// The expression of a syntax tree, or the first message met depth first, left to right.
[[nodiscard]] ReadResult build_expr_from_tree(const SyntaxNode& node, std::string_view input);

// The absolute value of a constant expression, or nothing (symbols, undefined or complex values).
std::optional<double> constant_magnitude(const Expr& e);

// The whole reader.
[[nodiscard]] ReadResult sympify(std::string_view input);

}  // namespace qv::symparse

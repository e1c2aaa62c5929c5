/*
 * Checks the scanner, the expression parser and the number reader with tables of short texts. A
 * text is decoded to code points, scanned into tokens and parsed into a tree, which show()
 * flattens to a string so that one comparison covers shape, operators and values. Number literals
 * are also read directly, without the scanner, once under a locale with a decimal comma. Refusal
 * is a null or empty result in each of these steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../text/comma_locale.hpp"
#include "symparse/symparse.hpp"
#include "text/text.hpp"

namespace {

using namespace qv::symparse;

// The tree of a plain Python expression text, or null when it does not parse to the end.
NodePtr parse(const std::string& text) {
  // The decoded text is dereferenced unchecked, so a case must be well-formed UTF-8.
  auto tokens = scan_tokens(*qv::text::decode_utf8(text));
  if (!tokens) return nullptr;
  std::size_t pos = 0;
  NodePtr n = parse_named_expression(*tokens, pos);
  // The parser may stop early with a valid tree; only reaching the End token shows that the whole
  // text was one expression.
  if (!n || (*tokens)[pos].kind != TokenKind::End) return nullptr;
  return n;
}

// A compact form of a tree: Int 2 as 2, Name x as x, BinOp as (l op r), UnaryOp as (op x),
// Call as f[a,b;k], Opaque as #size, Constant as C, Float as its %g text.
std::string show(const SyntaxNode& n) {
  switch (n.kind) {
    case NodeKind::Int:
      // Prints in base 10 whatever base was written, so 0x_ff shows as 255.
      return n.int_value.get_str();
    case NodeKind::Float: {
      char buf[40];
      // %g keeps six significant digits: 1e5 prints as 100000, and an overflowed literal prints as
      // inf.
      std::snprintf(buf, sizeof buf, "%g", n.float_value);
      return std::string("F") + buf;
    }
    case NodeKind::Constant:
      return "C";
    case NodeKind::Name:
      return n.text;
    case NodeKind::BinOp:
      return "(" + show(*n.children[0]) + " " + n.op + " " + show(*n.children[1]) + ")";
    case NodeKind::UnaryOp:
      return std::string("(") + n.op + show(*n.children[0]) + ")";
    case NodeKind::Call: {
      std::string s = n.text + "[";
      for (std::size_t i = 0; i < n.children.size(); ++i) s += (i ? "," : "") + show(*n.children[i]);
      return s + ";" + std::to_string(n.keyword_size) + "]";
    }
    case NodeKind::Opaque:
      return "#" + std::to_string(n.size);
  }
  return "?";
}

// The sizes count more than the visible parts: a name is 2, a number 1, and a binary operation
// adds 2 to its operands, so x**2 is 2 + 1 + 2 = 5 and -x**2 is 5 + 2 = 7. An Opaque tree keeps no
// structure in show(), so there the size is all that is compared.
TEST(ExprParser, TreesAndSizes) {
  struct Case {
    const char* text;
    const char* tree;
    std::uint64_t size;
  };
  const Case cases[] = {
      {"2+3*4", "(2 + (3 * 4))", 7},
      {"1-2-3", "((1 - 2) - 3)", 7},
      {"x**2", "(x ^ 2)", 5},
      {"-x**2", "(-(x ^ 2))", 7},
      {"a**b**c", "(a ^ (b ^ c))", 10},
      {"2**-1", "(2 ^ (-1))", 6},
      {"(x)", "x", 2},
      {"(x,)", "#4", 4},
      {"()", "#2", 2},
      {"[]", "#2", 2},
      {"{}", "#1", 1},
      {"{1: 2}", "#3", 3},
      {"f(x, y)", "f[x,y;0]", 7},
      {"f()", "f[;0]", 3},
      {"f(x, k=1)", "f[x;2]", 7},
      {"f(*a)", "#7", 7},
      {"f(*a, x)", "#9", 9},
      {"f(**k)", "#6", 6},
      {"f(x for x in y)", "#11", 11},
      {"a.b(x)", "#7", 7},
      {"x if y else z", "#7", 7},
      {"lambda x, y: x", "#8", 8},
      {"lambda x=y: x", "#8", 8},  // y counts as a parameter name,
      {"x < y < z", "#9", 9},
      {"x not in y", "#6", 6},
      {"x is not y", "#6", 6},
      {"not x", "#4", 4},
      {"x[1]", "#5", 5},
      {"x[1:2]", "#7", 7},
      {"x[::2]", "#6", 6},
      {"x[]", "#4", 4},
      {"x or y or z", "#8", 8},
      {"x | y", "#6", 6},
      {"x // y", "#6", 6},
      {"~x", "#4", 4},
      {"[x, y]", "#6", 6},
      {"[x for x in y if x]", "#12", 12},
      {"{x: y for x in z}", "#11", 11},
      {"True", "C", 1},
      {"None", "C", 1},
      {"...", "C", 1},
      {"'a' \"b\"", "C", 1},
      {"3j", "C", 1},
      {"x := 1", "#4", 4},
      {"*x", "#4", 4},
  };
  for (const auto& c : cases) {
    NodePtr n = parse(c.text);
    // Stops here on a null tree, which the next lines would dereference.
    ASSERT_TRUE(n) << c.text;
    EXPECT_EQ(show(*n), c.tree) << c.text;
    EXPECT_EQ(node_size(*n), c.size) << c.text;
  }
}

// parse() gives null for a refusal by the scanner, a refusal by the grammar and tokens left over
// alike, so these cases do not tell which of them applied.
TEST(ExprParser, Failures) {
  for (const char* text : {"f(k=1, x)", "f(**k, x)", "x if y", "lambda x=1: x", "x not y", "import", "lambda",
                           "x.import", "0b102", "007", "1e", "1.2.3", "await x", "(x", "x +", "[x y]", "{x y}",
                           "x[1 2]", "lambda x: ", "1__0", "1_", "0x", "0xg"}) {
    EXPECT_FALSE(parse(text)) << text;
  }
}

TEST(ExprParser, NumberLiterals) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // An underscore may follow a base prefix (0x_ff) or stand before an exponent (1_e5). A literal
  // too large for a double is read as infinity and not refused. Zeros alone may repeat, as in 00,
  // while 007 is among the refusals below.
  const Case cases[] = {
      {"1_000", "1000"}, {"0x_ff", "255"},     {"0o17", "15"},        {"00", "0"},         {"0B101", "5"},
      {"1e5", "F100000"}, {"1.5e-3", "F0.0015"}, {"1e400", "Finf"},  {"1_e5", "F100000"}, {".5", "F0.5"},
      {"5.", "F5"},       {"2J", "C"},          {"1.5e3j", "C"},     {"0XFF", "255"},
  };
  for (const auto& c : cases) {
    NodePtr n = read_number_literal(c.text);
    ASSERT_TRUE(n) << c.text;
    EXPECT_EQ(show(*n), c.shown) << c.text;
  }
  for (const char* bad : {"0b102", "007", "1e", "1.2.3", "1__0", "1_", "_1", ".", "1e+", "0x", "j", "1ej", "0o8"}) {
    EXPECT_FALSE(read_number_literal(bad)) << bad;
  }
}

TEST(ExprScanner, Refusals) {
  // The scanner itself tracks brackets and line ends: "(x" and "x)(" fail before any parsing, and
  // so does a second line outside brackets.
  for (const char* text : {"x)(", "x $ y", "x ? y", "x !", "'abc", "'''ab''", "x \\ y", "x\ny", "(x", "a\vb"}) {
    EXPECT_FALSE(scan_tokens(*qv::text::decode_utf8(text))) << text;
  }
  // A line break passes inside brackets, after a backslash, or when only a comment follows it.
  for (const char* text : {"x\n# note", "(x\n+ y)", "x \\\n+ y", "r'a' + b", "'''a'b'''", "x # c"}) {
    EXPECT_TRUE(scan_tokens(*qv::text::decode_utf8(text))) << text;
  }
}

}  // namespace

namespace {

// A GUI toolkit may set a locale whose decimal point is a comma; number literals must not change
// meaning with it.
TEST(NumberLiterals, ReadTheSameUnderACommaLocale) {
  // Must live to the end of the test, since its destructor puts the previous locale back.
  qv::test_support::CommaDecimalLocale comma;
  if (!comma.apply()) GTEST_SKIP() << comma.why_missing();
  const struct {
    const char* text;
    double value;
  } cases[] = {{"1.5", 1.5}, {"0.25", 0.25}, {"2.5e-3", 0.0025}, {"1e400", HUGE_VAL}};
  for (const auto& c : cases) {
    auto node = qv::symparse::read_number_literal(c.text);
    ASSERT_TRUE(node) << c.text;
    // float_value is compared only once the node is known to be a Float.
    ASSERT_EQ(node->kind, qv::symparse::NodeKind::Float) << c.text;
    EXPECT_EQ(node->float_value, c.value) << c.text;
  }
}

}  // namespace

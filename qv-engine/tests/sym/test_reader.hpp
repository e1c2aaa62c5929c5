// A small reader of Python-syntax expressions for the tests: it builds through the canonical
// builders, so a table can state a case as sympy would read it. Also the short makers of rationals,
// numbers and symbols the tests share.
#pragma once

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "sym/sym.hpp"

namespace qv::sym::testing {

// Parses by recursive descent, from the loosest binding to the tightest: sum, product, unary,
// power, atom. The methods share the position i_, and one that returns leaves it just past what it
// read.
class TestReader {
 public:
  explicit TestReader(std::string text) : s_(std::move(text)) {}

  // Good for one call: i_ is not reset, so a second call would start at the end of the text and
  // fail for want of an operand.
  Expr read() {
    Expr e = sum();
    skip();
    if (i_ != s_.size()) fail("trailing text");
    return e;
  }

 private:
  [[noreturn]] void fail(const std::string& why) { throw std::runtime_error(why + " in: " + s_); }
  void skip() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  // Skips blanks even when tok does not follow. "*" also matches the first half of "**", so power
  // has to look for "**" before product looks for "*".
  bool eat(const std::string& tok) {
    skip();
    if (s_.compare(i_, tok.size(), tok) == 0) {
      i_ += tok.size();
      return true;
    }
    return false;
  }
  Expr sum() {
    Expr e = product();
    for (;;) {
      if (eat("+"))
        e = expr_add(e, product());
      else if (eat("-"))
        e = expr_sub(e, product());
      else
        return e;
    }
  }
  Expr product() {
    Expr e = unary();
    for (;;) {
      skip();
      if (s_.compare(i_, 2, "**") == 0) return e;
      if (eat("*"))
        e = expr_mul(e, unary());
      else if (eat("/"))
        e = expr_div(e, unary());
      else
        return e;
    }
  }
  // A sign takes the whole power after it: -x**2 is -(x**2).
  Expr unary() {
    if (eat("-")) return expr_neg(unary());
    if (eat("+")) return unary();
    return power();
  }
  // The exponent goes through unary, which leads back here, so 2**-1 is read and a**b**c groups as
  // a**(b**c).
  Expr power() {
    Expr a = atom();
    if (eat("**")) return build_power(a, unary());
    return a;
  }
  Expr atom() {
    skip();
    if (eat("(")) {
      Expr e = sum();
      if (!eat(")")) fail("missing )");
      return e;
    }
    // Whole numbers only: in "1.5" the digits end at the point and read() then reports trailing
    // text.
    if (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      std::size_t start = i_;
      while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
      return expr_number(BigRational(mpz_class(s_.substr(start, i_ - start))));
    }
    std::size_t start = i_;
    while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_')) ++i_;
    std::string name = s_.substr(start, i_ - start);
    if (name.empty()) fail("expected an operand");
    if (eat("(")) {
      Expr a = sum();
      if (name == "Rational") {
        if (!eat(",")) fail("Rational needs two arguments");
        Expr b = sum();
        if (!eat(")")) fail("missing )");
        return expr_div(a, b);
      }
      if (!eat(")")) fail("missing )");
      if (name == "sqrt") return expr_sqrt(a);
      // The index of a name is cast to its FunctionKind, so kFunctionNames must keep the order of
      // that enum.
      for (int k = 0; k < kFunctionKindCount; ++k)
        if (kFunctionNames[k] == name) return apply_function(static_cast<FunctionKind>(k), a);
      fail("unknown function " + name);
    }
    if (name == "pi") return expr_pi();
    if (name == "E") return expr_e();
    if (name == "zoo") return expr_zoo();
    if (name == "nan") return expr_nan();
    // A function's name without a bracket, such as a bare sqrt, also ends here as a symbol.
    return expr_symbol(name);
  }

  std::string s_;
  std::size_t i_ = 0;
};

inline Expr read(const std::string& text) { return TestReader(text).read(); }
inline std::string text(const std::string& expression) { return expr_to_text(read(expression)); }

// The sign is carried by p, since q is unsigned: Q(-1, 2) is -1/2.
inline BigRational Q(std::int64_t p, std::uint64_t q = 1) { return make_rational(p, q); }
inline Expr num(std::int64_t p, std::uint64_t q = 1) { return expr_number(make_rational(p, q)); }
inline Expr sym(const char* n) { return expr_symbol(n); }

}  // namespace qv::sym::testing

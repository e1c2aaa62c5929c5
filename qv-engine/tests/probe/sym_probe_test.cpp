/*
 * Compares the runtime's symbolic algebra with stored sympy answers. Each table request goes
 * through the probe, and compare() grades the reply by trying identical text, then equal canonical
 * expressions after reading both texts back, then equal values at a sample point. Lines that carry
 * a method rebuild the polynomial directly through the runtime and grade the method's result in
 * the same way. A second test pins exact replies for the probe's sympify value form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <string>

#include "json/json.hpp"
#include "probe/probe.hpp"
#include "probe_reply.hpp"
#include "py/methods/methods.hpp"
#include "pysym/pysym.hpp"
#include "symparse/symparse.hpp"
#include "text/text.hpp"

namespace {

using qv::Json;
using qv::probe::handle_line;
using qv::sym::Expr;

using qv::probe::testing::reply_to;

// An expression as printed (by sympy or by the runtime) read back without the reader's length and
// size limits; E is sympy's name for e.
std::optional<Expr> read_printed(const std::string& text) {
  // The word boundaries limit the change to a lone E, leaving names that merely contain the letter
  // as they are.
  std::string t = std::regex_replace(text, std::regex("\\bE\\b"), "e");
  auto chars = qv::text::decode_utf8(t);
  if (!chars) return std::nullopt;
  auto tokens = qv::symparse::scan_tokens(*chars);
  if (!tokens) return std::nullopt;
  std::size_t pos = 0;
  auto tree = qv::symparse::parse_named_expression(*tokens, pos);
  // The parser may stop early, so the next token must be End; otherwise trailing text would be
  // dropped and two different answers could seem equal.
  if (!tree || (*tokens)[pos].kind != qv::symparse::TokenKind::End) return std::nullopt;
  auto r = qv::symparse::build_expr_from_tree(*tree, t);
  if (auto* e = std::get_if<Expr>(&r)) return *e;
  return std::nullopt;
}

// Gives fixed values to x, y, z and t. Any other name has none, so an expression using one cannot
// agree numerically.
std::optional<double> value_at_sample(const Expr& e) {
  auto r = qv::sym::expr_to_f64(e, [](const std::string& n) -> std::optional<double> {
    if (n == "x") return 0.7;
    if (n == "y") return 1.3;
    if (n == "z") return -0.4;
    if (n == "t") return 2.1;
    return std::nullopt;
  });
  if (const double* d = std::get_if<double>(&r)) return *d;
  return std::nullopt;
}

// Runs from the strictest grade to the weakest; only None counts as a failure.
enum class Agreement { Exact, Canonical, Numeric, None };

// The printers order sums differently and sympy simplifies a few function values further, so two
// answers agree when their texts match, or read back to the same canonical expression, or have
// the same value at a sample point.
Agreement compare(const Json& got, const Json& want) {
  if (got == want) return Agreement::Exact;
  const Json* w = want.find("repr");
  const Json* g = got.find("repr");
  if (!w || !g) {
    // When an error is expected, the kind must match, and the message too if the table gives one.
    // Such a match counts as Exact; a value on one side and an error on the other is None.
    if (!w && got.find("error") && *got.find("error")->find("kind") == *want.find("error")->find("kind")) {
      const Json* m = want.find("error")->find("message");
      if (!m || *m == *got.find("error")->find("message")) return Agreement::Exact;
    }
    return Agreement::None;
  }
  auto a = read_printed(w->as_string());
  auto b = read_printed(g->as_string());
  if (!a || !b) return Agreement::None;
  if (qv::sym::expr_equal(*a, *b)) return Agreement::Canonical;
  auto va = value_at_sample(*a), vb = value_at_sample(*b);
  // The tolerance is relative for large values and absolute below 1: at 2000 it is 2e-6, at 0.5 it
  // is 1e-9. A NaN on either side makes the comparison false, so it never passes as agreement.
  if (va && vb && std::fabs(*va - *vb) <= 1e-9 * std::max(1.0, std::fabs(*va))) return Agreement::Numeric;
  return Agreement::None;
}

// Each line: a probe request on symbolic values and Debian sympy's answer
// (tests/data/gen_sym_probe.py). A line with "method" also calls that method on the reply's value.
TEST(SymProbe, AgreesWithSympy) {
  std::ifstream in(QV_TEST_DATA_DIR "/sym_probe.jsonl");
  ASSERT_TRUE(in.good());
  std::string line;
  int count = 0, failures = 0, exact = 0;
  while (std::getline(in, line)) {
    auto parsed = qv::json_parse(line, qv::DuplicateKeys::Reject);
    ASSERT_TRUE(parsed.ok());
    const Json& request = *parsed.value->find("request");
    Agreement a = compare(reply_to(request.dump()), *parsed.value->find("reply"));
    // The method runs only if the request itself agreed, so one wrong polynomial is not reported
    // twice.
    if (const Json* method = parsed.value->find("method"); method && a != Agreement::None) {
      // The Poly made by the request, then its method.
      const auto& args = request.find("args")->as_array();
      qv::PyValue text = qv::py_str_new(args[0].find("sympify")->as_string());
      // sympy_call takes a span, so the single value is passed as a span of length one. The text
      // must be the request's first argument in sympify form.
      qv::PyValue s = qv::pysym::sympy_call("S", std::span<const qv::PyValue>(&text, 1)).value();
      std::vector<qv::PyValue> call_args{s, qv::py_str_new("x")};
      qv::PyValue poly = qv::pysym::sympy_call("Poly", call_args).value();
      std::vector<qv::PyValue> margs;
      for (const Json& v : method->find("args")->as_array()) {
        // Method arguments are either a pair of digit strings for a fraction or an integer that
        // has to fit 64 bits.
        if (const Json* f = v.find("frac")) {
          margs.push_back(qv::py_fraction_new(mpq_class(f->as_array()[0].as_string() + "/" + f->as_array()[1].as_string())));
        } else {
          margs.push_back(qv::PyValue::integer(std::stoll(v.find("int")->as_string())));
        }
      }
      qv::PyResult r = qv::py_call_method(poly, method->find("name")->as_string(), margs);
      // Wrapped in the shape of a probe reply so that compare() can grade it.
      Json got = Json::object();
      got.set("repr", Json::string(r.ok() ? qv::py_repr(r.value()) : "error"));
      Agreement m = compare(got, *method->find("reply"));
      if (m == Agreement::None) {
        if (++failures <= 40) ADD_FAILURE() << line << " method gave " << got.dump();
      }
    }
    if (a == Agreement::Exact) ++exact;
    if (a == Agreement::None && ++failures <= 40) ADD_FAILURE() << line << ": got " << reply_to(request.dump()).dump();
    ++count;
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(count, 800);
  // Since weaker grades also pass, this keeps a drift in the printer from going unnoticed: more
  // than half of the lines must match as text.
  EXPECT_GT(exact, count / 2);
}

TEST(SymProbe, SympifyValueForm) {
  struct Case {
    std::string line;
    std::string reply;
  };
  // Both ^ and ** are read as powers, but printing uses **. The second derivative of x**3 is 6*x.
  // An unreadable expression is a Value error quoting its text, while a sympify that is not a
  // string is rejected as a bad request.
  const Case cases[] = {
      {R"j({"op":"binop","operator":"+","left":{"sympify":"x^2 + 1"},"right":{"int":"1"}})j", R"j({"repr":"x**2 + 2"})j"},
      {R"j({"op":"binop","operator":"+","left":{"sympify":"x y"},"right":{"int":"1"}})j",
       R"j({"error":{"kind":"Value","message":"cannot read the expression 'x y'"}})j"},
      {R"j({"op":"binop","operator":"+","left":{"sympify":7},"right":{"int":"1"}})j",
       R"j({"error":{"kind":"Other","message":"bad request: sympify must be a string"}})j"},
      {R"j({"op":"method","recv":{"sympify":"x**3"},"name":"diff","args":[{"str":"x"},{"int":"2"}]})j", R"j({"repr":"6*x"})j"},
      {R"j({"op":"method","recv":{"sympify":"sqrt(2)"},"name":"evalf","args":[]})j", R"j({"repr":"1.4142135623730951"})j"},
      {R"j({"op":"call","fn":"sympy.symbols","args":[{"str":"x"}]})j",
       R"j({"error":{"kind":"Unsupported","message":"sympy.symbols"}})j"},
      {R"j({"op":"call","fn":"sympy.N","args":[{"sympify":"log(-1)"}]})j", R"j({"repr":"(nan+nanj)"})j"},
  };
  for (const auto& c : cases) EXPECT_EQ(handle_line(c.line, nullptr), c.reply) << c.line;
}

}  // namespace

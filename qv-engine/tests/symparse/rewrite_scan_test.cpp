// The rewrites of calculator notation scan the text by hand; this compares them with the same
// rewrites written as the runtime's regular expressions (Python's re semantics: Unicode digits,
// white space and word characters) on chosen and on randomly drawn texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "py/methods/methods.hpp"
#include "py/py.hpp"
#include "pyre/pyre.hpp"
#include "symparse/symparse.hpp"

namespace qv::symparse {
namespace {

std::string function_power_pattern() {
  std::vector<std::string_view> names;
  for (const auto& f : kSympifyFunctions) names.push_back(f.name);
  std::stable_sort(names.begin(), names.end(), [](auto a, auto b) { return a.size() > b.size(); });
  std::string alternatives;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) alternatives += '|';
    alternatives += names[i];
  }
  return "\\b(" + alternatives + ")\\s*\\*\\*\\s*(\\d+)\\s*\\(";
}

// sin**2(x) -> (sin(x))**2, at most kMaxFunctionPowerRewrites times.
std::string rewrite_function_powers(std::string text) {
  static const std::string pattern_text = function_power_pattern();
  PyResult pattern = re_compile(pattern_text);
  if (!pattern.ok()) return text;
  for (int round = 0; round < kMaxFunctionPowerRewrites; ++round) {
    PyResult m = pattern_match(pattern.value(), "search", py_str_new(text), 0);
    if (!m.ok() || !m.value().is(PyKind::Match)) break;
    PyResult g0 = match_group(m.value(), PyValue::integer(0));
    PyResult g1 = match_group(m.value(), PyValue::integer(1));
    PyResult g2 = match_group(m.value(), PyValue::integer(2));
    PyResult start = py_call_method(m.value(), "start", {});
    if (!g0.ok() || !g1.ok() || !g2.ok() || !start.ok() || !g0.value().is(PyKind::Str)) break;
    // Character positions: map the start back to bytes.
    std::size_t s = char_index(text, start.value().as_int());
    std::size_t o = s + g0.value().str().size() - 1;  // the "(" that ends the match
    std::int64_t count = 0;
    std::size_t c = o;
    bool closed = false;
    for (; c < text.size(); ++c) {
      if (text[c] == '(') ++count;
      if (text[c] == ')') --count;
      if (count == 0) {
        closed = true;
        break;
      }
    }
    if (!closed) break;
    std::string name(g1.value().str()), digits(g2.value().str());
    text = text.substr(0, s) + "(" + name + text.substr(o, c - o + 1) + ")**" + digits + text.substr(c + 1);
  }
  return text;
}

bool is_function_word(std::string_view w) {
  return std::any_of(std::begin(kSympifyFunctions), std::end(kSympifyFunctions),
                     [&](const ReaderFunction& f) { return f.name == w; });
}

// xy -> x*y, x( -> x*(; function names and other words unchanged.
std::string split_identifiers(const std::string& text) {
  PyResult pattern = re_compile("[A-Za-z_]+");
  if (!pattern.ok()) return text;
  auto matches = pattern_captures_all(pattern.value(), text);
  if (!matches.ok()) return text;
  std::string out;
  std::size_t copied = 0;
  for (const ReGroups& groups : matches.value()) {
    const ReGroupSpan& span = groups[0];
    out.append(text, copied, span.start - copied);
    std::string_view word = std::string_view(text).substr(span.start, span.end - span.start);
    bool paren = span.end < text.size() && text[span.end] == '(';
    copied = span.end;
    if (word == "x" || word == "y" || word == "z" || word == "t" || word == "e" || word == "pi") {
      out += word;
      if (paren) out += '*';
    } else if (is_function_word(word)) {
      out += word;
    } else if (std::all_of(word.begin(), word.end(),
                           [](char c) { return c == 'x' || c == 'y' || c == 'z' || c == 't' || c == 'e'; })) {
      for (std::size_t i = 0; i < word.size(); ++i) {
        if (i) out += '*';
        out += word[i];
      }
      if (paren) out += '*';
    } else {
      out += word;
    }
  }
  out.append(text, copied);
  return out;
}


// The rewrites that scan, as regular expressions; texts without the characters the plain
// replacements rewrite (^ \u2212 \u00B7 \u00D7 \u03C0 \u00B2 \u00B3 \u03B8 and brackets) reach them unchanged.
std::string regex_rewrite(std::string_view trimmed) {
  std::string t(trimmed);
  t = rewrite_function_powers(std::move(t));
  t = split_identifiers(t);
  t = fixed_pattern_sub("(\\d)\\s*(?![eE][-+]?\\d)([A-Za-z(])", "\\1*\\2", t);
  t = fixed_pattern_sub("\\)\\s*([A-Za-z0-9(])", ")*\\1", t);
  return t;
}

const char* const kChosen[] = {
    "2x", "2 x", "2e5", "2 e5", "2e-5x", "2E+x", "3(x+1)", "(x+1)(x-1)", ") 2", ")x", ")\u00A0(",
    "sin**2(x)", "sin ** 2 (x)", "sinh**3(x)+cos**2(y)", "asin**2(x)", "xsin**2(x)", "_sin**2(x)",
    "\u00E9sin**2(x)", "\u0663sin**2(x)", "sin**\u0663(x)", "sin**2(x", "log**10((x))", "xyz",
    "xy(2)", "ex", "pix", "tx(y)", "abc(x)", "2\u2003x", "2\u180Ex", "2\x1cx", "\u0663x", "2\u00A0(x)",
    "sin**2(cos**2(x))", "2 3x", "e2x", "2\u0085x", ")\u2028x", "2\u00BDx",
};

TEST(RewriteExpressionText, ScanningAgreesWithTheRegularExpressions) {
  for (const char* text : kChosen) EXPECT_EQ(rewrite_expression_text(text), regex_rewrite(text)) << text;
}

TEST(RewriteExpressionText, ScanningAgreesOnRandomTexts) {
  const std::vector<std::string> pieces = {
      "x", "y", "e", "E", "t", "pi", "a", "_", "2", "0", "9", "\u0663", "\u0967", " ", "  ", "\t",
      "\u00A0", "\u2003", "\u3000", "\u180E", "\x1c", "\u0085", "(", ")", "*", "**", "+",
      "-", "/", ".", "sin", "sinh", "asin", "arcsin", "cos", "log", "ln", "sqrt", "exp", "\u00E9", "\u0410",
      "\u2028", "\u00BD",
  };
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(1, 14);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
    ASSERT_EQ(rewrite_expression_text(text), regex_rewrite(text)) << text;
  }
}

}  // namespace
}  // namespace qv::symparse

// sympify: limits, the rewrites of calculator notation, then scanning, parsing, measuring and
// conversion.
#include <algorithm>

#include "py/methods/methods.hpp"
#include "pyre/pyre.hpp"
#include "symparse/symparse.hpp"
#include "text/text.hpp"

namespace qv::symparse {

using sym::FunctionKind;

const ReaderFunction kSympifyFunctions[19] = {
    {"arcsin", FunctionKind::Asin}, {"arccos", FunctionKind::Acos}, {"arctan", FunctionKind::Atan},
    {"sinh", FunctionKind::Sinh},   {"cosh", FunctionKind::Cosh},   {"tanh", FunctionKind::Tanh},
    {"asin", FunctionKind::Asin},   {"acos", FunctionKind::Acos},   {"atan", FunctionKind::Atan},
    {"sqrt", std::nullopt},         {"sin", FunctionKind::Sin},     {"cos", FunctionKind::Cos},
    {"tan", FunctionKind::Tan},     {"sec", FunctionKind::Sec},     {"csc", FunctionKind::Csc},
    {"cot", FunctionKind::Cot},     {"exp", FunctionKind::Exp},     {"log", FunctionKind::Log},
    {"ln", FunctionKind::Log}};

namespace {

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  for (;;) {
    std::size_t hit = text.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(text, pos, hit - pos);
    out += to;
    pos = hit + from.size();
  }
  out.append(text, pos);
  return out;
}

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

ReaderMessage cannot_read(std::string_view input) {
  return {"cannot read the expression " + str_repr(input)};
}

}  // namespace

std::string rewrite_expression_text(std::string_view trimmed) {
  std::string t(trimmed);
  t = replace_all(std::move(t), "^", "**");
  t = replace_all(std::move(t), "\u2212", "-");
  t = replace_all(std::move(t), "\u00B7", "*");
  t = replace_all(std::move(t), "\u00D7", "*");
  t = replace_all(std::move(t), "\u03C0", "pi");
  t = replace_all(std::move(t), "\u00B2", "**2");
  t = replace_all(std::move(t), "\u00B3", "**3");
  t = replace_all(std::move(t), "\u03B8", "theta");
  std::replace(t.begin(), t.end(), '{', '(');
  std::replace(t.begin(), t.end(), '[', '(');
  std::replace(t.begin(), t.end(), '}', ')');
  std::replace(t.begin(), t.end(), ']', ')');
  t = rewrite_function_powers(std::move(t));
  t = split_identifiers(t);
  t = fixed_pattern_sub("(\\d)\\s*(?![eE][-+]?\\d)([A-Za-z(])", "\\1*\\2", t);
  t = fixed_pattern_sub("\\)\\s*([A-Za-z0-9(])", ")*\\1", t);
  return t;
}

ReadResult sympify(std::string_view raw_input) {
  const std::string input = text::replace_invalid_utf8(raw_input);
  const std::u32string chars = *text::decode_utf8(input);
  std::string_view trimmed = text::trim_white_space(input);
  if (trimmed.empty() || chars.size() > kMaxInputChars) return ReaderMessage{std::string(kMissingOrTooLong)};
  std::string rewritten = rewrite_expression_text(trimmed);
  auto decoded = text::decode_utf8(rewritten);
  if (!decoded) return cannot_read(input);
  auto tokens = scan_tokens(*decoded);
  if (!tokens || tokens->front().kind == TokenKind::End) return cannot_read(input);
  std::size_t pos = 0;
  NodePtr tree = parse_named_expression(*tokens, pos);
  if (!tree) return cannot_read(input);
  if ((*tokens)[pos].kind == TokenKind::Op && (*tokens)[pos].text == ",") {
    std::uint64_t total = tree->size;
    while ((*tokens)[pos].kind == TokenKind::Op && (*tokens)[pos].text == ",") {
      ++pos;
      if ((*tokens)[pos].kind == TokenKind::End) break;
      NodePtr element = parse_named_expression(*tokens, pos);
      if (!element) return cannot_read(input);
      total = size_add(total, element->size);
    }
    tree = make_opaque(size_add(total, 2));
  }
  if ((*tokens)[pos].kind != TokenKind::End) return cannot_read(input);
  if (node_size(*tree) > kMaxTreeSize) return ReaderMessage{std::string(kTooComplex)};
  ReadResult r = build_expr_from_tree(*tree, input);
  if (auto* e = std::get_if<Expr>(&r); e && expr_has_nonfinite(*e)) return ReaderMessage{std::string(kUndefined)};
  return r;
}

}  // namespace qv::symparse

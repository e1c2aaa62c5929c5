// sympify: limits, the rewrites of calculator notation (scanned by hand), then scanning, parsing, measuring and
// conversion.
#include <algorithm>
#include <optional>
#include <vector>

#include "py/methods/methods.hpp"
#include "symparse/symparse.hpp"
#include "text/text.hpp"

namespace qv::symparse {

using sym::FunctionKind;

// The size is repeated in the header and must change with the list. Names are looked up by exact
// match in `is_function_word` and `TreeConverter::call`, and as prefixes in `find_function_power`.
// Several names may share one kind, as "arcsin" and "asin" do.
const ReaderFunction kSympifyFunctions[19] = {
    {"arcsin", FunctionKind::Asin}, {"arccos", FunctionKind::Acos}, {"arctan", FunctionKind::Atan},
    {"sinh", FunctionKind::Sinh},   {"cosh", FunctionKind::Cosh},   {"tanh", FunctionKind::Tanh},
    {"asin", FunctionKind::Asin},   {"acos", FunctionKind::Acos},   {"atan", FunctionKind::Atan},
    {"sqrt", std::nullopt},         {"sin", FunctionKind::Sin},     {"cos", FunctionKind::Cos},
    {"tan", FunctionKind::Tan},     {"sec", FunctionKind::Sec},     {"csc", FunctionKind::Csc},
    {"cot", FunctionKind::Cot},     {"exp", FunctionKind::Exp},     {"log", FunctionKind::Log},
    {"ln", FunctionKind::Log}};

namespace {

// The search resumes behind each hit in the source, so inserted text is never searched again.
// `from` must not be empty, or `pos` would stop advancing.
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

// The character classes of the rewrites, as a Python-style pattern in Unicode mode reads them:
// \s is what str.isspace takes (Unicode white space and the separators U+001C..U+001F; not U+180E,
// no longer a space since Unicode 6.3), \d a decimal digit of any script, \w a letter or number of
// any script or "_".
bool is_pattern_space(char32_t c) { return text::is_white_space(c) || (c >= 0x1C && c <= 0x1F); }
bool is_pattern_digit(char32_t c) { return text::general_category(c) == text::GeneralCategory::DecimalNumber; }
bool is_pattern_word(char32_t c) {
  const char major = text::major_class(text::general_category(c));
  return c == '_' || major == 'L' || major == 'N';
}
using text::is_ascii_digit;

// The position after the run of characters of a class that starts at `pos`.
template <bool (*in_class)(char32_t)>
std::size_t skip_class(std::string_view t, std::size_t pos) {
  while (pos < t.size()) {
    // The step is tried on a copy, so `pos` stays in front of the first character outside the
    // class.
    std::size_t next = pos;
    if (!in_class(text::next_char(t, next))) break;
    pos = next;
  }
  return pos;
}

// The function names longest first, so that "sinh" is tried before "sin".
const std::vector<std::string_view>& function_names_longest_first() {
  // Built once, on first use. The views point at the literals of the function table, so they stay
  // valid.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const auto& f : kSympifyFunctions) out.push_back(f.name);
    std::stable_sort(out.begin(), out.end(), [](auto a, auto b) { return a.size() > b.size(); });
    return out;
  }();
  return names;
}

// The first "name ** digits (" at a word start: name, digits and the byte of the "(".
struct FunctionPower {
  // Byte offsets into the searched text. `digits` points into that text too and is good only while
  // it stays unchanged; `name` points into the function table.
  std::size_t start = 0;
  std::size_t open = 0;
  std::string_view name;
  std::string_view digits;
};

std::optional<FunctionPower> find_function_power(std::string_view t) {
  for (std::size_t s = 0; s < t.size(); s += text::utf8_char_length(static_cast<unsigned char>(t[s]))) {
    if (s > 0) {
      const text::Utf8Char before = text::decode_utf8_before(t, s);
      // A name directly after a letter, digit or underscore isn't a word start, so the "sin" in
      // "arcsin**2(x)" is not matched on its own.
      if (before.length != 0 && is_pattern_word(before.code_point)) continue;
    }
    for (std::string_view name : function_names_longest_first()) {
      if (!t.substr(s).starts_with(name)) continue;
      std::size_t p = skip_class<is_pattern_space>(t, s + name.size());
      if (t.substr(p, 2) != "**") continue;
      const std::size_t digits_start = skip_class<is_pattern_space>(t, p + 2);
      const std::size_t digits_end = skip_class<is_pattern_digit>(t, digits_start);
      // At least one plain digit is required: "sin**n(x)" and "sin**-2(x)" are left as they are.
      if (digits_end == digits_start) continue;
      p = skip_class<is_pattern_space>(t, digits_end);
      if (p < t.size() && t[p] == '(') return FunctionPower{s, p, name, t.substr(digits_start, digits_end - digits_start)};
    }
  }
  return std::nullopt;
}

// sin**2(x) -> (sin(x))**2, at most kMaxFunctionPowerRewrites times.
std::string rewrite_function_powers(std::string text) {
  // Each round rewrites the first match and searches again from the start, which also reaches
  // powers nested in an argument. "sin**2(cos**2(x))" becomes "(sin(cos**2(x)))**2", then
  // "(sin((cos(x))**2))**2".
  for (int round = 0; round < kMaxFunctionPowerRewrites; ++round) {
    const std::optional<FunctionPower> found = find_function_power(text);
    if (!found) break;
    const std::size_t s = found->start;
    const std::size_t o = found->open;
    std::int64_t count = 0;
    std::size_t c = o;
    bool closed = false;
    // Starts on the "(" itself, so `count` is 1 after the first step and returns to 0 at its
    // partner.
    for (; c < text.size(); ++c) {
      if (text[c] == '(') ++count;
      if (text[c] == ')') --count;
      if (count == 0) {
        closed = true;
        break;
      }
    }
    if (!closed) break;
    std::string name(found->name), digits(found->digits);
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
  const auto in_word = [](char c) { return text::is_ascii_letter(c) || c == '_'; };
  std::string out;
  // Everything before `copied` has already reached `out`; the stretch between two words is copied
  // when the next word is found.
  std::size_t copied = 0;
  for (std::size_t start = 0; start < text.size();) {
    if (!in_word(text[start])) {
      ++start;
      continue;
    }
    // Digits end a word, so "2xy" holds the word "xy" and "x2" the word "x".
    std::size_t end = start;
    while (end < text.size() && in_word(text[end])) ++end;
    out.append(text, copied, start - copied);
    std::string_view word = std::string_view(text).substr(start, end - start);
    bool paren = end < text.size() && text[end] == '(';
    copied = start = end;
    if (word == "x" || word == "y" || word == "z" || word == "t" || word == "e" || word == "pi") {
      out += word;
      if (paren) out += '*';
    } else if (is_function_word(word)) {
      out += word;
    } else if (std::all_of(word.begin(), word.end(),
                           [](char c) { return c == 'x' || c == 'y' || c == 'z' || c == 't' || c == 'e'; })) {
      // "xyt" becomes "x*y*t", and "xy(" becomes "x*y*(". A word with any other letter, such as
      // "xpi", isn't split.
      for (std::size_t i = 0; i < word.size(); ++i) {
        if (i) out += '*';
        out += word[i];
      }
      if (paren) out += '*';
    } else {
      // Unknown words stay whole, so that a later message can quote them as typed.
      out += word;
    }
  }
  out.append(text, copied);
  return out;
}

// 2x -> 2*x, 2 (x) -> 2*(x): a digit, white space, then a letter or "(" that does not start an
// exponent ("2 e5" stays).
std::string star_after_digits(std::string_view t) {
  // Tells "2e5" and "2e-3", which stay numbers, from "2e" and "2exp(x)", where no digit follows
  // and a star is due.
  const auto starts_exponent = [&](std::size_t p) {
    if (t[p] != 'e' && t[p] != 'E') return false;
    ++p;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
    return p < t.size() && skip_class<is_pattern_digit>(t, p) != p;
  };
  std::string out;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < t.size();) {
    std::size_t after_digit = i;
    const bool digit = is_pattern_digit(text::next_char(t, after_digit));
    // `next_char` has moved `after_digit` past the whole character, so digits of several bytes are
    // stepped over correctly.
    const std::size_t p = digit ? skip_class<is_pattern_space>(t, after_digit) : after_digit;
    if (digit && p < t.size() && (text::is_ascii_letter(t[p]) || t[p] == '(') && !starts_exponent(p)) {
      // Copies up to the digit only, which drops the white space before the letter or bracket.
      out.append(t.substr(copied, after_digit - copied));
      out += '*';
      out += t[p];
      // The character behind the star is consumed as well. It is a letter or "(", never a digit,
      // so no further match is lost.
      copied = i = p + 1;
    } else {
      i = after_digit;
    }
  }
  out.append(t.substr(copied));
  return out;
}

// )x -> )*x, ) (x) -> )*(x), )2 -> )*2.
std::string star_after_parens(std::string_view t) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < t.size();) {
    // Going byte by byte is enough here, since ")" can't occur inside a longer UTF-8 sequence.
    const std::size_t p = t[i] == ')' ? skip_class<is_pattern_space>(t, i + 1) : i;
    if (t[i] == ')' && p < t.size() && (text::is_ascii_letter(t[p]) || is_ascii_digit(t[p]) || t[p] == '(')) {
      out.append(t.substr(copied, i - copied));
      out += ")*";
      out += t[p];
      copied = i = p + 1;
    } else {
      ++i;
    }
  }
  out.append(t.substr(copied));
  return out;
}

ReaderMessage cannot_read(std::string_view input) {
  return {"cannot read the expression " + str_repr(input)};
}

}  // namespace

// The order matters. Powers and brackets are unified first, because the function-power search
// knows only "**" and "(". That search must precede `star_after_digits`, which would turn
// "sin**2(x)" into "sin**2*(x)". For example "sin²(x)y" becomes "sin**2(x)y", then "(sin(x))**2y",
// and at last "(sin(x))**2*y".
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
  t = star_after_digits(t);
  t = star_after_parens(t);
  return t;
}

ReadResult sympify(std::string_view raw_input) {
  const std::string input = text::replace_invalid_utf8(raw_input);
  // The dereference relies on the line above having left only valid UTF-8.
  const std::u32string chars = *text::decode_utf8(input);
  std::string_view trimmed = text::trim_white_space(input);
  // The limit counts code points of the whole input, with the white space around it, and applies
  // before any rewriting lengthens the text.
  if (trimmed.empty() || chars.size() > kMaxInputChars) return ReaderMessage{std::string(kMissingOrTooLong)};
  std::string rewritten = rewrite_expression_text(trimmed);
  auto decoded = text::decode_utf8(rewritten);
  if (!decoded) return cannot_read(input);
  auto tokens = scan_tokens(*decoded);
  // The list is never empty, so `front` is valid; a leading End means there was nothing to read,
  // as with a lone comment.
  if (!tokens || tokens->front().kind == TokenKind::End) return cannot_read(input);
  std::size_t pos = 0;
  NodePtr tree = parse_named_expression(*tokens, pos);
  if (!tree) return cannot_read(input);
  // A top-level comma makes a tuple, with a trailing comma allowed. The elements are still parsed,
  // so a broken one is reported as unreadable, and their sizes are summed. The opaque node that
  // replaces them is refused as too complex or, if small enough, as unsupported syntax.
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
  // Measured before conversion, so that the recursion over the tree and the work of the builders
  // start only on a bounded tree. A size of exactly 159 passes.
  if (node_size(*tree) > kMaxTreeSize) return ReaderMessage{std::string(kTooComplex)};
  ReadResult r = build_expr_from_tree(*tree, input);
  // The builders may return an undefined value instead of a message, so the finished expression is
  // searched once more.
  if (auto* e = std::get_if<Expr>(&r); e && expr_has_nonfinite(*e)) return ReaderMessage{std::string(kUndefined)};
  return r;
}

}  // namespace qv::symparse

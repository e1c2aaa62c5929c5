// Recursive descent over Python's expression grammar. Constructs the symbolic layer cannot use are
// parsed, measured and dropped at once, leaving an Opaque node with their size.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "symparse/symparse.hpp"
#include "text/text.hpp"

namespace qv::symparse {

// Saturating sum: once a total reaches the 64-bit maximum it stays there, so the size of a huge
// input can never wrap round to a small number.
std::uint64_t size_add(std::uint64_t a, std::uint64_t b) {
  std::uint64_t r;
  if (__builtin_add_overflow(a, b, &r)) return std::numeric_limits<std::uint64_t>::max();
  return r;
}

// An opaque node gets no text and no children. The caller's parsed operands are freed when their
// pointers go out of scope, and only the size passed in survives.
NodePtr make_opaque(std::uint64_t size) {
  auto n = std::make_unique<SyntaxNode>();
  n->kind = NodeKind::Opaque;
  n->size = size;
  return n;
}

namespace {

constexpr std::string_view kKeywords[] = {
    "False", "None",     "True",     "and",    "as",     "assert", "async",  "await",    "break",
    "class", "continue", "def",      "del",    "elif",   "else",   "except", "finally",  "for",
    "from",  "global",   "if",       "import", "in",     "is",     "lambda", "nonlocal", "not",
    "or",    "pass",     "raise",    "return", "try",    "while",  "with",   "yield"};

// An exact, case-sensitive match. Python's soft keywords such as match are not in the table, so
// they parse as ordinary names.
bool is_keyword(std::string_view s) {
  return std::find(std::begin(kKeywords), std::end(kKeywords), s) != std::end(kKeywords);
}

NodePtr make_node(NodeKind kind, std::uint64_t size) {
  auto n = std::make_unique<SyntaxNode>();
  n->kind = kind;
  n->size = size;
  return n;
}

// Both sizes are read before the operands are moved into the node. The node itself counts 2, so x
// + 1 is 2 + 1 + 2 = 5.
NodePtr make_binop(NodePtr l, NodePtr r, char op) {
  auto n = make_node(NodeKind::BinOp, size_add(size_add(l->size, r->size), 2));
  n->op = op;
  n->children.push_back(std::move(l));
  n->children.push_back(std::move(r));
  return n;
}

// One method per grammar level, from named_expression down through conditional, bool_level,
// comparison and binary_level to factor, primary and atom. Each starts with pos_ on its first
// token and on success leaves it just past its last. A null pointer means a syntax error and is
// passed straight up; nothing backtracks, so pos_ then stays where parsing stopped. Every advance
// follows a match on a token other than End, which keeps t_[pos_] in range as long as the list
// ends with End.
class Parser {
 public:
  Parser(const std::vector<ExprToken>& tokens, std::size_t& pos) : t_(tokens), pos_(pos) {}

  NodePtr named_expression() {
    if (is_op("*")) {
      ++pos_;
      // The star takes a bit-or level operand, as in Python, so a following "or", comparison or
      // "if" is not swallowed into it.
      NodePtr x = binary_level(0);
      if (!x) return nullptr;
      return make_opaque(size_add(x->size, 2));
    }
    NodePtr e = conditional();
    if (!e) return nullptr;
    if (is_op(":=")) {
      ++pos_;
      NodePtr v = conditional();
      if (!v) return nullptr;
      // x := 1 counts 2 + 1 + 1 = 4.
      return make_opaque(size_add(size_add(e->size, v->size), 1));
    }
    return e;
  }

 private:
  const ExprToken& tok() const { return t_[pos_]; }
  // Past the last token this yields the closing End again, so looking ahead needs no bounds check
  // at the call sites.
  const ExprToken& next() const { return pos_ + 1 < t_.size() ? t_[pos_ + 1] : t_.back(); }
  bool is_op(std::string_view s) const { return tok().kind == TokenKind::Op && tok().text == s; }
  bool is_name(std::string_view s) const { return tok().kind == TokenKind::Name && tok().text == s; }
  bool at_end() const { return tok().kind == TokenKind::End; }

  // Without an "if" the operand comes back untouched, which is how plain arithmetic passes through
  // this level with its tree intact. The condition is read at "or" level, while the else branch
  // recurses, so a if c else b if d else e groups to the right.
  NodePtr conditional() {
    if (is_name("lambda")) return lambda();
    NodePtr e = bool_level(true);
    if (!e) return nullptr;
    if (!is_name("if")) return e;
    ++pos_;
    NodePtr c = bool_level(true);
    if (!c || !is_name("else")) return nullptr;
    ++pos_;
    NodePtr a = conditional();
    if (!a) return nullptr;
    // x if y else 1 counts 2 + 2 + 1 + 1 = 6.
    return make_opaque(size_add(size_add(size_add(e->size, c->size), a->size), 1));
  }

  NodePtr lambda() {
    ++pos_;
    std::uint64_t params = 0;
    for (;;) {
      const ExprToken& k = tok();
      if (k.kind == TokenKind::Name) {
        if (is_keyword(k.text)) return nullptr;
        ++params;
        ++pos_;
      } else if (k.kind == TokenKind::Op &&
                 (k.text == "*" || k.text == "," || k.text == "/" || k.text == "=" || k.text == "**")) {
        ++pos_;
      } else if (k.kind == TokenKind::Op && k.text == ":") {
        ++pos_;
        NodePtr body = conditional();
        if (!body) return nullptr;
        // Each parameter name counts 2 and the lambda itself 2, so lambda x, y: 1 is 1 + 4 + 2 =
        // 7.
        return make_opaque(size_add(size_add(body->size, size_add(params, params)), 2));
      } else {
        return nullptr;
      }
    }
  }

  // or (is_or) over and-level operands; and over comparison operands.
  NodePtr bool_level(bool is_or) {
    std::string_view word = is_or ? "or" : "and";
    NodePtr first = is_or ? bool_level(false) : comparison();
    if (!first) return nullptr;
    // A lone operand is returned as it is; only a real "and" or "or" turns the result opaque.
    if (!is_name(word)) return first;
    std::uint64_t total = first->size;
    while (is_name(word)) {
      ++pos_;
      NodePtr x = is_or ? bool_level(false) : comparison();
      if (!x) return nullptr;
      total = size_add(total, x->size);
    }
    // A chain of the same word is one flat node, so the 2 is added once: a or b or c is 6 + 2 = 8,
    // not two nested pairs.
    return make_opaque(size_add(total, 2));
  }

  // Consumes one comparison operator if there is one.
  std::optional<bool> comparison_operator() {
    const ExprToken& k = tok();
    if (k.kind == TokenKind::Op &&
        (k.text == "==" || k.text == "!=" || k.text == "<" || k.text == ">" || k.text == "<=" || k.text == ">=")) {
      ++pos_;
      return true;
    }
    if (is_name("in")) {
      ++pos_;
      return true;
    }
    if (is_name("not")) {
      // "not" is an operator here only as the first half of "not in", so both tokens are checked
      // before either is consumed.
      if (next().kind == TokenKind::Name && next().text == "in") {
        pos_ += 2;
        return true;
      }
      // An empty optional differs from false: false ends the comparison chain normally, while this
      // makes comparison() fail, since "not" cannot follow a complete operand.
      return std::nullopt;  // failure
    }
    if (is_name("is")) {
      ++pos_;
      if (is_name("not")) ++pos_;
      return true;
    }
    return false;
  }

  // "not" binds looser than the comparison operators, so not a == b negates the whole comparison.
  // The recursion also lets "not" repeat.
  NodePtr comparison() {
    if (is_name("not")) {
      ++pos_;
      NodePtr x = comparison();
      if (!x) return nullptr;
      return make_opaque(size_add(x->size, 2));
    }
    NodePtr first = binary_level(0);
    if (!first) return nullptr;
    std::uint64_t total = first->size;
    std::uint64_t ops = 0;
    for (;;) {
      std::optional<bool> op = comparison_operator();
      if (!op) return nullptr;
      if (!*op) break;
      NodePtr x = binary_level(0);
      if (!x) return nullptr;
      total = size_add(total, x->size);
      ++ops;
    }
    if (ops == 0) return first;
    // A chain is one node with a share for each operator: a < b < c is 6 + 2 + 1 = 9.
    return make_opaque(size_add(total, ops + 1));
  }

  // Levels 0..5: bit-or, bit-xor, bit-and, shift, arith, term; then the factor.
  NodePtr binary_level(int level) {
    // Rows run from the loosest binding to the tightest. Rows with fewer than five operators are
    // padded with empty views, which the search below must skip.
    static constexpr std::string_view kLevels[6][5] = {
        {"|"}, {"^"}, {"&"}, {"<<", ">>"}, {"+", "-"}, {"*", "/", "//", "%", "@"}};
    auto next_level = [&]() { return level == 5 ? factor() : binary_level(level + 1); };
    NodePtr l = next_level();
    if (!l) return nullptr;
    // Looping rather than recursing on the right makes the operators group to the left: a - b - c
    // becomes (a - b) - c.
    for (;;) {
      if (tok().kind != TokenKind::Op) return l;
      const std::string& text = tok().text;
      bool found = false;
      for (std::string_view o : kLevels[level]) {
        if (!o.empty() && o == text) found = true;
      }
      if (!found) return l;
      std::string op = text;
      ++pos_;
      NodePtr r = next_level();
      if (!r) return nullptr;
      // Only these four keep a tree. The other operators become opaque with the same cost of 2, so
      // the measured size does not depend on which operator was used.
      if (op == "+" || op == "-" || op == "*" || op == "/") {
        l = make_binop(std::move(l), std::move(r), op[0]);
      } else {
        l = make_opaque(size_add(size_add(l->size, r->size), 2));
      }
    }
  }

  // The sign is read before the power, so -x**2 is the negation of x**2, with size 2 + 1 + 2 for
  // the power and 2 more for the sign, 7 in all.
  NodePtr factor() {
    if (is_op("+") || is_op("-")) {
      char op = tok().text[0];
      ++pos_;
      NodePtr x = factor();
      if (!x) return nullptr;
      auto n = make_node(NodeKind::UnaryOp, size_add(x->size, 2));
      n->op = op;
      n->children.push_back(std::move(x));
      return n;
    }
    if (is_op("~")) {
      ++pos_;
      NodePtr x = factor();
      if (!x) return nullptr;
      return make_opaque(size_add(x->size, 2));
    }
    if (is_name("await")) return nullptr;
    NodePtr p = primary();
    if (!p) return nullptr;
    if (!is_op("**")) return p;
    ++pos_;
    // Reading the exponent as a factor allows a sign, as in 2**-1, and groups repeated powers to
    // the right: 2**3**2 is 2**(3**2).
    NodePtr r = factor();
    if (!r) return nullptr;
    // '^' marks a power in the tree. It cannot be confused with Python's bit-xor, because
    // binary_level turns that operator into an opaque node.
    return make_binop(std::move(p), std::move(r), '^');
  }

  // Called with the element already parsed and pos_ on "for"; the caller checks the closing
  // bracket. x for x in y counts 2 + 1 for the element and 2 + 2 + 1 for the clause, 8 in all.
  NodePtr comprehension(NodePtr element) {
    std::uint64_t total = size_add(element->size, 1);
    while (is_name("for")) {
      ++pos_;
      // The target stops at bit-or level because a comparison would consume the "in" that must
      // follow it.
      NodePtr target = binary_level(0);
      if (!target || !is_name("in")) return nullptr;
      ++pos_;
      // This is read at "or" level, not as a conditional; otherwise the "if" of a filter would be
      // taken for a ternary and fail for want of an "else".
      NodePtr iterable = bool_level(true);
      if (!iterable) return nullptr;
      total = size_add(total, size_add(size_add(target->size, iterable->size), 1));
      while (is_name("if")) {
        ++pos_;
        NodePtr cond = bool_level(true);
        if (!cond) return nullptr;
        total = size_add(total, cond->size);
      }
    }
    return make_opaque(total);
  }

  NodePtr atom() {
    const ExprToken& k = tok();
    switch (k.kind) {
      case TokenKind::Name: {
        // These three are in the keyword table too, so they must be recognised before the keyword
        // check refuses them.
        if (k.text == "True" || k.text == "False" || k.text == "None") {
          ++pos_;
          return make_node(NodeKind::Constant, 1);
        }
        if (is_keyword(k.text)) return nullptr;
        auto n = make_node(NodeKind::Name, 2);
        n->text = k.text;
        ++pos_;
        return n;
      }
      // Adjacent string literals form a single constant in Python, so the whole run counts 1.
      case TokenKind::String:
        while (tok().kind == TokenKind::String) ++pos_;
        return make_node(NodeKind::Constant, 1);
      case TokenKind::Number: {
        // The token is consumed only after its text proves to be a valid literal, so on failure
        // pos_ still points at it.
        NodePtr n = read_number_literal(k.text);
        if (!n) return nullptr;
        ++pos_;
        return n;
      }
      case TokenKind::End:
        return nullptr;
      case TokenKind::Op:
        break;
    }
    if (k.text == "...") {
      ++pos_;
      return make_node(NodeKind::Constant, 1);
    }
    if (k.text == "(") return parenthesized();
    if (k.text == "[") return list_display();
    if (k.text == "{") return brace_display();
    return nullptr;
  }

  // A single expression in brackets is returned as its own node, so grouping keeps the tree and
  // adds no size. A comma makes a tuple, () included as the empty one: (x, 1) is 2 + 1 + 2 = 5.
  NodePtr parenthesized() {
    ++pos_;
    if (is_op(")")) {
      ++pos_;
      return make_opaque(2);
    }
    NodePtr first = named_expression();
    if (!first) return nullptr;
    if (is_name("for")) {
      NodePtr c = comprehension(std::move(first));
      if (!c || !is_op(")")) return nullptr;
      ++pos_;
      return c;
    }
    if (is_op(")")) {
      ++pos_;
      return first;
    }
    std::uint64_t total = first->size;
    while (is_op(",")) {
      ++pos_;
      // A comma just before the bracket is allowed, which is also how the one-element tuple (x,)
      // is written.
      if (is_op(")")) break;
      NodePtr e = named_expression();
      if (!e) return nullptr;
      total = size_add(total, e->size);
    }
    if (!is_op(")")) return nullptr;
    ++pos_;
    return make_opaque(size_add(total, 2));
  }

  // The brackets add 2 to the sum of the elements: [] is 2 and [x, 1] is 5. The check at the top
  // of the loop serves both the empty list and a trailing comma.
  NodePtr list_display() {
    ++pos_;
    std::uint64_t total = 0;
    for (;;) {
      if (is_op("]")) break;
      NodePtr e = named_expression();
      if (!e) return nullptr;
      if (is_name("for")) {
        NodePtr c = comprehension(std::move(e));
        if (!c) return nullptr;
        total = size_add(total, c->size);
        break;
      }
      total = size_add(total, e->size);
      if (is_op("]")) break;
      if (!is_op(",")) return nullptr;
      ++pos_;
    }
    if (!is_op("]")) return nullptr;
    ++pos_;
    return make_opaque(size_add(total, 2));
  }

  // Reads both sets and dicts; a value after ":" is what tells a dict entry apart. The braces add
  // 1, so {} is 1 and {x: 1} is 2 + 1 + 1 = 4.
  NodePtr brace_display() {
    ++pos_;
    std::uint64_t total = 0;
    for (;;) {
      if (is_op("}")) break;
      if (is_op("**")) ++pos_;
      NodePtr e = named_expression();
      if (!e) return nullptr;
      NodePtr v;
      if (is_op(":")) {
        ++pos_;
        v = conditional();
        if (!v) return nullptr;
      }
      if (is_op("}") || is_op(",")) {
        total = size_add(total, e->size);
        if (v) total = size_add(total, v->size);
        if (is_op("}")) break;
        ++pos_;
        continue;
      }
      if (is_name("for")) {
        // The comprehension replaces the last node added.
        if (v) {
          // The key is counted on its own and the value becomes the comprehension's element: {k: v
          // for k in x} is 2 for the key, 8 for the comprehension and 1 for the braces, 11 in all.
          total = size_add(total, e->size);
          NodePtr c = comprehension(std::move(v));
          if (!c) return nullptr;
          total = size_add(total, c->size);
        } else {
          NodePtr c = comprehension(std::move(e));
          if (!c) return nullptr;
          total = size_add(total, c->size);
        }
        break;
      }
      return nullptr;
    }
    if (!is_op("}")) return nullptr;
    ++pos_;
    return make_opaque(size_add(total, 1));
  }

  // Applies trailing subscripts, attributes and calls from left to right, each taking the result
  // so far. Once a subscript or attribute has made that result opaque, a later call on it, as in
  // a.b(x), is opaque too.
  NodePtr primary() {
    NodePtr p = atom();
    if (!p) return nullptr;
    for (;;) {
      if (tok().kind != TokenKind::Op || tok().text.size() != 1) return p;
      char c = tok().text[0];
      if (c == '[') {
        p = subscript(std::move(p));
      } else if (c == '.') {
        ++pos_;
        if (tok().kind != TokenKind::Name || is_keyword(tok().text)) return nullptr;
        ++pos_;
        p = make_opaque(size_add(p->size, 2));
      } else if (c == '(') {
        p = call(std::move(p));
      } else {
        return p;
      }
      if (!p) return nullptr;
    }
  }

  // True when a slice bound has been left out, as in x[1:] or x[::2], so no expression must be
  // read there.
  bool slice_part_ends() const { return is_op(",") || is_op(":") || is_op("]"); }

  NodePtr subscript(NodePtr p) {
    ++pos_;
    std::uint64_t total = p->size;
    while (!is_op("]")) {
      if (!is_op(":")) {
        NodePtr index = conditional();
        if (!index) return nullptr;
        total = size_add(total, index->size);
      }
      if (is_op(":")) {
        total = size_add(total, 1);
        ++pos_;
        if (!slice_part_ends()) {
          NodePtr upper = conditional();
          if (!upper) return nullptr;
          total = size_add(total, upper->size);
        }
        // The step's colon adds no size of its own: x[1:2] is 2 + 1 + 1 + 1 + 2 = 7, and x[1:2:3]
        // only 1 more for the step.
        while (is_op(":")) {
          ++pos_;
          if (!slice_part_ends()) {
            NodePtr step = conditional();
            if (!step) return nullptr;
            total = size_add(total, step->size);
          }
        }
      }
      if (!is_op(",")) break;
      ++pos_;
    }
    if (!is_op("]")) return nullptr;
    ++pos_;
    return make_opaque(size_add(total, 2));
  }

  // Only a call on a plain name without star, double-star or generator arguments stays a Call
  // node. Its keyword values are dropped and leave just their total in keyword_size, so a reader
  // of the node can tell from a nonzero value that there were some.
  NodePtr call(NodePtr callee) {
    ++pos_;
    std::uint64_t keyword_total = 0, star_total = 0, positional_total = 0;
    bool keyword_seen = false;
    std::vector<NodePtr> positional;
    while (!is_op(")")) {
      // A name can also begin a positional argument, so the "=" after it is checked before
      // anything is consumed.
      if (tok().kind == TokenKind::Name && next().kind == TokenKind::Op && next().text == "=") {
        pos_ += 2;
        NodePtr v = conditional();
        if (!v) return nullptr;
        keyword_total = size_add(keyword_total, size_add(v->size, 1));
        keyword_seen = true;
      } else if (is_op("*")) {
        ++pos_;
        NodePtr v = conditional();
        if (!v) return nullptr;
        star_total = size_add(star_total, size_add(v->size, 2));
      } else if (is_op("**")) {
        ++pos_;
        NodePtr v = conditional();
        if (!v) return nullptr;
        star_total = size_add(star_total, size_add(v->size, 1));
        keyword_seen = true;
      } else {
        NodePtr v = conditional();
        if (!v) return nullptr;
        if (is_name("for")) {
          NodePtr c = comprehension(std::move(v));
          if (!c) return nullptr;
          // Counting a generator argument under star_total is what later forces the whole call to
          // be opaque.
          star_total = size_add(star_total, c->size);
        } else {
          // A positional argument may not follow a keyword or double-star one. A single star does
          // not set the flag, so f(*a, b) parses.
          if (keyword_seen) return nullptr;
          positional_total = size_add(positional_total, v->size);
          positional.push_back(std::move(v));
        }
      }
      if (is_op(",")) {
        ++pos_;
      } else if (!is_op(")")) {
        return nullptr;
      }
    }
    ++pos_;
    // Every starred or generator argument adds at least 1, so a zero total proves there were none.
    if (star_total == 0 && callee->kind == NodeKind::Name) {
      // The 3 is the name's 2 plus 1 for the call, matching the opaque case below: f(x, 1) is 3 +
      // 3 = 6, and f(x, k=1) is 2 + 3 + 2 = 7.
      auto n = make_node(NodeKind::Call, size_add(size_add(positional_total, 3), keyword_total));
      n->text = std::move(callee->text);
      n->children = std::move(positional);
      n->keyword_size = keyword_total;
      return n;
    }
    return make_opaque(
        size_add(size_add(size_add(size_add(keyword_total, star_total), positional_total), callee->size), 1));
  }

  // Both members refer to the caller's objects, which must outlive the parser; moving pos_ moves
  // the caller's own cursor.
  const std::vector<ExprToken>& t_;
  std::size_t& pos_;
};

// The underscore rule of number literals: nothing when it is broken, else the text without them.
std::optional<std::string> remove_underscores(std::string_view s) {
  if (!s.empty() && s[0] == '_') return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '_') {
      out += s[i];
      continue;
    }
    // An underscore needs a digit on each side, so 1_000 passes while 1__0 and 1_ are refused. Hex
    // digits count because prefixed literals come through here too; the radix is checked by the
    // caller. The casts matter because isxdigit is undefined for negative char values.
    if (i == 0 || i + 1 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i - 1])) ||
        !std::isxdigit(static_cast<unsigned char>(s[i + 1]))) {
      return std::nullopt;
    }
  }
  return out;
}

// True for empty text as well, so callers test for emptiness separately.
bool all_digits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return text::is_ascii_digit(c); });
}

NodePtr int_node(mpz_class v) {
  auto n = make_node(NodeKind::Int, 1);
  n->int_value = std::move(v);
  return n;
}

NodePtr read_decimal(std::string_view lowered) {
  auto cleaned = remove_underscores(lowered);
  if (!cleaned) return nullptr;
  const std::string& s = *cleaned;
  if (s.empty()) return nullptr;
  if (all_digits(s)) {
    // Python refuses a decimal integer with leading zeros, such as 007, but accepts zeros alone,
    // so 00 reads as 0.
    if (s.size() >= 2 && s[0] == '0' && s.find_first_not_of('0') != std::string::npos) return nullptr;
    return int_node(mpz_class(s, 10));
  }
  std::size_t e = s.find('e');
  // Without an exponent, e is npos and the mantissa is the whole text.
  std::string_view mantissa = std::string_view(s).substr(0, e);
  if (e != std::string::npos) {
    std::string_view exp = std::string_view(s).substr(e + 1);
    if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) exp.remove_prefix(1);
    if (exp.empty() || !all_digits(exp)) return nullptr;
  }
  // One side of the point may be missing, so 1. and .5 pass, but a point alone does not.
  if (mantissa.empty() || mantissa == ".") return nullptr;
  if (std::count(mantissa.begin(), mantissa.end(), '.') > 1) return nullptr;
  for (char c : mantissa) {
    if (c != '.' && !text::is_ascii_digit(c)) return nullptr;
  }
  if (mantissa.find('.') == std::string_view::npos && e == std::string::npos) return nullptr;
  const double v = text::decimal_to_double(s);  // out of range: +-HUGE_VAL or 0, as wanted
  auto n = make_node(NodeKind::Float, 1);
  n->float_value = v;
  return n;
}

}  // namespace

NodePtr parse_named_expression(const std::vector<ExprToken>& tokens, std::size_t& pos) {
  // The parser reads t_[pos_] without a bounds check and relies on a closing End token to stop it.
  if (tokens.empty() || tokens.back().kind != TokenKind::End) return nullptr;
  Parser p(tokens, pos);
  // Tokens after the expression are not an error here: pos is left on the first one not consumed,
  // for the caller to judge.
  return p.named_expression();
}

NodePtr read_number_literal(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = text::ascii_lower(c);
  if (lowered.size() > 1 && lowered[0] == '0' && (lowered[1] == 'x' || lowered[1] == 'o' || lowered[1] == 'b')) {
    int radix = lowered[1] == 'x' ? 16 : lowered[1] == 'o' ? 8 : 2;
    std::string_view rest = std::string_view(lowered).substr(2);
    // Python allows one underscore right after the prefix, as in 0x_ff, which remove_underscores
    // would refuse as a leading one.
    if (!rest.empty() && rest[0] == '_') rest.remove_prefix(1);
    auto cleaned = remove_underscores(rest);
    if (!cleaned || cleaned->empty()) return nullptr;
    for (char c : *cleaned) {
      // 99 exceeds every radix, so any other character fails the test below, as does the 2 in
      // 0b12. This has to come before building the mpz_class, whose constructor throws on invalid
      // digits.
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
      if (d >= radix) return nullptr;
    }
    return int_node(mpz_class(*cleaned, radix));
  }
  if (!lowered.empty() && lowered.back() == 'j') {
    // An imaginary literal is valid when the text before the j is; the value is discarded and a
    // plain constant stands in for it.
    if (!read_number_literal(std::string_view(lowered).substr(0, lowered.size() - 1))) return nullptr;
    return make_node(NodeKind::Constant, 1);
  }
  return read_decimal(lowered);
}

// Searches depth first and stops at the first zoo or nan. Powers and functions keep their operands
// in the same args vector as sums and products, so one loop covers all four kinds.
bool expr_has_nonfinite(const Expr& e) {
  switch (e.kind()) {
    case sym::ExprKind::ComplexInfinity:
    case sym::ExprKind::NaN:
      return true;
    case sym::ExprKind::Add:
    case sym::ExprKind::Mul:
    case sym::ExprKind::Pow:
    case sym::ExprKind::Function:
      for (const Expr& a : e.args()) {
        if (expr_has_nonfinite(a)) return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace qv::symparse

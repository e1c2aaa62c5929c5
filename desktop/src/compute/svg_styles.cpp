// The properties of each element: colours, declarations, the class style sheet, inheritance, and
// the numbers of attributes and properties.
#include <cmath>

#include "compute/svg_render_internal.hpp"
#include "text/text.hpp"

namespace desk::svg_detail {

// Turns style text into a flat map of properties for each element, and reads colours and numbers
// out of such text. collect_styles has to walk the whole tree before computed_style is used, since
// a style element may follow the elements it styles. computed_style takes the parent's result, so
// it works from the root downwards. Unreadable text gives nothing, a shorter list or the caller's
// fallback rather than an error.
std::optional<Colour> parse_colour(std::string_view text, bool& none) {
  none = false;
  text = qv::text::trim_white_space(text);
  if (text == "none" || text == "transparent") {
    none = true;
    return std::nullopt;
  }
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (!text.empty() && text[0] == '#') {
    std::string_view h = text.substr(1);
    std::vector<int> v;
    for (char c : h) {
      if (hex(c) < 0) return std::nullopt;
      v.push_back(hex(c));
    }
    if (h.size() == 3 || h.size() == 4) {
      // One digit stands for two equal ones: 8 gives 8 * 17 = 136, which is 0x88, and f gives 255.
      Colour c{v[0] * 17 / 255.0, v[1] * 17 / 255.0, v[2] * 17 / 255.0, h.size() == 4 ? v[3] * 17 / 255.0 : 1.0};
      return c;
    }
    if (h.size() == 6 || h.size() == 8) {
      Colour c{(v[0] * 16 + v[1]) / 255.0, (v[2] * 16 + v[3]) / 255.0, (v[4] * 16 + v[5]) / 255.0,
               h.size() == 8 ? (v[6] * 16 + v[7]) / 255.0 : 1.0};
      return c;
    }
    return std::nullopt;
  }
  if (text == "black") return Colour{0, 0, 0, 1};
  if (text == "white") return Colour{1, 1, 1, 1};
  return std::nullopt;
}

namespace {

std::string_view trim(std::string_view s) { return qv::text::trim_white_space(s); }

// Merges into out: a property already there is overwritten and the others stay, which lets
// computed_style lay the style attribute over everything before it. Pieces without a colon are
// skipped.
void parse_declarations(std::string_view text, Declarations& out) {
  while (!text.empty()) {
    std::size_t semi = text.find(';');
    std::string_view decl = text.substr(0, semi);
    std::size_t colon = decl.find(':');
    if (colon != std::string_view::npos) {
      out[std::string(trim(decl.substr(0, colon)))] = std::string(trim(decl.substr(colon + 1)));
    }
    if (semi == std::string_view::npos) break;
    text.remove_prefix(semi + 1);
  }
}

void parse_style_sheet(std::string_view css, StyleSheet& sheet) {
  while (true) {
    std::size_t open = css.find('{');
    if (open == std::string_view::npos) return;
    std::size_t close = css.find('}', open);
    if (close == std::string_view::npos) return;
    Declarations decls;
    parse_declarations(css.substr(open + 1, close - open - 1), decls);
    std::string_view selectors = css.substr(0, open);
    while (!selectors.empty()) {
      std::size_t comma = selectors.find(',');
      std::string_view sel = trim(selectors.substr(0, comma));
      // Only selectors that start with a dot are kept, one rule for each, so ".a, .b" adds two
      // rules with the same declarations.
      if (!sel.empty() && sel[0] == '.') sheet.class_rules.emplace_back(std::string(sel.substr(1)), decls);
      if (comma == std::string_view::npos) break;
      selectors.remove_prefix(comma + 1);
    }
    css.remove_prefix(close + 1);
  }
}

}  // namespace

// Visits a node before its children, so class_rules follows document order, on which
// computed_style relies to let later rules win.
void collect_styles(const Node& node, StyleSheet& sheet) {
  if (node.name == "style") parse_style_sheet(node.text, sheet);
  for (const Node& child : node.children) collect_styles(child, sheet);
}

// Properties that children inherit, and those that stay with their element.
constexpr std::string_view kInherited[] = {"fill",           "stroke",          "stroke-width",  "stroke-linecap",
                                           "stroke-linejoin", "stroke-dasharray", "fill-opacity", "stroke-opacity",
                                           "font-family",     "font-size",        "font-weight",  "text-anchor",
                                           "dominant-baseline"};
constexpr std::string_view kOwn[] = {"opacity", "clip-path", "transform"};

Declarations computed_style(const Node& node, const Declarations& parent, const StyleSheet& sheet) {
  Declarations d;
  // Only these keys are taken from the parent, so an element's opacity, clip-path or transform
  // does not reach its children's maps.
  for (std::string_view key : kInherited) {
    auto it = parent.find(std::string(key));
    if (it != parent.end()) d.insert(*it);
  }
  for (std::string_view key : kInherited) {
    auto it = node.attrs.find(std::string(key));
    if (it != node.attrs.end()) d[it->first] = it->second;
  }
  for (std::string_view key : kOwn) {
    auto it = node.attrs.find(std::string(key));
    if (it != node.attrs.end()) d[it->first] = it->second;
  }
  if (auto cls = node.attrs.find("class"); cls != node.attrs.end()) {
    std::string_view classes = cls->second;
    std::vector<std::string_view> names;
    while (!classes.empty()) {
      std::size_t space = classes.find(' ');
      // Repeated spaces give empty names, which are skipped. Splitting on the space alone is
      // enough because XML parsers turn literal tabs and line breaks in attribute values into
      // spaces.
      if (space != 0) names.push_back(classes.substr(0, space));
      if (space == std::string_view::npos) break;
      classes.remove_prefix(space + 1);
    }
    // The rules form the outer loop so that the sheet's order decides, not the order of names in
    // the attribute: with .a black before .b white, the classes "b a" give white.
    for (const auto& [selector, decls] : sheet.class_rules) {
      for (std::string_view n : names) {
        if (n == selector) {
          for (const auto& kv : decls) d[kv.first] = kv.second;
        }
      }
    }
  }
  if (auto style = node.attrs.find("style"); style != node.attrs.end()) parse_declarations(style->second, d);
  return d;
}

double number_or(const Declarations& d, const std::string& key, double fallback) {
  auto it = d.find(key);
  if (it == d.end()) return fallback;
  char* end = nullptr;
  double v = qv::text::strtod_c_locale(it->second.c_str(), &end);
  // An end equal to the start means that no number was found. Text after a number is ignored, so
  // 12px gives 12.
  return end == it->second.c_str() || !std::isfinite(v) ? fallback : v;
}

double attr_number(const Node& node, const char* key, double fallback) {
  auto it = node.attrs.find(key);
  if (it == node.attrs.end()) return fallback;
  char* end = nullptr;
  double v = qv::text::strtod_c_locale(it->second.c_str(), &end);
  return end == it->second.c_str() || !std::isfinite(v) ? fallback : v;
}

std::vector<double> number_list(std::string_view text) {
  std::vector<double> out;
  // The copy supplies the closing NUL that the loop and strtod stop at, which a view need not
  // have.
  std::string s(text);
  const char* p = s.c_str();
  while (*p != '\0') {
    p = skip_list_separators(p);
    if (*p == '\0') break;
    char* end = nullptr;
    double v = qv::text::strtod_c_locale(p, &end);
    // Stops at the first text that is no number: "1 2 x 3" gives 1 and 2. Separators are optional
    // where a sign splits numbers, so 10-5 gives 10 and -5.
    if (end == p) break;
    out.push_back(v);
    p = end;
  }
  return out;
}

}  // namespace desk::svg_detail

// The box model and the layouts of rows, fractions, radicals, spaces, scripts and accents. Apart
// from the widths of text runs every measure comes from the current size by fixed factors, so a
// formula lays out the same with any font set that gives the same advance widths.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "boxes_internal.hpp"
#include "nodes_internal.hpp"
#include "text_internal.hpp"
#include "text/text.hpp"

namespace desk::math {
namespace {

using detail::code_points;
using detail::has_tag;
using detail::is_node;
using detail::node_arg;
using detail::node_tag;
using detail::text_arg;

// Characters whose runs reach the cap height, and those that reach below the baseline.
constexpr std::u32string_view kTallCharacters = U"bdfhklt()[]{}|/∑∏∫√‖⌊⌋⌈⌉ℓ∂";
constexpr std::u32string_view kDeepCharacters = U"gjpqyβγζημξρφχψ()[]{}|/,;∫⌊⌋";

bool is_tall(char32_t c) {
  return qv::text::is_ascii_digit(c) || kTallCharacters.find(c) != std::u32string_view::npos ||
         qv::text::is_unicode_uppercase(c);
}

bool is_deep(char32_t c) { return kDeepCharacters.find(c) != std::u32string_view::npos; }

using detail::append;
using detail::spacer;

// A number of ems as a float; a value beyond the float range becomes an infinity of its sign.
float ems(const Json& value) {
  // A value that is no finite number counts as no space.
  auto em = value.as_double();
  if (!em || !std::isfinite(*em)) return 0;
  // Converting a double outside the float range is undefined behaviour, so the infinity is chosen
  // by hand.
  if (std::fabs(*em) > FLT_MAX) return *em > 0 ? INFINITY : -INFINITY;
  return static_cast<float>(*em);
}

// The tags after which a word is set off, and before which a word is.
bool is_atom_tag(std::string_view tag) {
  return tag == "^_" || tag == "^" || tag == "_" || tag == "a" || tag == "d" || tag == "f" || tag == "g" ||
         tag == "i" || tag == "k" || tag == "n" || tag == "q";
}

// An `r` node of two or more characters, all letters: a function name or a word.
bool is_word(const Json& node) {
  // "sin" is a word; "x" is too short and "2x" holds a digit. Brackets are also `r` nodes and fail
  // the letter test.
  if (node_tag(node) != "r") return false;
  auto chars = code_points(text_arg(node, 0));
  return chars.size() >= 2 && std::all_of(chars.begin(), chars.end(), detail::is_letter);
}

// Operators listed here get the narrower spacing and lose it in unary position; other `o` nodes,
// such as "=", are spaced as relations.
constexpr std::string_view kBinaryOperators = "+−·×÷±∓∩∪∖∧∨⊕⊗⊙∘∗∙⊔";
constexpr std::string_view kPrimes[] = {"′", "″", "‴"};

bool is_prime_node(const Json& value) {
  if (!has_tag(value, "r")) return false;
  std::string_view text = text_arg(value, 0);
  return std::find(std::begin(kPrimes), std::end(kPrimes), text) != std::end(kPrimes);
}

}  // namespace

// A radical: the sign is drawn as one stroke over the radicand.
MathBox layout_radical(const MathContext& context, const Json& radicand, const Json* index,
                       const MathStyle& style) {
  float s = style.size;
  MathBox box;
  MathBox r = math_layout(context, radicand, style);
  // `u` is the width of the sign before its bar, `h` the bar's height above the baseline, `d` the
  // sign's lowest point, and `g` how far an index pushes the sign to the right.
  float u = 0.62f * s;
  float h = r.ascent + 0.16f * s;
  float d = r.descent + 0.04f * s;
  float g = 0;
  if (index) {
    MathStyle index_style{second_script_size(style), style.base_size, false};
    MathBox i = math_layout(context, *index, index_style);
    // The index may overlap the sign's left part by 0.35 * u, and only the excess moves the sign.
    // At size 20 that allowance is 4.34: an index 6 wide gives g = 1.66, one 4 wide gives 0.
    g = std::fmax(i.width - 0.35f * u, 0.0f);
    float y = -(0.15f * h + i.descent + 0.1f * s);
    push_box(box, std::move(i), 0, y);
  }
  float stroke = std::fmax(0.06f * s, 1.0f);
  float r_width = r.width;
  // A short rise, the drop to the lowest point, the climb to the bar, then the bar itself, which
  // overhangs the radicand by 0.05 * s at either side.
  box.items.push_back(Polyline{{{g, -0.3f * h},
                                {g + 0.18f * u, -0.4f * h},
                                {g + 0.48f * u, d},
                                {g + u, -h},
                                {g + u + r_width + 0.1f * s, -h}},
                               stroke});
  push_box(box, std::move(r), g + u + 0.05f * s, 0);
  // `fmax` keeps the extents of an index that reaches higher than the bar.
  box.ascent = std::fmax(box.ascent, h + stroke);
  box.descent = std::fmax(box.descent, d);
  box.width = g + u + r_width + 0.16f * s;
  return box;
}

// Scripts shrink by 0.71 a level but not below half the base size: from 20 come 14.2, then 10.08,
// then 10 from there on.
float script_size(const MathStyle& style) { return std::fmax(0.71f * style.size, 0.5f * style.base_size); }

float second_script_size(const MathStyle& style) {
  return std::fmax(0.71f * script_size(style), 0.5f * style.base_size);
}

// Moves the child's items into the row, offset by dx to the right and dy downwards from the row's
// origin on the baseline. A child of ascent 10 and descent 2 at dy = -6 needs ascent 16 and
// descent -4, and each extent of the row only ever grows. The width and `single_letter` are left
// alone, so callers set them.
void push_box(MathBox& row, MathBox child, float dx, float dy) {
  float ascent = child.ascent - dy;
  float descent = child.descent + dy;
  // A NaN extent must not affect the row's.
  if (!std::isnan(ascent)) row.ascent = std::fmax(row.ascent, ascent);
  if (!std::isnan(descent)) row.descent = std::fmax(row.descent, descent);
  auto move = [&](Point& p) {
    p.x += dx;
    p.y += dy;
  };
  for (auto& item : child.items) {
    std::visit(
        [&](auto& it) {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, Glyphs>) {
            // Only the position moves. The text run is held by shared pointer and stays unchanged.
            move(it.top_left);
          } else if constexpr (std::is_same_v<T, Rule>) {
            move(it.min);
            move(it.max);
          } else if constexpr (std::is_same_v<T, Polyline>) {
            for (auto& p : it.points) move(p);
          } else {
            // The remaining shapes, such as dots and rings, are placed by their centre; a new item
            // type without one needs its own branch.
            move(it.centre);
          }
        },
        item);
    row.items.push_back(std::move(item));
  }
}

// The width comes from the font metrics, but ascent and descent come from the kinds of characters
// in the text, so vertical layout does not depend on the font. At size 20, "x" reaches 10.8 up and
// 0.4 down, "g" reaches 4.4 down and "A" 14.8 up.
MathBox glyph_run(const TextMetrics& fonts, std::string_view text, std::string_view family, float size,
                  Color color) {
  std::string_view resolved = family == kProse ? kProportional : family;
  TextExtent extent = fonts.measure(text, resolved, size);
  auto chars = code_points(text);
  bool tall = std::any_of(chars.begin(), chars.end(), is_tall);
  bool deep = std::any_of(chars.begin(), chars.end(), is_deep);

  auto run = std::make_shared<TextRun>();
  run->text = std::string(text);
  run->family = std::string(resolved);
  run->size = size;
  run->color = color;
  run->extent = extent;
  run->ascent = (tall ? 0.74f : 0.54f) * size;
  run->descent = (deep ? 0.22f : 0.02f) * size;

  MathBox box;
  box.width = extent.width;
  box.ascent = run->ascent;
  box.descent = run->descent;
  // Glyphs are placed by the top of their line, so the run is lifted by its baseline offset. The
  // factor stands in when the metrics give no baseline.
  float baseline = extent.baseline.value_or(0.93f * size);
  box.items.push_back(Glyphs{std::move(run), {0, -baseline}});
  return box;
}

// Picks the layout by the node's tag; the layouts call back here for their children. Anything that
// is no node, or has an unknown tag, becomes an empty box and not an error.
MathBox math_layout(const MathContext& context, const Json& node, const MathStyle& style) {
  if (!is_node(node)) return {};
  std::string_view tag = node_tag(node);
  float s = style.size;
  auto run = [&](std::string_view family) {
    return glyph_run(context.fonts, text_arg(node, 0), family, s, context.math_color);
  };
  if (tag == "g") {
    const Json& row = node_arg(node, 0);
    if (!row.is_array()) return {};
    return layout_group(context, row.as_array(), style);
  }
  if (tag == "i") {
    MathBox box = run(kMathItalic);
    // Tells scripts and accents that the box is one bare italic letter, which they space or skew
    // differently. Layouts that add to such a box must clear the mark.
    box.single_letter = detail::is_one_character(text_arg(node, 0));
    return box;
  }
  if (tag == "k") return run(kMathBold);
  if (tag == "n" || tag == "o" || tag == "p" || tag == "r") return run(kMath);
  if (tag == "t") return glyph_run(context.fonts, text_arg(node, 0), kProse, 0.94f * s, context.prose_color);
  if (tag == "_") return layout_scripts(context, node_arg(node, 0), &node_arg(node, 1), nullptr, style);
  if (tag == "^") return layout_scripts(context, node_arg(node, 0), nullptr, &node_arg(node, 1), style);
  if (tag == "^_") {
    return layout_scripts(context, node_arg(node, 0), &node_arg(node, 1), &node_arg(node, 2), style);
  }
  if (tag == "f") {
    auto flag = node_arg(node, 2).as_double();
    // Only a numeric 0 drops the rule; a flag that is no number keeps it.
    bool rule = !(flag && *flag == 0.0);
    return layout_fraction(context, node_arg(node, 0), node_arg(node, 1), rule, style);
  }
  if (tag == "q") {
    bool indexed = detail::node_arg_count(node) >= 2;
    return layout_radical(context, node_arg(node, 0), indexed ? &node_arg(node, 1) : nullptr, style);
  }
  if (tag == "a") return layout_accent(context, text_arg(node, 0), node_arg(node, 1), style);
  if (tag == "d") {
    MathBox body = math_layout(context, node_arg(node, 2), style);
    return layout_delimiters(context.fonts, context.math_color, text_arg(node, 0), text_arg(node, 1),
                             std::move(body), s);
  }
  if (tag == "L") {
    const Json& lower = node_arg(node, 1);
    const Json& upper = node_arg(node, 2);
    // A null node means there is no limit, which differs from an empty one: the big operator
    // places any non-null pointer.
    return layout_big_operator(context, text_arg(node, 0), lower.is_null() ? nullptr : &lower,
                               upper.is_null() ? nullptr : &upper, style);
  }
  if (tag == "m") {
    const Json& align = node_arg(node, 3);
    return layout_matrix(context, node_arg(node, 0), text_arg(node, 1), text_arg(node, 2),
                         align.is_string() ? std::string_view(align.as_string()) : "c", s, style.base_size);
  }
  // A negative number of ems gives a negative width, which pulls the following nodes to the left.
  if (tag == "s") return spacer(ems(node_arg(node, 0)) * s);
  return {};
}

// Sets the nodes from left to right, choosing the spaces by the class of the node before and,
// after a word, by the node that follows.
MathBox layout_group(const MathContext& context, std::span<const Json> nodes, const MathStyle& style) {
  // The class of the previous item: nothing yet, a bracket, or the tag of the previous node.
  enum class Previous { Nothing, Opening, Closing, Tag };
  Previous previous = Previous::Nothing;
  std::string_view previous_tag;
  auto previous_is = [&](std::string_view tag) { return previous == Previous::Tag && previous_tag == tag; };

  float s = style.size;
  // Within scripts the space around operators shrinks to 60 percent. The factor 0.99 leaves room
  // for rounding.
  bool full_spacing = s >= 0.99f * style.base_size || style.display;
  MathBox row;
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    const Json& node = nodes[k];
    // Skipped items do not change `previous`, so an operator after one is judged by the last real
    // node.
    if (!is_node(node)) continue;
    std::string_view tag = node_tag(node);
    if (tag == "o") {
      std::string_view text = text_arg(node, 0);
      // A sign at the start, or after an opening bracket, operator, punctuation or space, belongs
      // to what follows. At size 20 the minus in "a−b" gets 4.4 on each side, that in "−b"
      // nothing, and "=" gets 5.6.
      bool unary = previous == Previous::Nothing || previous == Previous::Opening || previous_is("o") ||
                   previous_is("p") || previous_is("s");
      float factor = 0.28f;
      if (detail::is_one_of(text, kBinaryOperators)) factor = unary ? 0.0f : 0.22f;
      float space = factor * s;
      if (!full_spacing) space = 0.6f * space;
      append(row, spacer(space));
      append(row, glyph_run(context.fonts, text, kMath, s, context.math_color));
      append(row, spacer(space));
    } else {
      bool word = is_word(node);
      // Sets a word off from what it follows, as in "2 sin". Nothing is added after an opening
      // bracket or another word.
      if (word && (previous == Previous::Closing || (previous == Previous::Tag && is_atom_tag(previous_tag)))) {
        append(row, spacer(0.2f * s));
      }
      append(row, math_layout(context, node, style));
      if (tag == "p") append(row, spacer(0.17f * s));
      // Looks at the very next item, so a bracket gets no gap and "sin(" stays closed up.
      if (word && k + 1 < nodes.size() && is_node(nodes[k + 1]) && is_atom_tag(node_tag(nodes[k + 1]))) {
        append(row, spacer(0.2f * s));
      }
    }
    std::string_view text = tag == "r" ? text_arg(node, 0) : std::string_view();
    // Brackets count as such only in `r` nodes. A closing one lets a following word be set off; an
    // opening one makes a following sign unary.
    if (tag == "r" && (text == ")" || text == "]" || text == "}")) {
      previous = Previous::Closing;
    } else if (tag == "r" && (text == "(" || text == "[" || text == "{")) {
      previous = Previous::Opening;
    } else {
      previous = Previous::Tag;
      previous_tag = tag;
    }
  }
  return row;
}

MathBox layout_fraction(const MathContext& context, const Json& numerator, const Json& denominator, bool rule,
                        const MathStyle& style) {
  float s = style.size;
  // In display style the parts keep the full size, otherwise they drop to script size. They are
  // never in display style themselves, so a nested fraction is smaller.
  MathStyle parts{style.display ? s : script_size(style), style.base_size, false};
  MathBox num = math_layout(context, numerator, parts);
  MathBox den = math_layout(context, denominator, parts);
  float t = std::fmax(0.055f * s, 1.0f);
  float g = style.display ? 0.16f * s : 0.1f * s;
  float p = 0.12f * s;
  // Height of the rule's middle above the baseline, the same 0.3 * s on which big operators and
  // matrices are centred.
  float a = 0.3f * s;
  float w = std::fmax(num.width, den.width) + 2 * p;

  MathBox box;
  float num_x = (w - num.width) / 2;
  // Leaves `g` between the numerator's lowest point and the rule. In display at size 20 with a
  // descent of 4: t = 1.1, g = 3.2 and num_y = -13.75, so the numerator ends at -9.75 and the rule
  // starts at -6.55. The denominator keeps the same distance below.
  float num_y = -(a + t / 2 + g + num.descent);
  float den_x = (w - den.width) / 2;
  float den_y = g + t / 2 - a + den.ascent;
  push_box(box, std::move(num), num_x, num_y);
  push_box(box, std::move(den), den_x, den_y);
  if (rule) box.items.push_back(Rule{{p / 2, -a - t / 2}, {w - p / 2, t / 2 - a}});
  box.width = w;
  return box;
}

MathBox layout_scripts(const MathContext& context, const Json& base, const Json* subscript,
                       const Json* superscript, const MathStyle& style) {
  // Scripts on a big operator become its limits.
  if (has_tag(base, "L")) {
    return layout_big_operator(context, text_arg(base, 0), subscript, superscript, style);
  }
  float s = style.size;
  MathBox b = math_layout(context, base, style);
  bool single_letter = b.single_letter;

  // A prime stands beside the base rather than being raised; what follows it is the superscript.
  Json rest;
  if (superscript) {
    const Json* prime = nullptr;
    if (is_prime_node(*superscript)) {
      prime = superscript;
      superscript = nullptr;
    } else if (has_tag(*superscript, "g") && node_arg(*superscript, 0).is_array() &&
               !node_arg(*superscript, 0).as_array().empty() &&
               is_prime_node(node_arg(*superscript, 0).as_array().front())) {
      const auto& elements = node_arg(*superscript, 0).as_array();
      prime = &elements.front();
      superscript = nullptr;
      // What follows the prime is copied into a new group. `rest` is declared outside this block
      // because `superscript` points to it until the scripts are laid out. With the group ′, 2 on
      // x, the prime stands beside x and the 2 is raised.
      if (elements.size() > 1) {
        rest = Json::array({Json::string("g"), Json::array(Json::Array(elements.begin() + 1, elements.end()))});
        superscript = &rest;
      }
    }
    if (prime) {
      MathBox mark = glyph_run(context.fonts, text_arg(*prime, 0), kMath, 0.92f * s, context.math_color);
      float x = b.width + (single_letter ? 0.17f : 0.04f) * s;
      float mark_width = mark.width;
      push_box(b, std::move(mark), x, -0.06f * s);
      b.width = x + mark_width;
      // The base now ends in a prime, so the wider gap for a bare italic letter no longer applies.
      b.single_letter = false;
      single_letter = false;
      if (!superscript && !subscript) return b;
    }
  }

  MathStyle scripts{script_size(style), style.base_size, false};
  std::optional<MathBox> p;
  std::optional<MathBox> sub;
  if (superscript) p = math_layout(context, *superscript, scripts);
  if (subscript) sub = math_layout(context, *subscript, scripts);

  float u = 0;
  // The raise is at least 0.42 * s, follows a tall base, and keeps the script's lowest point 0.25
  // * s above the baseline. For x squared at size 20 the three bounds are 8.4, 4.8 and 5.28, so
  // 8.4 is used.
  if (p) u = std::fmax(std::fmax(0.42f * s, b.ascent - 0.3f * s), 0.25f * s + p->descent);
  float d = 0;
  if (sub) {
    // The drop is at least 0.18 * s, goes below a deep base, and keeps the script's top no more
    // than 0.55 * s above the baseline.
    d = std::fmax(std::fmax(0.18f * s, 0.06f * s + b.descent), sub->ascent - 0.55f * s);
    if (p) {
      d = std::fmax(d, 0.25f * s);
      // Clear height between the superscript's bottom and the subscript's top. If it is too small,
      // only the subscript moves: at size 20 a gap of 1 lowers it by 1.4 to reach 2.4.
      float gap = (u - p->descent) - (sub->ascent - d);
      if (gap < 0.12f * s) d += 0.12f * s - gap;
    }
  }
  float k = single_letter ? 0.06f * s : 0.02f * s;
  float extra = 0;
  // The scripts share one column, so the wider one counts and not their sum.
  if (p) extra = std::fmax(extra, k + p->width);
  if (sub) extra = std::fmax(extra, 0.02f * s + sub->width);

  MathBox box;
  float base_width = b.width;
  push_box(box, std::move(b), 0, 0);
  if (p) push_box(box, std::move(*p), base_width + k, -u);
  if (sub) push_box(box, std::move(*sub), base_width + 0.02f * s, d);
  box.width = base_width + extra + 0.04f * s;
  return box;
}

// Draws the accent into the base's own box. The width stays that of the base, so a wide accent
// over a narrow base may overhang without moving its neighbours.
MathBox layout_accent(const MathContext& context, std::string_view accent, const Json& base,
                      const MathStyle& style) {
  float s = style.size;
  MathBox box = math_layout(context, base, style);
  // Moves the accent to the right over a single italic letter, to follow its slant.
  float skew = box.single_letter ? 0.08f * s : 0.0f;
  float c = box.width / 2 + skew;
  // Half the accent's width, bounded at both ends: at size 20 a base 10 wide gives 4.5, a very
  // narrow one 3.6, and a long one at most 40.
  float w = std::fmin(std::fmax(0.45f * box.width, 0.18f * s), 2 * s);
  float y0 = box.ascent + 0.1f * s;
  float t = std::fmax(0.05f * s, 1.0f);
  auto& items = box.items;
  if (accent == "hat") {
    items.push_back(Polyline{{{c - w, -y0}, {c, -y0 - 0.16f * s}, {c + w, -y0}}, t});
  } else if (accent == "bar") {
    items.push_back(Rule{{c - w, -y0 - t}, {c + w, -y0}});
  } else if (accent == "vec") {
    float y1 = -y0 - 0.08f * s;
    items.push_back(Polyline{{{c - w, y1}, {c + w, y1}}, t});
    items.push_back(Polyline{{{c + w - 0.12f * s, y1 - 0.08f * s}, {c + w, y1}, {c + w - 0.12f * s, y1 + 0.08f * s}}, t});
  } else if (accent == "dot") {
    items.push_back(Dot{{c, -y0 - 0.06f * s}, 0.055f * s});
  } else if (accent == "ddot") {
    items.push_back(Dot{{c - 0.12f * s, -y0 - 0.06f * s}, 0.055f * s});
    items.push_back(Dot{{c + 0.12f * s, -y0 - 0.06f * s}, 0.055f * s});
  } else if (accent == "ring") {
    items.push_back(Ring{{c, -y0 - 0.09f * s}, 0.08f * s, 0.8f * t});
  } else {
    // A tilde wave: up first, then down.
    Polyline wave{{}, t};
    // Thirteen points over one full sine period. Accent names without a branch above are drawn
    // this way too.
    for (int k = 0; k <= 12; ++k) {
      float x = c - w + 2 * w * static_cast<float>(k) / 12;
      float y = (-y0 - 0.08f * s) - 0.06f * s * std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(k) / 12);
      wave.points.push_back({x, y});
    }
    items.push_back(std::move(wave));
  }
  // The same allowance for every accent, so the height does not depend on which one is drawn.
  box.ascent = std::fmax(box.ascent, y0 + 0.22f * s);
  // An accented letter no longer counts as bare: a second accent is not skewed, and a superscript
  // takes the narrow gap.
  box.single_letter = false;
  return box;
}

}  // namespace desk::math

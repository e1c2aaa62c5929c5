// The constructions that size themselves to their contents: big operators with limits, delimited
// bodies and matrices. Tall delimiters are drawn as strokes, so they reach any height.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "boxes_internal.hpp"
#include "text_internal.hpp"

namespace desk::math {
namespace {

using detail::append;
using detail::spacer;

// Integrals are enlarged more than other operators and keep their limits at the side even in
// display style.
bool is_integral(std::string_view op) {
  return op == "∫" || op == "∬" || op == "∭" || op == "∮" || op == "∯";
}

// The operator itself: a word at the size, or one character enlarged and centred on the math axis.
MathBox operator_box(const MathContext& context, std::string_view op, bool integral, const MathStyle& style) {
  float s = style.size;
  if (detail::code_points(op).size() >= 2) return glyph_run(context.fonts, op, kMath, s, context.math_color);
  float k = style.display ? (integral ? 1.75f : 1.45f) : (integral ? 1.25f : 1.1f);
  MathBox g = glyph_run(context.fonts, op, kMath, k * s, context.math_color);
  // The enlarged sign gets a nominal height and depth from fixed factors, not from the glyph run's
  // box. The shift then puts the middle of that span 0.3 * s above the baseline. For "∑" in
  // display at size 20: a = 22.33, d = 7.25, shift = 1.54, so the box reaches 20.79 up and 8.79
  // down, with its middle at 6.
  float a = (integral ? 0.93f : 0.77f) * k * s;
  float d = (integral ? 0.26f : 0.25f) * k * s;
  float shift = (a - d) / 2 - 0.3f * s;
  MathBox o;
  o.width = g.width;
  push_box(o, std::move(g), 0, shift);
  // Replaces the extents that `push_box` took from the glyph run.
  o.ascent = a - shift;
  o.descent = d + shift;
  return o;
}

}  // namespace

// Either limit may be null. Limits are laid out at script size and never in display style. They
// are stacked above and below a word, or a non-integral sign in display style; otherwise they
// stand at the right like scripts.
MathBox layout_big_operator(const MathContext& context, std::string_view op, const Json* lower,
                            const Json* upper, const MathStyle& style) {
  float s = style.size;
  MathStyle limits{script_size(style), style.base_size, false};
  std::optional<MathBox> lo;
  std::optional<MathBox> up;
  if (lower) lo = math_layout(context, *lower, limits);
  if (upper) up = math_layout(context, *upper, limits);

  bool integral = is_integral(op);
  bool word = detail::code_points(op).size() >= 2;
  MathBox o = operator_box(context, op, integral, style);
  // The sizes are read out here because the boxes are moved away below.
  float o_width = o.width;
  float o_ascent = o.ascent;
  float o_descent = o.descent;
  float lo_width = lo ? lo->width : 0;
  float up_width = up ? up->width : 0;

  MathBox box;
  if (word || (style.display && !integral)) {
    // The widest of the three sets the column and the others are centred in it: an operator 20
    // wide over a limit 30 wide starts at x = 5.
    float w = std::fmax(std::fmax(o_width, lo_width), up_width);
    push_box(box, std::move(o), (w - o_width) / 2, 0);
    if (up) {
      // Negative y is up. Adding the limit's descent leaves its lowest point 0.12 * s above the
      // operator's top; the lower limit mirrors this with its ascent.
      float y = -(o_ascent + 0.12f * s + up->descent);
      push_box(box, std::move(*up), (w - up_width) / 2, y);
    }
    if (lo) {
      float y = o_descent + 0.12f * s + lo->ascent;
      push_box(box, std::move(*lo), (w - lo_width) / 2, y);
    }
    box.width = w + 0.1f * s;
  } else {
    push_box(box, std::move(o), 0, 0);
    if (up) {
      float x = o_width + (integral ? 0.0f : 0.04f * s);
      // The descent counts for at most 0.1 * s, so a deep upper limit is not lifted far off the
      // operator's shoulder.
      float y = -(o_ascent - 0.35f * s + std::fmin(up->descent, 0.1f * s));
      push_box(box, std::move(*up), x, y);
    }
    if (lo) {
      // Under an integral the lower limit is pulled back to the left, beneath the sign.
      float x = o_width - (integral ? 0.18f * s : 0.0f);
      float y = o_descent - 0.1f * s + 0.5f * lo->ascent;
      push_box(box, std::move(*lo), x, y);
    }
    // Uses the limits' full widths, without deducting the pull to the left. The zero keeps limits
    // made of negative space from narrowing the box.
    box.width = o_width + std::fmax(std::fmax(up_width, lo_width), 0.0f) + 0.12f * s;
  }
  return box;
}

MathBox layout_delimiters(const TextMetrics& fonts, Color color, std::string_view open, std::string_view close,
                          MathBox body, float size) {
  float s = size;
  // At size 20 the threshold is 23: a body of ascent 15 and descent 9 gets drawn delimiters
  // reaching 16.6 up and 10.6 down, while a lower one gets ordinary glyphs.
  bool tall = body.ascent + body.descent > 1.15f * s;
  float a = std::fmax(body.ascent, 0.74f * s);
  float d = std::fmax(body.descent, 0.22f * s);
  auto delimiter = [&](std::string_view text) {
    // An absent delimiter still leaves a thin gap, so one-sided pairs work.
    if (text.empty()) return spacer(0.05f * s);
    if (!tall) return glyph_run(fonts, text, kMath, s, color);
    return stretched_delimiter(fonts, color, text, a + 0.08f * s, d + 0.08f * s, s);
  };
  float pad = tall ? 0.1f * s : 0.04f * s;
  MathBox row;
  append(row, delimiter(open));
  append(row, spacer(pad));
  append(row, std::move(body));
  append(row, spacer(pad));
  append(row, delimiter(close));
  return row;
}

// Draws the delimiter from `up` above the baseline to `down` below it, with y growing downwards.
// The width depends on the size alone, so a taller delimiter does not get wider. Text without a
// drawn shape comes back as an ordinary glyph run that ignores `up` and `down`.
MathBox stretched_delimiter(const TextMetrics& fonts, Color color, std::string_view text, float up, float down,
                            float size) {
  float s = size;
  float w = 0.45f * s;
  // The lower bound keeps strokes visible at small sizes: at 12 the factor gives 0.9, so 1.3 is
  // used.
  float stroke = std::fmax(0.075f * s, 1.3f);
  float top = -up;
  float bottom = down;
  float middle = (down - up) / 2;
  std::vector<Polyline> lines;
  auto line = [&](std::initializer_list<Point> points) { lines.push_back(Polyline{points, stroke}); };
  auto x = [&](float fraction) { return fraction * w; };

  if (text == "(" || text == ")") {
    Polyline arc{{}, stroke};
    for (int i = 0; i <= 16; ++i) {
      // The sine is 0 at both ends and 1 at i = 8, so "(" runs from 0.7 * w in to 0.25 * w and
      // back; ")" is its mirror image.
      float bulge = 0.45f * w * std::sin(static_cast<float>(i) * std::numbers::pi_v<float> / 16);
      float px = text == "(" ? 0.7f * w - bulge : 0.3f * w + bulge;
      arc.points.push_back({px, top + (static_cast<float>(i) / 16) * (bottom - top)});
    }
    lines.push_back(std::move(arc));
  } else if (text == "[") {
    line({{x(0.8f), top}, {x(0.35f), top}, {x(0.35f), bottom}, {x(0.8f), bottom}});
  } else if (text == "]") {
    line({{x(0.2f), top}, {x(0.65f), top}, {x(0.65f), bottom}, {x(0.2f), bottom}});
  } else if (text == "⌈") {
    line({{x(0.8f), top}, {x(0.35f), top}, {x(0.35f), bottom}});
  } else if (text == "⌊") {
    line({{x(0.35f), top}, {x(0.35f), bottom}, {x(0.8f), bottom}});
  } else if (text == "⌉") {
    line({{x(0.2f), top}, {x(0.65f), top}, {x(0.65f), bottom}});
  } else if (text == "⌋") {
    line({{x(0.65f), top}, {x(0.65f), bottom}, {x(0.2f), bottom}});
  } else if (text == "|") {
    line({{x(0.5f), top}, {x(0.5f), bottom}});
  } else if (text == "‖") {
    line({{x(0.35f), top}, {x(0.35f), bottom}});
    line({{x(0.65f), top}, {x(0.65f), bottom}});
  } else if (text == "⟨") {
    line({{x(0.8f), top}, {x(0.25f), middle}, {x(0.8f), bottom}});
  } else if (text == "⟩") {
    line({{x(0.2f), top}, {x(0.75f), middle}, {x(0.2f), bottom}});
  } else if (text == "{" || text == "}") {
    // Straight in between, curling out towards the open side at the ends and pointing in the middle.
    auto smooth = [](float v) { return v * v * (3 - 2 * v); };
    float half = (up + down) / 2;
    Polyline brace{{}, stroke};
    for (int i = 0; i <= 48; ++i) {
      float y = top + (static_cast<float>(i) / 48) * (up + down);
      // Distance from the middle as a share of the half height: 0 at the tip, 1 at the ends,
      // capped against rounding.
      float t = std::fmin(std::fabs(y - middle) / half, 1.0f);
      float f = 0.45f;
      // The stem stays at 0.45 of the width, the ends curl to 0.82 and the tip reaches 0.08. At t
      // = 0.91 `smooth` gives 0.5 and f is 0.635. Its slope is zero at both ends, so the curls
      // meet the stem without a kink. "}" uses 1 - f.
      if (t > 0.82f) {
        f = 0.45f + 0.37f * smooth((t - 0.82f) / 0.18f);
      } else if (t < 0.18f) {
        f = 0.45f - 0.37f * smooth((0.18f - t) / 0.18f);
      }
      brace.points.push_back({(text == "{" ? f : 1 - f) * w, y});
    }
    lines.push_back(std::move(brace));
  } else {
    return glyph_run(fonts, text, kMath, s, color);
  }
  MathBox box;
  box.width = w;
  box.ascent = up;
  box.descent = down;
  for (auto& l : lines) box.items.emplace_back(std::move(l));
  return box;
}

MathBox layout_matrix(const MathContext& context, const Json& rows, std::string_view open, std::string_view close,
                      std::string_view alignment, float size, float base_size) {
  float s = size;
  MathStyle cell_style{s, base_size, false};
  std::vector<std::vector<MathBox>> cells;
  if (rows.is_array()) {
    for (const auto& row : rows.as_array()) {
      auto& laid = cells.emplace_back();
      // A row that is no array stays as an empty row and still takes the minimum height.
      if (!row.is_array()) continue;
      for (const auto& cell : row.as_array()) laid.push_back(math_layout(context, cell, cell_style));
    }
  }
  std::size_t columns = 0;
  // Rows may differ in length; a short row leaves its last columns blank.
  for (const auto& row : cells) columns = std::max(columns, row.size());
  std::vector<float> column_widths(columns, 0.0f);
  for (const auto& row : cells) {
    for (std::size_t c = 0; c < row.size(); ++c) column_widths[c] = std::fmax(column_widths[c], row[c].width);
  }
  std::vector<float> ascents;
  std::vector<float> descents;
  float height = 0;
  for (const auto& row : cells) {
    // Minimum extents, so that empty or low rows keep the height of a text line.
    float a = 0.7f * s;
    float d = 0.2f * s;
    for (const auto& cell : row) {
      a = std::fmax(a, cell.ascent);
      d = std::fmax(d, cell.descent);
    }
    ascents.push_back(a);
    descents.push_back(d);
    height += a + d;
  }
  // One gap fewer than there are rows. The `max` keeps the unsigned subtraction from wrapping when
  // there are none.
  height += static_cast<float>(std::max<std::size_t>(cells.size(), 1) - 1) * 0.28f * s;
  // Centres the grid 0.3 * s above the baseline. Two minimum rows at size 20 make height 41.6 and
  // top 26.8, leaving 14.8 below, so the middle is at 6.
  float top = 0.3f * s + height / 2;

  enum class Align { Left, Right, Centre };
  auto align_of = [&](std::size_t c) {
    if (alignment == "l") return Align::Left;
    if (alignment == "rl") return c % 2 == 0 ? Align::Right : Align::Left;
    return Align::Centre;
  };
  auto gap_after = [&](std::size_t c) {
    if (c + 1 >= columns) return 0.0f;
    if (alignment == "l") return 1.0f * s;
    if (alignment == "rl") return c % 2 == 0 ? 1.0f * s : 0.0f;
    return 0.8f * s;
  };

  MathBox grid;
  float y = 0;
  for (std::size_t r = 0; r < cells.size(); ++r) {
    // `y` counts down from the grid's top edge; subtracting `top` turns it into an offset from the
    // formula's baseline.
    float baseline = y - top + ascents[r];
    float x = 0;
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      float slack = column_widths[c] - cells[r][c].width;
      float offset = 0;
      switch (align_of(c)) {
        case Align::Left: offset = 0; break;
        case Align::Right: offset = slack; break;
        case Align::Centre: offset = slack / 2; break;
      }
      push_box(grid, std::move(cells[r][c]), x + offset, baseline);
      x += column_widths[c] + gap_after(c);
    }
    y += ascents[r] + descents[r] + 0.28f * s;
  }
  // `push_box` leaves the width alone, so it is summed here from the columns, counting blank cells
  // too.
  for (std::size_t c = 0; c < columns; ++c) grid.width += column_widths[c] + gap_after(c);
  grid.ascent = std::fmax(grid.ascent, top);
  grid.descent = std::fmax(grid.descent, height - top);
  if (open.empty() && close.empty()) return grid;

  float up = grid.ascent + 0.06f * s;
  float down = grid.descent + 0.06f * s;
  MathBox row;
  // Unlike `layout_delimiters`, a matrix draws its delimiters as strokes at any height. Either
  // side may be empty, but the inner padding stays on both.
  if (!open.empty()) append(row, stretched_delimiter(context.fonts, context.math_color, open, up, down, s));
  append(row, spacer(0.18f * s));
  append(row, std::move(grid));
  append(row, spacer(0.18f * s));
  if (!close.empty()) append(row, stretched_delimiter(context.fonts, context.math_color, close, up, down, s));
  return row;
}

}  // namespace desk::math

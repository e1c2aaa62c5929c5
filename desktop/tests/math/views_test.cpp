// Measuring, painting and the two formula views, with fake metrics (every character half an em).
#include <cmath>

#include "support.hpp"

namespace desk::math {
namespace {

using testing::FakeMetrics;
using testing::kInk;
using testing::RecordingPainter;
using testing::runs;
using testing::tree;

using testing::kTol;

std::string row_of(std::size_t letters) { return std::string(letters, 'a'); }

TEST(MeasureMath, SizesAndErrors) {
  FakeMetrics fm;
  struct Case {
    std::string json;
    float size;
    const char* error;  // empty when it typesets
  };
  const Case cases[] = {
      {R"(["g",[]])", 21, "empty or not finite: 0 x 0+0"},
      {R"(["x"])", 21, "unknown node x with 0 arguments"},
      {R"(["g",[["i",1]]])", 21, "i: text"},
      {R"(["s",1e300])", 21, "empty or not finite: inf x 0+0"},
      {R"(["s",-1e300])", 21, "empty or not finite: -inf x 0+0"},
      {R"(["s",-0.5])", 21, "empty or not finite: -10.5 x 0+0"},
      {R"(["g",[["s",-1e300],["s",1e300]]])", 21, "empty or not finite: NaN x 0+0"},
      {R"(["g",[["s",0.1]]])", 21, ""},
      {R"(["i","x"])", 21, ""},
      {R"(["g",[["i","x"],["o","="],["f",["n","1"],["n","2"]]]])", 15.5f, ""},
  };
  for (const auto& c : cases) {
    MathMeasure m = measure_math(fm, tree(c.json), c.size);
    if (*c.error) {
      EXPECT_FALSE(m.ok()) << c.json;
      EXPECT_EQ(m.error, c.error) << c.json;
    } else {
      EXPECT_TRUE(m.ok()) << c.json << ": " << m.error;
    }
  }
  MathMeasure x = measure_math(fm, tree(R"(["i","x"])"), 21);
  ASSERT_TRUE(x.ok());
  EXPECT_NEAR(x.size->width, 10.5f, kTol);
  EXPECT_NEAR(x.size->ascent, 11.34f, kTol);
  EXPECT_NEAR(x.size->descent, 0.42f, kTol);
  // A space alone is typeset: it is neither empty nor infinite.
  EXPECT_EQ(measure_math(fm, tree(R"(["s",0.1])"), 21).error, "");
}

TEST(PaintMath, ItemsMoveByTheOriginAndTakeThePaintColour) {
  FakeMetrics fm;
  Color own{1, 2, 3, 255};
  MathContext context{fm, own, own};
  MathBox box = math_layout(context, tree(R"(["g",[["f",["n","1"],["q",["i","x"]]],["a","ring",["a","dot",["i","y"]]]]])"),
                            {21, 21, true});
  box.items.push_back(Polyline{{{0, 0}, {1, 1}}, 0});  // no stroke at width 0
  RecordingPainter painter;
  Point origin{100, 50};
  paint_math(painter, origin, box.items, kInk);
  auto laid = runs(box);
  ASSERT_EQ(painter.texts.size(), laid.size());
  for (std::size_t i = 0; i < laid.size(); ++i) {
    EXPECT_NEAR(painter.texts[i].top_left.x, laid[i].x + 100, kTol);
    EXPECT_EQ(painter.texts[i].run.color, own);
  }
  ASSERT_EQ(painter.rects.size(), 1u);
  EXPECT_EQ(painter.rects[0].color, kInk);
  for (const auto& item : box.items) {
    if (const auto* rule = std::get_if<Rule>(&item)) {
      EXPECT_NEAR(painter.rects[0].min.y, rule->min.y + 50, kTol);
    }
  }
  ASSERT_EQ(painter.lines.size(), 1u);  // the radical; the zero-width line is skipped
  EXPECT_EQ(painter.lines[0].color, kInk);
  ASSERT_EQ(painter.circles.size(), 2u);
  EXPECT_EQ(painter.circles[0].width, 0);  // dot filled
  EXPECT_GT(painter.circles[1].width, 0);  // ring stroked
}

TEST(FormulaLines, BreakingAndShrinking) {
  FakeMetrics fm;  // 10.5 per character at size 21
  struct Case {
    std::string json;
    float available;
    std::vector<float> widths;  // of each line
    std::vector<float> sizes;   // of each line's first run
  };
  const std::string a13 = row_of(13);  // 136.5 wide
  const Case cases[] = {
      // fits: one line
      {R"(["g",[["r","abc"]]])", 250, {31.5f}, {21}},
      // 294 points in 250 cut at its wide space; the chunks with 21 between exceed 250: two lines
      {R"(["g",[["r",")" + a13 + R"("],["s",1.0],["r","b)" + a13 + R"("]]])", 250, {136.5f, 147}, {21, 21}},
      // greedy: the first two chunks share a line, one em apart
      {R"(["g",[["r","aaaa"],["s",1.0],["r","bbbb"],["s",1.5],["r",")" + a13 + R"("]]])", 250, {105, 136.5f}, {21, 21}},
      // spaces below 0.99 em do not cut; the one line shrinks to fit
      {R"(["g",[["r",")" + a13 + R"("],["s",0.98],["r",")" + a13 + R"("]]])", 250, {250}, {21 * 250 / 293.58f}},
      // a wide space at the start stays in its chunk
      {R"(["g",[["s",1.0],["r",")" + row_of(28) + R"("]]])", 250, {250}, {21 * 250 / 315.0f}},
      // one chunk of 420 in 250: shrunk to 0.7 (14.7) and still too wide
      {R"(["g",[["r",")" + row_of(40) + R"("]]])", 250, {294}, {14.7f}},
      // not a row: one line holding the tree, shrunk the same way
      {R"(["r",")" + row_of(40) + R"("])", 250, {294}, {14.7f}},
      // a view narrower than 80 counts as 80
      {R"(["g",[["r","aaaaaaa"]]])", 30, {73.5f}, {21}},
  };
  for (const auto& c : cases) {
    auto lines = formula_lines(fm, kInk, tree(c.json), c.available);
    ASSERT_EQ(lines.size(), c.widths.size()) << c.json;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(lines[i].width, c.widths[i], 0.01f) << c.json << " line " << i;
      EXPECT_NEAR(runs(lines[i]).at(0).size, c.sizes[i], 0.01f) << c.json << " line " << i;
    }
  }
  // A cut at a space after a wide space: the second space starts the next chunk and stays.
  auto twice = formula_lines(fm, kInk, tree(R"(["g",[["r",")" + a13 + R"("],["s",1.0],["s",2.0],["r",")" + a13 + R"("]]])"), 250);
  ASSERT_EQ(twice.size(), 2u);
  EXPECT_NEAR(twice[1].width, 42 + 136.5f, 0.01f);
}

TEST(ConditionBox, ShrinksToTheFloor) {
  FakeMetrics fm;  // 7.75 per character at size 15.5
  struct Case {
    std::size_t letters;
    float available;
    float size;
  };
  const Case cases[] = {
      {20, 200, 15.5f},    // 155 fits
      {40, 280, 14.0f},    // 310 in 280
      {40, 200, 11.625f},  // 310 in 200 would be 10: the floor
      {52, 200, 11.625f},  // 403 in 200 would be 7.69
      {10, 40, 15.5f},     // 77.5 in a view counted as 80
  };
  for (const auto& c : cases) {
    MathBox box = condition_box(fm, kInk, tree(R"(["g",[["r",")" + row_of(c.letters) + R"("]]])"), c.available);
    EXPECT_NEAR(runs(box).at(0).size, c.size, kTol) << c.letters << " in " << c.available;
  }
  // The condition is not in display style: a fraction's parts are at the script size.
  MathBox frac = condition_box(fm, kInk, tree(R"(["f",["n","1"],["n","2"]])"), 200);
  EXPECT_NEAR(runs(frac).at(0).size, 0.71f * 15.5f, kTol);
}

// A window stand-in: a vertical flow from y = 0 that records what the views do.
class RecordingUi final : public FormulaUi {
 public:
  explicit RecordingUi(float width) : width_(width) {}
  const TextMetrics& fonts() const override { return fonts_; }
  float available_width() const override { return width_; }
  void use_full_width() override { full_width = true; }
  void label(std::string_view text, std::optional<Color> color) override { labels.emplace_back(text, color); }
  void wrapped_spans(std::span<const LabelSpan> s) override {
    for (const auto& span : s) spans.push_back({std::string(span.text), span.size, span.align, span.color});
  }
  std::optional<Rect> allocate(float width, float height) override {
    Rect r{{0, y_}, {width, y_ + height}};
    y_ += height;
    spaces.push_back(r);
    if (hidden) return std::nullopt;
    return r;
  }
  Painter& clipped_painter(Rect clip) override {
    clips.push_back(clip);
    return painter;
  }

  struct Span {
    std::string text;
    float size;
    SpanAlign align;
    Color color;
  };
  bool full_width = false;
  bool hidden = false;
  std::vector<std::pair<std::string, std::optional<Color>>> labels;
  std::vector<Span> spans;
  std::vector<Rect> spaces;
  std::vector<Rect> clips;
  RecordingPainter painter;

 private:
  FakeMetrics fonts_;
  float width_;
  float y_ = 0;
};

TEST(FormulaView, EquationSpansWhenTheTreeIsMissingOrInvalid) {
  std::vector<EquationSpan> eq = {{"pH = pK", 0}, {"a", 2}, {" + log", 0}, {"-", 1}, {"x", 7}};
  const Json invalid = tree(R"(["g",[["x"]]])");
  for (const Json* math : {static_cast<const Json*>(nullptr), &invalid}) {
    RecordingUi ui(300);
    formula_view(ui, math, eq, kInk);
    EXPECT_TRUE(ui.full_width);
    EXPECT_TRUE(ui.spaces.empty());
    ASSERT_EQ(ui.spans.size(), 5u);
    EXPECT_EQ(ui.spans[1].text, "a");
    EXPECT_EQ(ui.spans[0].size, 20.0f);
    EXPECT_EQ(ui.spans[0].align, SpanAlign::Middle);
    EXPECT_EQ(ui.spans[1].size, 13.2f);
    EXPECT_EQ(ui.spans[1].align, SpanAlign::Bottom);
    EXPECT_EQ(ui.spans[3].align, SpanAlign::Top);
    EXPECT_EQ(ui.spans[4].align, SpanAlign::Middle);
    EXPECT_EQ(ui.spans[4].color, kInk);
  }
}

TEST(FormulaView, LinesTakeTheirSpaceAndPaintInsideTheClip) {
  RecordingUi ui(250);
  Json eq = tree(R"(["g",[["i","x"],["o","="],["n","2"],["s",1.0],["r",")" + row_of(30) + R"("]]])");
  formula_view(ui, &eq, {}, kInk);
  ASSERT_EQ(ui.spaces.size(), 2u);
  // first line: x = 2 (43.26 wide, ascent 15.54, descent 0.42)
  EXPECT_NEAR(ui.spaces[0].max.x, 43.26f, kTol);
  EXPECT_NEAR(ui.spaces[0].max.y, 15.54f + 0.42f + 4, kTol);
  // second line: 315 points shrunk to the view's 250
  EXPECT_NEAR(ui.spaces[1].max.x - ui.spaces[1].min.x, 250, 0.01f);
  EXPECT_NEAR(ui.painter.texts.back().run.size, 21 * 250 / 315.0f, 0.01f);
  ASSERT_EQ(ui.clips.size(), 2u);
  EXPECT_NEAR(ui.clips[0].min.x, -2, kTol);
  EXPECT_NEAR(ui.clips[0].max.y, ui.spaces[0].max.y + 2, kTol);
  // The first run's baseline lies 2 + ascent below the space's top.
  EXPECT_NEAR(ui.painter.texts[0].top_left.y + 0.8f * 21, 2 + 15.54f, kTol);

  // A line wider than the view takes only the view's width, and is clipped.
  RecordingUi narrow(250);
  Json wide = tree(R"(["g",[["r",")" + row_of(40) + R"("]]])");
  formula_view(narrow, &wide, {}, kInk);
  ASSERT_EQ(narrow.spaces.size(), 1u);
  EXPECT_NEAR(narrow.spaces[0].max.x, 250, kTol);
  EXPECT_NEAR(narrow.clips[0].max.x, 252, kTol);

  // A line out of view is not painted.
  RecordingUi hidden(250);
  hidden.hidden = true;
  formula_view(hidden, &eq, {}, kInk);
  EXPECT_EQ(hidden.spaces.size(), 2u);
  EXPECT_TRUE(hidden.painter.texts.empty());
}

TEST(FormulaViewSimple, BulletThenTextOrTypesetCondition) {
  Color bullet{200, 100, 0, 255};
  {
    RecordingUi ui(300);
    formula_view_simple(ui, kInk, bullet, nullptr, Json::string("T in kelvin"));
    ASSERT_EQ(ui.labels.size(), 2u);
    EXPECT_EQ(ui.labels[0].first, "•");
    EXPECT_EQ(ui.labels[0].second, bullet);
    EXPECT_EQ(ui.labels[1].first, "T in kelvin");
    EXPECT_FALSE(ui.labels[1].second.has_value());
  }
  {
    RecordingUi ui(300);
    formula_view_simple(ui, kInk, bullet, nullptr, tree(R"({"a":[1,"b"]})"));
    EXPECT_EQ(ui.labels.at(1).first, R"({"a":[1,"b"]})");
  }
  {
    RecordingUi ui(300);
    Json cond = tree(R"(["g",[["i","T"],["o",">"],["n","0"]]])");
    formula_view_simple(ui, kInk, bullet, &cond, Json::string("T > 0"));
    ASSERT_EQ(ui.labels.size(), 1u);
    ASSERT_EQ(ui.spaces.size(), 1u);
    float ascent = 0.74f * 15.5f;
    EXPECT_NEAR(ui.spaces[0].max.y, ascent + 0.02f * 15.5f + 2, kTol);
    EXPECT_NEAR(ui.painter.texts[0].top_left.y + 0.8f * 15.5f, 1 + ascent, kTol);
    EXPECT_EQ(ui.painter.texts[0].run.color, kInk);
  }
}

}  // namespace
}  // namespace desk::math

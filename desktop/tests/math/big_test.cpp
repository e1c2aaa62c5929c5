// Big operators, delimiters and matrices with fake metrics (every character half an em wide).
#include "support.hpp"

namespace desk::math {
namespace {

using namespace testing;

std::vector<const Polyline*> polylines(const MathBox& box) {
  std::vector<const Polyline*> out;
  for (const auto& item : box.items) {
    if (const auto* it = std::get_if<Polyline>(&item)) out.push_back(it);
  }
  return out;
}

TEST(BigOperator, StackedLimitsInDisplayStyle) {
  FakeMetrics fm;
  MathBox sum = display(fm, R"(["L","∑",["i","j"],null])");
  auto r = runs(sum);
  const auto& op = run_of(r, "∑");
  const auto& j = run_of(r, "j");
  EXPECT_NEAR(op.size, 30.45f, kTol);  // 1.45 em
  EXPECT_NEAR(op.baseline, 1.617f, kTol);  // the ink's middle on the math axis
  EXPECT_NEAR(j.size, 14.91f, kTol);
  EXPECT_NEAR(j.x, (15.225f - 7.455f) / 2, kTol);
  // 0.12 em between the operator's depth and the limit's top
  EXPECT_NEAR(j.baseline - 0.54f * 14.91f, 9.2295f + 2.52f, kTol);
  EXPECT_NEAR(sum.width, 15.225f + 2.1f, kTol);
  EXPECT_NEAR(sum.ascent, 21.8295f, kTol);

  // Without limits: the enlarged operator and 0.1 em in display style, 0.12 em beside text.
  EXPECT_NEAR(display(fm, R"(["L","∑",null,null])").width, 17.325f, kTol);
  MathContext context{fm, kInk, kInk};
  MathBox side = math_layout(context, tree(R"(["L","∑",null,null])"), {21, 21, false});
  EXPECT_NEAR(side.width, 11.55f + 2.52f, kTol);
  EXPECT_NEAR(runs(side)[0].size, 23.1f, kTol);
}

TEST(BigOperator, SideLimitsOutsideDisplayAndForIntegrals) {
  FakeMetrics fm;
  // In a fraction's part (display clear) the sum is 1.1 em with its limit at the lower right.
  auto in_fraction = runs(display(fm, R"(["f",["L","∑",["i","j"],null],["n","1"]])"));
  const auto& op = run_of(in_fraction, "∑");
  EXPECT_NEAR(op.size, 23.1f, kTol);
  float shift = (0.77f - 0.25f) * 23.1f / 2 - 6.3f;  // the glyph's move onto the axis
  float o_descent = 0.25f * 23.1f + shift;
  EXPECT_NEAR(run_of(in_fraction, "j").x - op.x, 11.55f, kTol);
  EXPECT_NEAR(run_of(in_fraction, "j").baseline - (op.baseline - shift), o_descent - 2.1f + 0.5f * 0.54f * 14.91f,
              kTol);

  // An integral in display style: 1.75 em, both limits at the side, the lower one tucked under it.
  MathBox integral = display(fm, R"(["L","∫",["n","0"],["i","x"]])");
  auto r = runs(integral);
  EXPECT_NEAR(run_of(r, "∫").size, 36.75f, kTol);
  EXPECT_NEAR(run_of(r, "0").x, 18.375f - 3.78f, kTol);
  EXPECT_NEAR(run_of(r, "x").x, 18.375f, kTol);
  EXPECT_NEAR(integral.width, 18.375f + 7.455f + 2.52f, kTol);
  // Another operator's upper limit starts 0.04 em after it.
  MathContext context{fm, kInk, kInk};
  auto prod = runs(math_layout(context, tree(R"(["L","∏",null,["i","N"]])"), {21, 21, false}));
  EXPECT_NEAR(run_of(prod, "N").x, 11.55f + 0.84f, kTol);
}

TEST(BigOperator, WordOperatorsStackInEveryStyleAndScriptsBecomeLimits) {
  FakeMetrics fm;
  MathContext context{fm, kInk, kInk};
  for (bool display_style : {true, false}) {
    MathBox min = math_layout(context, tree(R"(["L","min",["i","j"],null])"), {21, 21, display_style});
    auto r = runs(min);
    EXPECT_NEAR(run_of(r, "min").size, 21, kTol);
    EXPECT_NEAR(run_of(r, "j").x, (31.5f - 7.455f) / 2, kTol);
    EXPECT_NEAR(min.width, 31.5f + 2.1f, kTol);
  }
  // Scripts on a big operator are its limits; the operator node's own limits are not used.
  for (const char* scripted : {R"(["_",["L","∑",null,null],["i","j"]])", R"(["_",["L","∑",["i","k"],null],["i","j"]])"}) {
    auto a = runs(display(fm, scripted));
    auto b = runs(display(fm, R"(["L","∑",["i","j"],null])"));
    ASSERT_EQ(a.size(), b.size()) << scripted;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].text, b[i].text);
      EXPECT_NEAR(a[i].x, b[i].x, kTol);
      EXPECT_NEAR(a[i].baseline, b[i].baseline, kTol);
    }
  }
  auto both = runs(display(fm, R"(["^_",["L","∑",null,null],["i","i"],["i","n"]])"));
  EXPECT_LT(run_of(both, "n").baseline, run_of(both, "∑").baseline);
  EXPECT_GT(run_of(both, "i").baseline, run_of(both, "∑").baseline);
}

TEST(Delimiters, FontGlyphsAroundShortBodiesStrokesAroundTallOnes) {
  FakeMetrics fm;
  MathBox shortbody = display(fm, R"j(["d","(",")",["i","x"]])j");
  auto r = runs(shortbody);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].text, "(");
  EXPECT_NEAR(r[1].x, 11.34f, kTol);
  EXPECT_NEAR(r[2].x, 22.68f, kTol);
  EXPECT_TRUE(polylines(shortbody).empty());

  MathBox tall = display(fm, R"j(["d","(",")",["f",["n","1"],["n","2"]]])j");
  auto strokes = polylines(tall);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_EQ(strokes[0]->points.size(), 17u);
  float up = 26.1975f + 1.68f;
  float down = 13.5975f + 1.68f;
  EXPECT_NEAR(strokes[0]->points.front().y, -up, kTol);
  EXPECT_NEAR(strokes[0]->points.back().y, down, kTol);
  EXPECT_NEAR(run_of(runs(tall), "1").x, 9.45f + 2.1f + 2.52f, kTol);
  EXPECT_NEAR(tall.width, 9.45f + 2.1f + 15.54f + 2.1f + 9.45f, kTol);
  EXPECT_NEAR(tall.ascent, up, kTol);

  // An empty opening is a 0.05 em space.
  EXPECT_NEAR(runs(display(fm, R"j(["d","",")",["i","x"]])j"))[0].x, 1.89f, kTol);
  // Texts without a drawn shape keep the font's glyph at any height.
  MathBox angle = display(fm, R"(["d","<",">",["f",["n","1"],["n","2"]]])");
  EXPECT_TRUE(polylines(angle).empty());
  EXPECT_EQ(runs(angle).front().text, "<");
}

TEST(Delimiters, DrawnShapes) {
  FakeMetrics fm;
  // size 20: w = 9, stroke 1.5, from 20 above to 10 below the baseline, middle at -5
  auto shape = [&](const char* text) { return stretched_delimiter(fm, kInk, text, 20, 10, 20); };
  struct Case {
    const char* text;
    std::vector<std::vector<Point>> lines;
  };
  const Case cases[] = {
      {"[", {{{7.2f, -20}, {3.15f, -20}, {3.15f, 10}, {7.2f, 10}}}},
      {"]", {{{1.8f, -20}, {5.85f, -20}, {5.85f, 10}, {1.8f, 10}}}},
      {"⌈", {{{7.2f, -20}, {3.15f, -20}, {3.15f, 10}}}},
      {"⌊", {{{3.15f, -20}, {3.15f, 10}, {7.2f, 10}}}},
      {"⌉", {{{1.8f, -20}, {5.85f, -20}, {5.85f, 10}}}},
      {"⌋", {{{5.85f, -20}, {5.85f, 10}, {1.8f, 10}}}},
      {"|", {{{4.5f, -20}, {4.5f, 10}}}},
      {"‖", {{{3.15f, -20}, {3.15f, 10}}, {{5.85f, -20}, {5.85f, 10}}}},
      {"⟨", {{{7.2f, -20}, {2.25f, -5}, {7.2f, 10}}}},
      {"⟩", {{{1.8f, -20}, {6.75f, -5}, {1.8f, 10}}}},
  };
  for (const auto& c : cases) {
    MathBox box = shape(c.text);
    EXPECT_NEAR(box.width, 9, kTol);
    EXPECT_NEAR(box.ascent, 20, kTol);
    EXPECT_NEAR(box.descent, 10, kTol);
    auto strokes = polylines(box);
    ASSERT_EQ(strokes.size(), c.lines.size()) << c.text;
    for (std::size_t l = 0; l < strokes.size(); ++l) {
      EXPECT_NEAR(strokes[l]->width, 1.5f, kTol);
      ASSERT_EQ(strokes[l]->points.size(), c.lines[l].size()) << c.text;
      for (std::size_t i = 0; i < c.lines[l].size(); ++i) {
        EXPECT_NEAR(strokes[l]->points[i].x, c.lines[l][i].x, kTol) << c.text << " point " << i;
        EXPECT_NEAR(strokes[l]->points[i].y, c.lines[l][i].y, kTol) << c.text << " point " << i;
      }
    }
  }
  // Parentheses bulge outwards in the middle; braces point inwards there and curl at the ends.
  auto open = polylines(shape("("))[0]->points;
  ASSERT_EQ(open.size(), 17u);
  EXPECT_NEAR(open[0].x, 6.3f, kTol);
  EXPECT_NEAR(open[8].x, 2.25f, kTol);
  EXPECT_NEAR(open[8].y, -5, kTol);
  EXPECT_NEAR(polylines(shape(")"))[0]->points[8].x, 6.75f, kTol);
  auto brace = polylines(shape("{"))[0]->points;
  ASSERT_EQ(brace.size(), 49u);
  EXPECT_NEAR(brace[24].x, 0.72f, kTol);
  EXPECT_NEAR(brace[0].x, 7.38f, kTol);
  EXPECT_NEAR(brace[12].x, 4.05f, kTol);
  EXPECT_NEAR(polylines(shape("}"))[0]->points[24].x, 8.28f, kTol);
  // Anything else is the font's glyph; small sizes keep a 1.3 point stroke.
  EXPECT_TRUE(polylines(shape("<")).empty());
  EXPECT_EQ(runs(shape("<")).size(), 1u);
  EXPECT_NEAR(polylines(stretched_delimiter(fm, kInk, "|", 5, 5, 10))[0]->width, 1.3f, kTol);
}

TEST(Matrix, GridAndDelimiters) {
  FakeMetrics fm;
  MathBox m = display(fm, R"j(["m",[[["n","1"],["n","2"]],[["n","3"]]],"(",")"])j");
  auto r = runs(m);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_NEAR(run_of(r, "1").x, 13.23f, kTol);
  EXPECT_NEAR(run_of(r, "2").x, 40.53f, kTol);
  EXPECT_NEAR(run_of(r, "3").x, 13.23f, kTol);
  EXPECT_NEAR(run_of(r, "1").baseline, -13.44f, kTol);
  EXPECT_NEAR(run_of(r, "3").baseline, 12.18f, kTol);
  EXPECT_NEAR(m.width, 64.26f, kTol);
  EXPECT_NEAR(m.ascent, 30.24f, kTol);
  EXPECT_NEAR(m.descent, 17.64f, kTol);
  auto strokes = polylines(m);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_NEAR(strokes[0]->points.front().y, -30.24f, kTol);

  // Alignment: "l" left with 1 em gaps, "rl" right then left, anything else centred.
  struct Case {
    const char* json;
    float a, b;
  };
  const Case cases[] = {
      {R"(["m",[[["i","a"],["i","b"]],[["i","ccc"],["i","d"]]],"","","c"])", 10.5f, 31.5f + 16.8f},
      {R"(["m",[[["i","a"],["i","b"]],[["i","ccc"],["i","d"]]],"",""])", 10.5f, 31.5f + 16.8f},
      {R"(["m",[[["i","a"],["i","b"]],[["i","ccc"],["i","d"]]],"","","r"])", 10.5f, 31.5f + 16.8f},
      {R"(["m",[[["i","a"],["i","b"]],[["i","ccc"],["i","d"]]],"","","l"])", 0, 52.5f},
      {R"(["m",[[["i","a"],["i","b"]],[["i","ccc"],["i","d"]]],"","","rl"])", 21, 52.5f},
  };
  for (const auto& c : cases) {
    auto cells = runs(display(fm, c.json));
    EXPECT_NEAR(run_of(cells, "a").x, c.a, kTol) << c.json;
    EXPECT_NEAR(run_of(cells, "b").x, c.b, kTol) << c.json;
  }
  // "rl": no gap after an odd column.
  auto rl = runs(display(fm, R"(["m",[[["i","a"],["i","b"],["i","c"]]],"","","rl"])"));
  EXPECT_NEAR(run_of(rl, "c").x, 10.5f + 21 + 10.5f, kTol);

  // No rows: brackets 0.06 em beyond an empty grid centred on the axis.
  MathBox empty = display(fm, R"(["m",[],"[","]"])");
  auto brackets = polylines(empty);
  ASSERT_EQ(brackets.size(), 2u);
  EXPECT_NEAR(brackets[0]->points[0].y, -7.56f, kTol);
  EXPECT_NEAR(brackets[0]->points[2].y, 1.26f, kTol);
  EXPECT_NEAR(empty.width, 26.46f, kTol);
  // No delimiters: the grid alone; only a closing one: an empty opening box then the space.
  EXPECT_NEAR(display(fm, R"(["m",[[["n","1"]]],"",""])").width, 10.5f, kTol);
  EXPECT_NEAR(runs(display(fm, R"(["m",[[["n","1"]]],"","|"])"))[0].x, 3.78f, kTol);
}

}  // namespace
}  // namespace desk::math

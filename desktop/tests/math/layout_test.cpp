// Layout geometry with fake metrics (every character half an em wide, baseline 0.8 em below the
// line's top), so each position can be worked out by hand from the size.
#include <cmath>

#include "support.hpp"

namespace desk::math {
namespace {

using namespace testing;

MathBox styled(const FakeMetrics& fm, const char* json, MathStyle style) {
  MathContext context{fm, kInk, kInk};
  return math_layout(context, tree(json), style);
}

// Copies, so that they outlive the box.
template <typename T>
std::vector<T> items_of(const MathBox& box) {
  std::vector<T> out;
  for (const auto& item : box.items) {
    if (const auto* it = std::get_if<T>(&item)) out.push_back(*it);
  }
  return out;
}

TEST(GlyphRun, ExtentsComeFromCharacterClasses) {
  FakeMetrics fm;
  struct Case {
    const char* text;
    float ascent, descent;
  };
  const Case cases[] = {
      {"x", 0.54f, 0.02f}, {"y", 0.54f, 0.22f}, {"K", 0.74f, 0.02f},  {"2", 0.74f, 0.02f},
      {"", 0.54f, 0.02f},  {"Δ", 0.74f, 0.02f}, {"ν", 0.54f, 0.02f},  {"β", 0.54f, 0.22f},
      {"∫", 0.74f, 0.22f}, {"(", 0.74f, 0.22f}, {"ln", 0.74f, 0.02f}, {"a,", 0.54f, 0.22f},
      {"∂", 0.74f, 0.02f}, {"ℓ", 0.74f, 0.02f}, {"é", 0.54f, 0.02f},  {"É", 0.74f, 0.02f},
  };
  for (const auto& c : cases) {
    MathBox box = glyph_run(fm, c.text, kMath, 21, kInk);
    EXPECT_NEAR(box.ascent, c.ascent * 21, kTol) << c.text;
    EXPECT_NEAR(box.descent, c.descent * 21, kTol) << c.text;
    EXPECT_FALSE(box.single_letter);
  }
  // The empty text has no glyph: no width, and its top lies 0.93 em above the baseline.
  MathBox empty = glyph_run(fm, "", kMath, 20, kInk);
  EXPECT_EQ(empty.width, 0);
  EXPECT_NEAR(std::get<Glyphs>(empty.items.at(0)).top_left.y, -18.6f, kTol);
  // A text's baseline sits on the box's baseline.
  MathBox x = glyph_run(fm, "x", kMath, 20, kInk);
  EXPECT_NEAR(std::get<Glyphs>(x.items.at(0)).top_left.y, -16.0f, kTol);
  // "prose" is the proportional family.
  fm.families.clear();
  glyph_run(fm, "a", kProse, 10, kInk);
  EXPECT_EQ(fm.families, std::vector<std::string>{"proportional"});
}

TEST(MathLayout, FamiliesSizesAndSingleLetters) {
  FakeMetrics fm;
  struct Case {
    const char* json;
    const char* family;
    float size;
    bool single_letter;
  };
  const Case cases[] = {
      {R"(["i","x"])", "math-it", 21, true},   {R"(["i","ν"])", "math-it", 21, true},
      {R"(["i","xy"])", "math-it", 21, false}, {R"(["k","v"])", "math-bf", 21, false},
      {R"(["n","2"])", "math", 21, false},     {R"(["o","="])", "math", 21, false},
      {R"(["p",","])", "math", 21, false},     {R"(["r","x"])", "math", 21, false},
      {R"j(["t"," (T in kelvin)"])j", "proportional", 21 * 0.94f, false},
  };
  for (const auto& c : cases) {
    fm.families.clear();
    MathBox box = styled(fm, c.json, {21, 21, true});
    EXPECT_EQ(fm.families, std::vector<std::string>{c.family}) << c.json;
    EXPECT_NEAR(std::get<Glyphs>(box.items.at(0)).run->size, c.size, kTol) << c.json;
    EXPECT_EQ(box.single_letter, c.single_letter) << c.json;
  }
  // Composed boxes never count as single letters.
  EXPECT_FALSE(display(fm, R"(["g",[["i","x"]]])").single_letter);
  EXPECT_FALSE(display(fm, R"(["^",["i","x"],["n","2"]])").single_letter);
  // Not a node, or an unknown tag: an empty box.
  for (const char* json : {"5", "[]", R"(["x"])", R"(["g",3])"}) {
    MathBox box = display(fm, json);
    EXPECT_TRUE(box.items.empty()) << json;
    EXPECT_EQ(box.width, 0) << json;
  }
}

// The left edges of a row's runs, at size 21 in display style.
struct RowCase {
  const char* json;
  std::vector<float> xs;
};

void expect_row(const FakeMetrics& fm, const RowCase& c, MathStyle style = {21, 21, true}) {
  auto all = runs(styled(fm, c.json, style));
  ASSERT_EQ(all.size(), c.xs.size()) << c.json;
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_NEAR(all[i].x, c.xs[i], kTol) << c.json << " run " << i;
}

TEST(LayoutGroup, OperatorSpacing) {
  FakeMetrics fm;  // each character 10.5 wide at size 21
  const RowCase cases[] = {
      // unary minus at the start: no space
      {R"(["g",[["o","−"],["i","x"]]])", {0, 10.5f}},
      // binary operators: 0.22 x size on each side; relations 0.28
      {R"(["g",[["i","a"],["o","−"],["i","b"]]])", {0, 15.12f, 30.24f}},
      {R"(["g",[["i","a"],["o","+"],["i","b"]]])", {0, 15.12f, 30.24f}},
      {R"(["g",[["i","a"],["o","="],["i","b"]]])", {0, 16.38f, 32.76f}},
      {R"(["g",[["i","a"],["o","≥"],["i","b"]]])", {0, 16.38f, 32.76f}},
      // after an opening bracket unary, after a closing one binary
      {R"(["g",[["r","("],["o","−"],["i","x"]]])", {0, 10.5f, 21}},
      {R"j(["g",[["r",")"],["o","−"],["i","x"]]])j", {0, 15.12f, 30.24f}},
      // after punctuation (and its 0.17 em) and after another operator: unary
      {R"(["g",[["p",","],["o","−"],["i","x"]]])", {0, 14.07f, 24.57f}},
      {R"(["g",[["i","a"],["o","="],["o","−"],["i","x"]]])", {0, 16.38f, 32.76f, 43.26f}},
      // after a space node: unary
      {R"(["g",[["s",0],["o","−"],["i","x"]]])", {0, 10.5f}},
      // a relation or a longer operator keeps its space even where a minus would be unary
      {R"(["g",[["o","="],["i","x"]]])", {5.88f, 22.26f}},
      {R"(["g",[["i","a"],["o","mod"],["i","b"]]])", {0, 16.38f, 53.76f}},
      // a skipped non-node changes nothing
      {R"(["g",[["i","a"],5,["o","−"],["i","b"]]])", {0, 15.12f, 30.24f}},
      {R"(["g",[["r","("],"z",["o","−"],["i","x"]]])", {0, 10.5f, 21}},
  };
  for (const auto& c : cases) expect_row(fm, c);
}

TEST(LayoutGroup, OperatorSpacingShrinksOnlyInScriptsOutsideDisplay) {
  FakeMetrics fm;
  float script = 0.71f * 21;
  // Inside a subscript at size 21: the "=" gets 0.6 x 0.28 x the script size on each side.
  auto all = runs(display(fm, R"(["_",["i","x"],["g",[["i","a"],["o","="],["i","b"]]]])"));
  float a = 10.5f + 0.42f;
  float space = 0.6f * 0.28f * script;
  EXPECT_NEAR(run_of(all, "a").x, a, kTol);
  EXPECT_NEAR(run_of(all, "=").x, a + 0.5f * script + space, kTol);
  EXPECT_NEAR(run_of(all, "b").x, a + script + 2 * space, kTol);
  // In display style the full space stays whatever the size.
  expect_row(fm, {R"(["g",[["i","a"],["o","="],["i","b"]]])", {0, 0.5f * script + 0.28f * script, script + 0.56f * script}},
             {script, 21, true});
  // Punctuation and word spaces never shrink.
  expect_row(fm, {R"(["g",[["p",","],["i","b"]]])", {0, 0.5f * script + 0.17f * script}}, {script, 21, false});
}

TEST(LayoutGroup, WordsPunctuationAndSpaces) {
  FakeMetrics fm;
  const RowCase cases[] = {
      // a function name is set off by 0.2 em from atoms on both sides
      {R"(["g",[["i","x"],["r","ln"],["i","y"]]])", {0, 14.7f, 39.9f}},
      {R"j(["g",[["r",")"],["r","ln"]]])j", {0, 14.7f}},
      {R"(["g",[["n","2"],["r","log"],["f",["n","1"],["n","2"]]]])", {0, 14.7f, 50.4f + 2.52f, 50.4f + 2.52f}},
      // but not from brackets, operators or texts that are not all letters
      {R"(["g",[["r","ln"],["r","("]]])", {0, 21}},
      {R"(["g",[["o","="],["r","ln"]]])", {5.88f, 22.26f}},
      {R"(["g",[["i","x"],["r","H_3O^+"],["i","y"]]])", {0, 10.5f, 73.5f}},
      {R"(["g",[["i","x"],["r","pH"],["r","ν"]]])", {0, 14.7f, 35.7f}},
      // punctuation is followed by 0.17 em
      {R"(["g",[["i","a"],["p",","],["i","b"]]])", {0, 10.5f, 24.57f}},
      // spaces of any sign
      {R"(["g",[["i","a"],["s",1.0],["i","b"]]])", {0, 31.5f}},
      {R"(["g",[["i","a"],["s",-0.5],["i","b"]]])", {0, 0}},
  };
  for (const auto& c : cases) expect_row(fm, c);
  EXPECT_NEAR(display(fm, R"(["s",1.0])").width, 21, kTol);
  EXPECT_NEAR(display(fm, R"(["s",-0.5])").width, -10.5f, kTol);
  // A word in a row: "ln" is a word, a single letter is not.
  expect_row(fm, {R"(["g",[["i","x"],["r","l"],["i","y"]]])", {0, 10.5f, 21}});
}

TEST(LayoutScripts, OffsetsAtSize21) {
  FakeMetrics fm;
  // A superscript on a single italic letter starts 0.06 em after it, on a number 0.02 em.
  auto x2 = display(fm, R"(["^",["i","x"],["n","2"]])");
  auto r = runs(x2);
  EXPECT_NEAR(r[1].x, 11.76f, kTol);
  EXPECT_NEAR(r[1].baseline, -8.82f, kTol);  // raised by 0.42 em
  EXPECT_NEAR(r[1].size, 14.91f, kTol);
  EXPECT_NEAR(x2.width, 10.5f + 1.26f + 7.455f + 0.84f, kTol);
  auto n2 = runs(display(fm, R"(["^",["n","3"],["n","2"]])"));
  EXPECT_NEAR(n2[1].x, 10.92f, kTol);
  EXPECT_NEAR(n2[1].baseline, -9.24f, kTol);  // a tall base raises it to ascent - 0.3 em
  // A subscript drops by 0.18 em.
  auto xi = runs(display(fm, R"(["_",["i","x"],["i","i"]])"));
  EXPECT_NEAR(xi[1].x, 10.92f, kTol);
  EXPECT_NEAR(xi[1].baseline, 3.78f, kTol);
  // Both: the subscript drops at least 0.25 em, and further to keep 0.12 em between the two.
  auto both = runs(display(fm, R"(["^_",["i","x"],["n","0"],["n","2"]])"));
  EXPECT_NEAR(run_of(both, "0").baseline, 5.25f, kTol);
  EXPECT_NEAR(run_of(both, "2").baseline, -8.82f, kTol);
  auto deep = runs(display(fm, R"(["^_",["i","x"],["n","0"],["i","y"]])"));
  EXPECT_NEAR(run_of(deep, "0").baseline, 8.0136f, kTol);
  EXPECT_NEAR(run_of(deep, "y").x, 11.76f, kTol);
  EXPECT_NEAR(run_of(deep, "0").x, 10.92f, kTol);
  // Scripts never shrink below half the formula's size.
  auto nested = runs(display(fm, R"(["^",["i","e"],["^",["i","x"],["^",["i","y"],["n","2"]]]])"));
  EXPECT_NEAR(run_of(nested, "x").size, 14.91f, kTol);
  EXPECT_NEAR(run_of(nested, "y").size, 10.5861f, kTol);
  EXPECT_NEAR(run_of(nested, "2").size, 10.5f, kTol);
}

TEST(LayoutScripts, PrimesStandBesideTheBase) {
  FakeMetrics fm;
  MathBox f = display(fm, R"(["^",["i","f"],["r","′"]])");
  auto r = runs(f);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[1].size, 19.32f, kTol);
  EXPECT_NEAR(r[1].x, 14.07f, kTol);
  EXPECT_NEAR(r[1].baseline, -1.26f, kTol);
  EXPECT_NEAR(f.width, 14.07f + 9.66f, kTol);
  // After a base that is not a single letter the prime follows at 0.04 em.
  EXPECT_NEAR(runs(display(fm, R"(["^",["n","3"],["r","″"]])"))[1].x, 11.34f, kTol);
  // A prime leading a row superscript: the rest is raised after it, with the base no longer a letter.
  auto f2 = runs(display(fm, R"(["^",["i","f"],["g",[["r","′"],["n","2"]]]])"));
  ASSERT_EQ(f2.size(), 3u);
  EXPECT_NEAR(run_of(f2, "2").x, 23.73f + 0.42f, kTol);
  EXPECT_NEAR(run_of(f2, "2").baseline, -9.24f, kTol);
  // A prime with a subscript: the subscript still drops.
  auto fi = runs(display(fm, R"(["^_",["i","f"],["i","i"],["r","‴"]])"));
  EXPECT_NEAR(run_of(fi, "i").x, 23.73f + 0.42f, kTol);
  // Not primes: an apostrophe, or a prime that is not first.
  auto apostrophe = runs(display(fm, R"(["^",["i","f"],["r","'"]])"));
  EXPECT_NEAR(apostrophe[1].size, 14.91f, kTol);
  auto later = runs(display(fm, R"(["^",["i","f"],["g",[["n","2"],["r","′"]]]])"));
  EXPECT_NEAR(run_of(later, "′").size, 14.91f, kTol);
}

TEST(LayoutFraction, DisplayAndTextStyle) {
  FakeMetrics fm;
  MathBox f = display(fm, R"(["f",["n","1"],["n","2"]])");
  auto r = runs(f);
  EXPECT_NEAR(f.width, 15.54f, kTol);
  EXPECT_NEAR(run_of(r, "1").x, 2.52f, kTol);
  EXPECT_NEAR(run_of(r, "1").baseline, -10.6575f, kTol);
  EXPECT_NEAR(run_of(r, "2").baseline, 13.1775f, kTol);
  EXPECT_NEAR(run_of(r, "1").size, 21, kTol);
  auto rules = items_of<Rule>(f);
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_NEAR(rules[0].min.x, 1.26f, kTol);
  EXPECT_NEAR(rules[0].min.y, -6.8775f, kTol);
  EXPECT_NEAR(rules[0].max.x, 14.28f, kTol);
  EXPECT_NEAR(rules[0].max.y, -5.7225f, kTol);
  EXPECT_NEAR(f.ascent, 10.6575f + 15.54f, kTol);
  EXPECT_NEAR(f.descent, 13.1775f + 0.42f, kTol);
  // Outside display style the parts are at the script size, 0.1 em from the rule.
  auto t = runs(styled(fm, R"(["f",["n","1"],["n","2"]])", {21, 21, false}));
  EXPECT_NEAR(run_of(t, "1").size, 14.91f, kTol);
  EXPECT_NEAR(run_of(t, "1").baseline, -(6.3f + 0.5775f + 2.1f + 0.2982f), kTol);
  // A fraction inside a display fraction has script-size parts.
  auto nested = runs(display(fm, R"(["f",["f",["n","1"],["n","2"]],["n","3"]])"));
  EXPECT_NEAR(run_of(nested, "1").size, 14.91f, kTol);
  EXPECT_NEAR(run_of(nested, "3").size, 21, kTol);
  // A third argument reading as 0 drops the rule; anything else keeps it.
  EXPECT_TRUE(items_of<Rule>(display(fm, R"(["f",["n","1"],["n","2"],0])")).empty());
  EXPECT_TRUE(items_of<Rule>(display(fm, R"(["f",["n","1"],["n","2"],0.0])")).empty());
  EXPECT_EQ(items_of<Rule>(display(fm, R"(["f",["n","1"],["n","2"],1])")).size(), 1u);
  EXPECT_EQ(items_of<Rule>(display(fm, R"(["f",["n","1"],["n","2"],"0"])")).size(), 1u);
  // The rule is at least one point thick.
  auto thin = items_of<Rule>(display(fm, R"(["f",["n","1"],["n","2"]])", 10));
  EXPECT_NEAR(thin[0].max.y - thin[0].min.y, 1.0f, kTol);
}

TEST(LayoutRadical, SignAndIndex) {
  FakeMetrics fm;
  MathBox q = display(fm, R"(["q",["i","x"]])");
  auto lines = items_of<Polyline>(q);
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<Point> sign = {{0, -4.41f}, {2.3436f, -5.88f}, {6.2496f, 1.26f}, {13.02f, -14.7f}, {25.62f, -14.7f}};
  ASSERT_EQ(lines[0].points.size(), sign.size());
  for (std::size_t i = 0; i < sign.size(); ++i) {
    EXPECT_NEAR(lines[0].points[i].x, sign[i].x, kTol) << i;
    EXPECT_NEAR(lines[0].points[i].y, sign[i].y, kTol) << i;
  }
  EXPECT_NEAR(lines[0].width, 1.26f, kTol);
  EXPECT_NEAR(runs(q)[0].x, 14.07f, kTol);
  EXPECT_NEAR(q.width, 26.88f, kTol);
  EXPECT_NEAR(q.ascent, 15.96f, kTol);
  EXPECT_NEAR(q.descent, 1.26f, kTol);
  // An index narrower than 0.35 of the sign leaves the sign where it was; a wider one moves it.
  auto narrow = items_of<Polyline>(display(fm, R"(["q",["i","x"],["s",0.3]])"));
  EXPECT_NEAR(narrow[0].points[0].x, 0, kTol);
  MathBox wide = display(fm, R"(["q",["i","x"],["n","3"]])");
  auto wide_sign = items_of<Polyline>(wide);
  EXPECT_NEAR(wide_sign[0].points[0].x, 5.29305f - 4.557f, kTol);
  auto index = run_of(runs(wide), "3");
  EXPECT_NEAR(index.size, 10.5861f, kTol);
  EXPECT_NEAR(index.baseline, -(0.15f * 14.7f + 0.02f * 10.5861f + 2.1f), kTol);
}

TEST(LayoutAccent, Shapes) {
  FakeMetrics fm;
  MathBox hat = display(fm, R"(["a","hat",["i","x"]])");
  auto stroke = items_of<Polyline>(hat);
  ASSERT_EQ(stroke.size(), 1u);
  const std::vector<Point> points = {{2.205f, -13.44f}, {6.93f, -16.8f}, {11.655f, -13.44f}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(stroke[0].points[i].x, points[i].x, kTol);
    EXPECT_NEAR(stroke[0].points[i].y, points[i].y, kTol);
  }
  EXPECT_NEAR(hat.ascent, 18.06f, kTol);
  EXPECT_NEAR(hat.width, 10.5f, kTol);
  EXPECT_FALSE(hat.single_letter);

  auto bar = items_of<Rule>(display(fm, R"(["a","bar",["r","AB"]])"));
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_NEAR(bar[0].min.x, 1.05f, kTol);
  EXPECT_NEAR(bar[0].min.y, -18.69f, kTol);
  EXPECT_NEAR(bar[0].max.x, 19.95f, kTol);
  EXPECT_NEAR(bar[0].max.y, -17.64f, kTol);

  // The half width is clamped to 2 em over a wide base.
  auto wide = items_of<Rule>(display(fm, R"(["a","bar",["r","ABCDEFGHIJ"]])"));
  EXPECT_NEAR(wide[0].max.x - wide[0].min.x, 84, kTol);

  auto vec = items_of<Polyline>(display(fm, R"(["a","vec",["i","x"]])"));
  ASSERT_EQ(vec.size(), 2u);
  EXPECT_EQ(vec[1].points.size(), 3u);
  auto dot = display(fm, R"(["a","dot",["i","x"]])");
  ASSERT_EQ(items_of<Dot>(dot).size(), 1u);
  EXPECT_NEAR(items_of<Dot>(dot)[0].radius, 1.155f, kTol);
  auto ddot = items_of<Dot>(display(fm, R"(["a","ddot",["i","x"]])"));
  ASSERT_EQ(ddot.size(), 2u);
  EXPECT_NEAR(ddot[1].centre.x - ddot[0].centre.x, 5.04f, kTol);
  auto ring = items_of<Ring>(display(fm, R"(["a","ring",["i","x"]])"));
  ASSERT_EQ(ring.size(), 1u);
  EXPECT_NEAR(ring[0].width, 0.84f, kTol);

  // "tilde", any other name and a differently cased "Hat" all draw the same wave, up first.
  auto tilde = items_of<Polyline>(display(fm, R"(["a","tilde",["i","x"]])"));
  ASSERT_EQ(tilde.size(), 1u);
  ASSERT_EQ(tilde[0].points.size(), 13u);
  EXPECT_NEAR(tilde[0].points[3].y, tilde[0].points[0].y - 1.26f, kTol);
  EXPECT_NEAR(tilde[0].points[9].y, tilde[0].points[0].y + 1.26f, kTol);
  for (const char* other : {R"(["a","wiggle",["i","x"]])", R"(["a","Hat",["i","x"]])"}) {
    auto same = items_of<Polyline>(display(fm, other));
    ASSERT_EQ(same.size(), 1u);
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(same[0].points.at(i), tilde[0].points[i]) << other;
  }
}

}  // namespace
}  // namespace desk::math

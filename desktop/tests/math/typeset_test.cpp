// Representative formulas typeset with the embedded faces: each typesets headless, and everything
// painted stays inside the box it measures: glyph runs by the extents the layout gives them, rules
// and dots whole, strokes by their paths (drawn delimiters and radical feet end on the box's edge,
// so half a stroke reaches past it; the views' clip leaves room for that).
#include "fonts/fonts.hpp"
#include "support.hpp"

namespace desk::math {
namespace {

using testing::RecordingPainter;
using testing::tree;

// Typesets each tree in a table of JSON formulas and checks that nothing painted leaves the box
// the layout reports. One test parses an entry once, then sends it along three paths: the display
// equation at three sizes, the condition box at two widths, and the equation broken into lines.
// The boxes from all three go to one helper, which paints into a recorder and compares the
// recorded coordinates with the box's width, ascent and descent. A new entry in the table gets all
// these checks, but it must measure to a non-empty, finite size.
const char* const kFormulas[] = {
    // rows, scripts, fractions
    R"j(["g",[["r","pH"],["o","="],["r","p"],["_",["i","K"],["g",[["i","a"]]]],["o","+"],["_",["r","log"],["g",[["n","10"]]]],["f",["g",[["r","["],["r","A^-"],["r","]"]]],["g",[["r","["],["r","HA"],["r","]"]]]]]])j",
    R"j(["g",[["i","k"],["o","="],["i","A"],["s",0.17],["^",["i","e"],["g",[["o","−"],["f",["_",["i","E"],["r","a"]],["g",[["i","R"],["i","T"]]]]]]]]])j",
    R"j(["g",[["i","E"],["o","="],["^",["i","E"],["r","∘"]],["o","−"],["f",["g",[["i","R"],["i","T"]]],["g",[["i","n"],["i","F"]]]],["s",0.17],["r","ln"],["i","Q"]]])j",
    R"j(["g",[["i","K"],["o","="],["f",["^",["g",[["r","["],["r","C"],["r","]"]]],["i","c"]],["^_",["g",[["r","["],["r","A"],["r","]"]]],["n","0"],["i","a"]]]]])j",
    R"j(["^_",["i","x"],["n","0"],["i","y"]])j",
    R"j(["^",["i","f"],["g",[["r","′"],["n","2"]]]])j",
    R"j(["^",["i","e"],["^",["i","x"],["^",["i","y"],["n","2"]]]])j",
    R"j(["f",["f",["n","1"],["n","2"]],["f",["i","x"],["n","3"],0]])j",
    R"j(["g",[["i","T"],["t"," (T in kelvin)"]]])j",
    // radicals
    R"j(["g",[["_",["i","v"],["r","rms"]],["o","="],["q",["f",["g",[["n","3"],["i","R"],["i","T"]]],["i","M"]]]]])j",
    R"j(["q",["g",[["i","x"],["o","+"],["n","1"]]],["n","3"]])j",
    R"j(["q",["q",["i","x"]],["g",[["n","1"],["n","2"],["n","3"]]]])j",
    // big operators
    R"j(["g",[["_",["r","Δ"],["i","H"]],["o","="],["L","∑",["i","p"],null],["i","n"],["o","−"],["L","∑",["i","r"],null],["i","m"]]])j",
    R"j(["L","∫",["n","0"],["i","x"]])j",
    R"j(["L","∮",null,null])j",
    R"j(["L","min",["i","j"],["n","9"]])j",
    R"j(["^_",["L","∏",null,null],["i","i"],["i","n"]])j",
    R"j(["f",["L","∑",["g",[["i","j"],["o","="],["n","1"]]],["i","N"]],["n","2"]])j",
    // delimiters
    R"j(["d","(",")",["i","x"]])j",
    R"j(["d","(",")",["f",["n","1"],["n","2"]]])j",
    R"j(["d","[","]",["f",["i","a"],["i","b"]]])j",
    R"j(["d","{","}",["f",["i","a"],["f",["i","b"],["i","c"]]]])j",
    R"j(["d","⟨","⟩",["f",["i","a"],["i","b"]]])j",
    R"j(["d","|","‖",["f",["i","a"],["i","b"]]])j",
    R"j(["d","⌈","⌋",["f",["i","a"],["i","b"]]])j",
    R"j(["d","⌊","⌉",["f",["i","a"],["i","b"]]])j",
    R"j(["d","","<",["f",["i","a"],["i","b"]]])j",
    // matrices
    R"j(["m",[[["n","1"],["n","2"]],[["n","3"]]],"(",")"])j",
    R"j(["m",[[["i","a"],["i","b"],["i","c"]],[["i","d"],["f",["n","1"],["n","2"]]]],"[","]","rl"])j",
    R"j(["m",[],"{","}"])j",
    R"j(["m",[[["q",["i","x"]]]],"|","|","l"])j",
    R"j(["m",[[["n","1"]],[["n","2"]]],"",""])j",
    // accents over bases wider than a letter
    R"j(["a","bar",["r","AB"]])j",
    R"j(["a","hat",["g",[["i","x"],["i","y"]]]])j",
    R"j(["a","vec",["r","F"]])j",
    R"j(["a","ring",["r","A"]])j",
    R"j(["a","ddot",["r","xy"]])j",
    R"j(["a","tilde",["r","ab"]])j",
    // chemistry equations
    R"j(["g",[["n","2"],["r","H_2"],["o","+"],["r","O_2"],["o","→"],["n","2"],["r","H_2O"]]])j",
    R"j(["g",[["_",["r","H"],["n","3"]],["^",["r","O"],["r","+"]],["o","+"],["^",["r","OH"],["r","−"]],["o","⇌"],["n","2"],["_",["r","H"],["n","2"]],["r","O"]]])j",
    R"j(["g",[["_",["i","K"],["r","w"]],["o","="],["n","1.0e-14"],["p",","],["s",1.0],["i","T"],["o","≥"],["n","0"]]])j",
};

// Painting at the origin puts the box's left edge at x = 0 and its baseline at y = 0, so recorded
// coordinates compare directly with the box's own measures. The last argument only labels
// failures.
void expect_inside(const MathBox& box, float size, const std::string& what) {
  RecordingPainter painter;
  paint_math(painter, {0, 0}, box.items, testing::kInk);
  // The slack for float rounding grows with the type size: 0.008 at size 8.
  float tol = 1e-3f * size;
  // y grows downwards, so the ascent is negated: ascent 11.34 and descent 0.42 allow y from -11.34
  // to 0.42, plus the slack.
  float left = -tol, right = box.width + tol, top = -box.ascent - tol, bottom = box.descent + tol;
  // The expectation is not fatal, so one run reports each item that sticks out. A NaN coordinate
  // fails too, because its comparisons are false.
  auto inside = [&](float x0, float y0, float x1, float y1, const char* kind) {
    EXPECT_TRUE(x0 >= left && x1 <= right && y0 >= top && y1 <= bottom)
        << what << " at " << size << ": " << kind << " [" << x0 << ", " << x1 << "] x [" << y0 << ", " << y1
        << "] outside [" << left << ", " << right << "] x [" << top << ", " << bottom << "]";
  };
  for (const auto& t : painter.texts) {
    // A run without a measured baseline gets one 0.93 of its size below its top: 9.3 at size 10.
    float baseline = t.top_left.y + t.run.extent.baseline.value_or(0.93f * t.run.size);
    // The vertical reach comes from the run's own ascent and descent around the baseline, not from
    // the line height, whose blank space may pass the box.
    inside(t.top_left.x, baseline - t.run.ascent, t.top_left.x + t.run.extent.width, baseline + t.run.descent,
           t.run.text.c_str());
  }
  for (const auto& r : painter.rects) inside(r.min.x, r.min.y, r.max.x, r.max.y, "rule");
  for (const auto& l : painter.lines) {
    // Each point is tested as a rectangle of no area, leaving the stroke width out. Straight
    // segments between points inside a rectangle stay inside it, so the points are enough.
    for (const auto& p : l.points) inside(p.x, p.y, p.x, p.y, "stroke");
  }
  for (const auto& c : painter.circles) {
    inside(c.centre.x - c.radius, c.centre.y - c.radius, c.centre.x + c.radius, c.centre.y + c.radius, "circle");
  }
}

TEST(Typeset, RepresentativeFormulasStayInsideTheirBoxes) {
  const TextMetrics& fonts = fonts::embedded_text_metrics();
  for (const char* json : kFormulas) {
    Json formula = tree(json);
    for (float size : {kEquationSize, kConditionSize, 8.0f}) {
      MathMeasure measured = measure_math(fonts, formula, size);
      // Fatal, because the size read below exists only after a successful measurement; the first
      // formula that fails ends the whole test.
      ASSERT_TRUE(measured.ok()) << json << ": " << measured.error;
      MathBox box = fonts_layout(fonts, testing::kInk, formula, size);
      // Compared exactly: measuring and laying out the same tree at the same size must agree to
      // the last bit.
      EXPECT_EQ(box.width, measured.size->width);
      expect_inside(box, size, json);
    }
    // The condition view's style (not display) and its shrunk sizes.
    for (float available : {400.0f, 100.0f}) {
      MathBox condition = condition_box(fonts, testing::kInk, formula, available);
      // The box may have been shrunk to fit; the size passed here only sets the slack and the
      // failure text.
      expect_inside(condition, kConditionSize, json);
    }
    // 120 points is narrow enough to make long rows break or shrink. 14.7 is 0.7 of 21, the
    // smallest size a line shrinks to, so the slack is the strictest one.
    for (const MathBox& line : formula_lines(fonts, testing::kInk, formula, 120)) expect_inside(line, 14.7f, json);
  }
}

}  // namespace
}  // namespace desk::math

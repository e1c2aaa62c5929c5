// The embedded faces, the font families and the FreeType metrics read from the faces.
#include <gtest/gtest.h>

#include "fonts/fonts.hpp"

namespace desk::fonts {
namespace {

// Absolute, not relative: near the largest value compared below, 1462, neighbouring floats are
// about 0.00012 apart, so this leaves room for only a few rounding steps.
constexpr float kTol = 1e-3f;

TEST(Fonts, SixFacesAreCompiledIn) {
  const char* names[] = {"sans", "bold", "mono", "serif", "serif-it", "serif-bf"};
  auto faces = font_faces();
  // Has to stop the test on failure, because the loop runs to faces.size() and a seventh face
  // would read past the end of names.
  ASSERT_EQ(faces.size(), 6u);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    EXPECT_EQ(faces[i].name, names[i]);
    // TrueType files start with the version 1.0 tag.
    ASSERT_GT(faces[i].bytes.size(), 100000u) << names[i];
    // The explicit length 4 is needed because the tag begins with a zero byte; built from the bare
    // literal, the view would end there and be empty.
    EXPECT_EQ(faces[i].bytes.substr(0, 4), std::string_view("\0\1\0\0", 4)) << names[i];
    EXPECT_EQ(font_data(names[i]), faces[i].bytes);
    // Compares each pair once, so the same file embedded under two names is caught.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(faces[i].bytes, faces[j].bytes);
  }
  EXPECT_EQ(faces[4].file, "DejaVuSerif-Italic.ttf");
  EXPECT_FALSE(font_data("emoji").has_value());
  EXPECT_NE(font_licence().find("DejaVu"), std::string_view::npos);
  EXPECT_NE(font_licence().find("Bitstream"), std::string_view::npos);
}

TEST(Fonts, FamiliesWithAndWithoutToolkitFaces) {
  using Names = std::vector<std::string>;
  // Without toolkit faces every chain ends with the program's own faces.
  FontDefinitions app = app_font_definitions();
  const std::pair<const char*, Names> own[] = {
      {"proportional", {"sans"}},
      {"monospace", {"mono", "sans"}},
      {"bold", {"bold", "sans"}},
      {"math", {"serif", "sans"}},
      {"math-it", {"serif-it", "serif", "sans"}},
      {"math-bf", {"serif-bf", "serif", "sans"}},
  };
  // Together with the lookups of six distinct names below, this count rules out any additional
  // family.
  ASSERT_EQ(app.families.size(), 6u);
  for (const auto& [name, fonts] : own) {
    // Stops the test before the next line dereferences a null family.
    ASSERT_NE(app.family(name), nullptr) << name;
    EXPECT_EQ(app.family(name)->fonts, fonts) << name;
  }
  ASSERT_EQ(app.fonts.size(), 6u);
  EXPECT_EQ(app.fonts[3].first, "serif");
  EXPECT_EQ(app.fonts[3].second, *font_data("serif"));

  // A toolkit's own faces stay behind the program's as fallback; a previous "bold" is replaced.
  FontDefinitions toolkit;
  // The font data are single letters because the checks below look only at names, order and
  // counts.
  toolkit.fonts = {{"kit", "k"}, {"emoji", "e"}, {"icons", "i"}, {"kit-mono", "m"}};
  toolkit.families = {{"proportional", {"kit", "emoji", "icons"}},
                      {"monospace", {"kit-mono"}},
                      {"bold", {"old"}},
                      {"other", {"kit"}}};
  FontDefinitions installed = install_font_definitions(toolkit);
  const Names proportional = {"sans", "kit", "emoji", "icons"};
  // Takes front by value so that it can be extended and returned: with({"serif-it", "serif"})
  // gives serif-it, serif, sans, kit, emoji, icons.
  auto with = [&](Names front) {
    front.insert(front.end(), proportional.begin(), proportional.end());
    return front;
  };
  EXPECT_EQ(installed.family("proportional")->fonts, proportional);
  // Unlike the bold and math families, monospace keeps the toolkit's own face second and ends with
  // "sans" alone, not with the whole proportional chain.
  EXPECT_EQ(installed.family("monospace")->fonts, (Names{"mono", "kit-mono", "sans"}));
  EXPECT_EQ(installed.family("bold")->fonts, with({"bold"}));
  EXPECT_EQ(installed.family("math")->fonts, with({"serif"}));
  EXPECT_EQ(installed.family("math-it")->fonts, with({"serif-it", "serif"}));
  EXPECT_EQ(installed.family("math-bf")->fonts, with({"serif-bf", "serif"}));
  // A family that the program does not define passes through unchanged, without the program's
  // faces added.
  EXPECT_EQ(installed.family("other")->fonts, Names{"kit"});
  // Four toolkit fonts plus the program's six; no name occurs in both sets.
  EXPECT_EQ(installed.fonts.size(), 10u);
}

TEST(FaceMetrics, AdvancesAndLineMetricsFromTheFaces) {
  FaceMetrics metrics(app_font_definitions());
  // DejaVu Serif Italic: "x" advances 1155 of 2048 units; DejaVu Serif's line is 1901 above and
  // 483 below the baseline.
  auto x = metrics.measure("x", math::kMathItalic, 21);
  EXPECT_NEAR(x.width, 1155.0f * 21 / 2048, kTol);
  ASSERT_TRUE(x.baseline.has_value());
  EXPECT_NEAR(*x.baseline, 1901.0f * 21 / 2048, kTol);
  EXPECT_NEAR(x.height, 2384.0f * 21 / 2048, kTol);
  // Advances simply add up, with no rounding to whole pixels per glyph: one "x" is about 11.843
  // wide and two are about 23.687.
  EXPECT_NEAR(metrics.measure("xx", math::kMathItalic, 21).width, 2 * x.width, kTol);
  // At a size equal to the 2048 units of the em, the scale is 1 and the width is the glyph's
  // advance in font units.
  EXPECT_NEAR(metrics.measure("∑", math::kMath, 2048).width, 1462, kTol);
  // No glyph: no width and no baseline.
  auto empty = metrics.measure("", math::kMath, 21);
  EXPECT_EQ(empty.width, 0);
  EXPECT_FALSE(empty.baseline.has_value());
  // An unknown family is the proportional one.
  EXPECT_EQ(metrics.measure("abc", "nope", 15).width, metrics.measure("abc", math::kProportional, 15).width);
  // Malformed UTF-8 measures as replacement characters rather than failing.
  EXPECT_GT(metrics.measure("\xff\xfe", math::kMath, 10).width, 0);
}

TEST(FaceMetrics, GlyphsFallBackAlongTheFamily) {
  FaceMetrics metrics(app_font_definitions());
  struct Case {
    char32_t c;
    const char* family;
    const char* font;
  };
  const Case cases[] = {
      {U'x', "math-it", "serif-it"},
      {U'ℝ', "math-it", "serif"},     // not in the italic face
      {U'\u02CE', "math-it", "sans"},  // in neither serif face
      {U'\u02CE', "math", "sans"},
      {U'\u02CE', "math-bf", "sans"},
      {U'x', "monospace", "mono"},
      {U'x', "bold", "bold"},
      {U'\u3042', "math-it", "serif-it"},  // no face has it: the first face's missing glyph
      {U'\u3042', "proportional", "sans"},
  };
  for (const auto& c : cases) {
    // The cast makes a failure print the code point as a number.
    EXPECT_EQ(metrics.font_for(c.c, c.family), c.font) << static_cast<unsigned>(c.c) << " in " << c.family;
  }
}

TEST(FaceMetrics, HeadlessMetricsMatchAFreshProvider) {
  FaceMetrics fresh(app_font_definitions());
  const math::TextMetrics& shared = embedded_text_metrics();
  for (const char* text : {"x", "H_3O^+", "∑", "ln", "(T in kelvin)", ""}) {
    for (auto family : {math::kMath, math::kMathItalic, math::kMathBold, math::kProportional}) {
      auto a = shared.measure(text, family, 21);
      auto b = fresh.measure(text, family, 21);
      // Exact equality is intended: both providers should do the same arithmetic on the same
      // faces, whatever the shared one has measured before.
      EXPECT_EQ(a.width, b.width) << text;
      // For the empty text both baselines are absent, and two empty optionals compare equal.
      EXPECT_EQ(a.baseline, b.baseline) << text;
    }
  }
}

TEST(MeasureMathHeadless, TypesetsOrSaysWhyNot) {
  // The parsed tree is a temporary that dies at the end of this statement, so the result read
  // below must not refer into it.
  auto ok = measure_math_headless(*qv::json_parse(R"(["g",[["i","x"],["o","="],["n","2"]]])").value, 21);
  ASSERT_TRUE(ok.ok()) << ok.error;
  EXPECT_GT(ok.size->width, 0);
  auto empty = measure_math_headless(*qv::json_parse(R"(["g",[]])").value, 21);
  // A row without children is a valid tree but has no extent, which is reported as an error and
  // not as a size of zero.
  EXPECT_EQ(empty.error, "empty or not finite: 0 x 0+0");
  auto invalid = measure_math_headless(*qv::json_parse(R"(["x"])").value, 15.5f);
  // Layout alone would turn an unknown tag into an empty box, so getting this message and not the
  // one above shows that the tree is checked first. The count excludes the tag itself.
  EXPECT_EQ(invalid.error, "unknown node x with 0 arguments");
}

}  // namespace
}  // namespace desk::fonts

// SVG number sanitising, path clipping, dark recolouring and rasterising.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "compute/compute.hpp"
#include "../../../qv-engine/tests/text/comma_locale.hpp"

namespace desk {
namespace {

// Pins down how figure SVG text is made fit to draw and what the drawing yields. The text tests
// compare output character for character: numbers bounded to 100000 either way, absolute line
// paths cut to a window, and greys swapped for the dark theme. The raster tests go through
// render_figure_svg, whose optional image has to be asserted before its pixels are read. They
// mostly build documents on kHead and read colours back through pixel(), which glyphs_of_line()
// also uses to find letters for the minus sign test.
TEST(SvgNumbers, AttributeTable) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Coordinates and sizes stop at the bound, so x1="-250000.555" becomes -100000, while an
  // overflowing 1e999 becomes 0. The viewBox and stroke-width values pass through unbounded, and
  // the malformed 1.2.3 stays as written. Numbers within range keep their spelling: 5e3 is not
  // turned into 5000.
  const Case cases[] = {
      {R"(<rect x="200000"/>)", R"(<rect x="100000"/>)"},
      {R"(<circle cx="-1e400" r="1e999"/>)", R"(<circle cx="0" r="0"/>)"},
      {R"(<rect y="1.2.3" x="5e3"/>)", R"(<rect y="1.2.3" x="5e3"/>)"},
      {R"(<line stroke-width="200000" x1="-250000.555"/>)", R"(<line stroke-width="200000" x1="-100000"/>)"},
      {R"(<svg viewBox="0 0 900000 5" width="1e9">)", R"(<svg viewBox="0 0 900000 5" width="100000">)"},
      {R"(<polyline points="0,0 300000,-300000"/>)", R"(<polyline points="0,0 100000,-100000"/>)"},
      {R"(x="200000" <a x="200000"/>)", R"(x="200000" <a x="100000"/>)"},        // at the start: never
      {R"(<a y="1"x="200000"/>)", R"(<a y="1"x="200000"/>)"},                    // right after a quote: never
      {R"(<a x='200000'/>)", R"(<a x='200000'/>)"},                              // single quotes: not read
      {R"(<a width="150000.5" height="7">)", R"(<a width="100000" height="7">)"},
      {R"(<a x="3" y="unterminated)", R"(<a x="3" y="unterminated)"},
      {R"(<text x="10">x="200000"</text>)", R"(<text x="10">x="200000"</text>)"},
  };
  for (const Case& c : cases) EXPECT_EQ(rewrite_svg_attributes(c.in), c.out) << c.in;
}

TEST(SvgNumbers, SanitiserTokens) {
  // A minus sign inside a run starts a new number, so this reads as 5 followed by -200000 and only
  // the second is bounded.
  EXPECT_EQ(sanitize_svg_numbers("5-200000"), "5-100000");
  // 1e+999 overflows and becomes 0; e5 and the lone minus have no leading digits, so they stay as
  // text.
  EXPECT_EQ(sanitize_svg_numbers("1e+999,e5, -"), "0,e5, -");
  EXPECT_EQ(sanitize_svg_numbers("100000 100000.004 -100001"), "100000 100000 -100000");
}

// At most two decimals are kept, and trailing zeros are dropped along with a bare point.
TEST(SvgNumbers, Decimal) {
  EXPECT_EQ(svg_decimal(100000), "100000");
  EXPECT_EQ(svg_decimal(2.5), "2.5");
  EXPECT_EQ(svg_decimal(1.236), "1.24");
  EXPECT_EQ(svg_decimal(4.9833), "4.98");
  // Rounding leaves a negative zero, whose sign survives when the decimals are dropped.
  EXPECT_EQ(svg_decimal(-0.001), "-0");
  EXPECT_EQ(svg_decimal(0.0), "0");
  EXPECT_EQ(svg_decimal(-3.0), "-3");
}

TEST(SvgPaths, ClippingTable) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Clipped paths are written afresh with commas, the others keep their spacing. For "M 9000 0 L
  // 10 10" the cut at x = 4520 lies 4480/8990 = 0.498 of the way along, which gives y = 4.98. A
  // line wholly outside leaves only "M0,0", and a path that leaves and comes back restarts with a
  // new M. Relative commands and curves are not clipped, but their numbers are still bounded, as
  // in C 200000.
  const Case cases[] = {
      {"M 0 0 L 5000 0", "M0,0 L4520,0"},
      {"M 9000 0 L 10 10", "M4520,4.98 L10,10"},
      {"M 100 100 200 200 9000 200", "M100,100 L200,200 L4520,200"},
      {"M 9000 9000 L 9100 9100", "M0,0"},
      {"M 0 0 L 10 10", "M 0 0 L 10 10"},
      {"M 0 0 C 1 2 3 4 5 6", "M 0 0 C 1 2 3 4 5 6"},
      {"m 0 0 l 5000 0", "m 0 0 l 5000 0"},
      {"M 0 0 C 200000 0 1 1 2 2", "M 0 0 C 100000 0 1 1 2 2"},
      {"M 0 0 L 200000", "M 0 0 L 100000"},  // an odd count never clips
      {"", ""},
      {"M 3000 0 L -3000 0", "M 3000 0 L -3000 0"},  // 3000 itself does not qualify
      {"M0,0L5000,0", "M0,0 L4520,0"},
      {"M 0 0 L 0 9000 L 10 9000 L 10 0", "M0,0 L0,4340 M10,4340 L10,0"},
      {"M 0 -1e5L 0 1e5", "M0,-4000 L0,4340"},
  };
  for (const Case& c : cases) EXPECT_EQ(rewrite_path_data(c.in), c.out) << c.in;
  // The attribute rewriter hands d to the path rules, so clipping also applies inside a whole
  // element.
  EXPECT_EQ(rewrite_svg_attributes(R"(<path d="M 0 0 L 5000 0"/>)"), R"(<path d="M0,0 L4520,0"/>)");
}

TEST(SvgTheme, DarkRecolouring) {
  // Only the listed greys change, whether or not a property name precedes them. The two digits
  // after #8a8794 are its alpha and are carried over, and the accent #e0306f stays.
  EXPECT_EQ(recolour_dark("fill:#85828f;fill:#7f7c8a;stroke:#8a879455;fill:#e0306f;#85828f"),
            "fill:#b4b1bf;fill:#b9b6c4;stroke:#a19eac55;fill:#e0306f;#b4b1bf");
}

// The svg element is left open, so users append their shapes and the closing tag. The viewBox
// equals the size, which makes one user unit one pixel at scale 1.
constexpr std::string_view kHead = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 520 340" width="520" height="340">)";

// Rows are packed without padding, four bytes a pixel in RGBA order: (40, 40) in an image 1040
// wide starts at byte (40 * 1040 + 40) * 4 = 166560. The coordinates must lie inside the image,
// since nothing here checks them.
std::array<std::uint8_t, 4> pixel(const FigureImage& image, std::uint32_t x, std::uint32_t y) {
  const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
}

TEST(SvgRaster, SizeAndTransparentBlankPixels) {
  const std::string svg = std::string(kHead) + R"(<rect x="10" y="10" width="100" height="50" fill="#ff0000"/></svg>)";
  // At scale 2 pixel coordinates are twice the user units, so (40, 40) below is the point (20, 20)
  // inside the rectangle and (1000, 600) is (500, 300) on blank ground.
  std::optional<FigureImage> image = render_figure_svg(svg, false, 2.0f);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1040u);
  EXPECT_EQ(image->height, 680u);
  EXPECT_EQ(image->pixels.size(), 1040u * 680u * 4u);
  EXPECT_EQ(pixel(*image, 0, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(pixel(*image, 1000, 600), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(pixel(*image, 40, 40), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  std::optional<FigureImage> small = render_figure_svg(svg, false, 1.0f);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width, 520u);
  EXPECT_EQ(small->height, 340u);
}

TEST(SvgRaster, StraightColourOfTranslucentFills) {
  const std::string svg = std::string(kHead) + R"(<rect x="0" y="0" width="50" height="50" fill="#3366cc80"/></svg>)";
  std::optional<FigureImage> image = render_figure_svg(svg, false, 1.0f);
  ASSERT_TRUE(image);
  std::array<std::uint8_t, 4> p = pixel(*image, 10, 10);
  // The alpha 0x80 must arrive as 128 with the colour undimmed; premultiplied, red would be about
  // 26 instead of 51. The tolerance of one allows for rounding: 26 * 255 / 128 is 51.8.
  EXPECT_EQ(p[3], 128);
  EXPECT_NEAR(p[0], 0x33, 1);
  EXPECT_NEAR(p[1], 0x66, 1);
  EXPECT_NEAR(p[2], 0xcc, 1);
}

TEST(SvgRaster, StraightRgbaConversion) {
  // Premultiplied native-endian ARGB words: opaque, half, transparent, a clamp case.
  const std::uint32_t words[] = {0xff102030u, 0x80404040u, 0x00000000u, 0x01ffffffu};
  // The last argument is the length in bytes of the single row, 16 for four words.
  std::vector<std::uint8_t> rgba =
      straight_rgba(reinterpret_cast<const std::uint8_t*>(words), 4, 1, sizeof words);
  // Each channel is divided by its alpha: 0x40 * 255 / 128 = 127.5 rounds to 128. Alpha 0 yields
  // zeros, with nothing to divide by, and 255 over alpha 1 is held at 255.
  const std::vector<std::uint8_t> expected = {0x10, 0x20, 0x30, 0xff, 128, 128, 128, 0x80, 0, 0, 0, 0, 255, 255, 255, 1};
  EXPECT_EQ(rgba, expected);
}

TEST(SvgRaster, ThemeStyleSheetClipAndText) {
  // The clipped group needs its own raw string delimiter, because url(#c) followed by a quote
  // would end a plain raw string early. The line gets its colour only through the second name of
  // the grouped selector .q,.k.
  const std::string svg = std::string(kHead) +
                          R"(<style>.g{fill:#85828f}.q,.k{stroke:#00ff00;stroke-width:4}</style>)"
                          R"(<clipPath id="c"><rect x="0" y="0" width="30" height="30"/></clipPath>)"
                          R"(<rect class="g" x="0" y="100" width="20" height="20"/>)"
                          R"S(<g clip-path="url(#c)"><rect x="0" y="0" width="100" height="100" fill="#0000ff"/></g>)S"
                          R"(<line class="k" x1="200" y1="10" x2="300" y2="10"/>)"
                          R"(<text x="300" y="300" font-size="40" fill="#000000">HHHH</text></svg>)";
  std::optional<FigureImage> light = render_figure_svg(svg, false, 1.0f);
  std::optional<FigureImage> dark = render_figure_svg(svg, true, 1.0f);
  ASSERT_TRUE(light && dark);
  EXPECT_EQ(pixel(*light, 10, 110), (std::array<std::uint8_t, 4>{0x85, 0x82, 0x8f, 255}));
  // The dark theme also reaches colours set in the style sheet, not just those in attributes.
  EXPECT_EQ(pixel(*dark, 10, 110), (std::array<std::uint8_t, 4>{0xb4, 0xb1, 0xbf, 255}));
  EXPECT_EQ(pixel(*light, 10, 10), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ(pixel(*light, 50, 50)[3], 0);  // clipped away
  // The 4 unit stroke covers y from 8 to 12, so the pixel on its centre line is fully opaque.
  EXPECT_EQ(pixel(*light, 250, 10), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
  // Counts pixels with any alpha in a box of 120 by 50 around the start of the text, whose
  // baseline is at y = 300.
  std::size_t inked = 0;
  for (std::uint32_t y = 260; y < 310; ++y) {
    for (std::uint32_t x = 300; x < 420; ++x) inked += pixel(*light, x, y)[3] != 0;
  }
  EXPECT_GT(inked, 200u);  // the embedded face drew the text
}

TEST(SvgRaster, SizesAreBoundedAndBadTextsGiveNothing) {
  // The requested 1e9 is capped at 4096 pixels and the zero height is raised to 1, so an image
  // still comes back.
  std::optional<FigureImage> wide =
      render_figure_svg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e9" height="0"></svg>)", false, 1.0f);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->width, 4096u);
  EXPECT_EQ(wide->height, 1u);
  // An empty text, a cut-off tag, another root element and plain words all give an empty optional,
  // not a blank image.
  EXPECT_FALSE(render_figure_svg("", false, 2.0f));
  EXPECT_FALSE(render_figure_svg("<svg", false, 2.0f));
  EXPECT_FALSE(render_figure_svg("<html></html>", false, 2.0f));
  EXPECT_FALSE(render_figure_svg("not xml at all", true, 2.0f));
}

TEST(SvgRaster, DrawnToAWidth) {
  const std::string svg = std::string(kHead) + R"(<rect x="0" y="0" width="520" height="340" fill="#ff0000"/></svg>)";
  for (const std::uint32_t width : {423u, 549u, 635u, 1248u}) {
    // A width given as the fourth argument overrides the scale of 2: 423 pixels over 520 units
    // gives a scale of about 0.813 and a height near 276.6.
    std::optional<FigureImage> image = render_figure_svg(svg, false, 2.0f, width);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, width);
    EXPECT_NEAR(image->height, width * 340.0 / 520.0, 1.0) << width;
    EXPECT_NEAR(image->scale, width / 520.0, 1e-5) << width;
    // The last column must be nearly opaque; a scale rounded down too far would leave a pale strip
    // at the right edge.
    EXPECT_GE(pixel(*image, image->width - 1, image->height / 2)[3], 250) << "the document fills the width: " << width;
  }
  std::optional<FigureImage> wide = render_figure_svg(svg, false, 2.0f, 100000);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->width, 4096u);
  std::optional<FigureImage> scaled = render_figure_svg(svg, false, 2.0f);
  ASSERT_TRUE(scaled);
  EXPECT_EQ(scaled->scale, 2.0f);
  // A document a thousandth of a unit wide is not scaled without bound to fill the width.
  std::optional<FigureImage> tiny = render_figure_svg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="0.001" height="0.001"><rect width="1" height="1"/></svg>)",
      false, 2.0f, 800);
  // Filling 800 pixels from 0.001 units would take a scale of 800000; the image stays one pixel
  // wide instead.
  ASSERT_TRUE(tiny);
  EXPECT_EQ(tiny->width, 1u);
}

// Ink of the glyphs of a one-line text in a figure image: the columns with ink split into glyphs,
// each with its rows of ink and its peak alpha.
struct Glyph {
  std::uint32_t top = 0, bottom = 0;  // rows of ink, bottom excluded
  int peak = 0;
};
// Walks the columns from left to right; a column without ink closes the current glyph. Letters
// that touch therefore count as one, while the two bars of an equals sign share columns and stay
// together. The row range must lie within the image.
std::vector<Glyph> glyphs_of_line(const FigureImage& image, std::uint32_t top, std::uint32_t bottom) {
  constexpr int kInk = 38;  // 15 % of full alpha
  std::vector<Glyph> glyphs;
  bool in_glyph = false;
  for (std::uint32_t x = 0; x < image.width; ++x) {
    // Starts with top and bottom swapped, so the first inked row sets both through min and max.
    Glyph column{bottom, top, 0};
    for (std::uint32_t y = top; y < bottom; ++y) {
      const int alpha = pixel(image, x, y)[3];
      if (alpha <= kInk) continue;
      column.top = std::min(column.top, y);
      column.bottom = std::max(column.bottom, y + 1);
      column.peak = std::max(column.peak, alpha);
    }
    if (column.peak == 0) {
      in_glyph = false;
      continue;
    }
    // The reference below is taken after this push, which may move the vector's storage.
    if (!in_glyph) glyphs.push_back(column);
    Glyph& g = glyphs.back();
    g.top = std::min(g.top, column.top);
    g.bottom = std::max(g.bottom, column.bottom);
    g.peak = std::max(g.peak, column.peak);
    in_glyph = true;
  }
  return glyphs;
}

// The minus sign of a figure's header keeps the ink of its digits, in both themes, drawn at the
// widths the window shows figures at (two columns and one, at 100 % and 150 %): shrunk from a larger
// picture it kept half of it, and negative values read as positive.
TEST(SvgRaster, MinusSignKeepsTheInkOfTheDigits) {
  const std::string svg =
      std::string(kHead) +
      R"(<style>.qvp-mt{fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;)"
      R"(font-weight:600}</style>)"
      R"(<text class="qvp-mt" x="96" y="20">dG = -3.299e+04 J/mol</text></svg>)";
  for (const bool dark : {false, true}) {
    for (const std::uint32_t width : {423u, 520u, 635u, 832u, 1248u}) {
      SCOPED_TRACE(std::string(dark ? "dark, " : "light, ") + std::to_string(width) + " px");
      std::optional<FigureImage> image = render_figure_svg(svg, dark, 2.0f, width);
      ASSERT_TRUE(image);
      // The baseline is at 20 units, so 26 leaves room for descenders. At 1248 pixels the scale is
      // 2.4 and 62.4 rounds up to 63 rows.
      const auto line_bottom = static_cast<std::uint32_t>(std::ceil(26 * image->scale));
      const std::vector<Glyph> glyphs = glyphs_of_line(*image, 0, line_bottom);
      // The line from the top of "d" to the baseline; the minus is a short bar about its middle with
      // a digit, as tall as the line, right after it.
      ASSERT_FALSE(glyphs.empty());
      const double top = glyphs[0].top, line = glyphs[0].bottom - glyphs[0].top;
      const auto tall = [&](const Glyph& g) { return g.bottom - g.top >= 0.8 * line; };
      // The search stops before the last glyph because the test looks at the one after. The equals
      // sign cannot match, since the minus that follows it is not tall. The floor of two rows
      // admits a two-row bar when the line is under eight rows high.
      auto minus = std::find_if(glyphs.begin(), glyphs.end() - 1, [&](const Glyph& g) {
        const double middle = (g.top + g.bottom) / 2.0 - top;
        return g.bottom - g.top <= std::max(2.0, 0.25 * line) && middle > 0.4 * line && middle < 0.8 * line &&
               tall(*(&g + 1));
      });
      ASSERT_NE(minus, glyphs.end() - 1) << "no minus sign found";
      std::vector<int> digits;
      // Takes the next four tall glyphs, 3, 2, 9 and 9, and passes over the decimal point between
      // them.
      for (auto g = minus + 1; g != glyphs.end() && digits.size() < 4; ++g) {
        if (tall(*g)) digits.push_back(g->peak);
      }
      ASSERT_EQ(digits.size(), 4u);
      std::sort(digits.begin(), digits.end());
      // The median of four peaks, so one unusually faint digit does not lower the bar: 200, 240,
      // 250 and 255 give 245.
      const double digit_ink = (digits[1] + digits[2]) / 2.0;
      EXPECT_GE(minus->peak, 0.9 * digit_ink) << "minus " << minus->peak << ", digits " << digit_ink;
    }
  }
}

// SVG numbers are machine-written with '.', so a comma-decimal locale (set by a GUI toolkit, say)
// must not cut "0.5" to 0 or leave "150000.5" unbounded.
TEST(SvgNumbers, CommaDecimalLocaleIsIgnored) {
  const std::string svg =
      std::string(kHead) +
      R"S(<g transform="translate(10.5,20.5) scale(1.5)"><rect x="0.5" y="0.5" width="40.5" height="20.5" fill="#ff0000"/>)S"
      R"(<path d="M 0.5 60.5 L 100.5 60.5 L 100.5 80.5 Z" fill="#0000ff" stroke-width="2.5" stroke="#00ff00"/>)"
      R"(<polygon points="120.5,0.5 160.5,0.5 140.5,30.5" fill="#000000" opacity="0.5"/></g></svg>)";
  const std::string attributes = R"(<rect x="150000.5" width="2.5e5" height="7.25"/>)";
  // The reference results have to be made before the comma locale is applied, and they are checked
  // even where the test is then skipped.
  const std::optional<FigureImage> plain = render_figure_svg(svg, false, 1.0f);
  const std::string plain_attributes = rewrite_svg_attributes(attributes);
  ASSERT_TRUE(plain);
  ASSERT_EQ(plain_attributes, R"(<rect x="100000" width="100000" height="7.25"/>)");

  qv::test_support::CommaDecimalLocale comma;
  if (!comma.apply()) GTEST_SKIP() << comma.why_missing();
  const std::optional<FigureImage> under_comma = render_figure_svg(svg, false, 1.0f);
  ASSERT_TRUE(under_comma);
  // No tolerance is needed: the same document is drawn twice by the same code, so a difference
  // comes from how numbers were read.
  EXPECT_TRUE(under_comma->pixels == plain->pixels);
  EXPECT_EQ(rewrite_svg_attributes(attributes), plain_attributes);
  EXPECT_EQ(sanitize_svg_numbers("0.5 150000.5"), "0.5 100000");
}

}  // namespace
}  // namespace desk

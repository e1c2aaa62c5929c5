// The drawing pieces of the figures: the document wrapper and its style sheet, escaping, axes and
// ticks, curve paths, legends, bar charts, heat maps and the line plot, checked against the
// numbers the figures are meant to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/svg_write_internal.hpp"
#include "figures/text_widths_internal.hpp"
#include "well_formed.hpp"

namespace qv::figures {
namespace {

using testing::read_xml;

// Every (attribute value) of one attribute in a body, in order.
std::vector<std::string> attribute_values(const std::string& body, const std::string& element, const std::string& attr) {
  // Elements that lack the attribute add nothing, so the result can be shorter than the number of
  // elements: a heat map with one NAN cell gives six classes but five fill-opacity values.
  std::vector<std::string> out;
  // The word boundary after the element name keeps "line" from matching a longer tag such as
  // linearGradient. The one before the attribute name below keeps "x" from matching inside cx.
  const std::regex tag("<" + element + "\\b[^>]*>");
  const std::regex value("\\b" + attr + "=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), tag); it != std::sregex_iterator(); ++it) {
    std::smatch m;
    // The match keeps iterators into the searched string, so the tag text needs a name that
    // outlives m; a temporary would leave m[1] dangling.
    const std::string t = it->str();
    if (std::regex_search(t, m, value)) out.push_back(m[1]);
  }
  return out;
}

// Puts a bare body through the real wrapper so that it can be read as a whole document. The list
// starts empty, so the wrapped figure is its front.
std::string wrap_body(const std::string& body) {
  std::vector<Figure> figures;
  wrap_svg_figure("", "t", figures, FigureDraft{"t", body, "d"});
  return figures.front().svg;
}

// The sheet is compared byte for byte. Any change to a colour, a size or the order of the rules
// has to be made here too, along with the length and the rule count below.
TEST(FigureDocument, StyleSheetBytes) {
  const std::string expected =
      ".qvp-g{stroke:#8a879455;stroke-width:1}.qvp-f{fill:none;stroke:#8a8794}"
      ".qvp-t{fill:#85828f;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
      ".qvp-l{fill:#7f7c8a;font-size:15px;font-weight:600}"
      ".qvp-c{fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round}"
      ".qvp-c2,.qvp-c3,.qvp-c4{fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round}"
      ".qvp-c2{stroke:#18a874}.qvp-c3{stroke:#7a5cf0}.qvp-c4{stroke:#8a8794;stroke-width:1.8}"
      ".qvp-m{fill:#18a874;stroke:#8a8794;stroke-width:1}"
      ".qvp-mt{fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;font-weight:600}"
      ".qvp-d{fill:#e0306f}.qvp-d2{fill:#18a874}.qvp-d3{fill:#7a5cf0}.qvp-d4{fill:#8a8794}"
      ".qvp-b{fill:#e0306f99}.qvp-b2{fill:#18a87499}.qvp-b3{fill:#7a5cf099}.qvp-b4{fill:#8a879473}"
      ".qvp-s{fill:#e0306f40}.qvp-s2{fill:#18a87440}.qvp-s3{fill:#7a5cf040}.qvp-s4{fill:#8a879440}"
      ".qvp-bt{fill:#7f7c8a;font-size:13px;font-weight:600}.qvp-lt{fill:#7f7c8a;font-size:13px}"
      ".qvp-lg{fill:#ffffff;stroke:#8a879455}"
      ".qvp-k{fill:none;stroke:#8a8794;stroke-width:2}"
      ".qvp-vt{fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:13px}"
      ".qvp-hp{fill:#e0306f}.qvp-hn{fill:#7a5cf0}"
      ".qvp-ht{fill:#7f7c8a;font-family:ui-monospace,Menlo,Consolas,monospace}";
  EXPECT_EQ(figure_style_sheet(), expected);
  EXPECT_EQ(figure_style_sheet().size(), 1268u);
  // One opening brace per rule: the selector list .qvp-c2,.qvp-c3,.qvp-c4 counts once, and each of
  // the three counts again for its own stroke.
  EXPECT_EQ(std::count(figure_style_sheet().begin(), figure_style_sheet().end(), '{'), 31);
}

// Escaping knows nothing of text that is already escaped: "&lt;" comes out as "&amp;lt;". Single
// quotes stay as they are, as do tab, line feed and carriage return.
TEST(FigureDocument, EscapeXml) {
  struct Case {
    std::string in;
    std::string out;
  };
  // EF BF BD is U+FFFD, the replacement character. A cut sequence gives one of them, the three
  // bytes of an encoded surrogate give three. U+FFFE and U+FFFF are proper UTF-8 but no XML
  // characters, so they are replaced too. Literals are split after some hex escapes because a
  // following b or c would be read as another hex digit, and the NUL is appended apart because a
  // plain literal would end there.
  const Case cases[] = {
      {"a < b & c", "a &lt; b &amp; c"},
      {"&lt;", "&amp;lt;"},
      {"say \"x\" > 'y'", "say &quot;x&quot; &gt; 'y'"},
      {"tab\tlf\ncr\r", "tab\tlf\ncr\r"},
      // Controls that XML 1.0 forbids would make the document unreadable.
      {std::string("a\x01z\x1f") + '\0', "a\xEF\xBF\xBDz\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\x7f ok \xC2\xB5", "\x7f ok \xC2\xB5"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      // Bytes that are not UTF-8: a stray continuation byte, a cut sequence, an encoded surrogate.
      {"a\x80" "b\xE2\x88" "c\xED\xA0\x80", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(escape_xml(c.in), c.out) << c.in;
}

// The number in a slug and in the ids is the figure's place in the list, counted from 1. The clip
// id is a placeholder in the draft, filled in when the figure is wrapped, so that several figures
// can stand on one page without sharing an id.
TEST(FigureDocument, WrapNumbersIdsAndKeepsAtMostFour) {
  std::vector<Figure> figures;
  wrap_svg_figure(" Your inputs: a = 1.", "ph-weak-acid", figures,
                  FigureDraft{"a < b & c's", "<g clip-path=\"url(#CLIPID)\"/><x id=\"CLIPID\"/>", "One \x02 two."});
  ASSERT_EQ(figures.size(), 1u);
  const Figure& f = figures[0];
  EXPECT_EQ(f.slug, "ph-weak-acid-live-1");
  // Title and caption keep their raw text, even the control character; escaping happens only on
  // the way into the svg. Whoever shows these two fields as markup has to escape them there.
  EXPECT_EQ(f.title, "a < b & c's");
  EXPECT_EQ(f.caption, "One \x02 two. Your inputs: a = 1.");
  EXPECT_NE(f.svg.find("<title id=\"qvr-ph-weak-acid-1-t\">a &lt; b &amp; c's</title>"), std::string::npos);
  EXPECT_NE(f.svg.find("<desc id=\"qvr-ph-weak-acid-1-d\">One \xEF\xBF\xBD two. Your inputs: a = 1.</desc>"),
            std::string::npos);
  // Both the reference and the definition of CLIPID must become the same id, or the clip path
  // would point at nothing.
  EXPECT_NE(f.svg.find("url(#qvr-ph-weak-acid-1-k)\"/><x id=\"qvr-ph-weak-acid-1-k\"/></svg>"), std::string::npos);
  const auto xml = read_xml(f.svg);
  ASSERT_TRUE(xml.well_formed) << xml.error;
  EXPECT_EQ(xml.root, "svg");
  EXPECT_EQ(xml.root_attributes, testing::expected_root("qvr-ph-weak-acid-1"));

  // A missing draft leaves the list as it was and uses up no number.
  wrap_svg_figure("", "k", figures, std::nullopt);
  EXPECT_EQ(figures.size(), 1u);
  // One figure is there already, so three of these four are kept and the last is dropped. The
  // fourth figure is k-live-4 although it is only the third with the key k. Empty texts still make
  // a figure, with an empty title and desc.
  for (int i = 0; i < 4; ++i) wrap_svg_figure("", "k", figures, FigureDraft{"", "", ""});
  ASSERT_EQ(figures.size(), 4u);
  EXPECT_EQ(figures[3].slug, "k-live-4");
  EXPECT_TRUE(read_xml(figures[3].svg).well_formed);
  EXPECT_NE(figures[3].svg.find("<title id=\"qvr-k-4-t\"></title><desc id=\"qvr-k-4-d\"></desc></svg>"), std::string::npos);
}

// A scale is the value at either end, the pixel for each of these, and whether it is logarithmic.
// Pixels of y scales run from 278 down to 44 because y grows downwards in SVG.
TEST(Axes, Ticks) {
  struct Case {
    AxisScale scale;
    std::vector<double> ticks;
  };
  // A range that is empty, reversed or not a number gives its low end as the one tick. Log ticks
  // sit on powers of ten, thinned when there are many: 1 to 1e15 takes every third power, six
  // ticks instead of sixteen. Between 2 and 8 there is no power of ten, and the one tick is 4, the
  // square root of 2 x 8.
  const Case cases[] = {
      {{0, 10, 96, 504, false}, {0, 2, 4, 6, 8, 10}},
      {{0.1, 0.37, 96, 504, false}, {0.1, 0.15, 0.2, 0.25, 0.3, 0.35}},
      {{3, 3, 96, 504, false}, {3}},
      {{5, 1, 96, 504, false}, {5}},
      {{-1, 1, 96, 504, false}, {-1, -0.5, 0, 0.5, 1}},
      {{0, NAN, 96, 504, false}, {0}},
      {{1, 1000, 278, 44, true}, {1, 10, 100, 1000}},
      {{1, 1e15, 278, 44, true}, {1, 1e3, 1e6, 1e9, 1e12, 1e15}},
      {{2, 8, 278, 44, true}, {4}},
  };
  for (const Case& c : cases) {
    const std::vector<double> ticks = axis_ticks(c.scale);
    // The sizes must agree before the loop indexes both lists. A failed ASSERT leaves the whole
    // test, so the cases after it are not run.
    ASSERT_EQ(ticks.size(), c.ticks.size()) << c.scale.lo << ".." << c.scale.hi;
    // The tolerance is relative to the expected tick, so it is 0 where a tick of 0 is expected: a
    // leftover such as 1e-17 from adding up steps would fail.
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12 * std::fabs(c.ticks[i]));
  }
  // The middle tick of -1..1 is exactly zero and written "0".
  std::string body;
  draw_axes(body, AxisScale{-1, 1, 96, 504, false}, std::nullopt, "", "", "");
  EXPECT_NE(body.find(">0</text>"), std::string::npos);
  // Minus zero compares equal to zero and passes the loop above, so the sign is looked at by
  // itself; it could otherwise be written as "-0".
  EXPECT_EQ(std::signbit(axis_ticks(AxisScale{-1, 1, 96, 504, false})[2]), false);
  // Never more than 12 linear ticks.
  EXPECT_LE(axis_ticks(AxisScale{0, 1e-300, 96, 504, false}).size(), 12u);
}

// A width is the sum of the characters' advances times the font size over 2048. "0W" at 13 px is
// 3328 x 13 / 2048 = 21.125 px. A character the face has no advance for takes the face's "missing"
// one.
TEST(Axes, TextWidthsAndFitting) {
  // DejaVu Sans Mono advances 1233 of 2048 units for every character; Sans "0" 1303 and "W" 2025.
  EXPECT_DOUBLE_EQ(text_width(TextFace::mono, 14, "0.0035"), 6 * 1233 * 14 / 2048.0);
  EXPECT_DOUBLE_EQ(text_width(TextFace::sans, 13, "0W"), (1303 + 2025) * 13 / 2048.0);
  EXPECT_EQ(char_advance(TextFace::mono, U'\x10FFFF'), face_advances(TextFace::mono).missing);
  EXPECT_EQ(fit_text(TextFace::mono, 15, "short", 100), "short");
  const std::string note = "x = 0.3898;  equilibrium = [0.1102, 0.1102, 0.3898, 0.3898] mol/L";
  // At 15 px each mono character takes 1233 x 15 / 2048 = 9.03 px. The 43 kept characters and
  // three dots make 46, or 415.4 px; one more would need 424.4 and pass the 422 allowed.
  const std::string fitted = fit_text(TextFace::mono, 15, note, 422);
  EXPECT_EQ(fitted, "x = 0.3898;  equilibrium = [0.1102, 0.1102,...");
  EXPECT_LE(text_width(TextFace::mono, 15, fitted), 422);
}

TEST(Axes, TickLabelsDiffer) {
  EXPECT_EQ(tick_labels({0, 2, 4}), (std::vector<std::string>{"0", "2", "4"}));
  // Neighbours alike in 4 digits get more; beyond 7 the first value and offsets from it.
  EXPECT_EQ(tick_labels({3173.2, 3173.202, 3173.204}), (std::vector<std::string>{"3173.2", "3173.202", "3173.204"}));
  // These steps show only in the eleventh digit. Taking the first value off leaves rounding noise
  // of some 1e-13, which the few digits of an offset hide, so "+1e-07" comes out clean.
  EXPECT_EQ(tick_labels({3173.2, 3173.2 + 1e-7, 3173.2 + 2e-7}),
            (std::vector<std::string>{"3173.2", "+1e-07", "+2e-07"}));
  // Called directly, the offset form writes its first value with all the digits it needs, eight
  // here, since the other labels are read as additions to it.
  EXPECT_EQ(offset_tick_labels({1000.0001, 1000.00012, 1000.00014}),
            (std::vector<std::string>{"1000.0001", "+2e-05", "+4e-05"}));
  EXPECT_EQ(tick_labels({1e-12, 1e-06, 1}), (std::vector<std::string>{"1e-12", "1e-06", "1"}));
}

// The y tick texts of a body (those at x 90) and the rotated y caption.
std::vector<std::string> y_tick_texts_of(const std::string& body) {
  std::vector<std::string> out;
  // The pattern is tied to the order of the attributes and to x 90, six pixels left of the plot.
  // If either changes in the drawing code, the result is an empty list and not an error.
  const std::regex text(R"re(<text class="qvp-t" x="90" y="[^"]*" text-anchor="end">([^<]*)</text>)re");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), text); it != std::sregex_iterator(); ++it) {
    out.push_back((*it)[1]);
  }
  return out;
}

std::string y_caption_of(const std::string& body) {
  std::smatch m;
  // The pattern holds a parenthesis followed by a quote, which would end a plain raw string; the
  // re delimiter prevents that. No rotated caption gives "", the same as an empty one.
  const std::regex caption(R"re(rotate\(-90\)" text-anchor="middle">([^<]*)</text>)re");
  return std::regex_search(body, m, caption) ? std::string(m[1]) : std::string();
}

TEST(Axes, WideYTickTextsTakeOneFormForTheAxis) {
  // Texts too wide for the room left of the plot: the values over a power of ten written once in
  // the caption, each with the digits the step calls for; when even those are too wide, offsets
  // from a base written once, exactly. Plain texts that fit stay as they are.
  struct Case {
    double lo, hi;
    const char* caption;
    std::vector<std::string> ticks;
    const char* written;
  };
  // A mono character at 14 px is 8.43 px wide, so eight fit in the 68 px beside a caption and ten
  // in the 88 px without one. "1.004e+05" has nine, 75.9 px: with the caption "P (Pa)" it turns
  // into 1.004 over a power of ten, without a caption it stays. "-3.2995e+07" has eleven, 92.7 px,
  // too wide even for the larger room. A zero offset is written "0", without a sign.
  const std::vector<Case> cases = {
      {-2.8672e6, -2.8483e6, "Gibbs energy change (J/mol)", {"-2.865", "-2.86", "-2.855", "-2.85"},
       "Gibbs energy change (\u00d710\u2076 J/mol)"},
      {-2.81055e6, -2.80845e6, "Gibbs energy change (J/mol)", {"-2.8105", "-2.81", "-2.8095", "-2.809", "-2.8085"},
       "Gibbs energy change (\u00d710\u2076 J/mol)"},
      {-3.30013e7, -3.29987e7, "Energy (J)", {"-3.3001", "-3.30005", "-3.3", "-3.29995", "-3.2999"},
       "Energy (\u00d710\u2077 J)"},
      // Without a caption the texts have the whole room left of the plot: the first value and offsets.
      {-3.3004e7, -3.2976e7, "", {"-3.3e+07", "+5000", "+1e+04", "+1.5e+04", "+2e+04"}, ""},
      {1.00345e5, 1.01255e5, "P (Pa)", {"1.004", "1.006", "1.008", "1.01", "1.012"}, "P (\u00d710\u2075 Pa)"},
      {-10.9250012, -10.9249988, "Natural logarithm of K2", {"-1e-06", "-5e-07", "0", "+5e-07", "+1e-06"},
       "Natural logarithm... (-10.925 +)"},
      {0, 10, "Energy (J)", {"0", "2", "4", "6", "8", "10"}, "Energy (J)"},
      {1.004e5, 1.012e5, "", {"1.004e+05", "1.006e+05", "1.008e+05", "1.01e+05", "1.012e+05"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lo) + " .. " + std::to_string(c.hi));
    std::string body;
    // There is no x scale, x caption or note here, so the texts found belong to the y axis.
    draw_axes(body, std::nullopt, AxisScale{c.lo, c.hi, 278, 44, false}, "", c.caption, "");
    EXPECT_EQ(y_tick_texts_of(body), c.ticks);
    EXPECT_EQ(y_caption_of(body), c.written);
    for (const std::string& t : y_tick_texts_of(body)) {
      // The texts end at x 90. A limit of 88 lets them reach back to x 2, and 68 to x 22, which
      // leaves room for the rotated caption placed at x 16.
      EXPECT_LE(text_width(TextFace::mono, 14, t), c.written[0] == '\0' ? 88 : 68) << t;
    }
  }
  // A long caption gives way to what the ticks need written.
  std::string body;
  draw_axes(body, std::nullopt, AxisScale{-2.8672e6, -2.8483e6, 278, 44, false}, "",
            "Gibbs energy change of the reaction mixture (J/mol)", "");
  const std::string caption = y_caption_of(body);
  // What must survive is the end of the caption: without the power of ten the tick texts would be
  // read a million times too small.
  EXPECT_TRUE(caption.ends_with("... (\u00d710\u2076 J/mol)")) << caption;
}

// Without scales the frame is all that is drawn: 504 - 96 = 408 wide and 278 - 44 = 234 high.
TEST(Axes, FrameCaptionsAndNote) {
  std::string body;
  draw_axes(body, std::nullopt, std::nullopt, "", "", "");
  EXPECT_EQ(body, R"(<rect class="qvp-f" x="96" y="44" width="408" height="234"/>)");
  body.clear();
  draw_axes(body, AxisScale{0, 10, 96, 504, false}, AxisScale{0, 1, 278, 44, false}, "X",
            std::string(40, 'i'), "p < 1");
  // Positions computed from a scale carry one decimal ("96.0"), the fixed edges of the plot none
  // ("96"). Other tests tell the two kinds of grid line apart by this.
  EXPECT_NE(body.find(R"(<line class="qvp-g" x1="96.0" y1="44" x2="96.0" y2="278"/><text class="qvp-t" x="96.0" y="298" text-anchor="middle">0</text>)"),
            std::string::npos);
  EXPECT_NE(body.find(R"(<line class="qvp-g" x1="96" y1="278.0" x2="504" y2="278.0"/><text class="qvp-t" x="90" y="283.0" text-anchor="end">0</text>)"),
            std::string::npos);
  EXPECT_NE(body.find(R"(<text class="qvp-l" x="300.0" y="326" text-anchor="middle">X</text>)"), std::string::npos);
  // The captions are centred on the plot: 161 is midway between 44 and 278, 300 midway between 96
  // and 504. The raw string needs the ~ delimiter because the text holds a parenthesis followed by
  // a quote.
  EXPECT_NE(body.find(R"~(transform="translate(16,161.0) rotate(-90)" text-anchor="middle">)~" + std::string(31, 'i') + "...</text>"),
            std::string::npos);
  EXPECT_NE(body.find(R"(<text class="qvp-mt" x="96" y="20">p &lt; 1</text>)"), std::string::npos);
}

TEST(Axes, CurvePath) {
  const AxisScale x{0, 2, 96, 504, false};
  const AxisScale y{0, 3, 278, 44, false};
  // One unit is 204 px in x and 78 px in y, so (1, 2) lands at 96 + 204 = 300 and 278 - 156 = 122.
  // A missing point ends the line and the next one starts with M; a point with no neighbour is
  // left as an M alone.
  EXPECT_EQ(curve_path({std::nullopt, PlotXY{0, 1}, PlotXY{1, 2}, std::nullopt, PlotXY{2, 3}}, x, y),
            "M96.0,200.0 L300.0,122.0 M504.0,44.0");
  EXPECT_EQ(curve_path({}, x, y), "");
  EXPECT_EQ(curve_path({PlotXY{NAN, 1}}, x, y), "");
  // On a log y axis a zero is a gap.
  const AxisScale log_y{1, 100, 278, 44, true};
  EXPECT_EQ(curve_path({PlotXY{0, 1}, PlotXY{1, 0}, PlotXY{2, 100}}, x, log_y), "M96.0,278.0 M504.0,44.0");
  // A curve crossing a pole is not joined across it.
  const AxisScale pole_y{-100, 100, 278, 44, false};
  // From 100 to -100 is the full height of the plot, so the second point starts anew. In the next
  // check the jump from 1 to -1 is only 2.3 px, and the two are joined by L.
  EXPECT_EQ(curve_path({PlotXY{0.9, 100}, PlotXY{1.1, -100}}, x, pole_y), "M279.6,44.0 M320.4,278.0");
  // A sign change with a small jump stays joined.
  EXPECT_EQ(curve_path({PlotXY{0.9, 1}, PlotXY{1.1, -1}}, x, pole_y), "M279.6,159.8 L320.4,162.2");
}

// Entries are laid out from the right edge leftwards, last entry first, so the drawn order is the
// reverse of the given one. Each text starts 16 px right of its colour box's left side.
TEST(Axes, LegendAndLabels) {
  std::string body;
  draw_legend(body, {{"A", "qvp-b"}, {"B", "qvp-b2"}});
  EXPECT_EQ(body,
            R"(<rect class="qvp-b2" x="471.1" y="28" width="12" height="10"/><text class="qvp-lt" x="487.1" y="37">B</text>)"
            R"(<rect class="qvp-b" x="438.2" y="28" width="12" height="10"/><text class="qvp-lt" x="454.2" y="37">A</text>)");
  body.clear();
  // The entry without a label takes no place. Of the five others only four are drawn, and the one
  // to go is the first.
  draw_legend(body, {{"first", "qvp-b"}, {"b", "c"}, {"", "c"}, {"c", "c"}, {"d", "c"}, {"e", "c"}});
  EXPECT_EQ(attribute_values(body, "rect", "x").size(), 4u);
  EXPECT_EQ(body.find("first"), std::string::npos);

  // Four long labels that share a beginning: every entry is drawn and keeps its index; the shared
  // part is what gets shorter.
  body.clear();
  draw_legend(body, {{"partial_pressures[1]", "qvp-b"}, {"partial_pressures[2]", "qvp-b2"},
                     {"partial_pressures[3]", "qvp-b3"}, {"partial_pressures[4]", "qvp-b4"}});
  const std::vector<std::string> xs = attribute_values(body, "rect", "x");
  ASSERT_EQ(xs.size(), 4u);
  // The legend keeps right of the y ticks' texts, whatever the top tick.
  EXPECT_GE(std::stod(xs.back()), 96.0);
  for (const char* index : {"[1]", "[2]", "[3]", "[4]"}) {
    EXPECT_NE(body.find(std::string("partia..") + index + "</text>"), std::string::npos) << body;
  }
  // Labels without a shared beginning are cut to one length, none left out.
  body.clear();
  draw_legend(body, {{"the first series label", "qvp-b"}, {"another series label", "qvp-b2"},
                     {"a third series label!", "qvp-b3"}, {"and the fourth label", "qvp-b4"}});
  EXPECT_EQ(attribute_values(body, "rect", "x").size(), 4u);
  EXPECT_NE(body.find(">the firs..."), std::string::npos) << body;

  // Shortening keeps the end of a label, where names that begin alike differ. The limit includes
  // the two dots: 6 leaves four letters, 2 leaves none. Characters are counted and not bytes, so a
  // limit of 3 keeps one whole two-byte Greek letter.
  EXPECT_EQ(shorten_label("concentration", 6), "..tion");
  EXPECT_EQ(shorten_label("conc", 6), "conc");
  EXPECT_EQ(shorten_label("abc", 2), "..");
  EXPECT_EQ(shorten_label("\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4", 3), "..\xCE\xB4");
}

// A linear bar range takes in 0, since bars rise from there, and then grows by 6% of its span at
// both ends: 3 and 5 give 0 to 5, then -0.3 to 5.3. All zeros are spread to -1 to 1 first, which
// gives -1.12 to 1.12. Values from 1 to 100000 go to a log scale, from 1 to 10000 they do not.
TEST(BarChart, Ranges) {
  struct Case {
    std::vector<double> values;
    double bottom_value;  // the data value at the plot's bottom edge
    double top_value;
    bool log;
  };
  const Case cases[] = {
      {{1, 100000}, 1 / 1.3, 130000, true},
      {{1, 10000}, -600 + 0.06, 10600 - 0.06, false},
      {{0, 0}, -1.12, 1.12, false},
      {{3, 5}, -0.3, 5.3, false},
      {{-2, -4}, -4.24, 0.24, false},
  };
  for (const Case& c : cases) {
    BarSeries s{"s", {}};
    std::vector<std::string> categories;
    for (double v : c.values) {
      s.values.push_back(v);
      categories.push_back("c");
    }
    const std::string body = draw_bar_chart(categories, {s}, {}, "", "", "");
    // The grid is drawn from the y scale: the first and last tick show where the range lies.
    const AxisScale scale{c.bottom_value, c.top_value, 278, 44, c.log};
    const std::vector<double> ticks = axis_ticks(scale);
    // The only line elements of a bar chart here are the y grid lines, because the categories have
    // no grid. Were vertical lines added, the sizes would differ and the ASSERT below would stop
    // the test.
    const std::vector<std::string> ys = attribute_values(body, "line", "y1");
    ASSERT_EQ(ys.size(), ticks.size()) << c.values[0] << " " << c.values[1];
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ys[i], fixed1(axis_pixel(scale, ticks[i])));
  }
  // Values 3 and 5: the bars rise from the pixel of 0.
  const std::string body = draw_bar_chart({"a", "b"}, {BarSeries{"s", {3.0, 5.0}}}, {}, "", "", "");
  const AxisScale scale{-0.3, 5.3, 278, 44, false};
  const std::vector<std::string> heights = attribute_values(body, "rect", "height");
  ASSERT_EQ(heights.size(), 3u);  // the frame, then the two bars
  // With 5.6 units over 234 px, a bar of 3 is 3 x 41.79 = 125.4 px high, measured from the pixel
  // of 0 and not from the bottom of the frame.
  EXPECT_EQ(heights[1], fixed1(axis_pixel(scale, 0) - axis_pixel(scale, 3)));
  // No categories, or not a single value, give an empty body instead of an empty frame.
  EXPECT_EQ(draw_bar_chart({}, {BarSeries{"s", {1.0}}}, {}, "", "", ""), "");
  EXPECT_EQ(draw_bar_chart({"a"}, {BarSeries{"s", {std::nullopt}}}, {}, "", "", ""), "");
}

TEST(BarChart, TextsLabelsAndColours) {
  // A negative value's text sits below its bar, a positive one's above it.
  const std::string signs = draw_bar_chart({"a", "b"}, {BarSeries{"s", {-2.0, 2.0}}}, {}, "", "", "");
  const std::vector<std::string> ys = attribute_values(signs, "rect", "y");
  const std::vector<std::string> hs = attribute_values(signs, "rect", "height");
  const std::vector<std::string> texts = attribute_values(signs, "text", "y");
  const AxisScale scale{-2.24, 2.24, 278, 44, false};
  const double bottom_of_negative = axis_pixel(scale, -2.0);
  EXPECT_NE(signs.find("y=\"" + fixed1(bottom_of_negative + 13) + "\" text-anchor=\"middle\">-2</text>"), std::string::npos);
  // A value text sits 4 px above its bar but no higher than y 55. The bar of 2 tops out at 56.5,
  // so 52.5 becomes 55 here.
  EXPECT_NE(signs.find("y=\"" + fixed1(std::max(axis_pixel(scale, 2.0) - 4, 55.0)) + "\" text-anchor=\"middle\">2</text>"),
            std::string::npos);

  std::vector<std::string> categories(17, "category");
  BarSeries many{"s", std::vector<std::optional<double>>(17, 1.0)};
  // The class qvp-bt marks value texts: 17 bars have none, 16 still do. The two checks hold the
  // limit from both sides.
  EXPECT_EQ(draw_bar_chart(categories, {many}, {}, "", "", "").find("qvp-bt"), std::string::npos);
  categories.resize(16);
  many.values.resize(16);
  EXPECT_NE(draw_bar_chart(categories, {many}, {}, "", "", "").find("qvp-bt"), std::string::npos);

  categories.assign(15, "category");
  many.values.assign(15, 1.0);
  const std::string labels = draw_bar_chart(categories, {many}, {}, "", "", "");
  const std::vector<std::string> text_ys = attribute_values(labels, "text", "y");
  // Category names stand at y 298. Fifteen bars leave 408 / 15 = 27.2 px each, too little for
  // "category", so the names are cut and the indices 0, 2 up to 14 make eight.
  EXPECT_EQ(std::count(text_ys.begin(), text_ys.end(), "298"), 8);  // every other category
  EXPECT_NE(labels.find(">cat...</text>"), std::string::npos);

  const std::string one = draw_bars_one_series({"a", "b", "c"}, BarSeries{"s", {1.0, 2.0, 3.0}}, 2, "", "", "");
  // The first rect is the frame. With one series the highlighted bar, index 2, keeps the series
  // colour and the others turn grey.
  EXPECT_EQ(attribute_values(one, "rect", "class"), (std::vector<std::string>{"qvp-f", "qvp-b4", "qvp-b4", "qvp-b"}));
  const std::string two = draw_bar_chart({"a"}, {BarSeries{"s", {1.0}}, BarSeries{"t", {2.0}}}, {0}, "", "", "");
  // After the frame come the two bars and then the legend's boxes, which are drawn right to left
  // and so list the second series first.
  EXPECT_EQ(attribute_values(two, "rect", "class"),
            (std::vector<std::string>{"qvp-f", "qvp-b", "qvp-b2", "qvp-b2", "qvp-b"}));
}

TEST(BarChart, ValueTextsKeepApart) {
  // The value texts of bars too narrow for them: 3 digits, then only every second (third, ...)
  // one, the highlighted bar's always; no two run together. Wide bars keep all, with 4 digits.
  struct Case {
    std::size_t bars;
    std::optional<std::size_t> highlighted;
    std::size_t written;
    std::size_t digits;
  };
  // Fifteen bars without a highlight keep every second text, eight of them. With bar 3 highlighted
  // five are left, which is every third: 0, 3, 6, 9 and 12. Four bars have 102 px each and keep
  // all.
  const std::vector<Case> cases = {{15, std::nullopt, 8, 3}, {15, 3, 5, 3}, {4, std::nullopt, 4, 4}, {4, 1, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bars) + " bars");
    std::vector<std::string> categories;
    BarSeries series{"s", {}};
    for (std::size_t i = 0; i < c.bars; ++i) {
      categories.push_back("c" + std::to_string(i));
      series.values.push_back(8.0869 + 0.0011 * static_cast<double>(i));
    }
    const std::string body = draw_bars_one_series(categories, series, c.highlighted, "", "", "");
    const std::regex text(R"re(<text class="qvp-bt" x="([^"]*)" y="[^"]*" text-anchor="middle">([^<]*)</text>)re");
    std::vector<std::pair<double, std::string>> written;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), text); it != std::sregex_iterator(); ++it) {
      written.emplace_back(std::stod((*it)[1]), (*it)[2]);
    }
    ASSERT_EQ(written.size(), c.written);
    for (std::size_t i = 0; i < written.size(); ++i) {
      EXPECT_LE(written[i].second.size(), c.digits + 1) << written[i].second;  // the digits and a point
      if (i == 0) continue;
      // The texts are centred on their x, so two neighbours stay apart when their centres are at
      // least half of each width away from each other.
      const double half = text_width(TextFace::bold, 13, written[i].second) / 2;
      const double before = text_width(TextFace::bold, 13, written[i - 1].second) / 2;
      EXPECT_GE(written[i].first - written[i - 1].first, half + before) << written[i].second;
    }
    if (c.highlighted) {
      const double slot = 408.0 / static_cast<double>(c.bars);
      // Bars share the 408 px evenly and the text sits in the middle of its slot: bar 3 of 15 is
      // centred at 96 + 3.5 x 27.2 = 191.2.
      const double centre = 96 + (static_cast<double>(*c.highlighted) + 0.5) * slot;
      EXPECT_TRUE(std::any_of(written.begin(), written.end(), [&](const auto& w) { return std::fabs(w.first - centre) < 1; }));
    }
  }
}

TEST(HeatMap, GeometryAndOpacity) {
  const std::string body = draw_heatmap({{1, -2, 4}, {0, NAN, -4}}, {"r1", "r2"}, {"c1", "c2", "c3"}, "");
  EXPECT_EQ(attribute_values(body, "rect", "x"),
            (std::vector<std::string>{"202.0", "272.0", "342.0", "202.0", "272.0", "342.0"}));
  // Opacity runs from 0.12 at zero to 0.90 at the largest magnitude, whatever the sign: 2 out of 4
  // is halfway, 0.51. The NAN cell is an outline without opacity, hence five values for six cells.
  // The sign shows in the class, and zero counts as positive.
  EXPECT_EQ(attribute_values(body, "rect", "fill-opacity"),
            (std::vector<std::string>{"0.32", "0.51", "0.90", "0.12", "0.90"}));
  EXPECT_EQ(attribute_values(body, "rect", "class"),
            (std::vector<std::string>{"qvp-hp", "qvp-hn", "qvp-hp", "qvp-hp", "qvp-f", "qvp-hn"}));
  EXPECT_NE(body.find(R"(<rect class="qvp-f" x="272.0" y="122.0" width="70.0" height="70.0"/>)"), std::string::npos);
  // Text size 0.32 x 70 = 22.4, held at 14; the value with 3 digits.
  EXPECT_NE(body.find(R"(<text class="qvp-ht" x="237.0" y="91.9" text-anchor="middle" font-size="14">1</text>)"),
            std::string::npos);
  // Labels follow the 70 px cells: the row name ends 5 px left of the first cell at x 202, the
  // column name is centred at 202 + 35 = 237 under the last row.
  EXPECT_NE(body.find(R"(<text class="qvp-lt" x="197.0" y="91.0" text-anchor="end" font-size="12">r1</text>)"),
            std::string::npos);
  EXPECT_NE(body.find(R"(<text class="qvp-lt" x="237.0" y="207.0" text-anchor="middle" font-size="12">c1</text>)"),
            std::string::npos);

  const std::string zeros = draw_heatmap({{0, NAN}, {-0.0, 0}}, {}, {}, "");
  // With nothing but zeros there is no largest magnitude to divide by; each cell gets the lowest
  // opacity, and minus zero counts as zero. The NAN cell is again absent from the list.
  EXPECT_EQ(attribute_values(zeros, "rect", "fill-opacity"), (std::vector<std::string>{"0.12", "0.12", "0.12"}));

  std::vector<std::vector<double>> big(13, std::vector<double>(12, 1.0));
  // At 13 x 12 = 156 cells the values are no longer written.
  EXPECT_EQ(draw_heatmap(big, {}, {}, "").find("qvp-ht"), std::string::npos);
  std::vector<std::vector<double>> tall(20, std::vector<double>(1, 1.0));
  std::vector<std::string> rows(20, "r");
  // Twenty cells and twenty row names would make 40 texts; 30 are expected, so not each of them is
  // drawn.
  EXPECT_EQ(attribute_values(draw_heatmap(tall, rows, {}, ""), "text", "text-anchor").size(), 10u + 20u);
}

TEST(LinePlot, Scales) {
  // No point and no marker: axes with an x scale alone, no clip group.
  LinePlot empty;
  empty.x_min = 0;
  empty.x_max = 10;
  const std::string none = draw_line_plot(empty);
  EXPECT_EQ(none.find("clipPath"), std::string::npos);
  // Only horizontal grid lines start at a bare "96", vertical ones have a decimal, so this finds
  // no y ticks. With nothing to plot there is no y range to draw them for.
  EXPECT_EQ(none.find("x1=\"96\""), std::string::npos);

  struct Case {
    std::vector<double> ys;
    std::optional<double> marker;
    double lo;
    double hi;
    bool log;
  };
  std::vector<double> trimmed;
  // Nineteen ordinary values and one far outlier. The expected range is 1 to 35 with 6% of 34, or
  // 2.04, added at both ends, so 1000 does not flatten the rest of the curve.
  for (int i = 1; i <= 19; ++i) trimmed.push_back(i);
  trimmed.push_back(1000);
  // Without points the marker alone sets the range: 5 is spread by a tenth to 4.5 to 5.5 and then
  // by 6% to 4.44 to 5.56, while 0 has no tenth and is spread to -1 to 1. The values 0.01 to 100
  // go to a log scale, with a factor of 1.3 as margin at either end.
  const Case cases[] = {
      {{}, 0.0, -1.12, 1.12, false},
      {{}, 5.0, 4.44, 5.56, false},
      {trimmed, std::nullopt, -1.04, 37.04, false},
      {{0.01, 1, 100}, std::nullopt, 0.01 / 1.3, 130, true},
  };
  for (const Case& c : cases) {
    LinePlot plot;
    plot.x_min = 1;
    plot.x_max = 20;
    PlotSeries s;
    for (std::size_t i = 0; i < c.ys.size(); ++i) s.points.push_back(PlotXY{static_cast<double>(i + 1), c.ys[i]});
    plot.series.push_back(s);
    if (c.marker) plot.marker = PlotXY{1, *c.marker};
    const std::string body = draw_line_plot(plot);
    const AxisScale y{c.lo, c.hi, 278, 44, c.log};
    std::vector<std::string> expected;
    for (double t : axis_ticks(y)) expected.push_back(fixed1(axis_pixel(y, t)));
    EXPECT_EQ(attribute_values(body, "line", "y1").size() - axis_ticks(AxisScale{1, 20, 96, 504, false}).size(),
              expected.size());
    std::vector<std::string> got = attribute_values(body, "line", "y1");
    // The x grid lines are drawn first and have a y1 as well. Dropping them from the front leaves
    // the y grid lines, so the comparison depends on this drawing order.
    got.erase(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(got.size() - expected.size()));
    EXPECT_EQ(got, expected) << c.lo << ".." << c.hi;
  }
}

TEST(LinePlot, XRangeMarkersLegendsAndBands) {
  struct Case {
    double x_min, x_max;
    bool show_points;
    double lo, hi;
  };
  // A single x is spread by a tenth and then 6%, giving 0.888 to 1.112. With points shown the
  // range grows by 6% of its width, 0.54 for 1 to 10, to leave room for the dots at the edges; a
  // bare curve runs from edge to edge.
  const Case cases[] = {{1, 1, false, 0.888, 1.112}, {1, 10, true, 0.46, 10.54}, {1, 10, false, 1, 10}};
  for (const Case& c : cases) {
    LinePlot plot;
    plot.x_min = c.x_min;
    plot.x_max = c.x_max;
    plot.show_points = c.show_points;
    plot.marker = PlotXY{c.x_min, 1};
    const AxisScale x{c.lo, c.hi, 96, 504, false};
    // The marker's pixel gives the x range away: x = 1 lies at 300.0, 117.9 and 96.0 in the three
    // cases.
    EXPECT_NE(draw_line_plot(plot).find("<circle class=\"qvp-m\" cx=\"" + fixed1(axis_pixel(x, c.x_min)) + "\""),
              std::string::npos)
        << c.x_min << ".." << c.x_max;
  }

  auto series_of = [](int n) {
    PlotSeries s{"s", {}};
    for (int i = 0; i < n; ++i) s.points.push_back(PlotXY{static_cast<double>(i), static_cast<double>(i % 7)});
    return s;
  };
  // These plots have no marker, so each circle is a data point.
  auto dots = [](const LinePlot& p) { return attribute_values(draw_line_plot(p), "circle", "class").size(); };
  LinePlot plot;
  plot.x_min = 0;
  plot.x_max = 100;
  plot.series = {series_of(13)};
  // Up to 12 points are dotted unasked, 13 are not. When dots are asked for, a series of 100 is
  // thinned to 64.
  EXPECT_EQ(dots(plot), 0u);
  plot.series = {series_of(12)};
  EXPECT_EQ(dots(plot), 12u);
  plot.series = {series_of(100)};
  plot.show_points = true;
  EXPECT_EQ(dots(plot), 64u);
  EXPECT_EQ(draw_line_plot(plot).find("qvp-lt"), std::string::npos);  // one series: no legend
  plot.series = {series_of(3), PlotSeries{"", series_of(3).points}};
  // The series without a name takes no room in the legend, so "s" stands at its right end.
  EXPECT_NE(draw_line_plot(plot).find(R"(<text class="qvp-lt" x="489.2" y="37">s</text>)"), std::string::npos);

  LinePlot bands;
  bands.x_min = 0;
  bands.x_max = 3;
  bands.shading = {{0, "a"}, {1, "a"}, {2, std::nullopt}, {3, "a"}};
  const std::string banded = draw_line_plot(bands);
  // One x unit is 136 px. Neighbours with the same label form one band, which ends midway to the
  // next point: 0 to 1.5 is 204 px. The missing label leaves a hole from 1.5 to 2.5, and the last
  // point gets a band from 2.5, or 436, to the edge.
  EXPECT_NE(banded.find(R"(<rect class="qvp-s" x="96.0" y="44" width="204.0" height="234"/>)"), std::string::npos);
  EXPECT_NE(banded.find(R"(<rect class="qvp-s" x="436.0" y="44" width="68.0" height="234"/>)"), std::string::npos);
  // The bands' legend: on an opaque box in the bottom left corner while nothing is drawn there...
  EXPECT_NE(banded.find(R"(<rect class="qvp-lg" x="100.0" y="252.0" width="32.0" height="22.0"/>)"
                        R"(<rect class="qvp-s" x="106.0" y="259.0" width="12" height="10"/><text class="qvp-lt" x="122.0" y="268.0">a</text>)"),
            std::string::npos);
  // ...and in the first corner the curves leave free when they run through it.
  bands.series = {PlotSeries{"y", {PlotXY{0, 0}, PlotXY{3, 3}}}};
  const std::string crossed = draw_line_plot(bands);
  // The curve runs from the bottom left to the top right corner, so the box moves to the top left,
  // 4 px inside the frame at 44 + 4 = 48.
  EXPECT_NE(crossed.find(R"(<rect class="qvp-lg" x="100.0" y="48.0")"), std::string::npos) << crossed;

  // Marker labels: beside the point, to its left near the right edge, centred when too long.
  LinePlot marked;
  marked.x_min = 0;
  marked.x_max = 10;
  marked.series = {PlotSeries{"", {PlotXY{0, 0}, PlotXY{10, 10}}}};
  marked.marker = PlotXY{10, 10};
  marked.marker_label = "value";
  EXPECT_NE(draw_line_plot(marked).find("text-anchor=\"end\">value</text>"), std::string::npos);
  marked.marker = PlotXY{0, 0};
  EXPECT_NE(draw_line_plot(marked).find("text-anchor=\"start\">value</text>"), std::string::npos);
  marked.marker = PlotXY{5, 5};
  marked.marker_label = std::string(40, 'w');
  // The point is at y 161, the middle of the plot, and the label 10 px above it. The x of 300 is
  // the middle of the plot and of the point alike.
  EXPECT_NE(draw_line_plot(marked).find("x=\"300.0\" y=\"151.0\" text-anchor=\"middle\">"), std::string::npos);
  // Near the top the label goes below the marker.
  marked.marker = PlotXY{0, 10.6};
  marked.marker_label = "v";
  // The marker takes part in the y range and raises its top to 10.6 before the 6% is added. Its
  // pixel is then 56.5, and the label goes 22 px below that, to 78.5.
  const AxisScale y{0 - 0.06 * 10.6, 10.6 + 0.06 * 10.6, 278, 44, false};
  EXPECT_NE(draw_line_plot(marked).find("y=\"" + fixed1(axis_pixel(y, 10.6) + 22) + "\" text-anchor=\"start\">v</text>"),
            std::string::npos);
  // A rising curve would run through the label above and right of the point: it goes to the left,
  // where the curve is lower; a falling curve leaves the right side free.
  marked.marker = PlotXY{5, 5};
  marked.marker_label = "v = 5 at x = 5";
  EXPECT_NE(draw_line_plot(marked).find("text-anchor=\"end\">v = 5 at x = 5</text>"), std::string::npos);
  // Only the direction of the curve changes; marker and label stay the same, so the other side can
  // come from nothing else.
  marked.series = {PlotSeries{"", {PlotXY{0, 10}, PlotXY{10, 0}}}};
  EXPECT_NE(draw_line_plot(marked).find("text-anchor=\"start\">v = 5 at x = 5</text>"), std::string::npos);
}

// Awkward input goes in at each place that takes text or numbers: markup characters, control
// characters, a gap, NAN and an infinite marker. The wrapper takes the body as markup, so the
// drawing code itself has to escape its labels; an unescaped one would make the reader fail here.
TEST(LinePlot, DocumentsAreWellFormed) {
  LinePlot plot;
  plot.x_min = -1;
  plot.x_max = 1;
  plot.series = {PlotSeries{"a<b", {PlotXY{-1, 1}, std::nullopt, PlotXY{1, NAN}}}};
  plot.shading = {{-1, "x&y"}, {1, "\x01"}};
  plot.marker = PlotXY{0, INFINITY};
  plot.marker_label = "\"m\"";
  plot.note = "n>1";
  plot.x_label = "x\x02";
  const auto xml = read_xml(wrap_body(draw_line_plot(plot)));
  EXPECT_TRUE(xml.well_formed) << xml.error;
}

}  // namespace
}  // namespace qv::figures

// The window's size on the screen, layout numbers and texts of the pages, the palettes and the theme's style, the About texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "text/text.hpp"
#include "ui/backend.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {
namespace {

TEST(WindowSize, FitsTheWorkArea) {
  const WindowOptions options;  // 1320 x 860, at least 760 x 520, in points
  const FrameWidths none, windows150{12, 45, 12, 12};
  struct Case {
    const char* setup;
    float scale;
    ScreenArea work;
    FrameWidths frame;
    int x, y;
    WindowFit fit;
  };
  const Case cases[] = {
      // Room enough: the size asked for, where the window is.
      {"1920 x 1080 at 100 %", 1.0f, {0, 0, 1920, 1040}, windows150, 100, 60, {1320, 860, 760, 520, 100, 60}},
      {"2400 x 1600 at 150 %", 1.5f, {0, 0, 2400, 1600}, none, 0, 0, {1980, 1290, 1140, 780, 0, 0}},
      // 1980 x 1290 does not fit: the largest size that does, the frame inside the work area.
      {"1920 x 1080 at 150 %, taskbar 60", 1.5f, {0, 0, 1920, 1020}, windows150, 0, 0, {1896, 963, 1140, 780, 12, 45}},
      {"1920 x 1080 at 125 %, taskbar 48", 1.25f, {0, 0, 1920, 1032}, none, 300, 200, {1650, 1032, 950, 650, 270, 0}},
      {"1920 x 1080 at 150 %, no taskbar", 1.5f, {0, 0, 1920, 1080}, none, 0, 0, {1920, 1080, 1140, 780, 0, 0}},
      {"1366 x 768 at 100 %, taskbar 40", 1.0f, {0, 0, 1366, 728}, none, 0, 0, {1320, 728, 760, 520, 0, 0}},
      // A work area smaller than the minimum: the minimum shrinks to it too.
      {"800 x 600 at 150 %", 1.5f, {0, 0, 800, 600}, none, 0, 0, {800, 600, 800, 600, 0, 0}},
      // A second monitor to the right, its taskbar on top: moved in from its right and lower edges.
      {"second monitor", 1.0f, {1920, 40, 1366, 728}, windows150, 3000, 500, {1320, 671, 760, 520, 1954, 85}},
      // Unknown work area: nothing limited.
      {"unknown work area", 1.5f, {0, 0, 0, 0}, none, 5, 7, {1980, 1290, 1140, 780, 5, 7}},
  };
  for (const auto& c : cases) {
    const WindowFit fit = fit_window(options, c.scale, c.work, c.frame, c.x, c.y);
    EXPECT_EQ(fit.width, c.fit.width) << c.setup;
    EXPECT_EQ(fit.height, c.fit.height) << c.setup;
    EXPECT_EQ(fit.min_width, c.fit.min_width) << c.setup;
    EXPECT_EQ(fit.min_height, c.fit.min_height) << c.setup;
    EXPECT_EQ(fit.x, c.fit.x) << c.setup;
    EXPECT_EQ(fit.y, c.fit.y) << c.setup;
    if (c.work.width == 0) continue;
    // The whole window, frame included, lies inside the work area.
    EXPECT_GE(fit.x - c.frame.left, c.work.x) << c.setup;
    EXPECT_GE(fit.y - c.frame.top, c.work.y) << c.setup;
    EXPECT_LE(fit.x + fit.width + c.frame.right, c.work.x + c.work.width) << c.setup;
    EXPECT_LE(fit.y + fit.height + c.frame.bottom, c.work.y + c.work.height) << c.setup;
  }
}

TEST(PageLayout, ColumnWidthAndMargin) {
  struct Case {
    float available, width, margin;
  };
  const Case cases[] = {
      {1300, 1180, 60}, {700, 686, 7}, {1194, 1180, 7}, {1500, 1180, 160}, {14, 0, 7}, {0, 0, 0},
      {701, 687, 7},    // margins stay on the 1/32 grid
      {100.1f, 86.1f, 7},
  };
  for (const auto& c : cases) {
    const Column column = page_column(c.available);
    EXPECT_NEAR(column.width, c.width, 1e-3) << c.available;
    EXPECT_NEAR(column.margin, c.margin, 1e-3) << c.available;
    EXPECT_EQ(column.margin * 32, std::round(column.margin * 32)) << c.available;
  }
}

TEST(PageLayout, FigureAndFormColumns) {
  const std::pair<float, int> figures[] = {{899, 1}, {899.9f, 1}, {900, 2}, {1600, 2}, {0, 1}};
  for (const auto& [available, columns] : figures) EXPECT_EQ(figure_columns(available), columns) << available;
  const std::pair<float, int> forms[] = {{0, 1}, {329, 1}, {330, 1}, {659, 1}, {660, 2}, {989, 2}, {990, 3},
                                         {5000, 3}, {-20, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}};
  for (const auto& [available, columns] : forms) EXPECT_EQ(form_columns(available), columns) << available;
}

TEST(PageLayout, FieldWidths) {
  EXPECT_EQ(value_field_width(400, 84), 296);
  EXPECT_EQ(value_field_width(400, 0), 392);
  EXPECT_EQ(value_field_width(100, 84), 60);  // never narrower than 60
  EXPECT_EQ(value_field_width(400, 150), 230);  // a wider unit field takes its room from the value
  // The unit field grows with the widest unit of its form, within 84 and 220.
  EXPECT_EQ(unit_field_width(0), 84);
  EXPECT_EQ(unit_field_width(90), 106);
  EXPECT_EQ(unit_field_width(500), 220);
  EXPECT_EQ(target_chooser_width(300), 292);
  EXPECT_EQ(target_chooser_width(1000), 460);
}

TEST(PageLayout, FigureDisplaySize) {
  struct Case {
    float available;
    int w, h;
    float width, height;
  };
  const Case cases[] = {
      {1000, 1200, 800, 960, 640},  // 1200 px at scale 2 shows at 0.8 of its pixels
      {500, 1200, 800, 500, 1000.0f / 3},
      {1000, 0, 800, 0, 0},
      {1000, 100, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const ImVec2 size = figure_display_size(c.available, c.w, c.h);
    EXPECT_NEAR(size.x, c.width, 1e-3);
    EXPECT_NEAR(size.y, c.height, 1e-3);
  }
}

TEST(AnswerTexts, OutcomeHeadings) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"SOLVED", "Answer"},
      {"NO_SOLUTION", "No admissible answer"},
      {"UNRECOGNIZED_FORMAT", "Not understood"},
      {"AMBIGUOUS", "More than one reading"},
      {"OUT_OF_SCOPE", "Outside this model"},
      {"MISSING_INPUT", "A value is missing"},
      {"INVALID_INPUT", "An input cannot be used"},
      {"NEEDS_INPUT", "Not computed"},
      {"INTERNAL_ERROR", "Not computed"},
      {"solved", "Not computed"},     // exact words only
      {"SOLVED ", "Not computed"},
      {"", "Not computed"},
  };
  for (const auto& [word, heading] : cases) EXPECT_EQ(outcome_heading(word), heading) << word;
}

TEST(AnswerTexts, TimeLine) {
  const std::pair<double, std::string_view> cases[] = {
      {0.5, "0.50 ms"}, {0.004, "0.00 ms"}, {0.999, "1.00 ms"}, {1, "1.0 ms"},   {7.86, "7.9 ms"},
      {99.94, "99.9 ms"}, {99.96, "100.0 ms"}, {100, "100 ms"}, {1234.5, "1234 ms"}, {1235.5, "1236 ms"},
  };
  for (const auto& [ms, text] : cases) EXPECT_EQ(elapsed_text(ms), text) << ms;
  EXPECT_EQ(time_line(7.86), "Computed in 7.9 ms on this computer.");
}

TEST(AnswerTexts, ValueCutAt1500Characters) {
  const std::string ellipsis = " \xE2\x80\xA6";
  EXPECT_EQ(cut_value_text(std::string(1500, '7')), std::string(1500, '7'));
  EXPECT_EQ(cut_value_text(std::string(1501, '7')), std::string(1500, '7') + ellipsis);
  EXPECT_EQ(cut_value_text(""), "");
  // Characters, not bytes: 1500 two-byte characters are whole, one more is cut after the 1500th.
  std::string greek;
  for (int i = 0; i < 1500; ++i) greek += "\xCE\xB1";
  EXPECT_EQ(cut_value_text(greek), greek);
  EXPECT_EQ(cut_value_text(greek + "\xCE\xB2"), greek + ellipsis);
}

// A message quoting a pasted input back stays readable: the quote is cut at 60 characters, the
// message at 600; apostrophes inside words quote nothing, and short quotes stay whole.
TEST(AnswerTexts, MessagesCutTheirQuotedInputs) {
  const std::string ellipsis = "\xE2\x80\xA6";
  const std::string x60(60, 'x'), x61(61, 'x');
  const std::string greek60 = [] {
    std::string g;
    for (int i = 0; i < 60; ++i) g += "\xCE\xB1";
    return g;
  }();
  struct Case {
    std::string message, shown;
  };
  const Case cases[] = {
      {"cannot read n='" + x60 + "': give a number", "cannot read n='" + x60 + "': give a number"},
      {"cannot read n='" + x61 + "': give a number", "cannot read n='" + x60 + ellipsis + "': give a number"},
      {"cannot read n='" + std::string(941000, 'x') + "'", "cannot read n='" + x60 + ellipsis + "'"},
      {"cannot read n=\"it's " + x61 + "\".", "cannot read n=\"it's " + x60.substr(5) + ellipsis + "\"."},
      {"unclosed '" + x61, "unclosed '" + x60 + ellipsis},
      {"a formula is text, such as 'H2O'", "a formula is text, such as 'H2O'"},
      {"use a worked example's wording, or search on the left. " + x61, "use a worked example's wording, or search on the left. " + x61},
      {"'" + greek60 + "\xCE\xB2'", "'" + greek60 + ellipsis + "'"},
      {"", ""},
      {"'", "'"},
      {"''", "''"},
  };
  for (const Case& c : cases) EXPECT_EQ(readable_message(c.message), c.shown) << c.message.substr(0, 80);
  EXPECT_EQ(readable_message(std::string(700, 'w')), std::string(600, 'w') + " " + ellipsis);
  // The readout's reasons scroll instead: none is cut off, but a long quote still is.
  EXPECT_EQ(readable_message(std::string(700, 'w'), true), std::string(700, 'w'));
  EXPECT_EQ(readable_message("'" + std::string(70, 'q') + "' " + std::string(700, 'w'), true),
            "'" + std::string(60, 'q') + ellipsis + "' " + std::string(700, 'w'));
}

// A quoted clause of the question longer than 60 characters keeps its first words and its last,
// where the word that made it a doubt usually stands; it fits the 60 characters, cut between words.
TEST(AnswerTexts, AQuotedClauseKeepsItsFirstAndLastWords) {
  const std::string ellipsis = "\xE2\x80\xA6";
  struct Case {
    std::string quoted, shown;
  };
  const Case cases[] = {
      {"A 0.10 M glucose solution at 25 \u00B0C is concentrated to three times its molarity",
       "A 0.10 M glucose " + ellipsis + " concentrated to three times its molarity"},
      {"2.0 mol of gas is in a 10.0 L flask at 300 K, and then half of the gas leaks out",
       "2.0 mol of gas is in " + ellipsis + " and then half of the gas leaks out"},
      // Short enough: whole.
      {"then half of the gas leaks out", "then half of the gas leaks out"},
      // A first word longer than the head: the start is kept, as for a pasted input.
      {"Supercalifragilisticexpialidocious-solution is then diluted with water to 250 mL",
       "Supercalifragilisticexpialidocious-solution is then diluted " + ellipsis},
  };
  for (const Case& c : cases) {
    const std::string shown = readable_message("the question says '" + c.quoted + "', which changes a value", true);
    EXPECT_EQ(shown, "the question says '" + c.shown + "', which changes a value") << c.quoted;
    std::size_t chars = 0;
    for (char ch : c.shown) chars += qv::text::is_utf8_continuation(ch) ? 0 : 1;
    EXPECT_LE(chars, kQuotedChars + 1) << c.shown;  // at most 60 and the ellipsis
  }
}

// A focused field's loop sleeps until its cursor shows or hides: shown for 0.8 s of each 1.2 s,
// throughout the 0.3 s after an edit; without a field, the hidden 0.4 s.
TEST(TextCursor, TheLoopWakesWhenTheCursorShowsOrHides) {
  const std::pair<std::optional<float>, double> cases[] = {
      {0.0f, 0.8}, {0.5f, 0.3}, {0.8f, 0.4}, {1.0f, 0.2}, {1.2f, 0.8}, {2.1f, 0.3}, {-0.3f, 1.1}, {std::nullopt, 0.4},
  };
  for (const auto& [time, wait] : cases) {
    EXPECT_NEAR(text_cursor_wait(time), wait + kCursorWaitMargin, 1e-5) << (time ? *time : -1);
  }
}

TEST(FormTexts, HintTellsOfTheWorkedExampleOnlyWhenItIsThere) {
  EXPECT_EQ(form_hint(false, true), "Fill in the inputs (prefilled with a worked example), then press Compute.");
  EXPECT_EQ(form_hint(false, false), "Fill in the inputs, then press Compute.");
  for (bool example : {true, false}) {
    EXPECT_EQ(form_hint(true, example),
              "Choose the quantity to find, fill in the others (any unit of the right kind), then press Compute.");
  }
}

TEST(AnswerTexts, CopyAndAssumptions) {
  EXPECT_EQ(copy_text("4.936090431", "mol/L"), "4.936090431 mol/L");
  EXPECT_EQ(copy_text("4.936090431", ""), "4.936090431");
  const std::vector<std::string> two{"ideal gas", "25 \xC2\xB0""C"};
  EXPECT_EQ(assumptions_line(two), "Assumes: ideal gas; 25 \xC2\xB0""C");
  EXPECT_EQ(assumptions_line(std::span(two).first(1)), "Assumes: ideal gas");
}

TEST(Themes, PalettesAreTheTables) {
  EXPECT_EQ(light_palette().panel, rgb(0xf5f4f8));
  EXPECT_EQ(light_palette().accent, rgb(0xe0306f));
  EXPECT_EQ(light_palette().field, rgb(0xfaf9fc));
  EXPECT_EQ(dark_palette().panel, rgb(0x121117));
  EXPECT_EQ(dark_palette().faint, rgb(0x17161d));
  EXPECT_EQ(dark_palette().accent, rgb(0xff5c93));
  EXPECT_EQ(dark_palette().bad, rgb(0xff8a7a));
  EXPECT_EQ(&palette(true), &dark_palette());
  EXPECT_EQ(&palette(false), &light_palette());
  for (const Palette* p : {&light_palette(), &dark_palette()}) {
    for (Color c : {p->panel, p->faint, p->raised, p->line, p->text, p->weak, p->accent, p->good, p->bad, p->field}) {
      EXPECT_EQ(c.a, 255);
    }
  }
}

TEST(Themes, SelectionFillFromTheAccent) {
  EXPECT_EQ(premultiplied_at(light_palette().accent, 0.25f), (Color{56, 12, 28, 64}));
  EXPECT_EQ(premultiplied_at(dark_palette().accent, 0.45f), (Color{115, 41, 66, 115}));
  // Handed to ImGui with straight alpha.
  EXPECT_EQ(straight_from_premultiplied(Color{56, 12, 28, 64}), (Color{223, 48, 112, 64}));
  EXPECT_EQ(straight_from_premultiplied(Color{115, 41, 66, 115}), (Color{255, 91, 146, 115}));
  EXPECT_EQ(straight_from_premultiplied(Color{0, 0, 0, 0}), (Color{0, 0, 0, 0}));
  EXPECT_EQ(straight_from_premultiplied(Color{200, 0, 0, 100}), (Color{255, 0, 0, 100}));  // not a valid premultiplied colour
}

TEST(Themes, SystemThemeFromGtkTheme) {
  const std::pair<const char*, bool> cases[] = {
      {nullptr, false}, {"", false}, {"Adwaita", false}, {"Adwaita:dark", true}, {":dark", true},
      {"Adwaita:Dark", false}, {"Adwaita:dark:hc", false}, {"dark", false},
  };
  for (const auto& [theme, dark] : cases) EXPECT_EQ(system_dark(theme), dark) << (theme ? theme : "(unset)");
}

TEST(Themes, StyleIsWrittenWhole) {
  ImGuiStyle style;
  apply_theme(style, true);
  EXPECT_EQ(style.Colors[ImGuiCol_WindowBg].x, dark_palette().raised.r / 255.0f);
  style.Colors[ImGuiCol_Text] = ImVec4(1, 0, 0, 1);
  style.ItemSpacing = ImVec2(1, 1);
  apply_theme(style, false);
  for (ImGuiCol col : {ImGuiCol_WindowBg, ImGuiCol_Text, ImGuiCol_FrameBg, ImGuiCol_TextSelectedBg}) {
    ImGuiStyle fresh;
    apply_theme(fresh, false);
    EXPECT_EQ(style.Colors[col].x, fresh.Colors[col].x);
    EXPECT_EQ(style.Colors[col].w, fresh.Colors[col].w);
  }
  for (bool dark : {false, true}) {
    apply_theme(style, dark);
    const Palette& p = palette(dark);
    EXPECT_EQ(style.ItemSpacing.x, 8);
    EXPECT_EQ(style.ItemSpacing.y, 7);
    EXPECT_EQ(style.FramePadding.x, 10);
    EXPECT_EQ(style.FramePadding.y, 5);
    EXPECT_EQ(style.WindowRounding, 10);
    EXPECT_EQ(style.Colors[ImGuiCol_Text].x, p.text.r / 255.0f);
    EXPECT_EQ(style.Colors[ImGuiCol_FrameBg].z, p.field.b / 255.0f);
  }
  EXPECT_EQ(theme_button_label(true), "\xE2\x98\x80 Light");
  EXPECT_EQ(theme_button_label(false), "\xE2\x98\xBE Dark");
}

TEST(About, CountsLine) {
  const CatalogueModelCounts chemistry{10, 103, "1.0.3"};
  EXPECT_EQ(about_counts_line(std::span(&chemistry, 1)),
            "103 capabilities in 10 topics (model version 1.0.3). The app with every NORVEL model is at "
            "https://norvel.example.org.");
  std::vector<CatalogueModelCounts> many(39, CatalogueModelCounts{3, 88, "1"});
  many[0].capabilities = 88 + 6;  // 39 x 88 + 6 = 3438
  EXPECT_EQ(about_counts_line(many), "39 models, 3438 capabilities.");
  EXPECT_EQ(about_counts_line({}), "0 models, 0 capabilities.");
  EXPECT_EQ(about_title("NORVEL Chemistry"), "About NORVEL Chemistry");
  EXPECT_TRUE(about_licence_line().ends_with("Fonts: DejaVu (Bitstream Vera licence)."));
  // The parts the program carries, each with its licence.
  for (const char* part : {"Dear ImGui (MIT)", "GLFW (zlib)", "cairo (LGPL 2.1 or MPL 1.1)", "pixman (MIT)",
                           "FreeType (FreeType licence)", "expat (MIT)", "libpng (libpng licence)", "zlib (zlib)",
                           "GMP (LGPL 3)", "MPFR (LGPL 3)", "PCRE2 (BSD)", "ICU (Unicode licence)", "stb (public domain)"}) {
    EXPECT_NE(about_licence_line().find(part), std::string::npos) << part;
  }
  EXPECT_EQ(about_contact_line().find("example.org") == std::string::npos, false);
}

// Clear pixels take the colour of the ink beside them, so that sampling between pixels does not
// darken a thin line; the alpha of every pixel stays.
TEST(Figures, ClearPixelsTakeTheirNeighboursColour) {
  // A 5 x 1 image: clear, green ink, clear, clear, clear.
  std::vector<std::uint8_t> rgba = {0, 0, 0, 0, 24, 168, 116, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  colour_clear_pixels(rgba, 5, 1, 2);
  const std::vector<std::uint8_t> expected = {24, 168, 116, 0, 24, 168, 116, 255, 24, 168, 116, 0,
                                              24, 168, 116, 0, 0, 0, 0, 0};
  EXPECT_EQ(rgba, expected);
  // Two inks meet half way: a clear pixel between them takes their mean.
  std::vector<std::uint8_t> two = {200, 0, 0, 255, 0, 0, 0, 0, 0, 0, 200, 255};
  colour_clear_pixels(two, 3, 1, 1);
  EXPECT_EQ(two[0 + 4], 100);
  EXPECT_EQ(two[2 + 4], 100);
  EXPECT_EQ(two[3 + 4], 0);
  // Nothing to read: no change and no fault.
  std::vector<std::uint8_t> short_buffer = {1, 2, 3};
  colour_clear_pixels(short_buffer, 5, 5, 3);
  EXPECT_EQ(short_buffer, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(Panels, SideWidthStaysWithinItsRange) {
  const std::pair<float, float> cases[] = {{100, 250}, {249.5f, 250}, {250, 250}, {330, 330}, {560, 560},
                                           {560.5f, 560}, {4000, 560}, {std::numeric_limits<float>::quiet_NaN(), 250}};
  for (const auto& [asked, width] : cases) EXPECT_EQ(clamp_side_width(asked), width) << asked;
}

TEST(Widgets, UpperCaseByUnicodeRules) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Figures for these inputs", "FIGURES FOR THESE INPUTS"},
      {"Holds when", "HOLDS WHEN"},
      {"Chemistry \xC2\xB7 ", "CHEMISTRY \xC2\xB7 "},
      {"stra\xC3\x9F" "e", "STRASSE"},
      {"\xCE\xB1-helix", "\xCE\x91-HELIX"},
  };
  for (const auto& [text, upper] : cases) EXPECT_EQ(qv::text::upper_case(text), upper);
}

}  // namespace
}  // namespace desk::ui

// Line breaking of wrapped texts: only at blanks, never inside a number or between a coefficient
// and its species; a word wider than a line breaks between characters. Then the same breaks in
// headless frames with the window's fonts: labels, answer values, the equation's fallback text.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <functional>
#include <string>
#include <vector>

#include "fonts/fonts.hpp"
#include "ui/backend.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {
namespace {

// Every character one unit wide.
float characters(std::string_view text, std::size_t begin, std::size_t end) {
  float n = 0;
  for (std::size_t i = begin; i < end; ++i) n += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 ? 1.0f : 0.0f;
  return n;
}

std::vector<std::string> lines_of(std::string_view text, float width) {
  std::vector<std::string> out;
  for (const TextLine& line : wrap_lines(text, width, [&](std::size_t b, std::size_t e) { return characters(text, b, e); })) {
    out.emplace_back(text.substr(line.begin, line.end - line.begin));
  }
  return out;
}

using Lines = std::vector<std::string>;

TEST(WrapLines, BreaksOnlyAtBlanks) {
  struct Case {
    const char* text;
    float width;
    Lines lines;
  };
  const Case cases[] = {
      // The captions and lines that split after "." before.
      {"P = 4.989e+05 Pa", 10, {"P =", "4.989e+05", "Pa"}},
      {"P = 4.989e+05 Pa", 13, {"P =", "4.989e+05 Pa"}},
      {"The fraction is 0.1102 at equilibrium", 18, {"The fraction is", "0.1102 at", "equilibrium"}},
      {"Read from the question: m_b = 0.016 kg, n = 2.", 30, {"Read from the question: m_b =", "0.016 kg, n = 2."}},
      {"m_b = 0.016 kg", 12, {"m_b =", "0.016 kg"}},
      // A coefficient stays with its species while another break fits.
      {"2 H2 + O2 \xE2\x9F\xB6 2 H2O", 14, {"2 H2 + O2 \xE2\x9F\xB6", "2 H2O"}},
      {"0.5 N2 + 1.5 H2", 9, {"0.5 N2 +", "1.5 H2"}},
      {"1/2 O2 and (NH4)2SO4 with 3 [Fe(CN)6]3-", 14, {"1/2 O2 and", "(NH4)2SO4 with", "3 [Fe(CN)6]3-"}},
      {"at 25 \xC2\xB0""C or 298 K", 10, {"at 25 \xC2\xB0""C", "or 298 K"}},
      // A number that ends a clause is not glued to what follows.
      {"pH 4.94, Ka 1.8e-05", 9, {"pH 4.94,", "Ka", "1.8e-05"}},
      // A glued pair wider than the line breaks at its blank; a word wider than the line between
      // characters, at least one on a line.
      {"2 H2O2", 4, {"2", "H2O2"}},
      {"123456789 a", 4, {"1234", "5678", "9 a"}},
      {"\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4", 3, {"\xCE\xB1\xCE\xB2\xCE\xB3", "\xCE\xB4"}},
      {"abc", 0, {"a", "b", "c"}},
      // Blanks at a break go; line feeds always break; an empty text is one empty line.
      {"one   two", 4, {"one", "two"}},
      {"one two  ", 7, {"one two"}},
      {"one\ntwo three", 20, {"one", "two three"}},
      {"a\n\nb", 5, {"a", "", "b"}},
      {"", 10, {""}},
      {"short", 100, {"short"}},
  };
  for (const Case& c : cases) EXPECT_EQ(lines_of(c.text, c.width), c.lines) << c.text << " at " << c.width;
}

TEST(WrapLines, NeverSplitsANumberThatFits) {
  // At every width from the widest number up, every word comes out whole.
  const std::string text = "P = 4.989e+05 Pa, V = 0.0224 m3, n = 1.000 mol and T = 298.15 K; x = -1.5e-3 and 6.022e23 too.";
  std::vector<std::string> words;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t j = text.find(' ', i);
    if (j == std::string::npos) j = text.size();
    words.push_back(text.substr(i, j - i));
    i = j + 1;
  }
  for (float width = 9; width <= 100; width += 1) {
    std::vector<std::string> again;
    for (const std::string& line : lines_of(text, width)) {
      EXPECT_LE(characters(line, 0, line.size()), width) << line;
      for (std::size_t i = 0; i < line.size();) {
        std::size_t j = line.find(' ', i);
        if (j == std::string::npos) j = line.size();
        again.push_back(line.substr(i, j - i));
        i = j + 1;
      }
    }
    EXPECT_EQ(again, words) << "at width " << width;
  }
}

TEST(WrapLines, PiecedTextWrapsAsOneText) {
  // A subscript piece never parts from its base: only the blanks of the joined text break.
  const std::string_view pieces[] = {"pK", "a", " = -log K", "a", " + log ", "[A", "-", "]"};
  const PiecedText text(pieces);
  EXPECT_EQ(text.joined(), "pKa = -log Ka + log [A-]");
  // Pieces of index 1 and 3 (the subscripts) are half as wide.
  auto width = [&](std::size_t piece, std::string_view part) {
    return characters(part, 0, part.size()) * (piece == 1 || piece == 3 || piece == 6 ? 0.5f : 1.0f);
  };
  EXPECT_FLOAT_EQ(text.width(0, text.joined().size(), width), 22.5f);
  const auto lines = wrap_lines(text.joined(), 10, [&](std::size_t b, std::size_t e) { return text.width(b, e, width); });
  std::vector<std::string> shown;
  for (const TextLine& line : lines) shown.emplace_back(text.joined().substr(line.begin, line.end - line.begin));
  EXPECT_EQ(shown, (Lines{"pKa = -log", "Ka + log", "[A-]"}));
  std::vector<std::pair<std::size_t, std::string>> parts;
  text.for_each_piece(lines[1].begin, lines[1].end,
                      [&](std::size_t piece, std::string_view part) { parts.emplace_back(piece, std::string(part)); });
  EXPECT_EQ(parts, (std::vector<std::pair<std::size_t, std::string>>{{2, "K"}, {3, "a"}, {4, " + log"}}));
}

TEST(WrapLines, TitlesEndInAnEllipsisAfterAWholeWord) {
  auto measure = [](std::string_view text) { return characters(text, 0, text.size()); };
  struct Case {
    const char* title;
    float width;
    const char* shown;
  };
  const Case cases[] = {
      {"Buffer pH", 20, "Buffer pH"},
      {"Buffer pH", 9, "Buffer pH"},
      {"Rate constant from the Arrhenius equation", 20, "Rate constant from\xE2\x80\xA6"},
      {"Rate constant from the Arrhenius equation", 18, "Rate constant\xE2\x80\xA6"},
      {"Moles, mass and particles", 10, "Moles\xE2\x80\xA6"},  // the comma before the cut goes
      {"Electrolysis: mass deposited", 16, "Electrolysis\xE2\x80\xA6"},
      {"Photoelectric", 8, "\xE2\x80\xA6"},  // no word fits: never cut inside one
  };
  for (const Case& c : cases) EXPECT_EQ(fit_with_ellipsis(c.title, c.width, measure), c.shown) << c.title;
}

// Headless frames with the window's fonts.
struct PageWindow {
  HeadlessContext context;
  void frame(float width, const std::function<void()>& body) {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(width, 800));
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    body();
    ImGui::End();
    ImGui::Render();
  }
};

TEST(WrappedText, LabelsInTheWindowFontsKeepNumbersWhole) {
  PageWindow f;
  const std::string caption = "Pressure against volume at n = 1.000 mol, T = 298.15 K; P = 4.989e+05 Pa at V = 0.005 m3.";
  for (float width = 120; width <= 420; width += 7) {
    std::vector<std::string_view> lines;
    float item_height = 0;
    f.frame(width, [&] {
      lines = wrapped_label(f.context.fonts.small, std::nullopt, caption);
      item_height = ImGui::GetItemRectSize().y;
    });
    ASSERT_FALSE(lines.empty());
    const ImFont* small = f.context.fonts.small;
    EXPECT_NEAR(item_height, static_cast<float>(lines.size()) * small->FontSize * small->Scale, 0.01);
    // The lines are the caption's words in order, broken at blanks only.
    std::string joined;
    for (std::string_view line : lines) {
      EXPECT_FALSE(line.starts_with(' ') || line.ends_with(' ')) << line;
      if (!joined.empty()) joined += ' ';
      joined += line;
    }
    EXPECT_EQ(joined, caption) << "at " << width;
    // A number and its unit share a line.
    for (const char* pair : {"4.989e+05 Pa", "298.15 K", "1.000 mol", "0.005 m3."}) {
      EXPECT_NE(joined.find(pair), std::string::npos);
      bool whole = false;
      for (std::string_view line : lines) whole = whole || line.find(pair) != std::string_view::npos;
      EXPECT_TRUE(whole) << pair << " at " << width;
    }
  }
}

TEST(WrappedText, OneItemAsHighAsItsLinesAndLoggedWhole) {
  PageWindow f;
  std::vector<std::string_view> lines;
  ImVec2 size, after;
  std::string logged;
  f.frame(200, [&] {
    ImGui::LogToClipboard();
    ImGui::PushFont(f.context.fonts.body);
    const ImVec2 start = ImGui::GetCursorScreenPos();
    lines = wrapped_text("The hydronium concentration is 1.159e-05 mol/L, so the pH is 4.936 at 25 \xC2\xB0""C.");
    size = ImGui::GetItemRectSize();
    after = ImVec2(ImGui::GetCursorScreenPos().x - start.x, ImGui::GetCursorScreenPos().y - start.y);
    ImGui::PopFont();
    ImGui::LogFinish();
    logged = ImGui::GetClipboardText();
  });
  ASSERT_GE(lines.size(), 2u);
  const float line_height = f.context.fonts.body->FontSize * f.context.fonts.body->Scale;
  EXPECT_NEAR(size.y, line_height * static_cast<float>(lines.size()), 0.01);
  EXPECT_LE(size.x, 200);
  EXPECT_NEAR(after.y, size.y + ImGui::GetStyle().ItemSpacing.y, 1.0);  // ImGui floors the cursor
  EXPECT_NE(logged.find("1.159e-05 mol/L, so the pH is 4.936 at 25"), std::string::npos) << logged;
}

TEST(WrappedText, AnswerValueWrapsAtBlanksWithItsUnit) {
  PageWindow f;
  const UiFonts& fonts = f.context.fonts;
  const Palette& p = light_palette();
  // The value's text is one number; at a width where the number and unit do not fit beside the
  // symbol, the number moves down whole with its unit.
  const RichSpan spans[] = {{"P_total", fonts.mono17, p.accent},
                            {" = ", fonts.mono17, p.weak},
                            {"498912.345", fonts.bold19, p.text},
                            {" kPa", fonts.prose16, p.text}};
  auto width_of = [](ImFont* font, std::string_view text) {
    return font->CalcTextSizeA(font->FontSize * font->Scale, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
  };
  const float symbol = width_of(fonts.mono17, "P_total = ");
  const float value = width_of(fonts.bold19, "498912.345") + width_of(fonts.prose16, " kPa");
  ImVec2 one, two;
  f.frame(800, [&] {
    one = rich_text(spans, symbol + value + 1);
    two = rich_text(spans, symbol + value - 1);
  });
  EXPECT_NEAR(two.y, 2 * one.y, 0.01);
  EXPECT_NEAR(two.x, value, 0.5);  // the second line holds the number and its unit
}

TEST(WrappedText, EquationFallbackWrapsAtTheAvailableWidth) {
  PageWindow f;
  // A long span list: no math tree, so the view shows the spans, wrapped at the view's width.
  std::vector<math::EquationSpan> spans;
  for (int i = 0; i < 12; ++i) {
    spans.push_back({i == 0 ? "E = E" : " + k", 0});
    spans.push_back({"0", 1});
    spans.push_back({" \xE2\x88\x92 (RT/nF) ln Q", 0});
    spans.push_back({std::to_string(i), 2});
  }
  for (float width : {260.0f, 420.0f, 700.0f}) {
    ImVec2 box;
    float available = 0;
    std::string logged;
    f.frame(width, [&] {
      ImGui::LogToClipboard();
      ImGuiFormulaUi ui(fonts::embedded_text_metrics(), f.context.fonts, rgb(0x1d1b26));
      available = ui.available_width();
      math::formula_view(ui, nullptr, spans, rgb(0x1d1b26));
      box = ImGui::GetItemRectSize();
      ImGui::LogFinish();
      logged = ImGui::GetClipboardText();
    });
    EXPECT_LE(box.x, available + 0.01f) << width;
    EXPECT_GT(box.x, available * 0.6f) << width;  // lines are filled, not one span a line
    // Each line is as high as the tallest span (20 points, in the body font's size).
    const ImFont* body = f.context.fonts.body;
    const float line = body->FontSize * body->Scale * 20.0f / 14.5f;
    const float rows = box.y / line;
    EXPECT_NEAR(rows, std::round(rows), 0.01) << width;
    EXPECT_GE(rows, 2) << width;
    EXPECT_NE(logged.find("E = E0 \xE2\x88\x92 (RT/nF) ln Q0 + k0"), std::string::npos) << logged;
  }
}

}  // namespace
}  // namespace desk::ui

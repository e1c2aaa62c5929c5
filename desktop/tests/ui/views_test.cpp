// The answer card, the figure grid and the button line, drawn in headless frames.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/backend.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {
namespace {

struct LoggedPage {
  HeadlessContext context;
  // One frame of a page window `width` wide; what it drew as text.
  std::string frame(float width, const std::function<void()>& body, bool log = true) {
    std::string text;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(width, 2000));
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    if (log) ImGui::LogToClipboard();
    body();
    if (log) {
      ImGui::LogFinish();
      text = ImGui::GetClipboardText();
    }
    ImGui::End();
    ImGui::Render();
    return text;
  }
};

const ValueView kValues[] = {{"pH", "acidity", "4.93609", "4.936090431", ""},
                             {"c", "", "0.1", "0.1000000000000000055511", "mol/L"}};

TEST(AnswerCard, SolvedAndUnsolved) {
  LoggedPage page;
  const std::vector<std::string> assumptions{"ideal solution", "25 degrees"};
  const std::string solved = page.frame(800, [&] {
    outcome_view(AnswerView{"SOLVED", "", kValues, "buffer equation", assumptions, 0.5, true}, page.context.fonts,
                 light_palette());
  });
  for (std::string_view part : {"Answer", "pH = 4.93609", "acidity", "c = 0.1 mol/L", "buffer equation",
                                "Assumes: ideal solution; 25 degrees", "Computed in 0.50 ms on this computer."}) {
    EXPECT_NE(solved.find(part), std::string::npos) << part << " in\n" << solved;
  }
  const std::string unsolved = page.frame(800, [&] {
    outcome_view(AnswerView{"INTERNAL_ERROR", "This computation stopped unexpectedly. Try other inputs.", kValues, "",
                            {}, 1, false},
                 page.context.fonts, light_palette());
  });
  EXPECT_NE(unsolved.find("Not computed"), std::string::npos);
  EXPECT_NE(unsolved.find("This computation stopped unexpectedly. Try other inputs."), std::string::npos);
  EXPECT_EQ(unsolved.find("4.93609"), std::string::npos);  // no values without an answer
  EXPECT_EQ(unsolved.find("Computed in"), std::string::npos);
}

TEST(AnswerCard, CopyTakesEveryDigitAndTheUnit) {
  struct Case {
    std::size_t value;
    const char* copied;
  };
  const Case cases[] = {{0, "4.936090431"}, {1, "0.1000000000000000055511 mol/L"}};
  for (const Case& c : cases) {
    LoggedPage page;
    auto draw = [&] {
      ImGui::PushID(static_cast<int>(c.value));
      value_line(kValues[c.value], page.context.fonts, light_palette());
      ImGui::PopID();
    };
    page.frame(800, draw);
    page.frame(800, draw);
    // The Copy button sits at the right end of the line.
    const ImGuiWindow* window = ImGui::FindWindowByName("page");
    ASSERT_NE(window, nullptr);
    ImGuiIO& io = ImGui::GetIO();
    // Click near the right edge of the first line, where the button is.
    io.MousePos = ImVec2(window->ContentRegionRect.Max.x - 12, window->ContentRegionRect.Min.y + 8);
    page.frame(800, draw, false);
    io.MouseDown[0] = true;
    page.frame(800, draw, false);
    io.MouseDown[0] = false;
    page.frame(800, draw, false);
    EXPECT_STREQ(ImGui::GetClipboardText(), c.copied);
  }
}

TEST(AnswerCard, LongValuesAreCutAndWrapped) {
  LoggedPage page;
  const std::string digits(1501, '7');
  const ValueView long_value{"x", "", digits, digits, "m"};
  ImVec2 size;
  const std::string text = page.frame(600, [&] {
    value_line(long_value, page.context.fonts, light_palette());
    size = ImGui::GetItemRectSize();
  });
  EXPECT_NE(text.find(std::string(1500, '7') + " \xE2\x80\xA6 m"), std::string::npos);
  EXPECT_EQ(text.find(std::string(1501, '7')), std::string::npos);
  // One unbroken word wider than the line stays on its own line, below the symbol.
  const std::string words = page.frame(600, [&] {
    const RichSpan spans[] = {{"alpha beta gamma delta epsilon", page.context.fonts.body, rgb(0)}};
    size = rich_text(spans, 100);
  });
  EXPECT_LE(size.x, 100);
  EXPECT_GT(size.y, 3 * page.context.fonts.body->FontSize * page.context.fonts.body->Scale);
}

TEST(Spacing, VerticalSpaceIsExactEvenBelowTheItemSpacing) {
  LoggedPage page;
  for (float points : {0.0f, 2.0f, 6.0f, 10.0f, 24.0f}) {
    float gap = 0;
    page.frame(400, [&] {
      ImGui::Dummy(ImVec2(10, 10));
      const float bottom = ImGui::GetItemRectMax().y;
      vertical_space(points);
      ImGui::Dummy(ImVec2(10, 10));
      gap = ImGui::GetItemRectMin().y - bottom;
    });
    EXPECT_FLOAT_EQ(gap, points);
  }
}

TEST(Spacing, TwoPointsAfterEachValueBox) {
  LoggedPage page;
  std::vector<float> fill_ys;  // the value boxes' fill, opaque `field`
  page.frame(800, [&] {
    ImDrawList* list = ImGui::GetWindowDrawList();
    outcome_view(AnswerView{"SOLVED", "", kValues, "", {}, 1, true}, page.context.fonts, light_palette());
    const ImU32 field = to_imgui(light_palette().field);
    for (const ImDrawVert& v : list->VtxBuffer) {
      if (v.col == field) fill_ys.push_back(v.pos.y);
    }
  });
  ASSERT_FALSE(fill_ys.empty());
  std::sort(fill_ys.begin(), fill_ys.end());
  // Going down the fill's vertices: the first box's top corners (radius 8), a long jump to its
  // bottom corners, which span 8 points down to its bottom, then the second box's top. The fill's
  // opaque vertices lie half a pixel inside each box (ImGui's anti-aliased fringe is outside).
  std::size_t i = 1;
  while (i < fill_ys.size() && fill_ys[i] - fill_ys[i - 1] < 10) ++i;
  ASSERT_LT(i, fill_ys.size());
  const float corners_start = fill_ys[i];
  while (i < fill_ys.size() && fill_ys[i] <= corners_start + 8.01f) ++i;
  ASSERT_LT(i, fill_ys.size());
  const float first_bottom = fill_ys[i - 1] + 0.5f, second_top = fill_ys[i] - 0.5f;
  EXPECT_NEAR(second_top - first_bottom, 2, 0.01);
}

TEST(FigureGrid, ColumnsByWidthAndTheNoteOfAMissingImage) {
  struct Case {
    float width;  // of the page, inner width this less the window padding
    std::size_t figures;
    int rows;
  };
  const Case cases[] = {{899 + 2 * 14, 3, 3}, {900 + 2 * 14, 3, 2}, {900 + 2 * 14, 4, 2}, {1200, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    LoggedPage page;
    std::vector<FigureView> figures;
    for (std::size_t i = 0; i < c.figures; ++i) figures.push_back(FigureView{"Figure", "caption", nullptr, 0, 0});
    const std::string text = page.frame(c.width, [&] {
      ImGui::GetStyle().WindowPadding = ImVec2(14, 8);
      figure_grid(figures, page.context.fonts, light_palette());
    });
    EXPECT_NE(text.find("FIGURES FOR THESE INPUTS"), std::string::npos);
    std::size_t notes = 0;
    for (std::size_t at = text.find("This figure could not be drawn."); at != std::string::npos;
         at = text.find("This figure could not be drawn.", at + 1)) {
      ++notes;
    }
    EXPECT_EQ(notes, c.figures);
    int rows = 0;
    page.frame(c.width, [&] { rows = figure_grid(figures, page.context.fonts, light_palette()).rows; });
    EXPECT_EQ(rows, c.rows);
  }
}

// Where the last frame drew a texture: the corners of its vertices, in points.
std::pair<ImVec2, ImVec2> texture_rect(ImTextureID texture) {
  ImVec2 min(1e9f, 1e9f), max(-1e9f, -1e9f);
  const ImDrawData* data = ImGui::GetDrawData();
  for (int l = 0; l < data->CmdListsCount; ++l) {
    const ImDrawList* list = data->CmdLists[l];
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.TextureId != texture) continue;
      for (unsigned i = cmd.IdxOffset; i < cmd.IdxOffset + cmd.ElemCount; ++i) {
        const ImVec2 p = list->VtxBuffer[list->IdxBuffer[i]].pos;
        min = ImVec2(std::min(min.x, p.x), std::min(min.y, p.y));
        max = ImVec2(std::max(max.x, p.x), std::max(max.y, p.y));
      }
    }
  }
  return {min, max};
}

// The grid tells the width in pixels its figures are shown at, and an image drawn at that width is
// shown pixel for pixel on whole pixels of the screen (at 100 % and 150 %), where any other is
// stretched to the figure's size.
TEST(FigureGrid, AnImageOfTheShownWidthLandsPixelForPixel) {
  const auto texture = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(7));
  for (const float pixel_scale : {1.0f, 1.5f}) {
    for (const float width : {1000.0f, 700.0f, 1300.0f}) {
      SCOPED_TRACE(std::to_string(pixel_scale) + " pixels a point, page " + std::to_string(width));
      LoggedPage page;
      ImGui::GetIO().DisplayFramebufferScale = ImVec2(pixel_scale, pixel_scale);
      FigureGridDrawn drawn;
      const FigureView large{"Figure", "caption", texture, 1040, 680, 2.0f};
      page.frame(width, [&] { drawn = figure_grid(std::span(&large, 1), page.context.fonts, light_palette()); }, false);
      const int shown = drawn.pixel_width;
      ASSERT_GT(shown, 0);
      const auto [large_min, large_max] = texture_rect(texture);
      EXPECT_NEAR((large_max.x - large_min.x) * pixel_scale, shown, 1.0f) << "stretched to the shown width";
      EXPECT_LE(shown, 832 * pixel_scale);

      const int height = static_cast<int>(std::ceil(shown * 340.0f / 520.0f));
      const FigureView exact{"Figure", "caption", texture, shown, height, static_cast<float>(shown) / 520.0f};
      page.frame(width, [&] { drawn = figure_grid(std::span(&exact, 1), page.context.fonts, light_palette()); }, false);
      EXPECT_EQ(drawn.pixel_width, shown) << "the width holds once drawn at it";
      const auto [min, max] = texture_rect(texture);
      EXPECT_FLOAT_EQ((max.x - min.x) * pixel_scale, static_cast<float>(shown));
      EXPECT_FLOAT_EQ((max.y - min.y) * pixel_scale, static_cast<float>(height));
      for (const float at : {min.x, min.y}) {
        EXPECT_NEAR(at * pixel_scale, std::round(at * pixel_scale), 1e-3f) << "on a whole pixel";
      }
    }
  }
}

TEST(ButtonLine, ComputeIsDisabledWhileBusy) {
  for (bool busy : {false, true}) {
    LoggedPage page;
    ButtonPresses presses;
    auto draw = [&] { presses = compute_buttons(busy, page.context.fonts, light_palette()); };
    const std::string text = page.frame(800, draw);
    EXPECT_NE(text.find("Runs on this computer, offline."), std::string::npos);
    ImGuiIO& io = ImGui::GetIO();
    // Compute is the first button of the line.
    io.MousePos = ImVec2(14 + 30, 8 + 12);
    page.frame(800, draw);
    io.MouseDown[0] = true;
    page.frame(800, draw);
    io.MouseDown[0] = false;
    page.frame(800, draw);
    EXPECT_EQ(presses.compute, !busy) << busy;
    EXPECT_FALSE(presses.reset);
  }
}

}  // namespace
}  // namespace desk::ui

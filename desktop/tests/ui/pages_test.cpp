// The model overview page and the question readout, in headless frames.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <functional>

#include "support.hpp"

namespace desk::ui {
namespace {

// A page of `width` x 800.
struct Page : UiHarness {
  // Hides the base's frame, so the inner call must stay qualified or it would call itself. The
  // size is set before each frame, so one page can be drawn at several widths.
  void frame(float width, const std::function<void()>& body) {
    size = ImVec2(width, 800);
    UiHarness::frame(body);
  }
};

// Two rows here and one in kGases give the "3 capabilities in 2 topics" that the tests below
// expect; adding a row or a topic changes that text.
const TreeRow kAcids[] = {{"ph_strong_acid", "Strong acid pH"}, {"buffer_ph", "Buffer pH"}};
const TreeRow kGases[] = {{"ideal_gas_pressure", "Ideal gas pressure"}};
const TreeTopic kTopics[] = {{"Acids and bases", kAcids}, {"Gases", kGases}};
const ModelView kModel{"chemistry", "Chemistry", "Physical sciences", "Acids, gases and more.", "1.0.3", kTopics};

TEST(ModelPage, ColumnsAndCounts) {
  // Each threshold is tested from both sides: 719 gives one column and 720 two, 1079 still two and
  // 1080 three. Zero width still gives one column, and 3000 no more than three.
  const std::pair<float, int> columns[] = {{719, 1}, {720, 2}, {1079, 2}, {1080, 3}, {3000, 3}, {0, 1}};
  for (const auto& [available, c] : columns) EXPECT_EQ(topic_columns(available), c) << available;
  EXPECT_EQ(model_counts_line(kModel), "3 capabilities in 2 topics \xC2\xB7 version 1.0.3");
}

TEST(ModelPage, HeadingTopicsAndAChosenTitle) {
  Page page;
  std::optional<std::string_view> chosen;
  auto draw = [&] {
    auto c = model_page(kModel, page.context.fonts, light_palette());
    // Only a frame with a choice writes here, so a later frame that returns nothing does not wipe
    // the title already chosen.
    if (c) chosen = c;
  };
  page.frame(1000, draw);
  page.frame(1000, draw);
  // The model's group is given as "Physical sciences" but is looked for in capitals, as the page
  // draws it.
  for (std::string_view part : {"PHYSICAL SCIENCES", "Chemistry", "Acids, gases and more.",
                                "3 capabilities in 2 topics \xC2\xB7 version 1.0.3", "Acids and bases", "Buffer pH",
                                "Ideal gas pressure"}) {
    EXPECT_NE(page.log.find(part), std::string::npos) << part << " in\n" << page.log;
  }
  // Find the "Buffer pH" link by its text and click it.
  const ImGuiWindow* window = ImGui::FindWindowByName("page");
  ASSERT_NE(window, nullptr);
  ImVec2 target(-1, -1);
  // Click down the first column until a link answers: the first met from the top is the first row.
  ImGuiIO& io = ImGui::GetIO();
  // One click takes three frames: the pointer arrives, the button goes down, then up. ImGui
  // reports a button click on release over the item that took the press, so the pointer stays put
  // throughout. Steps of 4 pixels are meant to be finer than a row, and the loop ends at the first
  // answer.
  for (float y = 0; y < 400 && !chosen; y += 4) {
    io.MousePos = ImVec2(60, y);
    page.frame(1000, draw);
    io.MouseDown[0] = true;
    page.frame(1000, draw);
    io.MouseDown[0] = false;
    page.frame(1000, draw);
    if (chosen) target = io.MousePos;
  }
  ASSERT_TRUE(chosen.has_value());
  // The page returns the row's id, not the title it shows.
  EXPECT_EQ(*chosen, "ph_strong_acid");  // the first link met from the top
  EXPECT_GT(target.y, 0);
}

TEST(QuestionReadout, RoutedPageAndAlternative) {
  Page page;
  const ReadValue read[] = {{"c", "0.10", "M"}};
  const HitView others[] = {{"Buffer pH", "Chemistry", "Acids"}};
  // The question carries a space at each end; the text expected below has neither, and its closing
  // line break pins the trimmed end.
  ReadoutView readout{"Strong acid pH", " What is the pH of a 0.10 M solution of HCl? ", true, false,
                      "Some values were not read.", read, others, true};
  page.frame(900, [&] { question_readout(readout, page.context.fonts, light_palette()); });
  for (std::string_view part : {"Read as:", "Strong acid pH", "Your question: What is the pH of a 0.10 M solution of HCl?\n",
                                "Some values were not read.", "Read from the question: c = 0.10 M.", "Or read as:", "Buffer pH"}) {
    EXPECT_NE(page.log.find(part), std::string::npos) << part << " in\n" << page.log;
  }
  EXPECT_EQ(page.log.find("(your choice)"), std::string::npos);
  EXPECT_EQ(page.log.find("(Chemistry)"), std::string::npos);

  // The message and the read values are still in the view, but a page that was not routed shows
  // neither. With others_same_model false, each alternative names its model.
  readout.routed_page = false;
  readout.others_same_model = false;
  page.frame(900, [&] { question_readout(readout, page.context.fonts, light_palette()); });
  EXPECT_NE(page.log.find("(your choice)"), std::string::npos);
  EXPECT_EQ(page.log.find("Read from the question"), std::string::npos);
  EXPECT_EQ(page.log.find("Some values were not read."), std::string::npos);
  EXPECT_NE(page.log.find("Buffer pH (Chemistry)"), std::string::npos);

  // The message is still set here, so its absence comes from answered alone, while the other two
  // lines go because their lists are empty.
  readout.routed_page = true;
  readout.answered = true;
  readout.read = {};
  readout.others = {};
  page.frame(900, [&] { question_readout(readout, page.context.fonts, light_palette()); });
  EXPECT_EQ(page.log.find("Some values were not read."), std::string::npos);  // an answered route shows no message
  EXPECT_EQ(page.log.find("Read from the question"), std::string::npos);
  EXPECT_EQ(page.log.find("Or read as:"), std::string::npos);
}

// Links of several words stand apart: a dot between two links, none before the first; the same
// in the closest capabilities of a question not read.
TEST(QuestionReadout, LinksAreSeparated) {
  Page page;
  const HitView others[] = {{"Ideal gas law: pressure", "Chemistry", "Gases"},
                            {"Partial pressures in a gas mixture", "Chemistry", "Gases"},
                            {"Molar mass from a gas sample", "Chemistry", "Gases"}};
  const ReadoutView readout{"Combined gas law: final pressure", "q", true, true, "", {}, others, true};
  page.frame(1200, [&] { question_readout(readout, page.context.fonts, light_palette()); });
  // The text runs on from the label, so a dot before the first link would break the match.
  EXPECT_NE(page.log.find("Or read as: Ideal gas law: pressure \xC2\xB7 Partial pressures in a gas mixture \xC2\xB7 "
                          "Molar mass from a gas sample"),
            std::string::npos)
      << page.log;
  page.frame(1200, [&] { ask_failure_view("q", "m", others, page.context.fonts, light_palette()); });
  // These links name their model although all three share one.
  EXPECT_NE(page.log.find("Closest capabilities: Ideal gas law: pressure (Chemistry) \xC2\xB7 Partial"), std::string::npos)
      << page.log;
}

}  // namespace
}  // namespace desk::ui

// The window's keys over a long session: Ctrl+K takes the keys to the search box whatever held
// them, and quick presses in the search results each move one row; and the routed page's message,
// which asks only for the inputs its form still lacks.
#include "support.hpp"

#include "search/search.hpp"

namespace desk::window {
namespace {

using Keys = WindowFrames;

// Whether the search box holds the keyboard: a text field of the side panel is being edited.
bool search_box_typing() {
  const ImGuiWindow* side = ImGui::FindWindowByName("##side-panel");
  return GImGui->ActiveId != 0 && GImGui->InputTextState.ID == GImGui->ActiveId && side != nullptr &&
         GImGui->ActiveIdWindow == side;
}

TEST_F(Keys, QuickDownPressesInOneFrameEachMoveOneRowAndEnterOpensThatRow) {
  run_jobs_at_once = true;
  frames(2);
  tap(ui::kKeyK, true);
  type("gas");
  const std::vector<SearchHit> hits = keyword_search(app.services.search, "gas", 60);
  ASSERT_GE(hits.size(), 5u);
  // Three presses between two frames, then one more in a frame of its own.
  for (int i = 0; i < 3; ++i) ui::count_key_press(ui::kKeyDown);
  tap(ui::kKeyDown);
  EXPECT_EQ(app.highlighted_hit, 3u);
  tap(ui::kKeyDown);
  EXPECT_EQ(app.highlighted_hit, 4u);
  tap(kEnter);
  ASSERT_NE(app.page(), nullptr);
  EXPECT_EQ(app.page()->capability_id, hits[4].capability_id);
}

// A session as a user has it: questions that leave a field to fill, fields typed into and left with
// Tab and Shift+Tab, searches opened with Enter, Esc; after each step Ctrl+K must take the keys to
// the search box, whatever held them, and the typed text must go there and nowhere else.
TEST_F(Keys, CtrlKTakesTheKeysToTheSearchBoxThroughoutALongSession) {
  run_jobs_at_once = true;
  app.services.compute = engine_job_compute();
  constexpr int kTab = 258;
  const char* questions[] = {"What is the pH of a buffer of 0.10 M acetic acid and sodium acetate?",
                             "What is the pressure of 2 mol of gas?", "What is the pH of a 0.10 M solution of formic acid?"};
  frames(2);
  auto check_ctrl_k = [&](const std::string& step) {
    const CapabilityPage* page = app.page();
    const std::vector<FormRow> rows_before = page != nullptr ? page->form.rows : std::vector<FormRow>();
    app.search_text.clear();
    tap(ui::kKeyK, true);
    EXPECT_TRUE(search_box_typing()) << step;
    type("q");
    EXPECT_EQ(app.search_text, "q") << step;
    if (app.page() != nullptr && app.page() == page) {
      for (std::size_t i = 0; i < rows_before.size(); ++i) EXPECT_EQ(app.page()->form.rows[i].value, rows_before[i].value) << step;
    }
    tap(ui::kKeyEscape);
  };
  for (int round = 0; round < 12; ++round) {
    const std::string name = "round " + std::to_string(round);
    // A question that routes and leaves a field with the keys.
    app.ask_text = questions[round % 3];
    ask_question(app);
    frames(2);
    check_ctrl_k(name + ": after a question");
    // Into a field, typed, then Tab and Shift+Tab.
    if (app.page() != nullptr && !app.page()->form.rows.empty()) {
      app.focus_input = app.page()->form.rows.front().key;
      frames(2);
      type("5");
      tap(kTab);
      tap(kTab, false, true);
      check_ctrl_k(name + ": after Tab and Shift+Tab in the form");
      app.focus_input = app.page()->form.rows.front().key;
      frames(2);
      tap(kEnter);
      check_ctrl_k(name + ": after Enter in a field");
    }
    // A search opened with Down and Enter.
    tap(ui::kKeyK, true);
    type(round % 2 == 0 ? "ph" : "gas");
    tap(ui::kKeyDown);
    tap(kEnter);
    frames(2);
    check_ctrl_k(name + ": after a search opened a page");
    // Ctrl+K in the very frame a question's field asks for the keys: the later key wins.
    app.ask_text = questions[(round + 1) % 3];
    ask_question(app);
    check_ctrl_k(name + ": in the frame a field asks for the keys");
  }
}

// A question the reader could not answer whole, whose form the page fills by the units of the
// question's values: the red message asks only for what is still empty.
TEST_F(Keys, TheRoutedPageAsksOnlyForTheInputsStillEmpty) {
  struct Case {
    const char* question;
    const char* capability;
  };
  const Case cases[] = {
      {"What is the pressure of 2 mol of gas in 10 L at 25 \u00B0C?", "ideal_gas_pressure"},
      {"V1 = 4.0 L, T1 = 300 K at constant pressure, and the temperature is raised by 60 K. Find the final volume.",
       "charles_final_volume"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    app.ask_text = c.question;
    ask_question(app);
    frame();
    ASSERT_NE(app.page(), nullptr);
    ASSERT_EQ(app.page()->capability_id, c.capability);
    ASSERT_TRUE(drew("Read as:"));
    const std::size_t needs = log.find("it needs: ");
    if (needs == std::string::npos) continue;
    const std::size_t end = log.find_first_of(");", needs);
    std::string named = log.substr(needs + 10, end - needs - 10);
    for (std::size_t at = 0; at <= named.size();) {
      const std::size_t comma = std::min(named.find(", ", at), named.size());
      const std::string key = named.substr(at, comma - at);
      for (const FormRow& row : app.page()->form.rows) {
        if (row.key == key) {
          EXPECT_TRUE(ui::is_blank(row.value)) << key << " is asked for but holds " << row.value;
        }
      }
      at = comma + 2;
    }
  }
}

}  // namespace
}  // namespace desk::window

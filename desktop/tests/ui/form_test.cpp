// The form card: rows shown around the target, the drop-down texts, typing into a focused field
// and Enter asking for a computation.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <functional>

#include "ui/backend.hpp"
#include "ui/ui_internal.hpp"
#include "support.hpp"

namespace desk::ui {
namespace {

// Holds the strings behind a four-row form and checks the form's text helpers and its behaviour
// when drawn. The rows point into the fixture's values and units, so typing in the drawn form
// changes the fixture directly, and the fixture must outlive its rows. The first test calls the
// helpers without drawing; the second runs frames in a headless context, feeding input between
// them and reading back the logged text.
struct FormFixture {
  std::string values[4] = {"0.1", "0.2", "", "true"};
  std::string units[4] = {"mol/L", "mol/L", "", ""};
  std::vector<std::string> choices{"strong", "weak"};
  std::vector<FormRowView> rows() {
    return {
        {"c_acid", "acid concentration", "mol/L", "number", {}, true, &values[0], &units[0], {}},
        {"c_base", "base concentration", "mol/L", "number", {}, true, &values[1], &units[1], {}},
        {"kind", "acid kind", "", "choice", choices, false, &values[2], &units[2], {}},
        {"exact", "exact arithmetic", "1", "boolean", {}, true, &values[3], &units[3], {}},
    };
  }
};

TEST(FormRows, ShownRowsAndTexts) {
  FormFixture form;
  const auto rows = form.rows();
  EXPECT_EQ(shown_rows(rows, std::nullopt), (std::vector<std::size_t>{0, 1, 2, 3}));
  // Only the row named as target is dropped, here index 1; a name that matches no row drops
  // nothing.
  EXPECT_EQ(shown_rows(rows, std::string_view("c_base")), (std::vector<std::size_t>{0, 2, 3}));
  EXPECT_EQ(shown_rows(rows, std::string_view("nothing")), (std::vector<std::size_t>{0, 1, 2, 3}));
  EXPECT_TRUE(shows_unit("mol/L"));
  EXPECT_FALSE(shows_unit("1"));
  EXPECT_FALSE(shows_unit(""));
  // The bytes E2 80 94 are an em dash in UTF-8. The flag matters only while no choice is made.
  EXPECT_EQ(choice_shown_text("", false), "\xE2\x80\x94 default \xE2\x80\x94");
  EXPECT_EQ(choice_shown_text("", true), "\xE2\x80\x94 choose \xE2\x80\x94");
  EXPECT_EQ(choice_shown_text("weak", true), "weak");
  EXPECT_EQ(target_shown_text(rows, std::string("c_base")), "c_base \xE2\x80\x94 base concentration");
  // A target without a row falls back to its own name.
  EXPECT_EQ(target_shown_text(rows, std::string("gone")), "gone");
  EXPECT_EQ(target_shown_text(rows, std::string("")), "");
  EXPECT_EQ(target_shown_text(rows, std::nullopt), "");
}

TEST(FormCard, TypingAndEnterAskForAComputation) {
  HeadlessContext context;
  FormFixture form;
  const auto rows = form.rows();
  std::optional<std::string> target = "c_base";
  FormRequests requests;
  int computes = 0;
  std::optional<std::string_view> focus = "c_acid";
  std::string log;
  auto frame = [&] {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(1000, 700));
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    ImGui::LogToBuffer();
    requests = form_view("buffer_ph", rows, true, target, false, false, focus, context.fonts, light_palette());
    // Read before LogFinish, which clears ImGui's log buffer.
    log = logged_text();
    ImGui::LogFinish();
    ImGui::End();
    ImGui::Render();
    // Drops typed characters so that each is delivered to one frame only.
    ImGui::GetIO().InputQueueCharacters.resize(0);
    // Summed over frames because requests is overwritten by each one.
    computes += requests.compute ? 1 : 0;
    focus.reset();  // a focus request lasts one frame
  };
  frame();
  frame();
  for (std::string_view part : {"Compute", "Choose the quantity to find", "Find", "c_base \xE2\x80\x94 base concentration",
                                "acid concentration", "acid kind (optional)", "Runs on this computer, offline."}) {
    EXPECT_NE(log.find(part), std::string::npos) << part << " in\n" << log;
  }
  // The name also stands in the Find text, so the search includes the line break that would end a
  // row label.
  EXPECT_EQ(log.find("base concentration\n"), std::string::npos);  // the target is not an input row
  ASSERT_NE(ImGui::GetActiveID(), 0u);                             // c_acid took the focus
  ImGui::GetIO().AddInputCharactersUTF8("5");
  frame();
  EXPECT_EQ(form.values[0], "5");  // a field focused on request has its text selected: typing replaces it
  EXPECT_EQ(computes, 0);
  // Held for one frame and released for the next, so the count shows that one press asks for
  // exactly one computation.
  ImGui::GetIO().KeysDown[kKeyEnter] = true;
  frame();
  ImGui::GetIO().KeysDown[kKeyEnter] = false;
  frame();
  EXPECT_EQ(computes, 1);
  EXPECT_EQ(ImGui::GetActiveID(), 0u);
}

}  // namespace
}  // namespace desk::ui

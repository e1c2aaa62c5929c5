// The page's scroll in the smallest window at 150 % (1140 x 780 pixels: 760 x 520 points): a question
// typed into the ask box and asked shows the field the page focuses with the note under it, and the
// region of the reader's reasons says that more follows and hands the wheel to the page at its end.
#include "support.hpp"

namespace desk::window {
namespace {

class Small : public WindowFrames {
 protected:
  Small() : WindowFrames(ImVec2(760, 520)) {}

  static ImGuiWindow* central() { return ImGui::FindWindowByName("##central-panel"); }
  // The screen rectangle of the item that holds the keyboard (ImGui keeps it relative to the
  // content's origin).
  static ImRect focused_field() {
    const ImGuiWindow* page = central();
    ImRect rect = page->NavRectRel[ImGuiNavLayer_Main];
    rect.Translate(page->DC.CursorStartPos);
    return rect;
  }
  // The heights at which the page's last frame drew text of a colour, in the panel's own draw list.
  static std::vector<float> ink_heights(ui::Color color) {
    const ImU32 ink = IM_COL32(color.r, color.g, color.b, color.a);
    std::vector<float> heights;
    for (const ImDrawVert& vertex : central()->DrawList->VtxBuffer) {
      if (vertex.col == ink) heights.push_back(vertex.pos.y);
    }
    return heights;
  }
  // How far below the focused field its note reaches: measured with the field at the panel's top,
  // as the note's lowest red ink above the next row's key (in the accent colour).
  float note_depth() {
    ImGuiWindow* page = central();
    const ImRect field = focused_field();
    ImGui::SetScrollY(page, page->Scroll.y + field.Min.y - page->InnerRect.Min.y - 10);
    frames(2);
    const ImRect moved = focused_field();
    float next_key = page->InnerRect.Max.y;
    for (float y : ink_heights(ui::light_palette().accent)) {
      if (y > moved.Max.y) next_key = std::min(next_key, y);
    }
    float lowest = moved.Max.y;
    for (float y : ink_heights(ui::light_palette().bad)) {
      if (y > moved.Max.y && y < next_key) lowest = std::max(lowest, y);
    }
    return lowest - moved.Max.y;
  }
  // The Ask button, right of the ask box that holds the keys.
  static ImVec2 ask_button() {
    const ImGuiWindow* top = ImGui::FindWindowByName("##top-bar");
    ImRect box = top->NavRectRel[ImGuiNavLayer_Main];
    box.Translate(top->DC.CursorStartPos);
    return ImVec2(box.Max.x + ImGui::GetStyle().ItemSpacing.x + 12, box.GetCenter().y);
  }
  void click_ask_box() {
    const ImGuiWindow* top = ImGui::FindWindowByName("##top-bar");
    ASSERT_NE(top, nullptr);
    click(ImVec2(250, top->Pos.y + top->Size.y / 2));
    ASSERT_TRUE(typing());
  }
};

// ImGui scrolls to a field that takes the keys as the next frame begins, just far enough to show the
// field: after the page's own scroll to the field and its note, which it would undo.
TEST_F(Small, AQuestionTypedAndAskedShowsTheFocusedFieldWithItsNote) {
  run_jobs_at_once = true;
  struct Case {
    const char* question;
    bool button;  // asked with the Ask button, else with Enter
  };
  const Case cases[] = {
      {"A balloon holds 1.5 L of helium at 20 \u00B0C and 40 \u00B0C. What is its volume if the pressure stays the same?", false},
      {"What is the pressure of 2 mol of gas in 10 L?", true},
      {"A gas at 300 K occupies 4.0 L. The temperature is raised by 60 K at constant pressure. What is the new volume?", false},
  };
  frames(2);
  // From the home page, then each from the page of the question before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    app.ask_text.clear();
    click_ask_box();
    type(c.question);
    if (c.button) {
      click(ask_button());
    } else {
      tap(kEnter);
    }
    frames(2);
    ASSERT_NE(app.page(), nullptr);
    ASSERT_TRUE(app.ask_route);
    ASSERT_FALSE(app.ask_route->answered);
    ASSERT_TRUE(typing()) << "a field of the form holds the keys";
    const ImGuiWindow* page = central();
    ASSERT_GT(page->Scroll.y, 0.0f) << "the field lies below the page's first view";
    const ImRect field = focused_field();
    EXPECT_GE(field.Min.y, page->InnerRect.Min.y);
    EXPECT_LE(field.Max.y, page->InnerRect.Max.y);
    const float below = page->InnerRect.Max.y - field.Max.y;
    const float depth = note_depth();
    EXPECT_GT(depth, 0.0f) << "the field has a note";
    EXPECT_GE(below, depth) << "the note reaches " << depth << " below the field; the window shows " << below;
  }
}

// Reasons longer than their region: its last line says that more follows until the region shows its
// end; the wheel over it scrolls the region, then, at its end, the page, and back up the same way.
TEST_F(Small, TheReasonsRegionSaysMoreFollowsAndHandsTheWheelToThePageAtItsEnds) {
  open_answered("buffer_ph");
  app.page()->form.rows[0].value = "0.2";  // values from the question, not the worked example
  AskRoute route;
  route.hit = make_hit(kChemistryId, "buffer_ph", "", "", 1.0f);
  for (int i = 1; i <= 24; ++i) route.message += "reason " + std::to_string(i) + " of the reading; ";
  route.message += "the last reason.";
  app.ask_text = "pH of the buffer?";
  app.ask_route = std::move(route);
  app.routed = CapabilityRef{kChemistryId, "buffer_ph"};
  frames(2);
  ImGuiWindow* region = nullptr;
  for (ImGuiWindow* w : GImGui->Windows) {
    if (std::string_view(w->Name).find("##scrolled") != std::string_view::npos) region = w;
  }
  ASSERT_NE(region, nullptr) << "the reasons scroll in a region";
  ASSERT_GT(region->ScrollMax.y, 0.0f);
  EXPECT_TRUE(drew(ui::kMoreBelow)) << log;
  ImGuiWindow* page = central();
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = region->InnerRect.GetCenter();
  // One wheel notch a frame, as a user turns it; the region's and the page's scroll after each.
  auto turn = [&](float notches) {
    io.MouseWheel = notches;
    frame();
    return std::make_pair(region->Scroll.y, page->Scroll.y);
  };
  int notches = 0;
  std::pair<float, float> at{0, 0};
  while (at.first < region->ScrollMax.y && notches < 40) {
    at = turn(-1);
    ++notches;
    EXPECT_EQ(at.second, 0.0f) << "the page keeps still while the region scrolls";
  }
  ASSERT_EQ(at.first, region->ScrollMax.y) << "the wheel takes the region to its end";
  EXPECT_FALSE(drew(ui::kMoreBelow)) << "at its end nothing more follows";
  at = turn(-1);
  EXPECT_EQ(at.first, region->ScrollMax.y);
  EXPECT_GT(at.second, 0.0f) << "at the region's end the wheel scrolls the page";
  const float page_scrolled = at.second;
  // Back up: the region first, then at its top the page.
  at = turn(1);
  EXPECT_LT(at.first, region->ScrollMax.y);
  EXPECT_EQ(at.second, page_scrolled);
  for (int i = 0; i < notches && at.first > 0; ++i) at = turn(1);
  ASSERT_EQ(at.first, 0.0f);
  EXPECT_TRUE(drew(ui::kMoreBelow));
  at = turn(1);
  EXPECT_LT(at.second, page_scrolled) << "at the region's top the wheel scrolls the page back";
}

}  // namespace
}  // namespace desk::window

// Frames of a headless ImGui context with synthetic input: the global shortcuts, the panels, the
// framed cards, the About window's texts, the fonts and the formula painter; and the platform
// parts that need no display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <imgui_internal.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>

#include "embedded.hpp"
#include "fonts/fonts.hpp"
#include "json/json.hpp"
#include "ui/backend.hpp"
#include "ui/ui_internal.hpp"
#include "version/version.hpp"

namespace desk::ui {
namespace {

// A headless context that runs frames; keys are held between frames until released.
struct Frames {
  HeadlessContext context;
  void frame(const std::function<void()>& body) {
    ImGui::NewFrame();
    body();
    ImGui::Render();
    ImGuiIO& io = ImGui::GetIO();
    io.InputQueueCharacters.resize(0);
  }
  void idle(int n = 1) {
    for (int i = 0; i < n; ++i) frame([] {});
  }
  void press(int key, bool ctrl = false, bool shift = false) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeysDown[key] = true;
    io.KeyCtrl = ctrl;
    io.KeyShift = shift;
  }
  void release_all() {
    ImGuiIO& io = ImGui::GetIO();
    for (bool& down : io.KeysDown) down = false;
    io.KeyCtrl = io.KeyShift = io.KeyAlt = false;
  }
};

// A window holding one text field, focused when `focus`.
void field_window(std::string& text, bool focus) {
  ImGui::Begin("fields");
  if (focus) ImGui::SetKeyboardFocusHere();
  char buffer[64] = {};
  text.copy(buffer, sizeof buffer - 1);
  if (ImGui::InputText("##field", buffer, sizeof buffer)) text = buffer;
  ImGui::End();
}

TEST(Shortcuts, KeysOfOneFrame) {
  struct Case {
    const char* name;
    int key;
    bool ctrl, shift;
    bool capability_page;
    bool field_focused;  // a text field held the focus in the frame before
    bool focus_search, compute;
    bool key_left_for_widgets;
  };
  const Case cases[] = {
      {"Ctrl+K", kKeyK, true, false, false, false, true, false, false},
      {"Ctrl+Shift+K", kKeyK, true, true, true, false, true, false, false},
      {"K alone", kKeyK, false, false, true, false, false, false, true},
      {"Ctrl+K in a field", kKeyK, true, false, true, true, true, false, false},
      {"Enter on a capability page", kKeyEnter, false, false, true, false, false, true, true},
      {"keypad Enter on a capability page", kKeyPadEnter, false, false, true, false, false, true, true},
      {"Enter on the home page", kKeyEnter, false, false, false, false, false, false, true},
      {"Enter while a field has the focus", kKeyEnter, false, false, true, true, false, false, true},
      {"Ctrl+Enter on a capability page", kKeyEnter, true, false, true, false, false, true, false},
      {"Ctrl+Enter in a field", kKeyEnter, true, false, true, true, false, true, false},
      {"Ctrl+Enter on the home page", kKeyEnter, true, false, false, false, false, true, false},
      {"Escape", kKeyEscape, false, false, true, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frames f;
    std::string text;
    f.frame([&] { field_window(text, false); });  // the window appears
    f.frame([&] { field_window(text, c.field_focused); });
    f.frame([&] { field_window(text, false); });
    ASSERT_EQ(ImGui::GetActiveID() != 0, c.field_focused);
    f.press(c.key, c.ctrl, c.shift);
    Shortcuts got;
    bool seen_after = false;
    f.frame([&] {
      got = read_shortcuts(c.capability_page);
      seen_after = ImGui::IsKeyPressed(c.key, true);
      field_window(text, false);
    });
    EXPECT_EQ(got.focus_search, c.focus_search);
    EXPECT_EQ(got.compute, c.compute);
    EXPECT_EQ(seen_after, c.key_left_for_widgets);
  }
}

// The event loop's pace over headless frames, as the window's loop runs them: its waits, the
// frames that follow an event, and the keyboard focus they carry.
struct PacedLoop {
  Frames frames;
  FramePacing pacing;
  std::string text;
  void frame(bool focus) {
    frames.frame([&] { field_window(text, focus); });
    pacing.drawn(false, keyboard_focus_moving());
  }
  // Frames without input until the loop would sleep, the field asked for the keys in the one
  // numbered `focus_in` (from 0); the wait it then sleeps in, and the frames it drew.
  std::pair<FramePacing::Wait, int> until_sleep(int focus_in = -1) {
    for (int n = 0; n < 100; ++n) {
      const FramePacing::Wait wait = pacing.next_wait(ImGui::GetIO().WantTextInput);
      if (wait != FramePacing::Wait::Poll) return {wait, n};
      pacing.woken(false);
      frame(n == focus_in);
    }
    return {FramePacing::Wait::Poll, 100};  // it never sleeps
  }
  // An input event: it ends a sleep, or comes while frames follow one another; the frame after it.
  void event(bool focus = false) {
    (void)pacing.next_wait(ImGui::GetIO().WantTextInput);
    pacing.woken(true);
    frame(focus);
  }
  bool field_has_keys() const { return GImGui->ActiveId != 0 && GImGui->InputTextState.ID == GImGui->ActiveId; }
};

// Whichever frame after an event asks a field for the keys (Ctrl+K may come between any two), the
// loop draws frames until it knows the field has them, and then sleeps until the field's text
// cursor blinks, not until another event: ImGui carries a focus request out, and says that a field
// took the keys, only in the frames after the one that asked.
TEST(EventLoop, AFieldAskedForTheKeysHasThemBeforeTheLoopSleeps) {
  for (int asked_in = -1; asked_in < FramePacing::kSettleFrames; ++asked_in) {
    SCOPED_TRACE(asked_in < 0 ? std::string("in the event's frame") : "in frame " + std::to_string(asked_in) + " after it");
    PacedLoop loop;
    ASSERT_EQ(loop.until_sleep().first, FramePacing::Wait::ForEvent);
    loop.event(asked_in < 0);
    const auto [wait, frames] = loop.until_sleep(asked_in);
    EXPECT_EQ(wait, FramePacing::Wait::ForCursor) << frames << " frames";
    EXPECT_TRUE(ImGui::GetIO().WantTextInput);
    EXPECT_TRUE(loop.field_has_keys());
    EXPECT_GE(frames, FramePacing::kSettleFrames);
    // Esc gives the keys up: the loop knows it before it sleeps, until the next event.
    ImGui::GetIO().KeysDown[kKeyEscape] = true;
    loop.event();
    ImGui::GetIO().KeysDown[kKeyEscape] = false;
    EXPECT_EQ(loop.until_sleep().first, FramePacing::Wait::ForEvent);
    EXPECT_FALSE(ImGui::GetIO().WantTextInput);
    EXPECT_FALSE(loop.field_has_keys());
  }
}

// An input event that comes while frames follow one another has its own frames to settle; a
// wake-up by the cursor's time alone draws one frame; an animation polls until it ends and then
// settles.
TEST(EventLoop, EveryEventHasItsFramesToSettle) {
  using Wait = FramePacing::Wait;
  for (int at = 0; at < FramePacing::kSettleFrames; ++at) {
    FramePacing pacing;
    for (int n = 0; n < at; ++n) ASSERT_EQ(pacing.next_wait(false), Wait::Poll);
    EXPECT_EQ(pacing.next_wait(false), Wait::Poll);
    pacing.woken(true);  // input in this poll
    pacing.drawn(false, false);
    int polls = 0;
    while (pacing.next_wait(false) == Wait::Poll) ++polls;
    EXPECT_EQ(polls, FramePacing::kSettleFrames) << at;
  }
  FramePacing pacing;
  while (pacing.next_wait(true) == Wait::Poll) pacing.drawn(false, false);
  pacing.woken(false);  // the cursor's time
  pacing.drawn(false, false);
  EXPECT_EQ(pacing.next_wait(true), Wait::ForCursor);
  pacing.woken(false);
  pacing.drawn(true, false);  // a spinner turns
  for (int n = 0; n < 10; ++n) {
    EXPECT_EQ(pacing.next_wait(false), Wait::Poll);
    pacing.drawn(true, false);
  }
  pacing.drawn(false, false);  // it ends
  int polls = 0;
  while (pacing.next_wait(false) == Wait::Poll) ++polls;
  EXPECT_EQ(polls, FramePacing::kSettleFrames);
}

TEST(Shortcuts, HeldEnterComputesOncePerRepeatedPress) {
  Frames f;
  f.idle(2);
  f.press(kKeyEnter);
  int computes = 0;
  // A second's frames at 60 a second: the first press and the key repeats that fall in them.
  for (int i = 0; i < 60; ++i) f.frame([&] { computes += read_shortcuts(true).compute ? 1 : 0; });
  const ImGuiIO& io = ImGui::GetIO();
  const int repeats = static_cast<int>((1.0f - io.KeyRepeatDelay) / io.KeyRepeatRate);
  EXPECT_GE(computes, 1 + repeats - 1);
  EXPECT_LE(computes, 1 + repeats + 1);
  // A consumed Ctrl+K does not come back while K stays held.
  f.release_all();
  f.press(kKeyK, true);
  int focus = 0;
  for (int i = 0; i < 10; ++i) f.frame([&] { focus += read_shortcuts(false).focus_search ? 1 : 0; });
  EXPECT_EQ(focus, 1);
}

TEST(Panels, LayoutOfTheWindow) {
  Frames f;
  PanelLayout layout;
  const Palette& p = light_palette();
  auto draw = [&] {
    begin_top_bar(layout, p);
    ImGui::Button("About");
    end_top_bar(layout);
    begin_side_panel(layout, p);
    ImGui::TextUnformatted("search");
    end_side_panel(layout, p);
    begin_central_panel(layout, p);
    ImGui::TextUnformatted("page");
    end_central_panel();
  };
  for (int i = 0; i < 3; ++i) f.frame(draw);
  const ImGuiWindow* top = ImGui::FindWindowByName("##top-bar");
  const ImGuiWindow* side = ImGui::FindWindowByName("##side-panel");
  const ImGuiWindow* central = ImGui::FindWindowByName("##central-panel");
  ASSERT_TRUE(top && side && central);
  EXPECT_EQ(top->Size.x, 1320);
  EXPECT_GT(layout.top_height, 26 + 2 * 9 - 1);  // the button and the bar's margins
  EXPECT_LT(layout.top_height, 80);
  EXPECT_EQ(side->Pos.y, layout.top_height);
  EXPECT_EQ(side->Size.x, kSideDefault);
  EXPECT_EQ(side->Size.y, 860 - layout.top_height);
  EXPECT_EQ(central->Pos.x, kSideDefault);
  EXPECT_EQ(central->Size.x, 1320 - kSideDefault);
  EXPECT_EQ(central->WindowPadding.x, 20);
  EXPECT_EQ(central->WindowPadding.y, 14);
  EXPECT_EQ(side->WindowPadding.x, 12);

  // Dragging the side panel's edge far to the right stops at 560.
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = ImVec2(kSideDefault - 2, 400);
  f.frame(draw);
  io.MouseDown[0] = true;
  f.frame(draw);
  for (int x = 400; x <= 1000; x += 100) {
    io.MousePos = ImVec2(static_cast<float>(x), 400);
    f.frame(draw);
  }
  EXPECT_EQ(layout.side_width, kSideMax);
  for (int x = 900; x >= 0; x -= 100) {
    io.MousePos = ImVec2(static_cast<float>(x), 400);
    f.frame(draw);
  }
  EXPECT_EQ(layout.side_width, kSideMin);
  io.MouseDown[0] = false;
  f.frame(draw);
}

TEST(Widgets, FramesNestWithinTheirMargins) {
  Frames f;
  ImVec2 outer_min, outer_max, inner_min, inner_max, text_max;
  f.frame([&] {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(600, 400));
    ImGui::Begin("page");
    begin_frame("card", Frame{16, 16, 10, rgb(0xffffff), rgb(0xe0dee8), std::nullopt});
    ImGui::TextUnformatted("title");
    begin_frame("box", Frame{14, 10, 8, rgb(0xfaf9fc), rgb(0xe0dee8), std::nullopt});
    ImGui::TextWrapped("%s", std::string(400, 'x').c_str());
    text_max = ImGui::GetItemRectMax();
    end_frame();
    inner_min = ImGui::GetItemRectMin();
    inner_max = ImGui::GetItemRectMax();
    end_frame();
    outer_min = ImGui::GetItemRectMin();
    outer_max = ImGui::GetItemRectMax();
    ImGui::End();
  });
  EXPECT_GE(inner_min.x, outer_min.x + 16);
  EXPECT_LE(inner_max.x, outer_max.x - 16);
  EXPECT_LE(inner_max.y, outer_max.y - 16 + 0.5f);
  EXPECT_LE(text_max.x, inner_max.x - 14 + 0.5f);  // wrapped within the inner margin
  EXPECT_GT(text_max.y, inner_min.y + 40);         // so it takes several lines
}

// The text of ImGui's log with its line breaks read as spaces: the log writes a line break as
// "\n", and as "\r\n" in the Windows build (IM_NEWLINE), where the notices' wrapped sentences
// would otherwise read "word\r next".
std::string log_line_breaks_as_spaces(std::string_view text) {
  std::string flat;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    flat += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
  }
  return flat;
}

// Every text the frames draw, through ImGui's log.
std::string drawn_text(Frames& f, const std::function<void()>& body) {
  std::string text;
  f.frame([&] {
    ImGui::SetNextWindowSize(ImVec2(420, 0));
    ImGui::Begin("log");
    ImGui::LogToClipboard();
    body();
    ImGui::LogFinish();
    text = ImGui::GetClipboardText();
    ImGui::End();
  });
  return text;
}

TEST(About, WindowShowsEveryLine) {
  Frames f;
  const CatalogueModelCounts chemistry{10, 103, "1.0.3"};
  const std::string text = drawn_text(f, [&] {
    about_window(f.context.fonts, "NORVEL Chemistry", std::span(&chemistry, 1), rgb(0x6b6878), rgb(0xe0306f));
  });
  const std::string version_line = "Version " + std::string(kProgramVersion);
  for (std::string_view line : {std::string_view("NORVEL Chemistry"), std::string_view(version_line),
                                std::string_view("103 capabilities in 10 topics (model version 1.0.3)."),
                                kOfflineLine, kKeyboardLine, std::string_view("Fonts: DejaVu (Bitstream Vera licence).")}) {
    // Lines wrap at the window's width: compare with the line breaks taken out.
    const std::string flat = log_line_breaks_as_spaces(text);
    std::string words(line);
    EXPECT_NE(flat.find(words.substr(0, 30)), std::string::npos) << line << "\nin:\n" << text;
  }
}

TEST(About, WindowOpensAndItsCloseButtonCloses) {
  Frames f;
  bool open = false;
  auto draw = [&] { about_frame(f.context.fonts, "NORVEL Chemistry", {}, light_palette(), open); };
  f.frame(draw);
  EXPECT_EQ(ImGui::FindWindowByName("About NORVEL Chemistry###about"), nullptr);
  open = true;
  f.idle();
  for (int i = 0; i < 3; ++i) f.frame(draw);
  const ImGuiWindow* window = ImGui::FindWindowByName("About NORVEL Chemistry###about");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Active || window->WasActive);
  EXPECT_EQ(window->Size.x, 420);
  EXPECT_NEAR(window->Pos.x + window->Size.x / 2, 660, 1);  // centred
  // A click on the close button at the right end of the title bar.
  ImGuiIO& io = ImGui::GetIO();
  const ImRect title = window->TitleBarRect();
  io.MousePos = ImVec2(title.Max.x - ImGui::GetStyle().FramePadding.x - ImGui::GetFontSize() * 0.5f,
                       (title.Min.y + title.Max.y) / 2);
  f.frame(draw);
  io.MouseDown[0] = true;
  f.frame(draw);
  io.MouseDown[0] = false;
  f.frame(draw);
  EXPECT_FALSE(open);
}

// The notices open from the About window into a scrolled region; scrolled through, it shows a
// sentence of every part's licence, the GNU licences, the fonts' licence and the Windows program's
// other revisions.
TEST(About, NoticesOpenAndScrollThroughEveryLicence) {
  Frames f;
  bool open = true;
  std::string text;
  auto draw = [&] {
    ImGui::LogToClipboard();
    about_frame(f.context.fonts, "NORVEL Chemistry", {}, light_palette(), open);
    ImGui::LogFinish();
    text = ImGui::GetClipboardText();
  };
  for (int i = 0; i < 3; ++i) f.frame(draw);
  ImGuiWindow* about = ImGui::FindWindowByName("About NORVEL Chemistry###about");
  ASSERT_NE(about, nullptr);
  EXPECT_NE(text.find(kNoticesHeader), std::string::npos) << text;
  const auto notices_child = [&]() -> ImGuiWindow* {
    for (ImGuiWindow* w : GImGui->Windows)
      if (w->ParentWindow == about && (w->Flags & ImGuiWindowFlags_ChildWindow) && w->Active) return w;
    return nullptr;
  };
  EXPECT_EQ(notices_child(), nullptr);  // closed at first
  // A click on the section's header, the window's last item, opens it.
  ImGuiIO& io = ImGui::GetIO();
  const ImRect window_rect = about->Rect();
  io.MousePos = ImVec2((window_rect.Min.x + window_rect.Max.x) / 2, window_rect.Max.y - about->WindowPadding.y - 8);
  f.frame(draw);
  io.MouseDown[0] = true;
  f.frame(draw);
  io.MouseDown[0] = false;
  f.frame(draw);
  f.frame(draw);
  ImGuiWindow* child = notices_child();
  ASSERT_NE(child, nullptr) << "the notices did not open";
  EXPECT_GE(child->Size.y, 120);
  EXPECT_LE(child->Size.y, 320);
  EXPECT_LE(about->Rect().Max.y, 860);  // the About window still within the window
  // Scrolled through by the wheel over the region, half its height a frame at the most.
  io.MousePos = child->Rect().GetCenter();
  std::vector<std::string> seen;
  const auto keep = [&] {
    seen.push_back(log_line_breaks_as_spaces(text));
  };
  keep();
  float last = -1;
  for (int i = 0; i < 5000 && child->Scroll.y != last; ++i) {
    last = child->Scroll.y;
    io.MouseWheel = -1;
    f.frame(draw);
    keep();
  }
  EXPECT_EQ(child->Scroll.y, child->ScrollMax.y);
  EXPECT_GT(seen.size(), 100u);  // long enough to need its scroll bar
  for (const char* sentence : {
           // DejaVu, Dear ImGui, GLFW, stb, cairo, pixman, libpng, zlib, expat, FreeType, PCRE2,
           // GMP, MPFR, ICU, the MinGW-w64 runtime
           "Bitstream Vera is a trademark of Bitstream, Inc.",
           "Copyright (c) 2014-2021 Omar Cornut",
           "2006-2019 Camilla L\xC3\xB6wy",
           "This is free and unencumbered software released into the public domain.",
           "Every source file in the implementation of cairo is available to be redistributed and/or modified",
           "The above copyright notice and this permission notice (including the next paragraph) shall be included",
           "This Copyright notice may not be removed or altered from any source or altered source distribution.",
           "3. This notice may not be removed or altered from any source distribution.",
           "Copyright (c) 1997-2000 Thai Open Source Software Center Ltd",
           "Portions of this software are copyright (c) 1996-2022 The FreeType Project (www.freetype.org).",
           "Neither the name of the University of Cambridge nor the names of any contributors may be used",
           "The GNU MP Library is free software",
           "The GNU MPFR Library is free software",
           "Copyright (c) 1991-2022 Unicode, Inc.",
           "Redistributions in binary form must reproduce the accompanying copyright notice",
           // The GNU licences themselves, and the revisions of the Windows program.
           "GNU LESSER GENERAL PUBLIC LICENSE Version 2.1, February 1999",
           "GNU LESSER GENERAL PUBLIC LICENSE Version 3, 29 June 2007",
           "GNU GENERAL PUBLIC LICENSE Version 3, 29 June 2007",
           "PCRE2 in the Windows program: 10.42-1, in the Debian build: 10.42-1+deb12u2.",
       }) {
    const bool found = std::any_of(seen.begin(), seen.end(), [&](const std::string& shown) {
      return shown.find(sentence) != std::string::npos;
    });
    EXPECT_TRUE(found) << sentence;
  }
}

// The Windows program's revisions that differ from the Debian build's read one part at a time, each
// naming which revision is whose: the notices' view leaves a table's header out.
TEST(About, NoticesNameWhoseRevisionIsWhose) {
  std::size_t revisions = 0;
  for (const NoticeBlock& block : third_party_notices()) {
    if (block.text.find("in the Windows program: ") == std::string::npos) continue;
    ++revisions;
    EXPECT_NE(block.text.find(", in the Debian build: "), std::string::npos) << block.text;
    EXPECT_NE(block.text.find("The Windows program lacks "), std::string::npos) << block.text;
  }
  EXPECT_GE(revisions, 1u);  // 4 in December 2026
  // A Debian revision is named only in those sentences.
  for (const NoticeBlock& block : third_party_notices()) {
    if (block.text.find("+deb12u") == std::string::npos) continue;
    EXPECT_NE(block.text.find("in the Debian build: "), std::string::npos) << block.text;
  }
}

// The notices' view reads a list item and a table row alike, as a paragraph, and leaves a table's
// header out: a table reads as a table only under a heading of its own, with no list between the
// two, or its rows read as more of the list. Every table of the notices, in order, by its heading and
// its first row as the view shows it.
TEST(About, NoticesTablesReadUnderHeadingsOfTheirOwn) {
  struct Table {
    std::string_view heading, first_row;
  };
  const Table tables[] = {
      {"Compiled into the program", "DejaVu fonts (Sans, Sans Bold, "},
      {"Shared libraries of the system", "cairo: drawing figures; libcairo.so.2; "},
      {"Linked statically into the program", "DejaVu fonts: as in the Debian build, embedded as data; "},
  };
  // In the document: the heading above each table, and no list item between them.
  const std::string_view markdown = qv::data::embedded_document("THIRD-PARTY-NOTICES.md").value_or("");
  std::vector<std::string> headings;
  std::string heading;
  bool listed = false, in_table = false;
  for (std::size_t at = 0; at < markdown.size();) {
    std::size_t end = std::min(markdown.find('\n', at), markdown.size());
    const std::string_view line = markdown.substr(at, end - at);
    at = end + 1;
    const bool row = line.starts_with("|");
    if (row && !in_table) {
      headings.push_back(heading);
      EXPECT_FALSE(listed) << "a list runs into the table under \"" << heading << '"';
    }
    in_table = row;
    if (line.starts_with("#")) {
      heading = line.substr(line.find_first_not_of("# "));
      listed = false;
    } else if (line.starts_with("- ")) {
      listed = true;
    }
  }
  std::vector<std::string> expected;
  for (const Table& table : tables) expected.emplace_back(table.heading);
  EXPECT_EQ(headings, expected);
  // In the program: the heading is the last one shown above the table's first row.
  for (const Table& table : tables) {
    const std::string* above = nullptr;
    bool found = false;
    for (const NoticeBlock& block : third_party_notices()) {
      if (block.kind == NoticeBlock::Kind::heading) above = &block.text;
      if (block.kind != NoticeBlock::Kind::text || !block.text.starts_with(table.first_row)) continue;
      found = true;
      ASSERT_NE(above, nullptr) << table.first_row;
      EXPECT_EQ(*above, table.heading) << table.first_row;
      break;
    }
    EXPECT_TRUE(found) << table.first_row;
  }
}

// The log's line breaks of either kind read as one space each.
TEST(About, LogLineBreaksReadAsSpaces) {
  EXPECT_EQ(log_line_breaks_as_spaces("one\ntwo\r\nthree\rfour\r\n"), "one two three four ");
  EXPECT_EQ(log_line_breaks_as_spaces(""), "");
}

TEST(About, NoticesReadAsParagraphs) {
  const std::vector<NoticeBlock> blocks = notice_blocks(
      "# Parts\n\nOne `part`, in\ntwo lines.\n\n| part | licence |\n|---|---|\n| zlib | zlib licence |\n"
      "| GMP | LGPL 3 |\n\n> Quoted\n> text\n>\n> again\n- an item\n  going on\n### Linked\n| part | licence |\n"
      "|---|---|\n| ICU | Unicode |\n");
  using K = NoticeBlock::Kind;
  const std::vector<NoticeBlock> expected = {
      {K::heading, "Parts"},         {K::text, "One part, in two lines."}, {K::text, "zlib: zlib licence"},
      {K::text, "GMP: LGPL 3"},      {K::text, "Quoted text"},             {K::text, "again"},
      {K::text, "an item going on"}, {K::heading, "Linked"},               {K::text, "ICU: Unicode"},
  };
  EXPECT_EQ(blocks, expected);
  EXPECT_EQ(plain_text_blocks("Title", "  line one\nline two\n\n\npara\n"),
            (std::vector<NoticeBlock>{{K::heading, "Title"}, {K::text, "line one line two"}, {K::text, "para"}}));
}

TEST(Fonts, FamiliesHoldTheirGlyphs) {
  Frames f;
  const UiFonts& fonts = f.context.fonts;
  EXPECT_EQ(ImGui::GetIO().Fonts->Fonts[0], fonts.body);  // the default font
  for (ImFont* font : {fonts.body, fonts.button, fonts.tree, fonts.small, fonts.prose16, fonts.monospace, fonts.mono17,
                       fonts.heading, fonts.caption, fonts.bold14, fonts.bold15, fonts.bold17, fonts.bold19, fonts.title,
                       fonts.math, fonts.math_italic, fonts.math_bold}) {
    ASSERT_NE(font, nullptr);
    for (ImWchar c : {ImWchar('A'), ImWchar(0x03B1), ImWchar(0x00B7), ImWchar(0x2026), ImWchar(0x2212), ImWchar(0x2191)}) {
      EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << std::hex << c;
    }
  }
  // The theme button's sun and moon, and math operators.
  for (ImWchar c : {ImWchar(0x2600), ImWchar(0x263E), ImWchar(0x2211), ImWchar(0x221A)}) {
    EXPECT_NE(fonts.body->FindGlyphNoFallback(c), nullptr) << std::hex << c;
    EXPECT_NE(fonts.math_italic->FindGlyphNoFallback(c), nullptr) << std::hex << c;
  }
  EXPECT_EQ(fonts.family(math::kMathItalic), fonts.math_italic);
  EXPECT_EQ(fonts.family(math::kProse), fonts.body);
}

// The characters a face maps, below U+10000.
std::vector<ImWchar> face_characters(std::string_view face) {
  std::vector<ImWchar> out;
  FT_Library library = nullptr;
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face ft = nullptr;
  const std::string_view bytes = *fonts::font_data(face);
  EXPECT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), static_cast<FT_Long>(bytes.size()),
                               0, &ft),
            0);
  FT_UInt glyph = 0;
  for (FT_ULong c = FT_Get_First_Char(ft, &glyph); glyph != 0 && c <= 0xFFFF; c = FT_Get_Next_Char(ft, c, &glyph)) {
    if (c >= 0x20) out.push_back(static_cast<ImWchar>(c));
  }
  FT_Done_Face(ft);
  FT_Done_FreeType(library);
  return out;
}

TEST(Fonts, TextThatUsersTypeHasEveryCharacterOfTheFaces) {
  Frames f;
  const UiFonts& fonts = f.context.fonts;
  // The fonts of fields, messages, explanations and captions: every character of DejaVu Sans.
  const std::vector<ImWchar> sans = face_characters("sans");
  EXPECT_GT(sans.size(), 5000u);
  for (ImFont* font : {fonts.body, fonts.small}) {
    int missing = 0;
    for (ImWchar c : sans) missing += font->FindGlyphNoFallback(c) == nullptr ? 1 : 0;
    EXPECT_EQ(missing, 0);
  }
  // And the characters that only the other faces have (U+2312 of Mono, U+02EF of Serif, ...).
  std::size_t others = 0;
  for (std::string_view face : {"bold", "mono", "serif", "serif-it", "serif-bf"}) {
    for (ImWchar c : face_characters(face)) {
      if (std::find(sans.begin(), sans.end(), c) != sans.end()) continue;
      ++others;
      for (ImFont* font : {fonts.body, fonts.small}) EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << face << " " << std::hex << c;
    }
  }
  EXPECT_GT(others, 200u);
  EXPECT_NE(fonts.body->FindGlyphNoFallback(0x2312), nullptr);
  EXPECT_NE(fonts.body->FindGlyphNoFallback(0x02EF), nullptr);
  // What a user pastes: check marks, arrows, math signs, in the fields' font and in the fonts of
  // answer values, units and formulas.
  const char* pasted = "\xE2\x9C\x93 \xE2\x9F\xB6 \xE2\x87\x8C \xE2\x86\x94 \xE2\x89\xA4 \xE2\x89\xA5 \xC2\xB1 \xC3\x97 "
                       "\xC3\xB7 \xE2\x88\x9A \xE2\x88\x9E \xE2\x89\x88 \xE2\x89\xA0 \xE2\x88\x91 \xE2\x88\xAB \xE2\x88\x82 "
                       "\xE2\x84\x83 \xC2\xB5 \xE2\x84\xAB \xE2\x81\xBB\xC2\xB9";
  for (const char* p = pasted; *p != 0;) {
    unsigned int c = 0;
    p += ImTextCharFromUtf8(&c, p, nullptr);
    if (c == ' ') continue;
    EXPECT_NE(fonts.body->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << std::hex << c;
    for (ImFont* font : {fonts.prose16, fonts.bold19, fonts.math, fonts.math_italic}) {
      EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << std::hex << c;
    }
  }
  // A character no face has, and one beyond the characters ImGui holds here, show the
  // replacement character's glyph in every font.
  for (ImFont* font : ImGui::GetIO().Fonts->Fonts) {
    ASSERT_NE(font->FallbackGlyph, nullptr);
    EXPECT_EQ(font->FallbackGlyph->Codepoint, 0xFFFDu);
    EXPECT_EQ(font->FindGlyph(0x4E2D), font->FallbackGlyph);  // a CJK character
  }
  unsigned int beyond = 0;
  ImTextCharFromUtf8(&beyond, "\xF0\x9D\x90\x80", nullptr);  // U+1D400, a mathematical bold A
  EXPECT_EQ(beyond, 0xFFFDu);
}

TEST(Fonts, WindowTextMeasuresAsTheTypesetterMeasures) {
  Frames f;
  const math::TextMetrics& metrics = fonts::embedded_text_metrics();
  struct Case {
    ImFont* font;
    std::string_view family;
    float em;
  };
  const UiFonts& fonts = f.context.fonts;
  const Case cases[] = {{fonts.body, math::kProportional, 14.5f}, {fonts.title, math::kBold, 24},
                        {fonts.monospace, math::kMonospace, 14}, {fonts.math, math::kMath, math::kEquationSize}};
  const std::string text = "Hydrogen chloride, 0.10 mol/L at 298.15 K";
  for (const auto& c : cases) {
    const float window = c.font->CalcTextSizeA(c.font->FontSize * c.font->Scale, 1e9f, 0, text.c_str()).x;
    const float typeset = metrics.measure(text, c.family, c.em).width;
    // The font builder advances by whole pixels, so a line of 41 glyphs drifts by a few percent.
    EXPECT_NEAR(window / typeset, 1.0, 0.03) << c.family;
  }
}

TEST(FormulaPainter, DrawsTypesetAndPlainEquations) {
  Frames f;
  const auto tree = qv::json_parse(R"(["g", [["i", "x"], ["o", "="], ["f", ["n", "1"], ["q", ["i", "y"]]]]])").value;
  ASSERT_TRUE(tree.has_value());
  int typeset_vertices = 0, plain_vertices = 0;
  const std::vector<math::EquationSpan> spans{{"x = 1/y", 0}, {"2", 1}};
  f.frame([&] {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(600, 400));
    ImGui::Begin("formula");
    ImGuiFormulaUi ui(fonts::embedded_text_metrics(), f.context.fonts, rgb(0x1d1b26));
    ImDrawList* list = ImGui::GetWindowDrawList();
    int before = list->VtxBuffer.Size;
    math::formula_view(ui, &*tree, {}, rgb(0x1d1b26));
    typeset_vertices = list->VtxBuffer.Size - before;
    before = list->VtxBuffer.Size;
    math::formula_view(ui, nullptr, spans, rgb(0x1d1b26));
    plain_vertices = list->VtxBuffer.Size - before;
    ImGui::End();
  });
  // Glyph quads (4 vertices each) for x = 1 y, and the fraction rule and the radical's strokes.
  EXPECT_GE(typeset_vertices, 4 * 4 + 4 + 8);
  EXPECT_GE(plain_vertices, 4 * 5);
}

TEST(FormulaPainter, AClippedPainterDrawsWithinItsRectangleOnly) {
  Frames f;
  std::vector<ImVec4> clips;
  f.frame([&] {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(600, 400));
    ImGui::Begin("formula");
    ImDrawList* list = ImGui::GetWindowDrawList();
    const std::pair<ImVec2, ImVec2> clip{ImVec2(50, 60), ImVec2(150, 90)};
    DrawListPainter painter(*list, f.context.fonts, ImVec2(0, 0), clip);
    const int before = list->CmdBuffer.Size;
    painter.rect({0, 0}, {500, 500}, rgb(0x1d1b26));
    const math::Point stroke[] = {{0, 75}, {500, 75}};
    painter.polyline(stroke, 2, rgb(0x1d1b26));
    for (int i = before - 1; i < list->CmdBuffer.Size; ++i) {
      if (list->CmdBuffer[i].ElemCount > 0) clips.push_back(list->CmdBuffer[i].ClipRect);
    }
    ImGui::End();
  });
  ASSERT_FALSE(clips.empty());
  for (const ImVec4& clip : clips) {
    EXPECT_GE(clip.x, 50);
    EXPECT_GE(clip.y, 60);
    EXPECT_LE(clip.z, 150);
    EXPECT_LE(clip.w, 90);
  }
}

TEST(Widgets, FieldsAndTopBarButtonsAreAtLeast26High) {
  Frames f;
  std::vector<float> heights;
  f.frame([&] {
    ImGui::Begin("widgets");
    std::string text = "0.10";
    for (const ImVec2 margin : {ImVec2(6, 4), ImVec2(8, 5), ImVec2(8, 12)}) {
      text_field("##field", "", text, 120, margin);
      heights.push_back(ImGui::GetItemRectSize().y);
    }
    std::string question;
    top_bar_row(question, false, f.context.fonts, light_palette());
    heights.push_back(ImGui::GetItemRectSize().y);  // the theme button
    ImGui::End();
  });
  ASSERT_EQ(heights.size(), 4u);
  EXPECT_NEAR(heights[0], 26, 0.01) << "a form field's margins alone make less";
  EXPECT_GE(heights[1], 26);
  EXPECT_GT(heights[2], heights[1]) << "a larger margin is kept";
  EXPECT_NEAR(heights[3], 26, 0.01);
}

TEST(Platform, TheEmbeddedIconDecodes) {
  const auto bytes = qv::data::embedded_document("icon.png");
  ASSERT_TRUE(bytes.has_value());
  const auto icon = decode_png(*bytes);
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->width, 256);
  EXPECT_EQ(icon->height, 256);
  EXPECT_EQ(icon->rgba.size(), 256u * 256u * 4u);
  EXPECT_FALSE(decode_png(bytes->substr(0, 200)).has_value());
  EXPECT_FALSE(decode_png("not an image").has_value());
  EXPECT_FALSE(decode_png("").has_value());
  const WindowOptions options = program_window_options();
  EXPECT_EQ(options.title, "NORVEL Chemistry");
  EXPECT_EQ(options.app_id, "norvel-chemistry");
  EXPECT_EQ(options.width, 1320);
  EXPECT_EQ(options.height, 860);
  EXPECT_EQ(options.min_width, 760);
  EXPECT_EQ(options.min_height, 520);
  EXPECT_EQ(options.icon_png.size(), bytes->size());
}

// Sets an environment variable for one scope.
struct ScopedEnv {
  std::string name;
  std::optional<std::string> old;
  ScopedEnv(const char* n, const char* value) : name(n) {
    if (const char* v = std::getenv(n)) old = v;
    if (value) setenv(n, value, 1); else unsetenv(n);
  }
  ~ScopedEnv() {
    if (old) setenv(name.c_str(), old->c_str(), 1); else unsetenv(name.c_str());
  }
};

TEST(Platform, NoDisplayIsAnErrorText) {
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  WindowApp app;
  bool started = false;
  app.start = [&](const Waker&, float) { started = true; };
  app.frame = [] { return false; };
  const auto error = run_window(program_window_options(), app);
  ASSERT_TRUE(error.has_value());
  ASSERT_FALSE(error->empty());
  EXPECT_FALSE(std::isspace(static_cast<unsigned char>(error->back()))) << "[" << *error << "]";
  EXPECT_FALSE(started);
  // A waker of a window that never opened does nothing.
  Waker waker;
  waker.wake();
}

TEST(Platform, FramesWriteNoFile) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("norvel-ui-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  {
    Frames f;
    bool open = true;
    PanelLayout layout;
    for (int i = 0; i < 5; ++i) {
      f.frame([&] {
        begin_side_panel(layout, dark_palette());
        end_side_panel(layout, dark_palette());
        about_frame(f.context.fonts, "NORVEL Chemistry", {}, dark_palette(), open);
      });
    }
  }
  fs::current_path(before);
  EXPECT_TRUE(fs::is_empty(folder));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace desk::ui

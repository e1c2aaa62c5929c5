// The search box's keys, the result rows, the topic tree, the top bar and the question cards, in
// headless frames with synthetic input.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <algorithm>
#include <functional>

#include "support.hpp"
#include "units/units.hpp"

namespace desk::ui {
namespace {

using Panel = UiHarness;

TEST(SearchBox, KeysMoveTheHighlightWithinTheHits) {
  Panel panel;
  std::string text;
  std::size_t highlighted = 0, hits = 5;
  bool focus = true;
  int opened = 0;
  auto draw = [&] { opened += search_box(text, highlighted, hits, focus) ? 1 : 0; };
  panel.frame(draw);
  EXPECT_FALSE(focus);  // the request is taken
  panel.frame(draw);
  ASSERT_NE(ImGui::GetActiveID(), 0u);
  panel.type("ideal gas", draw);
  EXPECT_EQ(text, "ideal gas");
  for (int i = 0; i < 7; ++i) panel.tap(kKeyDown, draw);
  EXPECT_EQ(highlighted, 4u);
  for (int i = 0; i < 7; ++i) panel.tap(kKeyUp, draw);
  EXPECT_EQ(highlighted, 0u);
  panel.tap(kKeyDown, draw);
  panel.tap(kKeyDown, draw);
  EXPECT_EQ(highlighted, 2u);
  panel.type("s", draw);  // one more character: back to the first row
  EXPECT_EQ(highlighted, 0u);
  panel.tap(kKeyDown, draw);
  panel.tap(kKeyEnter, draw);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(text, "ideal gass");  // the text and its results stay

  // Enter with no hits opens nothing.
  hits = 0;
  highlighted = 0;
  focus = true;
  panel.frame(draw);
  panel.frame(draw);
  panel.tap(kKeyEnter, draw);
  EXPECT_EQ(opened, 1);
}

// Presses that all come between two frames each move one row, and Enter opens the row moved to.
TEST(SearchBox, QuickPressesInOneFrameEachMoveOneRow) {
  Panel panel;
  std::string text = "gas";
  std::size_t highlighted = 0;
  bool focus = true;
  int opened = 0;
  std::size_t opened_row = 99;
  auto draw = [&] {
    if (search_box(text, highlighted, 5, focus)) {
      ++opened;
      opened_row = highlighted;
    }
  };
  panel.frame(draw);
  panel.frame(draw);
  panel.presses(kKeyDown, 3, draw);
  EXPECT_EQ(highlighted, 3u);
  panel.presses(kKeyUp, 2, draw);
  EXPECT_EQ(highlighted, 1u);
  panel.presses(kKeyDown, 9, draw);  // no further than the last hit
  EXPECT_EQ(highlighted, 4u);
  panel.presses(kKeyUp, 9, draw);  // nor above the first
  EXPECT_EQ(highlighted, 0u);
  panel.presses(kKeyDown, 2, draw);
  panel.tap(kKeyEnter, draw);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(opened_row, 2u);
}

TEST(SearchBox, EscEmptiesTheBoxWhateverItHeldWhenFocused) {
  Panel panel;
  std::string text = "ideal gas";  // already there when the box takes the focus
  std::size_t highlighted = 3;
  bool focus = true;
  auto draw = [&] { search_box(text, highlighted, 5, focus); };
  panel.frame(draw);
  panel.frame(draw);
  panel.tap(kKeyEscape, draw);
  EXPECT_EQ(text, "");
  EXPECT_EQ(highlighted, 0u);
  panel.frame(draw);
  EXPECT_EQ(text, "");
  // Esc outside the box leaves the text alone.
  text = "buffer";
  panel.frame(draw);
  panel.tap(kKeyEscape, draw);
  EXPECT_EQ(text, "buffer");
}

TEST(SearchRows, HighlightPickAndNote) {
  EXPECT_EQ(highlight_fill(light_palette(), false), (Color{22, 5, 11, 26}));
  EXPECT_EQ(highlight_fill(dark_palette(), true), (Color{56, 20, 32, 56}));
  Panel panel;
  const HitView hits[] = {{"Ideal gas pressure", "Chemistry", "Gases"},
                          {"Ideal gas volume", "Chemistry", "Gases"},
                          {"Buffer pH", "Chemistry", "Acids and bases"}};
  std::optional<std::size_t> picked;
  auto draw = [&] {
    auto p = search_hit_rows(hits, 0, panel.context.fonts, light_palette(), false);
    if (p) picked = p;
  };
  panel.frame(draw);
  EXPECT_NE(panel.log.find("Ideal gas volume"), std::string::npos);
  EXPECT_NE(panel.log.find("Chemistry \xC2\xB7 Acids and bases"), std::string::npos);
  // Rows stand one under the other: a click at the third row's height picks it.
  const ImGuiWindow* window = ImGui::FindWindowByName("page");
  const float row = (window->DC.CursorMaxPos.y - window->DC.CursorStartPos.y) / 3;
  panel.click(ImVec2(100, window->DC.CursorStartPos.y + 2.5f * row), draw);
  EXPECT_EQ(picked, 2u);
  panel.frame([&] { search_hit_rows({}, 0, panel.context.fonts, light_palette(), false); });
  EXPECT_NE(panel.log.find(kNothingMatches), std::string::npos);
}

TEST(TopicTree, RevealOpensTheTopicAndSelectsTheRow) {
  Panel panel;
  const TreeRow acids[] = {{"ph_strong_acid", "Strong acid pH"}, {"buffer_ph", "Buffer pH"}};
  const TreeRow gases[] = {{"ideal_gas_pressure", "Ideal gas pressure"}};
  const TreeTopic topics[] = {{"Acids and bases", acids}, {"Gases", gases}};
  const TreeView tree{"chemistry", topics};
  EXPECT_EQ(overview_link_text(topics), "Overview \xC2\xB7 3 capabilities");
  TreeAction action;
  std::optional<std::string_view> reveal;
  auto draw = [&] { action = topic_tree(tree, reveal, std::string_view("buffer_ph"), panel.context.fonts, light_palette()); };
  panel.frame(draw);
  EXPECT_EQ(panel.log.find("Buffer pH"), std::string::npos);  // sections start closed
  reveal = "buffer_ph";
  panel.frame(draw);
  reveal.reset();
  panel.frame(draw);
  EXPECT_NE(panel.log.find("Buffer pH"), std::string::npos);
  EXPECT_EQ(panel.log.find("Ideal gas pressure"), std::string::npos);  // the other topic stays closed
}

TEST(TopicTree, LongTitlesEndInAnEllipsisWithTheWholeTitleOnHover) {
  Panel panel;  // the side panel's default width
  const std::string_view long_title = "pH during a strong acid - strong base titration at any added volume";
  const TreeRow acids[] = {{"titration_strong", long_title}, {"buffer_ph", "Buffer pH"}};
  const TreeTopic topics[] = {{"Acids and bases", acids}};
  const TreeView tree{"chemistry", topics};
  std::optional<std::string_view> reveal = "buffer_ph";
  auto draw = [&] { topic_tree(tree, reveal, std::nullopt, panel.context.fonts, light_palette()); };
  panel.frame(draw);
  reveal.reset();
  panel.frame(draw);
  // Cut after a whole word, the ellipsis after it; the short title whole.
  EXPECT_NE(panel.log.find("pH during a strong acid - strong base\xE2\x80\xA6"), std::string::npos) << panel.log;
  EXPECT_EQ(panel.log.find(long_title), std::string::npos);
  EXPECT_NE(panel.log.find("Buffer pH"), std::string::npos);
  // Hovering the long row shows a hover text as wide as the whole title (ImGui's log ends at a
  // hover text's window, so its size tells); the short row has none.
  const ImFont* font = panel.context.fonts.tree;
  const float whole = font->CalcTextSizeA(font->FontSize * font->Scale, FLT_MAX, 0, long_title.data(),
                                          long_title.data() + long_title.size())
                          .x;
  int tips = 0, whole_tips = 0;
  for (float y = 0; y < 200; y += 3) {
    ImGui::GetIO().MousePos = ImVec2(120, y);
    panel.frame(draw);
    panel.frame(draw);
    const ImGuiWindow* tip = ImGui::FindWindowByName("##Tooltip_00");
    if (tip == nullptr || !tip->Active) continue;
    ++tips;
    if (tip->Size.x >= whole) ++whole_tips;
  }
  EXPECT_GE(whole_tips, 3);
  EXPECT_EQ(tips, whole_tips);
  // Headers and rows are set in the tree's font, the proportional face at 13.5 points.
  const ImFont* tree_font = panel.context.fonts.tree;
  const ImFont* body = panel.context.fonts.body;
  EXPECT_NEAR(tree_font->FontSize * tree_font->Scale / (body->FontSize * body->Scale), 13.5 / 14.5, 1e-4);
}

TEST(TopBar, AskBoxWidthAndAsking) {
  const std::pair<float, float> widths[] = {{1000, 740}, {350, 90}, {300, 90}, {0, 90}};
  for (const auto& [room, width] : widths) EXPECT_EQ(ask_box_width(room), width) << room;

  Panel panel;
  panel.size = ImVec2(1320, 60);
  std::string ask = "   ";
  TopBarActions actions;
  int asks = 0;
  auto draw = [&] {
    actions = top_bar_row(ask, false, panel.context.fonts, light_palette());
    asks += actions.ask ? 1 : 0;
  };
  panel.frame(draw);
  EXPECT_NE(panel.log.find("\xE2\x98\xBE Dark"), std::string::npos);
  // A click into the ask box, the field after the brand, then typing and Enter.
  panel.click(ImVec2(200, 20), draw);
  panel.frame(draw);
  panel.type("What is the pH of a 0.10 M solution of HCl?", draw);
  EXPECT_EQ(ask, "   What is the pH of a 0.10 M solution of HCl?");
  panel.tap(kKeyEnter, draw);
  EXPECT_EQ(asks, 1);
  EXPECT_TRUE(is_blank(" \t"));
  EXPECT_FALSE(is_blank(" x"));
}

// The clipboard of the headless context.
std::string& clipboard() {
  static std::string text;
  return text;
}

std::size_t chars_of(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The first n characters of a UTF-8 text.
std::string first_chars(const std::string& text, std::size_t n) {
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    if ((text[i] & 0xC0) != 0x80 && n-- == 0) break;
  }
  return text.substr(0, i);
}

// A paste of a few megabytes into the ask box and into the search box: each box keeps the first
// characters up to the reader's limit (2000) or the search's (200), after what it held, also when
// a selection is pasted over; at the limit typing adds nothing.
TEST(TextFields, APasteIsCutAtTheBoxesLimits) {
  std::string huge;
  while (huge.size() < 3'000'000) huge += "pH \xC3\xA9 4.76 ";  // with a two-byte character
  struct Box {
    const char* name;
    std::size_t limit;
  };
  for (const Box box : {Box{"ask", 2000}, Box{"search", 200}}) {
    SCOPED_TRACE(box.name);
    Panel panel;
    ImGui::GetIO().GetClipboardTextFn = [](void*) { return clipboard().c_str(); };
    panel.size = ImVec2(1320, 60);
    std::string text = "Q: ";
    std::size_t highlighted = 0;
    bool focus = false;
    auto draw = [&] {
      if (std::string_view(box.name) == "ask") {
        top_bar_row(text, false, panel.context.fonts, light_palette());
      } else {
        search_box(text, highlighted, 0, focus);
      }
    };
    panel.frame(draw);
    panel.click(ImVec2(std::string_view(box.name) == "ask" ? 200 : 100, 20), draw);
    ASSERT_NE(ImGui::GetActiveID(), 0u);
    auto paste = [&] {
      ImGui::GetIO().KeyCtrl = true;
      panel.tap(86, draw);
      ImGui::GetIO().KeyCtrl = false;
      panel.frame(draw);
    };
    clipboard() = huge;
    paste();
    EXPECT_EQ(chars_of(text), box.limit);
    EXPECT_EQ(text, "Q: " + first_chars(huge, box.limit - 3));
    panel.type("x", draw);
    EXPECT_EQ(chars_of(text), box.limit) << "typing at the limit adds nothing";
    // Everything selected, then a paste over it.
    ImGui::GetIO().KeyCtrl = true;
    panel.tap(65, draw);
    ImGui::GetIO().KeyCtrl = false;
    clipboard() = "\xC3\xA9" + huge;
    paste();
    EXPECT_EQ(text, first_chars(clipboard(), box.limit));
    // A short paste is whole.
    ImGui::GetIO().KeyCtrl = true;
    panel.tap(65, draw);
    ImGui::GetIO().KeyCtrl = false;
    clipboard() = "ideal gas";
    paste();
    EXPECT_EQ(text, "ideal gas");
  }
}

// A question copied across lines of a document, or with tabs, pasted into the ask box: each line
// break (CR LF, LF, CR, the Unicode line and paragraph separators, NEL, VT, FF) and each tab is one
// space, where ImGui alone would drop it and run the words together ("pH of0.10 M"). Copying from
// the box still reaches the system's clipboard.
TEST(TextFields, APastedLineBreakOrTabIsOneSpace) {
  struct Case {
    const char* name;
    std::string pasted, asked;
  };
  const Case cases[] = {
      {"LF", "What is the pH of\n0.10 M HCl?", "What is the pH of 0.10 M HCl?"},
      {"CR LF", "What is the pH of 0.10 M\r\nHCl?", "What is the pH of 0.10 M HCl?"},
      {"CR", "What is the pH of\r0.10 M HCl?", "What is the pH of 0.10 M HCl?"},
      {"tab", "What is the pH of a 0.10\tM solution of HCl?", "What is the pH of a 0.10 M solution of HCl?"},
      {"a blank line", "How many moles are in\n\n18.0 g of H2O?", "How many moles are in  18.0 g of H2O?"},
      {"line and paragraph separators", "pH of\xE2\x80\xA8" "0.10 M\xE2\x80\xA9HCl", "pH of 0.10 M HCl"},
      {"NEL, VT and FF", "pH of\xC2\x85" "0.10\vM\fHCl", "pH of 0.10 M HCl"},
      {"a line break at the end", "What is the pH of 0.10 M HCl?\r\n", "What is the pH of 0.10 M HCl? "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel panel;
    ImGuiIO& io = ImGui::GetIO();
    io.GetClipboardTextFn = [](void*) { return clipboard().c_str(); };
    io.SetClipboardTextFn = [](void*, const char* text) { clipboard() = text; };
    panel.size = ImVec2(1320, 60);
    std::string ask;
    auto draw = [&] { top_bar_row(ask, false, panel.context.fonts, light_palette()); };
    panel.frame(draw);
    panel.click(ImVec2(200, 20), draw);
    ASSERT_NE(ImGui::GetActiveID(), 0u);
    clipboard() = c.pasted;
    io.KeyCtrl = true;
    panel.tap(io.KeyMap[ImGuiKey_V], draw);
    io.KeyCtrl = false;
    EXPECT_EQ(ask, c.asked);
    EXPECT_EQ(one_line_text(c.pasted), c.asked);
    // Everything selected and copied: the clipboard holds the box's text.
    clipboard().clear();
    io.KeyCtrl = true;
    panel.tap(io.KeyMap[ImGuiKey_A], draw);
    panel.tap(io.KeyMap[ImGuiKey_C], draw);
    io.KeyCtrl = false;
    EXPECT_EQ(clipboard(), c.asked);
  }
}

// The form's fields keep to their limits too: a megabyte pasted into a value field keeps its first
// 1000 characters, into a unit field the 60 of the longest unit the solver reads.
TEST(TextFields, APasteIntoAFormFieldIsCutAtItsLimit) {
  std::string huge;
  while (huge.size() < 1'000'000) huge += "1.5 \xC3\xA9 ";
  for (const bool unit_field : {false, true}) {
    SCOPED_TRACE(unit_field ? "unit" : "value");
    Panel panel;
    ImGui::GetIO().GetClipboardTextFn = [](void*) { return clipboard().c_str(); };
    panel.size = ImVec2(600, 400);
    std::string value, unit = "mol/L";
    std::optional<std::string> target;
    std::optional<std::string_view> focus = "c";  // the value field, then Tab to the unit field
    const FormRowView rows[] = {{"c", "concentration", "mol/L", "number", {}, true, &value, &unit, {}}};
    auto draw = [&] {
      form_view("cap", rows, false, target, false, false, focus, panel.context.fonts, light_palette());
      focus.reset();
    };
    panel.frame(draw);
    panel.frame(draw);
    ASSERT_NE(ImGui::GetActiveID(), 0u);
    if (unit_field) panel.tap(ImGui::GetIO().KeyMap[ImGuiKey_Tab], draw);
    ImGui::GetIO().KeyCtrl = true;
    panel.tap(65, draw);  // everything selected, then the paste over it
    clipboard() = huge;
    panel.tap(86, draw);
    ImGui::GetIO().KeyCtrl = false;
    panel.frame(draw);
    EXPECT_EQ(unit_field ? unit : value, first_chars(huge, unit_field ? qv::kUnitTextMaxChars : kValueFieldChars));
    EXPECT_EQ(unit_field ? value : unit, unit_field ? "" : "mol/L");
  }
}

// Characters beyond U+FFFF in the ask box, which ImGui 1.86 holds in 16 bits: each is one U+FFFD
// from the moment it enters the box (bound to it from the command line, typed, pasted, or in the
// two UTF-16 halves Windows sends), one unit for the cursor, selection and deletion; ill-formed
// bytes and NUL, which ImGui cannot hold either, are U+FFFD too. After every step the box's text is
// the text it shows, which is what is asked.
TEST(TextFields, CharactersBeyondU0xFFFFAreOneReplacementCharacterEach) {
  const std::string mark = "\xEF\xBF\xBD";  // U+FFFD
  const std::string digit = "\xF0\x9D\x9F\x8E";  // U+1D7CE MATHEMATICAL BOLD DIGIT ZERO
  const std::string first = "What is the pH of 0.10 M HCl?", second = "What is the pH of 0.010 M HCl?";
  auto times = [](const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
  };
  // One step of an edit: a key (with Ctrl or Shift), typed UTF-8, typed code points, typed UTF-16
  // units, or a paste.
  struct Step {
    enum Kind { Key, Type, CodePoints, Utf16, Paste } kind;
    int key = 0;
    bool ctrl = false, shift = false;
    std::string text = {};
    std::vector<unsigned> units = {};
  };
  const auto key = [](int k) { return Step{Step::Key, k}; };
  const auto typed = [](std::string text) { return Step{Step::Type, 0, false, false, std::move(text)}; };
  const auto code_points = [](std::vector<unsigned> units) { return Step{Step::CodePoints, 0, false, false, {}, units}; };
  const auto utf16 = [](std::vector<unsigned> units) { return Step{Step::Utf16, 0, false, false, {}, units}; };
  const auto paste = [](std::string text) { return Step{Step::Paste, 0, false, false, std::move(text)}; };
  const Step select_all{Step::Key, ImGuiKey_A, true};
  const Step select_right{Step::Key, ImGuiKey_RightArrow, false, true};
  struct Case {
    const char* name;
    std::string start;
    std::vector<Step> steps;
    std::string expected;
  };
  const Case cases[] = {
      {"five U+1D7CE, Ctrl+A and a new question", first + times(digit, 5), {select_all, typed(second)}, second},
      {"three emoji, Ctrl+A and a new question", first + "\xF0\x9F\x98\x80\xF0\x9F\xA7\xAA\xF0\x9F\x94\xA5",
       {select_all, typed(second)}, second},
      {"2000 U+1D7CE, Ctrl+A and a new question", first + times(digit, 2000), {select_all, typed(second)}, second},
      {"Arabic-Indic digits, Ctrl+A and a new question", "\xD9\xA0\xD9\xAB\xD9\xA1\xD9\xA0 M HCl",
       {select_all, typed(second)}, second},
      {"shown as they entered", first + times(digit, 5), {}, first + times(mark, 5)},
      {"Backspace at the end takes one each", first + times(digit, 5),
       {key(ImGuiKey_End), key(ImGuiKey_Backspace), key(ImGuiKey_Backspace)}, first + times(mark, 3)},
      {"Delete at the start takes one", digit + "x", {key(ImGuiKey_Home), key(ImGuiKey_Delete)}, "x"},
      {"the cursor steps over one", "a" + digit + "b" + digit,
       {key(ImGuiKey_End), key(ImGuiKey_LeftArrow), key(ImGuiKey_LeftArrow), key(ImGuiKey_Backspace)}, "ab" + mark},
      {"a selection of one, typed over", "a" + digit + "b",
       {key(ImGuiKey_Home), key(ImGuiKey_RightArrow), select_right, typed("0")}, "a0b"},
      {"typed by code point", "pH ", {key(ImGuiKey_End), code_points({0x1D7CE, 0x1F600})}, "pH " + times(mark, 2)},
      {"typed and taken back", "pH ", {key(ImGuiKey_End), code_points({0x1D7CE}), key(ImGuiKey_Backspace)}, "pH "},
      {"typed as UTF-16 halves", "pH ", {key(ImGuiKey_End), utf16({0xD835, 0xDFCE, 0xD83D, 0xDE00})},
       "pH " + times(mark, 2)},
      {"pasted", "pH ", {key(ImGuiKey_End), paste(digit + digit + "x")}, "pH " + times(mark, 2) + "x"},
      {"ill-formed bytes", "pH \xF0\x9D\x9F\xFF", {key(ImGuiKey_End), key(ImGuiKey_Backspace)}, "pH " + mark},
      {"NUL", std::string("pH\0 7", 5), {key(ImGuiKey_End), typed(".")}, "pH" + mark + " 7."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel panel;
    ImGui::GetIO().GetClipboardTextFn = [](void*) { return clipboard().c_str(); };
    panel.size = ImVec2(1320, 60);
    std::string ask = c.start;
    auto draw = [&] { top_bar_row(ask, false, panel.context.fonts, light_palette()); };
    // The box shows its text: ImGui's log writes it between braces.
    auto shows_its_text = [&] { return panel.log.find("{ " + ask + " }") != std::string::npos; };
    panel.frame(draw);
    panel.click(ImVec2(200, 20), draw);
    ASSERT_NE(ImGui::GetActiveID(), 0u);
    for (const Step& step : c.steps) {
      ImGuiIO& io = ImGui::GetIO();
      switch (step.kind) {
        case Step::Key:
          io.KeyCtrl = step.ctrl;
          io.KeyShift = step.shift;
          panel.tap(io.KeyMap[step.key], draw);
          io.KeyCtrl = io.KeyShift = false;
          break;
        case Step::Type:
          panel.type(step.text.c_str(), draw);
          break;
        case Step::CodePoints:
          for (unsigned u : step.units) io.AddInputCharacter(u);
          panel.frame(draw);
          break;
        case Step::Utf16:
          for (unsigned u : step.units) io.AddInputCharacterUTF16(static_cast<ImWchar16>(u));
          panel.frame(draw);
          break;
        case Step::Paste:
          clipboard() = step.text;
          io.KeyCtrl = true;
          panel.tap(io.KeyMap[ImGuiKey_V], draw);
          io.KeyCtrl = false;
          break;
      }
      EXPECT_TRUE(shows_its_text()) << "after a step the box shows [" << panel.log << "], holds [" << ask << "]";
    }
    EXPECT_EQ(ask, c.expected);
    // Enter asks the text the box shows.
    panel.tap(kKeyEnter, draw);
    EXPECT_EQ(ImGui::GetActiveID(), 0u);
    EXPECT_EQ(ask, c.expected);
    EXPECT_TRUE(shows_its_text()) << "once asked the box shows [" << panel.log << "], holds [" << ask << "]";
  }
}

TEST(QuestionCards, NotReadAndReadValues) {
  Panel panel;
  const HitView closest[] = {{"Strong acid pH", "Chemistry", "Acids"}, {"Buffer pH", "Chemistry", "Acids"}};
  const std::string message =
      "No model reads this question. Try other words, use a worked example's wording, or search on the left.";
  panel.frame([&] { ask_failure_view("  how warm is tea?  ", message, closest, panel.context.fonts, light_palette()); });
  for (std::string_view part : {std::string_view("Not read"), std::string_view("Your question: how warm is tea?\n"),
                                std::string_view(message), std::string_view("Closest capabilities:"),
                                std::string_view("Strong acid pH (Chemistry)"), std::string_view("Buffer pH (Chemistry)")}) {
    EXPECT_NE(panel.log.find(part), std::string::npos) << part << " in\n" << panel.log;
  }
  const ReadValue values[] = {{"c", "0.10", "M"}, {"n", "2", ""}};
  EXPECT_EQ(read_values_line(values), "Read from the question: c = 0.10 M, n = 2.");
  EXPECT_EQ(trimmed(" \t a b \n"), "a b");
}

}  // namespace
}  // namespace desk::ui

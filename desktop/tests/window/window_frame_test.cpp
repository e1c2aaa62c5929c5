// The frame update over a real app state in headless frames: replies reach only the page and the
// job they belong to, a texture per figure per accepted reply, the global keys, the one-frame
// requests, and what the capability page shows and does.
#include "support.hpp"
#include "text/text.hpp"

namespace desk::window {
namespace {

std::size_t count(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

using Frames = WindowFrames;

TEST_F(Frames, AnAcceptedReplyFillsThePageAndMakesATexturePerFigureOnce) {
  open_capability(app, kChemistryId, "buffer_ph", true);
  EXPECT_TRUE(frame()) << "a busy page animates its spinner";
  EXPECT_TRUE(app.page()->busy);
  run_held();
  EXPECT_FALSE(frame());
  const CapabilityPage& page = *app.page();
  EXPECT_FALSE(page.busy);
  ASSERT_TRUE(page.reply);
  EXPECT_TRUE(page.figure_request);
  EXPECT_EQ(textures_made, (std::vector<std::string>{"fig-figure-0", "fig-figure-1"}));
  EXPECT_TRUE(drew("x = 1.5 mol/L")) << log;
  EXPECT_TRUE(drew("What this means"));
  EXPECT_TRUE(drew("FIGURES FOR THESE INPUTS"));
  EXPECT_FALSE(drew("This figure could not be drawn."));
  frames(3);
  EXPECT_EQ(textures_made.size(), 2u) << "frames only draw the textures";
}

TEST_F(Frames, StaleRepliesAndRepliesOffTheCapabilityPageAreDropped) {
  open_capability(app, kChemistryId, "buffer_ph", true);
  open_capability(app, kChemistryId, "ph_weak_acid", true);
  ASSERT_EQ(held.size(), 2u);
  held[0]();  // the first page's job answers late
  frame();
  EXPECT_EQ(app.page()->capability_id, "ph_weak_acid");
  EXPECT_TRUE(app.page()->busy) << "the new page waits for its own reply";
  EXPECT_FALSE(app.page()->reply);
  EXPECT_TRUE(textures_made.empty());
  held[1]();
  held.clear();
  frame();
  EXPECT_FALSE(app.page()->busy);
  EXPECT_TRUE(app.page()->reply);

  // A current reply that arrives on the home page is dropped too.
  app.page()->form.rows[0].value = "2e-5";
  start_compute(app);
  app.screen = HomeScreen{};
  const std::size_t made = textures_made.size();
  run_held();
  frame();
  EXPECT_TRUE(std::holds_alternative<HomeScreen>(app.screen));
  EXPECT_EQ(textures_made.size(), made);
  EXPECT_FALSE(app.reply_receiver.try_receive());
}

TEST_F(Frames, RedrawnFiguresKeepTheAnswerAndTheBusyState) {
  open_answered("buffer_ph");
  const ComputeReply reply = *app.page()->reply;
  textures_made.clear();
  std::vector<DrawnFigure> dark = fake_figures(2, true);
  app.reply_sender.send(FiguresRedrawnMessage{dark, app.job_token, true, app.page()->answer_token});
  app.dark = true;  // the switch the redraw answers
  frame();
  const CapabilityPage& page = *app.page();
  EXPECT_TRUE(page.figures_dark);
  EXPECT_EQ(page.figures[0].image, dark[0].image);
  EXPECT_EQ(page.reply->values, reply.values);
  EXPECT_FALSE(page.busy);
  EXPECT_EQ(textures_made.size(), 2u);
  // A redraw of an older job is dropped.
  app.reply_sender.send(
      FiguresRedrawnMessage{fake_figures(2, true), app.job_token - 1, true, app.page()->answer_token});
  frame();
  EXPECT_EQ(app.page()->figures[0].image, dark[0].image);
}

TEST_F(Frames, TheThemeButtonRedrawsTheFiguresInTheNewTheme) {
  open_answered("buffer_ph");
  const std::optional<ImVec2> button = find_hover_text("Switch theme", ImVec2(900, 10), ImVec2(1310, 40));
  ASSERT_TRUE(button);
  textures_made.clear();
  click(*button);
  EXPECT_TRUE(app.dark);
  EXPECT_EQ(held.size(), 1u) << "one re-render job";
  EXPECT_FALSE(app.page()->figures_dark) << "until the redrawn figures arrive";
  run_held();  // the real re-render of the fake figures' SVG texts
  frame();
  EXPECT_TRUE(app.page()->figures_dark);
  EXPECT_EQ(textures_made.size(), app.page()->figures.size());
  EXPECT_TRUE(drew("\xE2\x98\x80 Light"));
}

TEST_F(Frames, EnterComputesOnACapabilityPageOnlyWithoutFocus) {
  struct Case {
    const char* name;
    bool page;
    bool focus_search;  // the search box holds the focus
    bool ctrl;
    bool computes;
  };
  const Case cases[] = {
      {"Enter on the page", true, false, false, true},
      {"Enter in the search box", true, true, false, false},
      {"Ctrl+Enter in the search box", true, true, true, true},
      {"Enter on the home page", false, false, false, false},
      {"Ctrl+Enter on the home page", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.screen = HomeScreen{};
    if (c.page) open_answered("buffer_ph");
    if (c.focus_search) app.focus_search = true;
    frames(2);
    ASSERT_EQ(typing(), c.focus_search);
    // Another request, so that a computation is a new job.
    if (c.page) app.page()->form.rows[0].value = c.ctrl ? "3e-5" : "2e-5";
    const std::uint64_t token = app.job_token;
    tap(kEnter, c.ctrl);
    EXPECT_EQ(app.job_token != token, c.computes);
    EXPECT_EQ(held.size(), c.computes ? 1u : 0u);
    held.clear();
    ImGui::ClearActiveID();
    frame();
  }
}

TEST_F(Frames, CtrlKWithOrWithoutShiftFocusesTheSearchBox) {
  for (bool shift : {false, true}) {
    SCOPED_TRACE(shift ? "Ctrl+Shift+K" : "Ctrl+K");
    ImGui::ClearActiveID();
    frames(2);
    ASSERT_FALSE(typing());
    tap(ui::kKeyK, true, shift);
    EXPECT_FALSE(app.focus_search) << "the search panel takes the request in the same frame";
    EXPECT_TRUE(typing());
    type("k");
    EXPECT_EQ(app.search_text, "k") << "typing reaches the box; the shortcut's K did not";
    app.search_text.clear();
  }
}

TEST_F(Frames, SearchBoxTypedAndEnteredOpensTheFirstHit) {
  run_jobs_at_once = true;
  app.services.compute = engine_job_compute();
  frames(2);
  tap(ui::kKeyK, true);
  type("ideal gas");
  EXPECT_EQ(app.search_text, "ideal gas");
  const std::vector<SearchHit> hits = keyword_search(app.services.search, "ideal gas", 60);
  ASSERT_FALSE(hits.empty());
  EXPECT_TRUE(drew(hits[0].title));
  ASSERT_TRUE(typing());
  tap(kEnter);
  ASSERT_NE(app.page(), nullptr);
  EXPECT_EQ(app.page()->capability_id, hits[0].capability_id);
  EXPECT_EQ(app.search_text, "ideal gas") << "the search text stays";
  frame();
  EXPECT_TRUE(drew("Answer"));
}

TEST_F(Frames, AFocusRequestInTheWindowsFirstFrameIsKept) {
  // As a question from the command line that left an input to fill.
  open_capability(app, kChemistryId, "buffer_ph", false);
  app.focus_input = "c_acid";
  frames(2);
  EXPECT_FALSE(app.focus_input);
  EXPECT_TRUE(typing());
}

TEST_F(Frames, FocusInputAndScrollToTopLastOneFrame) {
  figures_per_reply = 4;
  ImGui::GetIO().DisplaySize = ImVec2(1320, 500);  // a page taller than the window
  open_answered("buffer_ph");
  frames(2);
  ImGuiWindow* central = ImGui::FindWindowByName("##central-panel");
  ASSERT_NE(central, nullptr);
  ImGui::SetScrollY(central, 10000.0f);
  frames(2);
  ASSERT_GT(central->Scroll.y, 0.0f);
  app.scroll_to_top = true;
  frame();
  EXPECT_EQ(central->Scroll.y, 0.0f);
  EXPECT_FALSE(app.scroll_to_top);
  ImGui::SetScrollY(central, 200.0f);
  frames(2);
  EXPECT_EQ(central->Scroll.y, 200.0f) << "later frames scroll freely";

  ImGui::GetIO().DisplaySize = ImVec2(1320, 3000);
  app.focus_input = "c_acid";
  frame();
  EXPECT_FALSE(app.focus_input);
  frame();
  EXPECT_TRUE(typing()) << "the field took the focus";
  type("9");
  EXPECT_EQ(app.page()->form.rows[2].key, "c_acid");
  EXPECT_NE(app.page()->form.rows[2].value.find('9'), std::string::npos);
}

TEST_F(Frames, ResetRestoresTheWorkedExampleAndComputesIt) {
  open_answered("buffer_ph");
  CapabilityForm example = app.page()->form;
  app.page()->form.rows[0].value = "0.5";
  app.page()->form.rows[1].unit = "mol/L";
  const std::optional<ImVec2> reset = find_hover_text("Back to the worked example", ImVec2(360, 300), ImVec2(700, 900));
  ASSERT_TRUE(reset);
  held.clear();
  click(*reset);
  EXPECT_EQ(app.page()->form, example);
  EXPECT_TRUE(app.page()->busy);
  EXPECT_EQ(held.size(), 1u);
}

TEST_F(Frames, TheNoFigureNoteWaitsForTheComputation) {
  figures_per_reply = 0;
  open_answered("buffer_ph");
  EXPECT_TRUE(drew("No figure is drawn for these inputs."));
  app.page()->form.rows[0].value = "2e-5";
  start_compute(app);
  frame();
  EXPECT_FALSE(drew("No figure is drawn for these inputs.")) << "not while busy";
  EXPECT_TRUE(drew("Answer")) << "the previous reply stays";
  run_held();
  frame();
  EXPECT_TRUE(drew("No figure is drawn for these inputs."));
  // An unsolved reply has neither the note nor the explanation.
  app.services.compute = [](const ComputeJob&) {
    ComputeReply reply;
    reply.outcome = "INVALID_INPUT";
    reply.message = "a concentration is positive";
    reply.explanation = "never shown";
    return std::make_pair(reply, std::vector<DrawnFigure>{});
  };
  app.page()->form.rows[0].value = "-1";
  start_compute(app);
  run_held();
  frame();
  EXPECT_TRUE(drew("An input cannot be used"));
  EXPECT_TRUE(drew("a concentration is positive"));
  EXPECT_FALSE(drew("No figure is drawn for these inputs."));
  EXPECT_FALSE(drew("What this means"));
}

AskRoute route_to(std::string_view capability, std::vector<SearchHit> alternatives) {
  AskRoute route;
  route.hit = make_hit(kChemistryId, capability, "", "", 1.0f);
  route.alternatives = std::move(alternatives);
  route.inputs = {ReadInput{"c_acid", "0.10", "M"}};
  route.answered = true;
  return route;
}

TEST_F(Frames, TheReadoutShowsOnlyOnThePagesOfTheRoute) {
  const SearchHit weak = make_hit(kChemistryId, "ph_weak_acid", "", "", 0.5f);
  struct Case {
    const char* name;
    const char* page;
    const char* routed;
    bool readout, your_choice;
  };
  const Case cases[] = {
      {"the routed page", "buffer_ph", "buffer_ph", true, false},
      {"an alternative's page", "ph_weak_acid", "ph_weak_acid", true, true},
      {"routed names another page", "buffer_ph", "ph_weak_acid", false, false},
      {"a page outside the route", "ph_strong_acid", "ph_strong_acid", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_answered(c.page);
    app.page()->form.rows[0].value = "0.2";  // values from the question, not the worked example
    app.ask_text = "  pH of the buffer?  ";
    app.ask_route = route_to("buffer_ph", {weak});
    app.routed = CapabilityRef{kChemistryId, c.routed};
    frame();
    EXPECT_EQ(drew("Read as:"), c.readout);
    EXPECT_EQ(drew("(your choice)"), c.your_choice);
    EXPECT_EQ(drew("Your question: pH of the buffer?"), c.readout);
    EXPECT_EQ(drew("Read from the question: c_acid = 0.10 M."), c.readout && !c.your_choice);
    EXPECT_FALSE(drew(ui::kWorkedExampleNote));
    EXPECT_EQ(drew("Fill in the inputs, then press Compute."), true);
  }
}

// A reading whose form holds its worked example says so under the question, so that the example's
// answer below never reads as the question's; the hint then tells of the example.
TEST_F(Frames, AReadingThatKeptTheWorkedExampleSaysSo) {
  const SearchHit weak = make_hit(kChemistryId, "ph_weak_acid", "", "", 0.5f);
  open_answered("ph_weak_acid");
  app.ask_text = "pH of the buffer?";
  app.ask_route = route_to("buffer_ph", {weak});
  app.routed = CapabilityRef{kChemistryId, "ph_weak_acid"};
  frame();
  EXPECT_TRUE(drew("(your choice)"));
  EXPECT_TRUE(drew(ui::kWorkedExampleNote));
  EXPECT_TRUE(drew("Your question: pH of the buffer?"));
  EXPECT_TRUE(drew("Fill in the inputs (prefilled with a worked example), then press Compute."));
  EXPECT_TRUE(drew("Answer"));
  // Once the user changes a value the form no longer holds the example.
  app.page()->form.rows[0].value = "2e-5";
  frame();
  EXPECT_FALSE(drew(ui::kWorkedExampleNote));
  EXPECT_TRUE(drew("Your question: pH of the buffer?"));
  EXPECT_TRUE(drew("Fill in the inputs, then press Compute."));
}

// The routed page whose rows the question filled with the worked example's own values ("falls from n =
// 3 to n = 2") holds the question's values, not the example; once Reset puts the example back, it does.
TEST_F(Frames, TheQuestionsOwnValuesEqualToTheWorkedExampleAreNotCalledIt) {
  open_answered("buffer_ph");
  app.ask_text = "pH of the buffer?";
  app.ask_route = route_to("buffer_ph", {});
  app.routed = CapabilityRef{kChemistryId, "buffer_ph"};
  ASSERT_TRUE(holds_worked_example(app.page()->form));
  frame();
  EXPECT_FALSE(drew(ui::kWorkedExampleNote));
  EXPECT_TRUE(drew("Fill in the inputs, then press Compute."));
  app.page()->example_restored = true;
  frame();
  EXPECT_TRUE(drew(ui::kWorkedExampleNote));
  EXPECT_TRUE(drew("Fill in the inputs (prefilled with a worked example), then press Compute."));
}

TEST_F(Frames, TheAskBoxHintAsksAQuestionTheReaderAnswersWithItsValuesInUnits) {
  constexpr std::string_view kLead = "Ask in words, e.g. ";
  ASSERT_TRUE(ui::kAskHint.starts_with(kLead));
  const std::string_view question = ui::kAskHint.substr(kLead.size());
  const qv::Json result = (*app.services.search.reader)(question).result;
  EXPECT_EQ(result.find("outcome")->as_string(), "SOLVED") << result.dump();
  app.ask_text = std::string(question);
  ask_question(app);
  ASSERT_TRUE(app.ask_route);
  EXPECT_TRUE(app.ask_route->answered);
  ASSERT_NE(app.page(), nullptr);
  frame();
  // The reader placed 0.10 M in SI; it shows as the question wrote it, M as mol/L, in the readout
  // and the form alike.
  EXPECT_TRUE(drew("Read from the question: Ka = 1.8e-05, c = 0.10 mol/L.")) << log;
  for (const FormRow& row : app.page()->form.rows) {
    if (row.key == "c") {
      EXPECT_EQ(row.value + " " + row.unit, "0.10 mol/L");
    }
  }
}

// The reader places the values that only their units tell, as the one value of their kind for the one
// open input of that kind. The page then shows them as read, asks only for what is still empty, and
// keeps no reason about a value it placed (the gas's 2 mol, the only amount, on n, the only amount).
TEST_F(Frames, AValuePlacedByItsUnitLeavesNoUntrueReasonInTheReadout) {
  struct Case {
    const char* question;
    std::vector<std::string> still_needed;
  };
  const Case cases[] = {
      {"What is the pressure of 2 mol of gas in 10 L?", {"T"}},
      {"What is the osmotic pressure of a 0.10 M solution at 298 K?", {"i"}},
      {"What mass of NaCl is needed for 250 mL of solution at 0.10 M?", {"formula"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    app.ask_text = c.question;
    ask_question(app);
    ASSERT_TRUE(app.ask_route);
    ASSERT_FALSE(app.ask_route->answered);
    ASSERT_NE(app.page(), nullptr);
    const CapabilityPage& page = *app.page();
    EXPECT_TRUE(page.placed_by_unit.empty());
    for (const FormRow& row : page.form.rows) {
      const bool empty = std::find(c.still_needed.begin(), c.still_needed.end(), row.key) != c.still_needed.end();
      if (row.required) {
        EXPECT_EQ(ui::trimmed(row.value).empty(), empty) << row.key;
      }
    }
    const std::vector<std::string> reasons{qv::ask::needs_reason(c.still_needed).text};
    const std::string expected = qv::ask::incomplete_reading_message(app.ask_route->name, reasons);
    EXPECT_EQ(readout_message(*app.ask_route, page.placed_by_unit), expected) << app.ask_route->message;
    frame();
    EXPECT_TRUE(drew(reasons.front())) << log;
    EXPECT_FALSE(drew("could not be placed")) << log;
    EXPECT_FALSE(drew("describe a result")) << log;
  }
}

// A row the reader left to the user says why under it, so that the field the page focuses keeps its
// reason in view when the readout card has scrolled away; a row the units filled says nothing.
TEST_F(Frames, EachRowTheReaderLeftSaysWhyUnderIt) {
  app.ask_text = "What is the pressure of 2 mol of gas in a 10 L flask that is 30 K warmer than 270 K?";
  ask_question(app);
  ASSERT_NE(app.page(), nullptr);
  EXPECT_EQ(app.focus_input, "T");
  frame();
  EXPECT_TRUE(drew("the question gives a change of T ('30 K warmer'), not its value; give T")) << log;
  EXPECT_FALSE(drew("the question does not give V")) << log;
  EXPECT_FALSE(drew("the question does not give n")) << log;

  app.ask_text = "What is the pressure of 2 mol of gas in 10 L?";
  ask_question(app);
  frame();
  EXPECT_TRUE(drew("the question does not give T")) << log;
  EXPECT_FALSE(drew("the question does not give V")) << log;
}

// Reset puts the worked example on the form: the page no longer says what was read from the question,
// what the form still lacks, nor why a row was left to the user, also once the user changes the
// example's values; the worked example's note is then the one message on the form.
TEST_F(Frames, ResetDropsTheReadValuesAndTheRowNotes) {
  app.ask_text = "What is the pressure of 2 mol of gas in 10 L?";
  ask_question(app);
  ASSERT_NE(app.page(), nullptr);
  frame();
  ASSERT_TRUE(drew("Read from the question: n = 2 mol")) << log;
  ASSERT_TRUE(drew("the question does not give T")) << log;
  ASSERT_TRUE(drew("could not be read completely")) << log;
  reset_form(app);
  run_held();
  frame();
  EXPECT_TRUE(drew(ui::kWorkedExampleNote)) << log;
  EXPECT_TRUE(drew("Your question: What is the pressure of 2 mol of gas in 10 L?")) << "the question stays shown";
  EXPECT_FALSE(drew("Read from the question")) << log;
  EXPECT_FALSE(drew("the question does not give")) << log;
  EXPECT_FALSE(drew("could not be read completely")) << log;
  EXPECT_TRUE(drew("Answer")) << "the example is computed";
  for (FormRow& row : app.page()->form.rows) {
    if (row.key == "V") row.value = "12";
  }
  frame();
  EXPECT_TRUE(drew("Your question: What is the pressure of 2 mol of gas in 10 L?")) << log;
  EXPECT_FALSE(drew("Read from the question")) << log;
  EXPECT_FALSE(drew("the question does not give")) << log;
}

TEST_F(Frames, AQuestionNotReadShowsItsCardOnEveryScreenUntilAPick) {
  app.services.search.reader = [](std::string_view) {
    return qv::ask::ReadAnswer{qv::json_parse(R"({"capability":null,"outcome":"OUT_OF_SCOPE"})").value.value(), {}, {}};
  };
  app.ask_text = "How tall is the tower?";
  ask_question(app);
  ASSERT_TRUE(app.ask_failure);
  frame();
  EXPECT_TRUE(drew("Not read"));
  EXPECT_TRUE(drew("Your question: How tall is the tower?"));
  EXPECT_TRUE(drew(kNotRead));
  EXPECT_EQ(count(log, "Not read"), 1u);
  open_answered("buffer_ph");
  EXPECT_TRUE(drew("Not read")) << "above the capability page too";
}

TEST_F(Frames, TheAboutWindowFadesInAndOut) {
  auto shown = [] {
    const ImGuiWindow* about = ImGui::FindWindowByName("About NORVEL Chemistry###about");
    return about != nullptr && about->Active;
  };
  app.about_open = true;
  EXPECT_TRUE(frame()) << "fading in";
  EXPECT_TRUE(shown());
  int frames_to_show = 1;
  while (frame()) ++frames_to_show;
  EXPECT_EQ(window.about_alpha, 1.0f);
  EXPECT_LE(frames_to_show, 12);
  app.about_open = false;
  EXPECT_TRUE(frame()) << "fading out, still drawn";
  EXPECT_TRUE(shown());
  while (frame()) {
  }
  EXPECT_EQ(window.about_alpha, 0.0f);
  frame();
  EXPECT_FALSE(shown());
}

TEST_F(Frames, TheBrandLeadsHomeAndDropsTheRouteButNotTheFailure) {
  open_answered("buffer_ph");
  app.ask_route = route_to("buffer_ph", {});
  app.ask_failure = AskFailure{"not read", {}};
  const std::optional<ImVec2> brand = find_hover_text("Home", ImVec2(10, 10), ImVec2(120, 40));
  ASSERT_TRUE(brand);
  click(*brand);
  EXPECT_TRUE(std::holds_alternative<HomeScreen>(app.screen));
  EXPECT_FALSE(app.ask_route);
  EXPECT_TRUE(app.ask_failure);
  // The home page counts the catalogue's capabilities and topics.
  const IndexModel& model = catalogue().at(0);
  EXPECT_TRUE(drew(std::to_string(capability_count(model)) + " capabilities in " + std::to_string(model.topics.size()) +
                   " topics"));
}

}  // namespace
}  // namespace desk::window

namespace desk::window {
namespace {

// Whether every character of `text` has its own glyph in `font`.
bool has_every_glyph(const ImFont* font, std::string_view text) {
  for (const char* p = text.data(); p < text.data() + text.size();) {
    unsigned int c = 0;
    p += ImTextCharFromUtf8(&c, p, text.data() + text.size());
    if (c >= 0x20 && font->FindGlyphNoFallback(static_cast<ImWchar>(c)) == nullptr) return false;
  }
  return true;
}

// The fonts of the program's own labels bake fewer characters than the fonts of typed text: every
// label the catalogue and the card give them still has all its glyphs.
TEST(LabelFonts, HoldEveryCharacterOfTheCataloguesAndTheCardsLabels) {
  const ui::HeadlessContext context;
  const ui::UiFonts& fonts = context.fonts;
  std::size_t checked = 0;
  for (const IndexModel& model : catalogue()) {
    EXPECT_TRUE(has_every_glyph(fonts.display, model.display)) << model.display;
    EXPECT_TRUE(has_every_glyph(fonts.caption, qv::text::upper_case(model.field))) << model.field;
    for (const IndexTopic& topic : model.topics) {
      EXPECT_TRUE(has_every_glyph(fonts.tree, topic.name)) << topic.name;
      EXPECT_TRUE(has_every_glyph(fonts.bold15, topic.name)) << topic.name;
      EXPECT_TRUE(has_every_glyph(fonts.caption, qv::text::upper_case(model.display + " \xC2\xB7 " + topic.name)));
      for (const CatalogueRow& row : topic.caps) {
        EXPECT_TRUE(has_every_glyph(fonts.tree, row.title)) << row.title;
        EXPECT_TRUE(has_every_glyph(fonts.title, row.title)) << row.title;
        EXPECT_TRUE(has_every_glyph(fonts.bold15, row.title)) << row.title;  // the readout's "Read as:" line
        ++checked;
      }
    }
  }
  EXPECT_GE(checked, 103u);
  for (const auto& [id, cap] : chemistry_card().caps) {
    EXPECT_TRUE(has_every_glyph(fonts.title, cap.name)) << id;
    for (const CardOutput& output : cap.outputs) EXPECT_TRUE(has_every_glyph(fonts.mono17, output.symbol)) << id;
  }
}

}  // namespace
}  // namespace desk::window

// App logic without a window: opening pages, the form's Reset, jobs and their tokens, the drain,
// stale replies, theme re-rendering and the fill rules of a routed question.
#include <gtest/gtest.h>

#include "app/app.hpp"
#include "panic/panic.hpp"

namespace desk {
namespace {

// Jobs are held until the test runs them; the compute is a fake that names the request.
class App : public ::testing::Test {
 protected:
  static std::pair<ComputeReply, std::vector<DrawnFigure>> fake_compute(const ComputeJob& job) {
    if (job.form.capability_id == "explodes") qv::panic("broken invariant");
    ComputeReply reply;
    reply.outcome = "SOLVED";
    reply.solved = true;
    reply.request_json = build_compute_request(job.form).request_json;
    std::vector<DrawnFigure> figures(1);
    figures[0].slug = job.dark ? "dark" : "light";
    figures[0].title = reply.request_json;  // which answer the figure belongs to
    figures[0].svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)";
    if (std::optional<FigureImage> image = render_figure_svg(figures[0].svg, job.dark, 2.0f, job.figure_width)) {
      figures[0].image = std::make_shared<const FigureImage>(std::move(*image));
    }
    return std::make_pair(reply, figures);
  }

  AppState make_app(bool dark = false) {
    AppState app = make_app_state(dark);
    app.services.compute = fake_compute;
    app.start_thread = [this](std::function<void()> body) {
      if (refuse_threads) return false;
      held.push_back(std::move(body));
      return true;
    };
    app.repaint = [this] { ++repaints; };
    return app;
  }

  // The app once `question` is asked of its reader.
  AppState asked_app(const std::string& question) {
    AppState app = make_app();
    app.ask_text = question;
    ask_question(app);
    return app;
  }

  void run_held() {
    std::vector<std::function<void()>> jobs;
    jobs.swap(held);
    for (auto& job : jobs) job();
  }

  std::vector<std::function<void()>> held;
  bool refuse_threads = false;
  int repaints = 0;
};

TEST_F(App, OpeningAPageComputesItsWorkedExample) {
  AppState app = make_app();
  open_capability(app, "chemistry", "ph_weak_acid", true);
  CapabilityPage* page = app.page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->capability_id, "ph_weak_acid");
  const CapData* card = chemistry_card().card("ph_weak_acid");
  EXPECT_EQ(page->title, card != nullptr ? card->name : "ph weak acid");
  EXPECT_TRUE(page->busy);
  EXPECT_TRUE(app.scroll_to_top);
  EXPECT_EQ(app.selected, (CapabilityRef{"chemistry", "ph_weak_acid"}));
  EXPECT_FALSE(app.routed);
  EXPECT_EQ(held.size(), 1u);
  run_held();
  EXPECT_EQ(repaints, 1);
  drain_replies(app);
  EXPECT_FALSE(app.page()->busy);
  ASSERT_TRUE(app.page()->reply);
  EXPECT_TRUE(app.page()->reply->request_json.empty());
  ASSERT_TRUE(app.page()->figure_request);
  EXPECT_NE(app.page()->figure_request->find("ph_weak_acid"), std::string::npos);
  EXPECT_EQ(app.page()->figures.size(), 1u);
}

TEST_F(App, OpeningNothingChangesNothing) {
  AppState app = make_app();
  open_capability(app, "other", "ph_weak_acid", true);
  open_capability(app, "chemistry", "no_such_capability", true);
  EXPECT_TRUE(std::holds_alternative<HomeScreen>(app.screen));
  EXPECT_EQ(app.job_token, 0u);
  EXPECT_TRUE(held.empty());
}

TEST_F(App, OnlyTheNewestJobIsAccepted) {
  AppState app = make_app();
  open_capability(app, "chemistry", "ph_weak_acid", true);
  app.page()->form.rows[0].value = "2e-5";  // a different request
  start_compute(app);
  const std::uint64_t newest = app.job_token;
  ASSERT_EQ(held.size(), 2u);
  held[1]();  // the newer job answers first
  held[0]();
  held.clear();
  drain_replies(app);
  EXPECT_NE(app.page()->figure_request->find("2e-5"), std::string::npos);
  EXPECT_EQ(app.job_token, newest);
  EXPECT_FALSE(app.page()->busy);
}

TEST_F(App, RepliesLandOnlyOnACapabilityPage) {
  AppState app = make_app();
  open_capability(app, "chemistry", "ph_weak_acid", true);
  app.screen = HomeScreen{};
  run_held();
  drain_replies(app);
  EXPECT_TRUE(std::holds_alternative<HomeScreen>(app.screen));
  EXPECT_FALSE(app.reply_receiver.try_receive());
}

TEST_F(App, APageOpenedWithoutAJobDropsThePreviousPagesReply) {
  AppState app = make_app();
  open_capability(app, "chemistry", "ph_weak_acid", true);
  open_capability(app, "chemistry", "ph_strong_acid", false);  // as a routed question left incomplete
  run_held();
  drain_replies(app);
  EXPECT_EQ(app.page()->capability_id, "ph_strong_acid");
  EXPECT_FALSE(app.page()->reply);
  EXPECT_TRUE(app.page()->figures.empty());
}

TEST_F(App, AHeldEnterStartsOneJobPerRequest) {
  AppState app = make_app();
  open_capability(app, "chemistry", "ph_weak_acid", true);
  const std::uint64_t token = app.job_token;
  for (int frame = 0; frame < 10; ++frame) start_compute(app);
  EXPECT_EQ(held.size(), 1u);
  EXPECT_EQ(app.job_token, token);
  app.page()->form.rows[0].value = "3e-5";
  start_compute(app);
  EXPECT_EQ(held.size(), 2u);
  run_held();
  drain_replies(app);
  start_compute(app);  // no longer busy: the same request computes again
  EXPECT_EQ(held.size(), 1u);
}

TEST_F(App, ResetRestoresTheWorkedExampleAndComputesIt) {
  AppState app = make_app();
  open_capability(app, "chemistry", "ph_weak_acid", true);
  run_held();
  drain_replies(app);
  CapabilityForm& form = app.page()->form;
  ASSERT_FALSE(form.rows.empty());
  form.example_target = form.rows[0].key;  // as a relation's form, which also chooses its target
  form.target = form.example_target;
  const CapabilityForm example = form;
  for (FormRow& row : form.rows) {
    row.value = "0.5";
    row.unit = "mol/L";
  }
  form.target = form.rows.back().key;
  reset_form(app);
  EXPECT_EQ(app.page()->form, example);
  EXPECT_TRUE(app.page()->busy);
  ASSERT_EQ(held.size(), 1u);
  run_held();
  drain_replies(app);
  ASSERT_TRUE(app.page()->figure_request);
  EXPECT_EQ(*app.page()->figure_request, build_compute_request(example).request_json);

  // A second Reset while the example computes starts no second job; without a page it does nothing.
  reset_form(app);
  reset_form(app);
  EXPECT_EQ(held.size(), 1u);
  app.screen = HomeScreen{};
  const std::uint64_t token = app.job_token;
  reset_form(app);
  EXPECT_TRUE(std::holds_alternative<HomeScreen>(app.screen));
  EXPECT_EQ(app.job_token, token);
  EXPECT_EQ(held.size(), 1u);
}

TEST_F(App, AThreadThatCannotStartDeliversTheFailureReply) {
  AppState app = make_app();
  refuse_threads = true;
  open_capability(app, "chemistry", "ph_weak_acid", true);
  EXPECT_TRUE(app.page()->busy);
  drain_replies(app);
  EXPECT_FALSE(app.page()->busy);
  ASSERT_TRUE(app.page()->reply);
  EXPECT_EQ(app.page()->reply->outcome, "INTERNAL_ERROR");
  EXPECT_EQ(app.page()->reply->message, "This computation stopped unexpectedly. Try other inputs.");
}

TEST_F(App, APanickingJobRepliesWithTheStoppedComputation) {
  AppState app = make_app();
  open_capability(app, "chemistry", "ph_weak_acid", false);
  app.page()->form.capability_id = "explodes";
  start_compute(app);
  run_held();
  drain_replies(app);
  ASSERT_TRUE(app.page()->reply);
  EXPECT_EQ(app.page()->reply->outcome, "INTERNAL_ERROR");
  EXPECT_TRUE(app.page()->figures.empty());
  EXPECT_FALSE(app.page()->busy);

  // A job without a compute ends the same way.
  auto [sender, receiver] = ReplyChannel::create();
  run_compute_job(ComputeJob{sender, {}, nullptr, {}, 7, false, 0, {}});
  std::optional<WorkerMessage> message = receiver.try_receive();
  ASSERT_TRUE(message && std::holds_alternative<ComputedMessage>(*message));
  EXPECT_EQ(std::get<ComputedMessage>(*message).reply.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(std::get<ComputedMessage>(*message).job_token, 7u);
}

TEST_F(App, AJobRunsTheComputeItTookAlongAfterTheStateIsGone) {
  // A job's thread may outlive the app state (the window closed) and the services the app had.
  auto first = std::make_shared<int>(0), later = std::make_shared<int>(0);
  {
    AppState app = make_app();
    app.services.compute = [first](const ComputeJob& job) {
      *first += 1;
      return fake_compute(job);
    };
    open_capability(app, "chemistry", "ph_weak_acid", true);
    app.services.compute = [later](const ComputeJob& job) {
      *later += 1;
      return fake_compute(job);
    };
  }
  ASSERT_EQ(held.size(), 1u);
  run_held();
  EXPECT_EQ(*first, 1);
  EXPECT_EQ(*later, 0);
  EXPECT_EQ(repaints, 1);
}

TEST_F(App, ThemeSwitchRedrawsFiguresAndDropsAnOlderTheme) {
  AppState app = make_app(false);
  open_capability(app, "chemistry", "ph_weak_acid", true);
  run_held();
  drain_replies(app);
  ASSERT_FALSE(app.page()->figures_dark);
  EXPECT_FALSE(switch_theme(app, false));  // already in this theme
  EXPECT_TRUE(switch_theme(app, true));
  EXPECT_TRUE(switch_theme(app, false) == false);  // back: the shown figures are light again
  EXPECT_TRUE(switch_theme(app, true));
  ASSERT_EQ(held.size(), 2u);
  // The first (dark) redraw lands, then a switch to light starts another; the second dark one,
  // arriving after the light one, must not win.
  held[0]();
  drain_replies(app);
  EXPECT_TRUE(app.page()->figures_dark);
  EXPECT_TRUE(switch_theme(app, false));
  ASSERT_EQ(held.size(), 3u);
  held[2]();  // the light redraw
  held[1]();  // a late dark redraw
  held.clear();
  drain_replies(app);
  EXPECT_FALSE(app.page()->figures_dark);
  ASSERT_TRUE(app.page()->figures[0].image);

  // A redraw that arrives after a newer compute started is stale.
  EXPECT_TRUE(switch_theme(app, true));
  app.page()->form.rows[0].value = "4e-5";
  start_compute(app);
  held[0]();
  drain_replies(app);
  EXPECT_FALSE(app.page()->figures_dark);
  held[1]();
  held.clear();
  drain_replies(app);
  EXPECT_TRUE(app.page()->figures_dark);
  EXPECT_EQ(app.page()->figures[0].slug, "dark");
}

// A theme switch while a newer answer is computed: the redraw carries the shown answer's identity
// and is dropped once the newer answer has landed; the newer answer, computed in the theme that was
// left, is redrawn in the new one. Both orders of arrival.
TEST_F(App, ARedrawOfAnOlderAnswerNeverReplacesTheFiguresOfANewerOne) {
  for (const bool answer_first : {true, false}) {
    SCOPED_TRACE(answer_first ? "the new answer arrives first" : "the redraw arrives first");
    held.clear();
    AppState app = make_app(false);
    open_capability(app, "chemistry", "ph_weak_acid", true);
    run_held();
    drain_replies(app);
    const std::string older = *app.page()->figure_request;
    app.page()->form.rows[0].value = "5e-5";
    start_compute(app);  // computed in the light theme
    EXPECT_TRUE(switch_theme(app, true));
    ASSERT_EQ(held.size(), 2u);
    auto answer = held[0], redraw = held[1];
    if (answer_first) {
      answer();
      drain_replies(app);
      ASSERT_EQ(held.size(), 3u) << "the new answer's light figures are redrawn dark";
      redraw();
      drain_replies(app);
      EXPECT_NE(*app.page()->figure_request, older);
      EXPECT_EQ(app.page()->figures[0].title, *app.page()->figure_request) << "the older answer's figures came back";
      EXPECT_FALSE(app.page()->figures_dark);
    } else {
      redraw();
      drain_replies(app);
      EXPECT_TRUE(app.page()->figures_dark) << "the shown answer is still the one redrawn";
      EXPECT_EQ(app.page()->figures[0].title, older);
      answer();
      drain_replies(app);
      ASSERT_EQ(held.size(), 3u);
    }
    held[2]();
    drain_replies(app);
    EXPECT_TRUE(app.page()->figures_dark);
    EXPECT_NE(app.page()->figures[0].title, older);
    EXPECT_EQ(app.page()->figures[0].title, *app.page()->figure_request);
    EXPECT_EQ(app.page()->figures.size(), 1u);
  }
}

// Figures are redrawn at the width the window shows them at: the first width at once, a later one
// once it has held for a moment (a window being resized reports a new one every frame); a redraw at
// a width the window has left again is dropped, and new answers are drawn at the shown width.
TEST_F(App, FiguresAreRedrawnAtTheWidthTheyAreShownAt) {
  AppState app = make_app(false);
  open_capability(app, "chemistry", "ph_weak_acid", true);
  run_held();
  drain_replies(app);
  const auto width = [&] { return drawn_width(app.page()->figures); };
  ASSERT_EQ(width(), 8u) << "drawn at scale 2 while the window has shown no figure";

  EXPECT_FALSE(show_figures_at(app, 0, 10.0)) << "no image shown, no width";
  EXPECT_TRUE(held.empty());
  EXPECT_FALSE(show_figures_at(app, 423, 10.0)) << "the first width is taken at once";
  ASSERT_EQ(held.size(), 1u);
  EXPECT_FALSE(show_figures_at(app, 423, 10.1)) << "one redraw per width";
  EXPECT_EQ(held.size(), 1u);
  run_held();
  drain_replies(app);
  EXPECT_EQ(width(), 423u);
  EXPECT_FALSE(show_figures_at(app, 423, 10.2));
  EXPECT_TRUE(held.empty()) << "drawn at the shown width";

  // A resize: the width changes in every frame and is taken once it holds.
  EXPECT_TRUE(show_figures_at(app, 500, 11.0));
  EXPECT_TRUE(show_figures_at(app, 600, 11.1));
  EXPECT_TRUE(show_figures_at(app, 635, 11.2));
  EXPECT_TRUE(show_figures_at(app, 635, 11.3));
  EXPECT_TRUE(held.empty());
  EXPECT_FALSE(show_figures_at(app, 635, 11.5));
  ASSERT_EQ(held.size(), 1u);
  // The window goes back to its former width before the redraw lands: the redraw is dropped, and
  // the figures are already at that width.
  EXPECT_FALSE(show_figures_at(app, 423, 11.6));
  run_held();
  drain_replies(app);
  EXPECT_EQ(width(), 423u);
  EXPECT_FALSE(show_figures_at(app, 423, 12.0));
  EXPECT_TRUE(held.empty());

  // A theme switch redraws at the shown width; a new answer comes drawn at it; widths past the
  // largest image are asked as the largest.
  EXPECT_TRUE(switch_theme(app, true));
  run_held();
  drain_replies(app);
  EXPECT_TRUE(app.page()->figures_dark);
  EXPECT_EQ(width(), 423u);
  app.page()->form.rows[0].value = "4e-5";
  start_compute(app);
  run_held();
  drain_replies(app);
  EXPECT_EQ(width(), 423u);
  EXPECT_TRUE(show_figures_at(app, 100000, 20.0));
  EXPECT_EQ(app.figure_width, kMaxFigurePixels);
}

TEST_F(App, ClosedWindowDropsReplies) {
  auto [sender, receiver] = ReplyChannel::create();
  { ReplyChannel::Receiver gone = std::move(receiver); }
  EXPECT_FALSE(sender.send(FiguresRedrawnMessage{}));
}

TEST_F(App, StartUpOptions) {
  struct Case {
    LaunchOptions options;
    const char* screen;  // "home", "model" or a capability id
    bool system_dark;
    bool dark;
  };
  const Case cases[] = {
      {{}, "home", false, false},
      {{}, "home", true, true},
      {{std::nullopt, "dark", std::nullopt}, "home", false, true},
      {{std::nullopt, "light", std::nullopt}, "home", true, false},
      {{std::nullopt, "Dark", std::nullopt}, "home", false, false},
      {{std::nullopt, "blue", std::nullopt}, "home", true, true},
      {{"chemistry", std::nullopt, std::nullopt}, "model", false, false},
      {{"chemistry/", std::nullopt, std::nullopt}, "model", false, false},
      {{"chemistry/ph_weak_acid", std::nullopt, std::nullopt}, "ph_weak_acid", false, false},
      {{"chemistry/no_such_capability", std::nullopt, std::nullopt}, "home", false, false},
      {{"Chemistry/ph_weak_acid", std::nullopt, std::nullopt}, "home", false, false},
      {{"other/x", std::nullopt, std::nullopt}, "home", false, false},
      {{"chemistry/ph_weak_acid", std::nullopt, "   "}, "home", false, false},
  };
  for (const Case& c : cases) {
    std::vector<std::function<void()>> started;
    AppState app = create_app(c.options, c.system_dark, [] {}, [&](std::function<void()> body) {
      started.push_back(std::move(body));
      return true;
    });
    const std::string label = ::testing::PrintToString(c.options.open) + ::testing::PrintToString(c.options.theme);
    EXPECT_EQ(app.dark, c.dark) << label;
    const std::string screen = std::string(c.screen);
    if (screen == "home") {
      EXPECT_TRUE(std::holds_alternative<HomeScreen>(app.screen)) << label;
      EXPECT_EQ(started.size(), 1u) << label;  // the warm-up only
    } else if (screen == "model") {
      EXPECT_TRUE(std::holds_alternative<ModelScreen>(app.screen)) << label;
      EXPECT_EQ(started.size(), 1u) << label;
    } else {
      ASSERT_NE(app.page(), nullptr) << label;
      EXPECT_EQ(app.page()->capability_id, screen);
      EXPECT_EQ(started.size(), 2u) << label;  // the warm-up and the worked example
    }
    EXPECT_TRUE(app.search_text.empty());
  }
}

// A reader fake: reads every question as `capability` with the given inputs.
// A number of the question as the reader judged it, written as the reader writes an input: "0.10 mol/L".
qv::ask::StatedNumber judged(const std::string& text, qv::ask::NumberUse use, std::string symbol = {}) {
  const std::size_t blank = text.find(' ');
  const qv::UnitParse unit = qv::parse_unit(text.substr(blank + 1));
  EXPECT_TRUE(unit.ok()) << text;
  return {text, std::stod(text.substr(0, blank)), unit.ok() ? *unit.value : qv::UnitValue{}, use, std::move(symbol), text};
}

QuestionReader reader_of(std::string capability, std::string inputs, bool answered,
                         std::vector<std::string> needs = {}, std::optional<std::string> target = std::nullopt,
                         std::vector<qv::ask::StatedNumber> numbers = {}) {
  return [=](std::string_view) {
    Json result = Json::object();
    result.set("capability", Json::string(capability));
    qv::JsonParse parsed = qv::json_parse(inputs);
    Json request = Json::object();
    request.set("inputs", *parsed.value);
    request.set("target", target ? Json::string(*target) : Json());
    result.set("request", request);
    // A reading left to the user names the result the question asks for, as the reader's readings of
    // a question's own do.
    if (!answered) result.set("target", Json::string(target ? *target : "x"));
    result.set("outcome", Json::string(answered ? "SOLVED" : "NEEDS_INPUT"));
    result.set("answer", answered ? Json::object() : Json());
    Json n = Json::array();
    for (const std::string& s : needs) n.push_back(Json::string(s));
    result.set("needs", n);
    return qv::ask::ReadAnswer{std::move(result), {}, numbers};
  };
}

TEST_F(App, CreatedAppSearchesAsksAndComputesWithTheServicesItIsGiven) {
  std::vector<std::pair<std::string, std::size_t>> searches;
  int computes = 0;
  AppServices services;
  services.search.search = [&](std::string_view query, std::size_t limit) {
    searches.emplace_back(std::string(query), limit);
    return std::string(R"([{"key":"ph_weak_acid","score":2.5}])");
  };
  services.search.reader = reader_of("ph_weak_acid", R"({"Ka":"1.8e-5","c":"0.10 M"})", true);
  services.compute = [&](const ComputeJob& job) {
    computes += 1;
    return fake_compute(job);
  };
  std::vector<std::function<void()>> started;
  AppState app = create_app(
      LaunchOptions{std::nullopt, std::nullopt, "pH?"}, false, [] {},
      [&](std::function<void()> body) {
        started.push_back(std::move(body));
        return true;
      },
      services);
  ASSERT_TRUE(app.ask_route);
  EXPECT_EQ(app.ask_route->hit.score, 2.5f);
  ASSERT_NE(app.page(), nullptr);
  EXPECT_EQ(app.page()->form.rows[1].value, "0.10");
  ASSERT_EQ(started.size(), 2u);  // the warm-up and the routed question's computation
  started[0]();
  EXPECT_EQ(searches.back(), (std::pair<std::string, std::size_t>{"energy", 1}));
  started[1]();
  EXPECT_EQ(computes, 1);
}

TEST_F(App, AnsweredQuestionOpensWithReadValuesAndComputes) {
  AppState app = make_app();
  app.services.search.reader = reader_of("ph_weak_acid", R"({"Ka":"1.8e-5","c":"0.10 M"})", true);
  app.ask_text = "  what is the pH of 0.10 M acid with Ka 1.8e-5?  ";
  ask_question(app);
  ASSERT_NE(app.page(), nullptr);
  EXPECT_EQ(app.ask_text, "  what is the pH of 0.10 M acid with Ka 1.8e-5?  ");
  EXPECT_TRUE(app.ask_route);
  EXPECT_FALSE(app.ask_failure);
  EXPECT_EQ(app.routed, (CapabilityRef{"chemistry", "ph_weak_acid"}));
  const CapabilityForm& form = app.page()->form;
  EXPECT_EQ(form.rows[0].value, "1.8e-5");
  EXPECT_EQ(form.rows[0].unit, "");  // Ka has no kind unit
  EXPECT_EQ(form.rows[1].value, "0.10");
  EXPECT_EQ(form.rows[1].unit, "M");
  EXPECT_EQ(held.size(), 1u);
}

TEST_F(App, ReadValuesWithoutAUnitTakeTheSiUnitOfTheirKind) {
  // A bare number is what the solver takes in SI: the form shows it so, never with an empty unit.
  AppState app = make_app();
  // (The question states no value with a unit that the numbers were read from.)
  app.services.search.reader = reader_of("buffer_ph", R"({"Ka":1.7e-5,"c_acid":100.0,"c_base":"150"})", true);
  app.ask_text = "What is the pH of this buffer of acetic acid and sodium acetate (pKa = 4.76)?";
  ask_question(app);
  ASSERT_NE(app.page(), nullptr);
  for (const FormRow& row : app.page()->form.rows) EXPECT_EQ(row.unit, row.key == "Ka" ? "" : "mol/m^3") << row.key;
}

// A number the reader placed in SI that the question wrote with a unit shows as written (M as
// mol/L), in the readout and the form alike, as a value the reader placed as text does; one the
// question did not write so keeps the SI unit.
TEST_F(App, ReadNumbersShowTheUnitTheQuestionWrote) {
  using qv::ask::NumberUse;
  struct Case {
    std::string capability, inputs, question;
    std::vector<qv::ask::StatedNumber> numbers;  // as the reader judged them
    std::vector<ReadInput> read;
  };
  const Case cases[] = {
      {"buffer_ph", R"({"Ka":1.7e-5,"c_acid":100.0,"c_base":150.0})",
       "What is the pH of a buffer that is 0.10 M acetic acid and 150 mmol/L sodium acetate (pKa = 4.76)?",
       {judged("0.10 mol/L", NumberUse::Placed, "c_acid"), judged("150 mmol/L", NumberUse::Placed, "c_base")},
       {{"Ka", "1.7e-5", ""}, {"c_acid", "0.10", "mol/L"}, {"c_base", "150", "mmol/L"}}},
      {"ideal_gas_pressure", R"({"n":3,"V":0.02,"T":298.15})", "3 mol of gas in 20 L at 25 \u00B0C",
       {judged("3 mol", NumberUse::Placed, "n"), judged("20 L", NumberUse::Placed, "V"),
        judged("25 \u00B0C", NumberUse::Placed, "T")},
       {{"n", "3", "mol"}, {"V", "20", "L"}, {"T", "25", "\u00B0C"}}},
      // 760 torr, which the unit reader does not know, as the reader writes it: in Pa.
      {"ideal_gas_volume", R"({"n":1,"P":101325.0,"T":300})", "1 mol at 760 torr and 300 K",
       {judged("1 mol", NumberUse::Placed, "n"), judged("101325.0 Pa", NumberUse::Placed, "P"),
        judged("300 K", NumberUse::Placed, "T")},
       {{"n", "1", "mol"}, {"P", "101325.0", "Pa"}, {"T", "300", "K"}}},
      // The question's 2 L is not the placed 0.005 m^3: the SI unit stays.
      {"ideal_gas_pressure", R"({"n":2,"V":0.005,"T":300})", "2 mol in 2 L at 300 K",
       {judged("2 mol", NumberUse::Placed, "n"), judged("2 L", NumberUse::Placed, "V"), judged("300 K", NumberUse::Placed, "T")},
       {{"n", "2", "mol"}, {"V", "0.005", "m^3"}, {"T", "300", "K"}}},
      // A number shows as written only on the input the reader placed it on: 25 °C was placed on
      // neither temperature, 298.15 K stays in SI.
      {"ideal_gas_pressure", R"({"n":2,"V":0.005,"T":298.15})", "2 mol in 5 L at 25 \u00B0C",
       {judged("2 mol", NumberUse::Placed, "n"), judged("5 L", NumberUse::Placed, "V"), judged("25 \u00B0C", NumberUse::Doubted)},
       {{"n", "2", "mol"}, {"V", "5", "L"}, {"T", "298.15", "K"}}},
  };
  for (const Case& c : cases) {
    AppState app = make_app();
    app.services.search.reader = reader_of(c.capability, c.inputs, true, {}, std::nullopt, c.numbers);
    app.ask_text = c.question;
    ask_question(app);
    ASSERT_TRUE(app.ask_route) << c.question;
    EXPECT_EQ(app.ask_route->inputs, c.read) << c.question;
    ASSERT_NE(app.page(), nullptr);
    for (const ReadInput& read : c.read) {
      for (const FormRow& row : app.page()->form.rows) {
        if (row.key != read.name) continue;
        EXPECT_EQ(row.value, read.value) << c.question;
        if (unit_counts(row)) {
          EXPECT_EQ(row.unit, read.unit) << c.question;
        }
      }
    }
  }
}

// One reading as the fake reader gives it: the capability, the inputs it placed (JSON), what it still
// needs and the readings it offers beside it.
qv::ask::ReadAnswer reading(const std::string& capability, const std::string& inputs, bool solved,
                            std::vector<std::string> needs = {}, std::vector<std::string> offered = {},
                            std::vector<qv::ask::AskReason> reasons = {}, std::vector<qv::ask::StatedNumber> numbers = {}) {
  QuestionReader read = reader_of(capability, inputs, solved, needs, std::nullopt, std::move(numbers));
  qv::ask::ReadAnswer answer = read("");
  answer.result.set("name", Json::string(capability + " by name"));
  if (!solved) answer.result.set("target", Json::string("x"));
  Json alternatives = Json::array();
  for (const std::string& key : offered) {
    Json alternative = Json::object();
    alternative.set("capability", Json::string(key));
    alternative.set("name", Json::string(key + " by name"));
    alternatives.push_back(std::move(alternative));
  }
  if (!offered.empty()) answer.result.set("alternatives", std::move(alternatives));
  answer.reasons = std::move(reasons);
  return answer;
}

// An offered reading opens as the reader reads the question for that capability: its values, its
// reasons and its judgement of the numbers, never another reading's. It computes at once only when
// the reader read it whole; otherwise it holds only the values the reader placed for it (a number
// the reader tied to no input may be another state's: no row takes it by its unit), leaves empty the
// one the reader finds the question changes, and waits for the user. Its link back opens the
// reader's own reading again.
TEST_F(App, AnOfferedReadingOpensAsTheReaderReadsItForThatCapability) {
  using qv::ask::AskReason;
  using qv::ask::NumberUse;
  using qv::ask::ReasonKind;
  const AskReason change{ReasonKind::Change, {}, 0, "the question says 'half of the helium escapes', which changes"};
  struct Case {
    std::string name;
    qv::ask::ReadAnswer offered;  // the reader's reading of ideal_gas_pressure
    std::vector<std::pair<std::string, std::string>> rows;  // key -> value and unit
    bool computes;
    std::optional<std::string> focus;
  };
  const Case cases[] = {
      {"read whole", reading("ideal_gas_pressure", R"({"n":"2.0 mol","V":"10.0 L","T":"300 K"})", true),
       {{"n", "2.0 mol"}, {"V", "10.0 L"}, {"T", "300 K"}}, true, std::nullopt},
      {"a change: placed by name only, and the page waits",
       reading("ideal_gas_pressure", R"({"n":"2.0 mol","V":"10.0 L","T":"300 K"})", false, {}, {},
               {change}, {judged("2.0 mol", NumberUse::Placed, "n")}),
       {{"n", "2.0 mol"}, {"V", "10.0 L"}, {"T", "300 K"}}, false, std::nullopt},
      {"neither a plain value nor a doubted one placed by its unit",
       reading("ideal_gas_pressure", R"({"n":"2 mol"})", false, {"V", "T"}, {}, {qv::ask::needs_reason({"V", "T"})},
               {judged("2 mol", NumberUse::Placed, "n"), judged("10 L", NumberUse::Plain), judged("300 K", NumberUse::Doubted)}),
       {{"n", "2 mol"}, {"V", " L"}, {"T", " K"}}, false, "V"},
      {"a change of a placed value: that row empty",
       reading("ideal_gas_pressure", R"({"n":"2.0 mol","V":"10.0 L","T":"300 K"})", false, {}, {},
               {AskReason{ReasonKind::Change, {"n"}, 0, "the question lets half of the helium escape"}},
               {judged("2.0 mol", NumberUse::Placed, "n"), judged("10.0 L", NumberUse::Placed, "V"),
                judged("300 K", NumberUse::Placed, "T")}),
       {{"n", " mol"}, {"V", "10.0 L"}, {"T", "300 K"}}, false, "n"},
  };
  for (const Case& c : cases) {
    AppState app = make_app();
    app.services.search.reader = [](std::string_view) {
      // A reading of a capability that gives the asked pressure: it is the page the question opens.
      return reading("boyle_final_pressure", R"({"V1":"10.0 L"})", false, {}, {"ideal_gas_pressure", "ph_weak_acid"},
                     {qv::ask::needs_reason({"P1", "V2"})}, {judged("2.0 mol", NumberUse::Plain), judged("10.0 L", NumberUse::Plain)});
    };
    std::vector<std::string> asked;
    app.services.search.reader_as = [&](std::string_view, std::string_view capability) {
      asked.emplace_back(capability);
      return c.offered;
    };
    app.ask_text = "A 10.0 L tank holds 2.0 mol of helium at 300 K; half of the helium escapes. Find the pressure.";
    ask_question(app);
    held.clear();
    app.focus_input.reset();
    open_with_read_inputs(app, "chemistry", "ideal_gas_pressure");
    ASSERT_NE(app.page(), nullptr) << c.name;
    EXPECT_EQ(asked, std::vector<std::string>{"ideal_gas_pressure"}) << c.name;
    ASSERT_TRUE(app.ask_route) << c.name;
    EXPECT_TRUE(app.ask_route->chosen) << c.name;
    EXPECT_EQ(app.ask_route->hit.capability_id, "ideal_gas_pressure");
    EXPECT_EQ(app.ask_route->reasons.size(), c.offered.reasons.size()) << c.name;
    // The reader's own reading is offered first, then the others.
    ASSERT_EQ(app.ask_route->alternatives.size(), 2u) << c.name;
    EXPECT_EQ(app.ask_route->alternatives[0].capability_id, "boyle_final_pressure");
    EXPECT_EQ(app.ask_route->alternatives[1].capability_id, "ph_weak_acid");
    EXPECT_EQ(app.routed, (CapabilityRef{"chemistry", "ideal_gas_pressure"}));
    for (const auto& [key, shown] : c.rows) {
      for (const FormRow& row : app.page()->form.rows) {
        if (row.key == key) {
          EXPECT_EQ(row.value + " " + row.unit, shown) << c.name << ": " << key;
        }
      }
    }
    EXPECT_EQ(held.size(), c.computes ? 1u : 0u) << c.name;
    EXPECT_EQ(app.focus_input, c.focus) << c.name;
    // Back to the reader's own reading: routed as first, not the user's choice.
    held.clear();
    open_with_read_inputs(app, "chemistry", "boyle_final_pressure");
    ASSERT_TRUE(app.ask_route);
    EXPECT_FALSE(app.ask_route->chosen) << c.name;
    EXPECT_EQ(app.page()->capability_id, "boyle_final_pressure");
    EXPECT_EQ(asked.size(), 1u) << c.name;
    EXPECT_TRUE(held.empty()) << c.name;
  }
  // Without the reader an offered reading opens with its worked example, computed.
  AppState app = make_app();
  app.services.search.reader = reader_of("ph_weak_acid", R"({"c":"0.10 M"})", false, {"Ka"});
  app.ask_text = "q";
  ask_question(app);
  app.ask_route->alternatives.push_back(make_hit("chemistry", "ph_strong_acid", "pH of a strong acid", "", 0));
  app.services.search.reader_as.reset();
  held.clear();
  open_with_read_inputs(app, "chemistry", "ph_strong_acid");
  ASSERT_NE(app.page(), nullptr);
  EXPECT_TRUE(holds_worked_example(app.page()->form));
  EXPECT_EQ(app.routed, (CapabilityRef{"chemistry", "ph_strong_acid"}));
  EXPECT_EQ(held.size(), 1u);
}

TEST_F(App, UnansweredQuestionEmptiesOtherValuesAndFocusesWhatIsNeeded) {
  AppState app = make_app();
  app.services.search.reader = reader_of("ph_weak_acid", R"({"c":"0.10 M"})", false, {"Ka"});
  app.ask_text = "pH of 0.10 M acid";
  ask_question(app);
  ASSERT_NE(app.page(), nullptr);
  EXPECT_TRUE(app.page()->form.rows[0].value.empty());
  EXPECT_EQ(app.focus_input, "Ka");
  EXPECT_TRUE(held.empty());
  EXPECT_FALSE(app.page()->busy);

  app.services.search.reader = reader_of("ph_weak_acid", R"({"c":"0.10 M"})", false, {});
  ask_question(app);
  EXPECT_EQ(app.focus_input, "Ka");  // the first empty required row
}

TEST_F(App, OpeningAPageWithoutARouteComputesAsFromAList) {
  AppState app = make_app();
  open_with_read_inputs(app, "chemistry", "ph_weak_acid");
  EXPECT_EQ(held.size(), 1u);
  EXPECT_FALSE(app.routed);
}

TEST_F(App, FailedQuestionKeepsTheScreen) {
  AppState app = make_app();
  app.services.search.reader = [](std::string_view) {
    Json result = Json::object();
    result.set("outcome", Json::string("OUT_OF_SCOPE"));
    return qv::ask::ReadAnswer{std::move(result), {}, {}};
  };
  app.ask_text = "tell me a joke";
  ask_question(app);
  EXPECT_TRUE(std::holds_alternative<HomeScreen>(app.screen));
  ASSERT_TRUE(app.ask_failure);
  EXPECT_FALSE(app.ask_route);
  // The card that says so is in view, at the head of whatever page was scrolled down.
  EXPECT_TRUE(app.scroll_to_top);
  app.scroll_to_top = false;
  app.ask_text = "   ";
  ask_question(app);
  EXPECT_FALSE(app.scroll_to_top);
  EXPECT_TRUE(app.ask_failure);  // a blank question leaves the last failure
}

}  // namespace
}  // namespace desk

namespace desk {
namespace {

TEST_F(App, TheEnginesReaderRoutesAWorkedExampleQuestion) {
  const CapData* card = chemistry_card().card("buffer_ph");
  ASSERT_NE(card, nullptr) << "the card has no buffer_ph";
  ASSERT_FALSE(card->question.empty()) << "the buffer_ph card has no question";
  AppState app = make_app();
  app.ask_text = card->question;
  ask_question(app);
  ASSERT_NE(app.page(), nullptr);
  EXPECT_EQ(app.page()->capability_id, "buffer_ph");
  EXPECT_EQ(app.routed, (CapabilityRef{"chemistry", "buffer_ph"}));
  ASSERT_TRUE(app.ask_route);
  EXPECT_TRUE(app.ask_route->answered);
  EXPECT_EQ(held.size(), 1u);
}

}  // namespace
}  // namespace desk

namespace desk {
namespace {

// Each number the reader doubted stays off the form, and the page keeps the reader's doubt: the
// doubted row is empty, or holds the reader's own value with the doubt shown.
TEST_F(App, TheRoutedPageNeverPlacesWhatTheReaderDoubted) {
  struct Case {
    std::string question;
    std::vector<std::string> empty;  // rows that must stay empty
    std::string doubt;               // words the page's message must show
  };
  const Case cases[] = {
      {"For a reaction \u0394H = minus 92.2 kJ/mol and \u0394S = minus 198.7 J/(mol\u00B7K). What is the Gibbs energy "
       "change at 298 K?",
       {"dH", "dS"}, "minus 92.2 kJ/mol"},
      {"V1 = 2.0 L, T1 = minus 10 \u00B0C, T2 = 50 \u00B0C. Find the final volume at constant pressure.", {"T1"},
       "minus 10 \u00B0C"},
      {"V1 = 4.0 L, T1 = 300 K at constant pressure; \u0394T = 60 K. Find the final volume.", {"T2"},
       "1 stated value(s) could not be placed"},
      {"An ideal gas has n = 0.500 mol, V = 8.00 L, and the temperature swing is 60 K. What is the pressure of the gas?",
       {"T"}, "temperature swing is 60 K"},
      {"More than 2.0 mol of gas at 300 K is in a 10.0 L vessel. What is the pressure?", {"n"},
       "More than 2.0 mol"},
      {"A 0.10 M glucose solution (i = 1) at 25 \u00B0C is concentrated to three times its molarity. What is its "
       "osmotic pressure?",
       {"c", "T"}, "concentrated to three times its molarity"},
      {"What is the pressure of 2 mol of gas at 300 K in a flask? The room is 50 m^3.", {"V"},
       "the question gives V of the room"},
      {"What is the pressure of 2 mol of gas in a 10 L flask that is 30 K warmer than 270 K?", {"T"}, "'30 K warmer'"},
  };
  for (const Case& c : cases) {
    AppState app = make_app();
    app.ask_text = c.question;
    ask_question(app);
    ASSERT_NE(app.page(), nullptr) << c.question;
    ASSERT_TRUE(app.ask_route) << c.question;
    for (const FormRow& row : app.page()->form.rows) {
      if (std::find(c.empty.begin(), c.empty.end(), row.key) != c.empty.end()) {
        EXPECT_TRUE(row.value.empty()) << c.question << ": " << row.key << " = " << row.value;
      }
    }
    const std::string message = readout_message(*app.ask_route, app.page()->placed_by_unit);
    EXPECT_NE(message.find(c.doubt), std::string::npos) << c.question << "\n" << message;
  }
}

// With the real reader: a note under a row says "does not give" only where the question writes no
// number of the row's kind, a change the reader could not tie to a value stands beside every value
// read from the question, a refused question opens the reading that gives the asked quantity, and
// no offered reading computes at once while the question holds a reason.
TEST_F(App, TheRoutedPageTellsTheTruthUnderEveryRowAndItsOfferedReadingsWait) {
  struct Case {
    std::string question;
    std::string capability;  // the page it opens
    std::vector<std::pair<std::string, std::string>> notes;  // row -> words its note holds while empty
  };
  const std::string not_given = "the question does not give";
  const Case cases[] = {
      {"2.0 mol of gas is in a 10.0 L flask at 300 K, and then half of the gas leaks out. What is the pressure?",
       "ideal_gas_pressure", {{"V", "10.0 L"}, {"T", "300 K"}}},
      // Of a gas law that takes no temperatures, as the question gives none.
      {"What is the volume at 2.5 atm of a gas that occupies 2.0 L at 1.0 atm?", "boyle_final_volume",
       {{"P1", "the question gives 2.5 atm and 1.0 atm; the reader could not tell which is P1"}, {"P2", "2.5 atm"}}},
      {"A balloon holds 1.5 L of helium at 20 \u00B0C and 40 \u00B0C. What is its volume if the pressure stays the same?",
       "charles_final_volume", {{"T1", "20 \u00B0C and 40 \u00B0C"}, {"T2", "20 \u00B0C and 40 \u00B0C"}}},
      {"The rate constant is 0.0020 s^-1 at 300 K and 0.0080 s^-1 at 320 K. What is the activation energy?",
       "activation_energy", {{"T1", "300 K and 320 K"}, {"k2", "s^-1"}}},
      {"What is the pressure of 2 mol of gas in 10 L?", "ideal_gas_pressure", {{"T", "the question does not give T"}}},
      {"At 300 K, a gas sample of 0.50 mol has a volume of 12 L. What is the pressure in atm?", "ideal_gas_pressure", {}},
      {"What is the density of nitrogen gas at 1.0 atm and 300 K? Its molar mass is 28 g/mol.", "gas_density", {}},
  };
  for (const Case& c : cases) {
    AppState app = asked_app(c.question);
    ASSERT_NE(app.page(), nullptr) << c.question;
    ASSERT_TRUE(app.ask_route) << c.question;
    EXPECT_EQ(app.page()->capability_id, c.capability) << c.question;
    EXPECT_FALSE(app.ask_route->answered) << c.question;
    const std::vector<std::string> notes = row_notes(*app.ask_route, app.page()->form, app.page()->placed_by_unit);
    const std::string change = leading_change(*app.ask_route);
    for (std::size_t i = 0; i < notes.size(); ++i) {
      const FormRow& row = app.page()->form.rows[i];
      if (!change.empty() && !row.value.empty()) {
        EXPECT_NE(notes[i].find(change), std::string::npos) << c.question << "\n" << row.key << ": " << notes[i];
      }
    }
    for (const auto& [key, words] : c.notes) {
      for (std::size_t i = 0; i < notes.size(); ++i) {
        if (app.page()->form.rows[i].key != key || !app.page()->form.rows[i].value.empty()) continue;
        EXPECT_NE(notes[i].find(words), std::string::npos) << c.question << "\n" << key << ": " << notes[i];
        if (words.find(not_given) == std::string::npos) {
          EXPECT_EQ(notes[i].find(not_given), std::string::npos) << c.question << "\n" << key << ": " << notes[i];
        }
      }
    }
    // Every offered reading, opened as its link opens it, waits for the user.
    held.clear();
    const std::vector<SearchHit> offered = app.ask_route->alternatives;
    for (const SearchHit& hit : offered) {
      open_with_read_inputs(app, hit.model_id, hit.capability_id);
      ASSERT_NE(app.page(), nullptr);
      EXPECT_EQ(app.page()->capability_id, hit.capability_id) << c.question;
      EXPECT_TRUE(held.empty()) << c.question << ": " << hit.capability_id;
      held.clear();
    }
  }
}

// The reader's own reading, when it cannot answer, shows the values it placed, by their words or by
// their units alone; a change the question states fills nothing.
TEST_F(App, TheRoutedReadingFillsByDimensionButNeverWithAChange) {
  struct Case {
    std::string question;
    std::string capability;
    std::vector<std::pair<std::string, std::string>> rows;  // key -> value and unit
    std::optional<std::string> focus;
  };
  const Case cases[] = {
      {"What is the pressure of 2 mol of gas in 10 L?", "ideal_gas_pressure", {{"n", "2 mol"}, {"V", "10 L"}, {"T", " K"}},
       "T"},
      {"V1 = 4.0 L, T1 = 300 K at constant pressure, and the temperature is raised by 60 K. Find the final volume.",
       "charles_final_volume", {{"V1", "4.0 L"}, {"T1", "300 K"}, {"T2", " K"}}, "T2"},
  };
  for (const Case& c : cases) {
    AppState app = make_app();
    app.ask_text = c.question;
    ask_question(app);
    ASSERT_NE(app.page(), nullptr) << c.question;
    EXPECT_EQ(app.page()->capability_id, c.capability);
    ASSERT_TRUE(app.ask_route);
    EXPECT_FALSE(app.ask_route->answered) << c.question;
    for (const auto& [key, shown] : c.rows) {
      for (const FormRow& row : app.page()->form.rows) {
        if (row.key == key) {
          EXPECT_EQ(row.value + " " + row.unit, shown) << c.question << ": " << key;
        }
      }
    }
    EXPECT_EQ(app.focus_input, c.focus) << c.question;
    EXPECT_TRUE(held.empty()) << c.question;  // the reader did not answer: the user computes
    held.clear();
  }
}

// With the real reader: a question it could not read whole opens on a page that gives what it asks,
// of its own substance and field, or, where no reading does, on the "Not read" card with the reader's
// reasons, whose links are only the readings that give the asked result (none for a question no
// capability answers), each opened as the reader reads the question for it.
TEST_F(App, ARefusedQuestionOpensAPageOfItsOwnQuestionOrIsNotRead) {
  struct Case {
    std::string question;
    std::string capability;  // the page it opens; empty: not read
    std::vector<std::string> reasons;  // words the card's message holds
    std::vector<std::string> links;    // the card's
  };
  const Case cases[] = {
      {"What is the pH of a 0.10 M solution of sodium hydrogen carbonate?", "",
       {"sodium hydrogen carbonate", "pH of a salt of a weak acid: "}, {}},
      {"What is the pH of a 0.020 M KOH solution?", "ph_strong_base", {}, {}},
      // A capability that gives the asked quantity but takes none of the question's values, whose reading
      // names no result the question asks, is no link: its page could hold nothing the question gives.
      {"What is the pOH of a 0.0010 M HCl solution?", "", {"'poh'", "'HCl', a strong acid"}, {}},
      {"What is the pH of 0.10 M aluminum chloride? Ka = 1.4e-5.", "", {"'aluminum chloride'"}, {}},
      {"A tank holds 3.0 mol of gas at 2.0 atm. Another 1.0 mol is pumped in at constant temperature and volume. "
       "What is the new pressure?",
       "ideal_gas_pressure", {}, {}},
      {"How many mol are in 4.11 g of CH4?", "", {"the question asks for an amount"},
       {"moles_from_mass", "particles_from_mass", "atoms_of_element", "theoretical_yield"}},
      {"Which step is rate-determining in a two-step mechanism?", "", {}, {}},
      // No row of the reader's reading takes a value of a kind the question gives: not opened, nor linked.
      {"What is the boiling point of water at 0.50 atm?", "", {}, {}},
  };
  for (const Case& c : cases) {
    AppState app = asked_app(c.question);
    if (!c.capability.empty()) {
      ASSERT_NE(app.page(), nullptr) << c.question;
      EXPECT_EQ(app.page()->capability_id, c.capability) << c.question;
      EXPECT_FALSE(app.ask_failure) << c.question;
      continue;
    }
    EXPECT_EQ(app.page(), nullptr) << c.question;
    ASSERT_TRUE(app.ask_failure) << c.question;
    const AskFailure& failure = *app.ask_failure;
    if (!c.reasons.empty()) {
      EXPECT_EQ(failure.message.rfind(kNoReadingAsked, 0), 0u) << failure.message;
    }
    for (const std::string& words : c.reasons) {
      EXPECT_NE(failure.message.find(words), std::string::npos) << c.question << "\n" << failure.message;
    }
    std::vector<std::string> links;
    for (const SearchHit& hit : failure.closest) links.push_back(hit.capability_id);
    EXPECT_EQ(links, c.links) << c.question;
    if (links.empty()) continue;
    // A link opens that reading as the reader reads the question for it, the card gone.
    const SearchHit picked = failure.closest[0];
    held.clear();
    open_closest(app, 0);
    EXPECT_FALSE(app.ask_failure) << c.question;
    ASSERT_NE(app.page(), nullptr) << c.question;
    EXPECT_EQ(app.page()->capability_id, picked.capability_id) << c.question;
    ASSERT_TRUE(app.ask_route) << c.question;
    EXPECT_TRUE(app.ask_route->chosen) << c.question;
    EXPECT_EQ(app.routed, (CapabilityRef{"chemistry", picked.capability_id})) << c.question;
    EXPECT_FALSE(holds_worked_example(app.page()->form)) << c.question;
    EXPECT_TRUE(held.empty()) << c.question;
  }
}

// A row the page would fill by its unit while the question gives another number in that unit that
// could be the row's stays empty, with both numbers named under it. (An offered reading fills no row
// by its unit at all.)
TEST_F(App, ARowIsNotPlacedByItsUnitBesideAnotherNumberOfThatUnit) {
  struct Case {
    std::string question;
    std::string offered;  // the reading opened, or empty for the page the question opens
    std::string capability;
    std::string row;
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {"A 0.500 L flask weighs 50.000 g empty and 51.250 g when filled with gas at 1.00 atm and 300 K. Find the "
       "gas's molar mass.",
       "", "molar_mass_from_gas_sample", "m", {"50.000 g", "51.250 g"}},
  };
  for (const Case& c : cases) {
    AppState app = asked_app(c.question);
    if (!c.offered.empty()) open_with_read_inputs(app, "chemistry", c.offered);
    ASSERT_NE(app.page(), nullptr) << c.question;
    const CapabilityPage& page = *app.page();
    ASSERT_EQ(page.capability_id, c.capability) << c.question;
    EXPECT_TRUE(page.placed_by_unit.empty()) << c.question;
    EXPECT_EQ(page.held_by_unit, std::vector<std::string>{c.row}) << c.question;
    const std::vector<std::string> notes = row_notes(*app.ask_route, page.form, page.placed_by_unit, page.held_by_unit);
    for (std::size_t i = 0; i < page.form.rows.size(); ++i) {
      if (page.form.rows[i].key != c.row) continue;
      EXPECT_TRUE(page.form.rows[i].value.empty()) << c.question;
      for (const std::string& number : c.named) {
        EXPECT_NE(notes[i].find(number), std::string::npos) << c.question << "\n" << notes[i];
      }
    }
  }
}

// A row of the page a question opens, or of the reading `offered` opened from it, as the user sees it.
struct ShownRow {
  std::string capability;
  bool found = false;
  std::string value, note;
};

// With the real reader: another thing's value fills no row, on the page the question opens nor on a
// reading it offers, and the row's note says whose the value is without naming its number, so that
// no user types it in.
TEST_F(App, AnotherThingsValueFillsNoRowAndItsNoteNamesItsOwnerNotItsNumber) {
  struct Case {
    std::string question;
    std::string offered;  // the reading opened, or empty for the page the question opens
    std::string capability;
    std::string row;
    std::string owner;   // the note names it
    std::string number;  // the note does not
  };
  const Case cases[] = {
      {"Flask A holds 2.00 L of N2 at 1.00 atm; flask B holds 0.500 mol of O2 at 298 K in 4.00 L. What is the "
       "pressure in flask B?",
       "gay_lussac_final_pressure", "gay_lussac_final_pressure", "P1", "of the N2; it asks about flask B", "1.00"},
      {"Methyl orange (\u03B5 = 2.7e4 L/(mol\u00B7cm)) and a 1.00 cm cuvette give A = 0.54 for a solution of bromocresol "
       "green. What is the bromocresol green concentration?",
       "", "beer_lambert_concentration", "eps", "of methyl orange", "2.7e4"},
      // Another reaction's constant, and a pronoun that may point at either dye.
      {"For the reaction N2 + 3H2 <=> 2NH3, Kc = 0.50 at 400 \u00B0C. What is Kp for 2SO2 + O2 <=> 2SO3 at 400 \u00B0C?", "",
       "kp_from_kc", "Kc", "of another reaction than the one it asks about", "0.50"},
      {"A dye has a molar absorptivity of 1.2e4 L/(mol\u00B7cm). A second dye gives an absorbance of 0.300 in a 1.00 cm "
       "cuvette. What is its concentration?",
       "", "beer_lambert_concentration", "eps", "could not tell which thing it asks about", "1.2e4"},
  };
  auto shown_row = [&](const std::string& question, const std::string& offered, const std::string& key) {
    AppState app = asked_app(question);
    if (!offered.empty()) open_with_read_inputs(app, "chemistry", offered);
    ShownRow shown;
    const CapabilityPage* page = app.page();
    if (page == nullptr || !app.ask_route) return shown;
    shown.capability = page->capability_id;
    const std::vector<std::string> notes = row_notes(*app.ask_route, page->form, page->placed_by_unit, page->held_by_unit);
    for (std::size_t i = 0; i < page->form.rows.size(); ++i) {
      if (page->form.rows[i].key != key) continue;
      shown = {shown.capability, true, page->form.rows[i].value, notes[i]};
    }
    return shown;
  };
  for (const Case& c : cases) {
    const ShownRow shown = shown_row(c.question, c.offered, c.row);
    EXPECT_EQ(shown.capability, c.capability) << c.question;
    EXPECT_TRUE(shown.found && shown.value.empty()) << c.question << "\n" << shown.value;
    EXPECT_NE(shown.note.find(c.owner), std::string::npos) << c.question << "\n" << shown.note;
    EXPECT_EQ(shown.note.find(c.number), std::string::npos) << c.question << "\n" << shown.note;
  }
}

// With the real reader: a constant of a thing told by its label is the asked thing's where the asking
// words name that label ("Acid 1 has Ka = ... of acid 1?"), and another's where they name another.
TEST_F(App, AConstantOfALabelledThingIsTheAskedOnesWhereTheAskingNamesItsLabel) {
  const std::pair<const char*, bool> cases[] = {
      {"Acid 1 has Ka = 1.0e-4. What is the pH of a 0.10 M solution of acid 1?", true},
      {"Acid 1 has Ka = 1.0e-4. What is the pH of a 0.10 M solution of acid 2?", false},
  };
  for (const auto& [question, read] : cases) {
    AppState app = asked_app(question);
    const CapabilityPage* page = app.page();
    ASSERT_TRUE(page != nullptr && app.ask_route) << question;
    EXPECT_EQ(page->capability_id, "ph_weak_acid") << question;
    const std::vector<std::string> notes = row_notes(*app.ask_route, page->form, page->placed_by_unit, page->held_by_unit);
    for (std::size_t i = 0; i < page->form.rows.size(); ++i) {
      if (page->form.rows[i].key != "Ka") continue;
      EXPECT_EQ(page->form.rows[i].value.empty(), !read) << question;
      EXPECT_EQ(notes[i].find("which is none of the substances it asks about") == std::string::npos, read)
          << question << "\n" << notes[i];
    }
  }
}

// With the real reader: a row left empty shows the unit of the numbers its note names, so that a value
// typed as the question writes it means what it says (36.0 of "36.0 g" is no 36.0 kg); a row of a
// kind the question gives no number of shows the unit of the capability's worked example. A number
// written in a unit the form does not read (torr) leaves the row's unit as it was, and its note gives
// the number in the unit the row shows beside it ("23.8 torr (3173.072368 Pa)"). Once the user
// types into a row, its note, which spoke of the question's values, goes; the other notes stay.
TEST_F(App, AnEmptyRowShowsTheUnitOfTheNumbersItsNoteNames) {
  struct Case {
    std::string question;
    std::string capability, row, unit;
    std::string noted = {};  // a number as the note names it
  };
  const Case cases[] = {
      {"How many moles of water are in a 120.0 g flask that contains 36.0 g of H2O?", "moles_from_mass", "m", "g"},
      {"A crucible weighs 25.00 g empty and 27.42 g with a sample of MgO. How many moles of MgO are in the crucible?",
       "moles_from_mass", "m", "g"},
      {"The vapour pressure of pure water at 20.0 \u00B0C is 17.5 torr. What is the osmotic pressure of a 0.20 M "
       "sucrose solution (i = 1)?",
       "osmotic_pressure", "T", "\u00B0C"},
      // No number of the kind: the worked example's "c = 4.184 J/(g\u00B7\u00B0C)" and "0.10 M".
      {"How much heat is needed to warm 100.0 g of water from 25.0 \u00B0C to 95.0 \u00B0C?", "calorimetry_heat", "c",
       "J/(g*K)"},
      {"What is the pH of a solution made by dissolving 0.020 mol of the weak acid HX (Ka = 4.0e-6) in water to a "
       "volume of 200.0 mL?",
       "ph_weak_acid", "c", "mol/L"},
      {"What is the vapor pressure of a solution of 18.0 g of glucose (C6H12O6) in 90.0 g of water at 25.0 \u00B0C? The "
       "vapor pressure of pure water at 25.0 \u00B0C is 23.8 torr.",
       "raoult_vapor_pressure", "P0", "Pa", "23.8 torr (3173.072368 Pa)"},
  };
  for (const Case& c : cases) {
    AppState app = asked_app(c.question);
    ASSERT_NE(app.page(), nullptr) << c.question;
    ASSERT_EQ(app.page()->capability_id, c.capability) << c.question;
    std::vector<FormRow>& rows = app.page()->form.rows;
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const FormRow& r) { return r.key == c.row; });
    ASSERT_NE(row, rows.end()) << c.question;
    const std::size_t at = static_cast<std::size_t>(row - rows.begin());
    EXPECT_TRUE(row->value.empty()) << c.question;
    EXPECT_EQ(row->unit, c.unit) << c.question;
    const std::vector<std::string> before = routed_notes(app);
    ASSERT_FALSE(before[at].empty()) << c.question;
    EXPECT_NE(before[at].find(c.noted), std::string::npos) << c.question << "\n" << before[at];
    row->value = "1.0";
    const std::vector<std::string> after = routed_notes(app);
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], i == at ? "" : before[i]) << c.question;
    row->value.clear();
    EXPECT_EQ(routed_notes(app), before) << c.question;
  }
}

// Reset puts the worked example on the form: the readout no longer says a row was placed by its unit,
// nor counts that value as placed.
TEST_F(App, ResetTakesAwayWhatTheReadoutSaidOfTheFormsPlacedValues) {
  using qv::ask::NumberUse;
  AppState app = make_app();
  app.services.search.reader = [](std::string_view) {
    return reading("ideal_gas_pressure", R"({"n":"2 mol"})", false, {"V", "T"}, {},
                   {qv::ask::needs_reason({"V", "T"}), qv::ask::unplaced_reason(1)},
                   {judged("2 mol", NumberUse::Placed, "n"), judged("10 L", NumberUse::Plain)});
  };
  app.ask_text = "What is the pressure of 2 mol of gas in 10 L?";
  ask_question(app);
  ASSERT_NE(app.page(), nullptr);
  EXPECT_EQ(app.page()->placed_by_unit, std::vector<std::string>{"V"});
  EXPECT_NE(readout_message(*app.ask_route, app.page()->placed_by_unit).find("placed by its unit"), std::string::npos);
  reset_form(app);
  ASSERT_NE(app.page(), nullptr);
  EXPECT_TRUE(holds_worked_example(app.page()->form));
  EXPECT_TRUE(app.page()->placed_by_unit.empty());
  EXPECT_TRUE(app.page()->held_by_unit.empty());
  const std::string message = readout_message(*app.ask_route, app.page()->placed_by_unit);
  EXPECT_EQ(message.find("placed by"), std::string::npos) << message;
  EXPECT_NE(message.find("1 stated value(s) could not be placed"), std::string::npos) << message;
}

}  // namespace
}  // namespace desk

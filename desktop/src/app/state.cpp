// App creation, the warm-up and the drain of the reply channel.
#include <algorithm>
#include <limits>

#include "app/app.hpp"
#include "model/model.hpp"

namespace desk {

AppState make_app_state(bool dark) {
  AppState app(ReplyChannel::create());
  app.dark = dark;
  return app;
}

void warm_up(const CapabilitySearch& search) {
  try {
    chem::force_chemistry_model();
    (void)search("energy", 1);
  } catch (...) {
    // Whatever the warm-up would have prepared is prepared on first use instead.
  }
}

AppState create_app(LaunchOptions options, bool system_dark, RepaintRequest repaint, ThreadStarter start_thread,
                    AppServices services) {
  bool dark = system_dark;
  if (options.theme == "dark") dark = true;
  if (options.theme == "light") dark = false;
  AppState app = make_app_state(dark);
  app.repaint = std::move(repaint);
  app.start_thread = std::move(start_thread);
  app.services = std::move(services);
  (void)app.start_thread([search = app.services.search.search] { warm_up(search); });
  if (options.ask) {
    app.ask_text = *options.ask;
    ask_question(app);
  } else if (options.open) {
    const std::string& open = *options.open;
    const std::size_t slash = open.find('/');
    const std::string_view model = std::string_view(open).substr(0, slash);
    const std::string_view capability =
        slash == std::string::npos ? std::string_view() : std::string_view(open).substr(slash + 1);
    if (model == kChemistryId) {
      if (capability.empty()) {
        app.screen = ModelScreen{};
      } else {
        open_capability(app, kChemistryId, capability, true);
      }
    }
  }
  return app;
}

namespace {

// A redraw of the page's figures in the app's theme and at its figure width, on a thread of its own.
bool start_rerender(AppState& app, CapabilityPage& page) {
  RerenderJob job{app.reply_sender, page.figures,      app.repaint,     app.job_token,
                  app.dark,         page.answer_token, app.figure_width};
  page.redraw_width = app.figure_width;
  return app.start_thread([job = std::move(job)]() mutable { run_figure_rerender(std::move(job)); });
}

// How long the shown width of figures holds before they are redrawn at it: a window being resized
// changes it in every frame.
constexpr double kFigureWidthSettleSeconds = 0.25;

}  // namespace

void drain_replies(AppState& app, const FiguresReplaced& figures_replaced) {
  const std::uint64_t token = app.job_token;
  while (std::optional<WorkerMessage> message = app.reply_receiver.try_receive()) {
    CapabilityPage* page = app.page();
    if (page == nullptr) continue;
    if (auto* computed = std::get_if<ComputedMessage>(&*message)) {
      if (computed->job_token != token) continue;
      page->busy = false;
      page->pending_request.reset();
      page->figure_request = std::move(computed->reply.request_json);
      computed->reply.request_json.clear();
      page->reply = std::move(computed->reply);
      page->figures = std::move(computed->figures);
      page->figures_dark = computed->dark;
      page->redraw_width = 0;
      page->answer_token = computed->job_token;
      if (figures_replaced) figures_replaced(*page);
      if (!page->figures.empty() && page->figures_dark != app.dark) (void)start_rerender(app, *page);
    } else if (auto* redrawn = std::get_if<FiguresRedrawnMessage>(&*message)) {
      // A redraw of an answer the page no longer shows, or in a theme or at a width the app has left
      // again, is older than what the page shows.
      const std::uint32_t width = drawn_width(redrawn->figures);
      if (redrawn->job_token != token || redrawn->answer_token != page->answer_token || redrawn->dark != app.dark ||
          (app.figure_width != 0 && width != 0 && width != app.figure_width)) {
        continue;
      }
      page->figures = std::move(redrawn->figures);
      page->figures_dark = redrawn->dark;
      if (figures_replaced) figures_replaced(*page);
    }
  }
}

bool switch_theme(AppState& app, bool dark) {
  app.dark = dark;
  CapabilityPage* page = app.page();
  if (page == nullptr || page->figures.empty() || page->figures_dark == dark) return false;
  return start_rerender(app, *page);
}

std::uint32_t drawn_width(const std::vector<DrawnFigure>& figures) {
  for (const DrawnFigure& figure : figures) {
    if (figure.image) return figure.image->width;
  }
  return 0;
}

bool show_figures_at(AppState& app, std::uint32_t width, double now) {
  width = std::min(width, kMaxFigurePixels);  // the widest image drawn
  if (width == 0) return false;
  if (width != app.figure_width) {
    // The first width is taken at once: there was no size of the window before it.
    app.figure_width_since = app.figure_width == 0 ? -std::numeric_limits<double>::infinity() : now;
    app.figure_width = width;
  }
  CapabilityPage* page = app.page();
  if (page == nullptr || page->figures.empty() || drawn_width(page->figures) == width || page->redraw_width == width) {
    return false;
  }
  if (now - app.figure_width_since < kFigureWidthSettleSeconds) return true;
  (void)start_rerender(app, *page);
  return false;
}

}  // namespace desk

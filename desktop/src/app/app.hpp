// The application without its window: the command line, the app state with its open capability
// page, the actions that change it, the worker threads' jobs and their reply channel. The window
// (desktop/src/window) draws this state every frame and calls the actions; everything here runs and
// is tested headless.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "compute/compute.hpp"
#include "data/data.hpp"
#include "search/search.hpp"

namespace desk {

// ---------------------------------------------------------------------------------------------
// Command line

struct LaunchOptions {
  std::optional<std::string> open;
  std::optional<std::string> theme;
  std::optional<std::string> ask;
  bool operator==(const LaunchOptions&) const = default;
};

// What the command line asks for.
enum class ConsoleAction { Version, Help, Selftest, Window };
ConsoleAction console_action(const std::vector<std::string>& args);
LaunchOptions launch_options(const std::vector<std::string>& args);

std::string version_line();  // without the newline
std::string usage_line();    // without the newline

// The window, opened by the GUI layer: runs the event loop with the options until the window
// closes; an error text when it could not be opened.
using WindowRunner = std::function<std::optional<std::string>(const LaunchOptions&)>;
// The error of a program given no window runner (an empty one).
inline constexpr std::string_view kNoWindowInBuild = "this build has no window";

// The program: the arguments after the program name, and the window runner its main passes in
// (the app knows nothing of the window); the exit code.
int program_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const WindowRunner& run_window);

// Ends the process with `code` once standard output and error are flushed, without running the
// destructors of static objects: detached workers may still be inside the model, the catalogue,
// the card or the search index, and they end with the process instead of racing its teardown.
[[noreturn]] void leave_process(int code);

// ---------------------------------------------------------------------------------------------
// Reply channel: unbounded, any number of senders, one receiver; a send never blocks and fails
// once the receiver is gone.

struct ComputedMessage {
  ComputeReply reply;
  std::vector<DrawnFigure> figures;
  std::uint64_t job_token = 0;
  bool dark = false;
};
struct FiguresRedrawnMessage {
  std::vector<DrawnFigure> figures;
  std::uint64_t job_token = 0;
  bool dark = false;
  std::uint64_t answer_token = 0;  // the answer whose figures these are
};
using WorkerMessage = std::variant<ComputedMessage, FiguresRedrawnMessage>;

class ReplyChannel {
 public:
  struct Shared;
  class Sender {
   public:
    explicit Sender(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    bool send(WorkerMessage message) const;

   private:
    std::shared_ptr<Shared> shared_;
  };
  class Receiver {
   public:
    explicit Receiver(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    Receiver(Receiver&&) = default;
    Receiver& operator=(Receiver&&) = default;
    ~Receiver();
    std::optional<WorkerMessage> try_receive();

   private:
    std::shared_ptr<Shared> shared_;
  };
  static std::pair<Sender, Receiver> create();
};

// The GUI context as workers see it: a repaint request callable from any thread.
using RepaintRequest = std::function<void()>;

// ---------------------------------------------------------------------------------------------
// App state

struct CapabilityPage {
  std::string capability_id;
  std::string title;
  std::string topic;
  CapabilityForm form;
  std::vector<DrawnFigure> figures;
  std::optional<ComputeReply> reply;  // without its request text
  std::optional<std::string> figure_request;
  const ComputableModel* model_entry = nullptr;
  const CapData* card = nullptr;
  bool figures_dark = false;
  std::uint32_t redraw_width = 0;  // of the newest redraw started for the figures' width (0: none)
  bool busy = false;
  // The job token of the reply shown (0 before the first): the identity of the answer, which a
  // redraw of its figures carries so that it never lands on a newer answer.
  std::uint64_t answer_token = 0;
  // The request of the job the page waits for, so that a repeated request is not started again.
  std::optional<std::string> pending_request;
  // On the page a question routed to: the inputs the question's plain values filled by their unit,
  // so that the readout says so, no longer asks for them and no longer counts those values as
  // unplaced.
  std::vector<std::string> placed_by_unit;
  // The inputs a plain value of the question would fill by its unit but for another number of that
  // unit the question gives: left to the user, with both named under the row.
  std::vector<std::string> held_by_unit;
  // The form's Reset put the worked example back: no value on it is the question's any more, so the
  // page no longer says what was read from the question nor why a row was left empty.
  bool example_restored = false;
  // On the page a question routed to: each row's value and unit as the page put them, so that a row
  // the user changed no longer carries what the page said of the question's value.
  std::vector<std::pair<std::string, std::string>> routed_entries;
};

struct HomeScreen {};
struct ModelScreen {
  std::string_view model_id = kChemistryId;
};
using Screen = std::variant<HomeScreen, ModelScreen, CapabilityPage>;

using CapabilityRef = std::pair<std::string_view, std::string>;

// How jobs reach their threads; the app starts real threads, tests may run jobs in line or hold them.
using ThreadStarter = std::function<bool(std::function<void()> body)>;

// The compute of a job, run on the job's thread: the engine's solve and figures by default.
struct ComputeJob;
using JobCompute = std::function<std::pair<ComputeReply, std::vector<DrawnFigure>>(const ComputeJob& job)>;
JobCompute engine_job_compute();

// The engine as the app calls it, given to the app when it is created; the defaults are the real
// engine's, tests pass fakes. Each job takes a copy of the compute along to its thread, so a job
// that outlives the app state still has what it runs.
struct AppServices {
  JobCompute compute = engine_job_compute();
  SearchServices search;  // on the UI thread; the warm-up takes a copy of the search
};

struct AppState {
  AppState(std::pair<ReplyChannel::Sender, ReplyChannel::Receiver> channel)
      : reply_sender(std::move(channel.first)), reply_receiver(std::move(channel.second)) {}

  Screen screen = HomeScreen{};
  ReplyChannel::Sender reply_sender;
  ReplyChannel::Receiver reply_receiver;
  std::string search_text;
  std::string ask_text;
  std::optional<AskRoute> ask_route;
  std::optional<AskFailure> ask_failure;
  std::optional<std::string> focus_input;
  std::optional<CapabilityRef> routed;
  std::optional<CapabilityRef> selected;
  std::size_t highlighted_hit = 0;
  std::uint64_t job_token = 0;
  bool dark = false;
  // The width in pixels at which the window shows figures (0 until it has shown some), at which
  // new figures are drawn, and when it last changed (the window's clock, in seconds).
  std::uint32_t figure_width = 0;
  double figure_width_since = 0;
  bool focus_search = false;
  bool about_open = false;
  bool scroll_to_top = false;
  RepaintRequest repaint = [] {};
  ThreadStarter start_thread = start_worker_thread;
  AppServices services;

  CapabilityPage* page() { return std::get_if<CapabilityPage>(&screen); }
  const CapabilityPage* page() const { return std::get_if<CapabilityPage>(&screen); }
};

// A fresh state with its own channel; `system_dark` is the toolkit's current theme.
AppState make_app_state(bool dark);

// The app creator: theme, state, warm-up thread and the start-up options.
AppState create_app(LaunchOptions options, bool system_dark, RepaintRequest repaint = [] {},
                    ThreadStarter start_thread = start_worker_thread, AppServices services = {});

// Loads the chemistry model and has `search` build its index, for the first search's sake.
void warm_up(const CapabilitySearch& search);

// ---------------------------------------------------------------------------------------------
// Actions

void open_capability(AppState& app, std::string_view model_id, std::string_view capability_id, bool compute);
void start_compute(AppState& app);
void ask_question(AppState& app);
// A reading of the routed question opened: the routed reading itself, or an offered one, which
// becomes the route as the reader reads the question for it.
void open_with_read_inputs(AppState& app, std::string_view model_id, std::string_view capability_id);
// A capability the "Not read" card offers, picked: the card goes, and the capability opens as the
// reader reads the question for it when the card offers the readings of a question no reading of
// its own reads, else with its worked example computed.
void open_closest(AppState& app, std::size_t index);
// The page of the route's reading, its form filled as the reader read the question; computed at once
// only when the reader read it whole, else the first empty row focused.
void fill_routed_page(AppState& app);
// The notes under the rows of the shown page (one per row, empty for none): on the page of a routed
// question the reader did not read whole, until Reset puts the worked example back, each row the user
// has not changed says what the reader made of the question for it; none elsewhere.
std::vector<std::string> routed_notes(const AppState& app);
// The form's Reset: every row back to its worked-example value and unit, the target back to the
// example's, the question's reading no longer shown on the form, and the example computed.
void reset_form(AppState& app);

// Takes every waiting message; keeps those for the shown page with the current token, and a redraw
// only while the page still shows the answer it redrew, in the app's theme. An accepted answer whose
// figures are in the other theme (the theme changed while it was computed) has them redrawn. After
// each accepted message `figures_replaced` (when given) sees the page with its new figures, so that
// the window can make their textures once per message.
using FiguresReplaced = std::function<void(const CapabilityPage& page)>;
void drain_replies(AppState& app, const FiguresReplaced& figures_replaced = {});

// A theme switch: sets the theme and, when the page shows figures of the other theme, starts a
// re-render job. True when a job was started.
bool switch_theme(AppState& app, bool dark);

// The window shows figures `width` pixels wide from this frame on (`now`: its clock, in seconds).
// Figures are drawn at the width they are shown at, since a picture shrunk on screen blurs the thin
// strokes of its texts: once the width has held for a moment (the window is no longer being
// resized), a page whose figures were drawn at another width has them redrawn. True while such a
// redraw waits for the width to settle, so that the window keeps drawing frames meanwhile.
bool show_figures_at(AppState& app, std::uint32_t width, double now);
// The width in pixels of the first figure that has an image (0 when none has).
std::uint32_t drawn_width(const std::vector<DrawnFigure>& figures);

// ---------------------------------------------------------------------------------------------
// Jobs

struct ComputeJob {
  ReplyChannel::Sender reply_sender;
  CapabilityForm form;
  const ComputableModel* model_entry = nullptr;
  RepaintRequest repaint;
  std::uint64_t job_token = 0;
  bool dark = false;
  std::uint32_t figure_width = 0;  // the figures' width in pixels; 0: drawn at kFigureScale
  JobCompute compute;  // the app's, copied
};

struct RerenderJob {
  ReplyChannel::Sender reply_sender;
  std::vector<DrawnFigure> figures;
  RepaintRequest repaint;
  std::uint64_t job_token = 0;
  bool dark = false;
  std::uint64_t answer_token = 0;  // the page's answer when the redraw started
  std::uint32_t width = 0;         // the figures' width in pixels; 0: drawn at kFigureScale
};

// The compute thread's body: runs the job's compute and sends exactly one Computed message, whatever
// happens (a job without a compute gets the stopped-computation reply).
void run_compute_job(ComputeJob job);
// The re-render thread's body.
void run_figure_rerender(RerenderJob job);

}  // namespace desk

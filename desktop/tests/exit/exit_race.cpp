// One run of the program's way out while its workers are busy: the app is created with real
// detached threads (the warm-up building the model and the search index), capabilities are opened
// and computed (solve, explanation, figures; one capability of every topic at once), a question is
// routed, the theme is switched over
// figures, and then the state is dropped and the process leaves after the given pause, wherever
// the workers are. Run many times with different pauses by exit_race_test.sh.
//   desk_exit_race <pause in microseconds> [--return]
// With --return the run leaves main by returning, as a plain program would, so that static
// destructors run under the workers' feet; the test runs only the program's own way out.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "app/app.hpp"

namespace {

void pause_us(long us) {
  if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
}

// The scenario; the pause is spread over its steps so that the exit meets the workers at
// different stages.
void busy_app(long pause) {
  desk::AppState app =
      desk::create_app(desk::LaunchOptions{"chemistry/buffer_ph", std::nullopt, std::nullopt}, false);
  pause_us(pause / 4);
  desk::open_capability(app, desk::kChemistryId, "ideal_gas_pressure", true);
  pause_us(pause / 4);
  // Once a reply has landed its figures are redrawn dark on a thread of their own.
  for (int i = 0; i < 200 && pause > 0; ++i) {
    desk::drain_replies(app);
    if (desk::CapabilityPage* page = app.page(); page != nullptr && !page->busy) break;
    pause_us(pause / 400 + 1);
  }
  desk::switch_theme(app, true);
  app.ask_text = "What is the pH of a 0.010 M HCl solution?";
  desk::ask_question(app);
  // A computation of one capability in every topic, all in flight at once.
  if (const desk::IndexModel* model = desk::find_model(desk::catalogue(), desk::kChemistryId)) {
    for (const desk::IndexTopic& topic : model->topics) {
      if (!topic.caps.empty()) desk::open_capability(app, desk::kChemistryId, topic.caps.front().id, true);
    }
  }
  pause_us(pause / 2);
}

}  // namespace

int main(int argc, char** argv) {
  const long pause = argc > 1 ? std::atol(argv[1]) : 0;
  const bool plain_return = argc > 2 && std::strcmp(argv[2], "--return") == 0;
  busy_app(pause);
  if (plain_return) return 0;
  desk::leave_process(0);
}

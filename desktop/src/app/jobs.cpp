// The bodies of the compute and re-render threads. Every failure inside a compute job ends only
// that job, with the stopped-computation reply; no exception leaves a thread.
#include "app/app.hpp"

namespace desk {

JobCompute engine_job_compute() {
  return [maker = engine_figure_maker()](const ComputeJob& job) {
    ComputeReply reply = compute_answer(*job.model_entry, job.form);
    std::vector<DrawnFigure> figures;
    if (reply.solved) {
      figures = make_figures(maker, job.model_entry->model, reply.request_json, job.dark, kFigureScale, job.figure_width);
    }
    return std::make_pair(std::move(reply), std::move(figures));
  };
}

void run_compute_job(ComputeJob job) {
  ComputedMessage message;
  try {
    auto [reply, figures] = job.compute(job);
    message.reply = std::move(reply);
    message.figures = std::move(figures);
  } catch (...) {
    message.reply = failure_reply();
    message.figures.clear();
  }
  message.job_token = job.job_token;
  message.dark = job.dark;
  try {
    job.reply_sender.send(std::move(message));
    if (job.repaint) job.repaint();
  } catch (...) {
    // Nothing may escape a worker thread; a lost repaint only delays the next frame.
  }
}

void run_figure_rerender(RerenderJob job) {
  try {
    for (DrawnFigure& figure : job.figures) {
      std::optional<FigureImage> image = render_figure_svg(figure.svg, job.dark, kFigureScale, job.width);
      figure.image = image ? std::make_shared<const FigureImage>(std::move(*image)) : nullptr;
    }
    job.reply_sender.send(FiguresRedrawnMessage{std::move(job.figures), job.job_token, job.dark, job.answer_token});
    if (job.repaint) job.repaint();
  } catch (...) {
    // A re-render that fails leaves the figures in their old theme.
  }
}

}  // namespace desk

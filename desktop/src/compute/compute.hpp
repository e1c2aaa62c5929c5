// Computing a capability form: the compute request, the engine's solve with its work measured, the
// desktop's reply with value texts and explanation, the figures of a solved answer rasterised from
// the engine's SVG, and the worker threads everything runs on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compute/figure_scale.hpp"
#include "data/data.hpp"
#include "engine/engine.hpp"

namespace desk {

// ---------------------------------------------------------------------------------------------
// Worker threads

inline constexpr std::size_t kWorkerStackBytes = 64u * 1024u * 1024u;

// Starts an unnamed, detached thread with a 64 MiB stack running `body`; it is never joined. False
// when the thread could not be created (the body is then not run).
bool start_worker_thread(std::function<void()> body);
// The same thread, joinable (the self-test's workers).
class WorkerThread {
 public:
  static std::optional<WorkerThread> start(std::function<void()> body);
  WorkerThread(WorkerThread&& other) noexcept;
  WorkerThread& operator=(WorkerThread&&) = delete;
  ~WorkerThread();
  void join();

 private:
  WorkerThread() = default;
  struct State;
  std::unique_ptr<State> state_;
};

// ---------------------------------------------------------------------------------------------
// Reply

struct ValueEntry {
  std::string symbol;
  std::string description;
  std::string display_text;
  std::string exact_text;
  std::string unit;
  bool operator==(const ValueEntry&) const = default;
};

struct ComputeReply {
  std::string outcome;
  std::string message;
  std::vector<ValueEntry> values;
  std::string equation_line;
  std::vector<std::string> assumptions;
  std::optional<std::string> explanation;
  double elapsed_ms = 0.0;
  bool solved = false;
  std::string request_json;
};

inline constexpr std::string_view kStoppedMessage = "This computation stopped unexpectedly. Try other inputs.";
// The reply of a computation that panicked.
ComputeReply failure_reply();

// ---------------------------------------------------------------------------------------------
// Request and solve

// The explanation's view of one typed value: a boolean for "true"/"false" of a boolean input, an
// exact integer, a finite float, else the text.
Json classify(std::string_view value, std::string_view input_type);

struct ComputeRequest {
  std::string request_json;  // {"key","inputs","target"}, compact
  Json explanation_inputs;   // key -> {"value": typed, "unit": sent unit}
};
// A value typed with a unit of its own ("2 mol") is sent once when that unit agrees with the unit
// field's.
ComputeRequest build_compute_request(const CapabilityForm& form);
// The refusal of a value typed with a unit that disagrees with the unit field's ("2 g" beside
// "mol"): the unit belongs in the unit field. Nothing when the row is fine.
std::optional<std::string> value_unit_conflict(const FormRow& row);

// Solves the form's request on this thread, keeps a solved result in the thread's figure cache and
// builds the reply.
ComputeReply compute_answer(const ComputableModel& entry, const CapabilityForm& form);

// The reply from the engine's Answer text; `card` and `explain` are the capability's card record
// and explanation templates, when the model has them.
ComputeReply build_compute_reply(std::string_view answer_text, double elapsed_ms, std::string request_text,
                                 const CapabilityForm& form, const Json& explanation_inputs, const CapData* card,
                                 const Explain* explain);

// ---------------------------------------------------------------------------------------------
// Figures

// The largest width and height of a figure image, in pixels.
inline constexpr std::uint32_t kMaxFigurePixels = 4096;

// Straight RGBA pixels, rows top to bottom.
struct FigureImage {
  std::vector<std::uint8_t> pixels;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  float scale = 1;  // pixels per user unit of the document
};

struct DrawnFigure {
  std::string slug;
  std::string title;
  std::string caption;
  std::string svg;  // as the engine drew it, light colours
  std::shared_ptr<const FigureImage> image;  // absent when it could not be drawn
};

// One figure as the engine's figure maker makes it.
struct EngineFigure {
  std::string slug;
  std::string title;
  std::string svg;
  std::string caption;
};

// The engine's figure maker, as the desktop calls it: handed to `make_figures`, so that a test
// passes a fake. `clock_ns` is the clock its time wall reads (the steady clock when empty): tests
// of the real figures pass one that stands still, so that their figures never depend on how busy
// the machine is.
using FigureMaker = std::function<std::vector<EngineFigure>(
    const qv::Model& model, std::string_view key, const qv::RequestInputs& inputs, std::optional<std::string> target,
    std::optional<std::uint64_t> budget, std::optional<double> time_ms, std::optional<qv::CachedAnswer> cached)>;
FigureMaker engine_figure_maker(std::function<std::uint64_t()> clock_ns = {});

// The figure request's pieces as `make_figures` reads them.
struct FigureRequest {
  std::string key;
  qv::RequestInputs inputs;
  std::optional<std::string> target;
  std::optional<std::uint64_t> budget;
  std::optional<double> time_ms;
};
std::optional<FigureRequest> read_figure_request(const Json& request);

// The figures of a solved request made by `maker`, drawn at `scale` (or `width` pixels wide, as
// `render_figure_svg`) in the theme; reuses this thread's cached solve.
std::vector<DrawnFigure> make_figures(const FigureMaker& maker, const qv::Model& (*model)(),
                                      std::string_view request_text, bool dark, float scale,
                                      std::uint32_t width = 0);

// ---------------------------------------------------------------------------------------------
// SVG theming and rasterising

// The SVG drawn as straight RGBA at `scale`, in the dark colours when `dark`; nothing when the text
// is empty or does not parse. A `width` other than 0 replaces the scale by the one that draws the
// document that many pixels wide: the window asks for the size it shows a figure at, since a
// picture shrunk on screen blurs the one-pixel strokes of its texts (a minus sign) into the
// background.
std::optional<FigureImage> render_figure_svg(std::string_view svg, bool dark, float scale, std::uint32_t width = 0);

// The attribute rewrite: plain numbers clamped, long straight paths clipped.
std::string rewrite_svg_attributes(std::string_view svg);
std::string sanitize_svg_numbers(std::string_view value);
void svg_number(std::string& token, std::string& out);
std::string svg_decimal(double value);
std::string rewrite_path_data(std::string_view d);
// The three greys of the light figures replaced by their dark counterparts.
std::string recolour_dark(std::string svg);

// The premultiplied native-endian ARGB pixels of a raster as straight RGBA.
std::vector<std::uint8_t> straight_rgba(const std::uint8_t* data, std::uint32_t width, std::uint32_t height,
                                        std::size_t stride);

// The embedded font bytes the rasteriser draws text with, by short name ("sans", "bold", "mono").
std::optional<std::string_view> figure_font_data(std::string_view name);

}  // namespace desk

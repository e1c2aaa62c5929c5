// The figures of a solved answer: the engine's figure maker run on the solving thread (reusing its
// cached solve), each figure rasterised in the job's theme.
#include <charconv>
#include <cmath>

#include "compute/compute.hpp"
#include "compute/request_inputs_internal.hpp"
#include "figures/figures.hpp"

namespace desk {

namespace {

// Inputs beyond the 64th of a figure request are dropped without an error, because request_inputs
// stops adding pairs once it holds this many. A solve in compute_answer passes SIZE_MAX instead.
constexpr std::size_t kFigureInputLimit = 64;

std::string text_member(const Json& object, std::string_view key) {
  const Json* value = object.find(key);
  return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

}  // namespace

// The returned closure owns the clock and copies it into fresh hooks at each call, so one maker
// can serve any number of requests. A cached answer is handed on with its work count; without one
// the answer passed to the figure builder stays empty.
FigureMaker engine_figure_maker(std::function<std::uint64_t()> clock_ns) {
  return [clock_ns = std::move(clock_ns)](const qv::Model& model, std::string_view key, const qv::RequestInputs& inputs,
            std::optional<std::string> target, std::optional<std::uint64_t> budget, std::optional<double> time_ms,
            std::optional<qv::CachedAnswer> cached) {
    std::optional<qv::figures::FigureAnswer> answer;
    if (cached) answer = qv::figures::FigureAnswer{std::move(cached->result), cached->work};
    std::vector<EngineFigure> out;
    qv::figures::FigureHooks hooks;
    hooks.clock_ns = clock_ns;
    for (qv::figures::Figure& f : qv::figures::build_answer_figures(model, key, inputs, std::move(target), budget,
                                                                    time_ms, std::move(answer), std::move(hooks))) {
      out.push_back({std::move(f.slug), std::move(f.title), std::move(f.svg), std::move(f.caption)});
    }
    return out;
  };
}

// A member that is missing or has the wrong type leaves its field unset (the key becomes an empty
// string) and does not fail the request. The result always holds a value, which make_figures
// relies on when it dereferences it untested.
std::optional<FigureRequest> read_figure_request(const Json& request) {
  FigureRequest out;
  out.inputs = request_inputs(request.find("inputs"), kFigureInputLimit);
  out.key = text_member(request, "key");
  if (const Json* target = request.find("target"); target != nullptr && target->is_string()) {
    out.target = target->as_string();
  }
  if (const Json* budget = request.find("budget"); budget != nullptr && budget->is_number()) {
    // The budget is read from the number's own text and not through a double, so integers above
    // 2^53 keep all their digits. from_chars takes no leading plus, hence its removal.
    std::string_view text = budget->number_text();
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    std::uint64_t value = 0;
    // Only plain digits count: "5000" gives 5000, while "5e3", "5000.0" and "-1" leave the budget
    // unset, as does a number too large for 64 bits.
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (digits && ec == std::errc() && end == text.data() + text.size()) out.budget = value;
  }
  if (const Json* ms = request.find("ms"); ms != nullptr && ms->is_number()) {
    std::optional<double> value = ms->as_double();
    if (value && std::isfinite(*value) && *value > 0) out.time_ms = *value;
  }
  return out;
}

std::vector<DrawnFigure> make_figures(const FigureMaker& maker, const qv::Model& (*model)(),
                                      std::string_view request_text, bool dark, float scale, std::uint32_t width) {
  const qv::Model& m = model();
  std::vector<DrawnFigure> drawn;
  qv::JsonParse parsed = qv::json_parse(request_text);
  if (!parsed.ok()) return drawn;
  std::optional<FigureRequest> request = read_figure_request(*parsed.value);
  // compute_answer stores its result under the parsed request, so the lookup must be made with the
  // parsed value too. A miss gives nothing, and the maker then runs without a cached answer.
  std::optional<qv::CachedAnswer> cached = qv::last_figure_cache().lookup(*parsed.value);
  std::vector<EngineFigure> figures = maker(m, request->key, request->inputs, std::move(request->target),
                                            request->budget, request->time_ms, std::move(cached));
  // The figures travel as one JSON text, as the figure maker's callers all receive them.
  Json list = Json::array();
  for (EngineFigure& f : figures) {
    Json item = Json::object();
    item.set("slug", Json::string(std::move(f.slug)));
    item.set("title", Json::string(std::move(f.title)));
    item.set("svg", Json::string(std::move(f.svg)));
    item.set("caption", Json::string(std::move(f.caption)));
    list.push_back(std::move(item));
  }
  qv::JsonParse back = qv::json_parse(list.dump());
  if (!back.ok() || !back.value->is_array()) return drawn;
  for (const Json& item : back.value->as_array()) {
    DrawnFigure figure;
    figure.svg = text_member(item, "svg");
    figure.slug = text_member(item, "slug");
    figure.title = text_member(item, "title");
    figure.caption = text_member(item, "caption");
    // A figure that cannot be rasterised is still returned with its texts; only its image stays
    // unset, so users of the list must test the image.
    if (std::optional<FigureImage> image = render_figure_svg(figure.svg, dark, scale, width)) {
      figure.image = std::make_shared<const FigureImage>(std::move(*image));
    }
    drawn.push_back(std::move(figure));
  }
  return drawn;
}

}  // namespace desk

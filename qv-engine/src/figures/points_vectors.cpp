// Plane figures from the inputs and the answer at hand: the rows of a two-column matrix input as
// points (coloured by a list of labels, with squares, stars and a separating line), or two-entry
// vectors drawn from the origin.
#include <algorithm>
#include <cmath>

#include "figures/answer_internal.hpp"
#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/kinds_internal.hpp"
#include "figures/plot_box_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "figures/text_widths_internal.hpp"
#include "num/float_text.hpp"

namespace qv::figures {

namespace {

// A matrix needs 3 to 400 rows to become the points. The limit of 20 rows applies to further
// matrix inputs shown as squares, so the cut at 40 drawn squares can only take effect on matrices
// from the answer.
constexpr std::size_t kMinPoints = 3;
constexpr std::size_t kMaxPoints = 400;
constexpr std::size_t kMaxSquareRows = 20;
constexpr std::size_t kMaxSquaresDrawn = 40;
constexpr std::size_t kMaxVectors = 5;
constexpr std::size_t kMaxLegendLabels = 4;

using Point = std::pair<double, double>;

// The from_answer flag decides where the unit is looked up, among the answer's quantities or the
// input slots, and which line and dot classes are used.
struct PlaneVector {
  std::string name;
  double x = 0.0;
  double y = 0.0;
  bool from_answer = false;
};

struct NamedPoints {
  std::string name;
  std::vector<Point> points;
};

// Checks every row, because as_points reads two entries from each row without testing. An empty
// matrix is refused too.
bool two_columns(const std::vector<std::vector<double>>& rows) {
  return !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const std::vector<double>& r) { return r.size() == 2; });
}

// A point's label above it, to its right, or to its left where the canvas has no room on the right;
// a label wider than either side starts where it ends at the canvas's edge. Bold 13 px (qvp-bt).
void point_label(std::string& body, double px, double py, const std::string& label) {
  constexpr double kGap = 7;
  const double width = text_width(TextFace::bold, 13, label);
  double x = px + kGap;
  // With the canvas edge at 518, a 60 pixel label at px 480 would end at 547, so it moves left and
  // starts at 413. A 300 pixel label at px 250 fits on neither side and starts at 518 - 300 = 218.
  if (x + width > kCanvasWidth - kEdge) x = px - kGap - width >= kEdge ? px - kGap - width : kCanvasWidth - kEdge - width;
  // The lower bound matters only for a label wider than the room between both edges: it then
  // starts at the left edge and runs over on the right.
  text_element(body, "text", {{"class", "qvp-bt"}, {"x", fixed1(std::max(x, kEdge))}, {"y", fixed1(py - kGap)}}, label);
}

// Requires at least two entries in each row; callers check the column count first.
std::vector<Point> as_points(const std::vector<std::vector<double>>& rows) {
  std::vector<Point> out;
  for (const std::vector<double>& r : rows) out.emplace_back(r[0], r[1]);
  return out;
}

std::string pair_text(double x, double y) { return "(" + format_significant(x, 4) + ", " + format_significant(y, 4) + ")"; }

// What goes into the plane with the points: a label per point, squares from other two-column
// values, stars from the vectors other than w, and the line w.x + b = 0 when both are given.
struct PointsScene {
  std::optional<std::pair<std::string, std::vector<std::string>>> labels;
  std::vector<NamedPoints> squares;
  std::optional<std::pair<double, double>> w;
  std::optional<double> b;
  // These point into the vector list handed to gather_points_scene, so that list must outlive the
  // scene and must not grow or be reordered meanwhile.
  std::vector<const PlaneVector*> stars;
  bool line() const { return w && b; }
};

// A list of the answer, else a number list input, with one entry per point.
std::optional<std::pair<std::string, std::vector<std::string>>> point_labels(const FigureContext& context, std::size_t n) {
  // The first answer list with n entries, all numbers or texts, wins; inputs are looked at only
  // when there is none. Numbers are formatted to four digits first, so values that differ only
  // beyond that share one label and one colour.
  for (const AnswerQuantity& q : context.quantities) {
    if (!q.value.is_array() || q.value.as_array().size() != n) continue;
    const Json::Array& items = q.value.as_array();
    if (!std::all_of(items.begin(), items.end(), [](const Json& j) { return j.is_number() || j.is_string(); })) continue;
    std::vector<std::string> texts;
    for (const Json& j : items) texts.push_back(j.is_string() ? j.as_string() : format_significant(finite_number(j).value_or(0), 4));
    return std::make_pair(q.name, std::move(texts));
  }
  for (const auto& [name, raw] : context.inputs) {
    std::optional<InputValue> v = coerced_input(context, name, raw);
    if (!v || !std::holds_alternative<InputNumbers>(*v) || std::get<InputNumbers>(*v).values.size() != n) continue;
    std::vector<std::string> texts;
    for (double x : std::get<InputNumbers>(*v).values) texts.push_back(format_significant(x, 4));
    return std::make_pair(name, std::move(texts));
  }
  return std::nullopt;
}

PointsScene gather_points_scene(const FigureContext& context, const NamedPoints& points, const std::vector<PlaneVector>& vectors) {
  PointsScene scene;
  scene.labels = point_labels(context, points.points.size());
  for (const AnswerQuantity& q : context.quantities) {
    std::optional<std::vector<std::vector<double>>> m = number_matrix(q.value);
    if (m && m->front().size() == 2) scene.squares.push_back(NamedPoints{q.name, as_points(*m)});
  }
  for (const auto& [name, raw] : context.inputs) {
    // Without this the matrix that supplies the points would be drawn a second time as squares.
    if (name == points.name) continue;
    std::optional<InputValue> v = coerced_input(context, name, raw);
    if (!v || !std::holds_alternative<InputRows>(*v)) continue;
    const std::vector<std::vector<double>>& rows = std::get<InputRows>(*v).rows;
    if (two_columns(rows) && rows.size() <= kMaxSquareRows) scene.squares.push_back(NamedPoints{name, as_points(rows)});
  }
  // The name "w" is reserved for the normal of the line. The first such vector is used, and the
  // loop below keeps all vectors of that name out of the stars.
  for (const PlaneVector& v : vectors) {
    if (v.name == "w") {
      scene.w = std::make_pair(v.x, v.y);
      break;
    }
  }
  for (const auto& [name, raw] : context.inputs) {
    if (name != "b") continue;
    // The input b may carry a unit, of which only the number is used. If the text cannot be read,
    // b stays empty and line() is false, so the points are drawn without a line.
    if (std::optional<std::string> text = input_text(raw)) {
      if (std::optional<NumberUnit> read = split_number_unit(*text)) scene.b = read->number;
    }
    break;
  }
  for (const PlaneVector& v : vectors) {
    if (v.name != "w") scene.stars.push_back(&v);
  }
  return scene;
}

// The window holds the points, the squares and the stars.
PlaneBox points_box(const NamedPoints& points, const PointsScene& scene) {
  // The separating line has no say in the window: it runs on without end and is simply cut at the
  // plot box.
  std::vector<Point> boxed = points.points;
  for (const NamedPoints& s : scene.squares) boxed.insert(boxed.end(), s.points.begin(), s.points.end());
  for (const PlaneVector* s : scene.stars) boxed.emplace_back(s->x, s->y);
  return plane_box(boxed);
}

// The line w.x + b = 0 across the window, dashed; nothing when w is zero.
void draw_separating_line(std::string& body, const PlaneBox& box, std::pair<double, double> w, double b) {
  const auto [w1, w2] = w;
  std::optional<std::pair<Point, Point>> ends;
  // Solves for y at both window edges: w = (1, 2) and b = -4 over x from 0 to 10 give the ends (0,
  // 2) and (10, -3). When w2 is practically zero the line is vertical and x is solved instead: w =
  // (2, 0) and b = -6 give x = 3. The thresholds avoid dividing by zero. The ends may lie above or
  // below the box, so the caller must have the clip group open.
  if (std::fabs(w2) > 1e-300) {
    ends = {{box.x.lo, -(w1 * box.x.lo + b) / w2}, {box.x.hi, -(w1 * box.x.hi + b) / w2}};
  } else if (std::fabs(w1) > 1e-300) {
    const double x = -b / w1;
    ends = {{x, box.y.lo}, {x, box.y.hi}};
  }
  if (ends) {
    const auto [x1, y1] = plane_pixel(box, ends->first.first, ends->first.second);
    const auto [x2, y2] = plane_pixel(box, ends->second.first, ends->second.second);
    empty_element(body, "line", {{"class", "qvp-c4"}, {"stroke-dasharray", "6 4"}, {"x1", fixed1(x1)}, {"y1", fixed1(y1)},
                                 {"x2", fixed1(x2)}, {"y2", fixed1(y2)}});
  }
}

std::string draw_points(const FigureContext& context, const NamedPoints& points, const PointsScene& scene, const PlaneBox& box) {
  const std::size_t n = points.points.size();
  const auto& labels = scene.labels;
  std::string body;
  draw_axes(body, box.x, box.y, "First column", "Second column", context.answer_summary);
  // Axes go in before the clip group, as their texts lie outside the plot box. The group must be
  // closed before the legend is drawn.
  body += kPlotClipOpen;
  if (scene.line()) draw_separating_line(body, box, *scene.w, *scene.b);
  // Labels in order of first appearance; the position in this list selects the colour of a point
  // and of its legend entry.
  std::vector<std::string> distinct;
  if (labels) {
    for (const std::string& l : labels->second) {
      if (std::find(distinct.begin(), distinct.end(), l) == distinct.end()) distinct.push_back(l);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const auto [px, py] = plane_pixel(box, points.points[i].first, points.points[i].second);
    std::size_t k = 0;
    if (labels) k = static_cast<std::size_t>(std::find(distinct.begin(), distinct.end(), labels->second[i]) - distinct.begin());
    // There are four dot colours, so a fifth label shares the colour of the first. The legend is
    // left out above four labels, where a colour would no longer stand for one label.
    empty_element(body, "circle", {{"class", indexed_class("qvp-d", k % 4)}, {"cx", fixed1(px)}, {"cy", fixed1(py)}, {"r", "5"}});
  }
  for (const NamedPoints& s : scene.squares) {
    for (std::size_t i = 0; i < s.points.size() && i < kMaxSquaresDrawn; ++i) {
      const auto [px, py] = plane_pixel(box, s.points[i].first, s.points[i].second);
      // A rect is placed by its top left corner, so 6 is taken off to centre the 12 pixel square
      // on the point.
      empty_element(body, "rect", {{"class", "qvp-k"}, {"x", fixed1(px - 6)}, {"y", fixed1(py - 6)}, {"width", "12"}, {"height", "12"}});
    }
  }
  for (const PlaneVector* s : scene.stars) {
    const std::pair<double, double> p = plane_pixel(box, s->x, s->y);
    const auto at = [&p](double dx, double dy) { return fixed1(p.first + dx) + "," + fixed1(p.second + dy); };
    // Visits the five tips of the star in every-other order, which draws it as one closed path
    // around the point.
    empty_element(body, "path", {{"class", "qvp-m"},
                                 {"d", "M" + at(0, -9) + " L" + at(8, 6) + " L" + at(-8, -3) + " L" + at(8, -3) + " L" + at(-8, 6) + " Z"}});
  }
  body += "</g>";
  if (labels && distinct.size() <= kMaxLegendLabels) {
    std::vector<LegendEntry> legend;
    for (std::size_t k = 0; k < distinct.size(); ++k) legend.push_back(LegendEntry{labels->first + " " + distinct[k], indexed_class("qvp-d", k)});
    draw_legend(body, legend);
  }
  return body;
}

std::string points_description(const NamedPoints& points, const PointsScene& scene) {
  std::string d = "The " + std::to_string(points.points.size()) + " rows of " + points.name +
                  " as points (first column across, second up)" +
                  (scene.labels ? ", coloured by " + scene.labels->first : std::string()) + ".";
  for (const NamedPoints& s : scene.squares) d += " Squares: " + s.name + " (" + std::to_string(s.points.size()) + " points).";
  for (const PlaneVector* s : scene.stars) d += " Star: " + s->name + " = " + pair_text(s->x, s->y) + ".";
  if (scene.line()) d += " Line: where w.x + b = 0.";
  return d;
}

// The scene keeps pointers into `vectors`, so the caller's list has to stay alive until the draft
// is complete. The draft holds only strings and none of those pointers.
std::optional<FigureDraft> points_figure(const FigureContext& context, const NamedPoints& points,
                                         const std::vector<PlaneVector>& vectors) {
  const PointsScene scene = gather_points_scene(context, points, vectors);
  FigureDraft draft;
  draft.title = "The points of " + points.name + " in the plane";
  draft.body = draw_points(context, points, scene, points_box(points, scene));
  draft.description = points_description(points, scene);
  return draft;
}

// Takes the list by value because the answer's pairs are appended to it. Input vectors thus come
// before answer vectors, an order that the colours, the texts and the cut to five all follow.
std::optional<FigureDraft> vectors_figure(const FigureContext& context, std::vector<PlaneVector> vectors) {
  for (const AnswerQuantity& q : context.quantities) {
    if (!q.value.is_array() || q.value.as_array().size() != 2) continue;
    if (std::optional<std::vector<double>> v = finite_numbers(q.value.as_array())) {
      vectors.push_back(PlaneVector{q.name, (*v)[0], (*v)[1], true});
    }
  }
  // The unit comes from the quantity or the slot of the same name, and is empty when there is
  // none.
  const auto unit_of = [&](const PlaneVector& v) -> std::string {
    if (v.from_answer) {
      for (const AnswerQuantity& q : context.quantities) {
        if (q.name == v.name) return q.unit;
      }
      return {};
    }
    const InputSlot* slot = input_slot_named(context, v.name);
    return slot ? slot->unit : std::string();
  };
  const auto first_answer = std::find_if(vectors.begin(), vectors.end(), [](const PlaneVector& v) { return v.from_answer; });
  if (first_answer == vectors.end()) return std::nullopt;
  // Both axes share one scale, so only vectors of one unit can be compared. The first answer
  // vector sets it: if that is in m, an input in N is dropped without mention.
  const std::string unit = unit_of(*first_answer);
  std::vector<PlaneVector> kept;
  std::vector<std::string> zero;
  for (const PlaneVector& v : vectors) {
    if (unit_of(v) != unit) continue;
    // A zero vector has no direction and would be a dot on the origin, so it is only named in the
    // description.
    if (v.x == 0 && v.y == 0) {
      zero.push_back(v.name);
    } else {
      kept.push_back(v);
    }
  }
  // The figure needs two drawable vectors, at least one of them from the answer. Two inputs beside
  // a zero answer therefore give no figure.
  if (kept.size() < 2 || std::none_of(kept.begin(), kept.end(), [](const PlaneVector& v) { return v.from_answer; })) {
    return std::nullopt;
  }
  if (kept.size() > kMaxVectors) kept.resize(kMaxVectors);
  // The origin is put in the window first, since all the lines start there.
  std::vector<Point> boxed{{0.0, 0.0}};
  for (const PlaneVector& v : kept) boxed.emplace_back(v.x, v.y);
  const PlaneBox box = plane_box(boxed);
  const auto [ox, oy] = plane_pixel(box, 0, 0);

  std::string body;
  draw_axes(body, box.x, box.y, "First entry", "Second entry", context.answer_summary);
  std::vector<std::string> listed;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const PlaneVector& v = kept[i];
    const auto [px, py] = plane_pixel(box, v.x, v.y);
    const std::string line_class = v.from_answer ? indexed_class("qvp-c", i % 3) : "qvp-c4";
    const std::string dot_class = v.from_answer ? indexed_class("qvp-d", i % 3) : "qvp-d4";
    empty_element(body, "line", {{"class", line_class}, {"x1", fixed1(ox)}, {"y1", fixed1(oy)}, {"x2", fixed1(px)}, {"y2", fixed1(py)}});
    empty_element(body, "circle", {{"class", dot_class}, {"cx", fixed1(px)}, {"cy", fixed1(py)}, {"r", "4.5"}});
    point_label(body, px, py, v.name + " " + pair_text(v.x, v.y));
    listed.push_back(v.name + " = " + pair_text(v.x, v.y));
  }
  FigureDraft draft;
  draft.title = "The vectors in the plane";
  draft.body = std::move(body);
  draft.description = "Each vector drawn from the origin: " + join_texts(listed, ", ") + " (answers drawn bold).";
  if (!zero.empty()) draft.description += " Zero (not drawn): " + join_texts(zero, ", ") + ".";
  return draft;
}

}  // namespace

// Sorts the inputs into one set of points and a list of pairs, then chooses the figure. Points
// take precedence; the pairs then serve as w or as stars instead of being drawn from the origin.
std::optional<FigureDraft> figure_points_vectors(const FigureContext& context) {
  std::optional<NamedPoints> points;
  std::vector<PlaneVector> vectors;
  if (!context.inputs.empty() && !context.input_slots.empty()) {
    for (const auto& [name, raw] : context.inputs) {
      std::optional<InputValue> v = coerced_input(context, name, raw);
      if (!v) continue;
      if (const InputRows* rows = std::get_if<InputRows>(&*v)) {
        // Only the first fitting matrix becomes the points. Later two-column matrices are picked
        // up again as squares by gather_points_scene.
        if (!points && rows->rows.size() >= kMinPoints && rows->rows.size() <= kMaxPoints && two_columns(rows->rows)) {
          points = NamedPoints{name, as_points(rows->rows)};
        }
      } else if (const InputNumbers* numbers = std::get_if<InputNumbers>(&*v); numbers && numbers->values.size() == 2) {
        vectors.push_back(PlaneVector{name, numbers->values[0], numbers->values[1], false});
      }
    }
  }
  for (const auto& [name, raw] : context.inputs) {
    for (const InputSlot& slot : context.input_slots) {
      // Beside an edges input, a two-column matrix can be the places of the nodes, which the
      // network figure reads itself, so no plane figure is made.
      if (slot.symbol == name && slot.type == InputType::Edges) return std::nullopt;
    }
  }
  if (points) return points_figure(context, *points, vectors);
  return vectors_figure(context, std::move(vectors));
}

}  // namespace qv::figures

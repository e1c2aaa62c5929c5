// A graph from an edges input, or from the edge lists of the answer: nodes on an ellipse or at the
// coordinates a matrix input gives, weights at the edges' midpoints, nodes the answer names filled
// and nodes the other inputs name ringed. Drawn from the answer at hand; no solver runs.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "figures/answer_internal.hpp"
#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/kinds_internal.hpp"
#include "figures/plot_box_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "num/float_text.hpp"
#include "text/text.hpp"

namespace qv::figures {

namespace {

// Above 60 edges or 32 nodes no figure is made. Above 30 edges the lines are still drawn but their
// weights are not written.
constexpr std::size_t kMaxEdges = 60;
constexpr std::size_t kMaxWeightedEdges = 30;
constexpr std::size_t kMaxNodes = 32;
constexpr std::size_t kMaxMarkList = 64;
constexpr std::size_t kSmallGraph = 16;

// The ends are node names, not indices; drawing looks them up in the node list. An empty weight
// means that no number is written on the line.
struct Edge {
  std::string from;
  std::string to;
  std::optional<double> weight;
};

std::string item_text(const Json& item) { return item.is_string() ? item.as_string() : item.dump(); }

// A JSON text, or a whole number within 64 bits in decimal; nothing otherwise.
std::optional<std::string> name_text(const Json& item) {
  if (item.is_string()) return item.as_string();
  if (!item.is_number()) return std::nullopt;
  const std::optional<double> v = finite_number(item);
  // The upper bound is exclusive because the largest 64-bit integer has no exact double and would
  // round up to 2^63, which the cast below cannot hold. The lower bound, -2^63, is exact and
  // allowed. So 3.0 becomes "3" and can match a node of that name, while 2.5 gives nothing.
  if (!v || *v != std::trunc(*v) || *v < -9223372036854775808.0 || *v >= 9223372036854775808.0) return std::nullopt;
  return std::to_string(static_cast<std::int64_t>(*v));
}

// Reads a node name as a zero-based row number: digits only, with one optional leading plus. With
// 12 rows, "11" and "+3" are accepted, while "12", "-1" and "a" give nothing.
std::optional<std::size_t> row_index(const std::string& text, std::size_t rows) {
  std::string_view t = text;
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return text::is_ascii_digit(c); })) return std::nullopt;
  std::size_t v = 0;
  for (char c : t) {
    v = v * 10 + static_cast<std::size_t>(c - '0');
    // Testing after each digit, not at the end, keeps v below the row count before the next
    // multiplication, so a very long run of digits returns early instead of overflowing.
    if (v >= rows) return std::nullopt;
  }
  return v;
}

// Adds the item only if it is absent and keeps the order of first appearance. The search is
// linear, which suits the short lists used here.
void append_new(std::vector<std::string>& list, const std::string& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

bool names_node(const std::vector<std::string>& nodes, const std::string& text) {
  return std::find(nodes.begin(), nodes.end(), text) != nodes.end();
}

// Splits at commas, semicolons and spaces and drops empty pieces, so "a, b;;c" gives a, b and c. A
// name that itself contains a space is split too and cannot be matched as one node.
std::vector<std::string> pieces_of(std::string_view text) {
  std::vector<std::string> out;
  std::string piece;
  const auto flush = [&] {
    std::string p = trim_white(piece);
    if (!p.empty()) out.push_back(std::move(p));
    piece.clear();
  };
  for (char c : text) {
    if (c == ',' || c == ';' || c == ' ') {
      flush();
    } else {
      piece += c;
    }
  }
  flush();
  return out;
}

}  // namespace

// Builds a window around the points in which one unit is equally long on both axes, so shapes keep
// their proportions. For (0,0) and (10,4) the span is 10, the half height 5.8 and the half width
// 5.8 * 408 / 234 = 10.11. The window then runs from -5.11 to 15.11 and from -3.8 to 7.8, about
// 20.17 pixels per unit both ways.
PlaneBox plane_box(const std::vector<std::pair<double, double>>& values) {
  // NaN stands for "no value seen yet"; NaN coordinates are skipped for their own axis only.
  double x_lo = NAN, x_hi = NAN, y_lo = NAN, y_hi = NAN;
  for (const auto& [x, y] : values) {
    if (!std::isnan(x)) {
      x_lo = std::isnan(x_lo) ? x : std::min(x_lo, x);
      x_hi = std::isnan(x_hi) ? x : std::max(x_hi, x);
    }
    if (!std::isnan(y)) {
      y_lo = std::isnan(y_lo) ? y : std::min(y_lo, y);
      y_hi = std::isnan(y_hi) ? y : std::max(y_hi, y);
    }
  }
  const double sx = x_hi - x_lo;
  const double sy = y_hi - y_lo;
  double span = std::isnan(sx) ? sy : std::isnan(sy) ? sx : std::max(sx, sy);
  // The negated test also catches a NaN span, which a plain span < 1e-300 would let through.
  if (!(span >= 1e-300)) span = 1e-300;
  const double cx = (x_lo + x_hi) * 0.5;
  const double cy = (y_lo + y_hi) * 0.5;
  const double h = span * 0.58;
  const double w = h * kPlotWidth / kPlotHeight;
  // Adding a tiny span to a large centre can round away and leave both ends equal, which would
  // make plane_pixel divide by zero. Points that all lie at (50, 50) end up here with a window of
  // 45 to 55. The axes are widened separately, so equal unit lengths are not kept in this case.
  const auto widened = [](double lo, double hi) {
    if (!(lo < hi) || !std::isfinite(hi - lo)) {
      const double d = lo == 0 ? 1.0 : std::fabs(lo) / 10;
      lo -= d;
      hi += d;
    }
    return std::make_pair(lo, hi);
  };
  const auto [x0, x1] = widened(cx - w, cx + w);
  const auto [y0, y1] = widened(cy - h, cy + h);
  // The y scale is given the bottom edge first, because its low value belongs at the larger pixel
  // number.
  return PlaneBox{AxisScale{x0, x1, kPlotLeft, kPlotRight, false}, AxisScale{y0, y1, kPlotBottom, kPlotTop, false}};
}

// Maps linearly from the window to the plot box and turns y over. In the window -5.11 to 15.11 by
// -3.8 to 7.8, the point (5, 2) lands in the middle at (300, 161). Nothing is clamped: a point
// outside the window gets a pixel outside the box, and callers clip where that matters.
std::pair<double, double> plane_pixel(const PlaneBox& box, double x, double y) {
  return {kPlotLeft + kPlotWidth * (x - box.x.lo) / (box.x.hi - box.x.lo),
          kPlotBottom - kPlotHeight * (y - box.y.lo) / (box.y.hi - box.y.lo)};
}

namespace {

// What the network figure shows, gathered from the inputs and the answer.
struct Network {
  std::vector<Edge> edges;
  std::string name;         // the input or answer value that holds the edges
  bool from_input = false;  // the edges came from an edges input
  // Distinct edge ends in order of first appearance. The index in this list is the key shared by
  // the coordinates, the labels and the pixel positions, so it must not be reordered once those
  // are filled.
  std::vector<std::string> nodes;
  std::optional<std::vector<std::pair<double, double>>> coordinates;  // one row per node, when given
  std::vector<std::string> filled;  // nodes the answer names
  std::optional<std::pair<std::string, std::vector<std::string>>> labels;  // a number per node
  std::vector<std::string> ringed;  // nodes the other inputs name
};

// The edges of the first edges input, or else of the answer's edge lists. False when an answer
// edge list holds an item that is no pair.
bool read_edges(const FigureContext& context, Network& net) {
  // The first input that reads as edges ends the search even if it holds none. In that case
  // from_input stays false and the answer's lists are tried below.
  for (const auto& [name, raw] : context.inputs) {
    const InputSlot* slot = input_slot_named(context, name);
    if (!slot || slot->type != InputType::Edges || !slot->spec) continue;
    std::optional<InputValue> v = coerced_input(context, name, raw);
    if (!v || !std::holds_alternative<InputEdges>(*v)) continue;
    for (const InputEdge& e : std::get<InputEdges>(*v).edges) net.edges.push_back(Edge{e.from, e.to, e.weight});
    net.name = name;
    net.from_input = !net.edges.empty();
    break;
  }
  if (net.edges.empty()) {
    for (const AnswerQuantity& q : context.quantities) {
      // An answer list counts as edges when its name contains "edge". Several such lists are
      // appended to one graph, each adding at most its first 60 items.
      if (q.name.find("edge") == std::string::npos || !q.value.is_array()) continue;
      const Json::Array& items = q.value.as_array();
      for (std::size_t i = 0; i < items.size() && i < kMaxEdges; ++i) {
        // One malformed item gives up the whole figure, not just that edge. Entries after the
        // second are ignored, and edges from the answer carry no weight.
        if (!items[i].is_array() || items[i].as_array().size() < 2) return false;
        net.edges.push_back(Edge{item_text(items[i].as_array()[0]), item_text(items[i].as_array()[1]), std::nullopt});
      }
      net.name = q.name;
    }
  }
  return true;
}

// A matrix input of two columns whose rows the node names index gives every node its place.
void read_coordinates(const FigureContext& context, Network& net) {
  for (const auto& [name, raw] : context.inputs) {
    const InputSlot* slot = input_slot_named(context, name);
    if (!slot || slot->type != InputType::Matrix || !slot->spec) continue;
    std::optional<InputValue> v = coerced_input(context, name, raw);
    if (!v || !std::holds_alternative<InputRows>(*v)) continue;
    const std::vector<std::vector<double>>& rows = std::get<InputRows>(*v).rows;
    if (rows.empty() || rows.front().size() != 2) continue;
    std::vector<std::pair<double, double>> placed;
    // Node names serve as row numbers here. The first name that is no valid row stops the loop,
    // which leaves `placed` shorter than the node list and so unused: coordinates are taken for
    // all nodes or for none.
    for (const std::string& node : net.nodes) {
      const std::optional<std::size_t> i = row_index(node, rows.size());
      if (!i) break;
      placed.emplace_back(rows[*i][0], rows[*i][1]);
    }
    if (placed.size() == net.nodes.size()) net.coordinates = std::move(placed);
  }
}

// From the answer: a list of numbers, one per node, written under the nodes; the nodes that lists
// and single values of the answer name ("best", "nearest", ...) are filled.
void read_answer_marks(const FigureContext& context, Network& net) {
  const std::vector<std::string>& nodes = net.nodes;
  for (const AnswerQuantity& q : context.quantities) {
    if (q.value.is_array()) {
      const Json::Array& items = q.value.as_array();
      if (items.empty() || items.size() > kMaxMarkList) continue;
      std::vector<std::optional<std::string>> texts;
      for (const Json& item : items) texts.push_back(name_text(item));
      const bool all_named = std::all_of(texts.begin(), texts.end(), [&](const std::optional<std::string>& t) {
        return t && names_node(nodes, *t);
      });
      const std::optional<std::vector<double>> numbers = finite_numbers(items);
      // A list as long as the node list could be values or an ordering of the nodes. For nodes 0
      // to 3, [0, 2.5, 4, 7] becomes labels, whereas [2, 0, 1, 3] names only nodes and is neither
      // written nor filled. The first list that qualifies keeps the labels.
      if (!net.labels && items.size() == nodes.size() && numbers && !all_named) {
        std::vector<std::string> shown;
        for (double v : *numbers) shown.push_back(format_significant(v, 3));
        net.labels = std::make_pair(q.name, std::move(shown));
      } else if (items.size() < nodes.size() && all_named) {
        for (const std::optional<std::string>& t : texts) append_new(net.filled, *t);
      }
    } else if (std::optional<std::string> t = name_text(q.value); t && names_node(nodes, *t)) {
      // A single number may equal a node name by chance, for instance a count of 3 beside a node
      // "3". It is therefore taken as a node only if the quantity's name contains one of these
      // words.
      for (const char* word : {"best", "most", "node", "nearest", "farthest"}) {
        if (q.name.find(word) != std::string::npos) {
          append_new(net.filled, *t);
          break;
        }
      }
    }
  }
}

// The nodes that the other inputs name, each input naming fewer than all of them, are ringed.
void read_input_marks(const FigureContext& context, Network& net) {
  for (const auto& [name, raw] : context.inputs) {
    // The input that gave the edges is skipped, as its text spells out the graph itself.
    if (name == net.name) continue;
    const InputSlot* slot = input_slot_named(context, name);
    if (!slot) continue;
    const std::string text = input_text(raw).value_or("");
    std::vector<std::string> pieces;
    if (slot->type == InputType::Number) {
      pieces = {trim_white(text)};
    } else if (slot->type == InputType::Text || slot->type == InputType::Integer || slot->type == InputType::Vector) {
      pieces = pieces_of(text);
    } else {
      continue;
    }
    // Pieces are counted before duplicates are removed, so "A A A" is passed over in a graph of
    // three nodes.
    if (pieces.empty() || pieces.size() >= net.nodes.size()) continue;
    // One unknown piece discards the whole input: with nodes A, B and C, the text "A, D" rings
    // nothing.
    if (!std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return names_node(net.nodes, p); })) continue;
    for (const std::string& p : pieces) append_new(net.ringed, p);
  }
}

// The order of steps matters. Nodes are collected from the edges first, because the three readers
// after that compare against them, and read_input_marks also needs the name that read_edges set. A
// node that is the end of no edge does not exist for this figure.
std::optional<Network> gather_network(const FigureContext& context) {
  Network net;
  if (!read_edges(context, net)) return std::nullopt;
  if (net.edges.empty() || net.edges.size() > kMaxEdges) return std::nullopt;
  for (const Edge& e : net.edges) {
    append_new(net.nodes, e.from);
    append_new(net.nodes, e.to);
  }
  if (net.nodes.size() > kMaxNodes) return std::nullopt;
  read_coordinates(context, net);
  read_answer_marks(context, net);
  read_input_marks(context, net);
  return net;
}

// The pixel of each node: at its coordinates, or evenly on an ellipse starting at the top.
std::vector<std::pair<double, double>> node_positions(const Network& net) {
  std::vector<std::pair<double, double>> at;
  const std::size_t n = net.nodes.size();
  if (!net.coordinates) {
    for (std::size_t i = 0; i < n; ++i) {
      // Subtracting a quarter turn puts the first node at the top, and since pixel y grows
      // downward the rest follow clockwise. Four nodes land at (300, 56), (436.25, 165), (300,
      // 274) and (163.75, 165). The count is above zero because gather_network refuses an empty
      // edge list.
      const double a = static_cast<double>(i) * 2 * std::numbers::pi / static_cast<double>(n) - std::numbers::pi / 2;
      at.emplace_back(300 + 136.25 * std::cos(a), 165 + 109 * std::sin(a));
    }
  } else {
    const PlaneBox box = plane_box(*net.coordinates);
    for (const auto& [x, y] : *net.coordinates) at.push_back(plane_pixel(box, x, y));
  }
  return at;
}

// The edges with their weights, then the nodes: ringed, filled or open, named, and labelled.
std::string draw_network(const FigureContext& context, const Network& net, const std::vector<std::pair<double, double>>& at) {
  const std::vector<std::string>& nodes = net.nodes;
  const std::size_t n = nodes.size();
  // The search always succeeds, since the nodes were gathered from these same edges. A name that
  // was not found would give n, one past the end of the positions.
  const auto index_of = [&](const std::string& node) {
    return static_cast<std::size_t>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin());
  };
  std::string body;
  marker_text(body, context.answer_summary);
  // SVG paints in document order, so lines are written before the circles and the nodes lie over
  // the line ends.
  for (const Edge& e : net.edges) {
    const auto [x1, y1] = at[index_of(e.from)];
    const auto [x2, y2] = at[index_of(e.to)];
    empty_element(body, "line", {{"class", "qvp-k"}, {"x1", fixed1(x1)}, {"y1", fixed1(y1)}, {"x2", fixed1(x2)}, {"y2", fixed1(y2)}});
    if (net.edges.size() <= kMaxWeightedEdges && e.weight) {
      text_element(body, "text",
                   {{"class", "qvp-vt"}, {"x", fixed1((x1 + x2) / 2 + 4)}, {"y", fixed1((y1 + y2) / 2 - 4)}, {"text-anchor", "middle"}},
                   format_significant(*e.weight, 4));
    }
  }
  // The radius also sets the ring, at 18 or 14 pixels, and the distance of the label below the
  // node. The node circle further down writes the same two radii as text, so both places must
  // change together.
  const double r = n <= kSmallGraph ? 13 : 9;
  for (std::size_t i = 0; i < n; ++i) {
    const auto [x, y] = at[i];
    if (std::find(net.ringed.begin(), net.ringed.end(), nodes[i]) != net.ringed.end()) {
      empty_element(body, "circle", {{"class", "qvp-k"}, {"cx", fixed1(x)}, {"cy", fixed1(y)}, {"r", fixed1(r + 5)}});
    }
    const bool full = std::find(net.filled.begin(), net.filled.end(), nodes[i]) != net.filled.end();
    empty_element(body, "circle", {{"class", full ? "qvp-d" : "qvp-d4"}, {"cx", fixed1(x)}, {"cy", fixed1(y)}, {"r", n <= kSmallGraph ? "13" : "9"}});
    text_element(body, "text", {{"class", "qvp-bt"}, {"x", fixed1(x)}, {"y", fixed1(y + 4.5)}, {"text-anchor", "middle"}},
                 shorten_text(nodes[i], 4));
    if (net.labels && i < net.labels->second.size()) {
      text_element(body, "text", {{"class", "qvp-vt"}, {"x", fixed1(x)}, {"y", fixed1(y + r + 15)}, {"text-anchor", "middle"}},
                   net.labels->second[i]);
    }
  }
  return body;
}

std::string network_title(const Network& net) {
  return net.from_input ? "The network of " + net.name + " (" + std::to_string(net.nodes.size()) + " nodes, " +
                              std::to_string(net.edges.size()) + " edges)"
                        : "The computed " + net.name + " as a graph";
}

std::string network_description(const Network& net) {
  const bool weighted = std::any_of(net.edges.begin(), net.edges.end(), [](const Edge& e) { return e.weight.has_value(); });
  std::string d = "The " + std::to_string(net.edges.size()) + " edges as given" + (weighted ? " (weights written on them)" : "") +
                  ", drawn " + (net.coordinates ? "at the given coordinates" : "with the nodes on a circle") + ".";
  if (!net.filled.empty()) d += " Filled: nodes named by the answer (" + join_texts(net.filled, ", ") + ").";
  if (!net.ringed.empty()) d += " Ringed: nodes named in the inputs (" + join_texts(net.ringed, ", ") + ").";
  if (net.labels) d += " Under each node: its " + net.labels->first + ".";
  return d;
}

}  // namespace

// Gathers everything once, then lets title, drawing and description read the same constant Network
// so that they agree on names and counts. Nothing is returned for a malformed answer edge, for no
// edges, or beyond the edge and node limits.
std::optional<FigureDraft> figure_network(const FigureContext& context) {
  const std::optional<Network> net = gather_network(context);
  if (!net) return std::nullopt;
  FigureDraft draft;
  draft.title = network_title(*net);
  draft.body = draw_network(context, *net, node_positions(*net));
  draft.description = network_description(*net);
  return draft;
}

}  // namespace qv::figures

// Figures in the plane drawn from the inputs and the answer at hand: networks of edges, points of
// a two-column matrix, and vectors from the origin.
#include <gtest/gtest.h>

#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/kinds_internal.hpp"
#include "figures/sweep_internal.hpp"
#include "fake_model.hpp"
#include "well_formed.hpp"

namespace qv::figures {
namespace {

using testing::count_of;
using testing::input_spec;

// The result is dereferenced unchecked, so the text must be valid JSON.
Json parsed(const char* json) { return *json_parse(json).value; }

// A context over the given declared inputs, request inputs and answer quantities.
struct Plane {
  // The context is filled by hand and no solver runs, because these figures need nothing but the
  // inputs and the answer.
  Model model;
  FigureContext context;
  Plane(std::vector<InputSpec> specs, RequestInputs inputs, std::vector<AnswerQuantity> quantities) {
    model = testing::fake_model(std::move(specs));
    // This has to be added before the slots are built below, since they take their units from the
    // kinds table.
    model.kinds["speed"] = QuantityKind{"speed", "s", {}, false};
    context.input_slots = input_slots_of(model, "cap");
    context.inputs = std::move(inputs);
    context.quantities = std::move(quantities);
    context.answer_summary = "d = 2";
  }
};

InputSpec edges_spec(const char* name = "g") { return input_spec(name, "edges", "", "the graph"); }
InputSpec matrix_spec(const char* name) { return input_spec(name, "matrix", "", "coordinates"); }

RawInput edges(const char* json) { return RawInput::json(parsed(json)); }

// Builds the exact text of a circle element, so a check on it pins the class, the place to one
// decimal and the way the radius is written.
std::string circle_at(const std::string& cls, const char* cx, const char* cy, const char* r) {
  return "<circle class=\"" + cls + "\" cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" + r + "\"/>";
}

TEST(Network, PlacesOnTheEllipseAndAtCoordinates) {
  Plane three({edges_spec()}, {{"g", edges(R"([["A", "B"], ["B", "C"]])")}}, {});
  const auto ring = figure_network(three.context);
  ASSERT_TRUE(ring.has_value());
  EXPECT_EQ(ring->title, "The network of g (3 nodes, 2 edges)");
  EXPECT_EQ(ring->description, "The 2 edges as given, drawn with the nodes on a circle.");
  // The places are 120 degrees apart, starting at the top. The heights 56 and 219.5 fit a centre
  // at y = 165 with a half-height of 109, and the side points a half-width of about 136, so the
  // ring is wider than it is high.
  for (const auto& [x, y] : std::vector<std::pair<const char*, const char*>>{{"300.0", "56.0"}, {"418.0", "219.5"}, {"182.0", "219.5"}}) {
    EXPECT_NE(ring->body.find(circle_at("qvp-d4", x, y, "13")), std::string::npos) << x << " " << y;
  }
  EXPECT_NE(ring->body.find(">d = 2</text>"), std::string::npos);
  EXPECT_TRUE(testing::draft_well_formed(*ring));

  // Nodes named by whole numbers take the matrix row of that number, counted from 0. Both axes
  // share one scale: the 234 pixels of height over 1.16 times the span of 1 give 201.7 pixels per
  // unit, so the nodes lie 100.9 to either side of x = 300. The weight is written 4 right of and 4
  // above the middle of the edge.
  Plane two({edges_spec(), matrix_spec("xy")}, {{"g", edges(R"([["0", "1", 2.5]])")}, {"xy", RawInput::text("0 0; 1 0")}}, {});
  const auto placed = figure_network(two.context);
  ASSERT_TRUE(placed.has_value());
  EXPECT_NE(placed->body.find(circle_at("qvp-d4", "199.1", "161.0", "13")), std::string::npos);
  EXPECT_NE(placed->body.find(circle_at("qvp-d4", "400.9", "161.0", "13")), std::string::npos);
  EXPECT_NE(placed->body.find("<text class=\"qvp-vt\" x=\"304.0\" y=\"157.0\" text-anchor=\"middle\">2.5</text>"), std::string::npos);
  EXPECT_EQ(placed->description, "The 1 edges as given (weights written on them), drawn at the given coordinates.");

  // A single point has no extent to scale by, and it is placed in the middle of the drawing.
  Plane loop({edges_spec(), matrix_spec("xy")}, {{"g", edges(R"([["0", "0"]])")}, {"xy", RawInput::text("2 3")}}, {});
  EXPECT_NE(figure_network(loop.context)->body.find(circle_at("qvp-d4", "300.0", "161.0", "13")), std::string::npos);

  // "+2" takes row 2; "-1" or "x" leave the nodes on the ellipse.
  Plane plus({edges_spec(), matrix_spec("xy")}, {{"g", edges(R"([["0", "+2"]])")}, {"xy", RawInput::text("0 0; 5 5; 1 0")}}, {});
  EXPECT_NE(figure_network(plus.context)->body.find(circle_at("qvp-d4", "400.9", "161.0", "13")), std::string::npos);
  for (const char* other : {"-1", "x"}) {
    const std::string json = std::string(R"([["0", ")") + other + "\"]]";
    // One name that fits no row is enough to give up the coordinates for the whole graph, so node
    // "0" is not placed by its row either.
    Plane bad({edges_spec(), matrix_spec("xy")}, {{"g", edges(json.c_str())}, {"xy", RawInput::text("0 0; 1 0")}}, {});
    EXPECT_NE(figure_network(bad.context)->body.find(circle_at("qvp-d4", "300.0", "56.0", "13")), std::string::npos) << other;
  }
}

// Makes distinct edges by pairing each node with the later ones, n0 first, until edges_count is
// reached, so the result is denser than a chain. The nodes must offer enough pairs or fewer edges
// come out; 12 nodes have 12 * 11 / 2 = 66, enough for the 61 asked for below.
std::string chain(std::size_t edges_count, std::size_t nodes, bool weighted) {
  std::string json = "[";
  std::size_t made = 0;
  for (std::size_t i = 0; i < nodes && made < edges_count; ++i) {
    for (std::size_t j = i + 1; j < nodes && made < edges_count; ++j, ++made) {
      if (made) json += ",";
      json += "[\"n" + std::to_string(i) + "\",\"n" + std::to_string(j) + "\"" + (weighted ? ",1" : "") + "]";
    }
  }
  return json + "]";
}

TEST(Network, Limits) {
  // Sixty edges are still drawn but without their weights, and 61 give no figure. Thirty weighted
  // edges, further down, have each weight written.
  Plane sixty({edges_spec()}, {{"g", edges(chain(60, 12, true).c_str())}}, {});
  const auto many = figure_network(sixty.context);
  ASSERT_TRUE(many.has_value());
  EXPECT_EQ(count_of(many->body, "qvp-vt"), 0u);
  Plane sixty_one({edges_spec()}, {{"g", edges(chain(61, 12, true).c_str())}}, {});
  EXPECT_FALSE(figure_network(sixty_one.context).has_value());
  Plane thirty({edges_spec()}, {{"g", edges(chain(30, 12, true).c_str())}}, {});
  EXPECT_EQ(count_of(figure_network(thirty.context)->body, "qvp-vt"), 30u);

  // 16 nodes: radius 13, ring 18; 17: radius 9, ring 14; 33 nodes: no figure.
  auto star = [](int n) {
    // The star has n nodes, the hub c and n - 1 leaves, so its argument is the node count that the
    // limits are about.
    std::string json = "[";
    for (int i = 1; i < n; ++i) json += std::string(i > 1 ? "," : "") + "[\"c\",\"n" + std::to_string(i) + "\"]";
    return json + "]";
  };
  InputSpec text = input_spec("at", "text", "", "start");
  // Naming the hub in a text input puts a ring round it, which is what makes the ring's radius
  // visible to the check. The ring is 5 pixels larger than the node in both sizes.
  Plane sixteen({edges_spec(), text}, {{"g", edges(star(16).c_str())}, {"at", RawInput::text("c")}}, {});
  const auto small = figure_network(sixteen.context);
  EXPECT_NE(small->body.find("r=\"18.0\"/>"), std::string::npos);
  EXPECT_EQ(count_of(small->body, "r=\"13\"/>"), 16u);
  Plane seventeen({edges_spec(), text}, {{"g", edges(star(17).c_str())}, {"at", RawInput::text("c")}}, {});
  const auto big = figure_network(seventeen.context);
  EXPECT_NE(big->body.find("r=\"14.0\"/>"), std::string::npos);
  EXPECT_EQ(count_of(big->body, "r=\"9\"/>"), 17u);
  Plane too_many({edges_spec()}, {{"g", edges(star(33).c_str())}}, {});
  EXPECT_FALSE(figure_network(too_many.context).has_value());

  // A label of five characters is cut to one letter and dots, while one of four is written whole.
  Plane cities({edges_spec()}, {{"g", edges(R"([["Paris", "Rome"]])")}}, {});
  const auto named = figure_network(cities.context);
  EXPECT_NE(named->body.find(">P...</text>"), std::string::npos);
  EXPECT_NE(named->body.find(">Rome</text>"), std::string::npos);
}

TEST(Network, AnswerEdgesMarksAndRings) {
  // An empty edges input: the answer's edge lists are drawn.
  Plane empty({edges_spec()}, {{"g", edges("[]")}},
              {AnswerQuantity{"tree_edges", "", "", parsed(R"([["A", "B"], ["B", "C"], [1, true]])")}});
  const auto tree = figure_network(empty.context);
  ASSERT_TRUE(tree.has_value());
  EXPECT_EQ(tree->title, "The computed tree_edges as a graph");
  EXPECT_NE(tree->body.find(">true</text>"), std::string::npos);
  // One element that is not a pair spoils the whole list, even though the first edge is good.
  Plane broken({}, {}, {AnswerQuantity{"edges", "", "", parsed(R"([["A", "B"], "C"])")}});
  EXPECT_FALSE(figure_network(broken.context).has_value());

  const char* four = R"([["A", "B"], ["B", "C"], ["C", "D"]])";
  struct Case {
    std::vector<AnswerQuantity> quantities;
    const char* at;
    const char* sentences;
  };
  // The quantity's name counts as well as its value: "B" fills a node under best_node but not
  // under result. A numeric list with one entry per node is written under the nodes, and the first
  // such list wins, so share is shown and other is not. An input rings its nodes if all its names
  // exist and some nodes remain unnamed: naming all four marks nothing, and the unknown Z cancels
  // A as well.
  const Case cases[] = {
      {{AnswerQuantity{"shortest_path", "", "", parsed(R"(["A", "C"])")}}, "", " Filled: nodes named by the answer (A, C)."},
      {{AnswerQuantity{"best_node", "", "", parsed(R"("B")")}}, "", " Filled: nodes named by the answer (B)."},
      {{AnswerQuantity{"result", "", "", parsed(R"("B")")}}, "", ""},
      {{AnswerQuantity{"share", "", "", parsed("[0.3333333333, 1, 2, 3]")},
        AnswerQuantity{"other", "", "", parsed("[5, 6, 7, 8]")}},
       "",
       " Under each node: its share."},
      {{}, "A, C", " Ringed: nodes named in the inputs (A, C)."},
      {{}, "A, C, D, B", ""},
      {{}, "A, Z", ""},
  };
  for (const Case& c : cases) {
    Plane p({edges_spec(), input_spec("at", "text", "", "start")}, {{"g", edges(four)}, {"at", RawInput::text(c.at)}}, c.quantities);
    const auto drawn = figure_network(p.context);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(drawn->description, std::string("The 3 edges as given, drawn with the nodes on a circle.") + c.sentences) << c.at;
    if (std::string_view(c.sentences).find("share") != std::string_view::npos) {
      EXPECT_NE(drawn->body.find(">0.333</text>"), std::string::npos);
      EXPECT_EQ(drawn->body.find(">5</text>"), std::string::npos);
    }
  }
  // The path takes in both nodes of the graph, so filling them would set nothing apart, and none
  // is filled.
  Plane pair({edges_spec()}, {{"g", edges(R"([["A", "C"]])")}},
             {AnswerQuantity{"shortest_path", "", "", parsed(R"(["A", "C"])")}});
  EXPECT_EQ(count_of(figure_network(pair.context)->body, "qvp-d\""), 0u);

  // A number input can name a node too, and the spaces around the 3 do not stop the match.
  Plane numbered({edges_spec(), input_spec("k", "number", "", "node")},
                 {{"g", edges(R"([["1", "2"], ["2", "3"]])")}, {"k", RawInput::text(" 3 ")}}, {});
  EXPECT_TRUE(figure_network(numbered.context)->description.ends_with(" Ringed: nodes named in the inputs (3)."));
}

TEST(PointsVectors, Points) {
  const std::vector<InputSpec> specs = {matrix_spec("X"), input_spec("w", "vector", "", "weights"),
                                        input_spec("b", "number", "", "bias"), input_spec("p", "vector", "", "probe"),
                                        matrix_spec("S")};
  // Two rows are not enough for a figure of points; the cases below with three rows are drawn.
  Plane two(specs, {{"X", RawInput::text("0 0; 1 1")}}, {});
  EXPECT_FALSE(figure_points_vectors(two.context).has_value());

  // The labels are used because there are as many as rows. They take classes in order of first
  // appearance: a has two points, b and c one each. The vector p has two entries, like a row, and
  // can be placed as a star.
  Plane labelled(specs, {{"X", RawInput::text("0 0; 1 1; 2 2; 3 4")}, {"p", RawInput::text("1, 2")}},
                 {AnswerQuantity{"cls", "", "", parsed(R"(["a", "b", "a", "c"])")}});
  const auto drawn = figure_points_vectors(labelled.context);
  ASSERT_TRUE(drawn.has_value());
  EXPECT_EQ(drawn->title, "The points of X in the plane");
  EXPECT_EQ(drawn->description,
            "The 4 rows of X as points (first column across, second up), coloured by cls. Star: p = (1, 2).");
  EXPECT_EQ(count_of(drawn->body, "<circle class=\"qvp-d\""), 2u);
  EXPECT_EQ(count_of(drawn->body, "<circle class=\"qvp-d2\""), 1u);
  EXPECT_EQ(count_of(drawn->body, "<circle class=\"qvp-d3\""), 1u);
  EXPECT_NE(drawn->body.find(">cls c</text>"), std::string::npos);
  EXPECT_NE(drawn->body.find("<path class=\"qvp-m\" d=\"M"), std::string::npos);
  EXPECT_TRUE(testing::draft_well_formed(*drawn));

  // Five labels: the fifth wraps round to the first class, and no legend.
  Plane five(specs, {{"X", RawInput::text("0 0; 1 1; 2 2; 3 3; 4 4")}},
             {AnswerQuantity{"cls", "", "", parsed("[0.5, 1.25, 3, 4, 5]")}});
  const auto wrapped = figure_points_vectors(five.context);
  // The first and fifth points share the first class, hence two circles.
  EXPECT_EQ(count_of(wrapped->body, "<circle class=\"qvp-d\""), 2u);
  EXPECT_EQ(wrapped->body.find(">cls 0.5</text>"), std::string::npos);

  // The line w.x + b = 0.
  Plane level(specs, {{"X", RawInput::text("0 0; 1 4; 2 2")}, {"w", RawInput::text("0, 1")}, {"b", RawInput::text("-2")}}, {});
  const auto horizontal = figure_points_vectors(level.context);
  EXPECT_TRUE(horizontal->description.ends_with(" Line: where w.x + b = 0."));
  EXPECT_NE(horizontal->body.find("stroke-dasharray=\"6 4\" x1=\"96.0\" y1=\"161.0\" x2=\"504.0\" y2=\"161.0\""), std::string::npos);
  // A zero w has no direction, so there is no line to draw.
  Plane flat(specs, {{"X", RawInput::text("0 0; 1 4; 2 2")}, {"w", RawInput::text("0, 0")}, {"b", RawInput::text("-2")}}, {});
  const auto no_line = figure_points_vectors(flat.context);
  EXPECT_EQ(no_line->body.find("stroke-dasharray"), std::string::npos);
  EXPECT_TRUE(no_line->description.ends_with(" Line: where w.x + b = 0."));
  // Without b the vector w is not used: the description mentions neither a line nor a star.
  Plane alone(specs, {{"X", RawInput::text("0 0; 1 4; 2 2")}, {"w", RawInput::text("0, 1")}}, {});
  EXPECT_EQ(figure_points_vectors(alone.context)->description, "The 3 rows of X as points (first column across, second up).");

  // Squares from an input matrix of at most 20 rows.
  std::string rows20;
  // The separator goes before each row but the first, so the text has exactly 20 rows and one more
  // can be appended to pass the limit.
  for (int i = 0; i < 20; ++i) rows20 += (i ? "; " : "") + std::to_string(i) + " 1";
  Plane squares(specs, {{"X", RawInput::text("0 0; 1 4; 2 2")}, {"S", RawInput::text(rows20)}}, {});
  EXPECT_EQ(count_of(figure_points_vectors(squares.context)->body, "<rect class=\"qvp-k\""), 20u);
  Plane too_many(specs, {{"X", RawInput::text("0 0; 1 4; 2 2")}, {"S", RawInput::text(rows20 + "; 5 5")}}, {});
  EXPECT_EQ(count_of(figure_points_vectors(too_many.context)->body, "<rect class=\"qvp-k\""), 0u);

  // A request that also has edges gets no figure of points, even with three good rows.
  Plane graph({matrix_spec("X"), edges_spec()}, {{"X", RawInput::text("0 0; 1 1; 2 2")}, {"g", edges(R"([["A", "B"]])")}}, {});
  EXPECT_FALSE(figure_points_vectors(graph.context).has_value());
}

TEST(PointsVectors, Vectors) {
  const std::vector<InputSpec> specs = {input_spec("v", "vector", "speed", "a speed")};
  // The input v is in s, the unit of its kind, while the answers are in m, and vectors of
  // different units do not share a plane. The zero vector has no direction; it is named in the
  // text but not drawn.
  Plane two(specs, {{"v", RawInput::text("2, 2")}},
            {AnswerQuantity{"p1", "m", "", parsed("[3, 4]")}, AnswerQuantity{"p2", "m", "", parsed("[1, 0]")},
             AnswerQuantity{"zero", "m", "", parsed("[0, 0]")}});
  const auto drawn = figure_points_vectors(two.context);
  ASSERT_TRUE(drawn.has_value());
  EXPECT_EQ(drawn->title, "The vectors in the plane");
  EXPECT_EQ(drawn->description,
            "Each vector drawn from the origin: p1 = (3, 4), p2 = (1, 0) (answers drawn bold). Zero (not drawn): zero.");
  EXPECT_NE(drawn->body.find("<line class=\"qvp-c\""), std::string::npos);
  EXPECT_NE(drawn->body.find("<circle class=\"qvp-d2\""), std::string::npos);
  // No line of the class qvp-c4 appears, in keeping with v being left out of the description.
  EXPECT_EQ(drawn->body.find("qvp-c4"), std::string::npos);
  EXPECT_TRUE(testing::draft_well_formed(*drawn));

  // All seven would fit by unit and size, but the description lists five. A single vector, tried
  // last, gives no figure.
  std::vector<AnswerQuantity> seven;
  for (int i = 1; i <= 7; ++i) seven.push_back(AnswerQuantity{"u" + std::to_string(i), "m", "", parsed("[1, 2]")});
  Plane many({}, {}, seven);
  EXPECT_EQ(count_of(figure_points_vectors(many.context)->description, " = ("), 5u);
  Plane single({}, {}, {AnswerQuantity{"u", "m", "", parsed("[1, 2]")}});
  EXPECT_FALSE(figure_points_vectors(single.context).has_value());
}

}  // namespace
}  // namespace qv::figures

namespace qv::figures {
namespace {

TEST(RootLocus, SampleCounts) {
  // Large budgets give about three tenths of what is available, up to 31: 40 gives 12, 100 gives
  // 30, and 104 reaches the cap. Small ones are used whole, as 5 and 3 show, and the result does
  // not fall below 2 even when nothing is available.
  const std::pair<std::uint64_t, std::uint64_t> counts[] = {{40, 12}, {100, 30}, {104, 31}, {200, 31}, {5, 5}, {1, 2}, {0, 2}, {3, 3}};
  for (const auto& [available, n] : counts) EXPECT_EQ(root_locus_samples(available), n) << available;
}

// An object with the members re and im is the form in which the figure recognises a complex value.
Json complex_json(double re, double im) {
  return Json::object({{"re", Json::number(re)}, {"im", Json::number(im)}});
}

struct LocusFixture : testing::SolverFixture {
  void set_up(std::uint64_t planned = 400) {
    // The roots are x + i and -x - i, so they move in opposite directions as x grows and stay
    // apart, which gives two separate tracks.
    answer = [](const RequestInputs& in) {
      const double x = testing::input_number(in, "x");
      return testing::solved({OutputValue{"r1", complex_json(x, 1), ""}, OutputValue{"r2", complex_json(-x, -1), ""}});
    };
    use({input_spec("x", "number", "", "gain")}, {{"x", RawInput::text("2")}}, planned);
  }
  // Built by hand instead of by the candidate search, so the value 2 has to agree with the request
  // in set_up.
  SweptInput gain() const {
    SweptInput s;
    s.name = "x";
    s.description = "gain";
    s.value = 2;
    return s;
  }
};

TEST_F(LocusFixture, TracksAsTheInputVaries) {
  set_up();
  const SweptInput swept = gain();
  const auto drawn = figure_root_locus(*budget, context, &swept);
  ASSERT_TRUE(drawn.has_value());
  // One solve is made for each position of the sweep. The count is taken from sweep_positions
  // because it settles the actual number of positions for the 31 asked for.
  EXPECT_EQ(solver.calls.size(), sweep_positions(swept, 31).size());
  EXPECT_EQ(drawn->title, "The roots in the complex plane as x varies");
  const auto [lo, hi] = sweep_range(swept);
  EXPECT_EQ(drawn->description, "Your inputs give r1 = 2 + 1i, r2 = -2 - 1i. The lines trace each root as x runs from " +
                                    format_significant(lo, 4) + " to " + format_significant(hi, 4) +
                                    " (the other inputs as entered).");
  // Each root gets one continuous path. The quote after the class name keeps qvp-c from matching
  // qvp-c2 as well.
  EXPECT_EQ(testing::count_of(drawn->body, "<path class=\"qvp-c\" d=\"M"), 1u);
  EXPECT_EQ(testing::count_of(drawn->body, "<path class=\"qvp-c2\" d=\"M"), 1u);
  EXPECT_NE(drawn->body.find("<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath>"),
            std::string::npos);
  EXPECT_TRUE(testing::draft_well_formed(*drawn));

  // A budget that refuses at once: the user's roots alone.
  set_up(1);
  // The budget has one planned sample, and marking it as taken makes the next request for a run
  // fail. The roots of the given answer need no run and are still drawn.
  budget->samples_taken = 1;
  const auto bare = figure_root_locus(*budget, context, &swept);
  ASSERT_TRUE(bare.has_value());
  EXPECT_TRUE(solver.calls.empty());
  EXPECT_EQ(bare->body.find("<path class=\"qvp-c"), std::string::npos);
}

TEST(RootLocus, UsersRootsAlone) {
  // Neither inputs nor a swept input are given, so the solver below exists just to complete the
  // budget.
  FigureContext one;
  one.quantities = {AnswerQuantity{"r", "", "", complex_json(0.5, 0)}};
  std::uint64_t clock = 0;
  Model m = testing::fake_model({});
  testing::FakeSolver solver([](const RequestInputs&) { return SolveResult{}; });
  FigureBudget budget = make_figure_budget(m, "cap", std::nullopt, 400, std::nullopt, solver.hooks(&clock));
  const auto drawn = figure_root_locus(budget, one, nullptr);
  ASSERT_TRUE(drawn.has_value());
  EXPECT_EQ(drawn->title, "The roots in the complex plane");
  EXPECT_EQ(drawn->description, "Your inputs give r = 0.5.");
  // The view reaches from -0.5 to 0.5 before its margin, so a unit is 234 / 1.16 = 201.7 pixels
  // and the root lies 100.9 right of the centre. Its label starts 9 to the right and 8 above.
  EXPECT_NE(drawn->body.find("<circle class=\"qvp-m\" cx=\"400.9\" cy=\"161.0\" r=\"6\"/><text class=\"qvp-mt\" x=\"409.9\" y=\"153.0\">r = 0.5</text>"),
            std::string::npos);
  EXPECT_EQ(drawn->body.find("stroke-dasharray"), std::string::npos);

  // The radius flag: the unit circle in view; two roots: the second label 16 lower; a fifth root
  // and names are escaped.
  FigureContext many;
  // All five roots lie on the same point, so their labels would cover each other without the
  // shift. The fifth is left out of the description.
  for (const char* name : {"a&b", "q2", "q3", "q4", "q5"}) many.quantities.push_back(AnswerQuantity{name, "", "", complex_json(0.1, 0.1)});
  // This value is not complex, so it adds no root, but its meaning, a spectral radius, brings in
  // the unit circle.
  many.quantities.push_back(AnswerQuantity{"rho", "", "spectral radius", Json::number(0.2)});
  const auto circle = figure_root_locus(budget, many, nullptr);
  ASSERT_TRUE(circle.has_value());
  EXPECT_TRUE(circle->description.ends_with("q4 = 0.1 + 0.1i. Dashed: the unit circle."));
  EXPECT_EQ(circle->description.find("q5"), std::string::npos);
  EXPECT_NE(circle->body.find(">a&amp;b = 0.1 + 0.1i</text>"), std::string::npos);
  // The view is centred on 0 with span 2: the circle's radius is 408 / (2 * 1.16 * 408 / 234) = 100.9 pixels.
  EXPECT_NE(circle->body.find("<circle class=\"qvp-c4\" stroke-dasharray=\"5 4\" cx=\"300.0\" cy=\"161.0\" r=\"100.9\"/>"),
            std::string::npos);
  // At 100.9 pixels per unit, 0.1 is 10.1 pixels, which puts the marker at (310.1, 150.9) and the
  // first label 9 right and 8 up from it, at (319.1, 142.9). The next label is 16 lower, at 158.9.
  EXPECT_NE(circle->body.find("x=\"319.1\" y=\"142.9\">a&amp;b"), std::string::npos);
  EXPECT_NE(circle->body.find("x=\"319.1\" y=\"158.9\">q2"), std::string::npos);

  FigureContext none;
  // A plain number is not taken as a root, so with no complex value in the answer there is nothing
  // to draw.
  none.quantities = {AnswerQuantity{"x", "", "", Json::number(1)}};
  EXPECT_FALSE(figure_root_locus(budget, none, nullptr).has_value());
}

}  // namespace
}  // namespace qv::figures

// The figures of a solved request: what reaches the figure maker and what comes back drawn.
#include <gtest/gtest.h>

#include <array>

#include "compute/compute.hpp"
#include "model/model.hpp"
#include "real_model.hpp"

namespace desk {
namespace {

using test::real_model;
using test::still_clock;

// Follows a request's JSON text through make_figures to the drawn figures. A fake maker records
// its arguments in a Seen and returns two fixed figures, so a test can check both what was read
// from the text and what was drawn from the answer. The cache test and the worked example first
// solve a form with compute_answer and hand on its request_json. A table test reads budget and
// time with read_figure_request alone, and the last test draws with the engine's own maker.
struct Seen {
  int calls = 0;
  std::string key;
  qv::RequestInputs inputs;
  std::optional<std::string> target;
  bool cached = false;
};

// A form of the real model with the given (key, kind unit, value) rows, units as the kinds give.
CapabilityForm real_form(std::string id, std::vector<std::array<std::string, 3>> rows) {
  CapabilityForm form;
  form.capability_id = std::move(id);
  for (auto& [key, kind_unit, value] : rows) {
    FormRow r;
    r.key = key;
    r.kind_unit = kind_unit;
    // The typed unit is the kind's own, so ("c", "mol/m^3", "10") goes out as "10 mol/m^3"; with
    // an empty kind unit the number goes out alone.
    r.unit = kind_unit;
    r.input_type = "number";
    r.value = value;
    form.rows.push_back(r);
  }
  return form;
}

class FakeMaker : public ::testing::Test {
 protected:
  // The lambda writes to seen_ through this, so it must not outlive the fixture. It touches seen_
  // only when called, which is why seen_ may be declared after it.
  FigureMaker maker = [this](const qv::Model&, std::string_view key, const qv::RequestInputs& inputs,
                             std::optional<std::string> target, std::optional<std::uint64_t>, std::optional<double>,
                             std::optional<qv::CachedAnswer> cached) {
    // Only calls adds up; the fields below are overwritten, so a test that draws twice has to
    // check the first call before making the second.
    seen_.calls += 1;
    seen_.key = std::string(key);
    seen_.inputs = inputs;
    seen_.target = target;
    seen_.cached = cached.has_value();
    return std::vector<EngineFigure>{
        {"s1", "T1", R"(<svg xmlns="http://www.w3.org/2000/svg" width="520" height="340"></svg>)", "C1"},
        {"s2", "T2", "", "C2"}};
  };
  Seen seen_;
};

TEST_F(FakeMaker, NotJsonCallsNothing) {
  EXPECT_TRUE(make_figures(maker, &real_model, "not json", false, 2.0f).empty());
  // An empty list alone could also come from a maker that gave nothing; the count shows it was not
  // reached.
  EXPECT_EQ(seen_.calls, 0);
}

TEST_F(FakeMaker, DrawsEachFigureOrKeepsItsTexts) {
  std::vector<DrawnFigure> figures =
      make_figures(maker, &real_model, R"({"key":"k","inputs":{"a":"1"},"target":"t"})", true, 2.0f);
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(seen_.key, "k");
  EXPECT_EQ(seen_.target, "t");
  ASSERT_EQ(seen_.inputs.size(), 1u);
  EXPECT_EQ(figures[0].slug, "s1");
  EXPECT_EQ(figures[0].title, "T1");
  EXPECT_EQ(figures[0].caption, "C1");
  ASSERT_TRUE(figures[0].image);
  // The SVG is 520 wide and the scale is 2.0, hence 1040 pixels.
  EXPECT_EQ(figures[0].image->width, 1040u);
  EXPECT_EQ(figures[1].slug, "s2");
  // An empty SVG costs the figure its image but not its place in the list, so image must be tested
  // before it is read.
  EXPECT_FALSE(figures[1].image);
}

TEST_F(FakeMaker, InputsAsPairsStopAtSixtyFour) {
  std::string pairs = "[";
  // Builds [["n0",1],["n1",1],...] with 70 pairs, six over the limit of 64. The std::string in the
  // middle is needed because two char pointers cannot be added.
  for (int i = 0; i < 70; ++i) pairs += (i ? "," : "") + std::string("[\"n") + std::to_string(i) + "\",1]";
  pairs += "]";
  (void)make_figures(maker, &real_model, R"({"key":"k","inputs":)" + pairs + "}", false, 1.0f);
  EXPECT_EQ(seen_.inputs.size(), 64u);
  EXPECT_FALSE(seen_.target);
  (void)make_figures(maker, &real_model, R"({"key":"k","inputs":[5,["only"],[7,1]]})", false, 1.0f);
  // Malformed entries keep their places instead of being dropped: 5 is no pair and 7 is no text,
  // so both get an empty key, while ["only"] keeps its key without a value.
  ASSERT_EQ(seen_.inputs.size(), 3u);
  EXPECT_EQ(seen_.inputs[0].first, "");
  EXPECT_EQ(seen_.inputs[1].first, "only");
  EXPECT_EQ(seen_.inputs[2].first, "");
}

TEST_F(FakeMaker, CachedSolveIsReusedOnlyForTheSameKey) {
  const ComputableModel entry{"chemistry", &real_model, "none"};
  CapabilityForm form = real_form("ph_strong_acid", {{"c", "mol/m^3", "10"}});
  ComputeReply reply = compute_answer(entry, form);
  ASSERT_TRUE(reply.solved) << reply.message;
  (void)make_figures(maker, &real_model, reply.request_json, false, 1.0f);
  EXPECT_TRUE(seen_.cached);
  std::string other = reply.request_json;
  // Turns "10 mol/m^3" into "11 mol/m^3". Were "10 mol" not in the text, find would give npos and
  // replace would throw.
  other.replace(other.find("10 mol"), 2, "11");
  (void)make_figures(maker, &real_model, other, false, 1.0f);
  // The kept answer belongs to the value 10, so a request for 11 must reach the maker without it.
  EXPECT_FALSE(seen_.cached);
}

TEST(FigureRequest, BudgetAndTime) {
  struct Case {
    const char* json;
    std::optional<std::uint64_t> budget;
    std::optional<double> ms;
  };
  // A budget counts only as a whole number that fits 64 unsigned bits: 2.5, -3, "400" and 4e2 are
  // dropped, 18446744073709551615 is the largest kept, and one more is dropped, not wrapped. The
  // time must be a finite number above zero, so 0, -1, "12" and 1e999 are dropped.
  const Case cases[] = {
      {R"({"budget":400,"ms":12.5})", 400, 12.5},
      {R"({"budget":2.5,"ms":0})", std::nullopt, std::nullopt},
      {R"({"budget":-3,"ms":-1})", std::nullopt, std::nullopt},
      {R"({"budget":"400","ms":"12"})", std::nullopt, std::nullopt},
      {R"({"budget":4e2})", std::nullopt, std::nullopt},
      {R"({"budget":18446744073709551615})", 18446744073709551615ull, std::nullopt},
      {R"({"budget":18446744073709551616,"ms":1e999})", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    qv::JsonParse parsed = qv::json_parse(c.json);
    ASSERT_TRUE(parsed.ok()) << c.json;
    std::optional<FigureRequest> request = read_figure_request(*parsed.value);
    // A dropped budget or time reads as absent; it does not make the whole request fail.
    ASSERT_TRUE(request);
    EXPECT_EQ(request->budget, c.budget) << c.json;
    EXPECT_EQ(request->time_ms, c.ms) << c.json;
  }
}

TEST(RealFigures, ASolvedWorkedExampleDrawsEveryFigure) {
  const ComputableModel entry{"chemistry", &real_model, "none"};
  CapabilityForm form = real_form("ph_weak_acid", {{"Ka", "", "1.8e-05"}, {"c", "mol/m^3", "100"}});
  ComputeReply reply = compute_answer(entry, form);
  ASSERT_TRUE(reply.solved) << reply.message;
  for (bool dark : {false, true}) {
    std::vector<DrawnFigure> figures =
        make_figures(engine_figure_maker(still_clock), &real_model, reply.request_json, dark, 2.0f);
    ASSERT_FALSE(figures.empty());
    EXPECT_LE(figures.size(), 4u);
    for (const DrawnFigure& f : figures) {
      ASSERT_TRUE(f.image) << f.slug;
      EXPECT_EQ(f.image->width, 1040u);
      EXPECT_EQ(f.image->height, 680u);
      EXPECT_FALSE(f.title.empty());
      std::size_t inked = 0;
      // Each pixel takes four bytes and i starts at the fourth, so this counts the pixels whose
      // last byte is not zero.
      for (std::size_t i = 3; i < f.image->pixels.size(); i += 4) inked += f.image->pixels[i] != 0;
      // An image of the right size could still be blank; of its 707200 pixels more than 1000 must
      // be marked.
      EXPECT_GT(inked, 1000u) << f.slug;
    }
  }
}

}  // namespace
}  // namespace desk

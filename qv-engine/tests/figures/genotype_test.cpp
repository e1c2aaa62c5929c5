// Genotype inputs written as letter pairs: which texts read as genotypes, and the bar chart and
// grid drawn over a solver the tests control.
#include <gtest/gtest.h>

#include <algorithm>

#include "figures/answer_internal.hpp"
#include "figures/figures.hpp"
#include "figures/kinds_internal.hpp"
#include "fake_model.hpp"
#include "well_formed.hpp"

namespace qv::figures {
namespace {

using testing::count_of;
using testing::input_spec;
using testing::number_output;
using testing::solved;
using testing::text_of;

struct GenotypeFixture : testing::SolverFixture {
  // y counts the capitals: once for p1, ten times for p2.
  void set_up(RequestInputs request, std::uint64_t planned = 400, const char* type = "text") {
    // The weights tell the parents apart in the result: AaBb with aabb gives 2 + 10 * 0 = 2, and
    // AaBb with aAbb gives 2 + 10 * 1 = 12. This must be set before use(), which calls answer to
    // build the context.
    answer = [](const RequestInputs& in) {
      const auto capitals = [](const std::string& t) {
        return static_cast<double>(std::count_if(t.begin(), t.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
      };
      return solved({number_output("y", capitals(text_of(in, "p1")) + 10 * capitals(text_of(in, "p2")))});
    };
    use({input_spec("p1", type, "", "first parent"), input_spec("p2", type, "", "second parent"),
         input_spec("n", "number", "", "count")},
        std::move(request), planned);
  }
  // The recorded runs, in order, as the text that one input had in each. An input absent from a
  // run gives an empty string.
  std::vector<std::string> texts(std::string_view name) const {
    std::vector<std::string> out;
    for (const RequestInputs& c : solver.calls) out.push_back(text_of(c, name));
    return out;
  }
};

TEST_F(GenotypeFixture, Reading) {
  // The order is both capitals, mixed, both small. A mixed pair keeps the user's own spelling, so
  // aA stays aA, and a pair that is not mixed gets the capital first.
  EXPECT_EQ(genotype_choices("Aa"), (std::vector<std::string>{"AA", "Aa", "aa"}));
  EXPECT_EQ(genotype_choices("aA"), (std::vector<std::string>{"AA", "aA", "aa"}));
  EXPECT_EQ(genotype_choices("aa"), (std::vector<std::string>{"AA", "Aa", "aa"}));
  // The gene index counts from 0, and the pairs are joined again without separators.
  EXPECT_EQ(genotype_with_gene({"Aa", "Bb", "cc"}, 1, "BB"), "AaBBcc");
  // Each pair must be one letter twice, in either case, so Aab (odd length) and AB (two letters)
  // fail. Spaces around the text are dropped, but one inside spoils it. Eight genes are accepted
  // and nine are not.
  const std::pair<const char*, bool> texts[] = {
      {"AaBb", true}, {"  Aa  ", true}, {"aabb", true}, {"Aab", false}, {"AB", false}, {"A1", false},
      {"AaBbCcDdEeFfGgHh", true}, {"AaBbCcDdEeFfGgHhIi", false}, {"", false}, {"A a", false},
  };
  for (const auto& [text, genotype] : texts) {
    set_up({{"p1", RawInput::text(text)}, {"n", RawInput::integer(3)}});
    const std::vector<GenotypeInput> found = find_genes(context);
    EXPECT_EQ(found.size(), genotype ? 1u : 0u) << text;
    if (genotype && std::string_view(text) == "  Aa  ") {
      EXPECT_EQ(found[0].text, "Aa");
      EXPECT_EQ(gene_letters(found[0]), "a");
    }
  }
  // The texts would read as genotypes, but the inputs are declared as numbers, and the declared
  // type decides.
  set_up({{"p1", RawInput::text("AaBb")}, {"p2", RawInput::text("aabb")}}, 400, "number");
  EXPECT_TRUE(find_genes(context).empty());
}

TEST_F(GenotypeFixture, BarsAndGrid) {
  set_up({{"p1", RawInput::text("AaBb")}, {"p2", RawInput::text(" aabb ")}});
  const std::vector<FigureDraft> drafts = figure_genotypes(*budget, context);
  ASSERT_EQ(drafts.size(), 2u);
  // Four bar runs (the user's aa and bb need none), then eight grid runs (the user's cell needs none).
  EXPECT_EQ(texts("p2"), (std::vector<std::string>{"AAbb", "Aabb", "aaBB", "aaBb", "AAbb", "Aabb", "aabb", "AAbb", "Aabb",
                                                   "AAbb", "Aabb", "aabb"}));
  // The bars vary p2 and hold p1 as entered. The grid then goes row by row through AA, Aa and aa
  // of p1's first gene, with three, two and three runs, because the middle row contains the user's
  // own cell. Two of the grid's runs repeat pairs already solved for the bars.
  EXPECT_EQ(texts("p1"), (std::vector<std::string>{"AaBb", "AaBb", "AaBb", "AaBb", "AABb", "AABb", "AABb", "AaBb", "AaBb",
                                                   "aaBb", "aaBb", "aaBb"}));
  const FigureDraft& bars = drafts[0];
  EXPECT_EQ(bars.title, "Height of the thing for each genotype of each gene of p2");
  EXPECT_EQ(bars.description,
            "Each bar: height of the thing with one gene of p2 changed to the genotype under it, every other gene and "
            "input as you entered them. Highlighted: your p2 = aabb, which gives y = 2.");
  for (const char* g : {">AA<", ">Aa<", ">aa<", ">BB<", ">Bb<", ">bb<"}) EXPECT_NE(bars.body.find(g), std::string::npos) << g;
  // The closing quote in the searched text matters: without it the count would also take in the
  // qvp-b4 bars.
  EXPECT_EQ(count_of(bars.body, "<rect class=\"qvp-b\""), 2u);  // aa and bb highlighted
  EXPECT_EQ(count_of(bars.body, "<rect class=\"qvp-b4\""), 4u);
  EXPECT_NE(bars.body.find(">Genotype of one gene of p2</text>"), std::string::npos);
  const FigureDraft& grid = drafts[1];
  EXPECT_EQ(grid.title, "Height of the thing for every genotype of the first gene of p1 and p2");
  EXPECT_EQ(grid.description,
            "Each cell: height of the thing with the first gene of p1 (row) and of p2 (column) as labelled, every other "
            "gene and input as you entered them (your p1 = AaBb, p2 = aabb; y = 2).");
  EXPECT_NE(grid.body.find(">p1 Aa</text>"), std::string::npos);
  EXPECT_NE(grid.body.find(">p2 AA</text>"), std::string::npos);
  for (const FigureDraft& d : drafts) EXPECT_TRUE(testing::draft_well_formed(d));
}

TEST_F(GenotypeFixture, PassedOver) {
  // The parents carry different genes, B in one and C in the other, so they cannot be compared.
  // The next request has a single parent.
  set_up({{"p1", RawInput::text("AaBb")}, {"p2", RawInput::text("AaCc")}});
  EXPECT_TRUE(figure_genotypes(*budget, context).empty());
  set_up({{"p1", RawInput::text("AaBb")}});
  EXPECT_TRUE(figure_genotypes(*budget, context).empty());
  // Each set_up clears the recorded calls, so this covers the request with one parent.
  EXPECT_TRUE(solver.calls.empty());

  // Five genes and nine samples: no bars (ten needed), but the grid (eight).
  set_up({{"p1", RawInput::text("AaBbCcDdEe")}, {"p2", RawInput::text("aabbccddee")}}, 9);
  const std::vector<FigureDraft> grid_only = figure_genotypes(*budget, context);
  ASSERT_EQ(grid_only.size(), 1u);
  EXPECT_TRUE(grid_only[0].title.starts_with("Height of the thing for every genotype"));

}

TEST_F(GenotypeFixture, RefusedRunsAndMixedPairs) {
  // Runs that all fail leave the user's values: two bars (one per gene), drawn; no grid.
  set_up({{"p1", RawInput::text("AaBb")}, {"p2", RawInput::text("aAbb")}});
  // The solver is replaced after set_up because the context needs a good answer to be built from.
  // The fake solver calls this member anew on each run, so the change takes effect at once.
  answer = [](const RequestInputs&) { return solve_failure(Outcome::InvalidInput, "no"); };
  const std::vector<FigureDraft> drafts = figure_genotypes(*budget, context);
  ASSERT_EQ(drafts.size(), 1u);
  EXPECT_NE(drafts[0].body.find(">aA<"), std::string::npos);
  EXPECT_EQ(count_of(drafts[0].body, "<rect class=\"qvp-b\""), 2u);  // aA and bb, both the user's
  EXPECT_TRUE(drafts[0].description.ends_with("your p2 = aAbb, which gives y = 12."));

  // A list target: the quantity is named with its entry counted from 1; no value: "= ." at the end.
  set_up({{"p1", RawInput::text("AaBb")}, {"p2", RawInput::text("aabb")}});
  // Index 2 counts from 0 and is shown as p[3]. The solver still returns y alone at this point, so
  // no run can supply the entry.
  context.targets = {OutputRef{"p", 2}};
  const std::vector<FigureDraft> listed = figure_genotypes(*budget, context);
  EXPECT_TRUE(listed.empty());  // no run gives p a value
  context.quantities.push_back(AnswerQuantity{"p", "", "", *json_parse("[1, 2, 3]").value});
  // For runs with p2 = aabb the list has two entries, so p[3] is missing there, and other runs
  // give 5. The 3 in the description therefore comes from the context's own quantity and not from
  // a run.
  answer = [](const RequestInputs& in) {
    return solved({OutputValue{"p", *json_parse(text_of(in, "p2") == "aabb" ? "[1, 2]" : "[1, 2, 5]").value, ""}});
  };
  const std::vector<FigureDraft> entry = figure_genotypes(*budget, context);
  ASSERT_FALSE(entry.empty());
  EXPECT_TRUE(entry[0].description.ends_with("which gives p[3] = 3.")) << entry[0].description;
  // With the quantity gone the runs still give bars to draw, but the user's own value is unknown
  // and is left blank in the sentence.
  context.quantities.pop_back();
  const std::vector<FigureDraft> absent = figure_genotypes(*budget, context);
  ASSERT_FALSE(absent.empty());
  EXPECT_TRUE(absent[0].description.ends_with("which gives p[3] = .")) << absent[0].description;
}

}  // namespace
}  // namespace qv::figures

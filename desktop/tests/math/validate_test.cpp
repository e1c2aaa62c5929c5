// The math-tree check: every fault text, the first fault winning, and arguments that are ignored.
#include "support.hpp"

namespace desk::math {
namespace {

using testing::tree;

// Checks the validator of math trees against a table of small JSON trees, each paired with the
// exact fault text expected, and against trees nested hundreds of levels deep. Both tests parse
// the text with the shared fixture and hand the result to the validator, which returns an optional
// fault. The texts are compared whole, so rewording a fault or changing the order of the checks
// shows up here.
struct Case {
  const char* json;
  const char* fault;  // empty when the tree is valid
};

TEST(ValidateMath, FaultTextsAndValidTrees) {
  // Some pairs fix the order of checks within a node. A matrix with a bad cell and a bad delimiter
  // reports the cell, "not a node: 5"; with the cell gone, the same delimiter gives "m: text". An
  // accent with one argument faults on the count before its text is looked at. Trees containing a
  // parenthesis followed by a quote need the R"j(...)j" form, since that pair would end a plain
  // raw string.
  const Case cases[] = {
      // not a node
      {R"(5)", "not a node: 5"},
      {R"([])", "not a node: []"},
      {R"([1,2])", "not a node: [1,2]"},
      {R"({"g":[]})", R"(not a node: {"g":[]})"},
      {R"(["g",[["i","x"],"y"]])", R"(not a node: "y")"},
      {R"(["g",[null]])", "not a node: null"},
      // rows
      {R"(["g",[]])", ""},
      {R"(["g"])", "g: row"},
      {R"(["g",3])", "g: row"},
      {R"(["g",[],7])", ""},
      // texts
      {R"(["i"])", "i: text"},
      {R"(["i",3])", "i: text"},
      {R"(["i","x",5])", ""},
      {R"(["k",null])", "k: text"},
      {R"(["n",1])", "n: text"},
      {R"(["o",[]])", "o: text"},
      {R"(["p",true])", "p: text"},
      {R"(["r",{}])", "r: text"},
      {R"(["t"])", "t: text"},
      {R"(["a",1,["i","x"]])", "a: text"},
      {R"(["a","hat",["i","x"]])", ""},
      {R"(["d","(",2,["i","x"]])", "d: text"},
      {R"j(["d",null,")",["i","x"]])j", "d: text"},
      {R"(["d","","",["i","x"]])", ""},
      {R"(["L",1,null,null])", "L: text"},
      {R"(["L","∑",null,null])", ""},
      {R"(["L","∑",["i","j"],["x"]])", "unknown node x with 0 arguments"},
      // spaces
      {R"(["s","1"])", "s: em"},
      {R"(["s",1e400])", "s: em"},
      {R"(["s"])", "s: em"},
      {R"(["s",-0.5])", ""},
      {R"(["s",1e300])", ""},
      // matrices
      {R"j(["m",[[]],1,")"])j", "m: text"},
      {R"(["m",[[]],"(",null])", "m: text"},
      {R"j(["m",[1],"(",")"])j", "m: row"},
      {R"j(["m",1,"(",")"])j", "m: rows"},
      {R"(["m",[],"",""])", ""},
      {R"j(["m",[[["i","a"],5]],"(",")"])j", "not a node: 5"},
      {R"j(["m",[[5]],1,")"])j", "not a node: 5"},
      {R"(["m",[],"","",7])", ""},
      {R"(["m",[],""])", "unknown node m with 2 arguments"},
      // argument counts
      {R"(["f",["n","1"]])", "unknown node f with 1 arguments"},
      {R"(["f",["n","1"],["n","2"],0,9])", ""},
      {R"(["f",["n","1"],["n","2"],"x"])", ""},
      {R"(["^",["i","a"],["i","b"],["i","c"]])", "unknown node ^ with 3 arguments"},
      {R"(["_",["i","a"]])", "unknown node _ with 1 arguments"},
      {R"(["^_",["i","a"],["i","b"]])", "unknown node ^_ with 2 arguments"},
      {R"(["^_",["i","a"],["i","b"],["i","c"]])", ""},
      {R"(["q"])", "unknown node q with 0 arguments"},
      {R"(["q",["i","x"],["n","3"],9])", ""},
      {R"(["q",["i","x"],7])", "not a node: 7"},
      {R"(["a",["i","x"]])", "unknown node a with 1 arguments"},
      {R"j(["d","(",")"])j", "unknown node d with 2 arguments"},
      {R"(["L","∑",null])", "unknown node L with 2 arguments"},
      {R"(["∑"])", "unknown node ∑ with 0 arguments"},
      {R"(["gg",[]])", "unknown node gg with 1 arguments"},
      {R"(["G",[]])", "unknown node G with 1 arguments"},
      // the first fault wins, depth first and left to right
      {R"(["g",[["x"],5]])", "unknown node x with 0 arguments"},
      {R"(["f",["i",1],["s","a"]])", "i: text"},
      {R"(["^_",["i","a"],["s"],["k"]])", "s: em"},
      {R"(["L",5,["x"],null])", "L: text"},
      {R"(["_",["g",[["n","2"],["o"]]],["i",0]])", "o: text"},
  };
  for (const auto& c : cases) {
    // The parsed tree is a temporary that dies with this statement, so the fault read below must
    // not point into it.
    auto fault = validate_math(tree(c.json));
    if (*c.fault == '\0') {
      // The message is built only when the expectation fails, which is when there is a fault to
      // read.
      EXPECT_FALSE(fault.has_value()) << c.json << " gave " << fault->text;
    } else {
      // Fatal, as the next line reads the fault; a missing one ends the test and leaves the later
      // cases unrun.
      ASSERT_TRUE(fault.has_value()) << c.json;
      EXPECT_EQ(fault->text, c.fault) << c.json;
    }
  }
}

TEST(ValidateMath, DeepTreesAreCheckedToTheBottom) {
  std::string text = R"(["i","x"])";
  // Builds from the inside out: each turn makes the text so far the base of a new superscript, so
  // the first leaf ends up 300 nodes down.
  for (int i = 0; i < 300; ++i) text = R"(["^",)" + text + R"(,["n","2"]])";
  EXPECT_FALSE(validate_math(tree(text)).has_value());
  std::string bad = R"(["i",1])";
  // Each turn adds two arrays, the row node and its list of children, so the faulty leaf lies
  // under 600. The fault must come up unchanged, naming the leaf's tag and not a row's.
  for (int i = 0; i < 300; ++i) bad = R"(["g",[)" + bad + "]]";
  EXPECT_EQ(validate_math(tree(bad))->text, "i: text");
}

}  // namespace
}  // namespace desk::math

// Every math tree of the embedded chemistry model card passes the check that the equation view and
// the conditions list run before they lay a tree out, so no card falls back to its plain text.
#include <string>
#include <vector>

#include "embedded.hpp"
#include "support.hpp"

namespace desk::math {
namespace {

TEST(CardTrees, EveryEquationAndConditionTreeValidates) {
  std::optional<std::string_view> text = qv::data::embedded_document("chemistry-card.json");
  ASSERT_TRUE(text) << "the model card is not embedded";
  qv::JsonParse parsed = qv::json_parse(*text);
  ASSERT_TRUE(parsed.ok());
  const Json* caps = parsed.value->find("caps");
  ASSERT_TRUE(caps && caps->is_object());

  std::size_t trees = 0;
  std::vector<std::string> faults;
  for (const auto& [id, card] : caps->as_object()) {
    const Json* math = card.find("math");
    if (!math) {
      faults.push_back(id + ": no equation tree");
      continue;
    }
    ++trees;
    if (std::optional<MathFault> fault = validate_math(*math)) faults.push_back(id + ": " + fault->text);
    const Json* cond_math = card.find("cond_math");
    if (!cond_math) continue;
    const Json* conditions = card.find("conditions");
    if (!cond_math->is_array() || !conditions || !conditions->is_array() ||
        cond_math->as_array().size() != conditions->as_array().size()) {
      faults.push_back(id + ": condition trees do not run parallel to the conditions");
      continue;
    }
    for (const Json& tree : cond_math->as_array()) {
      if (tree.is_null()) continue;
      ++trees;
      if (std::optional<MathFault> fault = validate_math(tree)) faults.push_back(id + " (condition): " + fault->text);
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_GE(trees, caps->as_object().size());
}

}  // namespace
}  // namespace desk::math

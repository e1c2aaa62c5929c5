// Every capability's finish step against a wrong answer: for each documented request the compute
// step's own outputs pass the self-check, and the same outputs with the primary one perturbed are
// withheld. A check that no longer looks at its answer (a check turned into "return 0") fails here.
#include <cmath>
#include <set>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "capability_count.hpp"
#include "coerce/coerce.hpp"
#include "model/model.hpp"
#include "model/steps_internal.hpp"
#include "pack/pack.hpp"

namespace chem {
namespace {

using qv::Json;

// A form's inputs typed as the engine types them: numbers as given in SI, the rest by coercion.
qv::TypedInputs typed(const qv::Procedure& procedure, const Json& given) {
  qv::TypedInputs inputs;
  for (const qv::InputSpec& spec : procedure.inputs) {
    const Json* v = given.find(spec.symbol);
    if (!v) continue;
    if (spec.type.word() == "number") {
      inputs.emplace(spec.symbol, qv::InputNumber{*v->as_double()});
      continue;
    }
    auto value = qv::coerce_input(spec, qv::json_to_input(*v));
    EXPECT_TRUE(value.ok()) << procedure.key << " " << spec.symbol;
    if (value.ok()) inputs.emplace(spec.symbol, std::move(value).value());
  }
  return inputs;
}

// A wrong value close to the right one: a number off by one part in ten thousand (or by 1e-3 from
// zero), a whole number off by one, a text with a digit added, a list with its first entry changed.
Py perturbed(const Py& value) {
  if (value.is(PyKind::Float)) {
    const double x = value.value().as_float();
    return Py(x == 0.0 ? 1e-3 : x * 1.0001);
  }
  if (value.is(PyKind::Int)) return value + Py(1);
  if (value.is(PyKind::Str)) return value + Py("2");
  if (value.is(PyKind::List)) {
    Py copy = value.method("copy");
    EXPECT_FALSE(script_detail::failed(setitem(copy, Py(0), perturbed(copy[0]))));
    return copy;
  }
  ADD_FAILURE() << "no perturbation for " << qv::py_repr(value.value());
  return value;
}

// Whether the engine would show the finish step's outcome.
bool shown(const qv::NativeOutcome& out) {
  const auto* solved = std::get_if<qv::NativeOutcome::Solved>(&out.result);
  return solved && solved->residual <= 1e-9;
}

TEST(SelfCheckTable, EveryFinishStepWithholdsAPerturbedPrimary) {
  std::set<std::string> capabilities;
  for (const Json& form : chemistry_model().forms) {
    const Json* key = form.find("key");
    if (!key) continue;
    const std::string id = key->as_string();
    const qv::Procedure* procedure = qv::find_procedure(chemistry_model().procedures, id);
    ASSERT_NE(procedure, nullptr) << id;
    const qv::TypedInputs inputs = typed(*procedure, *form.find("inputs"));
    SCOPED_TRACE(id + " " + form.find("inputs")->dump());

    std::optional<Py> result = dispatch_compute_step(id, inputs);
    ASSERT_TRUE(result && result->ok() && result->is(PyKind::Dict));
    qv::NativeOutcome right;
    ASSERT_TRUE(dispatch_finish_step(right, id, *result, inputs));
    EXPECT_TRUE(shown(right)) << "the right answer fails its check";

    // The outputs again, the primary perturbed; the result dict of the right answer stays as it was.
    Py wrong = result->method("copy");
    Py primary = Py(procedure->primary);
    ASSERT_TRUE(wrong[primary].ok()) << "no output " << procedure->primary;
    ASSERT_FALSE(script_detail::failed(setitem(wrong, primary, perturbed(wrong[primary]))));
    qv::NativeOutcome out;
    ASSERT_TRUE(dispatch_finish_step(out, id, wrong, inputs));
    EXPECT_FALSE(shown(out)) << "a perturbed " << procedure->primary << " passes the check";
    capabilities.insert(id);
  }
  EXPECT_EQ(capabilities.size(), chem_tests::kCapabilityCount);
}

}  // namespace
}  // namespace chem

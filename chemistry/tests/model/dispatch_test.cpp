// The chemistry model and its dispatcher: one model per process with the dispatcher attached, the
// table of every capability and its input order, exact matching of ids and missing inputs.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "capability_count.hpp"
#include "model/model.hpp"
#include "panic/panic.hpp"

namespace chem {
namespace {

TEST(ChemistryModel, OneModelWithTheDispatcherAttached) {
  const qv::Model* seen[2] = {nullptr, nullptr};
  std::thread a([&] { seen[0] = &chemistry_model(); });
  std::thread b([&] { seen[1] = &chemistry_model(); });
  a.join();
  b.join();
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[0], &chemistry_model());
  force_chemistry_model();
  EXPECT_EQ(seen[0], &chemistry_model());
  EXPECT_TRUE(static_cast<bool>(chemistry_model().native));
  EXPECT_EQ(chemistry_model().model, "chemistry");
}

TEST(ChemistryModel, APackThatDoesNotLoadIsAPanic) {
  try {
    build_chemistry_model("{\"kinds\": 3}");
    FAIL() << "no panic";
  } catch (const qv::Panic& p) {
    EXPECT_EQ(std::string(p.what()), "the bundled model data is valid: \"no kinds\"");
  }
}

TEST(DispatchTable, EveryCapabilityOnceInByteOrder) {
  std::vector<std::string_view> ids = dispatch_ids();
  ASSERT_EQ(ids.size(), chem_tests::kCapabilityCount);
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  EXPECT_EQ(std::set<std::string_view>(ids.begin(), ids.end()).size(), ids.size());
  // Ids are compared byte for byte: each is lower-case snake case, as the pack writes its keys.
  for (std::string_view id : ids) {
    EXPECT_TRUE(!id.empty() && id.front() != '_' && id.back() != '_' &&
                id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos)
        << id;
  }
  EXPECT_EQ(dispatch_input_symbols("limiting_reagent"),
            (std::vector<std::string_view>{"equation", "reactant_a", "m_a", "reactant_b", "m_b", "product"}));
  EXPECT_EQ(dispatch_input_symbols("freezing_point_depression"), dispatch_input_symbols("boiling_point_elevation"));
  EXPECT_FALSE(dispatch_input_symbols("Zero_order_concentration"));
}

// The dispatcher's input orders are the pack's input lists, all of them required, and the
// capabilities of the pack are the dispatcher's, each of which can compute.
TEST(DispatchTable, AgreesWithThePack) {
  const qv::Model& model = chemistry_model();
  ASSERT_FALSE(model.procedures.empty());
  EXPECT_EQ(model.procedures.size(), dispatch_ids().size());
  for (const qv::Procedure& p : model.procedures) {
    std::optional<std::vector<std::string_view>> symbols = dispatch_input_symbols(p.key);
    ASSERT_TRUE(symbols) << p.key;
    std::vector<std::string_view> declared;
    for (const qv::InputSpec& in : p.inputs) {
      declared.push_back(in.symbol);
      EXPECT_TRUE(in.required) << p.key << " " << in.symbol;
    }
    EXPECT_EQ(*symbols, declared) << p.key;
    EXPECT_TRUE(dispatch_has_steps(p.key)) << p.key;
  }
}

qv::NativeOutcome dispatch(std::string_view id, const qv::TypedInputs& inputs) {
  qv::NativeOutcome out;
  out.result = qv::NativeOutcome::Rejected{"not written"};
  dispatch_native_procedure(out, id, inputs);
  return out;
}

bool declined(const qv::NativeOutcome& out) { return std::holds_alternative<qv::NativeOutcome::Declined>(out.result); }

TEST(Dispatch, ExactIdsAndEveryInputPresent) {
  const qv::TypedInputs zero_order{{"A0", qv::InputNumber{500.0}}, {"k", qv::InputNumber{2.0}}, {"t", qv::InputNumber{100.0}}};
  qv::NativeOutcome solved = dispatch("zero_order_concentration", zero_order);
  ASSERT_TRUE(std::holds_alternative<qv::NativeOutcome::Solved>(solved.result));
  EXPECT_EQ(std::get<qv::NativeOutcome::Solved>(solved.result).outputs[0].value.dump(), "300.0");

  for (std::string_view id : {"Zero_order_concentration", "zero_order_concentration ", "", "zero_order",
                              "zero_order_concentration_x_y_z_w_q_r"}) {
    EXPECT_TRUE(declined(dispatch(id, zero_order))) << id;
  }
  qv::TypedInputs no_t = zero_order;
  no_t.erase("t");
  EXPECT_TRUE(declined(dispatch("zero_order_concentration", no_t)));
  qv::TypedInputs no_a0 = zero_order;
  no_a0.erase("A0");
  EXPECT_TRUE(declined(dispatch("zero_order_concentration", no_a0)));

  // An extra entry reaches only the check's inputs dict.
  qv::TypedInputs extra = zero_order;
  extra.emplace("z", qv::InputText{"unused"});
  qv::NativeOutcome with_extra = dispatch("zero_order_concentration", extra);
  ASSERT_TRUE(std::holds_alternative<qv::NativeOutcome::Solved>(with_extra.result));
  EXPECT_EQ(std::get<qv::NativeOutcome::Solved>(with_extra.result).residual, 0.0);
}

TEST(Dispatch, InputsReachTheComputeStepInTheirOrder) {
  // The reaction order is log(r2 / r1) / log(c2 / c1): swapping the places of inputs shows.
  const qv::TypedInputs inputs{{"c1", qv::InputNumber{100.0}}, {"r1", qv::InputNumber{8.0}},
                               {"c2", qv::InputNumber{200.0}}, {"r2", qv::InputNumber{2.0}}};
  qv::NativeOutcome out = dispatch("reaction_order_from_rates", inputs);
  ASSERT_TRUE(std::holds_alternative<qv::NativeOutcome::Solved>(out.result));
  EXPECT_EQ(std::get<qv::NativeOutcome::Solved>(out.result).outputs[0].value.dump(), "-2.0");
}

}  // namespace
}  // namespace chem

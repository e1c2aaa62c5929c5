// The chemistry model and its dispatcher: one model per process with the dispatcher attached, the
// table of every capability, its input order and its customary units, exact matching of ids and
// missing inputs.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "capability_count.hpp"
#include "engine/engine.hpp"
#include "model/model.hpp"
#include "panic/panic.hpp"
#include "units/units.hpp"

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

// Whether a symbol ends in a customary unit's suffix: what follows its last "_" reads as a unit
// ("kJ", "atm", "C", "kPa"), or as two with the slash left out ("molL" for mol/L).
bool has_unit_suffix(std::string_view symbol) {
  const std::size_t underscore = symbol.rfind('_');
  if (underscore == std::string_view::npos) return false;
  const std::string suffix(symbol.substr(underscore + 1));
  if (suffix.empty()) return false;
  if (qv::parse_unit(suffix).ok()) return true;
  for (std::size_t cut = 1; cut < suffix.size(); ++cut) {
    if (qv::parse_unit(suffix.substr(0, cut) + "/" + suffix.substr(cut)).ok()) return true;
  }
  return false;
}

// The customary units come from the topic tables: every plain-number output whose symbol ends in a
// unit has one there, whatever the unit (a new suffix without an entry shows a bare number
// otherwise), an output whose kind has a unit of its own never gets a second one, and every symbol
// a table gives a unit is an output of that capability in the pack, given its unit, or an input it
// reads as plain numbers, whose unit the figures write.
TEST(DispatchTable, CustomaryUnitsAgreeWithThePack) {
  const qv::Model& model = chemistry_model();
  std::size_t suffixed = 0;
  for (const qv::Procedure& p : model.procedures) {
    for (const qv::OutputSpec& output : p.outputs) {
      const std::string kind_unit = qv::kind_unit_text(model, output.kind);
      const bool plain = kind_unit == "1" || kind_unit.empty();
      if (plain && has_unit_suffix(output.symbol)) {
        ++suffixed;
        EXPECT_FALSE(output.customary_unit.empty()) << p.key << " " << output.symbol;
      }
      if (!plain) {
        EXPECT_TRUE(output.customary_unit.empty()) << p.key << " " << output.symbol;
      }
    }
    std::size_t inputs_named = 0;
    for (const auto& [symbol, unit] : dispatch_customary_units(p.key)) {
      EXPECT_TRUE(qv::parse_unit(std::string(unit)).ok()) << p.key << " " << unit;
      auto output = std::find_if(p.outputs.begin(), p.outputs.end(),
                                 [&symbol = symbol](const qv::OutputSpec& o) { return std::string_view(o.symbol) == symbol; });
      if (output != p.outputs.end()) {
        EXPECT_EQ(output->customary_unit, unit) << p.key << " " << symbol;
        continue;
      }
      auto input = std::find_if(p.inputs.begin(), p.inputs.end(),
                                [&symbol = symbol](const qv::InputSpec& in) { return std::string_view(in.symbol) == symbol; });
      ASSERT_NE(input, p.inputs.end()) << p.key << " has no output or input " << symbol;
      const std::string input_unit = qv::kind_unit_text(model, input->kind);
      EXPECT_TRUE(input_unit.empty() || input_unit == "1") << p.key << " " << symbol << " has a unit of its own";
      ++inputs_named;
      EXPECT_EQ(p.input_customary_units.size(), inputs_named) << p.key;
      EXPECT_EQ(p.input_customary_units.back(), (std::pair<std::string, std::string>(symbol, unit))) << p.key;
    }
    EXPECT_EQ(p.input_customary_units.size(), inputs_named) << p.key;
  }
  EXPECT_GE(suffixed, 30u);
  EXPECT_TRUE(has_unit_suffix("P_kPa"));
  EXPECT_TRUE(has_unit_suffix("c_molL"));
  EXPECT_FALSE(has_unit_suffix("percent_yield"));
  EXPECT_FALSE(has_unit_suffix("x_solute"));
  EXPECT_EQ(dispatch_customary_units("equilibrium_ice"),
            (std::vector<std::pair<std::string_view, std::string_view>>{
                {"x", "mol/L"}, {"equilibrium", "mol/L"}, {"initial", "mol/L"}}));
  EXPECT_TRUE(dispatch_customary_units("mole_fraction").empty());
  EXPECT_TRUE(dispatch_customary_units("no_such_capability").empty());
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

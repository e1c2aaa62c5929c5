// The dispatcher: the capabilities of every topic folder in one table searched by id, each run as its
// compute step on the inputs its entry names and then the finish frame with its self-check.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/model.hpp"
#include "model/steps_internal.hpp"
#include "procedures/acids/acids.hpp"
#include "procedures/electrochemistry/electrochemistry.hpp"
#include "procedures/equilibrium/equilibrium.hpp"
#include "procedures/gases/gases.hpp"
#include "procedures/kinetics/kinetics.hpp"
#include "procedures/molecular/molecular.hpp"
#include "procedures/solutions/solutions.hpp"
#include "procedures/spectroscopy/spectroscopy.hpp"
#include "procedures/stoichiometry/stoichiometry.hpp"
#include "procedures/thermochemistry/thermochemistry.hpp"

namespace chem {

namespace {

// The topics, each its name and its table, in the order of the topic folders.
struct Topic {
  std::string_view name;
  std::span<const Capability> capabilities;
};
constexpr Topic kTopics[] = {
    {kAcidsTopic, kAcidsCapabilities},
    {kElectrochemistryTopic, kElectrochemistryCapabilities},
    {kEquilibriumTopic, kEquilibriumCapabilities},
    {kGasesTopic, kGasesCapabilities},
    {kKineticsTopic, kKineticsCapabilities},
    {kMolecularTopic, kMolecularCapabilities},
    {kSolutionsTopic, kSolutionsCapabilities},
    {kSpectroscopyTopic, kSpectroscopyCapabilities},
    {kStoichiometryTopic, kStoichiometryCapabilities},
    {kThermochemistryTopic, kThermochemistryCapabilities},
};

constexpr std::size_t kCapabilityTotal = [] {
  std::size_t n = 0;
  for (const Topic& topic : kTopics) n += topic.capabilities.size();
  return n;
}();

// Every capability, joined from the topics' tables and put in byte order of the id for the search.
constexpr auto kTable = [] {
  std::array<Capability, kCapabilityTotal> all;
  auto at = all.begin();
  for (const Topic& topic : kTopics) at = std::copy(topic.capabilities.begin(), topic.capabilities.end(), at);
  std::sort(all.begin(), all.end(), [](const Capability& a, const Capability& b) { return a.id < b.id; });
  return all;
}();
static_assert(std::adjacent_find(kTable.begin(), kTable.end(), [](const Capability& a, const Capability& b) {
                return a.id == b.id;
              }) == kTable.end(),
              "every capability has one entry");

const Capability* find_entry(std::string_view id) {
  const Capability* end = kTable.data() + kTable.size();
  const Capability* it =
      std::lower_bound(kTable.data(), end, id, [](const Capability& e, std::string_view key) { return e.id < key; });
  return it != end && it->id == id ? it : nullptr;
}

// The converted inputs of an entry in passing order, or nothing when one is missing.
std::optional<std::vector<PyValue>> compute_arguments(const Capability& entry, const TypedInputs& inputs) {
  std::vector<PyValue> args;
  const std::size_t arity = entry.arity();
  args.reserve(arity);
  for (std::size_t i = 0; i < arity; ++i) {
    auto found = inputs.find(std::string(entry.symbols[i]));
    if (found == inputs.end()) return std::nullopt;
    args.push_back(qv::input_to_py(found->second));
  }
  return args;
}

// The compute step of an entry on its converted inputs, handing each one over.
Py run_compute(const Capability& entry, std::vector<PyValue>& args) {
  Py result = std::visit(
      [&args]<class... P>(Py (*compute)(P...)) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
          return compute(Py(std::move(args[I]))...);
        }(std::index_sequence_for<P...>{});
      },
      entry.compute);
  args.clear();
  return result;
}

// The finish step of every capability: the frame with the entry's self-check.
void run_finish(const Capability& entry, NativeOutcome& out, Py result, const TypedInputs& inputs) {
  finish_frame(out, std::move(result), inputs, entry.check);
}

}  // namespace

void dispatch_native_procedure(NativeOutcome& out, std::string_view id, const TypedInputs& inputs) {
  const Capability* entry = find_entry(id);
  if (!entry) {
    out.result = NativeOutcome::Declined{};
    return;
  }
  std::optional<std::vector<PyValue>> args = compute_arguments(*entry, inputs);
  if (!args) {
    out.result = NativeOutcome::Declined{};
    return;
  }
  Py result = run_compute(*entry, *args);
  run_finish(*entry, out, std::move(result), inputs);
}

std::optional<Py> dispatch_compute_step(std::string_view id, const TypedInputs& inputs) {
  const Capability* entry = find_entry(id);
  if (!entry) return std::nullopt;
  std::optional<std::vector<PyValue>> args = compute_arguments(*entry, inputs);
  if (!args) return std::nullopt;
  return run_compute(*entry, *args);
}

bool dispatch_finish_step(NativeOutcome& out, std::string_view id, Py result, const TypedInputs& inputs) {
  const Capability* entry = find_entry(id);
  if (!entry) return false;
  run_finish(*entry, out, std::move(result), inputs);
  return true;
}

std::vector<std::string_view> dispatch_ids() {
  std::vector<std::string_view> ids;
  for (const Capability& e : kTable) ids.push_back(e.id);
  return ids;
}

std::vector<DispatchTopic> dispatch_topics() {
  std::vector<DispatchTopic> topics;
  for (const Topic& topic : kTopics) {
    DispatchTopic& listed = topics.emplace_back(DispatchTopic{topic.name, {}});
    for (const Capability& e : topic.capabilities) listed.ids.push_back(e.id);
  }
  return topics;
}

std::optional<std::vector<std::string_view>> dispatch_input_symbols(std::string_view id) {
  const Capability* entry = find_entry(id);
  if (!entry) return std::nullopt;
  return std::vector<std::string_view>(entry->symbols.begin(), entry->symbols.begin() + entry->arity());
}

std::vector<std::pair<std::string_view, std::string_view>> dispatch_customary_units(std::string_view id) {
  std::vector<std::pair<std::string_view, std::string_view>> units;
  if (const Capability* entry = find_entry(id)) {
    for (const CustomaryUnit& unit : entry->customary_units) {
      if (!unit.symbol.empty()) units.emplace_back(unit.symbol, unit.unit);
    }
  }
  return units;
}

// Every entry names both steps, so every id of the table has them.
bool dispatch_has_steps(std::string_view id) { return find_entry(id) != nullptr; }

}  // namespace chem

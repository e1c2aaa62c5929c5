// The chemistry model: the embedded chemistry pack loaded once per process, with its native
// function set to the dispatcher of the chemistry capabilities.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "pack/pack.hpp"

namespace chem {

// Makes sure the model is loaded, loading it on the first call; threads that call meanwhile wait.
// A pack that does not load is a panic and leaves the model unloaded, so a later call tries again.
void force_chemistry_model();
// The model, loaded on first use; it lives until the process ends and never changes.
const qv::Model& chemistry_model();
// Loads the embedded pack into the model slot (the first forcing thread runs it).
void init_chemistry_model();
// A model from a pack text with the dispatcher attached; a panic "the bundled model data is valid:
// {error as a quoted string}" when the text does not load.
qv::Model build_chemistry_model(std::string_view pack_text);
// Names the customary unit of every output the procedures give as a plain number in one (P_atm in
// atm, the ICE table's x in mol/L) and of every input they read as plain numbers in one (the ICE
// table's initial concentrations in mol/L), as its capability's entry in the topic tables gives it.
void set_customary_units(qv::Model& model);

// The chemistry model's native function: converts the inputs named by the capability's entry, in
// the entry's order, runs its compute step and then its finish step (the frame with the entry's
// self-check), which writes `out`. An unknown id (compared byte for byte) or a missing input:
// Declined.
void dispatch_native_procedure(qv::NativeOutcome& out, std::string_view id, const qv::TypedInputs& inputs);

// The dispatcher's table, for checks against the pack: every id in byte order; the input symbols
// of an id in passing order (nothing for an unknown id); the customary units its entry gives its
// outputs and inputs, as (symbol, unit) (none for an unknown id); whether the id has its steps.
std::vector<std::string_view> dispatch_ids();
std::optional<std::vector<std::string_view>> dispatch_input_symbols(std::string_view id);
std::vector<std::pair<std::string_view, std::string_view>> dispatch_customary_units(std::string_view id);
bool dispatch_has_steps(std::string_view id);
// The topics of the table in the order of their folders: each topic's name (its header's
// k<Topic>Topic, which the catalogue lists it under) and the ids of its capabilities.
struct DispatchTopic {
  std::string_view name;
  std::vector<std::string_view> ids;
};
std::vector<DispatchTopic> dispatch_topics();

}  // namespace chem

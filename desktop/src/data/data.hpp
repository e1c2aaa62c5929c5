// The desktop's own documents and the form of a capability: the model catalogue (names, topics and
// the capability lists the desktop shows), the model card of the one computable model (titles,
// equations, worked examples and explanation templates) and the editable form built from the model
// pack and the card's worked example. Documents are read once, on first use, by whichever thread
// needs them first, and are immutable afterwards.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "pack/pack.hpp"
#include "version/version.hpp"

namespace desk {

using qv::Json;

// ---------------------------------------------------------------------------------------------
// Strict records: the reader shared by the catalogue and the card

// A record's fields by declared position, read from an object (undeclared keys skipped, a declared
// key twice is an error) or from an array of the values in declared order (an element beyond the
// last field is an error). A field the text does not give is null-pointer.
struct RecordFields {
  std::vector<const Json*> values;
  const Json* get(std::size_t i) const { return i < values.size() ? values[i] : nullptr; }
};
std::optional<RecordFields> read_record(const Json& value, std::string_view record,
                                        std::span<const std::string_view> fields, std::string& error);

// The JSON kind in the words of an error message ("a string", "null", ...).
std::string json_kind_words(const Json& value);

// ---------------------------------------------------------------------------------------------
// The model catalogue

struct CatalogueRow {
  std::string id;
  std::string title;
  std::string kind;
};

struct IndexTopic {
  std::string name;
  std::vector<CatalogueRow> caps;
};

struct IndexModel {
  std::string id;
  std::string display;
  std::string field;
  std::string summary;
  std::string version;
  std::vector<IndexTopic> topics;
};

using Catalogue = std::vector<IndexModel>;

struct CatalogueRead {
  std::optional<Catalogue> models;  // the kept records, in document order
  std::string error;                // why the document was refused
};

// Reads a catalogue document and keeps the records whose id is one of `keep_ids`.
CatalogueRead read_catalogue(std::string_view text, std::span<const std::string_view> keep_ids);

// The process-wide catalogue, read from the embedded document on first use. A document that does
// not read is a panic "the bundled index is valid: {error}"; a build without the document has an
// empty catalogue.
const Catalogue& catalogue();

const IndexModel* find_model(const Catalogue& models, std::string_view id);
struct RowLookup {
  const CatalogueRow* row = nullptr;
  const IndexTopic* topic = nullptr;
};
// The first row of the model (topics in order, rows in order) with the capability id.
std::optional<RowLookup> find_capability_row(const Catalogue& models, std::string_view model_id,
                                             std::string_view capability_id);
std::size_t capability_count(const IndexModel& model);
// The model's rows, topic by topic, in catalogue order.
std::vector<CatalogueRow> model_rows(const Catalogue& models, std::string_view model_id);
// Number of models and of their rows.
std::pair<std::size_t, std::size_t> catalogue_totals(const Catalogue& models);
// The distinct fields in order of first appearance.
std::vector<std::string> catalogue_fields(const Catalogue& models);

// "NORVEL {display}" of the chemistry record, "NORVEL" without one.
std::string window_title(const Catalogue& models);
std::string window_title();
// "norvel-chemistry".
std::string app_id();
inline constexpr std::string_view kChemistryId = "chemistry";

// ---------------------------------------------------------------------------------------------
// The model card

struct EqSpan {
  std::string text;
  std::uint8_t style = 0;  // 0 normal, 1 superscript, 2 subscript; others show as normal
};

struct CardOutput {
  std::string symbol;
  std::string meaning;
  std::string unit;
};

struct CapData {
  std::string name;
  std::string kind;
  std::string purpose;
  std::vector<EqSpan> eq;
  std::optional<Json> math;  // null reads as none
  std::vector<Json> conditions;
  std::vector<std::optional<Json>> cond_math;
  std::vector<CardOutput> outputs;
  std::string question;
  std::optional<std::string> target;
  std::unordered_map<std::string, std::pair<std::string, std::string>> example;  // key -> value, unit
};

struct Explain {
  std::optional<std::string> standard;
  std::optional<std::string> short_text;
};

struct ModelData {
  std::string id;
  std::string dist;
  std::string display;
  std::string version;
  std::unordered_map<std::string, CapData> caps;
  std::unordered_map<std::string, Explain> explain;
  std::vector<std::string> cap_ids;  // the capability ids in document order, each once

  const CapData* card(std::string_view id) const;
  const Explain* explanation(std::string_view id) const;
};

struct CardRead {
  std::optional<ModelData> data;
  std::string error;
};
// Reads a card document by the strict record rules.
CardRead read_model_card(std::string_view text);

// One computable model the program carries.
struct ComputableModel {
  std::string_view id;
  const qv::Model& (*model)();
  std::string_view card_document;  // the file name of its embedded card
};

// The static list; it holds the chemistry entry alone.
std::span<const ComputableModel> computable_models();
const ComputableModel& chemistry_entry();
std::span<const std::string_view> computable_model_ids();

// The card of entry `index`, read on first use; a card that does not read (or is not in the build)
// is the empty ModelData. An index past the list is a panic.
const ModelData& model_card(std::size_t index);
const ModelData& chemistry_card();

// ---------------------------------------------------------------------------------------------
// The capability form

struct FormRow {
  std::string key;
  std::string label;
  std::string kind_unit;
  std::string input_type;
  std::vector<std::string> choices;
  std::string value;
  std::string unit;
  std::string example_value;
  std::string example_unit;
  bool required = true;
  bool operator==(const FormRow&) const = default;
};

struct CapabilityForm {
  std::string capability_id;
  std::vector<FormRow> rows;
  std::optional<std::string> target;
  std::optional<std::string> example_target;
  std::string_view model_id = kChemistryId;
  bool chooses_target = false;
  bool operator==(const CapabilityForm&) const = default;
};

// A row's unit counts only when its kind has a unit other than "1".
bool unit_counts(const FormRow& row);

// Whether the form holds its worked example: every row's value and unit and the quantity to find
// as the example has them (a unit that does not count is not compared).
bool holds_worked_example(const CapabilityForm& form);

// "ph_weak_acid" as "ph weak acid": how an id reads where no title is known.
std::string blanks_for_underscores(std::string_view id);

// The unit of the named kind in the model's kinds table; empty when the table lacks it.
std::string kind_unit(const qv::Model& model, std::string_view kind);

// The form of a capability of `model`, prefilled with the card record's worked example.
std::optional<CapabilityForm> build_capability_form(const qv::Model& model, const CapData* card,
                                                    std::string_view id);
// The same for the chemistry model and its card.
std::optional<CapabilityForm> capability_form_spec(std::string_view id);

// The unit of an output that the capability gives in a customary unit and the answer writes as a
// plain number ("atm" for ideal_gas_pressure's P_atm); empty for every other output.
std::string_view customary_unit(std::string_view capability_id, std::string_view symbol);

}  // namespace desk

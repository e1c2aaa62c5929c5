// The model card of a computable model: read once per model, on first use. A card that does not
// read by the record rules is kept as the empty card, so pages fall back to plain ids and the
// computation itself still works from the model pack.
#include <array>
#include <memory>
#include <mutex>

#include "model/model.hpp"
#include "data/data.hpp"
#include "data/field_readers_internal.hpp"
#include "embedded.hpp"
#include "panic/panic.hpp"

namespace desk {

namespace {

using detail::read_list;
using detail::read_optional_text;
using detail::read_text;
using detail::read_text_or_empty;

// The order is part of the format: read_model_card fetches fields by position, and a record
// written as an array is matched by the same positions. Moving a name here means changing the
// get(i) calls too.
constexpr std::array<std::string_view, 6> kCardFields = {"id", "dist", "display", "version", "caps", "explain"};
// Positions 0 to 10 are the indexes read_cap passes to get, so "math" is 4 and "example" is 10.
constexpr std::array<std::string_view, 11> kCapFields = {"name",       "kind",      "purpose", "eq",
                                                         "math",       "conditions", "cond_math", "outputs",
                                                         "question",   "target",    "example"};
constexpr std::array<std::string_view, 3> kOutputFields = {"symbol", "meaning", "unit"};
constexpr std::array<std::string_view, 2> kExplainFields = {"standard", "short"};

// A span is a two-element array such as ["x", 1]. The output span is written only after both
// elements have passed.
bool read_span(const Json& value, EqSpan& span, std::string& error) {
  if (!value.is_array() || value.as_array().size() != 2) {
    return detail::wrong(error, value, "an equation span of a string and a style", "eq");
  }
  const Json::Array& items = value.as_array();
  if (!items[0].is_string()) return detail::wrong(error, items[0], "a string", "eq");
  // A number that is not an integer literal becomes nullopt and fails together with the
  // out-of-range values. The upper bound must hold before the cast below, which would turn 256
  // into style 0.
  std::optional<std::int64_t> style = items[1].is_integer_literal() ? items[1].as_int64() : std::nullopt;
  if (!style || *style < 0 || *style > 255) return detail::wrong(error, items[1], "u8", "eq");
  span.text = items[0].as_string();
  span.style = static_cast<std::uint8_t>(*style);
  return true;
}

// Each of the three texts may be missing and then stays empty. The && chain stops at the first
// failure, so the error names that field.
bool read_output(const Json& value, CardOutput& out, std::string& error) {
  auto fields = read_record(value, "struct Output", kOutputFields, error);
  if (!fields) return false;
  return read_text_or_empty(fields->get(0), "symbol", out.symbol, error) &&
         read_text_or_empty(fields->get(1), "meaning", out.meaning, error) &&
         read_text_or_empty(fields->get(2), "unit", out.unit, error);
}

// Fills cap.example from an object such as {"T": ["298", "K"]}, giving value "298" and unit "K"
// under "T". Later, prefill looks these up by the input's key. A repeated key keeps its last
// entry.
bool read_example(const Json& value, CapData& cap, std::string& error) {
  if (!value.is_object()) return detail::wrong(error, value, "a map", "example");
  for (const auto& [key, entry] : value.as_object()) {
    if (!entry.is_array() || entry.as_array().size() != 2 || !entry.as_array()[0].is_string() ||
        !entry.as_array()[1].is_string()) {
      return detail::wrong(error, entry, "an example entry of two strings", "example");
    }
    cap.example[key] = {entry.as_array()[0].as_string(), entry.as_array()[1].as_string()};
  }
  return true;
}

// Only the name is required; other fields may be absent and leave their defaults. On failure cap
// may be partly filled, which does no harm because read_model_card drops it along with the whole
// card.
bool read_cap(const Json& value, CapData& cap, std::string& error) {
  auto fields = read_record(value, "struct CapData", kCapFields, error);
  if (!fields) return false;
  if (!read_text(fields->get(0), "name", "CapData", cap.name, error)) return false;
  if (!read_text_or_empty(fields->get(1), "kind", cap.kind, error)) return false;
  if (!read_text_or_empty(fields->get(2), "purpose", cap.purpose, error)) return false;
  bool ok = true;
  // read_list returns null both for a missing list and for a value of the wrong type. Only ok
  // tells them apart, so it is tested after each list, before the next read_list call sets it back
  // to true.
  if (const Json::Array* eq = read_list(fields->get(3), "eq", "CapData", false, ok, error)) {
    for (const Json& item : *eq) {
      EqSpan span;
      if (!read_span(item, span, error)) return false;
      cap.eq.push_back(std::move(span));
    }
  }
  if (!ok) return false;
  // The Json is copied because the parsed document it points into is destroyed when
  // read_model_card returns.
  if (const Json* math = fields->get(4); math != nullptr && !math->is_null()) cap.math = *math;
  if (const Json::Array* conditions = read_list(fields->get(5), "conditions", "CapData", false, ok, error)) {
    cap.conditions = *conditions;
  }
  if (!ok) return false;
  if (const Json::Array* cond_math = read_list(fields->get(6), "cond_math", "CapData", false, ok, error)) {
    for (const Json& item : *cond_math) {
      // A null element is kept as an empty optional instead of being skipped, so the list keeps
      // its length and each later element its position.
      cap.cond_math.push_back(item.is_null() ? std::nullopt : std::optional<Json>(item));
    }
  }
  if (!ok) return false;
  if (const Json::Array* outputs = read_list(fields->get(7), "outputs", "CapData", false, ok, error)) {
    for (const Json& item : *outputs) {
      CardOutput out;
      if (!read_output(item, out, error)) return false;
      cap.outputs.push_back(std::move(out));
    }
  }
  if (!ok) return false;
  if (!read_text_or_empty(fields->get(8), "question", cap.question, error)) return false;
  if (!read_optional_text(fields->get(9), "target", cap.target, error)) return false;
  // A missing example is accepted, but an explicit null is not: it reaches read_example, which
  // takes only an object. The math field differs, since there null counts as none.
  if (const Json* example = fields->get(10); example != nullptr && !read_example(*example, cap, error)) return false;
  return true;
}

// Both texts are optional and may also be null, so an empty record is a valid explanation with
// neither text set.
bool read_explain(const Json& value, Explain& explain, std::string& error) {
  auto fields = read_record(value, "struct Explain", kExplainFields, error);
  if (!fields) return false;
  return read_optional_text(fields->get(0), "standard", explain.standard, error) &&
         read_optional_text(fields->get(1), "short", explain.short_text, error);
}

}  // namespace

// Returns a pointer into the map, or null for an unknown id. It stays usable only as long as this
// ModelData lives and the entry is not removed.
const CapData* ModelData::card(std::string_view id) const {
  auto it = caps.find(std::string(id));
  return it == caps.end() ? nullptr : &it->second;
}

const Explain* ModelData::explanation(std::string_view id) const {
  auto it = explain.find(std::string(id));
  return it == explain.end() ? nullptr : &it->second;
}

// The result is all or nothing: out.data is set only at the very end, so one bad capability or
// explanation refuses the whole card and leaves just the error.
CardRead read_model_card(std::string_view text) {
  CardRead out;
  // Keeping repeated keys lets read_record see and refuse a declared field given twice. In the
  // caps and explain maps, whose keys are ids and not declared fields, a repeat is accepted and
  // the later one wins.
  qv::JsonParse parsed = qv::json_parse(text, qv::DuplicateKeys::KeepAll);
  if (!parsed.ok()) {
    out.error = parsed.error.text();
    return out;
  }
  std::string error;
  auto fields = read_record(*parsed.value, "struct ModelData", kCardFields, error);
  ModelData data;
  // Captures by reference, so it copies whatever error holds at the moment of the call. Any suffix
  // has to be appended before fail() runs.
  auto fail = [&] {
    out.error = error;
    return out;
  };
  if (!fields) return fail();
  if (!read_text(fields->get(0), "id", "ModelData", data.id, error) ||
      !read_text_or_empty(fields->get(1), "dist", data.dist, error) ||
      !read_text(fields->get(2), "display", "ModelData", data.display, error) ||
      !read_text_or_empty(fields->get(3), "version", data.version, error)) {
    return fail();
  }
  // The key must be present, yet an empty object passes and gives a card without capabilities.
  const Json* caps = fields->get(4);
  if (caps == nullptr) {
    detail::missing(error, "caps", "ModelData");
    return fail();
  }
  if (!caps->is_object()) {
    detail::wrong(error, *caps, "a map", "caps");
    return fail();
  }
  for (const auto& [id, value] : caps->as_object()) {
    CapData cap;
    if (!read_cap(value, cap, error)) {
      // The reader's message names only the field, so the id is added to show which capability it
      // came from.
      error += " (capability " + id + ")";
      return fail();
    }
    // A repeated capability keeps the later card.
    if (data.caps.find(id) == data.caps.end()) data.cap_ids.push_back(id);
    // The lookup in cap_ids' guard has to come before this assignment, because operator[] creates
    // the entry. With ids a, b, a the list is a, b, and a holds the third card.
    data.caps[id] = std::move(cap);
  }
  // The explanations may be left out altogether, but if the key is there its value must be an
  // object; null is refused.
  if (const Json* explain = fields->get(5)) {
    if (!explain->is_object()) {
      detail::wrong(error, *explain, "a map", "explain");
      return fail();
    }
    for (const auto& [id, value] : explain->as_object()) {
      Explain e;
      if (!read_explain(value, e, error)) {
        error += " (explanation " + id + ")";
        return fail();
      }
      data.explain[id] = std::move(e);
    }
  }
  out.data = std::move(data);
  return out;
}

std::span<const ComputableModel> computable_models() {
  // The index in this table is the index model_card takes, and chemistry_entry and chemistry_card
  // both rely on chemistry being at 0. The function pointer lets the table be built without
  // calling the model function.
  static const ComputableModel models[] = {{kChemistryId, &chem::chemistry_model, "chemistry-card.json"}};
  return models;
}

const ComputableModel& chemistry_entry() { return computable_models()[0]; }

// This list is written separately from computable_models, so an entry added there needs its id
// here as well; otherwise catalogue() would drop that model's record.
std::span<const std::string_view> computable_model_ids() {
  static const std::string_view ids[] = {kChemistryId};
  return ids;
}

// Each slot has its own flag, so reading one card does not block threads that want another. The
// returned reference stays valid because the slots are never resized.
const ModelData& model_card(std::size_t index) {
  struct Slot {
    std::once_flag once;
    ModelData data;
  };
  // A std::once_flag can be neither copied nor moved, so the slots are allocated once at their
  // final number instead of being held in a growing vector.
  static const std::unique_ptr<Slot[]> slots(new Slot[computable_models().size()]);
  const std::size_t count = computable_models().size();
  // The check must come before slots[index], since indexing the array does no bounds check of its
  // own.
  if (index >= count) {
    qv::panic("model card index " + std::to_string(index) + " is past the list of " + std::to_string(count));
  }
  Slot& slot = slots[index];
  std::call_once(slot.once, [&] {
    std::optional<std::string_view> text = qv::data::embedded_document(computable_models()[index].card_document);
    // Returning normally marks the flag as done, so a missing document is not looked up again. The
    // same holds for a card that fails to read: its error text is dropped and the empty data
    // stays.
    if (!text) return;
    CardRead read = read_model_card(*text);
    if (read.data) slot.data = std::move(*read.data);
  });
  return slot.data;
}

const ModelData& chemistry_card() { return model_card(0); }

}  // namespace desk

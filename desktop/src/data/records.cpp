// The strict record reader: a record is an object whose declared keys appear at most once, or an
// array of its field values in declared order.
#include "data/data.hpp"

namespace desk {

// Scalars show their value and an array its length, but an object shows neither keys nor content,
// which keeps the message short.
std::string json_kind_words(const Json& value) {
  switch (value.kind()) {
    case Json::Kind::Null: return "null";
    case Json::Kind::Bool: return std::string("boolean `") + (value.as_bool() ? "true" : "false") + "`";
    case Json::Kind::Number: return "number " + value.number_text();
    case Json::Kind::String: return "string " + qv::json_quote(value.as_string());
    case Json::Kind::Array: return "an array of " + std::to_string(value.as_array().size()) + " elements";
    case Json::Kind::Object: return "an object";
  }
  return "a value";
}

// The result holds pointers into value and copies nothing, so value must stay alive and unchanged
// while the fields are read.
std::optional<RecordFields> read_record(const Json& value, std::string_view record,
                                        std::span<const std::string_view> fields, std::string& error) {
  RecordFields out;
  out.values.assign(fields.size(), nullptr);
  if (value.is_object()) {
    for (const auto& [key, member] : value.as_object()) {
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] != key) continue;
        // The pointer doubles as the "seen" mark. It works for a JSON null too, because the
        // address of a null member is itself not a null pointer.
        if (out.values[i] != nullptr) {
          error = "duplicate field `" + key + "` in " + std::string(record);
          return std::nullopt;
        }
        out.values[i] = &member;
        break;
      }
    }
    return out;
  }
  if (value.is_array()) {
    const Json::Array& items = value.as_array();
    // Only too many elements are an error. Four elements for six fields leave positions 4 and 5
    // null, and the field readers then decide whether those may be missing.
    if (items.size() > fields.size()) {
      error = "invalid length " + std::to_string(items.size()) + ", expected " + std::string(record) + " with " +
              std::to_string(fields.size()) + " elements";
      return std::nullopt;
    }
    for (std::size_t i = 0; i < items.size(); ++i) out.values[i] = &items[i];
    return out;
  }
  error = "invalid type: " + json_kind_words(value) + ", expected " + std::string(record);
  return std::nullopt;
}

}  // namespace desk

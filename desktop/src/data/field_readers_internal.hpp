// Field readers of the strict records: a text takes only a string, a list only an array.
#pragma once

#include <string>

#include "data/data.hpp"

namespace desk::detail {

inline bool missing(std::string& error, std::string_view field, std::string_view record) {
  error = "missing field `" + std::string(field) + "` in " + std::string(record);
  return false;
}

inline bool wrong(std::string& error, const Json& value, std::string_view expected, std::string_view field) {
  error = "invalid type: " + json_kind_words(value) + ", expected " + std::string(expected) + " in `" +
          std::string(field) + "`";
  return false;
}

// A required text.
inline bool read_text(const Json* value, std::string_view field, std::string_view record, std::string& out,
                      std::string& error) {
  if (value == nullptr) return missing(error, field, record);
  if (!value->is_string()) return wrong(error, *value, "a string", field);
  out = value->as_string();
  return true;
}

// A text that reads as empty when missing.
inline bool read_text_or_empty(const Json* value, std::string_view field, std::string& out, std::string& error) {
  if (value == nullptr) return true;
  if (!value->is_string()) return wrong(error, *value, "a string", field);
  out = value->as_string();
  return true;
}

// A text that is none when missing or null.
inline bool read_optional_text(const Json* value, std::string_view field, std::optional<std::string>& out,
                               std::string& error) {
  if (value == nullptr || value->is_null()) return true;
  if (!value->is_string()) return wrong(error, *value, "a string", field);
  out = value->as_string();
  return true;
}

// An array; nullptr result with `ok` true when missing and optional.
inline const Json::Array* read_list(const Json* value, std::string_view field, std::string_view record, bool required,
                                    bool& ok, std::string& error) {
  ok = true;
  if (value == nullptr) {
    if (required) ok = missing(error, field, record);
    return nullptr;
  }
  if (!value->is_array()) {
    ok = wrong(error, *value, "a sequence", field);
    return nullptr;
  }
  return &value->as_array();
}

}  // namespace desk::detail

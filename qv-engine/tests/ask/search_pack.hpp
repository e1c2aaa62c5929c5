// The small packs of the reader's tests: a formula and a few procedures with their words, and the
// same with procedures of lists, choices and pure numbers.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ask/readings_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

inline Model load_test_pack(const std::string& file_name) {
  std::ifstream file(std::string(QV_TEST_DATA_DIR) + "/" + file_name);
  std::stringstream text;
  text << file.rdbuf();
  PackLoad load = load_pack(text.str());
  if (!load.ok()) ADD_FAILURE() << load.error;
  return load.ok() ? std::move(*load.model) : Model{};
}

inline const Model& search_pack() {
  static const Model model = load_test_pack("search_pack.json");
  return model;
}

// Two-state gas laws with their conditions, a one-state gas law and a signed energy.
inline const Model& clause_pack() {
  static const Model model = load_test_pack("clause_pack.json");
  return model;
}

inline const Model& reader_pack() {
  static const Model model = load_test_pack("reader_pack.json");
  return model;
}

// A reading's inputs as one JSON object text, in their order.
inline std::string inputs_json(const Reading& r) {
  Json object = Json::object();
  for (const auto& [name, value] : r.inputs) object.set(name, raw_input_to_json(value));
  return object.dump();
}

}  // namespace qv::ask

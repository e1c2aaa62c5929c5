// The model pack of formula capabilities that the relation tests, the relation fuzz target and the
// relation benchmarks solve (ideal gas law, Ohm's law, quadratics, growth, differences...), written
// by tests/data/gen_relation_pack.py; a program that includes this header defines QV_TEST_DATA_DIR.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine.hpp"
#include "panic/panic.hpp"

namespace qv::test {

inline std::string relation_pack_text() {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/relation_pack.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline const Model& relation_model() {
  static const Model model = [] {
    PackLoad load = load_pack(relation_pack_text());
    if (!load.ok()) panic("relation pack: " + load.error);
    return std::move(*load.model);
  }();
  return model;
}

inline const Relation& relation_named(std::string_view key) {
  for (const Relation& r : relation_model().relations) {
    if (r.key == key) return r;
  }
  panic("no relation " + std::string(key));
}

}  // namespace qv::test

// The small pack of the reader's tests: a formula and a few procedures with their words.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "pack/pack.hpp"

namespace qv::ask {

inline const Model& search_pack() {
  static const Model model = [] {
    std::ifstream file(std::string(QV_TEST_DATA_DIR) + "/search_pack.json");
    std::stringstream text;
    text << file.rdbuf();
    PackLoad load = load_pack(text.str());
    if (!load.ok()) ADD_FAILURE() << load.error;
    return load.ok() ? std::move(*load.model) : Model{};
  }();
  return model;
}

}  // namespace qv::ask

// The probe's reply to one request line, read back as JSON (an empty value, and a failed
// expectation, when the reply is not JSON).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "json/json.hpp"
#include "probe/probe.hpp"

namespace qv::probe::testing {

inline Json reply_to(const std::string& line) {
  auto parsed = json_parse(handle_line(line, nullptr), DuplicateKeys::Reject);
  EXPECT_TRUE(parsed.ok()) << line;
  return parsed.ok() ? *parsed.value : Json();
}

}  // namespace qv::probe::testing

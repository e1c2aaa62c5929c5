// What the compute tests share: the chemistry model the program ships, and a clock for the figure
// maker's time wall that stands still, so that the figures made are the same however busy the
// machine is.
#pragma once

#include <cstdint>

#include "model/model.hpp"

namespace desk::test {

inline const qv::Model& real_model() { return chem::chemistry_model(); }

inline std::uint64_t still_clock() { return 0; }

}  // namespace desk::test

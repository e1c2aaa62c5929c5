// The program's version. Its one source is the project VERSION in the top CMakeLists.txt, which
// the desk_version target passes to every user of this header.
#pragma once

#include <string_view>

#ifndef NORVEL_PROGRAM_VERSION
#error "NORVEL_PROGRAM_VERSION is set by the build: link the desk_version target"
#endif

namespace desk {

inline constexpr std::string_view kProgramVersion = NORVEL_PROGRAM_VERSION;

}  // namespace desk

// UTF-8 to code points and back for the reader, which may be handed any bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::symparse {

// The code points of valid UTF-8, or nothing.
std::optional<std::u32string> utf8_decode(std::string_view text);
// Invalid sequences replaced by U+FFFD, so that messages can quote any input.
std::string utf8_sanitize(std::string_view text);
std::string utf8_encode(std::u32string_view text);

}  // namespace qv::symparse

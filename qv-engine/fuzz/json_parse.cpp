// Any bytes: the JSON reader answers with a value or an error, and what it reads writes back to
// text that reads again to the same value.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "json/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (auto mode : {qv::DuplicateKeys::Reject, qv::DuplicateKeys::KeepLast}) {
    auto r = qv::json_parse(text, mode);
    if (!r.ok()) continue;
    auto again = qv::json_parse(r.value->dump(), mode);
    if (!again.ok() || !(*again.value == *r.value)) std::abort();
  }
  return 0;
}

// Any bytes as a model pack: the loader answers with a model or an error text, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pack/pack.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  qv::PackLoad load = qv::load_pack(text);
  if (!load.ok() && load.error.empty()) std::abort();
  return 0;
}

// Any bytes as one probe line, answered with the chemistry model as qv-probe answers: a reply that
// is itself a JSON object, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/model.hpp"
#include "probe/probe.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  auto reply = qv::json_parse(qv::probe::handle_line(line, &chem::chemistry_model()));
  if (!reply.ok() || !reply.value->is_object()) std::abort();
  return 0;
}

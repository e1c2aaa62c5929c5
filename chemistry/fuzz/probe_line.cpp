// Any bytes as one probe line, answered with the chemistry model as qv-probe answers: a reply that
// is itself a JSON object, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/model.hpp"
#include "probe.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool model_set = (qv::probe::set_default_model(&chem::chemistry_model), true);
  (void)model_set;
  std::string_view line(reinterpret_cast<const char*>(data), size);
  auto reply = qv::json_parse(qv::probe::handle_line(line));
  if (!reply.ok() || !reply.value->is_object()) std::abort();
  return 0;
}

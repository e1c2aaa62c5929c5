// Any text as a form value and as a value read from a question: typing it for the explanation,
// splitting it into number and unit, and writing the compute request never crash; a split value
// and its unit come from the text itself, and a request of UTF-8 text reads back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "compute/compute.hpp"
#include "search/search.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::string_view type : {"number", "boolean", "text"}) (void)desk::classify(text, type);
  desk::ReadInput input = desk::split_read_value("x", text);
  if (input.value.size() + input.unit.size() > text.size()) std::abort();
  desk::CapabilityForm form;
  form.capability_id = std::string(text);
  desk::FormRow row;
  row.key = "x";
  row.kind_unit = "m";
  row.value = std::string(text);
  row.unit = std::string(text);
  form.rows.push_back(row);
  desk::ComputeRequest request = desk::build_compute_request(form);
  // Text that is not UTF-8 cannot travel as JSON (the compute answers it as an unreadable request);
  // any other text must give a readable request.
  const bool readable_text = qv::json_parse(qv::json_quote(text)).ok();
  if (readable_text && !qv::json_parse(request.request_json).ok()) std::abort();
  return 0;
}

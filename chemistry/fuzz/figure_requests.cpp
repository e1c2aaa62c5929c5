// Any bytes as a figure request to a chemistry capability: the figure maker never crashes or hangs
// (each call is bounded by its budget's wall), returns at most four figures, and every figure is a
// well-formed SVG document whose ids match its slug.
//
// Layout: byte 0 picks the capability, byte 1 is the planned sample budget; the rest is split at
// '\n' into one text per input, in declaration order (valid UTF-8, as the desktop's fields make).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/text.hpp"
#include "figures/figures.hpp"
#include "model/model.hpp"
#include "well_formed.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& procedures = chem::chemistry_model().procedures;
  if (size < 2 || procedures.empty()) return 0;
  const qv::Procedure& p = procedures[data[0] % procedures.size()];
  const std::uint64_t budget = data[1];
  std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  if (!qv::text::is_valid_utf8(rest)) return 0;
  qv::RequestInputs inputs;
  for (const qv::InputSpec& in : p.inputs) {
    const std::size_t end = rest.find('\n');
    inputs.emplace_back(in.symbol, qv::RawInput::text(std::string(rest.substr(0, end))));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }

  const auto figures = qv::figures::build_answer_figures(chem::chemistry_model(), p.key, inputs, std::nullopt, budget,
                                                         std::nullopt, std::nullopt);
  if (figures.size() > 4) std::abort();
  std::string key = p.key;
  for (char& c : key) c = c == '_' ? '-' : c;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const std::string id = "qvr-" + key + "-" + std::to_string(i + 1);
    if (figures[i].slug != key + "-live-" + std::to_string(i + 1)) std::abort();
    const auto xml = qv::figures::testing::read_xml(figures[i].svg);
    if (!xml.well_formed || xml.root_attributes != qv::figures::testing::expected_root(id)) std::abort();
    if (xml.id_of.count("title") == 0 || xml.id_of.at("title") != id + "-t") std::abort();
  }
  return 0;
}

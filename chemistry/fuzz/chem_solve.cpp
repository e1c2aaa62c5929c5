// Any bytes as a request to a chemistry capability: every request gets an outcome, nothing hangs
// (each search is bounded), and a SOLVED answer never shows an output without a value (a null
// stands for a number that overflowed).
//
// Layout: byte 0 picks the capability; its top bit picks the mode. Number mode: the rest is read
// as doubles, one per input in order (an integer input takes the double truncated, a text input
// the double's decimal text). Text mode: the rest is split at '\n' into one text per input; the
// texts must be valid UTF-8, as every reader of requests (JSON, the desktop's fields) makes them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.hpp"
#include "engine/engine.hpp"
#include "model/model.hpp"

namespace {

const std::vector<const qv::Procedure*>& capabilities() {
  static const std::vector<const qv::Procedure*> all = [] {
    std::vector<const qv::Procedure*> out;
    for (const qv::Procedure& p : chem::chemistry_model().procedures) out.push_back(&p);
    return out;
  }();
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || capabilities().empty()) return 0;
  const qv::Procedure& p = *capabilities()[(data[0] & 0x7f) % capabilities().size()];
  const bool numbers = (data[0] & 0x80) != 0;
  ++data;
  --size;

  qv::RequestInputs inputs;
  if (numbers) {
    for (const qv::InputSpec& in : p.inputs) {
      double x = 0.0;
      if (size >= sizeof x) {
        std::memcpy(&x, data, sizeof x);
        data += sizeof x;
        size -= sizeof x;
      }
      if (in.type.tag() == qv::InputType::Integer) {
        inputs.emplace_back(in.symbol, qv::RawInput::integer(std::isfinite(x) && std::fabs(x) < 1e18
                                                                 ? static_cast<std::int64_t>(x)
                                                                 : 0));
      } else if (in.type.tag() == qv::InputType::Text) {
        inputs.emplace_back(in.symbol, qv::RawInput::text(std::to_string(x)));
      } else {
        inputs.emplace_back(in.symbol, qv::RawInput::floating(x));
      }
    }
  } else {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    if (!qv::text::is_valid_utf8(rest)) return 0;
    for (const qv::InputSpec& in : p.inputs) {
      const std::size_t end = rest.find('\n');
      inputs.emplace_back(in.symbol, qv::RawInput::text(std::string(rest.substr(0, end))));
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
  }

  qv::SolveResult result;
  qv::solve(result, chem::chemistry_model(), p.key, inputs, std::nullopt);
  const std::string answer = qv::answer_json(result).dump();
  if (answer.empty()) std::abort();
  if (result.outcome == qv::Outcome::Solved) {
    for (const qv::OutputValue& v : result.values) {
      if (v.value.is_null()) std::abort();
    }
  }
  return 0;
}

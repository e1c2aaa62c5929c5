// Any bytes, typed as every input type and read by every reader, given either as a text or
// as a JSON document: each answer is a value or a refusal, and typed values keep their shape.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "coerce/coerce.hpp"

namespace {

// A refusal passes at once, and so does a value of a type not tested here; only rows, numbers and
// edges have a shape to check.
void check(const qv::CoerceResultOf<qv::InputValue>& r) {
  if (!r.ok()) return;
  if (const auto* rows = std::get_if<qv::InputRows>(&r.value())) {
    // The first row sets the width for the others, so it must exist before the loop reads it.
    if (rows->rows.empty() || rows->rows[0].empty()) std::abort();
    for (const auto& row : rows->rows) {
      if (row.size() != rows->rows[0].size()) std::abort();
      for (double x : row) {
        if (!std::isfinite(x)) std::abort();
      }
    }
  }
  if (const auto* numbers = std::get_if<qv::InputNumbers>(&r.value())) {
    for (double x : numbers->values) {
      if (!std::isfinite(x)) std::abort();
    }
  }
  if (const auto* edges = std::get_if<qv::InputEdges>(&r.value())) {
    for (const auto& e : edges->edges) {
      if (e.from.empty() || e.to.empty()) std::abort();
      if (e.weight && !std::isfinite(*e.weight)) std::abort();
      // Weights are all or none: each edge is compared with the first, which is read only inside
      // the loop, so an empty list is fine.
      if (e.weight.has_value() != edges->edges[0].weight.has_value()) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The low three bits pick the type, the next four switch on limits, and the top bit selects
  // JSON. For example, 0x2C gives a vector with min_length 1 and min -5, read as text.
  const std::uint8_t control = data[0];
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  qv::RawInput input = qv::RawInput::text(std::string(text));
  if (control & 0x80) {
    auto parsed = qv::json_parse(text);
    if (!parsed.ok()) return 0;
    input = qv::json_to_input(*parsed.value);
  }
  (void)qv::raw_input_repr(input);
  (void)qv::read_number(input, "x");
  (void)qv::raw_input_row_items(input);
  if (input.is_text()) {
    // read_integer_text runs only on texts that is_integer_text accepts; the readers below take
    // any bytes.
    if (qv::is_integer_text(text)) (void)qv::read_integer_text(text);
    (void)qv::split_vector_text(text);
    (void)qv::split_matrix_text(text);
    (void)qv::read_edge_text(text, "g");
  }

  // Eight entries, so the mask of 7 always gives a valid index.
  static constexpr const char* kTypes[] = {"text", "integer", "boolean", "choice", "vector", "matrix", "edges", "number"};
  qv::InputSpec spec;
  spec.symbol = "x";
  spec.type = kTypes[control & 7];
  spec.choices = {"Low", "High", "\xC4\xB0"};
  if (control & 0x08) spec.min_length = 1;
  if (control & 0x10) spec.max_length = 2;
  if (control & 0x20) spec.min = qv::InputLimit{-5.0, "-5"};
  if (control & 0x40) spec.max = qv::InputLimit{1e18, "1e+18"};
  check(qv::coerce_input(spec, input));
  return 0;
}

// Any bytes as a question text, a written list and a search query: the tokenizer keeps its limits
// and kinds, the stated-value reader gives a list or nothing, unit runs stay within seven tokens and
// reach the solver as unit texts it reads, and a search answers with a JSON array of at most the
// limit, never crashing or hanging; the stated quantities are numbers with units the solver reads.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ask/question_words_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/words_internal.hpp"
#include "json/json.hpp"

namespace {

const qv::Model& fuzz_model() {
  static const qv::Model model = [] {
    qv::Model m;
    m.model = "fuzz";
    const char* names[][2] = {{"ideal_gas_pressure", "Ideal gas law: pressure"},
                              {"first_order_half_life", "First-order half-life"},
                              {"buffer_ph", "Buffer pH \u03B1-\u0394 \u00E9t\u00E9s"}};
    for (const auto& [key, name] : names) {
      qv::Procedure p;
      p.key = key;
      p.name = name;
      p.method = std::string(200, 'm') + " x";
      p.templates = {"What is the " + std::string(name) + " of 5 mol at 300 K?"};
      m.procedures.push_back(p);
    }
    return m;
  }();
  return model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const qv::ask::Tokens tokens = qv::ask::tokenize_text(text);
  if (tokens.size() > qv::ask::kMaxTokens) std::abort();
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const qv::ask::Token& t = tokens[k];
    if (t.written.empty()) std::abort();
    // Every number the tokenizer cuts reads as a double; no other kind has a value.
    if ((t.kind == qv::ask::TokenKind::Number) == std::isnan(t.value)) std::abort();
    if (t.kind == qv::ask::TokenKind::Number) {
      if (const auto unit = qv::ask::read_unit_words(tokens, k)) {
        if (unit->token_count < 1 || unit->token_count > qv::ask::kMaxUnitTokens) std::abort();
        // What the reader places on an input, the solver's unit reader reads as the same dimension.
        const std::string placed = qv::ask::stated_quantity_text(t, *unit);
        const qv::UnitParse solver = qv::parse_unit(placed.substr(placed.rfind(' ') + 1));
        if (!solver.ok() || solver.value->exponents != unit->unit.exponents) std::abort();
      }
      (void)qv::ask::content_words_before(tokens, k, 1);
    }
  }
  (void)qv::ask::content_words(text);
  (void)qv::ask::asked_quantity_words(tokens);
  if (const auto list = qv::ask::read_stated_value(text)) {
    if (!list->is_json() || !list->as_json().is_array()) std::abort();
  }
  const std::size_t limit = size % 4;
  const std::string hits = qv::ask::search_capabilities(fuzz_model(), text, limit);
  const qv::JsonParse parsed = qv::json_parse(hits);
  if (!parsed.ok() || !parsed.value->is_array() || parsed.value->as_array().size() > limit) std::abort();
  return 0;
}

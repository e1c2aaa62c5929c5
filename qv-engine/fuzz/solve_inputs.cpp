// Any bytes as the text a user typed for an input: every procedure input path (quantities with
// units, plain numbers, whole numbers, typed inputs) answers with a result whose Answer writes and
// reads back, and the quantity helpers and the template filler never fail on the text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/engine_internal.hpp"
#include "explain/explain.hpp"

namespace {

const char* const kPack = R"PACK({
  "kinds": {"temperature": {"dim": ["0", "0", "0", "0", "1"], "unit": "K"},
            "temperature_difference": {"dim": ["0", "0", "0", "0", "1"], "unit": "K", "difference": true},
            "volume": {"dim": ["0", "3"], "unit": "m^3"}},
  "relations": [],
  "labels": {"initial temperature": ["temperature", "initial"]},
  "procedures": [{"key": "p", "name": "P", "primary": "y", "native": true, "structured_example": "solve('p')",
    "inputs": [{"symbol": "T", "kind": "temperature"}, {"symbol": "dT", "kind": "temperature_difference"},
               {"symbol": "V", "kind": "volume"}, {"symbol": "x", "kind": "number"}, {"symbol": "n", "kind": "integer"},
               {"symbol": "f", "kind": "number", "type": "text", "min_length": 1, "max_length": 40},
               {"symbol": "v", "kind": "number", "type": "vector", "min_length": 2, "max_length": 20},
               {"symbol": "c", "kind": "integer", "type": "integer", "min": 1, "max": 4},
               {"symbol": "s", "kind": "number", "type": "choice", "choices": ["cation", "anion"]}],
    "outputs": [{"symbol": "y", "kind": "volume", "meaning": "y"}]},
   {"key": "q", "name": "Q", "primary": "y", "inputs": [{"symbol": "x", "kind": "number"}],
    "conditions": [{"text": "x > 0", "diff": {"s": "x"}, "op": ">"}],
    "outputs": [{"symbol": "y", "kind": "number", "expr": {"f": "log", "a": [{"s": "x"}]}}],
    "equations": [{"lhs": {"f": "exp", "a": [{"s": "y"}]}, "rhs": {"s": "x"}}]},
   {"key": "u", "name": "U", "primary": "y", "inputs": [{"symbol": "x", "kind": "number"}],
    "outputs": [{"symbol": "y", "kind": "number", "expr": {"f": "exp", "a": [{"s": "x"}]}}]}]})PACK";

const qv::Model& model() {
  static const qv::Model m = [] {
    qv::Model loaded = std::move(*qv::load_pack(kPack).model);
    loaded.native = [](qv::NativeOutcome& o, std::string_view, const qv::TypedInputs& inputs) {
      o.result = qv::NativeOutcome::Solved{{{"y", qv::Json::number(static_cast<double>(inputs.size()))}}, 0.0};
    };
    return loaded;
  }();
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const qv::Model& m = model();
  // Request texts come from the JSON reader or the question reader, both of which make valid UTF-8
  // only; other bytes must still not crash, but their Answer need not be valid JSON text.
  const bool valid_text = qv::json_parse(qv::json_quote(text)).ok();
  for (const char* symbol : {"T", "dT", "V", "x", "n", "f", "v", "c", "s"}) {
    qv::SolveResult r;
    qv::solve(r, m, "p", {{symbol, qv::RawInput::text(text)}}, std::nullopt);
    const std::string answer = qv::answer_json(r).dump();
    if (valid_text && !qv::json_parse(answer).ok()) std::abort();
  }
  qv::SolveResult r;
  qv::solve(r, m, "q", {{"x", qv::RawInput::text(text)}}, std::nullopt);
  if (valid_text && !qv::json_parse(qv::answer_json(r).dump()).ok()) std::abort();
  // exp of a large negative number underflows: the effectively-zero refusal prints its exponent.
  qv::SolveResult underflow;
  qv::solve(underflow, m, "u", {{"x", qv::RawInput::text(text)}}, std::nullopt);
  if (valid_text && !qv::json_parse(qv::answer_json(underflow).dump()).ok()) std::abort();

  if (auto q = qv::split_quantity(qv::RawInput::text(text), "K"); q && q->unit.empty()) std::abort();
  (void)qv::read_plain_number(qv::RawInput::text(text));
  static const std::vector<qv::SymbolSpec> symbols = [] {
    std::vector<qv::SymbolSpec> s(3);
    s[0].name = "T1", s[0].kind = "temperature", s[0].role = "initial";
    s[1].name = "T2", s[1].kind = "temperature", s[1].desc = "Final Temperature";
    s[2].name = "V", s[2].kind = "volume", s[2].desc = "gas volume";
    return s;
  }();
  (void)qv::resolve_quantity(symbols, m, text);

  static const qv::Json values = *qv::json_parse(
      R"({"inputs": {"T": {"value": 300.0, "unit": "K"}}, "outputs": {"y": {"value": [1, {"re": 1, "im": -0.0}], "unit": "1"}}})").value;
  (void)qv::fill_explanation_template(text, values);
  return 0;
}

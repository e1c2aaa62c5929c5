// The pack's documented questions read as templates, and a question matched against them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ask/ask.hpp"
#include "coerce/coerce.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// ---------------------------------------------------------------------------------------------
// Templates

struct SlotMode {
  struct Number {
    bool integer = false;
  };
  struct Percent {};
  struct UnitText {
    std::string unit;
    bool negated = false;
  };
  struct Unit {
    std::string unit;
  };
  struct ListElement {
    std::size_t index = 0;
    bool integer = false;
  };
  struct List {};
  struct ListText {
    bool bracketed = false;
  };
  std::variant<Number, Percent, UnitText, Unit, ListElement, List, ListText> mode;
};

struct SlotSource {
  struct Given {
    Json value;  // supplied unchanged whenever the template matches
  };
  struct Stated {
    SlotMode mode;
    std::size_t position = 0;  // index into the template
  };
  std::variant<Given, Stated> source;
};

struct ExampleSlot {
  std::string input;
  SlotSource source;
};

struct DocumentedExample {
  Tokens template_tokens;
  std::vector<bool> unit_word_flags;  // one per template token
  std::string outcome;              // the pack's word, passed on as written
  std::string key;                  // empty unless the outcome is "SOLVED"
  std::vector<ExampleSlot> slots;   // empty unless the outcome is "SOLVED"
  std::optional<std::string> target;
};

// ---------------------------------------------------------------------------------------------
// Matching

struct TokenRange {
  std::size_t start = 0;
  std::size_t end = 0;
};

using BoundInputs = std::vector<std::pair<std::string, RawInput>>;

// The question proper: courtesy and command words removed from the front (at least one token
// always stays after a removed phrase) and closing ".", "?", "!" from the end.
TokenRange strip_lead_in(const Tokens& tokens);
// A pack's documented-question record as a template: value positions become stated slots only
// when the record's checks confirm them. Nothing for a record that cannot serve.
std::optional<DocumentedExample> read_documented_examples(const Json& record, const Model& model);
// The values of the slots when the question has the example's words (values free in the slots).
std::optional<BoundInputs> match_documented_example(const DocumentedExample& example,
                                                    std::span<const Token> question);
// The inputs of a matched example that go to the solver as a text other than the question's words
// ("3e-320 M" as "3e-320 mol/L", a torr value in pascals): the symbol and the question's wording,
// which a refusal quotes. Only numbers below the float range go as texts from a unit slot.
std::vector<std::pair<std::string, std::string>> documented_written_inputs(const DocumentedExample& example,
                                                                           std::span<const Token> question,
                                                                           const BoundInputs& bound);
// Whether two documented values state the same input value (numbers to one part in a million).
bool slot_values_equal(const Json& expected, const Json& found, bool formula);
// JSON equality with objects compared as sets of keys and numbers by their written digits.
bool json_same(const Json& a, const Json& b);

}  // namespace qv::ask

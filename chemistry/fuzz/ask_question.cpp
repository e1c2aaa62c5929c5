// Any bytes as a question to the chemistry model and to the formula test pack (whose lexicon the
// formula reader reads), and read again as each capability the reader chose or offered: the reader
// answers with one AskResult object whose outcome is one of the outcome words, and tells what the
// question asks for, never crashing or hanging.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ask/ask.hpp"
#include "json/json.hpp"
#include "model/model.hpp"

namespace {

const qv::Model& formula_pack() {
  static const qv::Model model = [] {
    std::ifstream file(std::string(QV_TEST_DATA_DIR) + "/formula_pack.json");
    std::stringstream text;
    text << file.rdbuf();
    qv::PackLoad load = qv::load_pack(text.str());
    if (!load.ok()) std::abort();
    return std::move(*load.model);
  }();
  return model;
}

void check(const qv::Json& result) {
  if (!result.is_object()) std::abort();
  const qv::Json* outcome = result.find("outcome");
  if (!outcome || !outcome->is_string()) std::abort();
  const std::string_view word = outcome->as_string();
  const std::string_view words[] = {"SOLVED", "NEEDS_INPUT", "INVALID_INPUT", "OUT_OF_SCOPE", "AMBIGUOUS",
                                    "INTERNAL_ERROR", "UNRECOGNIZED_FORMAT"};
  bool known = false;
  for (std::string_view w : words) known = known || w == word;
  if (!known) std::abort();
  // A reading that is solved carries its answer; one that is not is never solved.
  const qv::Json* answer = result.find("answer");
  if (word == "SOLVED" && !answer) std::abort();
  if (result.find("needs") && answer) std::abort();
  (void)qv::json_parse(result.dump());
}

// The reasons come with an incomplete reading alone, and its message is theirs joined.
void check(const qv::ask::ReadAnswer& read) {
  check(read.result);
  const qv::Json* needs = read.result.find("needs");
  if (read.reasons.empty()) {
    if (needs && read.result.find("outcome")->as_string() == "NEEDS_INPUT") std::abort();
    return;
  }
  if (!needs) std::abort();
  std::vector<std::string> texts;
  for (const qv::ask::AskReason& reason : read.reasons) texts.push_back(reason.text);
  const qv::Json* name = read.result.find("name");
  const qv::Json* message = read.result.find("message");
  if (!name || !name->is_string() || !message || !message->is_string() ||
      qv::ask::incomplete_reading_message(name->as_string(), texts) != message->as_string())
    std::abort();
}

// The question read as each capability the reader chose or offered, as an offered reading's link
// reads it.
void check_readings(std::string_view question, const qv::Model& model) {
  const qv::ask::ReadAnswer read = qv::ask::read_question_with_reasons(question, model);
  check(read);
  std::vector<std::string> keys;
  if (const qv::Json* capability = read.result.find("capability"); capability && capability->is_string())
    keys.push_back(capability->as_string());
  if (const qv::Json* alternatives = read.result.find("alternatives"); alternatives && alternatives->is_array()) {
    for (const qv::Json& alternative : alternatives->as_array())
      if (const qv::Json* key = alternative.find("capability"); key && key->is_string()) keys.push_back(key->as_string());
  }
  for (const std::string& key : keys) check(qv::ask::read_question_as(question, model, key));
  // What the asking words ask for, and whether each reading's capability gives it, as routing asks.
  if (const std::optional<qv::ask::AskedQuantity> asked = qv::ask::asked_quantity(question, model)) {
    for (const std::string& key : keys) {
      if (const qv::Procedure* procedure = qv::find_procedure(model.procedures, key))
        (void)qv::ask::gives_asked_quantity(model, *procedure, *asked);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view question(reinterpret_cast<const char*>(data), size);
  check_readings(question, chem::chemistry_model());
  check_readings(question, formula_pack());
  return 0;
}

// The AskResult object: its failure and reading forms and the entries they share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/readings_internal.hpp"
#include "coerce/coerce.hpp"
#include "engine/engine.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// ---------------------------------------------------------------------------------------------
// The failure and reading forms

// The failure form. The word form carries a documented question's outcome as the pack writes it.
Json ask_failure(Outcome outcome, std::string_view message);
Json ask_failure(std::string_view outcome, std::string_view message);
// The reading form: the request, then NEEDS_INPUT with what is missing, or the solved answer.
Json build_ask_answer(const Model& model, const Reading& reading, std::string_view how, const Json& alternatives);
// The reasons of an incomplete reading, in the order its message gives them.
std::vector<AskReason> reading_reasons(const Reading& reading);
Json alternatives_json(const Model& model, const std::vector<std::string>& keys);

// ---------------------------------------------------------------------------------------------
// Entries

Json words_to_json(const std::vector<std::string>& texts);
void optional_text_entry(Json& object, std::string_view key, const std::optional<std::string>& text);
// Removes "answer"; the last member takes its place.
std::optional<Json> take_answer_entry(Json& object);

}  // namespace qv::ask

// Which output of a procedure a question asks for: by the head word of the asked quantity, or,
// when the question names no quantity, by the words of its asking sentence.
#include <algorithm>
#include <array>
#include <string_view>

#include "ask/question_words_internal.hpp"
#include "ask/readings_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

WordSet output_word_set(const OutputSpec& output) {
  WordSet set = content_word_set(output.meaning);
  const std::string symbol = text::lower_case(output.symbol);  // the pieces below point into it
  for (std::string_view piece : split_at(symbol, '_'))
    if (!piece.empty()) set.insert(normalize_token(piece));
  return set;
}

namespace {

// An output's words, and its whole symbol as one word ("k_a" beside "k" and "a").
WordSet output_words_with_symbol(const OutputSpec& output) {
  WordSet set = output_word_set(output);
  set.insert(normalize_token(text::lower_case(output.symbol)));
  return set;
}

std::optional<std::string> primary_or_only(const Procedure& procedure) {
  for (const OutputSpec& o : procedure.outputs)
    if (o.symbol == procedure.primary) return o.symbol;
  if (procedure.outputs.size() == 1) return procedure.outputs.front().symbol;
  return std::nullopt;
}

// The suffixes of an output that gives another output's quantity in customary units ("V_L" beside
// "V") or per mole ("E_molar" beside "E", the energy of a photon): the two are one result, and a
// question that names the quantity asks for the plain one.
constexpr auto kCustomarySuffixes = std::to_array<std::string_view>({
    "_L", "_C", "_atm", "_kJ", "_molL", "_mL", "_nm", "_g", "_eV", "_cm", "_molar"});

bool customary_twin_of(const std::string& symbol, const std::string& plain) {
  return std::any_of(kCustomarySuffixes.begin(), kCustomarySuffixes.end(), [&](std::string_view suffix) {
    return symbol.size() == plain.size() + suffix.size() && symbol.starts_with(plain) && symbol.ends_with(suffix);
  });
}

// Among outputs of equal score, the one left when every customary twin of another is set aside.
std::optional<std::size_t> plain_of_twins(const Procedure& procedure, const std::vector<std::size_t>& tied) {
  std::optional<std::size_t> plain;
  for (std::size_t k : tied) {
    const std::string& symbol = procedure.outputs[k].symbol;
    const bool twin = std::any_of(tied.begin(), tied.end(), [&](std::size_t other) {
      return other != k && customary_twin_of(symbol, procedure.outputs[other].symbol);
    });
    if (twin) continue;
    if (plain) return std::nullopt;
    plain = k;
  }
  return plain;
}

std::optional<std::string> by_head_form(const Procedure& procedure, const std::vector<std::string>& forms,
                                        const std::string& head) {
  std::vector<std::size_t> candidates = output_named_by(procedure.outputs, head);
  if (candidates.empty())
    for (std::size_t k = 0; k < procedure.outputs.size(); ++k) candidates.push_back(k);
  std::vector<std::size_t> best;  // the candidates of the highest score
  std::size_t best_score = 0;
  for (std::size_t k : candidates) {
    const WordSet words = output_words_with_symbol(procedure.outputs[k]);
    if (!words.contains(head)) continue;
    const auto score = static_cast<std::size_t>(
        std::count_if(forms.begin(), forms.end(), [&](const std::string& f) { return words.contains(f); }));
    if (best.empty() || score > best_score) {
      best = {k}, best_score = score;
    } else if (score == best_score) {
      best.push_back(k);
    }
  }
  if (!best.empty()) {
    if (best.size() == 1) return procedure.outputs[best.front()].symbol;
    if (const std::optional<std::size_t> plain = plain_of_twins(procedure, best)) return procedure.outputs[*plain].symbol;
    return std::nullopt;
  }
  const std::optional<std::string> name_head = meaning_head_word(procedure.name);
  if (!name_head || *name_head != head || procedure.outputs.empty()) return std::nullopt;
  return primary_or_only(procedure);
}

std::optional<std::string> by_question_verb(const Procedure& procedure, const Tokens& tokens) {
  if (procedure.outputs.empty()) return std::nullopt;
  const VerbRange range = last_question_verb(tokens);
  WordSet asked;
  for (std::size_t k = range.verb; k < range.end && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    std::string w = normalize_token(without_apostrophes(tokens[k].lower));
    if (!is_stop_word(w) && !is_data_list_noun(w)) asked.insert(std::move(w));
  }
  std::vector<std::pair<std::size_t, std::size_t>> scores;  // (score, output)
  for (std::size_t k = 0; k < procedure.outputs.size(); ++k) {
    const OutputSpec& o = procedure.outputs[k];
    std::vector<std::string> meaning = content_words(o.meaning);
    WordSet words(std::make_move_iterator(meaning.begin()), std::make_move_iterator(meaning.end()));
    words.insert(normalize_token(text::lower_case(o.symbol)));
    scores.emplace_back(count_shared_words(asked, words), k);
  }
  if (scores.size() == 1) {
    if (scores[0].first > 0) return procedure.outputs[0].symbol;
    return std::nullopt;
  }
  std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  if (scores[0].first > 0 && scores[0].first > scores[1].first) return procedure.outputs[scores[0].second].symbol;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> find_asked_output(const Procedure& procedure, const Tokens& tokens) {
  std::vector<std::string> forms;
  for (const std::string& word : asked_quantity_words(tokens)) {
    forms.push_back(normalize_token(word));
    if (word.find('-') == std::string::npos) continue;
    for (std::string_view piece : split_at(word, '-'))
      if (!piece.empty()) forms.push_back(normalize_token(piece));
  }
  std::optional<std::string> head;
  if (forms.size() == 1) {
    head = forms.front();
  } else {
    for (auto it = forms.rbegin(); it != forms.rend() && !head; ++it)
      if (char_count(*it) >= 2) head = *it;
  }
  if (head) return by_head_form(procedure, forms, *head);
  return by_question_verb(procedure, tokens);
}

}  // namespace qv::ask

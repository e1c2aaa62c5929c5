// The formula reader: a question read for the formula capabilities of a model, through the model's
// phrase lexicon. The asked quantity is found by a label phrase; stated numbers go on the other
// symbols by their units and the words around them; the wording may imply values; everything that
// changes the meaning in a way this reader does not read becomes a note.
#include <algorithm>
#include <map>
#include <set>

#include "ask/question_words_internal.hpp"
#include "ask/readings_internal.hpp"
#include "ask/search_index_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "num/float_text.hpp"

namespace qv::ask {

namespace {

// Only the first 40 hits are tried, counted whether or not they give a reading, so a formula
// ranked lower is not considered however well its symbols would fit.
constexpr std::size_t kFormulaCandidates = 40;
constexpr float kFormulaRatio = 1.25f;
// Counted in bytes of the phrase. Shorter phrases have to match a whole word, because a short stem
// would begin too many unrelated words.
constexpr std::size_t kPrefixStem = 6;

using Words = std::vector<std::string>;

// The phrase has to appear as consecutive words in the same order. The empty check matters:
// std::search finds an empty range at the start, so an empty phrase would otherwise count as
// present in any non-empty question.
bool occurs(const Words& phrase, const Words& words) {
  return !phrase.empty() && std::search(words.begin(), words.end(), phrase.begin(), phrase.end()) != words.end();
}

// A one-word phrase of at least six bytes is also a stem of the question's words ("decelerat").
bool occurs_or_stem(const Words& phrase, const Words& words) {
  if (occurs(phrase, words)) return true;
  if (phrase.size() != 1 || phrase[0].size() < kPrefixStem) return false;
  // The phrase must begin the word, so "decelerat" accepts "decelerates" and "decelerating" but
  // not a word that merely contains it.
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return w.starts_with(phrase[0]); });
}

// A missing member, or one that is not an array, reads as an empty list, so callers can loop
// without checks. The result is a reference into the model or to the static empty array, so it
// must not outlive the model.
const Json::Array& terms_array(const Model& model, std::string_view member) {
  static const Json::Array empty;
  const Json* value = model.terms.is_object() ? model.terms.find(member) : nullptr;
  return value && value->is_array() ? value->as_array() : empty;
}

// An absent key, a non-string value and an object of the wrong type all give the empty string;
// callers treat that as "not given".
std::string text_member(const Json& object, std::string_view key) {
  const Json* value = object.is_object() ? object.find(key) : nullptr;
  return value && value->is_string() ? value->as_string() : std::string();
}

// One number of the question, ready to be put on a symbol. The text is the number as written, or
// the quantity text with its unit when a unit follows. Without a unit, dim keeps its default, so
// the number can only go on a kind whose dimension equals that default.
struct FormulaStated {
  std::string text;
  std::array<Rational, kDimensionCount> dim{};
  std::vector<ContextWord> context;
};

// The words of the label phrase are kept with the label so that they can be subtracted from the
// asked words afterwards; what is left over may become a doubt.
struct AskedLabel {
  PhraseLabel label;
  Words words;
};

// Holds references to the model, index and tokens, so it must not outlive them. The members are
// filled by a single call of read and are not reset, so a second call would repeat notes and
// stated values.
class FormulaReader {
 public:
  FormulaReader(const Model& model, const SearchIndex& index, const Tokens& tokens)
      : model_(model), index_(index), tokens_(tokens), words_(split_hyphenated_words(tokens)) {}

  // The order is binding. Tags derived from kinds need the stated values, and candidates need the
  // tags, the label and the finished notes, which are copied into the doubts of each reading.
  std::vector<Reading> read(const std::vector<SearchHit>& hits, std::vector<std::string>& notes) {
    wording_notes();
    stated_values();
    tags();
    for (const std::string& tag : terms_texts("role_default_tags"))
      if (tags_.contains(tag)) notes_.push_back("the wording sets which state a stated quantity belongs to");
    asked_words();
    std::vector<Reading> readings;
    for (std::size_t k = 0; k < hits.size() && k < kFormulaCandidates; ++k) {
      if (std::optional<Reading> r = read_candidate(hits[k])) readings.push_back(std::move(*r));
    }
    // Added after the loop, and no reading misses it: without a label read_candidate returns
    // nothing, so the list of readings is empty here.
    if (!label_) notes_.push_back("the asked quantity is not named");
    // Replaces whatever the caller's list held. The notes are handed over even when no candidate
    // gave a reading.
    notes = notes_;
    return readings;
  }

 private:
  const Model& model_;
  const SearchIndex& index_;
  const Tokens& tokens_;
  Words words_;
  std::vector<std::string> notes_;
  std::vector<FormulaStated> stated_;
  std::set<std::string> tags_;
  WordSet asked_set_;
  std::optional<AskedLabel> label_;
  std::vector<std::string> extra_asked_;

  std::vector<std::string> terms_texts(std::string_view member) const {
    std::vector<std::string> texts;
    for (const Json& t : terms_array(model_, member))
      if (t.is_string()) texts.push_back(t.as_string());
    return texts;
  }

  void wording_notes() {
    for (const std::string& phrase : terms_texts("unsupported"))
      if (occurs(identifier_phrase_words(phrase), words_)) notes_.push_back("the wording '" + phrase + "' is not read by this reader");
    // These two lists also match by stem, while the "unsupported" phrases above need whole words.
    for (std::string_view member : {"sign", "refine"})
      for (const std::string& phrase : terms_texts(member))
        if (occurs_or_stem(identifier_phrase_words(phrase), words_))
          notes_.push_back("the wording '" + phrase + "' is not read by this reader");
  }

  void stated_values() {
    for (std::size_t p = 0; p < tokens_.size(); ++p) {
      const Token& t = tokens_[p];
      if (t.kind == TokenKind::List) {
        notes_.push_back("a list of values");
        continue;
      }
      // A number right after "^" is an exponent and not a value of its own, so it must not claim
      // an input symbol.
      if (t.kind != TokenKind::Number || (p > 0 && tokens_[p - 1].written == "^")) continue;
      FormulaStated s;
      s.text = t.written;
      std::size_t span = 0;
      if (std::optional<UnitReading> unit = read_unit_words(tokens_, p)) {
        s.text = stated_quantity_text(t, *unit);
        s.dim = unit->unit.exponents;
        span = unit->token_count;
      }
      // The span lets the context lookup know how many unit tokens follow the number; it is 0 when
      // no unit was read.
      s.context = content_words_before(tokens_, p, span);
      stated_.push_back(std::move(s));
      // Steps over the unit's tokens so that a number inside the unit is not taken as another
      // stated value. With a two-token unit, p moves by 2 here and by 1 in the loop header.
      p += span;
    }
  }

  // Tags come from two sources: phrases found in the question, and the mere presence of a stated
  // value with the dimension of a listed kind. They later decide which formulas are excluded,
  // which get a doubt and which defaults hold.
  void tags() {
    for (const Json& entry : terms_array(model_, "context")) {
      const std::string phrase = text_member(entry, "phrase");
      if (!phrase.empty() && occurs(identifier_phrase_words(phrase), words_)) tags_.insert(text_member(entry, "tag"));
    }
    const Json* kind_tags = model_.terms.is_object() ? model_.terms.find("kind_tags") : nullptr;
    if (!kind_tags || !kind_tags->is_object()) return;
    for (const Json::Member& m : kind_tags->as_object()) {
      const auto kind = model_.kinds.find(m.first);
      // Dimensionless kinds are skipped, since a bare number such as a count would otherwise set
      // their tag.
      if (kind == model_.kinds.end() || is_dimensionless(kind->second.dim) || !m.second.is_string()) continue;
      if (std::any_of(stated_.begin(), stated_.end(), [&](const FormulaStated& s) { return s.dim == kind->second.dim; }))
        tags_.insert(m.second.as_string());
    }
  }

  // The longest label phrase within the asked words wins. Two phrases of that same length that
  // differ in kind or role leave the question without a label, which rules out each candidate.
  void asked_words() {
    Words asked;
    const VerbRange range = last_question_verb(tokens_);
    if (range.verb < tokens_.size() && tokens_[range.verb].lower == "how") asked.push_back("how");
    for (const std::string& w : asked_quantity_words(tokens_))
      for (std::string_view piece : split_at(w, '-'))
        if (!piece.empty()) asked.emplace_back(piece);
    for (const std::string& w : asked) {
      std::string n = normalize_token(w);
      if (!is_stop_word(n)) asked_set_.insert(std::move(n));
    }
    // Sorted copy, so that the result does not depend on the container's order: among equally long
    // phrases with the same kind and role, the first in this order supplies the label words.
    std::vector<std::pair<std::string, PhraseLabel>> labels(model_.labels.begin(), model_.labels.end());
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) {
      return std::tie(a.first, a.second.kind, a.second.role) < std::tie(b.first, b.second.kind, b.second.role);
    });
    std::size_t best = 0;
    bool tie = false;
    for (const auto& [phrase, label] : labels) {
      Words words = identifier_phrase_words(phrase);
      const std::size_t n = words.size();
      if (n == 0 || n < best || !occurs(words, asked)) continue;
      if (n > best) {
        best = n;
        label_ = AskedLabel{label, std::move(words)};
        // A longer phrase settles an earlier tie. If two one-word phrases disagree and a two-word
        // phrase then matches, the two-word label stands.
        tie = false;
      } else if (label.kind != label_->label.kind || label.role != label_->label.role) {
        tie = true;
      }
    }
    if (tie) label_.reset();
    WordSet label_words;
    if (label_)
      for (const std::string& w : label_->words) label_words.insert(normalize_token(w));
    for (const std::string& w : asked_set_)
      if (!label_words.contains(w) && w != "how") extra_asked_.push_back(w);
    // asked_word_doubt reports only the first word that does not fit, so the order has to be fixed
    // for the same question to give the same doubt.
    std::sort(extra_asked_.begin(), extra_asked_.end());
  }

  // A "plain" label accepts a symbol of any role; any other label role has to be equal. The
  // relation is one-way: a "plain" symbol does not satisfy a more specific label.
  bool role_matches(const std::string& label_role, const std::string& symbol_role) const {
    return label_role == "plain" || label_role == symbol_role;
  }

  // Nothing is returned when the formula cannot answer the question: no matching relation, no
  // clear target, an excluded tag, or a stated value without a place. Weaker problems stay in the
  // reading as doubts or needs.
  std::optional<Reading> read_candidate(const SearchHit& hit) {
    const IndexEntry& entry = index_.entries.at(hit.entry);
    const auto formula = std::find_if(model_.relations.begin(), model_.relations.end(),
                                      [&](const Relation& r) { return r.key == entry.key; });
    if (formula == model_.relations.end() || !label_) return std::nullopt;
    const SymbolSpec* target = choose_target(*formula);
    if (!target) return std::nullopt;

    Reading reading;
    reading.key = formula->key;
    reading.target = target->name;
    reading.score = hit.score;
    // A required tag that is absent only adds a doubt, whereas an excluded tag that is present
    // rejects the formula.
    for (const std::string& tag : formula->requires_tags)
      if (!tags_.contains(tag)) reading.doubts.push_back("the situation '" + underscores_as_spaces(tag) + "' is not stated");
    if (std::any_of(formula->excludes.begin(), formula->excludes.end(), [&](const std::string& t) { return tags_.contains(t); }))
      return std::nullopt;

    std::vector<const SymbolSpec*> inputs;
    for (const SymbolSpec& s : formula->symbols)
      if (s.name != target->name) inputs.push_back(&s);
    std::map<std::string, std::string> values;
    // Stated values are placed before implied ones, because implied_values fills only symbols that
    // are still free.
    if (!place_stated(inputs, values)) return std::nullopt;
    implied_values(inputs, values);

    for (const SymbolSpec* s : inputs) {
      if (values.contains(s->name)) continue;
      // True when the symbol's default may be used: there is one, and none of its "unless" tags is
      // set. A symbol with no value and no usable default is listed in needs.
      const bool lifted = s->default_value && std::none_of(s->default_value->unless.begin(), s->default_value->unless.end(),
                                                           [&](const std::string& t) { return tags_.contains(t); });
      if (!lifted) reading.needs.push_back(s->name);
    }
    for (const SymbolSpec& s : formula->symbols)
      if (const auto v = values.find(s.name); v != values.end()) reading.inputs.emplace_back(s.name, RawInput::text(v->second));
    reading.doubts.insert(reading.doubts.end(), notes_.begin(), notes_.end());
    asked_word_doubt(*target, reading);
    return reading;
  }

  // Requires a label, which read_candidate checks first. A single symbol of the right kind and
  // role is taken as it is. Among several, the words shared with the description decide, and the
  // best count must be above zero and unshared: counts 2 and 1 choose the first, while 1 and 1 or
  // 0 and 0 choose none.
  const SymbolSpec* choose_target(const Relation& formula) const {
    std::vector<const SymbolSpec*> matching;
    for (const SymbolSpec& s : formula.symbols)
      if (s.kind == label_->label.kind && role_matches(label_->label.role, s.role)) matching.push_back(&s);
    if (matching.empty()) return nullptr;
    if (matching.size() == 1) return matching.front();
    std::vector<std::pair<std::size_t, const SymbolSpec*>> counted;
    for (const SymbolSpec* s : matching) counted.emplace_back(count_shared_words(asked_set_, content_word_set(s->desc)), s);
    std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (counted[0].first == 0 || counted[0].first == counted[1].first) return nullptr;
    return counted[0].second;
  }

  // Words that speak for this symbol near a number: its description plus every label phrase with
  // exactly its kind and role. Here "plain" is not a wildcard as it is in role_matches.
  WordSet symbol_words(const SymbolSpec& s) const {
    WordSet words = content_word_set(s.desc);
    for (const auto& [phrase, label] : model_.labels)
      if (label.kind == s.kind && label.role == s.role)
        for (std::string& w : content_words(phrase)) words.insert(std::move(w));
    return words;
  }

  const QuantityKind* kind_of(const SymbolSpec& s) const {
    const auto it = model_.kinds.find(s.kind);
    return it == model_.kinds.end() ? nullptr : &it->second;
  }

  // Every stated value on one input symbol, or no reading.
  bool place_stated(const std::vector<const SymbolSpec*>& inputs, std::map<std::string, std::string>& values) const {
    // Builds a table with one row per stated value and one column per input; a column of another
    // dimension keeps the score 0.
    std::vector<WordSet> words;
    for (const SymbolSpec* s : inputs) words.push_back(symbol_words(*s));
    std::vector<std::vector<float>> scores;
    for (const FormulaStated& v : stated_) {
      std::vector<float> row(inputs.size(), 0.0f);
      std::size_t fitting = 0;
      for (const SymbolSpec* s : inputs)
        if (const QuantityKind* k = kind_of(*s); k && k->dim == v.dim) ++fitting;
      for (std::size_t c = 0; c < inputs.size(); ++c) {
        const QuantityKind* k = kind_of(*inputs[c]);
        if (!k || k->dim != v.dim) continue;
        // The extra 1.0 goes to a value whose dimension fits just one input, so that the unit
        // alone can place it. A value sharing no words with that input scores 0 + 1; with two
        // fitting inputs, the words alone must tell them apart.
        row[c] = overlap_score(v.context, words[c], index_.idf) + (fitting == 1 ? 1.0f : 0.0f);
      }
      scores.push_back(std::move(row));
    }
    if (stated_.empty()) return true;
    if (inputs.empty()) return false;
    const SlotMatching matching = greedy_slot_matching(scores, kFormulaRatio);
    // One unplaced value rejects the formula, since a reading that ignored a number of the
    // question would answer something else.
    if (!matching.open_rows.empty()) return false;
    for (const auto& [row, column] : matching.pairs) values[inputs[column]->name] = stated_[row].text;
    return true;
  }

  // Each implied entry fills at most one input, the first free one in symbol order with exactly
  // its kind and role. Stated values are not overwritten, and a second entry of the same kind and
  // role goes on to the next free symbol.
  void implied_values(const std::vector<const SymbolSpec*>& inputs, std::map<std::string, std::string>& values) const {
    for (const Json& entry : terms_array(model_, "implied")) {
      const std::string phrase = text_member(entry, "phrase");
      if (phrase.empty() || !occurs(identifier_phrase_words(phrase), words_)) continue;
      const std::string kind = text_member(entry, "kind");
      std::string role = text_member(entry, "role");
      if (role.empty()) role = "plain";
      const Json* value = entry.find("value");
      const std::optional<double> x = value ? value->as_double() : std::nullopt;
      // An entry without a usable number is skipped; zero is a usable value, because the test is
      // on the optional and not on the number.
      if (!x) continue;
      for (const SymbolSpec* s : inputs) {
        if (s->kind != kind || s->role != role || values.contains(s->name)) continue;
        values[s->name] = float_repr(*x) + " " + text_member(entry, "unit");
        break;
      }
    }
  }

  // Asked words beyond the label should be explained by the target's description, kind or role,
  // where a kind is split at "_" into words. The first that is not gives one doubt and ends the
  // check.
  void asked_word_doubt(const SymbolSpec& target, Reading& reading) const {
    WordSet words = content_word_set(target.desc);
    for (const std::string& text : {target.kind, target.role})
      for (std::string_view part : split_at(text, '_')) words.insert(normalize_token(part));
    for (const std::string& w : extra_asked_) {
      if (words.contains(w) || is_data_list_noun(w)) continue;
      reading.doubts.push_back("the asked '" + w + "' is not part of " + target.desc);
      return;
    }
  }
};

}  // namespace

// A new reader is built for each call, so nothing carries over from one question to the next.
std::vector<Reading> read_formula_candidates(const Model& model, const SearchIndex& index, const Tokens& tokens,
                                             const std::vector<SearchHit>& hits, std::vector<std::string>& notes) {
  return FormulaReader(model, index, tokens).read(hits, notes);
}

}  // namespace qv::ask

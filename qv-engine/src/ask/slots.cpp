// Placing the values stated in a question on a capability's inputs: the words around each value,
// the words of each input, and a one-to-one matching that accepts only clear winners.
#include <algorithm>
#include <cmath>

#include "ask/slots_internal.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

// Turns the words near a stated value into evidence for which input the value fills. Context
// tokens are gathered outward from the value, weighted by side and nearness, and scored against
// the word set built from an input's meaning and symbol. The resulting table of scores goes to a
// greedy matcher that pairs a row with a column only when no rival comes close, and reports the
// rest as open. The filters and lookups return pointers into the caller's vectors, so those
// vectors must outlive the results and stay unchanged.
bool ends_context(const Token& t) {
  if (t.kind == TokenKind::Number || t.kind == TokenKind::List) return true;
  if (t.kind == TokenKind::Punct) {
    return t.written == "." || t.written == "?" || t.written == "!" || t.written == ";" || t.written == ",";
  }
  return t.lower == "and";
}

namespace {

void add_context_words(std::vector<ContextWord>& out, const Token& t, float weight) {
  // Every piece of a hyphenated word carries the full weight, so a two-part word can add twice as
  // much evidence as a plain one.
  for (std::string_view piece : split_at(t.lower, '-')) {
    std::string w = normalize_token(without_apostrophes(piece));
    if (!is_stop_word(w)) out.push_back({std::move(w), weight});
  }
}

std::vector<const InputSpec*> open_inputs(const std::vector<InputSpec>& inputs, const WordSet& filled,
                                          std::initializer_list<InputType> types) {
  std::vector<const InputSpec*> open;
  for (const InputSpec& in : inputs) {
    // An input is kept when its type is one of `types` and its symbol is not in `filled`; the
    // order of `inputs` is preserved.
    if (std::find(types.begin(), types.end(), in.type.tag()) == types.end()) continue;
    if (!filled.contains(in.symbol)) open.push_back(&in);
  }
  return open;
}

}  // namespace

ContextTokens context_tokens(const Tokens& tokens, std::size_t position, std::size_t extra) {
  ContextTokens out;
  // `k` is lowered inside the body, after the test for zero, so the unsigned index cannot wrap.
  // Tokens that are neither words nor ends are stepped over without using up one of the six
  // places.
  for (std::size_t k = position; k > 0 && out.before.size() < 6;) {
    const Token& t = tokens[--k];
    if (ends_context(t)) break;
    if (t.kind == TokenKind::Word) out.before.push_back(k);
  }
  // The value occupies `position` through `position + extra`, so the walk starts one past that.
  for (std::size_t k = position + extra + 1; k < tokens.size() && out.after.size() < 3; ++k) {
    const Token& t = tokens[k];
    if (ends_context(t)) break;
    if (t.kind == TokenKind::Word) out.after.push_back(k);
  }
  return out;
}

std::vector<ContextWord> content_words_before(const Tokens& tokens, std::size_t position, std::size_t extra,
                                              TokenSpan skipped, bool into_parentheses,
                                              const std::vector<bool>* left_out) {
  std::vector<ContextWord> out;
  ContextTokens context = context_tokens(tokens, position, extra);
  const auto in_skipped = [&](std::size_t k) {
    return (k >= skipped.first && k < skipped.end) || (left_out && k < left_out->size() && (*left_out)[k]);
  };
  // Removal comes after the limits of six and three were applied, so a removed word is not
  // replaced by one farther away. The words left do move up a place and take the weight of that
  // place.
  std::erase_if(context.before, in_skipped);
  std::erase_if(context.after, in_skipped);
  // Places are counted before stop words are dropped: a stop word right before the value uses up
  // one of the two 1.0 places.
  for (std::size_t i = 0; i < context.before.size(); ++i)
    add_context_words(out, tokens[context.before[i]], i < 2 ? 1.0f : 0.8f);
  for (std::size_t i = 0, k = position + extra + 1; i < context.after.size(); ++i) {
    // `k` carries on from one context word to the next, so every token after the value is checked
    // for "(" up to the word being added. On a hit, the words already collected are still
    // returned.
    for (; !into_parentheses && k < context.after[i]; ++k)
      if (tokens[k].written == "(") return out;
    add_context_words(out, tokens[context.after[i]], i == 0 ? 1.5f : 0.5f);
  }
  return out;
}

// Symbol pieces join the words of the meaning, so "T_initial" also offers its two normalized
// pieces.
WordSet split_identifier_words(const InputSpec& input) {
  WordSet set;
  for (std::string& w : content_words(input.meaning)) set.insert(std::move(w));
  const std::string symbol = text::lower_case(input.symbol);
  for (std::string_view piece : split_at(symbol, '_'))
    if (!piece.empty()) set.insert(normalize_token(piece));
  return set;
}

float overlap_score(const std::vector<ContextWord>& context, const WordSet& words,
                    const std::unordered_map<std::string, float>& factors) {
  if (context.empty() || words.empty()) return 0.0f;
  float score = 0.0f;
  WordSet counted;
  for (const ContextWord& c : context) {
    // A repeated word counts once, at the weight of its first entry. Words before the value are
    // listed first, so one standing on both sides keeps its weight from before, not the 1.5.
    if (!words.contains(c.word) || !counted.insert(c.word).second) continue;
    float f = 1.0f;
    if (const auto it = factors.find(c.word); it != factors.end()) {
      // NaN is tested first because `std::max` would pass it through here. With the floor of 0.5,
      // weights 1.0 and 0.8 with factors 2.0 and 0.1 give 2.0 + 0.4 = 2.4.
      f = std::isnan(it->second) ? 0.5f : std::max(it->second, 0.5f);
    }
    score += c.weight * f;
  }
  return score;
}

SlotMatching greedy_slot_matching(const std::vector<std::vector<float>>& scores, float ratio) {
  SlotMatching result;
  const std::size_t rows = scores.size();
  // The first row sets the width: shorter rows read as 0 in the missing cells, and extra cells of
  // longer rows are ignored.
  const std::size_t columns = rows == 0 ? 0 : scores[0].size();
  enum class State : std::uint8_t { Open, Blocked, Closed };
  std::vector<State> row_state(rows, State::Open);
  std::vector<State> column_state(columns, State::Open);
  const auto cell = [&](std::size_t r, std::size_t c) { return c < scores[r].size() ? scores[r][c] : 0.0f; };
  if (rows > 0 && columns > 0) {
    // Each pass blocks or closes a row or a column, so `rows + columns` passes are enough.
    for (std::size_t pass = 0; pass < rows + columns; ++pass) {
      bool found = false;
      std::size_t br = 0;
      std::size_t bc = 0;
      float best = 0.0f;
      for (std::size_t r = 0; r < rows; ++r) {
        if (row_state[r] != State::Open) continue;
        for (std::size_t c = 0; c < columns; ++c) {
          if (column_state[c] != State::Open) continue;
          const float s = cell(r, c);
          // NaN, zero and negative scores fail this test and are never picked. On a tie the lowest
          // row, then the lowest column, wins.
          if (s > 0.0f && (!found || s > best)) found = true, best = s, br = r, bc = c;
        }
      }
      if (!found) break;
      // Rivals are taken from all columns, and below from all rows, including those blocked or
      // closed. With a ratio above 1 and finite scores, a row therefore never falls back to its
      // second choice.
      float row_other = 0.0f;
      for (std::size_t c = 0; c < columns; ++c)
        if (c != bc && !std::isnan(cell(br, c))) row_other = std::max(row_other, cell(br, c));
      float column_other = 0.0f;
      for (std::size_t r = 0; r < rows; ++r)
        if (r != br && !std::isnan(cell(r, bc))) column_other = std::max(column_other, cell(r, bc));
      // With a ratio of 1.5, a best of 3.0 beside 2.5 is blocked, since 3.75 > 3.0; beside 2.0 it
      // passes, since 3.0 is not greater.
      if (ratio * row_other > best) {
        row_state[br] = State::Blocked;
      } else if (ratio * column_other > best) {
        column_state[bc] = State::Blocked;
      } else {
        result.pairs.emplace_back(br, bc);
        row_state[br] = State::Closed;
        column_state[bc] = State::Closed;
      }
    }
  }
  // Blocked rows and rows without a positive score are both reported as open; the same holds for
  // columns.
  for (std::size_t r = 0; r < rows; ++r)
    if (row_state[r] != State::Closed) result.open_rows.push_back(r);
  for (std::size_t c = 0; c < columns; ++c)
    if (column_state[c] != State::Closed) result.open_columns.push_back(c);
  return result;
}

std::vector<const InputSpec*> list_input_filter(const std::vector<InputSpec>& inputs, const WordSet& filled) {
  return open_inputs(inputs, filled, {InputType::Vector, InputType::Matrix, InputType::Edges});
}

std::vector<const InputSpec*> numeric_input_filter(const std::vector<InputSpec>& inputs, const WordSet& filled) {
  return open_inputs(inputs, filled, {InputType::Number, InputType::Integer});
}

std::vector<const InputSpec*> choice_input_filter(const std::vector<InputSpec>& inputs, const WordSet& filled) {
  return open_inputs(inputs, filled, {InputType::Choice});
}

const InputSpec* input_with_symbol(const std::vector<InputSpec>& inputs, std::string_view symbol) {
  // The comparison is exact, including case, and the first match wins.
  const auto in = std::find_if(inputs.begin(), inputs.end(), [&](const InputSpec& i) { return i.symbol == symbol; });
  return in == inputs.end() ? nullptr : &*in;
}

const InputSpec* input_named_by(const std::vector<InputSpec>& inputs, const Token& t) {
  if (t.kind != TokenKind::Word) return nullptr;
  // "ΔG°": a symbol of a change as the model writes it ("dG").
  const std::string delta = t.lower.starts_with("\u03B4") ? normalize_token(t.lower) : std::string();
  // Case is ignored here, so symbols differing only in case both match and the earlier input is
  // returned.
  const auto in = std::find_if(inputs.begin(), inputs.end(), [&](const InputSpec& i) {
    const std::string symbol = text::lower_case(i.symbol);
    return symbol == t.lower || (!delta.empty() && symbol == delta);
  });
  return in == inputs.end() ? nullptr : &*in;
}

const OutputSpec* output_with_symbol(const std::vector<OutputSpec>& outputs, std::string_view symbol) {
  const auto out = std::find_if(outputs.begin(), outputs.end(), [&](const OutputSpec& o) { return o.symbol == symbol; });
  return out == outputs.end() ? nullptr : &*out;
}

// Order and repeats are kept, and stop words are not filtered out.
std::vector<std::string> split_hyphenated_words(const Tokens& tokens) {
  std::vector<std::string> words;
  for (const Token& t : tokens) {
    if (t.kind != TokenKind::Word) continue;
    for (std::string_view piece : split_at(t.lower, '-')) {
      std::string w = without_apostrophes(piece);
      if (!w.empty()) words.push_back(std::move(w));
    }
  }
  return words;
}

std::vector<std::string> identifier_phrase_words(std::string_view text) {
  std::string lowered = text::lower_case(text);
  std::replace(lowered.begin(), lowered.end(), '-', ' ');
  std::replace(lowered.begin(), lowered.end(), '_', ' ');
  return split_hyphenated_words(tokenize_text(lowered));
}

std::size_t count_shared_words(const WordSet& a, const WordSet& b) {
  std::size_t n = 0;
  for (const std::string& w : a) n += b.contains(w) ? 1 : 0;
  return n;
}

std::vector<std::string> words_not_in(const WordSet& a, const WordSet& b) {
  std::vector<std::string> out;
  // "how" is left out of the result even when `b` lacks it.
  for (const std::string& w : a)
    if (!b.contains(w) && w != "how") out.push_back(w);
  return out;
}

std::vector<std::string> split_normalized_words(std::string_view text, char separator) {
  std::vector<std::string> out;
  // Unlike the symbol pieces of an input's word set, empty pieces are not filtered here.
  for (std::string_view piece : split_at(text, separator)) out.push_back(normalize_token(piece));
  return out;
}

}  // namespace qv::ask

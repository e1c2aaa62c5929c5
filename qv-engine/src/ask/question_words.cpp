// The asked quantity of a question, its key words, and the outputs those words name.
#include <algorithm>
#include <array>

#include "ask/question_words_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

// The words that anchor the reading of a question: last_question_verb picks one of them,
// quantity_phrase_words reads on from the token after it, and asking_sentence widens it to its
// whole sentence. "which" is also a relative pronoun, so a match here is still filtered by
// relative_which before it counts as asking.
constexpr std::array<std::string_view, 14> kQuestionVerbs = {
    "how",     "what",    "find",     "give",     "which",     "state",     "obtain",
    "compute", "express", "predict", "estimate", "evaluate", "calculate", "determine"};

// Skipped only until the phrase has its first word: in "what is the new volume" the words "is",
// "the" and "new" fall away and the phrase starts at "volume". After that first word they are
// ordinary words, unless kConnectorWords ends the phrase at them.
constexpr std::array<std::string_view, 30> kQuantityFillerWords = {
    "a",      "is",     "an",     "be",     "are",      "was",      "the",       "its",
    "new",    "were",   "this",   "that",   "will",     "much",     "many",      "far",      "their",
    "these",  "would",  "value",  "exact",  "total",    "values",   "needed",    "required",
    "expected", "resulting", "numerical", "approximate", "corresponding"};

// Ends a quantity phrase that already has a word, so "pressure at 300 K" stops before "at". The
// same list ends the qualifier.
constexpr std::array<std::string_view, 65> kConnectorWords = {
    "given", "with",  "when",   "if",     "where",  "using", "that",   "which",  "whose",  "assuming", "for",
    "from",  "of",    "in",     "at",     "to",     "by",    "on",     "after",  "before", "under",    "between",
    "while", "as",    "than",   "and",    "or",     "is",    "are",    "was",    "were",   "be",       "will",
    "does",  "do",    "did",    "would",  "should", "can",    "could", "must",   "has",    "have",   "had",      "about",
    "around", "over", "across", "among",  "within", "per",   "versus", "vs",     "into",   "onto",     "through",
    // "the pressure then", "its volume now": when, not what.
    "then",  "now",   "afterwards", "afterward", "finally", "later", "eventually",
    // "the pressure inside": of what is inside, the sample itself
    "inside",
    // "the pH halfway to the equivalence point": where, not what.
    "halfway"};

// Only one of these, standing right where the quantity words stop, opens a qualifier. They must
// also be in kConnectorWords, or the phrase would take them as quantity words and never stop at
// them.
constexpr std::array<std::string_view, 5> kPhrasePrepositions = {"of", "in", "for", "about", "around"};

// Tested before kConnectorWords while the qualifier is read, so "of" and "for", which stand in
// both lists, are skipped there instead of ending it.
constexpr std::array<std::string_view, 10> kPhraseFillerWords = {"a",  "an",   "of",   "the",   "its",
                                                                 "for", "this", "each", "these", "their"};

// Consulted only when no question verb asks: a text that opens with one of these is a statement or
// an instruction, and its first words are not taken for the asked quantity.
constexpr std::array<std::string_view, 50> kStatementOpeners = {
    "verify", "check", "show", "prove", "decide", "test",  "confirm", "is",    "are",  "does",
    "do",     "can",   "will", "would", "should", "could", "if",      "given", "suppose", "assume",
    "consider", "let", "use",  "using", "with",   "for",   "in",      "a",     "an",   "there",
    "we",     "i",     "you",  "they",  "it",     "here",  "this",    "that",  "these", "those",
    "imagine", "assess", "tell", "say", "on",     "at",    "after",   "when",  "two",  "three"};

// The search starts one past `from`, so the token at `from` is never tested itself. Without a
// sentence end the token count is returned, which serves as an exclusive end just as well.
std::size_t sentence_end_after(const Tokens& tokens, std::size_t from) {
  for (std::size_t k = from + 1; k < tokens.size(); ++k)
    if (is_sentence_end(tokens[k])) return k;
  return tokens.size();
}

}  // namespace

bool is_sentence_end(const Token& t) {
  return t.kind == TokenKind::Punct && (t.written == "." || t.written == "?" || t.written == "!" || t.written == ";");
}

const std::span<const std::string_view> QUESTION_VERBS(kQuestionVerbs);

bool is_question_verb(const Token& t) { return word_among(t, kQuestionVerbs); }

// "Give your answer in atm", "Express the result to three significant figures", "State it in kPa": a
// verb that asks about the form of the answer, not for a quantity.
bool asks_about_the_answer(const Tokens& tokens, std::size_t k) {
  // These may stack in any order: "give your final answer" passes over "your" and "final" to reach
  // "answer".
  static constexpr std::array<std::string_view, 4> kDeterminers = {"your", "the", "final", "this"};
  static constexpr std::array<std::string_view, 6> kAnswer = {"answer", "answers", "result", "results", "working", "workings"};
  // Past the last token, or on a number or punctuation, this gives an empty view, which matches
  // none of the words below. That lets the lookups at k + 1 and beyond run without bounds checks
  // and stops the loop over the determiners at the end of the text.
  const auto word = [&](std::size_t j) {
    return j < tokens.size() && tokens[j].kind == TokenKind::Word ? std::string_view(tokens[j].lower) : std::string_view();
  };
  // "it" alone is not enough: "express it in kPa" is about the form of the answer, while "it"
  // followed by another word may be part of a real question.
  if (word(k + 1) == "it" && (word(k + 2) == "in" || word(k + 2) == "to" || word(k + 2) == "as")) return true;
  std::size_t j = k + 1;
  while (among(kDeterminers, word(j))) ++j;
  return among(kAnswer, word(j));
}

namespace {

// "0.0050 M Ca(OH)2, which releases 2 hydroxide ions", "a weak acid for which Ka = 3.5e-4": a "which"
// after a comma, or after a preposition that follows a name, describes what stands before it; it asks
// nothing ("For which gas ...?" still asks).
bool relative_which(const Tokens& tokens, std::size_t k) {
  // In "a weak acid for which Ka", "for" stands before "which" and the word "acid" before that, so
  // it is relative. In "For which gas" there is no token before "For", and after a full stop that
  // token is punctuation, so both still ask.
  if (k == 0 || tokens[k].lower != "which") return false;
  if (tokens[k - 1].kind == TokenKind::Punct) return tokens[k - 1].written == ",";
  return k >= 2 && word_among(tokens[k - 1], kPrepositions) && tokens[k - 2].kind != TokenKind::Punct;
}

}  // namespace

bool closes_asking_clause(const Tokens& tokens, std::size_t k, const VerbRange* asking) {
  static constexpr std::array<std::string_view, 5> kAuxiliaries = {"does", "do", "did", "will", "would"};
  // The candidate must close the clause: a following word is accepted only if it is a clause word
  // or "as". A number, punctuation or the end of the text after it also passes.
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Word ||
      (k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Word && !among(kClauseWords, tokens[k + 1].lower) &&
       tokens[k + 1].lower != "as"))
    return false;
  // The verb at range.verb is tested again because last_question_verb returns 0 both for a verb at
  // the start and for no verb at all.
  const VerbRange range = asking ? *asking : last_question_verb(tokens);
  if (k <= range.verb || k >= range.end || !is_question_verb(tokens[range.verb])) return false;
  // The subject: a pronoun, a value with what it is of ("50.0 g of water"), or a thing named with its
  // article ("the water").
  static constexpr std::array<std::string_view, 3> kArticlesOfASubject = {"the", "this", "that"};
  // Finds the auxiliary that separates the asked quantity from the subject. In "How much heat does
  // it release" it is token 3, and `k` is 5, so exactly one token of subject lies between them.
  // With no auxiliary, or nothing between it and `k`, there is no subject to close.
  std::size_t j = range.verb + 1;
  while (j < k && !word_among(tokens[j], kAuxiliaries)) ++j;
  if (j + 1 >= k) return false;
  // A subject of one token must be a pronoun; a longer one must start with a number or an article,
  // and the rest must be plain words with no clause word among them. A clause word would mean that
  // `k` belongs to a later clause.
  if (k == j + 2) return is_word(tokens, j + 1, "it") || is_word(tokens, j + 1, "they");
  if (tokens[j + 1].kind != TokenKind::Number && !word_among(tokens[j + 1], kArticlesOfASubject)) return false;
  for (std::size_t m = j + 2; m < k; ++m)
    if (tokens[m].kind != TokenKind::Word || among(kClauseWords, tokens[m].lower)) return false;
  return true;
}

// The last verb that asks wins, so in "What is the pressure? Give your answer in atm." the verb
// stays at "What", because "Give" only asks about the form. Verb 0 can also mean that none was
// found, so callers check that the tokens are not empty and test the token there.
VerbRange last_question_verb(const Tokens& tokens) {
  std::size_t verb = 0;
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (is_question_verb(tokens[k]) && !asks_about_the_answer(tokens, k) && !relative_which(tokens, k)) verb = k;
  return {verb, sentence_end_after(tokens, verb)};
}

// Three characters are the least that leave something between the brackets. The content must start
// with a letter and hold no separator, so "[HA]" passes but a list such as "[1, 2]" does not.
bool species_in_brackets(std::string_view text) {
  if (text.size() < 3 || text.front() != '[' || text.back() != ']') return false;
  const std::string_view inner = text.substr(1, text.size() - 2);
  return text::is_ascii_letter(static_cast<unsigned char>(inner.front())) &&
         inner.find_first_of(",; ") == std::string_view::npos;
}

// The returned views point at string literals, so they outlive the local `inner`. The caret is
// dropped and typographic signs become "-", so "[OH^-]" compares as "OH-".
std::string_view ion_named_in_brackets(std::string_view text) {
  if (!species_in_brackets(text)) return {};
  std::string inner;
  for (std::size_t k = 1; k + 1 < text.size(); ++k) {
    if (text[k] == '^') continue;
    // The minus sign and the en dash, as typed for the charge.
    if (text.substr(k, 3) == "\u2212" || text.substr(k, 3) == "\u2013") {
      inner += '-';
      // Both signs take three bytes in UTF-8: two are skipped here and the loop's own step skips
      // the third.
      k += 2;
      continue;
    }
    inner += text[k];
  }
  if (inner == "OH-") return "hydroxide";
  if (inner == "H3O+" || inner == "H+") return "hydronium";
  return {};
}

// In "is the final volume of the gas", "is" and "the" are skipped, the words become "final" and
// "volume", and the qualifier "gas". An empty range gives an empty phrase whose end is 0, not
// `start`.
QuantityPhrase quantity_phrase_words(const Tokens& tokens, std::size_t start, std::size_t end) {
  QuantityPhrase phrase;
  end = std::min(end, tokens.size());
  if (start >= end) return phrase;
  std::size_t p = start;
  for (; p < end; ++p) {
    const Token& t = tokens[p];
    if (t.kind != TokenKind::Word) {
      // Before the first word, numbers, apostrophes and percent signs are passed over; after it,
      // whatever is not a word ends the phrase.
      if (!phrase.words.empty()) break;
      if (t.kind == TokenKind::Number || t.written == "'" || t.written == "%") continue;
      break;
    }
    std::string w = without_apostrophes(t.lower);
    if (phrase.words.empty()) {
      if (among(kQuantityFillerWords, w)) continue;
    } else if (among(kConnectorWords, w)) {
      break;
    }
    phrase.words.push_back(std::move(w));
    if (phrase.words.size() == 8) {
      // Leaving the loop early skips its increment, so `p` is moved here to keep `end` one past
      // the last token read.
      ++p;
      break;
    }
  }
  phrase.end = p;
  if (p < end && among(kPhrasePrepositions, tokens[p].lower)) {
    std::size_t k = p + 1;
    for (; k < end && phrase.qualifier.size() < 6; ++k) {
      const Token& t = tokens[k];
      if (t.kind != TokenKind::Word) break;
      std::string w = without_apostrophes(t.lower);
      if (among(kPhraseFillerWords, w)) continue;
      if (among(kConnectorWords, w)) break;
      phrase.qualifier.push_back(std::move(w));
    }
    // A preposition with nothing usable after it is not consumed: `end` then stays at the
    // preposition.
    if (!phrase.qualifier.empty()) phrase.end = k;
  }
  return phrase;
}

// Walks back from the verb to just after the previous sentence end. The closing punctuation is
// left out of the span, since range.end is its position.
TokenSpan asking_sentence(const Tokens& tokens) {
  const VerbRange range = last_question_verb(tokens);
  if (tokens.empty() || !is_question_verb(tokens[range.verb])) return {};
  std::size_t first = range.verb;
  while (first > 0 && !is_sentence_end(tokens[first - 1])) --first;
  return {first, range.end};
}

bool asks_per(const Tokens& tokens, std::size_t start, std::size_t end) {
  for (std::size_t k = start; k < end && k < tokens.size() && tokens[k].kind != TokenKind::Number; ++k)
    if ((tokens[k].kind == TokenKind::Word && tokens[k].lower == "per") || tokens[k].written == "/") return true;
  return false;
}

// The last word of the phrase is taken as its head: "final volume of the gas" gives "volume",
// because the qualifier is kept apart from the words.
std::optional<std::string> meaning_head_word(std::string_view meaning) {
  const Tokens tokens = tokenize_text(meaning);
  const QuantityPhrase phrase = quantity_phrase_words(tokens, 0, tokens.size());
  if (phrase.words.empty()) return std::nullopt;
  return normalize_token(phrase.words.back());
}

// With no question verb, a text such as "pressure of the gas" is read from its first token as a
// bare quantity phrase, unless it opens like a statement. The qualifier is dropped in both cases.
std::vector<std::string> asked_quantity_words(const Tokens& tokens) {
  if (tokens.empty()) return {};
  const VerbRange range = last_question_verb(tokens);
  if (is_question_verb(tokens[range.verb])) return quantity_phrase_words(tokens, range.verb + 1, range.end).words;
  const Token& first = tokens.front();
  if (first.kind != TokenKind::Word || among(kStatementOpeners, first.lower)) return {};
  return quantity_phrase_words(tokens, 0, sentence_end_after(tokens, 0)).words;
}

// `word` must already be normalised, since it is compared with normalised forms. A symbol counts
// by each of its parts: "V_final" is split into "v" and "final". Several outputs may match, and
// their indexes come back in the order of `outputs`.
std::vector<std::size_t> output_named_by(const std::vector<OutputSpec>& outputs, std::string_view word) {
  std::vector<std::size_t> named;
  for (std::size_t k = 0; k < outputs.size(); ++k) {
    const std::optional<std::string> head = meaning_head_word(outputs[k].meaning);
    bool names = head && *head == word;
    if (!names) {
      const std::string symbol = text::lower_case(outputs[k].symbol);
      for (std::string_view piece : split_at(symbol, '_'))
        names = names || normalize_token(piece) == word;
    }
    if (names) named.push_back(k);
  }
  return named;
}

// Drops words of one or two characters, hyphenated words and data-list nouns, which would not tell
// one capability from another.
WordSet find_data_list_phrase(std::string_view text) {
  WordSet set;
  for (std::string& w : content_words(text)) {
    if (char_count(w) > 2 && w.find('-') == std::string::npos && !is_data_list_noun(w)) set.insert(std::move(w));
  }
  return set;
}

// The first word that survives the filters wins, so the order of `words` matters; `excluded` holds
// words that must not serve as the subject.
std::optional<std::string> data_list_subject(const std::vector<std::string>& words, const WordSet& excluded) {
  for (const std::string& w : words) {
    if (char_count(w) > 2 && !is_stop_word(w) && !is_data_list_noun(w) && !excluded.contains(w)) return w;
  }
  return std::nullopt;
}

// Normalises first, so that the stop-word and noun tests see the same form that is stored.
void add_key_word(WordSet& set, std::string_view word) {
  std::string norm = normalize_token(word);
  if (!is_stop_word(norm) && !is_data_list_noun(norm)) set.insert(std::move(norm));
}

}  // namespace qv::ask

// Tests of a question's tokens against the small word tables the readers keep beside their code.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "ask/ask.hpp"

namespace qv::ask {

// Words that only point at what follows them: "the flask", "its volume".
inline constexpr auto kArticles = std::to_array<std::string_view>({"the", "a", "an", "its", "their"});

// Places, containers and the matter a value is measured in: "in a flask", "above the liquid".
inline constexpr auto kPlaces = std::to_array<std::string_view>({
    "liquid", "solution", "solvent", "water", "surface", "mixture", "sample", "melt", "solid", "pure", "ice",
    "substance", "container", "flask", "vessel", "beaker", "piston", "lake", "sea", "ground", "cylinder", "tank",
    "bulb", "balloon", "syringe", "bottle", "tube", "jar", "room", "air", "lab", "laboratory", "chamber",
    "reactor", "calorimeter", "cup", "box", "sphere", "apparatus", "tire", "tyre"});

// Words that put what they are said with after a change: "What is the pressure then?".
inline constexpr auto kLaterWords = std::to_array<std::string_view>({
    "now", "then", "afterwards", "afterward", "finally", "later", "eventually"});

// Prepositions: "a weak acid for which Ka = ...", "1.50 g of it".
inline constexpr auto kPrepositions = std::to_array<std::string_view>({
    "for", "of", "in", "on", "at", "to", "by", "with", "from", "under", "into", "inside", "within"});

// Words before which the words of another statement begin.
inline constexpr auto kClauseWords = std::to_array<std::string_view>({
    "and", "when", "while", "until", "then", "but", "where", "if", "whereas", "so", "after", "before"});

template <std::size_t N>
bool among(const std::array<std::string_view, N>& table, std::string_view word) {
  // Lengths first: most words of a question are in no table, and most differ in length.
  return std::any_of(table.begin(), table.end(),
                     [word](std::string_view entry) { return entry.size() == word.size() && entry == word; });
}

template <std::size_t N>
bool word_among(const Token& t, const std::array<std::string_view, N>& table) {
  return t.kind == TokenKind::Word && among(table, t.lower);
}

template <std::size_t N>
bool word_among(const Tokens& tokens, std::size_t k, const std::array<std::string_view, N>& table) {
  return k < tokens.size() && word_among(tokens[k], table);
}

inline bool is_word(const Tokens& tokens, std::size_t k, std::string_view w) {
  return k < tokens.size() && tokens[k].kind == TokenKind::Word && tokens[k].lower.size() == w.size() && tokens[k].lower == w;
}

// "Later, T2 = 360 K", "Later the volume is 5.00 L": a word of time that opens its clause says when a
// value is stated, not by how much it differs; after a number ("30 s later") or before "than" it
// stays a comparative.
inline bool time_word_opening_clause(const Tokens& tokens, std::size_t k) {
  static constexpr auto kTimeComparatives = std::to_array<std::string_view>({"later"});
  if (!word_among(tokens, k, kTimeComparatives)) return false;
  if (is_word(tokens, k + 1, "than")) return false;
  if (k == 0) return true;
  const Token& before = tokens[k - 1];
  if (before.kind == TokenKind::Punct) return before.written == "," || before.written == ";" || before.written == "." ||
                                               before.written == ":";
  return word_among(before, kClauseWords);
}

// "Two first-order steps", "the rate-determining step": a step of a reaction, a noun after a word of
// its order or kind, not a change stepped up or down.
inline bool reaction_step_noun(const Tokens& tokens, std::size_t k) {
  static constexpr auto kSteps = std::to_array<std::string_view>({"step", "steps"});
  static constexpr auto kStepKinds = std::to_array<std::string_view>({
      "first-order", "second-order", "zero-order", "elementary", "consecutive", "successive", "sequential",
      "rate-determining", "rate-limiting", "slow", "fast", "two", "both", "reaction"});
  if (k == 0 || !word_among(tokens, k, kSteps)) return false;
  return word_among(tokens[k - 1], kStepKinds);
}

// "A 2.0 L balloon holds neon": the word right after a value, before a verb of what a container
// holds, with an article before the value, names the container the value describes, whatever else
// the word may mean ("balloon" is also a verb of change).
inline bool container_after_value(const Tokens& tokens, std::size_t number, std::size_t k) {
  static constexpr auto kHolds = std::to_array<std::string_view>({
      "holds", "hold", "held", "holding", "contains", "contain", "contained", "containing", "filled"});
  return number > 0 && k + 1 < tokens.size() && tokens[k].kind == TokenKind::Word && among(kArticles, tokens[number - 1].lower) &&
         tokens[number - 1].kind == TokenKind::Word && among(kHolds, tokens[k + 1].lower) && tokens[k + 1].kind == TokenKind::Word;
}

// "weighs out 36.0 g", "is taken up by 2.00 mol": a particle that makes one verb with a verb of
// measuring or taking, which states an amount rather than changes one.
inline bool particle_of_a_stating_verb(const Tokens& tokens, std::size_t k) {
  static constexpr auto kMeasuring = std::to_array<std::string_view>({
      "weigh", "weighs", "weighed", "weighing", "measure", "measures", "measured", "measuring", "count", "counts",
      "counted", "counting"});
  static constexpr auto kTaking = std::to_array<std::string_view>({"take", "takes", "took", "taken", "taking"});
  return k > 0 && ((is_word(tokens, k, "out") && word_among(tokens[k - 1], kMeasuring)) ||
                   (is_word(tokens, k, "up") && word_among(tokens[k - 1], kTaking)));
}

// Verbs of change that, negated, hold a quantity: "the temperature does not change".
inline constexpr auto kUnchangingVerbs = std::to_array<std::string_view>({
    "change", "changes", "changed", "vary", "varies", "varied", "alter", "altered"});

// "to make 250 mL of solution", "made up to 250 mL": the verb states the volume made, which is a
// value of the solution, not a change of it.
inline bool makes_a_volume(const Tokens& tokens, std::size_t k) {
  static constexpr auto kMake = std::to_array<std::string_view>({"make", "makes", "making", "made"});
  if (k == 0 || !word_among(tokens, k, kMake)) return false;
  return is_word(tokens, k - 1, "to") && k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Number;
}

}  // namespace qv::ask

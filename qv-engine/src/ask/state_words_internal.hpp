// Whether the words around a value agree with the value its symbol names. A capability that takes a
// quantity in two states names them by symbol (T1, T2) and by word ("the initial temperature"); a
// question whose words say otherwise ("T1 = 300 K is the final temperature", "k1 = 1.0e-3 at
// T2 = 320 K", "V2 = 200 mL of water", "0.25 mol each", "2.0 atm outside the flask") states another
// quantity under the symbol, and the value read as written would make a wrong answer that still
// passes the capability's self-check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "ask/words_internal.hpp"

namespace qv::ask {

enum class ValueState : std::uint8_t { None, First, Second };

// The state an input's own meaning declares: "initial pressure", "rate constant at T1", "target
// volume"; None for an input of one state or of experiments ("initial rate in experiment 1").
ValueState declared_state(const InputSpec& in);

// A doubt about the values of the inputs `symbols`, quoting the words.
struct StateDoubt {
  std::string text;
  std::vector<std::string> symbols;
};

// The doubts of the words that make a placed value (`placed`: number token, input symbol) or a
// mention of a two-state symbol other than what its input takes: words of the other state, symbols
// of two states tied in one clause, a description of other matter ("of water"), a multiplier or
// sum ("each", "in total"), the surroundings ("outside the flask"). Tokens of `skipped` (the asked
// quantity, units) are not read; `own` holds the capability's name words ("combined gas law").
std::vector<StateDoubt> state_word_doubts(const Tokens& tokens, const std::vector<InputSpec>& inputs,
                                          const std::map<std::size_t, std::string>& placed,
                                          const std::vector<bool>& skipped, const WordSet& own);

}  // namespace qv::ask

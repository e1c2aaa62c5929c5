// Numbers a question writes that are not values of their own: a change ("raised by 60 K", "30 K
// lower"), a multiple ("5 times", "by a factor of 2"), a fraction of another value ("150 % of T1")
// or a term of an arithmetic expression ("T1 + 60 K", "2 × 300 K"). The readers never place such a
// number on an input that asks for a value; they ask for the value itself, quoting the words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

enum class RelativeKind : std::uint8_t { Change, Multiple, Fraction, Expression };

struct RelativeNumber {
  RelativeKind relation;
  std::size_t first;  // the tokens that make it relative, quoted in the message (inclusive)
  std::size_t last;
  bool unit_word = false;  // a word the unit reader does not take stands after the number ("10 degrees")
  bool downward = false;   // a change down ("lowered by", "30 K less"): the amount is the change's size
  // The words between a verb of change and its "by", which name what it changes ("lowers its
  // freezing point by"): first and one past the last, equal when there are none.
  std::size_t object_first = 0;
  std::size_t object_end = 0;
};

// For every token position, the relation of the number written there when its words make it one;
// nothing for other tokens and for plain values.
std::vector<std::optional<RelativeNumber>> relative_numbers(const Tokens& tokens);

// Whether an input takes such a number as its value: a change on an input that is itself a change
// in the same sense (a freezing-point depression "lowered by", the volume of base "added"; a
// decrease is never the size of an input that counts increases) of what the input names ("lowers
// its freezing point by", not "lowers its boiling point by"), a multiple on a ratio or factor, a
// fraction on a fraction or percentage. An expression term never.
bool input_takes_relative(const Tokens& tokens, const InputSpec& input, const RelativeNumber& number);

// Whether the words of what a change changes name something other than the input ("lowers its
// boiling point by" for a freezing-point depression): its doubt then names no input.
bool changes_another_quantity(const Tokens& tokens, const InputSpec& input, const RelativeNumber& number);

// The tokens `first`..`last` as written, blanks where the text had them.
std::string quoted_tokens(const Tokens& tokens, std::size_t first, std::size_t last);

// The doubt that asks for the value itself: "the question gives a change of T2 ('raised by 60 K'),
// not its value; give T2"; without a symbol when the reader cannot tell which input it changes.
std::string relative_number_doubt(const Tokens& tokens, const RelativeNumber& number, const std::string* symbol);

// Whether the word at `k` ("above", "below", "over", "under") names a place rather than a
// reference: "2.0 atm above the liquid", not "60 K above the first".
bool names_a_place(const Tokens& tokens, std::size_t k);

// The doubt of a sign written before the number at `position` that is not read as one, quoting it: a
// character that looks like a sign (a heavy minus, a swung dash), a sign written apart ("= - 10") or
// parted by a comma ("-,198.7"), a tilde ("~92.2", about or a mistyped minus). The readers set such
// a number apart rather than drop its sign.
std::optional<std::string> unread_sign_doubt(const Tokens& tokens, std::size_t position);

}  // namespace qv::ask

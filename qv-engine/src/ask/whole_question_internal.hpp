// The checks of a question as a whole: what its words say of the values a reading placed. Every
// reader passes its reading through them before it is solved, the documented questions' as well as
// the procedure reader's, so that a documented question with other numbers is judged as any other:
// a body taken past a phase change, values that go against their verb, a heat asked in the other
// direction than the body goes, amounts that are not equivalent at an equivalence point, and a sign
// the words give that the value contradicts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// A number a reading placed on an input.
struct PlacedValue {
  std::string symbol;  // the input's
  std::size_t token;   // the number's token
  double si;           // its value in SI
};

// A doubt of the question as a whole, or of the value of the one input `symbol` when it is not empty.
struct WholeQuestionDoubt {
  std::string text;
  std::string symbol;
  bool other_substance = false;  // the question's body is of another kind than the capability takes
};

// The doubts of a reading of `procedure` whose placed values are `placed`; `two_state_kinds`, the
// kinds the capability takes in two states, tells which verbs move them.
std::vector<WholeQuestionDoubt> whole_question_doubts(const Tokens& tokens, const Procedure& procedure,
                                                      const std::vector<std::string>& two_state_kinds,
                                                      const std::vector<PlacedValue>& placed);

}  // namespace qv::ask

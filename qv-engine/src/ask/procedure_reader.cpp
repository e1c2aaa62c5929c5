// The procedure reader: a question read as a request to one procedure capability.
#include "ask/ask.hpp"

namespace qv::ask {

Reading read_procedure_question(const SearchIndex&, const Model&, const Procedure& procedure, const Tokens&) {
  Reading reading;
  reading.key = procedure.key;
  reading.doubts.push_back("the question does not name a result this capability gives");
  return reading;
}

}  // namespace qv::ask

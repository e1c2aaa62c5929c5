// The numbers a question writes with a unit, for a caller that places them itself.
#include "ask/relative_numbers_internal.hpp"
#include "ask/stated_values_internal.hpp"

namespace qv::ask {

std::vector<StatedQuantity> stated_quantities(std::string_view question) {
  const Tokens tokens = tokenize_text(question);
  const std::vector<std::optional<RelativeNumber>> relative = relative_numbers(tokens);
  std::vector<StatedQuantity> out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // A number after "^" is an exponent of the unit before it, as the procedure reader reads it; a
    // change, a multiple or an expression term is no value of any input.
    if (tokens[i].kind != TokenKind::Number || (i > 0 && tokens[i - 1].written == "^") || relative[i]) continue;
    const std::optional<UnitReading> unit = read_unit_words(tokens, i);
    if (!unit || is_dimensionless(unit->unit)) continue;
    out.push_back(StatedQuantity{stated_quantity_text(tokens[i], *unit), tokens[i].value, unit->unit});
    i += unit->token_count;
  }
  return out;
}

}  // namespace qv::ask

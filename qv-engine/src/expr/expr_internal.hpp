// Private to the expr module.
#pragma once

#include "expr/expr.hpp"

namespace qv::expr_detail {

// A function of the table applied to an evaluated first argument.
ComplexResult apply_function(FunctionCode code, ComplexValue z);

}  // namespace qv::expr_detail

// Probe ops of the script runtime: builtins, operators and methods applied to values written as
// JSON, one request per line, so that the runtime can be compared with CPython from outside.
//
// Values: {"none":null}, {"bool":true}, {"int":"123"}, {"float":"0x1.8p+1"} (C99 hex text, or
// "inf", "-inf", "nan"), {"complex":[F,F]}, {"frac":["1","3"]}, {"str":"..."}, {"list":[V...]},
// {"tuple":[V...]}, {"dict":[[V,V],...]}, {"set":[V...]}, {"sympify":"x**2 + 1"} (an expression read
// by sympify; a text it refuses makes the reply its Value error).
// Replies: {"repr":"..."} with the repr of the result, or {"error":{"kind":K,"message":M}} with M
// null for the kinds that carry no text.
#pragma once

#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv::probe {

// {"op":"call","fn":NAME,"args":[V...]}; NAME may be sympy.NAME for the sympy module calls
Json op_call(const Json& request, const Model*);
// {"op":"binop","operator":OP,"left":V,"right":V}; OP one of + - * / // ** < <= > >= == in
Json op_binop(const Json& request, const Model*);
// {"op":"unary","operator":"-","operand":V}
Json op_unary(const Json& request, const Model*);
// {"op":"method","recv":V,"name":NAME,"args":[V...]}
Json op_method(const Json& request, const Model*);

}  // namespace qv::probe

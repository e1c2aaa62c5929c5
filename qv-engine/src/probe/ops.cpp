// The table of probe ops. Each engine module that can be driven from outside adds its ops here.
#include "probe/probe.hpp"
#include "probe/runtime_ops_internal.hpp"
#include "probe/search_ops_internal.hpp"
#include "probe/solve_ops_internal.hpp"

namespace qv::probe {

namespace {

// {"op":"echo","value":V} -> {"value":V}: the JSON reader and writer round trip.
Json op_echo(const Json& request, const Model*) {
  Json reply = Json::object();
  const Json* value = request.find("value");
  reply.set("value", value ? *value : Json());
  return reply;
}

const Op kOps[] = {
    {"echo", op_echo},
    {"call", op_call},
    {"binop", op_binop},
    {"unary", op_unary},
    {"method", op_method},
    {"solve", op_solve},
    {"figures", op_figures},
    {"search", op_search},
    {"ask", op_ask},
};

}  // namespace

std::span<const Op> ops() { return kOps; }

}  // namespace qv::probe

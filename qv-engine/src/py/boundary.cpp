// The procedure boundary: typed inputs become script values, returned values become JSON.
#include "py/py.hpp"
#include "py/values_internal.hpp"

namespace qv {

namespace {

// Converts in both directions between typed values and script values. Inputs are dispatched by
// std::visit to one overload per input type, and script values are turned into JSON by a switch on
// their kind. Containers recurse: items_to_json calls py_to_json for each item, which may itself
// be a container. Lists, sets and dicts stay read-borrowed until their whole contents have been
// converted, and kinds without a case of their own are handed to their kind block.
struct InputToPy {
  PyValue operator()(const InputNumber& x) const { return PyValue::floating(x.value); }
  PyValue operator()(const InputInteger& x) const { return PyValue::integer(x.value); }
  PyValue operator()(const InputText& x) const { return py_str_new(x.value); }
  PyValue operator()(const InputBool& x) const { return PyValue::boolean(x.value); }
  PyValue operator()(const InputNumbers& x) const { return py_float_list_new(x.values.data(), x.values.size()); }
  PyValue operator()(const InputRows& x) const {
    std::vector<PyValue> rows;
    rows.reserve(x.rows.size());
    for (const auto& row : x.rows) rows.push_back(py_float_list_new(row.data(), row.size()));
    return py_list_new(std::move(rows));
  }
  PyValue operator()(const InputEdges& x) const {
    std::vector<PyValue> edges;
    edges.reserve(x.edges.size());
    for (const InputEdge& e : x.edges) {
      std::vector<PyValue> parts{py_str_new(e.from), py_str_new(e.to)};
      // The weight decides the tuple's length: an edge from "a" to "b" becomes ("a", "b"), and
      // with weight 2.5 it becomes ("a", "b", 2.5).
      if (e.weight) parts.push_back(PyValue::floating(*e.weight));
      edges.push_back(py_tuple_new(std::move(parts)));
    }
    return py_list_new(std::move(edges));
  }
};

// A finite double as a JSON number (negative zero written as 0.0); NaN and infinities as null.
Json float_json(double x) { return Json::number(x == 0.0 ? 0.0 : x); }

Json items_to_json(const std::vector<PyValue>& items) {
  Json::Array out;
  out.reserve(items.size());
  for (const PyValue& item : items) out.push_back(py_to_json(item));
  return Json::array(std::move(out));
}

}  // namespace

PyValue input_to_py(const InputValue& input) { return std::visit(InputToPy{}, input); }

Json py_to_json(const PyValue& v) {
  switch (v.kind()) {
    case PyKind::None:
      return Json();
    case PyKind::Bool:
      return Json::boolean(v.as_bool());
    case PyKind::Int:
      return Json::integer(v.as_int());
    case PyKind::BigInt: {
      auto digits = bigint_to_decimal(v.bigint());
      // The return type carries no error, so a big int whose decimal conversion fails, or whose
      // digits are refused as a literal, ends as the same Json() that None gives.
      if (!digits.ok()) return Json();
      return Json::number_literal(digits.value()).value_or(Json());
    }
    case PyKind::Float:
      return float_json(v.as_float());
    case PyKind::Complex: {
      Json obj = Json::object();
      obj.set("re", float_json(v.re()));
      obj.set("im", float_json(v.im()));
      return obj;
    }
    case PyKind::Fraction:
      return float_json(py_to_float(v).value());
    case PyKind::Str:
      return Json::string(std::string(v.str()));
    case PyKind::List:
    case PyKind::Set: {
      PyReadBorrow borrow(v);
      return items_to_json(v.seq().items);
    }
    case PyKind::Tuple:
      // A tuple is read without a borrow, unlike a list or set.
      return items_to_json(v.seq().items);
    case PyKind::Dict: {
      PyReadBorrow borrow(v);
      Json obj = Json::object();
      // JSON object keys are text, so a key goes through py_str first: the int key 1 is written as
      // "1".
      for (const PyDictEntry& e : v.dict().table) obj.set(py_str(e.key), py_to_json(e.value));
      return obj;
    }
    case PyKind::Function:
      return Json();
    default:
      return v.kind_block().to_json(v);
  }
}

}  // namespace qv

// The methods of re.Pattern values: their arguments are checked here, in the order name, count,
// string, integer, before the matching operations run.
#include "pyre/pyre.hpp"

namespace qv {

namespace {

enum class PatternOp { None, Sub, Match, Split, Search, Findall, Fullmatch };

PatternOp find_pattern_op(std::string_view name) {
  // The length picks the candidates, so at most two comparisons are made; a new method must be
  // added under the length of its name.
  switch (name.size()) {
    case 3:
      return name == "sub" ? PatternOp::Sub : PatternOp::None;
    case 5:
      return name == "match" ? PatternOp::Match : name == "split" ? PatternOp::Split : PatternOp::None;
    case 6:
      return name == "search" ? PatternOp::Search : PatternOp::None;
    case 7:
      return name == "findall" ? PatternOp::Findall : PatternOp::None;
    case 9:
      return name == "fullmatch" ? PatternOp::Fullmatch : PatternOp::None;
    default:
      return PatternOp::None;
  }
}

PyError too_few_arguments(std::string_view name) { return PyError::type(std::string(name) + "()"); }

}  // namespace

PyResult pattern_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  PatternOp op = find_pattern_op(name);
  if (op == PatternOp::None) return PyError::unsupported("re." + std::string(name));

  // sub takes the replacement first and the subject second, so it needs two arguments where the
  // others need one.
  std::size_t string_at = op == PatternOp::Sub ? 1 : 0;
  if (args.size() <= string_at) return too_few_arguments(name);
  const PyValue& subject = args[string_at];
  if (!subject.is(PyKind::Str)) return PyError::type("a str is required");
  // The replacement is passed on without a check of its kind here.
  if (op == PatternOp::Sub) return pattern_sub(recv, args[0], subject);

  // The number is the maximum of splits for split and the starting character position for the
  // others; 0 stands in when it is not given.
  std::int64_t number = 0;
  if (args.size() > 1) {
    auto index = py_to_index(args[1]);
    if (!index.ok()) return std::move(index).error();
    number = index.value();
  }
  switch (op) {
    case PatternOp::Split:
      return pattern_split(recv, subject, number);
    case PatternOp::Findall:
      return pattern_findall(recv, subject, number);
    default:
      // Only match, search and fullmatch get this far, so the method name can serve directly as
      // the mode.
      return pattern_match(recv, name, subject, number);
  }
}

}  // namespace qv

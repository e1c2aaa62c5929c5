// The lenient formula reader of the self-checks: a small recursive-descent reader that never
// refuses text of its own accord. It shares no code with the strict reader, so that a fault in
// one cannot hide the same fault in the check that should catch it.
#include "toolkit/patterns_internal.hpp"
#include "toolkit/toolkit.hpp"

namespace chem {

namespace {
// counts[symbol] = counts.get(symbol, 0) + n * k for every (symbol, n) of group, in order.
qv::PyStatus add_scaled_lenient(const Py& counts, const Py& group, const Py& k) {
  for (Py item : PY_TRY(iterate(group.method("items")))) {
    auto [symbol, n] = PY_TRY(unpack<2>(item));
    PY_TRY(setitem(counts, symbol, counts.method("get", symbol, 0) + n * k));
  }
  return std::nullopt;
}

// read_digits_lenient(s, i) -> (int of the digit run at i, or 1 when there is none; position after).
Py make_read_digits_lenient() {
  return def<2>([](Py s, Py i) -> Py {
    Py j = i;
    while (PY_TRUE(j < len(s)) && PY_TRUE(s[j].method("isdigit"))) j = PY_TRY(j + 1);
    Py n = 1;
    if (PY_TRUE(i < j)) n = PY_TRY(int_(s.slice(i, j)));
    return tuple_of({n, j});
  });
}

// Bracket levels open in this thread's lenient readings: each level is one nested call, so the
// depth is bounded to keep the stack safe; a deeper formula fails its self-check.
thread_local int lenient_nesting = 0;

struct NestingLevel {
  NestingLevel() { ++lenient_nesting; }
  ~NestingLevel() { --lenient_nesting; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;
};

// parse_group_lenient(s, i) -> (counts of the group, position where it stopped): it stops at the
// first closing bracket of any kind at its own level, or at the end of the text.
Py make_parse_group_lenient(const Py& read_digits) {
  qv::FunctionCell cell = qv::new_function_cell();
  Py group_fn = def<2>([cell, read_digits](Py s, Py i) -> Py {
    NestingLevel level;
    if (lenient_nesting > kMaxLenientNesting) return PyError::unsupported("brackets nested too deeply");
    Py counts = dict_of({});
    while (PY_TRUE(i < len(s)) && !PY_TRUE(in(s[i], ")]}"))) {
      Py c = s[i];
      if (PY_TRUE(in(c, "([{"))) {
        auto [inner, stop] = PY_TRY(unpack<2>(recall(cell)(s, i + 1)));
        i = PY_TRY(stop + 1);  // over the bracket that ended the inner group, if any
        auto [k, after] = PY_TRY(unpack<2>(read_digits(s, i)));
        i = after;
        PY_TRY(add_scaled_lenient(counts, inner, k));
      } else {
        Py symbol = c;
        if (PY_TRUE(i + 1 < len(s)) && PY_TRUE(s[i + 1].method("islower"))) symbol = PY_TRY(c + s[i + 1]);
        i = PY_TRY(i + len(symbol));
        auto [n, after] = PY_TRY(unpack<2>(read_digits(s, i)));
        i = after;
        PY_TRY(setitem(counts, symbol, counts.method("get", symbol, 0) + n));
      }
    }
    return tuple_of({counts, i});
  });
  qv::set_function_cell(cell, group_fn.value());
  return group_fn;
}
}  // namespace

Py parse_formula_lenient(const PyValue& formula) {
  Py read_digits = make_read_digits_lenient();
  Py parse_group = make_parse_group_lenient(read_digits);
  Py s = PY_TRY(Py(formula).method("translate", get_subscript_digits()));
  s = PY_TRY(s.method("replace", " ", ""));
  Py counts = dict_of({});
  for (Py part : PY_TRY(iterate(re("split", kHydrateSplitPattern, s)))) {
    Py multiplier = 1, i = 0;
    if (PY_TRUE(part.slice(kNone, 1).method("isdigit"))) {
      auto [m, after] = PY_TRY(unpack<2>(read_digits(part, 0)));
      multiplier = m;
      i = after;
    }
    // What lies after the stop (a stray closing bracket and the rest) is ignored.
    [[maybe_unused]] auto [group, stop] = PY_TRY(unpack<2>(parse_group(part, i)));
    PY_TRY(add_scaled_lenient(counts, group, multiplier));
  }
  return counts;
}

Py formula_mass_check(const PyValue& formula) { return molar_mass_of(PY_TRY(parse_formula_lenient(formula))); }

}  // namespace chem

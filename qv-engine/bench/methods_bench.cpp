// A mix of the method calls procedures make: str split, strip, lower, find, replace, join, isdigit
// and translate on short texts, dict get and items, list append, index and pop, set add and union;
// and find on a long text; lookups in a large dict and the union of large sets. methods_bench.py
// runs the same work in CPython, for the ratio.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "py/methods/methods.hpp"
#include "py/py.hpp"

namespace {

using qv::PyValue;

PyValue S(std::string_view s) { return qv::py_str_new(s); }
PyValue I(std::int64_t n) { return PyValue::integer(n); }

struct Inputs {
  PyValue equation = S(" CH4 + 2 O2 -> CO2 + 2 H2O ");
  PyValue plus = S(" + ");
  PyValue arrow = S("->");
  PyValue h2o = S("H2O");
  PyValue digits = S("1024");
  PyValue name = S("Sodium Chloride");
  PyValue comma = S(", ");
  PyValue words = qv::py_list_new({S("Na"), S("Cl"), S("H"), S("O")});
  PyValue table = qv::py_dict_new({{S("H"), PyValue::floating(1.008)}, {S("O"), PyValue::floating(15.999)},
                                   {S("Na"), PyValue::floating(22.99)}, {S("Cl"), PyValue::floating(35.45)}});
  PyValue cl = S("Cl");
  PyValue subscripts = qv::py_dict_new({{I('2'), S("\u2082")}, {I('4'), S("\u2084")}});
  PyValue symbols = qv::py_set_from_distinct({S("C"), S("H"), S("O")});
  PyValue more = qv::py_list_new({S("N"), S("H")});
};

// The arguments live on the stack, as they do for a call in CPython.
std::int64_t call(const PyValue& recv, qv::PyMethodName name, std::initializer_list<PyValue> args = {}) {
  qv::PyResult r = qv::py_call_method(recv, name, std::span<const PyValue>(args.begin(), args.size()));
  return r.ok() ? static_cast<std::int64_t>(r.value().kind()) : -1;
}

// Out of line, so that a profiler counts the instructions of one round.
[[gnu::noinline]] std::int64_t mix_round(const Inputs& in) {
  std::int64_t sink = 0;
  PyValue stripped = qv::py_call_method(in.equation, "strip", {}).value();
  const PyValue arrow[] = {in.arrow};
  PyValue sides = qv::py_call_method(stripped, "split", arrow).value();
  sink += call(sides.seq().items[0], "split", {in.plus});
  sink += call(stripped, "find", {in.h2o});
  sink += call(stripped, "replace", {in.plus, in.comma});
  sink += call(stripped, "translate", {in.subscripts});
  sink += call(in.name, "lower");
  sink += call(in.digits, "isdigit");
  sink += call(in.comma, "join", {in.words});
  sink += call(in.table, "get", {in.cl});
  sink += call(in.table, "items");
  PyValue list = qv::py_list_new({I(1), I(2)});
  sink += call(list, "append", {I(3)});
  sink += call(list, "index", {I(3)});
  sink += call(list, "pop");
  PyValue set = qv::py_call_method(in.symbols, "copy", {}).value();
  sink += call(set, "add", {in.cl});
  sink += call(set, "union", {in.more});
  return sink;
}

void BM_MethodsMix(benchmark::State& state) {
  const Inputs in;
  for (auto _ : state) benchmark::DoNotOptimize(mix_round(in));
}
BENCHMARK(BM_MethodsMix)->Unit(benchmark::kMicrosecond);

// Each call of the mix on its own (BM_MethodCall_<name>), against the same lines of
// methods_bench.py: shows which calls lag.
struct Singles {
  Inputs in;
  PyValue stripped = S("CH4 + 2 O2 -> CO2 + 2 H2O");
  PyValue side = S("CH4 + 2 O2 ");
  PyValue three = qv::py_list_new({I(1), I(2), I(3)});
  PyValue four_symbols = qv::py_set_from_distinct({S("C"), S("H"), S("O"), S("Cl")});
};
const Singles& singles() {
  static const Singles s;
  return s;
}

#define QV_METHOD_CALL_BENCH(NAME, EXPR)                        \
  void BM_MethodCall_##NAME(benchmark::State& state) {          \
    const Singles& s = singles();                               \
    const Inputs& in = s.in;                                    \
    (void)in;                                                   \
    for (auto _ : state) benchmark::DoNotOptimize(EXPR);        \
  }                                                             \
  BENCHMARK(BM_MethodCall_##NAME);

QV_METHOD_CALL_BENCH(strip, call(in.equation, "strip"))
QV_METHOD_CALL_BENCH(split_arrow, call(s.stripped, "split", {in.arrow}))
QV_METHOD_CALL_BENCH(split_plus, call(s.side, "split", {in.plus}))
QV_METHOD_CALL_BENCH(split_space, call(s.stripped, "split"))
QV_METHOD_CALL_BENCH(find, call(s.stripped, "find", {in.h2o}))
QV_METHOD_CALL_BENCH(replace, call(s.stripped, "replace", {in.plus, in.comma}))
QV_METHOD_CALL_BENCH(translate, call(s.stripped, "translate", {in.subscripts}))
QV_METHOD_CALL_BENCH(lower, call(in.name, "lower"))
QV_METHOD_CALL_BENCH(isdigit, call(in.digits, "isdigit"))
QV_METHOD_CALL_BENCH(join, call(in.comma, "join", {in.words}))
QV_METHOD_CALL_BENCH(get, call(in.table, "get", {in.cl}))
QV_METHOD_CALL_BENCH(items, call(in.table, "items"))
QV_METHOD_CALL_BENCH(list_new, qv::py_list_new({I(1), I(2)}).kind())
QV_METHOD_CALL_BENCH(list_append, call(qv::py_list_new({I(1), I(2)}), "append", {I(3)}))
QV_METHOD_CALL_BENCH(list_index, call(s.three, "index", {I(3)}))
QV_METHOD_CALL_BENCH(list_pop, call(qv::py_list_new({I(1), I(2), I(3)}), "pop"))
QV_METHOD_CALL_BENCH(set_copy, call(in.symbols, "copy"))
QV_METHOD_CALL_BENCH(set_copy_add, call(qv::py_call_method(in.symbols, "copy", {}).value(), "add", {in.cl}))
QV_METHOD_CALL_BENCH(set_union, call(s.four_symbols, "union", {in.more}))
#undef QV_METHOD_CALL_BENCH

void BM_StrFindLong(benchmark::State& state) {
  std::string text(100000, 'a');
  const PyValue hay = S(text + "\u00e9" + text);
  const PyValue needle = S(std::string(40, 'a') + "b");
  for (auto _ : state) benchmark::DoNotOptimize(call(hay, "find", {needle}));
}
BENCHMARK(BM_StrFindLong)->Unit(benchmark::kMicrosecond);

// Large containers: 1000 lookups in a dict of 1000 text keys, and the union of a set of 1000 ints
// with a list of 1000 ints half of which it holds.
std::vector<PyValue> numbered_keys(int count) {
  std::vector<PyValue> keys;
  for (int i = 0; i < count; ++i) keys.push_back(S("k" + std::to_string(i)));
  return keys;
}

void BM_DictGetLarge(benchmark::State& state) {
  const std::vector<PyValue> keys = numbered_keys(1000);
  std::vector<qv::PyDictEntry> entries;
  for (std::size_t i = 0; i < keys.size(); ++i) entries.push_back({keys[i], I(static_cast<std::int64_t>(i))});
  const PyValue table = qv::py_dict_new(std::move(entries));
  for (auto _ : state) {
    std::int64_t sink = 0;
    for (const PyValue& key : keys) sink += call(table, "get", {key});
    benchmark::DoNotOptimize(sink);
  }
}
BENCHMARK(BM_DictGetLarge)->Unit(benchmark::kMicrosecond);

void BM_SetUnionLarge(benchmark::State& state) {
  std::vector<PyValue> held, more;
  for (int i = 0; i < 1000; ++i) {
    held.push_back(I(i));
    more.push_back(I(i + 500));
  }
  const PyValue set = qv::py_set_from_distinct(held);
  const PyValue list = qv::py_list_new(more);
  for (auto _ : state) benchmark::DoNotOptimize(call(set, "union", {list}));
}
BENCHMARK(BM_SetUnionLarge)->Unit(benchmark::kMicrosecond);

}  // namespace

// Hashed search of dicts: the hash agrees with the runtime's equality (numbers of every kind, the
// lossy int-float comparison, values compared by other modules) and a dict large enough to be
// indexed finds exactly the entry a walk in insertion order finds, through every change.
#include <gtest/gtest.h>

#include <cmath>

#include "method_test_values.hpp"
#include "py/compare_internal.hpp"

namespace qv {
namespace {

using namespace method_test;

// A symbolic-like value that its module calls equal to the number 2 (as a symbolic 2 is).
struct EqualsTwoBlock : PyKindBlock {
  std::string repr(const PyValue&) const override { return "<two>"; }
  bool equal(const PyValue& a, const PyValue& b) const override {
    const PyValue& other = a.is(PyKind::Expr) ? b : a;
    return (other.is_small_int() && other.small_int() == 2) || (other.is(PyKind::Float) && other.as_float() == 2.0);
  }
};

PyValue two_expr() { return PyValue::adopt_kind_block(PyKind::Expr, new EqualsTwoBlock()); }
PyValue Q(long num, long den) { return py_fraction_new(mpq_class(num, den)); }
PyValue Q(const char* text) { return py_fraction_new(mpq_class(text)); }

// Values that are equal across kinds, nearly equal, or that no hash can follow.
std::vector<PyValue> tricky_values() {
  const double third = 1.0 / 3.0;
  return {
      I(0), F(0.0), F(-0.0), B(false), PyValue::complex(0, 0), PyValue::complex(-0.0, 0),
      I(1), F(1.0), B(true), PyValue::complex(1, 0), PyValue::complex(1, -0.0), PyValue::complex(1, 1),
      I(2), F(2.0), two_expr(), Q(4, 2),
      Q(1, 3), F(third), PyValue::complex(third, 0), Q(-1, 3),
      // Beyond 2^53 an int meets a float through the double nearest to it.
      I(9007199254740993), F(9007199254740992.0), I(9007199254740992), I(9007199254740994),
      Big("1180591620717411303424"), F(1180591620717411303424.0), Q("2361183241434822606849/2"),
      Big("-1180591620717411303424"),
      // Past the largest double: an int equals no float, a Fraction converts to infinity.
      Big(("1" + std::string(400, '0')).c_str()), Q(("1" + std::string(400, '0') + "/3").c_str()), F(HUGE_VAL), F(-HUGE_VAL), F(NAN),
      None(), S(""), S("a"), S("A"), S("\u00e9"),
      T(), T({I(1), S("a")}), T({F(1.0), S("a")}), T({S("a"), I(1)}), T({L({I(1)})}), T({T({I(2)})}), T({T({two_expr()})}),
      L(), L({I(1)}), L({F(1.0)}), D(), D({{I(1), I(2)}}), Set({I(1)}),
  };
}

TEST(DictHash, EqualValuesHashAlike) {
  const std::vector<PyValue> values = tricky_values();
  int equal_pairs_across_kinds = 0;
  for (const PyValue& a : values) {
    for (const PyValue& b : values) {
      if (!py_equal(a, b)) continue;
      equal_pairs_across_kinds += a.kind() != b.kind();
      auto ha = py_hash(a), hb = py_hash(b);
      if (ha && hb) {
        EXPECT_EQ(*ha, *hb) << py_repr(a) << " == " << py_repr(b);
      }
    }
  }
  EXPECT_GT(equal_pairs_across_kinds, 20);  // the table does hold cross-kind equalities
  struct Case {
    PyValue value;
    bool hashed;
  };
  const Case cases[] = {
      {I(1), true}, {Q(1, 3), true}, {F(NAN), true}, {S("x"), true}, {None(), true}, {T({I(1), S("a")}), true},
      {L({I(1)}), false}, {D(), false}, {Set(), false}, {two_expr(), false}, {T({L()}), false},
      {py_function_new([](const PyValue*, std::size_t) -> PyResult { return PyValue::none(); }), false},
  };
  for (const Case& c : cases) EXPECT_EQ(py_hash(c.value).has_value(), c.hashed) << py_repr(c.value);
}

// The position a walk in insertion order finds: the first entry whose key equals `key`.
std::size_t walk(const PyDictTable& table, const PyValue& key) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (py_equal(table[i].key, key)) return i;
  }
  return PyDictTable::npos;
}

void expect_finds_as_walk(const PyDictTable& table, const std::vector<PyValue>& probes) {
  for (const PyValue& probe : probes) EXPECT_EQ(table.find(probe), walk(table, probe)) << py_repr(probe);
}

TEST(DictHash, IndexedSearchFindsWhatAWalkFinds) {
  const std::vector<PyValue> values = tricky_values();
  std::vector<PyValue> probes = values;
  for (int i = 0; i < 40; ++i) probes.push_back(S("k" + std::to_string(i)));
  // Every tricky value as a key, equal keys kept, behind enough other keys for the table to index.
  std::vector<PyDictEntry> entries;
  for (int i = 0; i < 20; ++i) entries.push_back({S("k" + std::to_string(i)), I(i)});
  for (const PyValue& v : values) entries.push_back({v, I(0)});
  PyDictTable table(std::move(entries));
  expect_finds_as_walk(table, probes);
  // Removals move every later entry down; additions go to the end and may grow the index.
  for (std::size_t pos : {std::size_t(0), std::size_t(25), table.size() - 1, std::size_t(7)}) {
    (void)table.erase(pos);
    expect_finds_as_walk(table, probes);
  }
  for (int i = 20; i < 40; ++i) table.append(S("k" + std::to_string(i)), I(i));
  expect_finds_as_walk(table, probes);
  // Emptied, the table searches nothing and indexes again as it fills.
  EXPECT_EQ(table.take_entries().size(), values.size() + 36);
  EXPECT_EQ(table.find(I(1)), PyDictTable::npos);
  for (const PyValue& v : values) table.assign(v, I(1));
  expect_finds_as_walk(table, probes);
}

// An index given room up front, or more room part way, finds the first equal key as a walk does.
TEST(DictHash, ReservedIndexFindsWhatAWalkFinds) {
  const std::vector<PyValue> values = tricky_values();
  for (std::size_t reserve_at : {std::size_t(0), std::size_t(5), values.size()}) {
    SCOPED_TRACE(reserve_at);
    PyKeyIndex index;
    std::vector<PyValue> items;
    for (std::size_t k = 0; k <= values.size(); ++k) {
      if (k == reserve_at) index.reserve(4 * values.size());
      if (k == values.size()) break;
      items.push_back(values[k]);
      index.add(values[k]);
    }
    for (const PyValue& probe : values) {
      std::size_t walk = PyDictTable::npos;
      for (std::size_t p = 0; p < items.size() && walk == PyDictTable::npos; ++p) {
        if (py_equal(items[p], probe)) walk = p;
      }
      EXPECT_EQ(index.find(probe, std::span<const PyValue>(items)), walk) << py_repr(probe);
    }
  }
}

TEST(DictHash, LargeDictsThroughTheirOperations) {
  PyValue d = D();
  for (int i = 0; i < 1000; ++i) ASSERT_FALSE(py_setitem(d, I(i % 500), I(i)));
  EXPECT_EQ(py_container_size(d), 500u);
  EXPECT_EQ(show(py_getitem(d, F(499.0))), "999");
  EXPECT_EQ(call(d, "pop", {I(0)}), "500");
  EXPECT_EQ(call(d, "pop", {B(true)}), "501");
  EXPECT_EQ(show(py_getitem(d, I(0))), "Key(\"0\")");
  EXPECT_EQ(call(d, "get", {Q(5, 1)}), "505");
  EXPECT_EQ(show(py_getitem(d, PyValue::complex(2, 0))), "502");
  EXPECT_EQ(call(d, "keys", {}).substr(0, 10), "[2, 3, 4, ");
  // A list key that changes after it went in is found by its new items, as a walk finds it.
  PyValue key = L({I(1)});
  ASSERT_FALSE(py_setitem(d, key, S("list")));
  ASSERT_EQ(call(key, "append", {I(2)}), "None");
  EXPECT_EQ(show(py_getitem(d, L({I(1), I(2)}))), "'list'");
  EXPECT_EQ(show(py_getitem(d, L({I(1)}))), "Key(\"[1]\")");
  // A key its module calls equal to 2 finds the entry of 2, and 2 finds it when it came first.
  EXPECT_EQ(show(py_getitem(d, two_expr())), "502");
  PyValue e = D();
  ASSERT_FALSE(py_setitem(e, two_expr(), S("sym")));
  for (int i = 0; i < 20; ++i) ASSERT_FALSE(py_setitem(e, I(i), I(i)));
  EXPECT_EQ(show(py_getitem(e, I(2))), "2");
  EXPECT_EQ(call(e, "keys", {}).substr(0, 13), "[<two>, 0, 1,");
  EXPECT_EQ(show(py_getitem(e, F(3.0))), "3");
  // Copies and updates keep the order and find through their own index.
  PyValue c = py_call_method(e, "copy", {}).value();
  ASSERT_EQ(call(c, "update", {D({{F(19.0), S("x")}, {S("new"), I(1)}})}), "None");
  EXPECT_EQ(show(py_getitem(c, I(19))), "'x'");
  EXPECT_EQ(show(py_getitem(c, S("new"))), "1");
  EXPECT_EQ(show(py_getitem(e, I(19))), "19");
  EXPECT_TRUE(py_equal(d, py_call_method(d, "copy", {}).value()));
  EXPECT_EQ(py_contains(c, S("new")).value(), true);
  EXPECT_EQ(py_contains(e, S("new")).value(), false);
}

// Equality of large dicts: every entry of one needs an entry of the other with an equal key and an
// equal value, in any order; where a maker kept two equal keys, each is matched on its own.
TEST(DictHash, LargeDictsCompareEntryByEntry) {
  auto dict_of = [](std::vector<PyDictEntry> entries) { return py_dict_new(std::move(entries)); };
  std::vector<PyDictEntry> forward, backward;
  for (int i = 0; i < 30; ++i) {
    forward.push_back({I(i), S("v" + std::to_string(i))});
    backward.insert(backward.begin(), {F(i), S("v" + std::to_string(i))});
  }
  EXPECT_TRUE(py_equal(dict_of(forward), dict_of(backward)));
  std::vector<PyDictEntry> changed = backward;
  changed[3].value = S("other");
  EXPECT_FALSE(py_equal(dict_of(forward), dict_of(changed)));
  // 1 and True are equal keys with different values: the first of them found through the table
  // does not hold the wanted value, the walk finds the other.
  std::vector<PyDictEntry> twice = forward;
  twice.push_back({B(true), S("again")});
  std::vector<PyDictEntry> twice_swapped = twice;
  std::swap(twice_swapped[1], twice_swapped.back());
  EXPECT_TRUE(py_equal(dict_of(twice), dict_of(twice_swapped)));
  std::vector<PyDictEntry> twice_changed = twice;
  twice_changed.back().value = S("v1");
  EXPECT_FALSE(py_equal(dict_of(twice), dict_of(twice_changed)));
}

}  // namespace
}  // namespace qv

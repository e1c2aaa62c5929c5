// The set methods: element order, membership by equality, the snapshot rule (a failing call
// changes nothing) and shared payloads.
#include <gtest/gtest.h>

#include "method_test_values.hpp"
#include "py/values_internal.hpp"

namespace qv {
namespace {

using namespace method_test;

// An equal item already present is kept as it is: adding 1 or True to {1.0} leaves 1.0. remove
// reports a missing item through a key error with the item's repr, whereas discard says nothing. A
// surplus argument to add is ignored, so only the 5 goes in.
TEST(SetMethods, AddRemoveDiscard) {
  run_cases({
      {Set({I(1), I(2)}), "add", {I(2)}, "None"},
      {Set({I(1), I(2)}), "add", {I(3)}, "None", "{1, 2, 3}"},
      {Set({F(1.0)}), "add", {I(1)}, "None"},
      {Set({F(1.0)}), "add", {B(true)}, "None"},
      {Set({I(1), I(2)}), "remove", {I(5)}, "Key(\"5\")"},
      {Set({I(1), I(2)}), "remove", {S("x")}, "Key(\"'x'\")"},
      {Set({I(1), I(2), I(3)}), "remove", {F(2.0)}, "None", "{1, 3}"},
      {Set({I(1), I(2)}), "discard", {I(5)}, "None"},
      {Set({I(1), I(2)}), "discard", {I(1)}, "None", "{2}"},
      {Set(), "add", {}, "Type(\"add() missing an argument\")"},
      {Set(), "remove", {}, "Type(\"remove() missing an argument\")"},
      {Set(), "discard", {}, "Type(\"discard() missing an argument\")"},
      // add, remove and discard never iterate their argument.
      {Set(), "add", {I(5), I(6)}, "None", "{5}"},
  });
}

// pop takes the first item in the set's order, so {3, 1} gives 3. copy and pop have no use for an
// argument, but one that is given is still iterated, and 5 therefore ends the call with a type
// error.
TEST(SetMethods, PopCopyClear) {
  run_cases({
      {Set(), "pop", {}, "Key(\"'pop from an empty set'\")"},
      {Set({I(3), I(1)}), "pop", {}, "3", "{1}"},
      {Set({I(3), I(1)}), "copy", {}, "{3, 1}"},
      {Set({I(3), I(1)}), "clear", {}, "None", "set()"},
      {Set({I(1)}), "copy", {I(5)}, "Type(\"object is not iterable\")"},
      {Set({I(1)}), "pop", {I(5)}, "Type(\"object is not iterable\")"},
  });
}

// Results keep the receiver's items first and in its order, followed by new items in the order the
// argument gives them: {1, 2} with [3, 2, 3, 0] makes {1, 2, 3, 0}. Of two equal items the
// receiver's is kept, so {2, 1} intersected with [1, 2.0] is {2, 1}. A str is read by characters
// and a dict by its keys.
TEST(SetMethods, Combinations) {
  // symmetric_difference combines with its first argument only, but the others must still be
  // iterable: [3] then [1] gives {1, 2, 3}, with the 1 not removed, while [3] then 5 is a type
  // error.
  run_cases({
      {Set({I(1), I(2)}), "union", {L({I(2), I(3)}), T({I(4), I(1)})}, "{1, 2, 3, 4}"},
      {Set({I(1), I(2)}), "union", {}, "{1, 2}"},
      // One argument, read in place: its order, its repeats, numbers equal across kinds, any iterable.
      {Set({I(1), I(2)}), "union", {L({I(3), I(2), I(3), I(0)})}, "{1, 2, 3, 0}"},
      {Set({I(1)}), "union", {T({F(1.0), B(true), S("a")})}, "{1, 'a'}"},
      {Set(), "union", {Set({S("b"), S("a")})}, "{'b', 'a'}"},
      {Set({I(1)}), "union", {L()}, "{1}"},
      {Set({I(1)}), "union", {S("aba")}, "{1, 'a', 'b'}"},
      {Set({I(1)}), "union", {D({{I(2), I(0)}, {I(1), I(0)}})}, "{1, 2}"},
      {Set({I(1)}), "union", {I(5)}, "Type(\"object is not iterable\")", "{1}"},
      {Set({I(1)}), "union", {S("ab"), D({{F(1.0), I(0)}})}, "{1, 'a', 'b'}"},
      {Set({I(1), I(2)}), "intersection", {L({I(2), I(3)}), L({I(2)})}, "{2}"},
      {Set({I(1), I(2)}), "intersection", {}, "{1, 2}"},
      {Set({I(2), I(1)}), "intersection", {L({I(1), F(2.0)})}, "{2, 1}"},
      {Set({I(1), I(2), I(3)}), "difference", {L({I(1)}), L({I(3)})}, "{2}"},
      {Set({I(1), I(2)}), "difference", {}, "{1, 2}"},
      {Set({I(1), I(2)}), "symmetric_difference", {L({I(2), I(3), I(3)})}, "{1, 3}"},
      {Set({I(1), I(2)}), "symmetric_difference", {L({I(3)}), I(5)}, "Type(\"object is not iterable\")"},
      {Set({I(1), I(2)}), "symmetric_difference", {L({I(3)}), L({I(1)})}, "{1, 2, 3}"},
      {Set({I(1), I(2)}), "symmetric_difference", {}, "Type(\"symmetric_difference() missing an argument\")"},
      {Set({I(1), I(2)}), "issubset", {L({I(1), I(2), I(3)})}, "True"},
      {Set({I(1), I(4)}), "issubset", {L({I(1), I(2), I(3)})}, "False"},
      {Set(), "issubset", {L()}, "True"},
      {Set({I(1)}), "issuperset", {S("")}, "True"},
      {Set({I(1), I(2)}), "issuperset", {L({F(2.0), I(1), I(1)})}, "True"},
      {Set({I(1)}), "issuperset", {L({I(2)})}, "False"},
      {Set({I(1)}), "isdisjoint", {L({I(2)})}, "True"},
      {Set({I(1)}), "isdisjoint", {L({B(true)})}, "False"},
      {Set({I(1)}), "isdisjoint", {}, "Type(\"isdisjoint() missing an argument\")"},
      {Set({I(1)}), "issubset", {}, "Type(\"issubset() missing an argument\")"},
      {Set({I(1)}), "issuperset", {}, "Type(\"issuperset() missing an argument\")"},
      {Set({I(1)}), "union", {I(5)}, "Type(\"object is not iterable\")"},
  });
}

// Sets of more than a few items are combined through a hash index; every result must be the one a
// walk gives, in the same order, whatever the kinds of the items (equal across kinds, or without a
// hash).
TEST(SetMethods, LargeSetsCombineAsAWalkDoes) {
  // The reference compares pair by pair and uses no hash, so it cannot share a mistake with the
  // index it is checked against.
  auto has = [](const std::vector<PyValue>& items, const PyValue& x) {
    for (const PyValue& item : items) {
      if (py_equal(item, x)) return true;
    }
    return false;
  };
  // Keeps the first of equal values and the order of the rest, which is the rule the sets follow.
  auto distinct = [&](const std::vector<PyValue>& values) {
    std::vector<PyValue> out;
    for (const PyValue& v : values) {
      if (!has(out, v)) out.push_back(v);
    }
    return out;
  };
  // Slices of one run of values: ints, then the same numbers as floats, bools, texts, tuples and
  // lists, so that the two sets share items of other kinds than their own.
  std::vector<PyValue> run;
  for (int i = 0; i < 24; ++i) {
    run.push_back(i % 3 == 0 ? I(i) : i % 3 == 1 ? F(i) : S("s" + std::to_string(i)));
    if (i % 5 == 0) run.push_back(L({I(i)}));
    if (i % 7 == 0) run.push_back(T({I(i), S("t")}));
  }
  // True equals the 1.0 made at i = 1, and 3+0j equals the 3 made at i = 3. Both are therefore
  // repeats within the run, and both match items of the first set across kinds.
  run.push_back(B(true));
  run.push_back(PyValue::complex(3, 0));
  // The run has 35 values. The first set is drawn from the first 30 and the second from the 13th
  // onwards, so 18 positions overlap and each side also has values of its own.
  std::vector<PyValue> a_items = distinct(std::vector<PyValue>(run.begin(), run.begin() + 30));
  std::vector<PyValue> b_source(run.begin() + 12, run.end());
  for (int i = 0; i < 12; ++i) b_source.push_back(i % 2 == 0 ? F(i) : I(i));  // 0.0 and 1 meet 0 and True
  const std::vector<PyValue> b_items = distinct(b_source);
  // Guards the slices above: with sets cut down to a few items no index would be used, and the
  // test would only compare one walk with another.
  ASSERT_GT(a_items.size(), 16u);
  ASSERT_GT(b_items.size(), 16u);

  std::vector<PyValue> unioned = a_items, common, only_a, either;
  for (const PyValue& x : b_items) {
    if (!has(unioned, x)) unioned.push_back(x);
  }
  // Splits the first set in two while keeping its order, as intersection and difference must.
  for (const PyValue& x : a_items) {
    (has(b_items, x) ? common : only_a).push_back(x);
  }
  either = only_a;
  // Walks the distinct items rather than the source, because the check looks only at the first set
  // and would let a repeat in twice.
  for (const PyValue& x : b_items) {
    if (!has(a_items, x)) either.push_back(x);
  }
  auto set_of = [](const std::vector<PyValue>& items) { return py_set_from_distinct(items); };
  const std::string a = py_repr(set_of(a_items));
  const PyValue b = py_list_new(b_source);  // an argument with repeats
  run_cases({
      {set_of(a_items), "union", {b}, py_repr(set_of(unioned))},
      {set_of(a_items), "intersection", {b}, py_repr(set_of(common))},
      {set_of(a_items), "difference", {b}, py_repr(set_of(only_a))},
      {set_of(a_items), "symmetric_difference", {b}, py_repr(set_of(either))},
      {set_of(a_items), "issubset", {b}, "False"},
      {set_of(common), "issubset", {b}, "True"},
      {set_of(a_items), "issuperset", {py_list_new(common)}, "True"},
      {set_of(a_items), "issuperset", {b}, "False"},
      {set_of(only_a), "isdisjoint", {b}, "True"},
      {set_of(a_items), "isdisjoint", {b}, "False"},
      {set_of(a_items), "update", {b}, "None", py_repr(set_of(unioned))},
      {set_of(a_items), "intersection_update", {b}, "None", py_repr(set_of(common))},
      {set_of(a_items), "difference_update", {b}, "None", py_repr(set_of(only_a))},
  });
  // Building a set from the raw run must drop the same repeats as the reference, keeping the first
  // of each.
  EXPECT_EQ(py_repr(py_set_new(py_list_new(run)).value()), py_repr(set_of(distinct(run))));
  EXPECT_EQ(a, py_repr(set_of(a_items)));
}

// The in-place forms return None and change the receiver, keeping its order: {1, 2, 3} with [3, 1]
// becomes {1, 3}, not {3, 1}. Without arguments, update does nothing.
TEST(SetMethods, InPlaceChanges) {
  run_cases({
      {Set({I(1), I(2)}), "update", {L({I(4)}), L({I(2), I(5)})}, "None", "{1, 2, 4, 5}"},
      {Set({I(1), I(2)}), "update", {}, "None"},
      {Set({I(1), I(2), I(3)}), "intersection_update", {L({I(3), I(1)})}, "None", "{1, 3}"},
      {Set({I(1), I(2), I(3)}), "difference_update", {L({I(3)}), L({I(1)})}, "None", "{2}"},
      // The first argument that is not iterable ends the call before anything changes.
      {Set({I(1)}), "update", {L({I(2)}), I(5)}, "Type(\"object is not iterable\")"},
      {Set({I(1)}), "difference_update", {L({I(1)}), None()}, "Type(\"object is not iterable\")"},
  });
}

// The name is refused only after the arguments have been iterated, so foo with 5 is a type error
// and foo without arguments is an unsupported method. symmetric_difference_update is refused as
// well, unlike the other in-place forms.
TEST(SetMethods, UnknownNamesIterateTheirArgumentsFirst) {
  run_cases({
      {Set({I(1)}), "foo", {I(5)}, "Type(\"object is not iterable\")"},
      {Set({I(1)}), "foo", {}, "Unsupported(\"method set.foo\")"},
      {Set({I(1)}), "symmetric_difference_update", {L()}, "Unsupported(\"method set.symmetric_difference_update\")"},
      {Set({I(1)}), "sort", {}, "Unsupported(\"method set.sort\")"},
  });
}

TEST(SetMethods, ChangesAreSharedAndTheSetMayBeItsOwnArgument) {
  PyValue s = Set({I(1), I(2)});
  PyValue alias = py_clone(s);
  EXPECT_EQ(call(s, "update", {L({I(4)})}), "None");
  EXPECT_EQ(py_repr(alias), "{1, 2, 4}");
  // union builds a new set, so the 9 must not show up in the receiver.
  PyResult u = py_call_method(s, "union", std::vector<PyValue>{L({I(9)})});
  ASSERT_TRUE(u.ok());
  EXPECT_EQ(py_repr(u.value()), "{1, 2, 4, 9}");
  EXPECT_EQ(py_repr(s), "{1, 2, 4}");
  EXPECT_EQ(call(s, "union", {s}), "{1, 2, 4}");
  EXPECT_EQ(py_repr(s), "{1, 2, 4}");
  EXPECT_EQ(call(s, "update", {s}), "None");
  // The set takes away its own items, so they must all be read before the first one goes, or some
  // would be left. The alias shares the payload and ends up empty too.
  EXPECT_EQ(call(s, "difference_update", {s}), "None");
  EXPECT_EQ(py_repr(alias), "set()");
  PyValue t = Set({I(1), I(2)});
  EXPECT_EQ(call(t, "intersection_update", {t}), "None");
  EXPECT_EQ(call(t, "issubset", {t}), "True");
  EXPECT_EQ(call(t, "symmetric_difference", {t}), "set()");
  // The argument is looked up as an item and not walked. Neither 1 nor 2 equals {1, 2}, so the key
  // error names the whole set and nothing is removed.
  EXPECT_EQ(call(t, "remove", {t}), "Key(\"{1, 2}\")");
  EXPECT_EQ(py_repr(t), "{1, 2}");
}

}  // namespace
}  // namespace qv

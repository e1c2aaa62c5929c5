// The set methods: element order, membership by equality, the snapshot rule (a failing call
// changes nothing) and shared payloads.
#include <gtest/gtest.h>

#include "method_test_values.hpp"

namespace qv {
namespace {

using namespace method_test;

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

TEST(SetMethods, Combinations) {
  run_cases({
      {Set({I(1), I(2)}), "union", {L({I(2), I(3)}), T({I(4), I(1)})}, "{1, 2, 3, 4}"},
      {Set({I(1), I(2)}), "union", {}, "{1, 2}"},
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
  PyResult u = py_call_method(s, "union", std::vector<PyValue>{L({I(9)})});
  ASSERT_TRUE(u.ok());
  EXPECT_EQ(py_repr(u.value()), "{1, 2, 4, 9}");
  EXPECT_EQ(py_repr(s), "{1, 2, 4}");
  EXPECT_EQ(call(s, "update", {s}), "None");
  EXPECT_EQ(call(s, "difference_update", {s}), "None");
  EXPECT_EQ(py_repr(alias), "set()");
  PyValue t = Set({I(1), I(2)});
  EXPECT_EQ(call(t, "intersection_update", {t}), "None");
  EXPECT_EQ(call(t, "issubset", {t}), "True");
  EXPECT_EQ(call(t, "symmetric_difference", {t}), "set()");
  EXPECT_EQ(call(t, "remove", {t}), "Key(\"{1, 2}\")");
  EXPECT_EQ(py_repr(t), "{1, 2}");
}

}  // namespace
}  // namespace qv

// Method calls: dispatch by receiver kind, the number, list, tuple and dict methods, shared
// payloads and calls whose argument is the receiver itself.
#include <gtest/gtest.h>

#include "method_test_values.hpp"
#include "py/values_internal.hpp"

namespace qv {
namespace {

using namespace method_test;

// A numeric receiver gives back a number of its own kind, except that a bool comes back as an int,
// so True gives 1. With a zero imaginary part the sign still flips, hence the -0j. Refusals share
// the wording "method .name", but a str or a set receiver puts its kind into the text.
TEST(MethodDispatch, NumbersServeOnlyConjugate) {
  run_cases({
      {PyValue::complex(2, 3), "conjugate", {}, "(2-3j)"},
      {PyValue::complex(1, 0), "conjugate", {}, "(1-0j)"},
      {B(true), "conjugate", {}, "1"},
      {B(false), "conjugate", {}, "0"},
      {F(2.5), "conjugate", {}, "2.5"},
      {I(-7), "conjugate", {}, "-7"},
      {Big("123456789012345678901234567890"), "conjugate", {}, "123456789012345678901234567890"},
      {py_fraction_new(mpq_class(1, 3)), "conjugate", {}, "Fraction(1, 3)"},
      {I(1), "bit_length", {}, "Unsupported(\"method .bit_length\")"},
      {F(1.5), "is_integer", {}, "Unsupported(\"method .is_integer\")"},
      {None(), "conjugate", {}, "Unsupported(\"method .conjugate\")"},
      {L(), "sort", {}, "Unsupported(\"method .sort\")"},
      {L(), "conjugate", {}, "Unsupported(\"method .conjugate\")"},
      {T(), "append", {I(1)}, "Unsupported(\"method .append\")"},
      {D(), "setdefault", {I(1)}, "Unsupported(\"method .setdefault\")"},
      {S("a"), "conjugate", {}, "Unsupported(\"str.conjugate\")"},
      {Set(), "sort", {}, "Unsupported(\"method set.sort\")"},
      {L(), "APPEND", {I(1)}, "Unsupported(\"method .APPEND\")"},
      {L(), "", {}, "Unsupported(\"method .\")"},
  });
  // A function value is refused with the same text that None and a list give for this name.
  PyValue f = py_function_new([](const PyValue*, std::size_t) -> PyResult { return PyValue::none(); });
  EXPECT_EQ(call(f, "conjugate"), "Unsupported(\"method .conjugate\")");
}

// A literal name is numbered by the compiler, any other name by the index at run time: both must
// agree, and a call must not depend on which way its name came.
static_assert(PyMethodName("split").number() == py_method_number_of("split"));
// Zero marks a name that is not in kPyMethodNames, so the numbers of real names start at 1.
static_assert(PyMethodName("sort").number() == 0);

// The first loop walks the whole name table: the number is the position plus one, and turning the
// name into a PyMethodName and back must not change its text. The later rows then compare whole
// calls, so that a mismatch between the two numberings would also show up as a different result.
TEST(MethodDispatch, NamesAreNumberedAlikeAtCompileAndRunTime) {
  for (std::size_t i = 0; i < std::size(kPyMethodNames); ++i) {
    const std::string name(kPyMethodNames[i]);
    EXPECT_EQ(py_method_number(name), i + 1) << name;
    EXPECT_EQ(PyMethodName(name).text(), name);
  }
  // Near misses of real names: other case, a letter too many, the first letter lost, a single
  // letter. The last one has an explicit length of 4, which keeps the zero byte in the view;
  // without it the text would end at "get" and be a real name.
  const std::string_view others[] = {"",         "sort", "APPEND", "appendx", "ppend", "a", "x",
                                     "__init__", "symmetric_difference_update", std::string_view("get\0", 4)};
  for (std::string_view other : others) {
    EXPECT_EQ(py_method_number(other), 0u) << other;
  }
  // The same calls with literal and run-time names, including names a kind does not answer to.
  struct Case {
    PyValue recv;
    // Carries the name as a PyMethodName, so the call made with it needs no lookup of the text.
    PyMethodName literal;
    std::vector<PyValue> args;
  };
  // No row may change its receiver, because both calls of a row run on the same value: after a pop
  // that succeeded, for example, the other call would see a shorter list.
  const Case cases[] = {
      {S("a b"), "split", {}},
      {S("ab"), "append", {I(1)}},
      {S("ab"), "sort", {}},
      {L({I(1), I(2)}), "index", {I(2)}},
      {L(), "keys", {}},
      {T({I(1)}), "count", {I(1)}},
      {T({I(1)}), "append", {I(1)}},
      {D(), "get", {I(1)}},
      {D(), "split", {}},
      {Set({I(1)}), "union", {L({I(2)})}},
      {Set({I(1)}), "union", {}},
      {Set({I(1)}), "split", {I(5)}},
      {Set({I(1)}), "split", {L()}},
      {Set({I(1)}), "copy", {I(5)}},
      {I(3), "conjugate", {}},
      {I(3), "split", {}},
      {None(), "get", {}},
  };
  for (const Case& c : cases) {
    // The std::string copy makes the second call take its name as run-time text. The rows check
    // only that the two results are alike, not what they are.
    const std::string name(c.literal.text());
    EXPECT_EQ(show(py_call_method(c.recv, c.literal, c.args)), show(py_call_method(c.recv, name, c.args))) << name;
  }
  // These two pin down the results that the loop merely compared. For a name that sets do not
  // serve, the arguments are iterated before the name is refused: 5 fails at that step with a type
  // error, while an empty list passes it and the refusal of the name follows.
  EXPECT_EQ(show(py_call_method(Set({I(1)}), "split", std::vector<PyValue>{I(5)})), "Type(\"object is not iterable\")");
  EXPECT_EQ(show(py_call_method(Set({I(1)}), "split", std::vector<PyValue>{L()})), "Unsupported(\"method set.split\")");
}

// The error text is built from the name passed in, so each method reports itself. With one
// argument, index 0 gives it back and index 1 is already past the end; with no arguments index 0
// fails too.
TEST(MethodDispatch, MethodArgNamesTheMethod) {
  std::vector<PyValue> args{I(4)};
  EXPECT_EQ(show(method_arg(args, 0, "get")), "4");
  EXPECT_EQ(show(method_arg(args, 1, "get")), "Type(\"get() missing an argument\")");
  EXPECT_EQ(show(method_arg({}, 0, "pop")), "Type(\"pop() missing an argument\")");
}

// A stand-in for a value of a kind made by another module.
struct ForeignBlock : PyKindBlock {
  // Only the repr is overridden, so method calls and subscripts on this block show what
  // PyKindBlock does by default.
  std::string repr(const PyValue&) const override { return "<foreign>"; }
};

// The kind is a parameter so that one block type can stand under each kind the test goes through.
PyValue foreign(PyKind kind) { return PyValue::adopt_kind_block(kind, new ForeignBlock()); }

// A kind whose module serves its methods and items through its block.
struct RoutedBlock : PyKindBlock {
  std::string repr(const PyValue&) const override { return "<routed>"; }
  // Returns the name and the number of arguments, which lets a test see that both arrived at the
  // block: diff with two arguments gives 'diff 2'.
  PyResult call_method(const PyValue&, std::string_view name, std::span<const PyValue> args) const override {
    return py_str_new(std::string(name) + " " + std::to_string(args.size()));
  }
  PyResult subscript(const PyValue&, const PyValue& key) const override { return py_str_new("item " + py_repr(key)); }
};

// Each kind is tried with both blocks. The plain one shows the default refusals, and the routed
// one shows that a method call and a subscript reach the block whatever the kind is.
TEST(MethodDispatch, KindsOfOtherModulesAnswerThroughTheirBlocks) {
  for (PyKind kind : {PyKind::Pattern, PyKind::Match, PyKind::Expr, PyKind::Poly, PyKind::Mpf}) {
    SCOPED_TRACE(std::string(py_type_name(kind)));
    EXPECT_EQ(call(foreign(kind), "diff", {I(1)}), "Unsupported(\"method .diff\")");
    EXPECT_EQ(show(py_getitem(foreign(kind), I(0))), "Type(\"object is not subscriptable\")");
    const PyValue routed = PyValue::adopt_kind_block(kind, new RoutedBlock());
    EXPECT_EQ(call(routed, "diff", {I(1), I(2)}), "'diff 2'");
    EXPECT_EQ(show(py_getitem(routed, I(3))), "'item 3'");
  }
}

// Items are matched by equality, not by kind: 2 is found as 2.0, True counts as 1, and [1.0] finds
// [1] inside a tuple. A start argument to index has no effect: with a start of 1 the item at
// position 0 is still found. A failed search in a tuple uses the list wording.
TEST(ListMethods, SearchAndCount) {
  run_cases({
      {L({I(3), I(1), I(3)}), "index", {I(3)}, "0"},
      {L({I(3), I(1), I(3)}), "count", {I(3)}, "2"},
      {L({I(1), I(2)}), "index", {I(1), I(1)}, "0"},
      {L({I(1), F(2.0)}), "index", {I(2)}, "1"},
      {L({B(true)}), "count", {I(1)}, "1"},
      {L({S("a")}), "index", {S("b")}, "Value(\"'b' is not in list\")"},
      {T({I(1), I(2)}), "index", {I(5)}, "Value(\"5 is not in list\")"},
      {T({I(1), I(2), I(1)}), "count", {I(1)}, "2"},
      {T({L({I(1)})}), "index", {L({F(1.0)})}, "0"},
      {L(), "index", {}, "Type(\"index() missing an argument\")"},
      {T(), "count", {}, "Type(\"count() missing an argument\")"},
      {T(), "append", {I(1)}, "Unsupported(\"method .append\")"},
  });
}

// A row without a fifth field also checks that the receiver is unchanged, so the failing calls
// must leave the list as it was. Lists answer to some set names as well: add and update append
// only items that no present item equals, and discard is silent when nothing matches.
TEST(ListMethods, ChangesAndTheirErrors) {
  // insert clamps its position: in a list of two, -10 goes to the front, 10 to the end and -1
  // before the last item. pop does not clamp, so 3 and -4 are index errors in a list of three. An
  // empty list is reported before the argument is looked at, which is why pop with 'x' gives an
  // index error there.
  run_cases({
      {L({I(1)}), "append", {I(2)}, "None", "[1, 2]"},
      {L({I(1)}), "append", {}, "Type(\"append() missing an argument\")"},
      {L({I(1)}), "extend", {T({I(2), I(3)})}, "None", "[1, 2, 3]"},
      {L({I(1)}), "extend", {S("ab")}, "None", "[1, 'a', 'b']"},
      {L({I(1)}), "extend", {I(5)}, "Type(\"object is not iterable\")"},
      {L({I(1), I(2)}), "insert", {I(-10), I(0)}, "None", "[0, 1, 2]"},
      {L({I(1), I(2)}), "insert", {I(10), I(9)}, "None", "[1, 2, 9]"},
      {L({I(1), I(2)}), "insert", {I(-1), I(9)}, "None", "[1, 9, 2]"},
      {L({I(1), I(2)}), "insert", {B(true), I(9)}, "None", "[1, 9, 2]"},
      {L({I(1), I(2)}), "insert", {I(0)}, "Type(\"insert() missing an argument\")"},
      {L({I(1), I(2)}), "insert", {F(0.0), I(9)}, "Type(\"an integer is required\")"},
      {L({I(1), I(2)}), "insert", {Big("100000000000000000000"), I(9)},
       "Unsupported(\"an integer beyond 64 bits\")"},
      {L({I(1), I(2), I(3)}), "pop", {}, "3", "[1, 2]"},
      {L({I(1), I(2), I(3)}), "pop", {I(-1)}, "3", "[1, 2]"},
      {L({I(1), I(2), I(3)}), "pop", {I(0)}, "1", "[2, 3]"},
      {L({I(1), I(2), I(3)}), "pop", {I(-3)}, "1", "[2, 3]"},
      {L({I(1), I(2), I(3)}), "pop", {I(3)}, "Index"},
      {L({I(1), I(2), I(3)}), "pop", {I(-4)}, "Index"},
      {L({I(1), I(2), I(3)}), "pop", {S("x")}, "Type(\"an integer is required\")"},
      {L(), "pop", {S("x")}, "Index"},
      {L({I(1), I(2)}), "popleft", {}, "1", "[2]"},
      {L(), "popleft", {}, "Index"},
      {L({I(1), I(2), I(1)}), "remove", {I(1)}, "None", "[2, 1]"},
      {L({I(1), I(2)}), "remove", {I(5)}, "Value(\"list.remove(x): x not in list\")"},
      {L({I(1), I(2)}), "discard", {I(5)}, "None"},
      {L({I(1), I(2)}), "discard", {F(2.0)}, "None", "[1]"},
      {L({I(1), I(2)}), "add", {I(2)}, "None"},
      {L({I(1), I(2)}), "add", {I(3)}, "None", "[1, 2, 3]"},
      {L({I(1), I(2)}), "update", {L({I(2), I(3), I(3)})}, "None", "[1, 2, 3]"},
      {L({I(1)}), "update", {I(3)}, "Type(\"object is not iterable\")"},
      {L({I(1), I(2)}), "clear", {}, "None", "[]"},
      {L({I(1), I(2), I(3)}), "reverse", {}, "None", "[3, 2, 1]"},
      {L({I(1), L({I(2)})}), "copy", {}, "[1, [2]]"},
  });
}

TEST(ListMethods, ChangesAreSeenByEveryHolderAndCopiesAreShallow) {
  PyValue a = L({I(1)});
  // The clone is a second handle on the same list, so an append through one shows in the other.
  PyValue b = py_clone(a);
  EXPECT_EQ(call(a, "append", {I(2)}), "None");
  EXPECT_EQ(py_repr(b), "[1, 2]");
  PyValue inner = L();
  PyValue outer = L({inner});
  PyResult copy = py_call_method(outer, "copy", {});
  ASSERT_TRUE(copy.ok());
  // The copy has a block of its own but holds the same inner list. That is why the 7 appended to
  // the inner list appears in the copy, while the 8 appended to the copy does not reach the outer
  // list.
  EXPECT_NE(copy.value().block(), outer.block());
  EXPECT_EQ(call(inner, "append", {I(7)}), "None");
  EXPECT_EQ(py_repr(copy.value()), "[[7]]");
  EXPECT_EQ(call(copy.value(), "append", {I(8)}), "None");
  EXPECT_EQ(py_repr(outer), "[[7]]");
}

TEST(ListMethods, TheReceiverAsItsOwnArgument) {
  PyValue a = L({I(1), I(2)});
  // extend must stop at the items that were there when the call began; reading on while the list
  // grows would have no end.
  EXPECT_EQ(call(a, "extend", {a}), "None");
  EXPECT_EQ(py_repr(a), "[1, 2, 1, 2]");
  PyValue b = L({I(1)});
  EXPECT_EQ(call(b, "update", {b}), "None");
  EXPECT_EQ(py_repr(b), "[1]");
  // The argument is compared with the items, not with the receiver. The only item is 1, which does
  // not equal [1], so count, remove and discard find nothing.
  EXPECT_EQ(call(b, "count", {b}), "0");
  EXPECT_EQ(call(b, "remove", {b}), "Value(\"list.remove(x): x not in list\")");
  EXPECT_EQ(call(b, "discard", {b}), "None");
  // The arguments below are new lists that merely equal the item, so the match is by content and
  // not by identity.
  PyValue nested = L({L({I(1)})});
  EXPECT_EQ(call(nested, "index", {L({I(1)})}), "0");
  EXPECT_EQ(call(nested, "remove", {L({I(1)})}), "None");
  EXPECT_EQ(py_repr(nested), "[]");
}

TEST(DictMethods, LookupsByEquality) {
  // All the rows share this dict, so they keep to calls that leave it unchanged; the pop rows that
  // pass a key use one that is absent. Equal numbers are the same key, so 1.0 and True both find
  // the entry of 1.
  PyValue d = D({{S("a"), I(1)}, {I(1), S("x")}});
  run_cases({
      {d, "get", {S("a")}, "1"},
      {d, "get", {S("b")}, "None"},
      {d, "get", {S("b"), I(0)}, "0"},
      {d, "get", {F(1.0)}, "'x'"},
      {d, "get", {B(true)}, "'x'"},
      {d, "get", {}, "Type(\"get() missing an argument\")"},
      {d, "pop", {S("b")}, "Key(\"'b'\")"},
      {d, "pop", {S("b"), I(7)}, "7"},
      {d, "pop", {}, "Type(\"pop() missing an argument\")"},
      {d, "keys", {}, "['a', 1]"},
      {d, "values", {}, "[1, 'x']"},
      {d, "items", {}, "[('a', 1), (1, 'x')]"},
      {d, "copy", {}, "{'a': 1, 1: 'x'}"},
      {d, "update", {L({T({S("a"), I(1)})})}, "Unsupported(\"dict.update with a non-dict\")"},
      {d, "update", {}, "Type(\"update() missing an argument\")"},
      {d, "setdefault", {S("a")}, "Unsupported(\"method .setdefault\")"},
  });
  // The first of two equal keys wins.
  PyValue twice = D({{S("a"), I(1)}, {S("a"), I(2)}});
  EXPECT_EQ(call(twice, "get", {S("a")}), "1");
  EXPECT_EQ(call(twice, "pop", {S("a")}), "1");
  // pop erases just the entry it matched. The dict was built with both entries, so the second one
  // is still there.
  EXPECT_EQ(py_repr(twice), "{'a': 2}");
}

// Updating an existing key replaces the value but keeps the entry's place and its first key. So
// 'a' stays ahead of 'b' though the argument lists 'b' first, and a dict with key 1 updated
// through 1.0 still shows 1.
TEST(DictMethods, Changes) {
  run_cases({
      {D({{S("a"), I(1)}, {S("b"), I(2)}}), "pop", {S("a")}, "1", "{'b': 2}"},
      {D({{S("a"), I(1)}}), "update", {D({{S("b"), I(2)}, {S("a"), I(3)}})}, "None", "{'a': 3, 'b': 2}"},
      {D({{I(1), I(1)}}), "update", {D({{F(1.0), I(5)}})}, "None", "{1: 5}"},
      {D({{S("a"), I(1)}}), "clear", {}, "None", "{}"},
  });
}

TEST(DictMethods, SelfUpdateAndSharedPayload) {
  PyValue d = D({{S("a"), I(1)}, {S("b"), I(2)}});
  PyValue alias = py_clone(d);
  EXPECT_EQ(call(d, "update", {d}), "None");
  EXPECT_EQ(py_repr(d), "{'a': 1, 'b': 2}");
  EXPECT_EQ(call(d, "update", {D({{S("c"), I(3)}})}), "None");
  EXPECT_EQ(call(alias, "keys"), "['a', 'b', 'c']");
  PyResult copy = py_call_method(d, "copy", {});
  ASSERT_TRUE(copy.ok());
  EXPECT_EQ(call(copy.value(), "clear"), "None");
  // Clearing the copy must leave the three entries of the original.
  EXPECT_EQ(py_container_size(d), 3u);
  // A dict used as a key would be a TypeError in Python. Here it is simply a key that matches no
  // entry, so get gives None and pop gives its default.
  EXPECT_EQ(call(d, "get", {d}), "None");
  EXPECT_EQ(call(d, "pop", {d, I(0)}), "0");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

using namespace method_test;

// A container put inside itself would make printing, comparing and release walk forever.
TEST(MethodSafety, AContainerIsNeverPutInsideItself) {
  const std::string refused = "Unsupported(\"a container cannot hold itself\")";
  PyValue a = L({I(1)});
  // Holds the first list two levels down, so comparing the argument with the receiver alone would
  // not find the loop.
  PyValue inner = L({T({a})});
  PyValue d = D({{S("k"), I(1)}});
  PyValue s = Set({I(1)});
  struct Step {
    PyValue recv;
    std::string_view name;
    std::vector<PyValue> args;
  };
  // The rows close the loop in different ways: directly, through a nested container, through the
  // items of an iterable, and as a dict's value or inside its key. In [2, a] a harmless item comes
  // first, and it must not be added either.
  const Step steps[] = {
      {a, "append", {a}},
      {a, "append", {inner}},
      {a, "insert", {I(0), D({{S("x"), a}})}},
      {a, "extend", {L({a})}},
      {a, "add", {a}},
      {a, "update", {L({I(2), a})}},
      {d, "update", {D({{S("self"), d}})}},
      {d, "update", {D({{T({d}), I(0)}})}},
      {s, "add", {s}},
      {s, "add", {L({s})}},
      {s, "update", {L({I(2), s})}},
  };
  for (const Step& step : steps) {
    // Taken anew for each step because the steps share their receivers.
    std::string before = py_repr(step.recv);
    EXPECT_EQ(call(step.recv, step.name, step.args), refused) << step.name;
    EXPECT_EQ(py_repr(step.recv), before) << step.name;
  }
  // Another list holding the same items, or the list's own items, are fine.
  EXPECT_EQ(call(a, "append", {L({I(1)})}), "None");
  EXPECT_EQ(call(a, "extend", {a}), "None");
  EXPECT_EQ(py_repr(a), "[1, [1], 1, [1]]");
  // A shared value reached along many paths is walked once.
  PyValue shared = L({I(0)});
  // Each round holds the previous list twice, so after 64 rounds there are 2^64 paths to the
  // innermost list but only 65 lists. The check has to remember what it has visited to finish.
  // Nothing prints the list afterwards, since its repr would follow every path.
  for (int i = 0; i < 64; ++i) shared = L({shared, shared});
  EXPECT_EQ(call(a, "append", {shared}), "None");
}

}  // namespace
}  // namespace qv

// Script values: sharing, release, function cells and the diagnostic form of errors.
#include <gtest/gtest.h>

#include <thread>

#include "panic/panic.hpp"
#include "py/py.hpp"
#include "py/values_internal.hpp"

namespace qv {
namespace {

PyValue str(std::string_view s) { return py_str_new(s); }
PyValue list(std::vector<PyValue> items) { return py_list_new(std::move(items)); }

// Numbers and None are stored in the value itself, without a shared block, so block() is null for
// them. The size limit of 24 bytes is three 64-bit words.
TEST(PyValueModel, ScalarsLiveInPlaceAndValueIsThreeWords) {
  EXPECT_LE(sizeof(PyValue), 24u);
  EXPECT_EQ(PyValue::integer(-5).as_int(), -5);
  EXPECT_EQ(PyValue::floating(2.5).as_float(), 2.5);
  EXPECT_EQ(PyValue::complex(1, -2).im(), -2.0);
  EXPECT_TRUE(PyValue().is_none());
  EXPECT_EQ(PyValue::integer(3).block(), nullptr);
}

// Int and BigInt are two kinds inside the engine but share the name "int", so a script sees one
// integer type.
TEST(PyValueModel, TypeNames) {
  struct Case {
    PyKind kind;
    std::string_view name;
  } cases[] = {{PyKind::None, "NoneType"}, {PyKind::Int, "int"},       {PyKind::BigInt, "int"},
               {PyKind::Expr, "Expr"},     {PyKind::Fraction, "Fraction"}, {PyKind::Pattern, "re.Pattern"},
               {PyKind::Match, "re.Match"}, {PyKind::Mpf, "mpf"},     {PyKind::Function, "function"}};
  for (const auto& c : cases) EXPECT_EQ(py_type_name(c.kind), c.name);
}

// A clone refers to the same block, so an item added through one value is seen through the other.
// The strong count follows: 2 with both alive, 1 after the clone is dropped.
TEST(PyValueModel, ClonedListSharesItsItems) {
  PyValue a = list({PyValue::integer(1)});
  PyValue b = py_clone(a);
  {
    // The write borrow ends with this scope, before the list is read again.
    PyWriteBorrow w(a);
    a.seq().items.push_back(PyValue::integer(2));
  }
  EXPECT_EQ(b.seq().items.size(), 2u);
  EXPECT_EQ(a.block(), b.block());
  EXPECT_EQ(a.block()->strong, 2u);
  drop_py_value(std::move(b));
  EXPECT_EQ(a.block()->strong, 1u);
}

TEST(PyValueModel, StrKeepsItsBytes) {
  // The length is given because the text contains a zero byte, at which a plain C string would
  // end. The five bytes are "a", zero, "b" and the two of "é".
  std::string text("a\0b\xc3\xa9", 5);
  PyValue s = str(text);
  EXPECT_EQ(s.str(), text);
  EXPECT_EQ(str("").str(), "");
}

TEST(PyValueModel, ReleasingOuterListReleasesOnlyUnsharedInnerLists) {
  PyValue kept = list({PyValue::integer(1)});
  PyBlock* kept_block = kept.block();
  {
    // The list holding "x" belongs to outer alone, whereas kept has three owners: the variable,
    // the clone in outer and the clone inside the tuple. Releasing outer must therefore lower its
    // count to 1 and leave its item readable.
    PyValue outer = list({list({str("x")}), py_clone(kept), py_tuple_new({py_clone(kept)})});
    EXPECT_EQ(kept_block->strong, 3u);
  }
  EXPECT_EQ(kept_block->strong, 1u);
  EXPECT_EQ(kept.seq().items[0].as_int(), 1);
}

TEST(PyValueModel, DeeplyNestedValuesReleaseWithoutDeepRecursion) {
  PyValue shared = str("kept");
  PyValue v = list({});
  // Each level adds one clone of shared and wraps the previous value, as a dict's value at every
  // third level and as a list's first item otherwise. That gives a million clones plus the
  // original.
  for (int i = 0; i < 1000000; ++i) {
    if (i % 3 == 0) {
      v = py_dict_new({{py_clone(shared), std::move(v)}});
    } else {
      v = list({std::move(v), py_clone(shared)});
    }
  }
  EXPECT_EQ(shared.block()->strong, 1000001u);
  // Drops the outermost value and with it a million levels; a release that called itself once per
  // level could exhaust the stack. The count of 1 afterwards shows that every level was released.
  v = PyValue();
  EXPECT_EQ(shared.block()->strong, 1u);
}

// The constructor does not look for equal keys: both pairs with "a" stay, and the size counts them
// both.
TEST(PyValueModel, DictKeepsPairsInOrderWithoutMerging) {
  PyValue d = py_dict_new({{str("a"), PyValue::integer(1)}, {str("a"), PyValue::integer(2)}});
  ASSERT_EQ(d.dict().table.size(), 2u);
  EXPECT_EQ(d.dict().table[0].value.as_int(), 1);
  EXPECT_EQ(py_container_size(d), 2u);
}

TEST(PyValueModel, FloatListMaker) {
  double xs[] = {1.0, 2.5};
  PyValue l = py_float_list_new(xs, 2);
  ASSERT_EQ(l.seq().items.size(), 2u);
  EXPECT_EQ(l.seq().items[1].as_float(), 2.5);
}

// A container admits several readers or one writer. A refused borrow must leave the counter as it
// was, which the final check for 0 confirms once the scopes have ended.
TEST(PyValueModel, ConflictingBorrowsPanic) {
  PyValue l = list({});
  {
    PyReadBorrow r1(l);
    PyReadBorrow r2(l);
    EXPECT_THROW(PyWriteBorrow w(l), Panic);
  }
  {
    PyWriteBorrow w(l);
    EXPECT_THROW(PyReadBorrow r(l), Panic);
    EXPECT_THROW(PyWriteBorrow w2(l), Panic);
  }
  EXPECT_EQ(l.seq().borrow, 0);
}

// Counts its own destruction, to see when a function's environment is released.
struct Tracker {
  int* destroyed;
  explicit Tracker(int* d) : destroyed(d) {}
  // Clears the source's pointer so that a moved-from tracker is not counted; otherwise moving the
  // lambda into the function would add to the count. Declaring this also removes copying, so the
  // function must store its callable by moving it.
  Tracker(Tracker&& o) noexcept : destroyed(std::exchange(o.destroyed, nullptr)) {}
  ~Tracker() {
    if (destroyed) ++*destroyed;
  }
};

TEST(PyValueModel, FunctionCallsItselfThroughItsCellAndReleasesOnce) {
  int destroyed = 0;
  FunctionCell cell = new_function_cell();
  {
    // The function captures the cell and not itself, since a strong reference to itself would keep
    // it alive for ever. The cell therefore has to exist first and is filled afterwards. Each call
    // looks the function up through it, and 5 leads down to 1, giving 5 * 4 * 3 * 2 = 120.
    PyValue fact = py_function_new([cell, t = Tracker(&destroyed)](const PyValue* args, std::size_t n) -> PyResult {
      if (n != 1) return PyError::type("expected one argument");
      std::int64_t k = args[0].as_int();
      if (k <= 1) return PyValue::integer(1);
      PyValue self = read_function_cell(cell);
      if (!self.is(PyKind::Function)) return PyError::type("not callable");
      PyValue arg = PyValue::integer(k - 1);
      PyResult r = py_function_invoke(self, &arg, 1);
      if (!r.ok()) return r;
      return PyValue::integer(k * r.value().as_int());
    });
    set_function_cell(cell, fact);
    PyValue five = PyValue::integer(5);
    PyResult r = py_function_invoke(fact, &five, 1);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().as_int(), 120);
    EXPECT_TRUE(read_function_cell(cell).is(PyKind::Function));
    EXPECT_EQ(destroyed, 0);
  }
  // The environment held the only other cell reference; the cell we hold now reads as None.
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(read_function_cell(cell).is_none());
}

// Storing something other than a function raises no error; the cell simply reads as None.
TEST(PyValueModel, CellWithNonFunctionStaysEmpty) {
  FunctionCell cell = new_function_cell();
  set_function_cell(cell, PyValue::integer(3));
  EXPECT_TRUE(read_function_cell(cell).is_none());
}

TEST(PyValueModel, CellReplacingItsFunctionReleasesTheOldWeakReference) {
  FunctionCell cell = new_function_cell();
  PyValue f = py_function_new([](const PyValue*, std::size_t) -> PyResult { return PyValue::integer(1); });
  PyValue g = py_function_new([](const PyValue*, std::size_t) -> PyResult { return PyValue::integer(2); });
  set_function_cell(cell, f);
  // One weak reference is the cell's. The other remains while the function itself is alive, as the
  // count of 1 after the replacement shows.
  EXPECT_EQ(f.block()->weak, 2u);
  set_function_cell(cell, g);
  EXPECT_EQ(f.block()->weak, 1u);
  PyValue got = read_function_cell(cell);
  EXPECT_EQ(py_function_invoke(got, nullptr, 0).value().as_int(), 2);
}

TEST(PyValueModel, ErrorDiagnosticForm) {
  struct Case {
    PyError error;
    std::string_view text;
  } cases[] = {
      {PyError::index(), "Index"},
      {PyError::zero_division(), "ZeroDivision"},
      {PyError::overflow(), "Overflow"},
      {PyError::type("a str is required"), "Type(\"a str is required\")"},
      {PyError::value("min() arg is an empty sequence"), "Value(\"min() arg is an empty sequence\")"},
      {PyError::key("'k'"), "Key(\"'k'\")"},
      {PyError::other("say \"hi\"\\\t\n\r"), "Other(\"say \\\"hi\\\"\\\\\\t\\n\\r\")"},
      {PyError::unsupported(std::string("a\0b", 3)), "Unsupported(\"a\\0b\")"},
      {PyError::value("\x01\xc2\x85\xc3\xa9"), "Value(\"\\u{1}\\u{85}\xc3\xa9\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(pyerror_debug_text(c.error), c.text);
}

TEST(PyWorkBudget, CountsLimitsAndSaturates) {
  // The count belongs to the thread, so a new one is started to begin at 0 whatever ran before.
  std::thread([] {
    EXPECT_EQ(work_count(), 0u);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(work_budget_step().has_value());
    EXPECT_EQ(work_count(), 3u);
    // The allowance counts from this call, so the three steps already taken do not use it up: two
    // more pass and the third is refused.
    set_work_allowance(2);
    EXPECT_FALSE(work_budget_step());
    EXPECT_FALSE(work_budget_step());
    auto refused = work_budget_step();
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, PyError::unsupported("work limit"));
    EXPECT_TRUE(work_budget_step());
    // Refused steps are counted too: 3 before the limit, 2 allowed and 2 refused.
    EXPECT_EQ(work_count(), 7u);
    // Reading the flag also clears it, so the second call finds nothing.
    EXPECT_TRUE(take_work_exceeded());
    EXPECT_FALSE(take_work_exceeded());
    set_work_allowance(0);
    EXPECT_TRUE(work_budget_step());
    // The count is already 8, so adding the largest 64-bit number to it would wrap round to a
    // small limit; the sum has to stop at the maximum for the next step to pass.
    set_work_allowance(~std::uint64_t(0));
    EXPECT_FALSE(work_budget_step());
    clear_work_limit();
    EXPECT_FALSE(work_budget_step());
  }).join();
}

TEST(PyWorkBudget, LimitOnOneThreadDoesNotStopAnother) {
  std::thread([] {
    set_work_allowance(0);
    // The inner thread runs to its end while the outer limit of 0 is in force, and the outer step
    // is still refused afterwards.
    std::thread([] { EXPECT_FALSE(work_budget_step()); }).join();
    EXPECT_TRUE(work_budget_step());
  }).join();
}

}  // namespace
}  // namespace qv

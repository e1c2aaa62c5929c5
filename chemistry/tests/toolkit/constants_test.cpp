/*
 * Tests the toolkit's physical constants and the per-thread store behind module_constant. The
 * accessors are compared bit for bit with table rows, and the two derived constants with a fresh
 * calculation. Counting initialisers then show that each thread runs an initialiser once and keeps
 * its outcome, whether a value or an error. Those counters are shared by all threads, so the
 * expected totals depend on how many threads have read each initialiser.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <string>
#include <thread>

#include "numeric_table.hpp"
#include "toolkit/constants.hpp"

namespace chem {
namespace {

using Accessor = Py (*)();

struct NamedConstant {
  const char* name;
  Accessor get;
};
// The names must match the first argument of the "constant" rows. A new constant needs an entry
// here and a row there, since the test compares the two sizes.
constexpr NamedConstant kConstants[] = {
    {"gas_constant_r", get_gas_constant_r},
    {"avogadro", get_avogadro},
    {"faraday", get_faraday},
    {"rydberg_h", get_rydberg_h},
    {"planck", get_planck},
    {"speed_of_light", get_speed_of_light},
    {"kw", get_kw},
    {"atm_pa", get_atm_pa},
    {"gas_constant_latm", get_gas_constant_latm},
    {"elementary_charge", get_elementary_charge},
    {"atomic_mass_unit", get_atomic_mass_unit},
};

using test::bits;

TEST(ModuleConstants, EveryPhysicalConstantIsBitExact) {
  auto rows = test::numeric_rows("constant");
  ASSERT_EQ(rows.size(), std::size(kConstants));
  for (const auto& c : kConstants) {
    SCOPED_TRACE(c.name);
    const test::NumericRow* row = nullptr;
    // The loop variable has to be a reference: its address is kept after the loop and must point
    // into rows.
    for (const auto& r : rows)
      if (r.args.as_array()[0].as_string() == c.name) row = &r;
    ASSERT_NE(row, nullptr);
    Py v = c.get();
    ASSERT_TRUE(v.is(qv::PyKind::Float));
    EXPECT_EQ(bits(v.value().as_float()), bits(test::hex_double(row->out)));
  }
}

TEST(ModuleConstants, DerivedConstantsAreTheDoubleProductAndQuotient) {
  // volatile keeps the compiler from folding the arithmetic, so the product and quotient are
  // rounded as doubles at run time. Dividing R by 101.325 works because one litre-atmosphere is
  // 101.325 J.
  volatile double na = 6.02214076e23, e = 1.602176634e-19, r = 8.31446261815324, kpa = 101.325;
  EXPECT_EQ(bits(get_faraday().value().as_float()), bits(na * e));
  EXPECT_EQ(bits(get_gas_constant_latm().value().as_float()), bits(r / kpa));
  EXPECT_EQ(qv::float_repr(get_faraday().value().as_float()), "96485.33212331001");
  EXPECT_EQ(qv::float_repr(get_gas_constant_latm().value().as_float()), "0.08205736608095968");
}

// Initialisers that count their runs, all threads together.
std::atomic<int> list_runs{0};
// The function is the template argument of module_constant, so each of these initialisers has a
// kept result of its own.
PyResult init_counted_list() {
  ++list_runs;
  return qv::py_list_new({PyValue::integer(1), qv::py_str_new("two")});
}
std::atomic<int> error_runs{0};
PyResult init_failing() {
  ++error_runs;
  return PyError::value("table could not be built");
}
std::atomic<int> index_error_runs{0};
PyResult init_index_error() {
  ++index_error_runs;
  return PyError::index();
}

TEST(ModuleConstants, InitialiserRunsOncePerThreadAndEveryReadSharesTheKeptValue) {
  int before = list_runs;
  Py a = module_constant<init_counted_list>();
  Py b = module_constant<init_counted_list>();
  // This holds only if nothing on this thread has read init_counted_list earlier; otherwise the
  // value is already kept and the difference is 0.
  EXPECT_EQ(list_runs - before, 1);
  ASSERT_TRUE(a.is(qv::PyKind::List));
  // A copy of the kept value: the same shared payload, not a rebuilt list.
  EXPECT_TRUE(qv::py_is(a.value(), b.value()));
  EXPECT_EQ(qv::py_repr(b.value()), "[1, 'two']");

  // Each other thread builds its own slot; its value is equal but never the same payload.
  std::string seen[2];
  std::thread threads[2];
  for (int t = 0; t < 2; ++t) {
    // t is captured by value because the loop goes on changing it. Each thread writes only its own
    // element of seen, and the joins come before the reads.
    threads[t] = std::thread([&seen, t] {
      Py first = module_constant<init_counted_list>();
      Py again = module_constant<init_counted_list>();
      seen[t] = qv::py_repr(first.value()) + (qv::py_is(first.value(), again.value()) ? " shared" : " rebuilt");
    });
  }
  for (auto& t : threads) t.join();
  // One run on the main thread plus one on each of the two others.
  EXPECT_EQ(list_runs - before, 3);
  EXPECT_EQ(seen[0], "[1, 'two'] shared");
  EXPECT_EQ(seen[1], "[1, 'two'] shared");
}

TEST(ModuleConstants, TwoThreadsReadEqualFloats) {
  double got[2] = {0, 0};
  std::thread t1([&] { got[0] = get_gas_constant_r().value().as_float(); });
  std::thread t2([&] { got[1] = get_gas_constant_r().value().as_float(); });
  t1.join();
  t2.join();
  EXPECT_EQ(bits(got[0]), bits(8.31446261815324));
  EXPECT_EQ(bits(got[1]), bits(got[0]));
}

TEST(ModuleConstants, AFailingInitialiserIsKeptAndReturnedOnEveryRead) {
  int before = error_runs;
  for (int i = 0; i < 3; ++i) {
    Py r = module_constant<init_failing>();
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), PyError::value("table could not be built"));
  }
  // The error is kept like a value, so three reads cost one run and a failed initialiser is not
  // retried on that thread.
  EXPECT_EQ(error_runs - before, 1);
  // Kinds without a message keep their kind.
  for (int i = 0; i < 2; ++i) {
    Py r = module_constant<init_index_error>();
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, qv::PyErrorKind::Index);
  }
  EXPECT_EQ(index_error_runs, 1);
  // A thread of its own fails again with the same error, from its own run.
  PyError other;
  std::thread t([&] { other = module_constant<init_failing>().error(); });
  // The join makes the write to other visible before it is compared.
  t.join();
  EXPECT_EQ(other, PyError::value("table could not be built"));
  EXPECT_EQ(error_runs - before, 2);
}

}  // namespace
}  // namespace chem

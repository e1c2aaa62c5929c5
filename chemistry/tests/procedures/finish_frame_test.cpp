// The finish frame: outcomes, output entries, the inputs dict of the check, the residual and the
// diagnostic lines that QV_DEBUG turns on.
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "procedures/finish_frame.hpp"

namespace chem {
namespace {

// Sets or clears QV_DEBUG for one test and restores the environment after it.
class DebugSwitch {
 public:
  // The old value is copied into saved_ before the environment changes, because setenv and
  // unsetenv may invalidate the pointer that getenv returned.
  explicit DebugSwitch(bool on) {
    if (const char* v = std::getenv("QV_DEBUG")) saved_ = v;
    if (on)
      setenv("QV_DEBUG", "1", 1);
    else
      unsetenv("QV_DEBUG");
  }
  ~DebugSwitch() {
    if (saved_)
      setenv("QV_DEBUG", saved_->c_str(), 1);
    else
      unsetenv("QV_DEBUG");
  }

 private:
  // Empty means the variable was not set at all, which differs from set to an empty string: the
  // destructor unsets it in the first case and writes the empty string back in the second.
  std::optional<std::string> saved_;
};

// What one call of finish_frame left behind: the outcome it filled in and the text it wrote to
// stderr.
struct FrameRun {
  NativeOutcome out;
  std::string err;
};

// Captures stderr around the single finish_frame call. GoogleTest allows one stderr capture at a
// time, so each start must be paired with its GetCapturedStderr before the next run. The result is
// taken by value, so a caller can pass the same outputs dict to several runs.
FrameRun run_frame(Py result, const TypedInputs& inputs, const CheckRelation& check) {
  FrameRun run;
  ::testing::internal::CaptureStderr();
  finish_frame(run.out, std::move(result), inputs, check);
  run.err = ::testing::internal::GetCapturedStderr();
  return run;
}

// For results that must end the frame before its check. ADD_FAILURE records the failure without
// leaving the function, so a value still has to be returned.
const CheckRelation kNeverCalled = [](const Py&, const Py&) -> Py {
  ADD_FAILURE() << "the check ran";
  return Py(0.0);
};

TEST(FinishFrame, ErrorsOfTheComputeStep) {
  // Each pass builds its own DebugSwitch, whose destructor restores the environment before the
  // next pass. Both passes expect the same outcomes; the switch may change just what is written.
  for (bool debug : {false, true}) {
    DebugSwitch sw(debug);
    // A value error from the compute step is a refusal meant for the user: its text goes through
    // unchanged and nothing is written, even with the switch on.
    FrameRun rejected = run_frame(Py(PyError::value("the two concentrations must differ")), {}, kNeverCalled);
    ASSERT_TRUE(std::holds_alternative<NativeOutcome::Rejected>(rejected.out.result));
    EXPECT_EQ(std::get<NativeOutcome::Rejected>(rejected.out.result).text, "the two concentrations must differ");
    EXPECT_EQ(rejected.err, "");

    // Errors that only the float range explains are refusals that say so, and write nothing.
    const std::pair<PyError, const char*> range_errors[] = {
        {PyError::overflow(),
         "the inputs lie beyond the range of numbers that can be computed: a value in the computation became too "
         "large"},
        {PyError::zero_division(),
         "the inputs lie beyond the range of numbers that can be computed: a value in the computation became zero "
         "and cannot be divided by"},
        {PyError::value("math domain error"),
         "the inputs lie beyond the range of numbers that can be computed: a value in the computation left the range "
         "where its logarithm or root is defined"},
    };
    // The last entry is a value error like the one rejected above, yet its text is replaced, so
    // the exact message "math domain error" is what separates the two cases.
    for (const auto& [error, text] : range_errors) {
      FrameRun range = run_frame(Py(error), {}, kNeverCalled);
      ASSERT_TRUE(std::holds_alternative<NativeOutcome::Rejected>(range.out.result));
      EXPECT_EQ(std::get<NativeOutcome::Rejected>(range.out.result).text, text);
      EXPECT_EQ(range.err, "");
    }

    // Type and unsupported errors are not explained to the user: the frame declines, and the
    // error's kind and quoted message appear on stderr with the switch on.
    FrameRun declined = run_frame(Py(PyError::type("unsupported operand")), {}, kNeverCalled);
    EXPECT_TRUE(std::holds_alternative<NativeOutcome::Declined>(declined.out.result));
    EXPECT_EQ(declined.err, debug ? "internal error: Type(\"unsupported operand\")\n" : "");

    FrameRun limit = run_frame(Py(PyError::unsupported("work limit")), {}, kNeverCalled);
    EXPECT_TRUE(std::holds_alternative<NativeOutcome::Declined>(limit.out.result));
    EXPECT_EQ(limit.err, debug ? "internal error: Unsupported(\"work limit\")\n" : "");

    // A compute step that succeeds with something other than a dict is declined too, but without a
    // diagnostic line.
    FrameRun not_dict = run_frame(Py(2.5), {}, kNeverCalled);
    EXPECT_TRUE(std::holds_alternative<NativeOutcome::Declined>(not_dict.out.result));
    EXPECT_EQ(not_dict.err, "");
  }
}

TEST(FinishFrame, EntriesInDictOrderAndResidualOfTheCheck) {
  DebugSwitch sw(true);
  TypedInputs inputs{{"A0", qv::InputNumber{500.0}}, {"k", qv::InputNumber{2.0}}, {"note", qv::InputText{"x"}}};
  Py outputs = dict_of({{"A", 300.0}, {"A_molL", 0.3}, {"bad", std::nan("")}, {"n", 14}});
  FrameRun run = run_frame(outputs, inputs, [](const Py& in, const Py& out) -> Py {
    // The inputs dict holds every entry of the map, the extra one too, converted afresh.
    if (!PY_TRUE(in["note"] == Py("x"))) return Py(1.0);
    // With the values above this is 300 + 2 * 100 = 500 against A0 = 500, so the residual is
    // exactly 0. A wrong note would have returned 1.0 instead, so the zero expected below covers
    // both conditions.
    return call(relative_residual, out["A"] + in["k"] * Py(100.0), in["A0"]);
  });
  ASSERT_TRUE(std::holds_alternative<NativeOutcome::Solved>(run.out.result));
  const auto& solved = std::get<NativeOutcome::Solved>(run.out.result);
  // The NaN output is absent from the entries (the check saw it in the dict).
  ASSERT_EQ(solved.outputs.size(), 3u);
  // Leaving out "bad" closes the gap: "n", fourth in the dict, becomes entry 2. The dumps also
  // show that number kinds survive, 300.0 as a float and 14 as an integer.
  EXPECT_EQ(solved.outputs[0].symbol, "A");
  EXPECT_EQ(solved.outputs[0].value.dump(), "300.0");
  EXPECT_EQ(solved.outputs[1].symbol, "A_molL");
  EXPECT_EQ(solved.outputs[1].value.dump(), "0.3");
  EXPECT_EQ(solved.outputs[2].symbol, "n");
  EXPECT_EQ(solved.outputs[2].value.dump(), "14");
  EXPECT_EQ(solved.residual, 0.0);
  EXPECT_EQ(run.err, "");
}

TEST(FinishFrame, CheckErrorsAndFailedChecks) {
  DebugSwitch sw(true);
  Py outputs = dict_of({{"A", 1.0}});
  // The missing key comes back as an error value, not an exception. The outcome stays Solved with
  // a NaN residual, and two lines are written: the error itself, then the failed check.
  FrameRun missing = run_frame(outputs, {}, [](const Py&, const Py& out) -> Py { return out["B"]; });
  const auto& solved = std::get<NativeOutcome::Solved>(missing.out.result);
  EXPECT_TRUE(std::isnan(solved.residual));
  EXPECT_EQ(missing.err, "check error: Key(\"'B'\")\ncheck failed: residual NaN\n");

  // Here the check itself succeeds, but its text cannot be read as a number, which ends in the
  // same NaN residual.
  FrameRun not_number = run_frame(outputs, {}, [](const Py&, const Py&) -> Py { return Py("text"); });
  EXPECT_TRUE(std::isnan(std::get<NativeOutcome::Solved>(not_number.out.result).residual));
  EXPECT_EQ(not_number.err, "check error: Type(\"a number is required\")\ncheck failed: residual NaN\n");

  // The limit is inclusive: 1e-9 passes silently, while 2e-9 below is reported. Both residuals are
  // stored unchanged.
  FrameRun at_limit = run_frame(outputs, {}, [](const Py&, const Py&) -> Py { return Py(1e-9); });
  EXPECT_EQ(std::get<NativeOutcome::Solved>(at_limit.out.result).residual, 1e-9);
  EXPECT_EQ(at_limit.err, "");

  FrameRun above = run_frame(outputs, {}, [](const Py&, const Py&) -> Py { return Py(2e-9); });
  EXPECT_EQ(std::get<NativeOutcome::Solved>(above.out.result).residual, 2e-9);
  EXPECT_EQ(above.err, "check failed: residual 0.000000002\n");

  FrameRun whole = run_frame(outputs, {}, [](const Py&, const Py&) -> Py { return Py(2); });
  EXPECT_EQ(whole.err, "check failed: residual 2\n");

  // An empty dict is still a Solved outcome, with no entries.
  FrameRun empty = run_frame(dict_of({}), {}, [](const Py&, const Py& out) -> Py { return out["A"]; });
  EXPECT_TRUE(std::get<NativeOutcome::Solved>(empty.out.result).outputs.empty());
  EXPECT_TRUE(std::isnan(std::get<NativeOutcome::Solved>(empty.out.result).residual));
}

TEST(FinishFrame, NothingWrittenWithoutTheSwitch) {
  DebugSwitch sw(false);
  FrameRun run = run_frame(dict_of({{"A", 1.0}}), {}, [](const Py&, const Py& out) -> Py { return out["B"]; });
  EXPECT_TRUE(std::isnan(std::get<NativeOutcome::Solved>(run.out.result).residual));
  EXPECT_EQ(run.err, "");
}

TEST(PositionalText, ShortestDigitsWithoutExponent) {
  struct Case {
    double x;
    const char* text;
  };
  // The digits are the shortest that read back as the same double, so 3.0000000000000004 keeps all
  // 17, and large values such as 1.2345e17 are padded with zeros up to the decimal point.
  const Case cases[] = {
      {2.0, "2"},          {2e-9, "0.000000002"}, {1.5e-8, "0.000000015"}, {123.25, "123.25"},
      {-0.5, "-0.5"},      {1e16, "10000000000000000"}, {1.2345e17, "123450000000000000"},
      {0.0, "0"},          {0.1, "0.1"},          {1e-5, "0.00001"},       {std::nan(""), "NaN"},
      {INFINITY, "inf"},   {-INFINITY, "-inf"},   {3.0000000000000004, "3.0000000000000004"},
  };
  for (const Case& c : cases) EXPECT_EQ(positional_text(c.x), c.text) << c.x;
  // The smallest subnormal double needs 324 decimals: 323 zeros and then the 5.
  EXPECT_EQ(positional_text(5e-324), "0." + std::string(323, '0') + "5");
}

TEST(PFunction, LogarithmsOfConcentrations) {
  EXPECT_EQ(p_function(Py(1e-3)).value().as_float(), 3.0);
  Py one = p_function(Py(1.0));
  EXPECT_EQ(one.value().as_float(), 0.0);
  // The negated logarithm of 1 is -0.0. It compares equal to 0.0, so the sign bit has to be tested
  // separately.
  EXPECT_TRUE(std::signbit(one.value().as_float()));
  // Zero of either sign is a domain error, not an infinite result, whereas NaN and infinity below
  // pass through without an error.
  for (double bad : {0.0, -0.0, -1.0}) {
    Py r = p_function(Py(bad));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), PyError::value("math domain error"));
  }
  EXPECT_TRUE(std::isnan(p_function(Py(std::nan(""))).value().as_float()));
  EXPECT_EQ(p_function(Py(INFINITY)).value().as_float(), -INFINITY);
}

TEST(FiniteOutputs, RefuseOnlyAPrimaryBeyondTheRange) {
  Py fine = finite_outputs(dict_of({{"E", 1.0}, {"n", 3}}));
  ASSERT_TRUE(fine.ok());
  EXPECT_TRUE(fine.is(PyKind::Dict));
  // A secondary output beyond the range stays, to be shown as absent.
  Py secondary = finite_outputs(dict_of({{"E", 1.0}, {"nu", INFINITY}, {"x", -INFINITY}}));
  ASSERT_TRUE(secondary.ok());
  EXPECT_TRUE(std::isinf(secondary["nu"].value().as_float()));
  // INFINITY is a float and std::nan returns a double; the casts give the braced list the single
  // element type that the loop needs.
  for (double bad : {double(INFINITY), -double(INFINITY), std::nan("")}) {
    Py r = finite_outputs(dict_of({{"E", bad}, {"n", 1.0}}));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), PyError::value("the result E lies beyond the range of numbers that can be computed"));
  }
  // The primary named where it is not the first output.
  Py named = finite_outputs(dict_of({{"K", INFINITY}, {"lnK", 800.0}}), "lnK");
  // Naming lnK makes it the primary, so the infinite K in first place is tolerated; with the
  // values swapped below, lnK is refused.
  EXPECT_TRUE(named.ok());
  Py refused = finite_outputs(dict_of({{"K", 1.0}, {"lnK", INFINITY}}), "lnK");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), PyError::value("the result lnK lies beyond the range of numbers that can be computed"));
}

TEST(FiniteOutputs, ExpOrInfinity) {
  EXPECT_EQ(exp_or_infinity(Py(0.0)).value().as_float(), 1.0);
  // The largest finite double has a logarithm of about 709.78, so 709.0 still gives a number and
  // 709.8 gives infinity. At -800 the result underflows to 0 without an error.
  EXPECT_EQ(exp_or_infinity(Py(709.0)).value().as_float(), std::exp(709.0));
  EXPECT_TRUE(std::isinf(exp_or_infinity(Py(709.8)).value().as_float()));
  EXPECT_EQ(exp_or_infinity(Py(-800.0)).value().as_float(), 0.0);
  EXPECT_TRUE(is_infinity(Py(-INFINITY)));
  EXPECT_FALSE(is_infinity(Py(1e308)));
  EXPECT_FALSE(is_infinity(Py(std::nan(""))));
}

// A failed check beside an output beyond the range is refused by that output's name; a passing one
// leaves the output out of the answer.
TEST(FinishFrame, OutputsBeyondTheRange) {
  DebugSwitch sw(false);
  Py outputs = dict_of({{"A", 1.0}, {"B", INFINITY}});
  FrameRun passed = run_frame(outputs, {}, [](const Py&, const Py&) -> Py { return Py(0.0); });
  ASSERT_TRUE(std::holds_alternative<NativeOutcome::Solved>(passed.out.result));
  const auto& shown = std::get<NativeOutcome::Solved>(passed.out.result).outputs;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].symbol, "A");
  // Returning B makes the residual infinite, so the check fails, and the infinite output turns the
  // outcome from Solved into Rejected.
  FrameRun failed = run_frame(outputs, {}, [](const Py&, const Py& out) -> Py { return out["B"]; });
  ASSERT_TRUE(std::holds_alternative<NativeOutcome::Rejected>(failed.out.result));
  EXPECT_EQ(std::get<NativeOutcome::Rejected>(failed.out.result).text,
            "the result B lies beyond the range of numbers that can be computed");
  // A failed check with every output finite stays a withheld answer.
  FrameRun withheld = run_frame(dict_of({{"A", 1.0}}), {}, [](const Py&, const Py&) -> Py { return Py(1.0); });
  // Solved therefore does not mean that the check passed: the residual of 1.0 has to be compared
  // with the limit as well.
  EXPECT_TRUE(std::holds_alternative<NativeOutcome::Solved>(withheld.out.result));
}

}  // namespace
}  // namespace chem

/*
 * Supplies the initialisers that module_constant runs once per thread, each wrapping a
 * compile-time double as a script float.
 */
#include "toolkit/constants.hpp"

namespace chem {

namespace {
constexpr double kAvogadro = 6.02214076e23;
constexpr double kElementaryCharge = 1.602176634e-19;
constexpr double kGasConstant = 8.31446261815324;
// The two derived constants are the double-precision product and quotient of the defining ones.
constexpr double kFaraday = kAvogadro * kElementaryCharge;
// 1 L atm is 101.325 J, so dividing R in J/(mol K) by that number gives it in L atm/(mol K).
constexpr double kGasConstantLatm = kGasConstant / 101.325;
// These compare exact doubles, so an edit that shifts either result by one bit stops the build
// until the literal is changed too.
static_assert(kFaraday == 96485.33212331001);
static_assert(kGasConstantLatm == 0.08205736608095968);

PyResult floating(double x) { return PyValue::floating(x); }
}  // namespace

PyResult init_gas_constant_r() { return floating(kGasConstant); }
PyResult init_avogadro() { return floating(kAvogadro); }
PyResult init_faraday() { return floating(kFaraday); }
PyResult init_rydberg_h() { return floating(10967758.340277294); }
PyResult init_planck() { return floating(6.62607015e-34); }
PyResult init_speed_of_light() { return floating(299792458.0); }
PyResult init_kw() { return floating(1e-14); }
PyResult init_atm_pa() { return floating(101325.0); }
PyResult init_gas_constant_latm() { return floating(kGasConstantLatm); }
PyResult init_elementary_charge() { return floating(kElementaryCharge); }
PyResult init_atomic_mass_unit() { return floating(1.66053906892e-27); }

}  // namespace chem

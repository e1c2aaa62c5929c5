// Molecular: the capabilities of procedures/molecular/ through `solve` as the user fills their
// forms (stated values, relations between answers, rejection texts in the order the inputs are
// tested).

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "model/model.hpp"
#include "procedures/finish_frame.hpp"
#include "solve_test_helpers.hpp"

namespace chem {
namespace {

TEST(MolecularProcedures, RejectionTexts) {
  const chem_ask::Rejection cases[] = {
      {"degree_of_unsaturation", typed({{"formula", "C2H7"}}),
       "this formula has no valid structure (negative or half-integer unsaturation)"},
      {"degree_of_unsaturation", typed({{"formula", "C2H5"}}),
       "this formula has no valid structure (negative or half-integer unsaturation)"},
      {"degree_of_unsaturation", typed({{"formula", "SiH4"}}), "an organic formula (with carbon) is expected"},
      {"degree_of_unsaturation", typed({{"formula", "N2"}}), "an organic formula (with carbon) is expected"},
      {"degree_of_unsaturation", typed({{"formula", "NaCl"}}),
       "only C, H, N, O, S, P, Si, B and halogens are supported"},
      {"degree_of_unsaturation", typed({{"formula", "C2H5Na"}}),
       "only C, H, N, O, S, P, Si, B and halogens are supported"},
  };
  chem_ask::expect_rejections(cases);
}

// The behaviours the Parts single out.
TEST(MolecularProcedures, EdgeCases) {
  for (const char* formula : {"CCl4", "C2H6O", "C2H6S", "C2H8Si", "C3H9B"}) {
    EXPECT_EQ(number_of(solve_chemistry("degree_of_unsaturation", typed({{"formula", formula}})), "dou"), 0.0)
        << formula;
  }
  EXPECT_EQ(number_of(solve_chemistry("degree_of_unsaturation", typed({{"formula", "C6H5Br"}})), "dou"), 4.0);
  EXPECT_EQ(number_of(solve_chemistry("degree_of_unsaturation", typed({{"formula", "C5H9NO"}})), "dou"), 2.0);
}

}  // namespace
}  // namespace chem

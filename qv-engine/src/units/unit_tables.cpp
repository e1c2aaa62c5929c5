// The names a unit text may use: 49 base units, five further names for degrees and turns, and
// eleven SI prefixes. Kept as data, matched byte for byte (Cal is the food calorie, cal the
// thermochemical one).
#include <array>

#include "units/unit_internal.hpp"

namespace qv {

namespace {

//                                  M   L   T   I   Θ   N   J   A
constexpr BaseUnit kBaseUnits[] = {
    {"%", {0, 0, 0, 0, 0, 0, 0, 0}, 0.01, false},
    {"A", {0, 0, 0, 1, 0, 0, 0, 0}, 1, true},
    {"C", {0, 0, 1, 1, 0, 0, 0, 0}, 1, true},
    {"F", {-1, -2, 4, 2, 0, 0, 0, 0}, 1, true},
    {"H", {1, 2, -2, -2, 0, 0, 0, 0}, 1, true},
    {"J", {1, 2, -2, 0, 0, 0, 0, 0}, 1, true},
    {"K", {0, 0, 0, 0, 1, 0, 0, 0}, 1, true},
    {"L", {0, 3, 0, 0, 0, 0, 0, 0}, 0.001, true},
    {"N", {1, 1, -2, 0, 0, 0, 0, 0}, 1, true},
    {"S", {-1, -2, 3, 2, 0, 0, 0, 0}, 1, true},
    {"T", {1, 0, -2, -1, 0, 0, 0, 0}, 1, true},
    {"V", {1, 2, -3, -1, 0, 0, 0, 0}, 1, true},
    {"W", {1, 2, -3, 0, 0, 0, 0, 0}, 1, true},
    {"g", {1, 0, 0, 0, 0, 0, 0, 0}, 0.001, true},
    {"h", {0, 0, 1, 0, 0, 0, 0, 0}, 3600, false},
    {"m", {0, 1, 0, 0, 0, 0, 0, 0}, 1, true},
    {"s", {0, 0, 1, 0, 0, 0, 0, 0}, 1, true},
    {"t", {1, 0, 0, 0, 0, 0, 0, 0}, 1000, false},
    {"kg", {1, 0, 0, 0, 0, 0, 0, 0}, 1, false},
    {"cd", {0, 0, 0, 0, 0, 0, 1, 0}, 1, false},
    {"hr", {0, 0, 1, 0, 0, 0, 0, 0}, 3600, false},
    {"Pa", {1, -1, -2, 0, 0, 0, 0, 0}, 1, true},
    {"Hz", {0, 0, -1, 0, 0, 0, 0, 0}, 1, true},
    {"\u03a9", {1, 2, -3, -2, 0, 0, 0, 0}, 1, true},
    {"Wb", {1, 2, -2, -1, 0, 0, 0, 0}, 1, true},
    {"eV", {1, 2, -2, 0, 0, 0, 0, 0}, 1.602176634e-19, true},
    {"Wh", {1, 2, -2, 0, 0, 0, 0, 0}, 3600, true},
    {"Nm", {1, 2, -2, 0, 0, 0, 0, 0}, 1, false},
    {"ft", {0, 1, 0, 0, 0, 0, 0, 0}, 0.3048, false},
    {"mi", {0, 1, 0, 0, 0, 0, 0, 0}, 1609.344, false},
    {"yd", {0, 1, 0, 0, 0, 0, 0, 0}, 0.9144, false},
    {"hp", {1, 2, -3, 0, 0, 0, 0, 0}, 745.6998715822702, false},
    {"yr", {0, 0, 1, 0, 0, 0, 0, 0}, 31557600, false},
    {"VA", {1, 2, -3, 0, 0, 0, 0, 0}, 1, true},
    {"mol", {0, 0, 0, 0, 0, 1, 0, 0}, 1, true},
    {"rad", {0, 0, 0, 0, 0, 0, 0, 1}, 1, true},
    {"min", {0, 0, 1, 0, 0, 0, 0, 0}, 60, false},
    {"day", {0, 0, 1, 0, 0, 0, 0, 0}, 86400, false},
    {"atm", {1, -1, -2, 0, 0, 0, 0, 0}, 101325, false},
    {"bar", {1, -1, -2, 0, 0, 0, 0, 0}, 100000, true},
    {"ohm", {1, 2, -3, -2, 0, 0, 0, 0}, 1, true},
    {"mph", {0, 1, -1, 0, 0, 0, 0, 0}, 0.44704, false},
    {"cal", {1, 2, -2, 0, 0, 0, 0, 0}, 4.184, true},
    {"Cal", {1, 2, -2, 0, 0, 0, 0, 0}, 4184, false},
    {"rpm", {0, 0, -1, 0, 0, 0, 0, 1}, 0.10471975511965977, false},
    {"var", {1, 2, -3, 0, 0, 0, 0, 0}, 1, true},
    {"VAr", {1, 2, -3, 0, 0, 0, 0, 0}, 1, true},
    {"mho", {-1, -2, 3, 2, 0, 0, 0, 0}, 1, false},
    {"mmHg", {1, -1, -2, 0, 0, 0, 0, 0}, 133.322387415, false},
};

// Unlike a BaseUnit row, an entry names one Dimension instead of eight exponents, because
// find_extra_unit gives that dimension the exponent 1 and leaves the others at zero. It also
// carries an offset, which BaseUnit has no field for.
struct ExtraUnit {
  std::string_view name;
  Dimension dimension;
  double scale;
  // Added after scaling, in SI units: 10 degC is 10 * 1 + 273.15 = 283.15 K. Zero for the angle
  // rows, whose zero point is the same in SI.
  double offset;
};

constexpr double kRadiansPerDegree = 0.017453292519943295;  // pi/180
// Names are compared whole, so the bare degree sign does not catch the degree sign followed by C,
// and the order of rows does not matter as long as names stay distinct.
constexpr ExtraUnit kExtraUnits[] = {
    {"\u00b0", Dimension::Angle, kRadiansPerDegree, 0},
    {"\u00b0C", Dimension::Temperature, 1, 273.15},
    {"deg", Dimension::Angle, kRadiansPerDegree, 0},
    {"rev", Dimension::Angle, 6.283185307179586, 0},
    {"degC", Dimension::Temperature, 1, 273.15},
};

// The symbol is one code point, not a UTF-8 string, so a prefix of two characters cannot be
// expressed here.
struct Prefix {
  char32_t symbol;
  double factor;
};

// The letter u, the micro sign U+00B5 and the Greek mu U+03BC look alike or stand in for one
// another in user text but are different code points, so each has its own row with the same
// factor.
constexpr Prefix kPrefixes[] = {
    {U'G', 1e9},   {U'M', 1e6},      {U'k', 1000},     {U'c', 0.01},
    {U'm', 0.001}, {U'u', 1e-6},     {U'\u00b5', 1e-6}, {U'\u03bc', 1e-6},
    {U'n', 1e-9},  {U'p', 1e-12},    {U'f', 1e-15},
};

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const BaseUnit> base_units() { return kBaseUnits; }

namespace units_detail {

// Returns a pointer into the constant table, which the caller must not free, or null when no row
// matches. Prefixes are not split off here: kPa finds nothing, while kg is found because it has a
// row of its own.
const BaseUnit* find_base_unit(std::string_view name) {
  for (const auto& row : kBaseUnits) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::optional<UnitValue> find_extra_unit(std::string_view name) {
  for (const auto& extra : kExtraUnits) {
    if (extra.name != name) continue;
    UnitValue unit;
    // The enumerator's value is the index, so the order of Dimension must match that of the
    // exponents: for degC, Temperature is 4 and exponents[4] becomes 1/1.
    unit.exponents[static_cast<std::size_t>(extra.dimension)] = Rational{1, 1};
    unit.scale = extra.scale;
    unit.offset = extra.offset;
    return unit;
  }
  return std::nullopt;
}

// Case matters: M gives 1e6 and m gives 0.001, while K gives nothing. Whether a unit accepts a
// prefix is not checked here; that is the prefixable flag of its BaseUnit row.
std::optional<double> prefix_factor(char32_t c) {
  for (const auto& prefix : kPrefixes) {
    if (prefix.symbol == c) return prefix.factor;
  }
  return std::nullopt;
}

}  // namespace units_detail

}  // namespace qv

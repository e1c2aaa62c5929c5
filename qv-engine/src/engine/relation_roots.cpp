// Roots of a relation for one target: every solved form is evaluated, judged for accuracy and
// reality, polished on the relation's residual and accepted only when the residual confirms it.
// Evaluation errors are never reported from here; they only explain why no value was found.
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/relations_internal.hpp"

namespace qv {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kNewtonSteps = 6;
// A Newton step may move the value by at most this fraction of its size: polishing corrects
// rounding, it never jumps to another root.
constexpr double kNewtonStepLimit = 0.001;
constexpr double kAcceptedResidual = 1e-9;
constexpr double kDuplicateTolerance = 1e-6;
// log10 beyond which a value overflows or underflows a double.
constexpr double kRangeExponent = 307.0;

enum class SignRule { Any, Positive, Nonnegative };

SignRule sign_rule(std::string_view sign) {
  if (sign == "positive") return SignRule::Positive;
  if (sign == "nonnegative") return SignRule::Nonnegative;
  return SignRule::Any;
}

// NaN breaks no rule.
bool breaks_sign(SignRule rule, double v) {
  if (rule == SignRule::Positive) return v <= 0;
  if (rule == SignRule::Nonnegative) return v < 0;
  return false;
}

bool finite_parts(ComplexValue z) { return std::isfinite(z.re) && std::isfinite(z.im); }

// The value of an expression when it evaluates to finite parts.
std::optional<ComplexValue> finite_value(const NumExpr& expr, const SymbolValues& values) {
  ComplexResult z = eval_complex(expr, values);
  if (!z.ok() || !finite_parts(z.value)) return std::nullopt;
  return z.value;
}

// The candidate a form gives after polishing.
struct Polished {
  double value = 0.0;
  double newton_bound = kInfinity;
};

// A few Newton steps on the relation's residual, each one limited in size and kept only when it
// makes the residual smaller. An evaluation that fails falls back to the unpolished value.
Polished polish(const Relation& relation, const std::string& target, const SymbolValues& values,
                const NumExpr& chosen, double start) {
  BoundedResult check = eval_with_error(chosen, values);
  if (check.ok() && start != 0 && check.bound >= std::fabs(start)) return Polished{0.0, kInfinity};
  if (start == 0) return Polished{0.0, kInfinity};

  auto residual = [&](double t) { return residual_sum_at(relation.residual_terms, values, target, t); };
  std::optional<ResidualSum> f = residual(start);
  if (!f) return Polished{start, kInfinity};

  const Polished fallback{start, kInfinity};
  double x = start;
  double derivative = std::nan("");
  for (int step = 0; step < kNewtonSteps; ++step) {
    const double h = std::fmax(std::fabs(x), 1e-300) * 1e-7;
    std::optional<ResidualSum> above = residual(x + h);
    std::optional<ResidualSum> below = residual(x - h);
    if (!above || !below) return fallback;
    derivative = (above->sum - below->sum) / (2 * h);
    if (f->sum == 0 || 2 * f->bound >= std::fabs(f->sum) || derivative == 0 || !std::isfinite(derivative)) break;
    const double next = x - f->sum / derivative;
    if (!std::isfinite(next) || std::fabs(next - x) > kNewtonStepLimit * std::fmax(std::fabs(x), 1e-300)) break;
    std::optional<ResidualSum> f_next = residual(next);
    if (!f_next) return fallback;
    if (std::fabs(f_next->sum) >= std::fabs(f->sum)) break;
    x = next;
    f = f_next;
  }
  if (std::isfinite(derivative) && derivative != 0) {
    return Polished{x, (f->bound + std::fabs(f->sum)) / std::fabs(derivative)};
  }
  return Polished{x, kInfinity};
}

// What the forms found, across all of them.
struct Collected {
  std::vector<std::pair<double, double>> accepted;  // value, bound
  std::vector<double> rejected;
  std::optional<double> out_of_range;
  std::optional<std::pair<double, double>> out_of_range_violation;  // sign, exponent
  bool cancellation = false;
};

// The first of `form` and its variants that is reliable at the values.
const NumExpr* first_reliable(const RelationForm& form, const SymbolValues& values) {
  if (value_is_reliable(form.form, values)) return &form.form;
  for (const NumExpr& v : form.variants) {
    if (value_is_reliable(v, values)) return &v;
  }
  return nullptr;
}

// A form whose expressions give no finite value: an estimate of the size of the value tells an
// overflow from a cancellation.
void classify_non_finite(const RelationForm& form, SignRule target_rule, const SymbolValues& values, Collected& out) {
  const NumExpr* reliable = first_reliable(form, values);
  if (!reliable) {
    if (contains_log1p(form.form)) out.cancellation = true;
    return;
  }
  std::optional<double> m = magnitude_exponent(*reliable, values);
  if (!m || !(*m > kRangeExponent)) return;
  std::optional<double> s = known_sign(*reliable, values);
  if (!s) {
    out.cancellation = true;
  } else if (*s < 0 && target_rule != SignRule::Any) {
    out.out_of_range_violation = std::make_pair(*s, *m);
  } else {
    out.out_of_range = *m;
  }
}

// The expression of a form that evaluates at the values, or nothing when none gives a finite value.
const NumExpr* finite_expression(const RelationForm& form, const SymbolValues& values) {
  if (form.alt && finite_value(*form.alt, values)) return &*form.alt;
  for (const NumExpr& v : form.variants) {
    if (finite_value(v, values)) return &v;
  }
  return nullptr;
}

double relative_bound(const BoundedResult& r) {
  const double size = complex_abs(r.value);
  return size == 0 ? kInfinity : r.bound / size;
}

void process_form(const Relation& relation, const std::string& target, SignRule target_rule,
                  const RelationForm& form, const SymbolValues& values, Collected& out) {
  ComplexResult main_value = eval_complex(form.form, values);
  if (!main_value.ok()) return;
  const NumExpr* chosen = &form.form;
  ComplexValue z = main_value.value;
  if (!finite_parts(z)) {
    chosen = finite_expression(form, values);
    if (!chosen) {
      classify_non_finite(form, target_rule, values, out);
      return;
    }
    z = *finite_value(*chosen, values);
  }

  // The equivalent expression with the smallest relative error bound; ties keep the earlier one.
  for (const NumExpr& variant : form.variants) {
    BoundedResult v = eval_with_error(variant, values);
    BoundedResult c = eval_with_error(*chosen, values);
    if (!v.ok() || !c.ok()) continue;
    if (!finite_parts(v.value) || complex_abs(v.value) == 0) continue;
    if (relative_bound(v) < relative_bound(c)) {
      chosen = &variant;
      z = v.value;
    }
  }

  if (!value_is_reliable(*chosen, values)) {
    for (const NumExpr& variant : form.variants) {
      if (!value_is_reliable(variant, values)) continue;
      if (std::optional<ComplexValue> v = finite_value(variant, values)) {
        chosen = &variant;
        z = *v;
        break;
      }
    }
  }

  const double x = z.re;
  const double y = z.im;
  if (y == 0 && std::isfinite(x) && std::fabs(x) > 0 && std::fabs(x) < DBL_MIN) {
    out.out_of_range = std::log10(std::fabs(x));
    return;
  }
  if (x == 0 && y == 0) {
    if (!value_is_reliable(*chosen, values) && contains_log1p(*chosen)) {
      const NumExpr* reliable = first_reliable(form, values);
      if (!reliable) {
        out.cancellation = true;
        return;
      }
      if (target_rule == SignRule::Positive) {
        std::optional<double> m = magnitude_exponent(*reliable, values);
        if (m && *m < -kRangeExponent) {
          out.out_of_range = *m;
        } else {
          out.cancellation = true;
        }
        return;
      }
    }
    if (target_rule == SignRule::Positive) {
      std::optional<double> m = magnitude_exponent(*chosen, values);
      if (m && *m < -kRangeExponent) {
        out.out_of_range = *m;
        return;
      }
    }
  }
  if (std::fabs(y) > std::fmax(std::fabs(x), 1.0) * 1e-9) return;

  const Polished candidate = polish(relation, target, values, *chosen, x);
  if (breaks_sign(target_rule, candidate.value)) {
    out.rejected.push_back(candidate.value);
    return;
  }

  SymbolValues trial = values;
  trial.insert_or_assign(target, candidate.value);
  std::optional<RelationResidual> residual = relation_residual(relation, trial);
  if (!residual || !(residual->ratio <= kAcceptedResidual || residual->ratio <= 4 * residual->error_ratio)) return;

  for (const auto& [r, bound] : out.accepted) {
    if (std::fabs(candidate.value - r) <= std::fmax(std::fabs(r), 1.0) * kDuplicateTolerance) return;
  }
  BoundedResult at_values = eval_with_error(*chosen, values);
  const double b = at_values.ok() ? at_values.bound : kInfinity;
  const double nb = candidate.newton_bound;
  out.accepted.emplace_back(candidate.value, std::isnan(nb) ? b : (nb < b ? nb : b));
}

}  // namespace

std::optional<RelationResidual> relation_residual(const Relation& relation, const SymbolValues& values) {
  ComplexValue sum;
  double size = 0.0;
  double error = 0.0;
  for (const NumExpr& term : relation.residual_terms) {
    BoundedResult r = eval_with_error(term, values);
    if (!r.ok() || !finite_parts(r.value)) return std::nullopt;
    sum.re += r.value.re;
    sum.im += r.value.im;
    size += complex_abs(r.value);
    error += r.bound;
  }
  double bounded_size = 0.0;
  for (const NumExpr& term : relation.residual_bounded) {
    std::optional<ComplexValue> v = finite_value(term, values);
    if (!v) return std::nullopt;
    bounded_size += complex_abs(*v);
  }
  const double scale = std::fmax(size, bounded_size);
  if (scale > 0) return RelationResidual{complex_abs(sum) / scale, error / scale};
  return RelationResidual{0.0, 0.0};
}

CandidateOutcome solve_candidates(const Relation& relation, const std::string& target, const SymbolValues& known) {
  using C = CandidateOutcome;
  for (const SymbolSpec& s : relation.symbols) {
    auto it = known.find(s.name);
    if (it != known.end() && breaks_sign(sign_rule(s.sign), it->second)) {
      return C{C::InputViolation{it->second, s.name}};
    }
  }
  const SymbolSpec* target_spec = nullptr;
  for (const SymbolSpec& s : relation.symbols) {
    if (s.name == target) {
      target_spec = &s;
      break;
    }
  }
  const SignRule target_rule = target_spec ? sign_rule(target_spec->sign) : SignRule::Any;

  auto forms = relation.forms.find(target);
  if (forms == relation.forms.end() || forms->second.empty()) return C{C::NoRealValue{target}};

  Collected found;
  for (const RelationForm& form : forms->second) process_form(relation, target, target_rule, form, known, found);

  if (found.accepted.size() == 1) {
    const auto [value, bound] = found.accepted.front();
    if (!std::isfinite(bound) || bound < std::fabs(value)) return C{C::Found{value, bound}};
    // Not one digit of the value is certain: it is indistinguishable from zero.
    if (target_rule == SignRule::Positive) return C{C::TargetViolation{target, {0.0}}};
    return C{C::Found{0.0, bound}};
  }
  if (found.accepted.size() > 1) {
    std::vector<double> values;
    values.reserve(found.accepted.size());
    for (const auto& [value, bound] : found.accepted) values.push_back(value);
    return C{C::Ambiguous{target, std::move(values)}};
  }
  if (found.out_of_range) return C{C::OutOfRange{*found.out_of_range, target}};
  if (found.out_of_range_violation) {
    return C{C::OutOfRangeViolation{found.out_of_range_violation->first, found.out_of_range_violation->second, target}};
  }
  if (found.cancellation) return C{C::Cancellation{target}};
  if (!found.rejected.empty()) return C{C::TargetViolation{target, std::move(found.rejected)}};
  return C{C::NoRealValue{target}};
}

}  // namespace qv

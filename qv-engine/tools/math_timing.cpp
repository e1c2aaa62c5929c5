// qv-math-timing: the time per call of the math functions the Windows build replaces, over fixed
// arguments of the ranges the engine uses, in nanoseconds; to compare the Windows program under
// Wine with the Debian one on the same machine (the Windows build has no benchmark library).
//   qv-math-timing [calls per function, default 200000]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

volatile double sink = 0;

// The fastest of five rounds, which is the least disturbed by the machine's other work.
template <typename F>
void time_calls(const char* name, F f, const std::vector<double>& xs, const std::vector<double>& ys) {
  double best = 0;
  for (int round = 0; round < 5; ++round) {
    const auto start = std::chrono::steady_clock::now();
    double sum = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) sum += f(xs[i], ys[i]);
    const auto end = std::chrono::steady_clock::now();
    sink = sink + sum;
    const double ns = std::chrono::duration<double, std::nano>(end - start).count() / static_cast<double>(xs.size());
    if (round == 0 || ns < best) best = ns;
  }
  std::printf("%-6s %9.1f ns\n", name, best);
}

}  // namespace

int main(int argc, char** argv) {
  const long n = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 200000;
  std::mt19937_64 rng(1);
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  std::vector<double> angle(n), unit(n), wide(n), above1(n), small(n), base(n), exponent(n), other(n);
  for (long i = 0; i < n; ++i) {
    angle[i] = uniform(-10, 10);
    unit[i] = uniform(-1, 1);
    wide[i] = std::exp(uniform(-20, 20)) * (i % 2 ? 1 : -1);
    above1[i] = 1 + std::exp(uniform(-10, 10));
    small[i] = uniform(-5, 5);
    base[i] = std::exp(uniform(-10, 10));
    exponent[i] = uniform(-8, 8);
    other[i] = std::exp(uniform(-20, 20));
  }
  time_calls("sin", [](double x, double) { return std::sin(x); }, angle, angle);
  time_calls("cos", [](double x, double) { return std::cos(x); }, angle, angle);
  time_calls("tan", [](double x, double) { return std::tan(x); }, angle, angle);
  time_calls("asin", [](double x, double) { return std::asin(x); }, unit, unit);
  time_calls("acos", [](double x, double) { return std::acos(x); }, unit, unit);
  time_calls("atan", [](double x, double) { return std::atan(x); }, wide, wide);
  time_calls("atan2", [](double y, double x) { return std::atan2(y, x); }, wide, other);
  time_calls("asinh", [](double x, double) { return std::asinh(x); }, wide, wide);
  time_calls("acosh", [](double x, double) { return std::acosh(x); }, above1, above1);
  time_calls("atanh", [](double x, double) { return std::atanh(x); }, unit, unit);
  time_calls("expm1", [](double x, double) { return std::expm1(x); }, small, small);
  time_calls("hypot", [](double x, double y) { return std::hypot(x, y); }, wide, other);
  time_calls("pow", [](double x, double y) { return std::pow(x, y); }, base, exponent);
  time_calls("exp", [](double x, double) { return std::exp(x); }, small, small);
  time_calls("log", [](double x, double) { return std::log(x); }, base, base);
  return 0;
}

// The sine of the Windows build. MinGW-w64's sin reduces its argument with the x87 fsin
// instruction, whose reduction keeps too few bits of pi: past about 2**20 its results lose digits
// (sin(1e300) even has the wrong sign), where Debian's C library, and so CPython, give the
// correctly rounded value. This definition takes the place of MinGW's at link time (whose object
// defines nothing else): MPFR's exact result rounded once to the nearest double.
#ifdef _WIN32

#include <mpfr.h>

extern "C" double sin(double x) {
  mpfr_t v;
  mpfr_init2(v, 53);
  mpfr_set_d(v, x, MPFR_RNDN);
  mpfr_sin(v, v, MPFR_RNDN);
  const double r = mpfr_get_d(v, MPFR_RNDN);
  mpfr_clear(v);
  return r;
}

#endif

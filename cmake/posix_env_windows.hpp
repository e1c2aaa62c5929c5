// setenv and unsetenv, which the tests use and Windows' C runtime lacks, from its _putenv_s. Windows
// keeps no variable with an empty value: setting one to "" removes it. Included into every test
// program of the Windows build (not into the program).
#pragma once

#ifdef _WIN32
#include <stdlib.h>

inline int setenv(const char* name, const char* value, int overwrite) {
  if (!overwrite && getenv(name) != nullptr) return 0;
  return _putenv_s(name, value) == 0 ? 0 : -1;
}

inline int unsetenv(const char* name) { return _putenv_s(name, "") == 0 ? 0 : -1; }
#endif

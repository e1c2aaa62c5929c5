// The headers nearly every test program includes, compiled once into a precompiled header that
// all GoogleTest programs share (only headers from outside the tree, so sharing it changes no
// test's meaning). On Windows also the POSIX environment calls the tests use.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#ifdef _WIN32
#include "posix_env_windows.hpp"
#endif

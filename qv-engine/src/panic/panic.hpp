// A broken invariant (a borrow conflict, an impossible state) is a panic: this one exception type,
// caught only around a compute job and around each capability of the self-test. Everything that can
// go wrong with user input is an error value instead.
#pragma once

#include <stdexcept>
#include <string>

namespace qv {

class Panic : public std::logic_error {
 public:
  explicit Panic(const std::string& what) : std::logic_error(what) {}
};

[[noreturn]] void panic(const std::string& what);

}  // namespace qv

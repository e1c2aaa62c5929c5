/*
 * Gives broken invariants one place to throw from.
 */
#include "panic/panic.hpp"

namespace qv {

void panic(const std::string& what) { throw Panic(what); }

}  // namespace qv

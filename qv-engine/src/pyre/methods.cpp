// Method dispatch for re.Pattern and re.Match values.
#include <string>

#include "pyre/pyre.hpp"

namespace qv {

PyResult pattern_method(const PyValue&, std::string_view name, std::span<const PyValue>) {
  return PyError::unsupported("re." + std::string(name));
}

PyResult match_method(const PyValue&, std::string_view name, std::span<const PyValue>) {
  return PyError::unsupported("Match." + std::string(name));
}

}  // namespace qv

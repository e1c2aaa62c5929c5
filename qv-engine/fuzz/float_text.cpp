// Number texts as float() reads them: any bytes must give a number or nothing, never a crash. A
// text that reads must read the same once the white space around it is gone.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "py/input_value.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<double> x = qv::parse_float_text(text);
  if (x && !std::isnan(*x)) {
    std::size_t begin = text.find_first_not_of(" \t\n");
    std::size_t end = text.find_last_not_of(" \t\n");
    if (begin != std::string_view::npos) {
      std::optional<double> again = qv::parse_float_text(text.substr(begin, end - begin + 1));
      if (!again || *again != *x) std::abort();
    }
  }
  return 0;
}

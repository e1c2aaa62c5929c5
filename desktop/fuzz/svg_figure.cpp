// Any text as a figure's SVG: the attribute rewrite, the dark recolouring and the rasteriser never
// crash or hang, and an image, when there is one, has 1 to 4096 pixels a side (at most the width it
// was asked for, when drawn to a width).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "compute/compute.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 20000) return 0;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)desk::rewrite_path_data(text);
  (void)desk::sanitize_svg_numbers(text);
  for (bool dark : {false, true}) {
    // Light at a scale, dark drawn 130 pixels wide.
    const std::uint32_t width = dark ? 130 : 0;
    std::optional<desk::FigureImage> image = desk::render_figure_svg(text, dark, 0.25f, width);
    if (image && (image->width < 1 || image->width > 4096 || image->height < 1 || image->height > 4096 ||
                  (width != 0 && image->width > width) ||
                  image->pixels.size() != std::size_t{image->width} * image->height * 4)) {
      std::abort();
    }
  }
  return 0;
}

// Private to the figure maker: the writing of SVG elements and the text cuts the drawing files
// share. Attributes are written in the order given, values in double quotes, no blanks between
// elements.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::figures {

// The first / last `n` characters of a UTF-8 text.
std::string first_chars(std::string_view text, std::size_t n);
std::string last_chars(std::string_view text, std::size_t n);

// The text without ASCII white space at either end.
std::string trim_white(std::string_view text);

// The parts joined by `separator`.
std::string join_texts(const std::vector<std::string>& parts, std::string_view separator);

// Two digits after the point (opacities); a whole number with ties to even (font sizes).
std::string fixed2(double v);
std::string whole_text(double v);

// Style class of series or band `index`: the stem, then "2", "3", "4" for the next three.
std::string indexed_class(std::string_view stem, std::size_t index);

using Attr = std::pair<std::string_view, std::string>;

// <name a="v" .../>
void empty_element(std::string& body, std::string_view name, std::initializer_list<Attr> attrs);
// <name a="v" ...>escaped content</name>
void text_element(std::string& body, std::string_view name, std::initializer_list<Attr> attrs,
                  std::string_view content);

}  // namespace qv::figures

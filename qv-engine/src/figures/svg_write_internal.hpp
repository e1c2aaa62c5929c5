// Private to the figure maker: the writing of SVG elements, the document's style sheet, and the
// number texts and text cuts the drawing files share. Attributes are written in the order given,
// values in double quotes, no blanks between elements.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/text.hpp"

namespace qv::figures {

// The first / last `n` characters of a UTF-8 text.
std::string first_chars(std::string_view text, std::size_t n);
std::string last_chars(std::string_view text, std::size_t n);
// At most `n` characters: a longer text is cut, trailing blanks dropped, and "..." added.
std::string shorten_text(std::string_view text, std::size_t n);
// The same, cut between words unless that drops more than two thirds of the cut.
std::string shorten_words(std::string_view text, std::size_t n);
// A text cut only between the values it lists, when `fits` refuses it whole: whole items of
// "a = 1;  b = 2" are dropped (";  ..."), whole entries of a list "[1, 2, 3]" (", ...]"), the part
// after " at " ("at ..."), and, as a last resort, whole words (" ..."); never a number's digits.
// Empty when no such cut fits.
std::string cut_between_values(std::string_view text, const std::function<bool(std::string_view)>& fits);
// The text without a closing " (...)".
std::string strip_parenthetical(std::string_view text);
std::string capitalize_first(std::string_view text);
std::string lowercase_first_word(std::string_view text);

// The text without ASCII white space at either end.
std::string trim_white(std::string_view text);

using text::join_texts;

// A coordinate with one digit after the point (ties to even).
std::string fixed1(double v);
// Two digits after the point (opacities); a whole number with ties to even (font sizes).
std::string fixed2(double v);
std::string whole_text(double v);

// Style class of series or band `index`: the stem, then "2", "3", "4" for the next three.
std::string indexed_class(std::string_view stem, std::size_t index);

// The colours of one answer: a series name, and apart from it a category (a shaded or cell text),
// keeps the style index it first took in every figure of the answer, while the figures of one
// figure still differ from one another. `AnswerColoursScope` holds the table on its thread for the
// figures of one call; without one, every figure numbers its own in order.
class AnswerColoursScope {
 public:
  AnswerColoursScope();
  ~AnswerColoursScope();
  AnswerColoursScope(const AnswerColoursScope&) = delete;
  AnswerColoursScope& operator=(const AnswerColoursScope&) = delete;

 private:
  void* previous_;
};
// The style indices (0..3) of the distinct names of one figure, in the order given.
std::vector<std::size_t> series_styles(const std::vector<std::string>& names);
std::vector<std::size_t> category_styles(const std::vector<std::string>& texts);

// The 31-rule style sheet every figure carries (1,268 bytes).
const std::string& figure_style_sheet();
// & < > " escaped; control characters XML forbids become U+FFFD.
std::string escape_xml(std::string_view text);

using Attr = std::pair<std::string_view, std::string>;

// <name a="v" .../>
void empty_element(std::string& body, std::string_view name, std::initializer_list<Attr> attrs);
// <name a="v" ...>escaped content</name>
void text_element(std::string& body, std::string_view name, std::initializer_list<Attr> attrs,
                  std::string_view content);

}  // namespace qv::figures

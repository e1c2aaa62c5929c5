// Characters of the reader's texts: UTF-8 decoding that never fails (a malformed byte reads as
// U+FFFD); its letters and numbers are the text module's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.hpp"

namespace qv::ask {

std::vector<char32_t> decode_chars(std::string_view text, std::size_t limit);
// Characters counted and taken as text::decode_utf8_next reads them (an ill-formed byte is one).
std::size_t char_count(std::string_view text);
// The first n characters of a text (all of it when shorter).
std::string take_chars(std::string_view text, std::size_t n);

}  // namespace qv::ask

namespace qv::ask {

// A word with every "'" removed.
std::string without_apostrophes(std::string_view word);
// A word without its possessive ending: "methylamine" of "methylamine's".
std::string_view without_possessive(std::string_view word);
// The pieces of a text between separators, empty ones included.
std::vector<std::string_view> split_at(std::string_view text, char separator);

}  // namespace qv::ask

// Unicode character properties from ICU; ASCII is answered without it.
#include <unicode/uchar.h>

#include "text/text.hpp"

namespace qv::text {

// ICU's u_isUAlphabetic tests the Alphabetic property, which is wider than the letter categories:
// it also holds for letter numbers such as U+2160 (Roman numeral one).
bool is_unicode_alphabetic(char32_t c) {
  if (c < 0x80) return is_ascii_letter(c);
  return u_isUAlphabetic(static_cast<UChar32>(c));
}

bool is_unicode_alphanumeric(char32_t c) {
  if (c < 0x80) return is_ascii_letter(c) || is_ascii_digit(c);
  // Alphabetic brings in the letters and letter numbers; the category mask adds the decimal digits
  // and the other numbers, such as U+00B2 (superscript two), which is not alphabetic.
  return u_isUAlphabetic(static_cast<UChar32>(c)) || (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_N_MASK) != 0;
}

bool has_numeric_value(char32_t c) {
  if (c < 0x80) return is_ascii_digit(c);
  // U_NO_NUMERIC_VALUE is a fixed sentinel that ICU returns as it is, so an exact comparison of
  // doubles works here. U+00BD (one half) gives 0.5 and passes.
  return u_getNumericValue(static_cast<UChar32>(c)) != U_NO_NUMERIC_VALUE;
}

bool is_default_ignorable(char32_t c) {
  // No ASCII character has this property, so the range test spares the ICU lookup.
  return c >= 0x80 && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// These two properties are wider than the categories Lu and Ll: U+2160 is Uppercase, though
// general_category gives LetterNumber for it.
bool is_unicode_uppercase(char32_t c) { return u_isUUppercase(static_cast<UChar32>(c)); }
bool is_unicode_lowercase(char32_t c) { return u_isULowercase(static_cast<UChar32>(c)); }

GeneralCategory general_category(char32_t c) {
  using G = GeneralCategory;
  // Mapped name by name because ICU numbers its categories in another order, while major_class
  // compares positions in GeneralCategory.
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_UPPERCASE_LETTER: return G::UppercaseLetter;
    case U_LOWERCASE_LETTER: return G::LowercaseLetter;
    case U_TITLECASE_LETTER: return G::TitlecaseLetter;
    case U_MODIFIER_LETTER: return G::ModifierLetter;
    case U_OTHER_LETTER: return G::OtherLetter;
    case U_NON_SPACING_MARK: return G::NonspacingMark;
    case U_COMBINING_SPACING_MARK: return G::SpacingMark;
    case U_ENCLOSING_MARK: return G::EnclosingMark;
    case U_DECIMAL_DIGIT_NUMBER: return G::DecimalNumber;
    case U_LETTER_NUMBER: return G::LetterNumber;
    case U_OTHER_NUMBER: return G::OtherNumber;
    case U_CONNECTOR_PUNCTUATION: return G::ConnectorPunctuation;
    case U_DASH_PUNCTUATION: return G::DashPunctuation;
    case U_START_PUNCTUATION: return G::OpenPunctuation;
    case U_END_PUNCTUATION: return G::ClosePunctuation;
    case U_INITIAL_PUNCTUATION: return G::InitialPunctuation;
    case U_FINAL_PUNCTUATION: return G::FinalPunctuation;
    case U_OTHER_PUNCTUATION: return G::OtherPunctuation;
    case U_MATH_SYMBOL: return G::MathSymbol;
    case U_CURRENCY_SYMBOL: return G::CurrencySymbol;
    case U_MODIFIER_SYMBOL: return G::ModifierSymbol;
    case U_OTHER_SYMBOL: return G::OtherSymbol;
    case U_SPACE_SEPARATOR: return G::SpaceSeparator;
    case U_LINE_SEPARATOR: return G::LineSeparator;
    case U_PARAGRAPH_SEPARATOR: return G::ParagraphSeparator;
    case U_CONTROL_CHAR: return G::Control;
    case U_FORMAT_CHAR: return G::Format;
    case U_SURROGATE: return G::Surrogate;
    case U_PRIVATE_USE_CHAR: return G::PrivateUse;
    // U_UNASSIGNED has no case of its own and ends here.
    default: return G::Unassigned;
  }
}

}  // namespace qv::text

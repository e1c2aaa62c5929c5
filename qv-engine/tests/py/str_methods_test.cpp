// The str methods: character positions in multi-byte text, splitting, joining, stripping,
// padding, case mapping with the root locale, the character classes and translate.
#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include "method_test_values.hpp"

namespace qv {
namespace {

using namespace method_test;

// A row holds the receiver, the method name, the arguments and the printed result or error.
// Positions go in and come out as characters: in "中文ßé中" the second 中 starts at byte 10 (3 + 3 + 2
// + 2), yet find from 1 gives 4.
TEST(StrMethods, SearchesCountCharactersNotBytes) {
  // A negative start counts from the end and is clamped at 0, so -2 in a text of five characters
  // means 3, and -99 means the beginning. An empty needle matches at the start position up to and
  // including the length: 3 works for "abc", 4 gives -1. The row with two integers shows that an
  // end argument is not applied, and the row with I(1) and F(1.0) shows that the needle's type is
  // reported before the start's. Counting does not overlap, so "aa" occurs twice in "aaaa".
  run_cases({
      {S("abc"), "find", {S("c")}, "2"},
      {S("äbc"), "find", {S("c")}, "2"},
      {S("中文ßé中"), "find", {S("中")}, "0"},
      {S("中文ßé中"), "find", {S("中"), I(1)}, "4"},
      {S("中文ßé中"), "find", {S("é"), I(-2)}, "3"},
      {S("αβγ"), "index", {S("γ")}, "2"},
      {S("abc"), "find", {S("")}, "0"},
      {S("abc"), "find", {S(""), I(3)}, "3"},
      {S("abc"), "find", {S(""), I(4)}, "-1"},
      {S("abcb"), "find", {S("b"), I(-2)}, "3"},
      {S("abcb"), "find", {S("b"), I(-99)}, "1"},
      {S("abc"), "find", {S("b"), None()}, "1"},
      {S("abc"), "find", {S("b"), B(true)}, "1"},
      {S("abc"), "find", {S("b"), I(1), I(1)}, "1"},
      {S("abc"), "find", {S("b"), F(1.0)}, "Type(\"an integer is required\")"},
      {S("abc"), "find", {S("b"), Big("99999999999999999999")}, "Unsupported(\"an integer beyond 64 bits\")"},
      {S("abc"), "find", {}, "Type(\"missing argument\")"},
      {S("abc"), "find", {I(1)}, "Type(\"a str is required\")"},
      {S("abc"), "find", {I(1), F(1.0)}, "Type(\"a str is required\")"},
      {S("abc"), "index", {S("x")}, "Value(\"substring not found\")"},
      {S("abc"), "index", {S("a"), I(9)}, "Value(\"substring not found\")"},
      {S("aaaa"), "count", {S("aa")}, "2"},
      {S("abc"), "count", {S("")}, "4"},
      {S("abc"), "count", {S(""), I(1)}, "3"},
      {S("abc"), "count", {S("a"), I(5)}, "0"},
      {S("ééé"), "count", {S("é"), I(-2)}, "2"},
      {S("ééé"), "count", {S(""), I(-1)}, "2"},
      {S("abc"), "count", {}, "Type(\"missing argument\")"},
  });
}

// The byte offset of character `index` of a UTF-8 text.
std::size_t byte_offset_of(const std::string& text, std::int64_t index) {
  // The caller must keep index within the number of characters, because the first step of each
  // round moves on without checking the size. An index of 0 or less gives offset 0.
  std::size_t at = 0;
  for (; index > 0; --index) {
    // One round passes a lead byte and then the continuation bytes, those of the form 10xxxxxx. In
    // "éa", index 1 goes from 0 to 1, sees that 0xA9 is a continuation byte, and stops at 2.
    do {
      ++at;
    } while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
  }
  return at;
}

// Joins whole units, so a multi-byte unit stays valid UTF-8; a count of zero or less gives an
// empty text.
std::string repeat_text(std::string_view unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

// Short texts: candidates that fail, needles that reach the last byte, and needles that do not fit.
TEST(StrMethods, ShortTextSearchEdges) {
  // In "xxa" the first byte of "ab" matches at the last place, where the needle no longer fits, so
  // the search must end there without reading on. In "éaé" a start of 1 has to skip two bytes, and
  // the match at byte 3 is reported as 2. Matches are taken from the left without overlap, which
  // is why replacing "aa" in "aaa" leaves the last "a" and gives 'ba'.
  run_cases({
      {S("aab"), "find", {S("ab")}, "1"},
      {S("abc"), "find", {S("abc")}, "0"},
      {S("ab"), "find", {S("abc")}, "-1"},
      {S("xxa"), "find", {S("ab")}, "-1"},
      {S("abcab"), "find", {S("ab"), I(1)}, "3"},
      {S("abcab"), "find", {S("ab"), I(4)}, "-1"},
      {S("éaé"), "find", {S("é"), I(1)}, "2"},
      {S("aaaaa"), "count", {S("aa")}, "2"},
      {S("aXbXc"), "count", {S("X")}, "2"},
      {S("a->b->"), "split", {S("->")}, "['a', 'b', '']"},
      {S("->"), "split", {S("->")}, "['', '']"},
      {S("aaa"), "replace", {S("aa"), S("b")}, "'ba'"},
      {S("abab"), "replace", {S("b"), S("")}, "'aa'"},
      // Around the number of places a replacement keeps from its counting search.
      {S(std::string(15, 'a')), "replace", {S("a"), S("bc")}, "'" + repeat_text("bc", 15) + "'"},
      {S(std::string(16, 'a')), "replace", {S("a"), S("bc")}, "'" + repeat_text("bc", 16) + "'"},
      {S(std::string(17, 'a')), "replace", {S("a"), S("bc")}, "'" + repeat_text("bc", 17) + "'"},
      {S(repeat_text("xay", 40)), "replace", {S("a"), S("")}, "'" + repeat_text("xy", 40) + "'"},
  });
}

// Needles are searched sixteen places at a time: needles of every length around that width (and
// past the short ones) in texts of every length around its multiples, with occurrences anywhere and
// near misses everywhere, find what the library's byte search finds.
TEST(StrMethods, SearchesAgreeWithALibrarySearch) {
  // A fixed seed makes the texts the same on every run, so a failing pair can be reproduced from
  // its trace.
  std::uint32_t state = 12345;
  auto next = [&] {
    state = state * 1103515245u + 12345u;
    // The unsigned product wraps modulo 2^32, and the low bits of such a generator repeat after
    // short periods, so the upper sixteen are used.
    return state >> 16;
  };
  // Three entries of five are "a", which makes long partial matches common; "é" takes two bytes,
  // so byte and character positions drift apart.
  const std::string_view units[] = {"a", "a", "a", "b", "é"};
  // Turns a byte offset into a character index by counting the bytes before it that are not
  // continuation bytes: in "éa", byte 2 gives 1.
  auto char_index = [](const std::string& text, std::size_t byte) {
    std::int64_t n = 0;
    for (std::size_t i = 0; i < byte; ++i) n += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return n;
  };
  for (std::size_t needle_chars : {1, 2, 3, 8, 15, 16, 17, 31, 32, 33, 40}) {
    for (std::size_t hay_chars = 0; hay_chars <= 70; ++hay_chars) {
      // Texts are kept as units until they are complete, so that cutting a needle out of the text
      // below cannot split an "é".
      std::vector<std::string_view> hay_units;
      for (std::size_t i = 0; i < hay_chars; ++i) hay_units.push_back(units[next() % 5]);
      std::vector<std::string_view> needle_units;
      // When the needle fits, about three in four are copied from the text and so surely occur;
      // the others are drawn at random and mostly do not.
      if (hay_chars >= needle_chars && next() % 4 != 0) {
        const std::size_t at = next() % (hay_chars - needle_chars + 1);
        needle_units.assign(hay_units.begin() + at, hay_units.begin() + at + needle_chars);
        // Changing the last character of a third of the copied needles gives near misses that
        // agree up to their end. The changed needle may still occur elsewhere, so the expected
        // result is always taken from the library search.
        if (next() % 3 == 0) needle_units.back() = needle_units.back() == "a" ? "b" : "a";
      } else {
        for (std::size_t i = 0; i < needle_chars; ++i) needle_units.push_back(units[next() % 5]);
      }
      std::string hay, needle;
      for (std::string_view u : hay_units) hay += u;
      for (std::string_view u : needle_units) needle += u;
      SCOPED_TRACE(hay + " / " + needle);
      const std::size_t first = hay.find(needle);
      EXPECT_EQ(call(S(hay), "find", {S(needle)}),
                std::to_string(first == std::string::npos ? -1 : char_index(hay, first)));
      // The start is given to find in characters but to the library in bytes, hence the
      // conversion. A third of the length never exceeds the text, as byte_offset_of requires, and
      // is 0 for an empty one.
      const std::int64_t start = hay_chars / 3;
      const std::size_t from = hay.find(needle, byte_offset_of(hay, start));
      EXPECT_EQ(call(S(hay), "find", {S(needle), I(start)}),
                std::to_string(from == std::string::npos ? -1 : char_index(hay, from)));
      std::string replaced;
      std::int64_t count = 0;
      // The end of the previous match, from which text is still to be copied.
      std::size_t kept = 0;
      // Resuming after the whole needle gives matches that do not overlap, and the loop advances
      // because a needle has at least one character. For "aaaa" and "aa" it stops at 0 and 2, so
      // the count is 2 and the replaced text is "||".
      for (std::size_t at = first; at != std::string::npos; at = hay.find(needle, at + needle.size())) {
        replaced += hay.substr(kept, at - kept) + "|";
        kept = at + needle.size();
        ++count;
      }
      replaced += hay.substr(kept);
      EXPECT_EQ(call(S(hay), "count", {S(needle)}), std::to_string(count));
      // The units hold no quotes or characters that need escaping, so the printed form is the text
      // between two quotes.
      EXPECT_EQ(call(S(hay), "replace", {S(needle), S("|")}), "'" + replaced + "'");
    }
  }
}

// Character positions in texts long enough to be counted a word at a time, with characters of one
// to four bytes falling across the words' edges.
TEST(StrMethods, PositionsInMixedWidthTexts) {
  // The index below is taken modulo 5, so the sixth entry, "Z", is never picked in the loop and
  // first appears as the closing character.
  const std::string_view pieces[] = {"a", "é", "中", "😀", "ß", "Z"};
  for (std::size_t seed = 0; seed < 40; ++seed) {
    std::string text;
    std::int64_t chars = 0;
    for (std::size_t k = 0; k < seed; ++k) {
      // Since 7 is 2 modulo 5, successive pieces step by two and visit the five widths in turn,
      // while the seed shifts where they begin. Seed 3 picks entries 3, 0 and 2, that is "😀a中",
      // before the "Z".
      text += pieces[(k * 7 + seed) % 5];
      ++chars;
    }
    text += "Z";
    EXPECT_EQ(call(S(text), "find", {S("Z")}), std::to_string(chars)) << text;
    // An empty needle matches before each character and at the end. With the "Z" the text has
    // chars + 1 characters, which makes chars + 2 matches: 5 for seed 3.
    EXPECT_EQ(call(S(text), "count", {S("")}), std::to_string(chars + 2)) << text;
  }
}

// No time is measured here; a search whose cost grew with the product of the lengths would show as
// a very slow test.
TEST(StrMethods, LongNeedlesAreFoundInLinearTime) {
  std::string hay(200000, 'a');
  std::string needle(5000, 'a');
  // With the "b" only at the end, a comparison from the front agrees for 5000 bytes at nearly
  // every place in hay before it fails, about a thousand million steps in a plain search.
  needle += 'b';
  EXPECT_EQ(call(S(hay), "find", {S(needle)}), "-1");
  // The 200000 characters of hay run on into the needle's own, so the match can begin only where
  // exactly 5000 of them remain before the "b".
  EXPECT_EQ(call(S(hay + needle + "é" + needle), "find", {S(needle)}), "200000");
  EXPECT_EQ(call(S("é" + hay + needle + needle), "count", {S(needle)}), "2");
  std::string periodic;
  // A needle with a short period, 280 bytes made of a 7-byte unit, matches itself when shifted by
  // 7, so a search that skips too far after a partial match would miss places.
  for (int i = 0; i < 40; ++i) periodic += "abaabab";
  // The extra "a" is the first byte of the second copy, so the needle ends one byte inside it and
  // the match begins right after the "x".
  EXPECT_EQ(call(S("x" + periodic + periodic), "find", {S(periodic + "a")}), "1");
  EXPECT_EQ(call(S(periodic + periodic), "count", {S(periodic)}), "2");
}

// Long needles whose last byte recurs often: the places of that byte are checked until the checks
// have cost as much as the text, then the search goes on another way; both must find what a plain
// search finds.
TEST(StrMethods, LongNeedlesWhoseLastByteRecurs) {
  // The needle needs 40 letters "a" before its "b", while every decoy has 39, so each "b" in the
  // decoys looks promising and fails on the very last byte compared backwards.
  const std::string needle = std::string(40, 'a') + "b";
  std::string decoys;
  for (int i = 0; i < 3000; ++i) decoys += std::string(39, 'a') + "b";
  struct Case {
    std::string hay;
    std::string needle;
  };
  // The first match lies behind 120000 bytes of decoys in the first two cases. In the fourth, "é"
  // and "aa" move it to character 120003 but byte 120004. The needle of 50 letters "b" occurs 100
  // times in 5000, and the last needle spans two decoys, starting at character 1.
  const Case cases[] = {
      {decoys + needle, needle},
      {decoys + needle + decoys + needle, needle},
      {decoys, needle},
      {"é" + decoys + "aa" + needle, needle},
      {std::string(5000, 'b') + needle, needle},
      {std::string(5000, 'b'), std::string(50, 'b')},
      {decoys, std::string(38, 'a') + "b" + std::string(39, 'a') + "b"},
  };
  for (const Case& c : cases) {
    const std::size_t at = c.hay.find(c.needle);
    std::int64_t index = -1;
    if (at != std::string::npos) {
      index = 0;
      // The library gives a byte offset, so the characters before it are counted; only the case
      // with "é" makes the two differ.
      for (std::size_t i = 0; i < at; ++i) index += (static_cast<unsigned char>(c.hay[i]) & 0xC0) != 0x80;
    }
    EXPECT_EQ(call(S(c.hay), "find", {S(c.needle)}), std::to_string(index)) << c.hay.size() << " " << c.needle.size();
    std::int64_t count = 0;
    for (std::size_t p = c.hay.find(c.needle); p != std::string::npos; p = c.hay.find(c.needle, p + c.needle.size())) {
      ++count;
    }
    EXPECT_EQ(call(S(c.hay), "count", {S(c.needle)}), std::to_string(count));
    const std::string replaced = call(S(c.hay), "replace", {S(c.needle), S("")});
    // Comparing sizes is enough to see how much was removed, and avoids building a second long
    // text. The 2 stands for the quotes of the printed form: 5000 letters "b" less 100 needles of
    // 50 leave just those 2 bytes.
    EXPECT_EQ(replaced.size(), c.hay.size() - static_cast<std::size_t>(count) * c.needle.size() + 2);
  }
}

// The suffix must lie wholly at or after the start: "bc" fits in "abc" from 1 but not from 2. A
// start past the end gives False before the suffix is looked at, so even an integer suffix passes
// there, while with start 0 a list is refused. A tuple succeeds if one member matches, yet a
// member that is not a str is an error even after a match.
TEST(StrMethods, Endswith) {
  run_cases({
      {S("abc"), "endswith", {S("bc")}, "True"},
      {S("abc"), "endswith", {S("")}, "True"},
      {S("abc"), "endswith", {S("ab")}, "False"},
      {S("abc"), "endswith", {T({S("x"), S("c")})}, "True"},
      {S("abc"), "endswith", {T()}, "False"},
      {S("abc"), "endswith", {S("c"), I(5)}, "False"},
      {S("abc"), "endswith", {I(5), I(5)}, "False"},
      {S("abc"), "endswith", {S("bc"), I(2)}, "False"},
      {S("abc"), "endswith", {S("bc"), I(1)}, "True"},
      {S("éabc"), "endswith", {S("abc"), I(-3)}, "True"},
      {S("abc"), "endswith", {T({S("c"), I(1)})}, "Type(\"a str is required\")"},
      {S("abc"), "endswith", {L({S("c")})}, "Type(\"a str is required\")"},
      {S("abc"), "endswith", {L({S("c")}), I(0)}, "Type(\"a str is required\")"},
      {S("abc"), "endswith", {S("c"), S("0")}, "Type(\"an integer is required\")"},
      {S("abc"), "endswith", {}, "Type(\"missing argument\")"},
      {S("abc"), "startswith", {S("a")}, "Unsupported(\"str.startswith\")"},
      {S("abc"), "rfind", {S("a")}, "Unsupported(\"str.rfind\")"},
      {S("abc"), "format", {}, "Unsupported(\"str.format\")"},
  });
}

TEST(StrMethods, SplitJoinReplace) {
  run_cases({
      {S("a,b,"), "split", {S(",")}, "['a', 'b', '']"},
      {S(""), "split", {S(",")}, "['']"},
      {S("  a \t b\n"), "split", {}, "['a', 'b']"},
      {S("\u3000a\u00a0b\u2028"), "split", {}, "['a', 'b']"},
      {S(""), "split", {}, "[]"},
      {S("   "), "split", {}, "[]"},
      {S("a b"), "split", {S(" "), I(1)}, "['a', 'b']"},
      {S("ab"), "split", {S("")}, "['', 'a', 'b', '']"},
      {S("é中"), "split", {S("")}, "['', 'é', '中', '']"},
      {S("aXXbXXXc"), "split", {S("XX")}, "['a', 'b', 'Xc']"},
      {S("a b"), "split", {None()}, "Type(\"a str is required\")"},
      {S(","), "join", {S("abc")}, "'a,b,c'"},
      {S("–"), "join", {L({S("é"), S(""), S("中")})}, "'é––中'"},
      {S(","), "join", {L()}, "''"},
      {S(","), "join", {D({{S("k"), I(1)}})}, "'k'"},
      {S(","), "join", {L({I(1)})}, "Type(\"a str is required\")"},
      {S(","), "join", {}, "Type(\"join\")"},
      {S(","), "join", {I(3)}, "Type(\"object is not iterable\")"},
      {S("ab"), "replace", {S(""), S("-")}, "'-a-b-'"},
      {S("é"), "replace", {S(""), S("-")}, "'-é-'"},
      {S(""), "replace", {S(""), S("x")}, "'x'"},
      {S("aaa"), "replace", {S("a"), S("b"), I(1)}, "'bbb'"},
      {S("aaa"), "replace", {S("aa"), S("b")}, "'ba'"},
      {S("ßaß"), "replace", {S("ß"), S("ss")}, "'ssass'"},
      {S("aaa"), "replace", {S("a")}, "Type(\"missing argument\")"},
      {S("aaa"), "replace", {S("a"), I(1)}, "Type(\"a str is required\")"},
  });
}

// A text of many words is read twice (counted, then split); of a few, once: the same words either
// way, around the word count where the one turns into the other.
TEST(StrMethods, SplitOfManyWords) {
  // The first three values lie on both sides of 32, and 70 is well past it.
  for (int words : {31, 32, 33, 70}) {
    std::string text = "\t";
    std::string expected = "[";
    for (int i = 0; i < words; ++i) {
      const std::string word = (i % 3 == 0 ? "\u00e9" : "w") + std::to_string(i);
      // Every separator is two characters long, ASCII or wider, and the text also begins with a
      // tab and ends with a separator; none of these may yield an empty piece.
      text += word + (i % 2 == 0 ? "  " : "\u3000\n");
      expected += (i > 0 ? ", '" : "'") + word + "'";
    }
    expected += "]";
    EXPECT_EQ(call(S(text), "split"), expected) << words;
  }
}

// The argument is a set of characters, not a prefix or suffix, so "文中" strips 中 on the left and 文
// on the right. Comparison is by whole characters: "é" and "è" share their first byte, and
// stripping "é" must leave "è" alone. An empty set strips nothing, and U+200B does not count as
// white space.
TEST(StrMethods, Strip) {
  run_cases({
      {S("xxaxx"), "strip", {S("x")}, "'a'"},
      {S("xxaxx"), "lstrip", {S("x")}, "'axx'"},
      {S("xxaxx"), "rstrip", {S("x")}, "'xxa'"},
      {S("\t a \n"), "strip", {}, "'a'"},
      {S("\u2003a\u00a0"), "strip", {}, "'a'"},
      {S("\u200ba"), "strip", {}, "'\u200ba'"},
      {S(" a "), "lstrip", {}, "'a '"},
      {S(" a "), "rstrip", {}, "' a'"},
      {S("éaé"), "strip", {S("é")}, "'a'"},
      {S("中a文"), "strip", {S("文中")}, "'a'"},
      {S("éaè"), "rstrip", {S("é")}, "'éaè'"},
      {S("xax"), "strip", {S("")}, "'xax'"},
      {S("xxx"), "strip", {S("x")}, "''"},
      {S(" a "), "strip", {None()}, "Type(\"a str is required\")"},
  });
}

// Widths count characters, so "é" filled to 3 gets two zeros. The zeros go after a leading sign.
// In center an odd padding puts the extra character on the left when the width is odd and on the
// right when it is even: "ab" in 5 gets 2 and 1, "abc" in 6 gets 1 and 2. An empty fill means a
// space, and of a longer fill the first character is used.
TEST(StrMethods, Padding) {
  run_cases({
      {S("-12"), "zfill", {I(5)}, "'-0012'"},
      {S("+1"), "zfill", {I(4)}, "'+001'"},
      {S("12"), "zfill", {I(1)}, "'12'"},
      {S("abc"), "zfill", {I(-5)}, "'abc'"},
      {S("é"), "zfill", {I(3)}, "'00é'"},
      {S("1"), "zfill", {}, "Type(\"zfill\")"},
      {S("1"), "zfill", {F(3.0)}, "Type(\"an integer is required\")"},
      {S("ab"), "center", {I(5), S("*")}, "'**ab*'"},
      {S("abc"), "center", {I(6)}, "' abc  '"},
      {S("abc"), "center", {I(4)}, "'abc '"},
      {S("ab"), "center", {I(5)}, "'  ab '"},
      {S("x"), "ljust", {I(3), S("")}, "'x  '"},
      {S("x"), "ljust", {I(3), S("ab")}, "'xaa'"},
      {S("x"), "ljust", {I(3), S("中")}, "'x中中'"},
      {S("é"), "rjust", {I(3), S("é")}, "'ééé'"},
      {S("x"), "rjust", {I(-3)}, "'x'"},
      {S("x"), "rjust", {B(true)}, "'x'"},
      {S("x"), "rjust", {}, "Type(\"width\")"},
      {S("x"), "ljust", {I(3), I(1)}, "Type(\"a str is required\")"},
      {S("x"), "ljust", {Big("99999999999999999999")}, "Unsupported(\"an integer beyond 64 bits\")"},
  });
}

// The limit is inclusive: 1048576 is built and one more is refused. The largest 64-bit width
// checks that the comparison itself does not overflow.
TEST(StrMethods, HugeWidthsAreRefusedInsteadOfAllocated) {
  for (std::string_view name : {"ljust", "rjust", "center", "zfill"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(call(S("x"), name, {I(1048577)}), "Unsupported(\"str." + std::string(name) + " width above 1048576\")");
    EXPECT_EQ(call(S("x"), name, {I(INT64_MAX)}), "Unsupported(\"str." + std::string(name) + " width above 1048576\")");
    // Calls the method directly so that a megabyte of padding is checked by its size instead of
    // being printed; the text is ASCII, so bytes equal characters.
    PyResult at_cap = py_call_method(S("x"), name, std::vector<PyValue>{I(1048576)});
    ASSERT_TRUE(at_cap.ok());
    EXPECT_EQ(at_cap.value().str().size(), 1048576u);
  }
  // The arguments are checked first; a text already wider than the bound is returned as it is.
  EXPECT_EQ(call(S("x"), "ljust", {I(1 << 30), I(0)}), "Type(\"a str is required\")");
  // The width is above the bound but below the text's length, so nothing would be padded and no
  // refusal is due.
  std::string wide(1048580, 'a');
  EXPECT_EQ(py_call_method(S(wide), "ljust", std::vector<PyValue>{I(1048579)}).value().str().size(), wide.size());
}

// Sizes must be worked out before building. The first call would need about 2^40 bytes and the
// second 2^31, one more than a signed 32-bit number holds.
TEST(StrMethods, ResultsBeyondTheTextLimitAreRefused) {
  std::string big(1 << 20, 'a');
  EXPECT_EQ(call(S(big), "replace", {S(""), S(big)}), "Unsupported(\"str.replace result too large\")");
  EXPECT_EQ(call(S(big), "replace", {S("a"), S(std::string(2048, 'b'))}),
            "Unsupported(\"str.replace result too large\")");
  // The pieces are tiny here; it is the 2047 separators of a megabyte each that exceed the bound.
  std::vector<PyValue> many(2048, S("x"));
  EXPECT_EQ(call(S(big), "join", {py_list_new(many)}), "Unsupported(\"str.join result too large\")");
  // The bound is that of a list repetition, 8,388,608 bytes: at it a result is built.
  std::vector<PyValue> eight(8, S(big));
  PyResult at_bound = py_call_method(S(""), "join", std::vector<PyValue>{py_list_new(eight)});
  ASSERT_TRUE(at_bound.ok());
  EXPECT_EQ(at_bound.value().str().size(), 8388608u);
  // Eight pieces fill the bound exactly, so the seven separators between them take the result to
  // 8,388,615 bytes.
  EXPECT_EQ(call(S("-"), "join", {py_list_new(eight)}), "Unsupported(\"str.join result too large\")");
  // A text longer than the bound may keep its length, never grow.
  std::string longer(8388608 + 10, 'a');
  // Replacing one byte by one byte keeps the length at 8,388,618, which is allowed although it is
  // above the bound.
  PyResult same = py_call_method(S(longer), "replace", std::vector<PyValue>{S("a"), S("b")});
  ASSERT_TRUE(same.ok());
  EXPECT_EQ(same.value().str().size(), longer.size());
  EXPECT_EQ(call(S(longer), "replace", {S("a"), S("bb")}), "Unsupported(\"str.replace result too large\")");
  EXPECT_EQ(call(S(longer), "replace", {S(""), S("b")}), "Unsupported(\"str.replace result too large\")");
}

// A split holds at most 1,048,576 pieces; the pieces are counted before any is built, and a long
// text with few pieces is split as before.
TEST(StrMethods, SplitIsRefusedPastTheListBound) {
  constexpr std::size_t kBound = 1048576;
  const std::string refused = "Unsupported(\"str.split result too large\")";
  std::string spaced;
  // The loop runs to kBound inclusive and so makes kBound + 1 words, one too many; the white space
  // after the last word adds no piece.
  for (std::size_t i = 0; i <= kBound; ++i) spaced += i % 2 ? "\u00e9\u3000" : "a\t";
  struct Case {
    std::string text;
    std::vector<PyValue> args;
    std::string expected;  // the error, or the number of pieces
  };
  // The refused cases all come to kBound + 1 pieces. For example, kBound - 1 characters with an
  // empty separator give that many plus 2, and 2 * kBound commas hold kBound separators of two.
  // The last two texts are longer than the bound in bytes but make one piece.
  const Case cases[] = {
      {spaced, {}, refused},  // words between Unicode white space
      {std::string(kBound - 1, 'a'), {S("")}, refused},  // every character, and both ends
      {std::string(kBound, ','), {S(",")}, refused},
      {std::string(2 * kBound, ','), {S(",,")}, refused},
      {std::string(kBound + 10, 'a'), {}, "1"},
      {std::string(kBound + 10, 'a'), {S(",")}, "1"},
  };
  for (const Case& c : cases) {
    PyResult r = py_call_method(S(c.text), "split", c.args);
    EXPECT_EQ(r.ok() ? std::to_string(r.value().seq().items.size()) : show(r), c.expected) << c.text.size();
  }
}

// A mapping may change the length: "ß" becomes "SS", and "İ" becomes "i" with a combining dot.
// Sigma depends on its place: "ς" at the end of a word, "σ" elsewhere or standing alone. In title
// a space begins a new word but a hyphen does not, the rest of the word is lowered, and a first
// "ß" gives the upper form "SS", not "Ss".
TEST(StrMethods, CaseMapping) {
  run_cases({
      {S("ß"), "upper", {}, "'SS'"},
      {S("straße"), "upper", {}, "'STRASSE'"},
      {S("ΑΣ"), "lower", {}, "'ας'"},
      {S("ΑΣ Σ"), "lower", {}, "'ας σ'"},
      {S("ΣΑ"), "lower", {}, "'σα'"},
      {S("İ"), "lower", {}, "'i̇'"},
      {S("ﬁ"), "upper", {}, "'FI'"},
      {S("Hello, Wörld 中"), "upper", {}, "'HELLO, WÖRLD 中'"},
      {S("Hello, Wörld"), "lower", {}, "'hello, wörld'"},
      {S("hello world"), "title", {}, "'Hello World'"},
      {S("hello  world"), "title", {}, "'Hello  World'"},
      {S(" x "), "title", {}, "' X '"},
      {S("hello-world"), "title", {}, "'Hello-world'"},
      {S("mIXED"), "title", {}, "'Mixed'"},
      {S("ßa"), "title", {}, "'SSa'"},
      {S("ΑΣ ΟΔΟΣ"), "title", {}, "'Ας Οδος'"},
      {S("éCOLE"), "title", {}, "'École'"},
      {S(""), "title", {}, "''"},
  });
}

TEST(StrMethods, CaseMappingIgnoresTheUsersLocale) {
  // Copied into a string because the library's pointer need not outlast the change of default
  // below.
  std::string saved = uloc_getDefault();
  UErrorCode status = U_ZERO_ERROR;
  // Turkish rules map "i" to "İ" and "I" to "ı", so a mapping that followed the default locale
  // would fail the checks below. The texts with "ç" repeat them outside ASCII.
  uloc_setDefault("tr_TR", &status);
  EXPECT_EQ(call(S("i"), "upper"), "'I'");
  EXPECT_EQ(call(S("iç"), "upper"), "'IÇ'");
  EXPECT_EQ(call(S("I"), "lower"), "'i'");
  EXPECT_EQ(call(S("Iç"), "lower"), "'iç'");
  // The default belongs to the whole process, so it is put back for the tests that run later.
  uloc_setDefault(saved.c_str(), &status);
}

// An empty text belongs to no class except isascii. isdigit accepts just 0 to 9, not "٣" or "²".
// For isupper and islower a text needs a letter and none of the opposite case, so "AB1" is upper,
// "12" is neither, and "中", which has no case, is both.
TEST(StrMethods, CharacterClasses) {
  run_cases({
      {S(""), "isspace", {}, "False"},
      {S(""), "isdigit", {}, "False"},
      {S(""), "isalpha", {}, "False"},
      {S(""), "isascii", {}, "True"},
      {S(""), "isupper", {}, "False"},
      {S(""), "islower", {}, "False"},
      {S("0123456789"), "isdigit", {}, "True"},
      {S("٣"), "isdigit", {}, "False"},
      {S("²"), "isdigit", {}, "False"},
      {S("12a"), "isdigit", {}, "False"},
      {S("abc~\x7f"), "isascii", {}, "True"},
      {S("é"), "isascii", {}, "False"},
      {S("éß中Σ"), "isalpha", {}, "True"},
      {S("a1"), "isalpha", {}, "False"},
      {S("AB1"), "isupper", {}, "True"},
      {S("ÉΣ"), "isupper", {}, "True"},
      {S("Ab"), "isupper", {}, "False"},
      {S("ab1"), "islower", {}, "True"},
      {S("éß"), "islower", {}, "True"},
      {S("aB"), "islower", {}, "False"},
      {S("中"), "isupper", {}, "True"},
      {S("中"), "islower", {}, "True"},
      {S("12"), "isupper", {}, "False"},
      {S(" \t\n\r\x0b\x0c\u0085\u00a0\u1680\u2000\u200a\u2028\u2029\u202f\u205f\u3000"), "isspace", {}, "True"},
      {S("\u200b"), "isspace", {}, "False"},
      {S("\x1c"), "isspace", {}, "False"},
      {S(" a"), "isspace", {}, "False"},
  });
}

// Keys are code points, and 45 is "-". They compare by number, so 45.0 matches it and True matches
// U+0001, but the str "-" does not. Of equal keys the first pair wins. None deletes, a str is
// inserted and an integer becomes that character, unless it is negative, a surrogate or above
// 0x10FFFF; a bool is refused as a value. An empty text returns before the table is checked, which
// is why I(5) passes there.
TEST(StrMethods, Translate) {
  run_cases({
      {S("a-b"), "translate", {D({{I(45), None()}})}, "'ab'"},
      {S("ab--"), "translate", {D({{I(45), S("+")}})}, "'ab++'"},
      {S("abc"), "translate", {D({{I(45), S("+")}})}, "'abc'"},
      {S("-"), "translate", {D({{I(45), None()}})}, "''"},
      {S("a-b-c--"), "translate", {D({{I(45), None()}, {I(-45), S("x")}})}, "'abc'"},
      {S("-\x01"), "translate", {D({{B(true), S("one")}, {I(45), S("+")}})}, "'+one'"},
      {S("a-b"), "translate", {D({{I(45), S("+")}, {I(45), S("=")}})}, "'a+b'"},
      {S("a-b"), "translate", {D({{I(45), S("+")}, {F(45.0), S("=")}})}, "'a+b'"},
      {S("a-bé"), "translate", {D({{F(233.0), S("e")}, {I(45), S("+")}})}, "'a+be'"},
      {S("a-b"), "translate", {D({{I(45), S("+")}})}, "'a+b'"},
      {S("a-b"), "translate", {D({{I(45), S("")}})}, "'ab'"},
      {S("a-b"), "translate", {D({{I(45), I(65)}})}, "'aAb'"},
      {S("a-b"), "translate", {D({{I(45), I(0x4E2D)}})}, "'a中b'"},
      {S("a-b"), "translate", {D({{I(45), I(0x1F600)}})}, "'a😀b'"},
      {S("é-ß"), "translate", {D({{I(0xE9), S("e")}, {I(0xDF), S("ss")}})}, "'e-ss'"},
      {S("a-b"), "translate", {D({{F(45.0), S("+")}})}, "'a+b'"},
      {S("a-b"), "translate", {D({{S("-"), S("+")}})}, "'a-b'"},
      {S("a-b"), "translate", {D({{I(45), F(1.5)}})}, "Type(\"character mapping must return integer, None or str\")"},
      {S("a-b"), "translate", {D({{I(45), B(true)}})}, "Type(\"character mapping must return integer, None or str\")"},
      {S("a-b"), "translate", {D({{I(45), I(0x110000)}})}, "Value(\"chr() arg not in range\")"},
      {S("a-b"), "translate", {D({{I(45), I(-1)}})}, "Value(\"chr() arg not in range\")"},
      {S("a-b"), "translate", {D({{I(45), I(0xD800)}})}, "Value(\"chr() arg not in range\")"},
      {S(""), "translate", {I(5)}, "''"},
      {S("a"), "translate", {I(5)}, "Type(\"unsupported operand for translate\")"},
      {S("a"), "translate", {}, "Type(\"translate() missing an argument\")"},
  });
}

// Consecutive translations give results of their own: a long one, then short ones.
TEST(StrMethods, TranslateResultsStayApart) {
  // Growing "a" to three letters and deleting "b" makes results longer and shorter than their
  // texts: 30000 letters give 90000 bytes and two quotes. Anything left over from that call would
  // show in the short ones.
  const PyValue table = D({{I('a'), S("xyz")}, {I('b'), None()}});
  const std::string long_result = call(S(std::string(30000, 'a')), "translate", {table});
  EXPECT_EQ(long_result.size(), 90002u);
  EXPECT_EQ(call(S("ab"), "translate", {table}), "'xyz'");
  EXPECT_EQ(call(S("b"), "translate", {table}), "''");
  EXPECT_EQ(call(S("cab"), "translate", {table}), "'cxyz'");
}

// Surplus arguments are not even checked for type: isdigit accepts None and upper accepts
// integers.
TEST(StrMethods, ArgumentsBeyondThoseReadAreIgnored) {
  run_cases({
      {S("Ab"), "upper", {I(1), I(2)}, "'AB'"},
      {S(" a "), "strip", {S(" "), I(9)}, "'a'"},
      {S("1"), "isdigit", {None()}, "True"},
  });
}

}  // namespace
}  // namespace qv

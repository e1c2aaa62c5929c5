// The re module: translation, compilation and the cache, matching and match objects, the scans of
// split, sub and findall, templates, argument checks and the step limit.
#include <gtest/gtest.h>

#include <thread>

#include "panic/panic.hpp"
#include "pyre/pyre.hpp"

namespace qv {
namespace {

PyValue str(std::string_view s) { return py_str_new(s); }
PyValue num(std::int64_t i) { return PyValue::integer(i); }

// "ok " and the repr of a value, or "error " and the diagnostic form of an error.
std::string show(const PyResult& r) {
  return r.ok() ? "ok " + py_repr(r.value()) : "error " + pyerror_debug_text(r.error());
}

std::string call(std::string_view fn, std::string_view pattern, std::vector<PyValue> args) {
  return show(re_call(fn, str(pattern), args));
}

PyValue compiled(std::string_view pattern) {
  PyResult r = re_compile(pattern);
  EXPECT_TRUE(r.ok()) << pattern;
  return r.value();
}

PyValue matched(std::string_view fn, std::string_view pattern, std::string_view text) {
  PyResult r = re_call(fn, str(pattern), std::vector<PyValue>{str(text)});
  EXPECT_TRUE(r.ok() && r.value().is(PyKind::Match)) << pattern << " on " << text;
  return r.value();
}

std::string method(const PyValue& m, std::string_view name, std::vector<PyValue> args = {}) {
  return show(match_method(m, name, args));
}

TEST(ReTranslate, RewritesWhatPythonReadsDifferently) {
  struct Case {
    std::string_view pattern, translated;
  } cases[] = {
      {"a$", "a(?:\\z|(?=\\n\\z))"},
      {"a\\Z", "a\\z"},
      {"[\\Z]", "[\\Z]"},
      {"x{,3}", "x{0,3}"},
      {"x{2,}", "x{2,}"},
      {"x{2,5}", "x{2,5}"},
      {"x{12}", "x{12}"},
      {"a{}", "a\\{\\}"},
      {"a{,}", "a\\{,\\}"},
      {"a{x}", "a\\{x\\}"},
      {"a{1,2,3}", "a\\{1,2,3\\}"},
      {"a{ 1}", "a\\{ 1\\}"},
      {"a{2", "a\\{2"},
      {"a}", "a\\}"},
      {"[]a]", "[\\]a]"},
      {"[^]a]", "[^\\]a]"},
      {"[a[b]", "[a\\[b]"},
      {"[$]$", "[$](?:\\z|(?=\\n\\z))"},
      {"[{]{", "[{]\\{"},
      {"\\[a]", "\\[a]"},
      {"[a\\]]", "[a\\]]"},
      {"\\$\\{", "\\$\\{"},
      {"\xC3\xA9{2}", "\xC3\xA9{2}"},
      {"\\\xC3\xA9", "\\\xC3\xA9"},
      {"(?P<x>a)(?P=x)", "(?P<x>a)(?P=x)"},
      {"\\v[\\v]", "\\x0b[\\x0b]"},
      {"\\u00e9[\\u0041-\\U0010FFFF]", "\\x{00e9}[\\x{0041}-\\x{0010FFFF}]"},
      {"\\ud800", "\\x{d800}"},
      {"\\N", "\\N"},
      // Comments are left out, a (?#...) group as an empty one; verbose mode follows its flag groups.
      {"a(?#$)b", "a(?#)b"},
      {"a(?#\\u12\\))*", "a(?#)*"},
      {"(?x)a # $ \\u1 [\nb", "(?x)a \nb"},
      {"(?x)a # x\\\nb\nc", "(?x)a \nc"},  // an escaped newline does not end the comment
      {"(?x:a #c\n)#d", "(?x:a \n)#d"},
      {"(?x)(?-x:#c)#d", "(?x)(?-x:#c)"},
      {"(#c)", "(#c)"},
      {"[(?#]", "[(?#]"},
  };
  for (const auto& c : cases) {
    auto t = translate_pattern(c.pattern);
    ASSERT_TRUE(t.ok()) << c.pattern;
    EXPECT_EQ(t.value(), c.translated) << c.pattern;
  }
  auto bad = translate_pattern("ab\\");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error(), PyError::other("re.error: bad escape (end of pattern)"));
  auto open = translate_pattern("a(?#b\\)");
  ASSERT_FALSE(open.ok());
  EXPECT_EQ(open.error(), PyError::other("re.error: missing ), unterminated comment"));
  // A pattern that is not UTF-8 keeps its comments for the engine to refuse (the fuzzer's input).
  EXPECT_FALSE(re_compile("(?x)a # \xFF\nb").ok());
  EXPECT_FALSE(re_compile("a(?#\xFF)b").ok());
}

TEST(ReCompile, GroupsNamesAndPrintedForm) {
  PyValue p = compiled("(?P<x>a)(b)");
  EXPECT_EQ(pattern_group_count(p), 2);
  ASSERT_EQ(pattern_group_names(p).size(), 1u);
  EXPECT_EQ(pattern_group_names(p)[0].name, "x");
  EXPECT_EQ(pattern_group_names(p)[0].number, 1);
  EXPECT_EQ(py_repr(p), "re.compile('(?P<x>a)(b)')");
  EXPECT_EQ(py_str(compiled("a\\d$")), "re.compile('a\\\\d$')");

  // Names come in group-number order, not the engine's alphabetical table order.
  PyValue q = compiled("(?P<zz>a)(?P<aa>b)(c)(?P<mm>d)");
  ASSERT_EQ(pattern_group_names(q).size(), 3u);
  EXPECT_EQ(pattern_group_names(q)[0].name, "zz");
  EXPECT_EQ(pattern_group_names(q)[1].name, "aa");
  EXPECT_EQ(pattern_group_names(q)[2].number, 4);
}

TEST(ReCompile, EngineRejectionsAreNotCached) {
  const std::string long_name = "(?P<" + std::string(40, 'n') + ">a)";
  const std::string_view rejected[] = {"(", "a)", "[a", "*", "a{3,1}", "\\", "(?P<1>a)", "\\C", "\\u004", long_name};
  for (std::string_view bad : rejected) {
    PyResult first = re_compile(bad);
    ASSERT_FALSE(first.ok()) << bad;
    EXPECT_EQ(first.error().kind, PyErrorKind::Other);
    EXPECT_EQ(first.error().message.rfind("re.error: ", 0), 0u) << first.error().message;
    PyResult second = re_compile(bad);
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error(), first.error());
  }
}

// Escapes the engine reads differently from Python, and rejections whose engine text names the
// engine or its options, are reported in the runtime's own words (CPython's where it has them).
TEST(ReCompile, EscapeAndRejectionMessagesAreTheRuntimes) {
  struct Case {
    std::string_view pattern, message;
  } cases[] = {
      {"\\u", "incomplete escape \\u"},
      {"\\u004g", "incomplete escape \\u004"},
      {"[a\\U0001F6]", "incomplete escape \\U0001F6"},
      {"\\U00110000", "bad escape \\U00110000"},
      {"\\UFFFFFFFF", "bad escape \\UFFFFFFFF"},
      {"\\N{EM DASH}", "undefined character name 'EM DASH'"},
      {"[\\N{U+0041}]", "undefined character name 'U+0041'"},
      {"\\N{}", "missing character name"},
      {"a\\N{", "missing character name"},
      {"\\N{EM", "missing }, unterminated name"},
      {"\\L", "bad escape \\L"},
      {"[\\l]", "bad escape \\l"},
      {"\\F", "bad escape \\F"},
      {"\\C", "bad escape \\C"},
      {"(?<=\\K)a", "bad escape \\K"},
      {"(?P<el>a)(?P<el>b)", "redefinition of group name 'el'"},
      {"(?P<x>a)(b)(?<x>c)", "redefinition of group name 'x'"},
  };
  for (const auto& c : cases) {
    PyResult r = re_compile(c.pattern);
    ASSERT_FALSE(r.ok()) << c.pattern;
    EXPECT_EQ(r.error().kind, PyErrorKind::Other) << c.pattern;
    EXPECT_EQ(r.error().message, "re.error: " + std::string(c.message)) << c.pattern;
  }
}

TEST(ReCompile, CodePointEscapesMatchAsInPython) {
  struct Case {
    std::string_view fn, pattern, text, expect;
  } cases[] = {
      {"search", "[\\u0000-\\U0010ffff]+", "a\xC3\xA9\xF0\x9F\x98\x80\n", "(0, 4)"},
      {"search", "\\U0001F600", "x\xF0\x9F\x98\x80", "(1, 2)"},
      {"search", "(?i)\\u00c9", "x\xC3\xA9", "(1, 2)"},
      {"match", "\\u005b\\u005D", "[]", "(0, 2)"},
      {"match", "[\\u005d]+", "]]", "(0, 2)"},
      {"match", "\\u00411", "A1", "(0, 2)"},
      {"search", "\\ud800", "a\xED\x9F\xBF\xEE\x80\x80", "None"},
      {"search", "[\\ud800-\\udfff]", "a\xED\x9F\xBF\xEE\x80\x80", "None"},
      {"match", "[^\\ud800]+", "a\xED\x9F\xBF", "(0, 2)"},
  };
  for (const auto& c : cases) {
    PyResult r = re_call(c.fn, str(c.pattern), std::vector<PyValue>{str(c.text)});
    ASSERT_TRUE(r.ok()) << c.pattern;
    std::string got = r.value().is_none() ? "None" : method(r.value(), "span").substr(3);
    EXPECT_EQ(got, c.expect) << c.fn << " " << c.pattern;
  }
}

TEST(ReCompile, CacheIsPerThreadAndSharesTheRecord) {
  PyValue a = compiled("[A-Z][a-z]?\\d*");
  PyValue b = compiled("[A-Z][a-z]?\\d*");
  EXPECT_EQ(a.block(), b.block());
  EXPECT_NE(compiled("[A-Z][a-z]?\\d+").block(), a.block());
  const void* other = nullptr;
  std::thread worker([&] {
    PyValue c = compiled("[A-Z][a-z]?\\d*");
    PyValue d = compiled("[A-Z][a-z]?\\d*");
    EXPECT_EQ(c.block(), d.block());
    other = c.block();
  });
  worker.join();
  EXPECT_NE(other, a.block());
}

TEST(ReCompile, TrailingVerboseCommentStillCompilesInEveryVariant) {
  EXPECT_EQ(call("fullmatch", "(?x) a b  # letters", {str("ab")}), "ok <re.Match object; span=(0, 2), match='ab'>");
  EXPECT_EQ(call("match", "(?x) a b  # letters", {str("abc")}), "ok <re.Match object; span=(0, 2), match='ab'>");
}

TEST(ReMatch, ModesAndStartPositions) {
  struct Case {
    std::string_view fn, pattern, text;
    std::int64_t pos;
    std::string_view expect;  // span, or None
  } cases[] = {
      {"match", "b", "ab", 0, "None"},
      {"search", "b", "ab", 0, "(1, 2)"},
      {"match", "b", "ab", 1, "(1, 2)"},
      {"fullmatch", "b", "b", 0, "(0, 1)"},
      {"search", "^b", "ab", 1, "None"},
      {"search", "(?<=a)b", "ab", 1, "(1, 2)"},
      {"match", "\\bb", "ab", 1, "None"},
      {"fullmatch", "b", "abb", 1, "None"},
      {"fullmatch", "b", "ab", 1, "(1, 2)"},
      {"match", "a", "ab", -5, "(0, 1)"},
      {"search", "", "ab\xC3\xA9", 99, "(3, 3)"},
      {"fullmatch", "", "ab", 2, "(2, 2)"},
      {"search", "x", "\xC3\xA9x", 0, "(1, 2)"},
      {"search", "x", "\xF0\x9F\x98\x80\xE4\xB8\xADx", 1, "(2, 3)"},
      {"match", "\xE4\xB8\xAD", "a\xE4\xB8\xAD", 1, "(1, 2)"},
      {"search", "a$", "a", 0, "(0, 1)"},
      {"search", "a$", "a\n", 0, "(0, 1)"},
      {"search", "a$", "ab", 0, "None"},
      {"search", "a$", "a\n\n", 0, "None"},
      {"search", "a\\Z", "a\n", 0, "None"},
      {"search", "(?m)a$", "a\nb", 0, "None"},
      {"search", "(?m)a$", "ba\n", 0, "(1, 2)"},
      {"fullmatch", "a|ab", "ab", 0, "(0, 2)"},
      {"fullmatch", "a|ab", "xab", 1, "(1, 3)"},
      {"match", "a{}", "a{}", 0, "(0, 3)"},
      {"match", "a{,}", "a{,}", 0, "(0, 4)"},
      {"match", "a{x}", "a{x}", 0, "(0, 4)"},
      {"match", "a{2", "a{2", 0, "(0, 3)"},
      {"match", "a}", "a}", 0, "(0, 2)"},
      {"match", "x{,3}", "xxxx", 0, "(0, 3)"},
      {"match", "[]a]+", "]a]b", 0, "(0, 3)"},
      {"match", "[^]a]+", "bc]", 0, "(0, 2)"},
      {"match", "[a[b]+", "a[b]", 0, "(0, 3)"},
      {"search", "(\\w)\\1", "abccd", 0, "(2, 4)"},
      {"search", "(?P<c>\\w)(?P=c)", "abccd", 0, "(2, 4)"},
      {"search", "\\d+", "x\xD9\xA3\xD9\xA4", 0, "(1, 3)"},  // Arabic-Indic digits are digits
      {"search", "\\w+", "\xC3\xA9t\xC3\xA9 x", 0, "(0, 3)"},
      {"search", "\\v", "a\n\r\x0b", 0, "(3, 4)"},
      {"search", "[\\v]", "a\n\x0b", 0, "(2, 3)"},
  };
  for (const auto& c : cases) {
    PyResult r = pattern_match(compiled(c.pattern), c.fn, str(c.text), c.pos);
    ASSERT_TRUE(r.ok()) << c.pattern;
    std::string got = r.value().is_none() ? "None" : method(r.value(), "span").substr(3);
    EXPECT_EQ(got, c.expect) << c.fn << " " << c.pattern << " on " << c.text << " from " << c.pos;
  }
}

TEST(ReMatch, GroupMethods) {
  PyValue m = matched("fullmatch", "(a)|(b)", "b");
  struct Case {
    std::string_view name;
    std::vector<PyValue> args;
    std::string_view expect;
  } cases[] = {
      {"group", {}, "ok 'b'"},
      {"group", {num(0)}, "ok 'b'"},
      {"group", {num(1)}, "ok None"},
      {"group", {num(2), num(0)}, "ok ('b', 'b')"},
      {"group", {num(3)}, "error Index"},
      {"group", {PyValue::boolean(true)}, "error Index"},
      {"group", {num(-1)}, "error Index"},
      {"group", {PyValue::floating(1.0)}, "error Index"},
      {"group", {num(1), num(3)}, "error Index"},
      {"group", {str("x")}, "error Index"},
      {"start", {num(1)}, "ok -1"},
      {"end", {num(1)}, "ok -1"},
      {"span", {num(1)}, "ok (-1, -1)"},
      {"span", {}, "ok (0, 1)"},
      {"start", {num(9)}, "error Index"},
      {"groups", {}, "ok (None, 'b')"},
      {"groups", {num(0)}, "ok (0, 'b')"},
      {"groupdict", {}, "ok {}"},
      {"lastindex", {}, "error Unsupported(\"Match.lastindex\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(method(m, c.name, c.args), c.expect) << c.name;

  EXPECT_EQ(py_repr(matched("search", "b", "ab")), "<re.Match object; span=(1, 2), match='b'>");
  EXPECT_EQ(show(match_group(m, num(0))), "ok 'b'");

  PyValue named = matched("match", "(?P<y>b)(?P<x>a)(?P<z>c)?", "ba");
  EXPECT_EQ(method(named, "groupdict"), "ok {'y': 'b', 'x': 'a', 'z': None}");
  EXPECT_EQ(method(named, "groupdict", {str("-")}), "ok {'y': 'b', 'x': 'a', 'z': '-'}");
  EXPECT_EQ(method(named, "group", {str("x")}), "ok 'a'");
  EXPECT_EQ(method(named, "span", {str("x")}), "ok (1, 2)");

  // Positions count characters: é is two bytes, 😀 four.
  PyValue wide = matched("search", "(\xC3\xA9+)(x)", "\xF0\x9F\x98\x80\xC3\xA9\xC3\xA9x");
  EXPECT_EQ(method(wide, "span", {num(1)}), "ok (1, 3)");
  EXPECT_EQ(method(wide, "start", {num(2)}), "ok 3");
  EXPECT_EQ(method(wide, "end"), "ok 4");
  EXPECT_EQ(py_repr(wide), "<re.Match object; span=(1, 4), match='\xC3\xA9\xC3\xA9x'>");
}

TEST(ReMatch, MatchKeepsItsSubjectAlive) {
  PyValue m;
  {
    PyValue text = str("water H2O");
    m = pattern_match(compiled("H(\\d)"), "search", text, 0).value();
  }
  EXPECT_EQ(method(m, "group", {num(1)}), "ok '2'");
}

TEST(ReScan, SplitFindallSub) {
  struct Case {
    std::string_view fn, pattern;
    std::vector<PyValue> args;
    std::string_view expect;
  } cases[] = {
      {"split", ",", {str("a,b,,c")}, "ok ['a', 'b', '', 'c']"},
      {"split", ",", {str("a,b,,c"), num(1)}, "ok ['a', 'b,,c']"},
      {"split", ",", {str("a,b,,c"), num(0)}, "ok ['a', 'b', '', 'c']"},
      {"split", ",", {str("a,b,,c"), num(-3)}, "ok ['a', 'b', '', 'c']"},
      {"split", "(,)", {str("a,b")}, "ok ['a', ',', 'b']"},
      {"split", "(,)|(;)", {str("a;b")}, "ok ['a', None, ';', 'b']"},
      {"split", "x*", {str("axb")}, "ok ['', 'a', 'b', '']"},
      {"split", "", {str("ab")}, "ok ['', 'a', 'b', '']"},
      {"split", "\xC3\xA9", {str("a\xC3\xA9" "b\xC3\xA9")}, "ok ['a', 'b', '']"},
      {"findall", "x*", {str("axb")}, "ok ['', 'x', '']"},
      {"findall", "a*", {str("baa")}, "ok ['', 'aa']"},
      {"findall", "a*", {str("baa"), num(1)}, "ok ['aa', '']"},
      {"findall", "x*", {str("axb"), num(1)}, "ok ['x', '', '']"},
      {"findall", "", {str("\xC3\xA9\xE4\xB8\xAD")}, "ok ['', '', '']"},
      {"findall", "", {str("\xC3\xA9\xE4\xB8\xAD"), num(1)}, "ok ['', '']"},
      {"findall", "(a)(b)?", {str("a")}, "ok [('a', '')]"},
      {"findall", "a(b)?", {str("a")}, "ok ['']"},
      {"findall", "[A-Z][a-z]?", {str("CuSO4"), num(2)}, "ok ['S', 'O']"},
      {"findall", "b", {str("ab"), num(10)}, "ok []"},
      {"sub", "x*", {str("-"), str("axb")}, "ok '-a-b-'"},
      {"sub", "(?m)^", {str("> "), str("a\nb\n")}, "ok '> a\\n> b\\n> '"},
      {"sub", "", {str("-"), str("\xC3\xA9")}, "ok '-\xC3\xA9-'"},
      {"sub", "(a)(b)", {str("\\2\\1"), str("ab")}, "ok 'ba'"},
      {"sub", "(a)(b)", {str("\\g<2>"), str("ab")}, "ok 'b'"},
      {"sub", "(a)(b)", {str("[\\0]"), str("abc")}, "ok '[ab]c'"},
      {"sub", "(a)(b)", {str("\\g<x>"), str("ab")}, "error Other(\"re.error: unknown group name 'x'\")"},
      {"sub", "(a)(b)", {str("\\g<-1>"), str("ab")}, "error Other(\"re.error: unknown group name '-1'\")"},
      {"sub", "(a)(b)", {str("\\g<>"), str("ab")}, "error Other(\"re.error: unknown group name ''\")"},
      {"sub", "(a)(b)", {str("\\g<1"), str("ab")}, "error Other(\"re.error: missing >\")"},
      {"sub", "(a)(b)", {str("\\g"), str("ab")}, "error Other(\"re.error: missing >\")"},
      {"sub", "(a)(b)", {str("\\g>"), str("ab")}, "error Other(\"re.error: missing <\")"},
      {"sub", "(a)(b)", {str("\\g<+2>\\g<02>"), str("ab")}, "ok 'bb'"},
      {"sub", "(a)(b)", {str("\\g<99999999999999999999>"), str("ab")},
       "error Other(\"re.error: unknown group name '99999999999999999999'\")"},
      {"sub", "(a)(b)", {str("\\g<9223372036854775807>"), str("ab")},
       "error Other(\"re.error: invalid group reference 9223372036854775807\")"},
      {"sub", "(a)(b)", {str("\\3"), str("ab")}, "error Other(\"re.error: invalid group reference 3\")"},
      {"sub", "(a)(b)", {str("\\12"), str("ab")}, "error Other(\"re.error: invalid group reference 12\")"},
      {"sub", "(a)(b)", {str("\\q"), str("ab")}, "error Other(\"re.error: bad escape \\\\q\")"},
      {"sub", "(a)(b)", {str("\\b"), str("ab")}, "error Other(\"re.error: bad escape \\\\b\")"},
      {"sub", "(a)(b)", {str("\\q"), str("xy")}, "ok 'xy'"},
      {"sub", "(a)(b)", {str("x\\"), str("ab")}, "ok 'x\\\\'"},
      {"sub", "(a)(b)", {str("\\."), str("ab")}, "ok '\\\\.'"},
      {"sub", "(a)(b)", {str("\\\xC3\xA9"), str("ab")}, "ok '\\\\\xC3\xA9'"},
      {"sub", "(a)(b)", {str("\\a\\f\\n\\r\\t\\v\\\\"), str("ab")}, "ok '\\x07\\x0c\\n\\r\\t\\x0b\\\\'"},
      {"sub", "(a)|(b)", {str("<\\1\\2>"), str("ab")}, "ok '<a><b>'"},
      {"sub", "(?P<el>[A-Z][a-z]?)(\\d*)", {str("\\g<el>:\\2 "), str("Fe2O3")}, "ok 'Fe:2 O:3 '"},
      {"sub", "a", {num(5), str("xyz")}, "ok 'xyz'"},
      {"sub", "a", {num(5), str("xaz")}, "error Type(\"repl must be a str or a function\")"},
      {"sub", "a", {str("b"), str("aaa"), num(1)}, "ok 'bbb'"},
  };
  for (const auto& c : cases) EXPECT_EQ(call(c.fn, c.pattern, c.args), c.expect) << c.fn << " " << c.pattern;
}

TEST(ReScan, SubWithFunction) {
  PyValue seen = py_list_new({});
  PyValue triple = py_function_new([seen](const PyValue* args, std::size_t n) -> PyResult {
    if (n != 1 || !args[0].is(PyKind::Match)) return PyError::other("expected one match");
    {
      PyWriteBorrow w(seen);
      seen.seq().items.push_back(match_group(args[0], PyValue::integer(0)).value());
    }
    return PyValue::integer(3);
  });
  EXPECT_EQ(call("sub", "\\d+", {triple, str("a1b22c")}), "ok 'a3b3c'");
  EXPECT_EQ(py_repr(seen), "['1', '22']");

  PyValue upper = py_function_new([](const PyValue* args, std::size_t) -> PyResult {
    return match_method(args[0], "group", std::vector<PyValue>{PyValue::integer(1)});
  });
  EXPECT_EQ(call("sub", "(\\w)\xC3\xA9", {upper, str("x\xC3\xA9y")}), "ok 'xy'");

  PyValue failing =
      py_function_new([](const PyValue*, std::size_t) -> PyResult { return PyError::value("no good"); });
  EXPECT_EQ(call("sub", "a", {failing, str("bab")}), "error Value(\"no good\")");
  EXPECT_EQ(call("sub", "a", {failing, str("bbb")}), "ok 'bbb'");
}

TEST(ReCalls, ArgumentChecksAndModuleCalls) {
  PyValue p = compiled("b");
  struct Case {
    std::string_view name;
    std::vector<PyValue> args;
    std::string_view expect;
  } cases[] = {
      {"split", {}, "error Type(\"split()\")"},
      {"sub", {str("x")}, "error Type(\"sub()\")"},
      {"findall", {}, "error Type(\"findall()\")"},
      {"fullmatch", {}, "error Type(\"fullmatch()\")"},
      {"match", {num(5)}, "error Type(\"a str is required\")"},
      {"sub", {str("x"), num(5)}, "error Type(\"a str is required\")"},
      {"match", {str("ab"), PyValue::boolean(true)}, "ok <re.Match object; span=(1, 2), match='b'>"},
      {"findall", {str("ab"), py_int_from_bigint(mpz_class("1000000000000000000000000000000"))},
       "error Unsupported(\"an integer beyond 64 bits\")"},
      {"split", {str("ab"), PyValue::floating(1.0)}, "error Type(\"an integer is required\")"},
      {"groups", {}, "error Unsupported(\"re.groups\")"},
      {"subn", {str("x"), str("b")}, "error Unsupported(\"re.subn\")"},
      {"finditer", {str("b")}, "error Unsupported(\"re.finditer\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(pattern_method(p, c.name, c.args)), c.expect) << c.name;

  EXPECT_EQ(show(re_call("match", num(5), std::vector<PyValue>{str("a")})), "error Type(\"a str is required\")");
  EXPECT_EQ(show(re_call("nonsense", num(5), {})), "error Type(\"a str is required\")");
  EXPECT_EQ(show(re_call("compile", str("("), {})).substr(0, 22), "error Other(\"re.error:");
  PyResult again = re_call("compile", str("b"), std::vector<PyValue>{num(2)});
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.value().block(), p.block());
  EXPECT_EQ(re_call("compile", p, {}).value().block(), p.block());
  EXPECT_EQ(call("findall", "[a-z]", {str("abcd"), num(2)}), "ok ['c', 'd']");
  EXPECT_EQ(call("search", "b", {str("abab"), num(2)}), "ok <re.Match object; span=(3, 4), match='b'>");
}

TEST(ReCalls, ReceiverOfAnotherKindIsARoutingFault) {
  EXPECT_THROW((void)pattern_method(str("b"), "match", std::vector<PyValue>{str("b")}), Panic);
  EXPECT_THROW((void)match_method(compiled("b"), "group", {}), Panic);
}

TEST(ReCalls, FixedPatternSub) {
  EXPECT_EQ(fixed_pattern_sub("(\\d)([a-z])", "\\1*\\2", "2x+3y"), "2*x+3*y");
  EXPECT_EQ(fixed_pattern_sub("(", "x", "keep"), "keep");
  EXPECT_EQ(fixed_pattern_sub("a", "\\9", "abc"), "abc");
  EXPECT_EQ(fixed_pattern_sub("z", "y", ""), "");
}

TEST(ReLimit, CatastrophicBacktrackingFailsPromptly) {
  std::string text(40, 'a');
  text += 'b';
  for (std::string_view fn : {"match", "search", "fullmatch", "findall", "split"}) {
    PyResult r = re_call(fn, str("(a+)+$"), std::vector<PyValue>{str(text)});
    ASSERT_FALSE(r.ok()) << fn;
    EXPECT_EQ(r.error(), PyError::other("re.error: match limit exceeded")) << fn;
  }
  PyResult r = re_call("sub", str("(a|aa)+$"), std::vector<PyValue>{str("x"), str(text)});
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().kind, PyErrorKind::Other);
  // Promptly: the limit counts steps, not time (a hang would meet CTest's timeout); the errors above
  // show it was met, whatever the machine's load.
}

// The steps of one search count over every start position it tries: a pattern that takes a few
// hundred thousand steps at each position of a long text fails with the limit instead of running
// for seconds (or minutes) and then answering.
TEST(ReLimit, StepsCountOverEveryStartPositionOfASearch) {
  const std::string many_a(1000, 'a');
  const std::string match_late = std::string(200, 'a') + "1";
  struct Case {
    std::string_view fn;
    std::vector<PyValue> args;
  } cases[] = {
      {"search", {str(many_a)}},
      {"search", {str(match_late)}},
      {"search", {str(match_late), num(3)}},
      {"findall", {str(many_a)}},
      {"findall", {str(match_late), num(1)}},
      {"split", {str(many_a)}},
      {"sub", {str("x"), str(match_late)}},
  };
  // Each call meets the step limit of the whole search, however many start positions it tries (the
  // old behaviour, a full share at every position, took seconds per call and then answered).
  for (const auto& c : cases) {
    EXPECT_EQ(call(c.fn, "(?:a|a){18}\\d", c.args), "error Other(\"re.error: match limit exceeded\")") << c.fn;
  }

  // One start position keeps the whole budget: 2^15 ways to fail is well within it.
  EXPECT_EQ(call("match", "(?:a|a){15}\\d", {str(many_a)}), "ok None");
  EXPECT_EQ(call("match", "(?:a|a){15}\\d", {str(many_a), num(500)}), "ok None");
}

// Searches whose positions are cheap, or whose one costly position fits the budget, answer as
// CPython does even on long texts; each search of a scan has its own budget.
TEST(ReLimit, OrdinarySearchesOnLongTextsStillAnswer) {
  const std::string filler(200000, 'x');
  EXPECT_EQ(call("search", "\\d+(?:\\.\\d+)?", {str(filler + "12.5")}),
            "ok <re.Match object; span=(200000, 200004), match='12.5'>");
  EXPECT_EQ(call("search", "\\s*[,;]\\s*", {str(filler + " ; ")}),
            "ok <re.Match object; span=(200000, 200003), match=' ; '>");
  // Each try from an a or b runs through the whole run before it fails or matches.
  std::string runs;
  for (int i = 0; i < 300; ++i) runs += "ab";
  const std::string late = std::string(3000, 'x') + runs + "c";
  EXPECT_EQ(call("search", "(?:a|b)*c", {str(late)}), "ok <re.Match object; span=(3000, 3601), match='" + runs + "c'>");
  std::string formulas;
  for (int i = 0; i < 20000; ++i) formulas += "CuSO4";
  PyResult all = re_call("findall", str("([A-Z][a-z]?)(\\d*)"), std::vector<PyValue>{str(formulas)});
  ASSERT_TRUE(all.ok());
  EXPECT_EQ(py_container_size(all.value()), 60000u);
}

// A pattern too large for the engine to hold with a count before every item still answers where
// each start position keeps within its share; where one does not, its steps cannot be counted and
// the search ends with the limit rather than running unbounded.
TEST(ReLimit, PatternTooLargeToCountAnswersWithinTheShares) {
  std::string words;
  for (int i = 0; i < 3000; ++i) words += "w" + std::to_string(i) + "z|";
  words += "x";
  EXPECT_EQ(call("search", words, {str("ww2999z")}), "ok <re.Match object; span=(1, 7), match='w2999z'>");
  EXPECT_EQ(call("search", words, {str(std::string(50000, 'w'))}),
            "error Other(\"re.error: match limit exceeded\")");
}

TEST(ReLimit, DeepBacktrackingWithManyGroupsStaysWithinBoundedMemory) {
  std::string pattern;
  for (int i = 0; i < 300; ++i) pattern += "(a)?";
  pattern += "(?:(a)|b)*\\d";
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "ab";
  PyResult r = re_call("search", str(pattern), std::vector<PyValue>{str(text)});
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), PyError::other("re.error: heap limit exceeded"));
}

// A template (or a function) that multiplies the text must be refused before the result is built:
// 300,000 matches times a 1,000-character replacement would need 300 MB.
TEST(ReLimit, SubRefusesAResultTooLargeBeforeBuildingIt) {
  const std::string text(300000, 'a');
  const std::string templ(1000, 'b');
  EXPECT_EQ(call("sub", "a", {str(templ), str(text)}), "error Unsupported(\"re.sub result too large\")");
  // One match whose group is repeated by the template.
  std::string whole_match_many_times;
  for (int i = 0; i < 1000; ++i) whole_match_many_times += "\\g<0>";
  EXPECT_EQ(call("sub", "a+", {str(whole_match_many_times), str(text)}),
            "error Unsupported(\"re.sub result too large\")");
  PyValue big = py_function_new([templ](const PyValue*, std::size_t) -> PyResult { return py_str_new(templ); });
  EXPECT_EQ(call("sub", "a", {big, str(text)}), "error Unsupported(\"re.sub result too large\")");
  // Results within the limit are built as before.
  const std::string fits = call("sub", "a", {str("bb"), str(text)});
  EXPECT_EQ(fits.size(), std::string("ok ''").size() + 600000);
}

// A list result holds at most 1,048,576 items. A split adds one item per group besides its piece, so
// with 1,023 groups (1,024 items a split, all but the piece None) the bound falls after 1,023
// splits: (1,023 * 1,024 + 1) items fit, one split more does not.
TEST(ReLimit, ListResultsAreRefusedPastTheBoundBeforeBuilding) {
  constexpr std::size_t kBound = 1048576;
  std::string many_groups = "a|";
  for (int i = 0; i < 1023; ++i) many_groups += "(x)";
  const std::string fits = std::string(1023, 'a');
  const std::string one_split_more = std::string(1024, 'a');
  const std::string longer = std::string(2000, 'a');
  const std::string refused_split = "error Unsupported(\"re.split result too large\")";
  struct Case {
    std::string fn;
    std::string pattern;
    std::vector<PyValue> args;
    std::string expected;  // the error, or the number of items
  };
  const Case cases[] = {
      {"split", many_groups, {str(fits)}, "1047553"},
      {"split", many_groups, {str(one_split_more)}, refused_split},
      // Splits past maxsplit are dropped, so only maxsplit counts.
      {"split", many_groups, {str(longer), num(1023)}, "1047553"},
      {"split", many_groups, {str(longer), num(1024)}, refused_split},
      {"split", many_groups, {str(longer), num(0)}, refused_split},
      // findall from a later start scans without passing over empty matches: one per character
      // from there and one at the end (the bound itself is that of split, shared).
      {"findall", "", {str(std::string(kBound + 1, 'a')), num(1)}, "error Unsupported(\"re.findall result too large\")"},
      // The whole-text scan of an empty pattern: one match before each character and one at the end.
      {"split", "", {str(std::string(kBound - 1, 'a'))}, refused_split},
      // A long text is refused for the items it gives, not for its length.
      {"findall", "b", {str(std::string(kBound + 1, 'a'))}, "0"},
      {"split", ",", {str(std::string(kBound + 1, 'a'))}, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fn + " " + c.pattern.substr(0, 10) + " " + std::to_string(c.args[0].str().size()));
    PyResult r = re_call(c.fn, str(c.pattern), c.args);
    EXPECT_EQ(r.ok() ? std::to_string(r.value().seq().items.size()) : show(r), c.expected);
  }
}

}  // namespace
}  // namespace qv

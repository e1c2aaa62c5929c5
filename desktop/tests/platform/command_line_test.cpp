// The Windows command-line splitter: each rule on its own, the program path's own rule, and every
// argument list that CPython's Windows quoting makes into a line comes back unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.hpp"

namespace desk::platform {
namespace {

struct Case {
  std::u16string line;
  std::vector<std::string> args;  // the program path first
};

TEST(CommandLine, EachRuleOfTheSplit) {
  const Case cases[] = {
      // Blanks and tabs separate, in runs; none before the end makes an empty argument.
      {u"p a  b\tc \t d", {"p", "a", "b", "c", "d"}},
      {u"p a   ", {"p", "a"}},
      {u"p", {"p"}},
      {u"", {""}},
      // Quotes group blanks, join with their neighbours, and an empty pair is an empty argument.
      {uR"(p "a b c" d e)", {"p", "a b c", "d", "e"}},
      {uR"(p x"a b"y "")", {"p", "xa by", ""}},
      {uR"(p "" "")", {"p", "", ""}},
      {uR"(p "a	b")", {"p", "a\tb"}},
      // An unclosed quote runs to the end of the line.
      {uR"(p "a b  )", {"p", "a b  "}},
      // Two quotes inside a quoted stretch give one quote and the stretch goes on.
      {uR"(p "a""b c" d)", {"p", "a\"b c", "d"}},
      {uR"(p a"b"" c d)", {"p", "ab\" c d"}},
      {uR"(p """")", {"p", "\""}},
      // 2n backslashes before a quote: n backslashes, and the quote groups.
      {uR"(p a\\"b c" d)", {"p", "a\\b c", "d"}},
      {uR"(p a\\\\"b c" d)", {"p", "a\\\\b c", "d"}},
      {uR"(p "\\" x)", {"p", "\\", "x"}},
      // 2n+1 backslashes before a quote: n backslashes and a literal quote.
      {uR"(p a\"b)", {"p", "a\"b"}},
      {uR"(p a\\\"b c d)", {"p", "a\\\"b", "c", "d"}},
      {uR"(p "ab\"c" "\\" d)", {"p", "ab\"c", "\\", "d"}},
      // Backslashes elsewhere are themselves.
      {uR"(p a\\\b d"e f"g h)", {"p", "a\\\\\\b", "de fg", "h"}},
      {uR"(p C:\dir\ x\)", {"p", "C:\\dir\\", "x\\"}},
      // Options and their values are split like any other argument.
      {uR"(p --open "chemistry/ph_weak_acid" --ask "What is \"pH\"?")",
       {"p", "--open", "chemistry/ph_weak_acid", "--ask", "What is \"pH\"?"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split_command_line(c.line), c.args) << std::string(c.line.begin(), c.line.end());
  }
}

TEST(CommandLine, TheProgramPathKnowsOnlyQuotes) {
  const Case cases[] = {
      {uR"("C:\Program Files\NORVEL\norvel-chemistry.exe" --version)",
       {"C:\\Program Files\\NORVEL\\norvel-chemistry.exe", "--version"}},
      {uR"(C:\dir\"x y"\ z)", {"C:\\dir\\x y\\", "z"}},
      {uR"(C:\a\\" b)", {"C:\\a\\\\ b"}},
      {uR"(  a)", {"", "a"}},
      {uR"(prog"ram" a)", {"program", "a"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split_command_line(c.line), c.args) << std::string(c.line.begin(), c.line.end());
  }
}

TEST(CommandLine, EveryArgumentIsValidUnicode) {
  const Case cases[] = {
      {u"p \u00e9t\u00e9 \u4e2d", {"p", "\xc3\xa9t\xc3\xa9", "\xe4\xb8\xad"}},
      {u"p \U0001F600", {"p", "\xf0\x9f\x98\x80"}},
      // Unpaired surrogates, alone, at the end and reversed, become U+FFFD.
      {std::u16string(u"p a") + char16_t(0xD800) + u"b", {"p", "a\xef\xbf\xbd" "b"}},
      {std::u16string(u"p a") + char16_t(0xD83D), {"p", "a\xef\xbf\xbd"}},
      {std::u16string(u"p ") + char16_t(0xDE00) + char16_t(0xD83D), {"p", "\xef\xbf\xbd\xef\xbf\xbd"}},
  };
  for (const Case& c : cases) EXPECT_EQ(split_command_line(c.line), c.args);
}

TEST(CommandLine, GivesBackWhatWindowsQuotingMade) {
  const Case cases[] = {
#include "data/command_line_cases.inc"
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected{"prog.exe"};
    expected.insert(expected.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(split_command_line(c.line), expected);
  }
}

}  // namespace
}  // namespace desk::platform

// The re module calls through the probe's call op.
#include <gtest/gtest.h>

#include <string>

#include "probe/probe.hpp"

namespace {

// Requests are JSON inside raw strings, so "\\d" reaches the regex as \d; the j delimiter is
// needed because patterns contain )" themselves. In "H2O" group 1 is "2", giving 'H<2>O'. Spans
// count characters, not bytes: in "éx" the x is at 1 to 2 although é takes two bytes in UTF-8. The
// fullmatch row needs the second alternative, since "a" alone does not cover "ab". Nested repeats
// in (a+)+$ backtrack exponentially on a run of a's ending in b, so the match limit must end the
// search with an error.
TEST(ReProbe, ModuleCalls) {
  struct Case {
    std::string request, reply;
  } cases[] = {
      {R"j({"op":"call","fn":"re.sub","args":[{"str":"(\\d+)"},{"str":"<\\1>"},{"str":"H2O"}]})j",
       R"j({"repr":"'H<2>O'"})j"},
      {R"j({"op":"call","fn":"re.findall","args":[{"str":"([A-Z][a-z]?)(\\d*)"},{"str":"Fe2O3"}]})j",
       R"j({"repr":"[('Fe', '2'), ('O', '3')]"})j"},
      {R"j({"op":"call","fn":"re.split","args":[{"str":","},{"str":"a,b,,c"},{"int":"1"}]})j",
       R"j({"repr":"['a', 'b,,c']"})j"},
      {R"j({"op":"call","fn":"re.search","args":[{"str":"x"},{"str":"éx"}]})j",
       R"j({"repr":"<re.Match object; span=(1, 2), match='x'>"})j"},
      {R"j({"op":"call","fn":"re.match","args":[{"str":"b"},{"str":"ab"},{"int":"1"}]})j",
       R"j({"repr":"<re.Match object; span=(1, 2), match='b'>"})j"},
      {R"j({"op":"call","fn":"re.fullmatch","args":[{"str":"a|ab"},{"str":"ab"}]})j",
       R"j({"repr":"<re.Match object; span=(0, 2), match='ab'>"})j"},
      {R"j({"op":"call","fn":"re.compile","args":[{"str":"a$"},{"int":"2"}]})j", R"j({"repr":"re.compile('a$')"})j"},
      {R"j({"op":"call","fn":"re.sub","args":[{"str":"(a)(b)"},{"str":"\\3"},{"str":"ab"}]})j",
       R"j({"error":{"kind":"Other","message":"re.error: invalid group reference 3"}})j"},
      {R"j({"op":"call","fn":"re.sub","args":[{"str":"a"},{"str":"\\q"},{"str":"a"}]})j",
       R"j({"error":{"kind":"Other","message":"re.error: bad escape \\q"}})j"},
      {R"j({"op":"call","fn":"re.match","args":[{"int":"5"},{"str":"a"}]})j",
       R"j({"error":{"kind":"Type","message":"a str is required"}})j"},
      {R"j({"op":"call","fn":"re.split","args":[{"str":"a"}]})j", R"j({"error":{"kind":"Type","message":"split()"}})j"},
      {R"j({"op":"call","fn":"re.search","args":[{"str":"(a+)+$"},{"str":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab"}]})j",
       R"j({"error":{"kind":"Other","message":"re.error: match limit exceeded"}})j"},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::probe::handle_line(c.request, nullptr), c.reply) << c.request;
}

}  // namespace

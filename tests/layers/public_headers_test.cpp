// The README says what each module shows other modules: its `<module>.hpp`, and besides only the
// public headers that its paragraph "Public headers besides" names. This checks that paragraph
// against the source trees both ways: every header of a module that is neither its `<module>.hpp`
// nor private (`*_internal.hpp`, a detail/ folder) is named there, and every header named there is
// such a header of the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "file_text.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kParagraphStart = "Public headers besides";

// The headers the README's paragraph names, as their includes spell them (`num/bignum.hpp`): the
// words in backquotes from "Public headers besides" to the end of its paragraph that hold a folder
// and end in ".hpp". A "<name>" stands for any one folder or file name, the same at each place.
std::vector<std::string> named_public_headers(const std::string& readme) {
  std::vector<std::string> named;
  const std::size_t start = readme.find(kParagraphStart);
  if (start == std::string::npos) return named;
  const std::size_t end = std::min(readme.find("\n\n", start), readme.size());
  const std::string paragraph = readme.substr(start, end - start);
  for (std::size_t open = paragraph.find('`'); open != std::string::npos; open = paragraph.find('`', open + 1)) {
    const std::size_t close = paragraph.find('`', open + 1);
    if (close == std::string::npos) break;
    const std::string word = paragraph.substr(open + 1, close - open - 1);
    if (word.find('/') != std::string::npos && word.ends_with(".hpp")) named.push_back(word);
    open = close;
  }
  return named;
}

// Every public header of the modules under <part>/src/ other than a module's `<module>.hpp`, as its
// include spells it, in byte order.
std::vector<std::string> public_headers_under(const fs::path& top) {
  std::vector<std::string> headers;
  for (const char* part : {"qv-engine", "chemistry", "desktop"}) {
    const fs::path src = top / part / "src";
    if (!fs::is_directory(src)) continue;
    for (const auto& module : fs::directory_iterator(src)) {
      if (!module.is_directory()) continue;
      const std::string name = module.path().filename().string();
      for (const auto& entry : fs::recursive_directory_iterator(module.path())) {
        const fs::path rel = entry.path().lexically_relative(module.path());
        if (!entry.is_regular_file() || rel.extension() != ".hpp") continue;
        if (rel.stem().string().ends_with("_internal")) continue;
        const fs::path folder = rel.parent_path();
        if (std::find(folder.begin(), folder.end(), fs::path("detail")) != folder.end()) continue;
        if (rel == fs::path(name + ".hpp")) continue;
        headers.push_back(name + "/" + rel.generic_string());
      }
    }
  }
  std::sort(headers.begin(), headers.end());
  return headers;
}

// A named header as a pattern: "<topic>" matches one name, and a second "<topic>" the same one.
std::regex header_pattern(const std::string& named) {
  static const std::regex placeholder(R"(<([a-z]+)>)");
  std::string pattern;
  const auto literal = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (!std::isalnum(static_cast<unsigned char>(named[i])) && named[i] != '_' && named[i] != '/') pattern += '\\';
      pattern += named[i];
    }
  };
  std::vector<std::string> seen;
  std::size_t at = 0;
  for (std::sregex_iterator it(named.begin(), named.end(), placeholder), end; it != end; ++it) {
    literal(at, static_cast<std::size_t>(it->position()));
    const auto found = std::find(seen.begin(), seen.end(), (*it)[1].str());
    if (found == seen.end()) {
      seen.push_back((*it)[1].str());
      pattern += "([^/]+)";
    } else {
      pattern += "\\" + std::to_string(found - seen.begin() + 1);
    }
    at = static_cast<std::size_t>(it->position() + it->length());
  }
  literal(at, named.size());
  return std::regex(pattern);
}

// Where the paragraph and the tree disagree, one line each.
std::vector<std::string> public_header_faults(const std::vector<std::string>& named,
                                              const std::vector<std::string>& headers) {
  std::vector<std::string> faults;
  if (named.empty()) faults.push_back("README.md has no paragraph \"Public headers besides\" naming headers");
  std::vector<bool> used(named.size(), false);
  for (const std::string& header : headers) {
    bool listed = false;
    for (std::size_t i = 0; i < named.size(); ++i) {
      if (std::regex_match(header, header_pattern(named[i]))) listed = used[i] = true;
    }
    if (!listed) {
      faults.push_back(header + " is a public header that README.md's paragraph \"Public headers besides\" " +
                       "does not name (name it there, or make it private: *_internal.hpp)");
    }
  }
  for (std::size_t i = 0; i < named.size(); ++i) {
    if (!used[i]) faults.push_back("README.md names " + named[i] + ", which is no public header of a module");
  }
  return faults;
}

std::string one_a_line(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(PublicHeaders, ReadmeNamesEveryPublicHeaderBesidesTheModules) {
  const fs::path top = QV_SOURCE_DIR;
  const std::vector<std::string> faults = public_header_faults(
      named_public_headers(layers_test::read_file(top / "README.md")), public_headers_under(top));
  EXPECT_TRUE(faults.empty()) << one_a_line(faults);
}

// The check itself, on a small tree and paragraph: each kind of fault is reported, a header named
// through a placeholder or private is not.
TEST(PublicHeaders, CheckerReportsEachKindOfFault) {
  const fs::path top =
      fs::temp_directory_path() /
      ("qv_public_headers_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(top);
  for (const char* rel : {"qv-engine/src/py/py.hpp", "qv-engine/src/py/input_value.hpp",
                          "qv-engine/src/py/methods/methods.hpp", "qv-engine/src/py/methods/table_internal.hpp",
                          "qv-engine/src/py/detail/slots.hpp", "chemistry/src/procedures/acids/acids.hpp",
                          "chemistry/src/procedures/gases/gases.hpp", "chemistry/src/procedures/gases/laws.hpp",
                          "desktop/src/ui/backend.hpp", "desktop/src/ui/ui.hpp"}) {
    fs::create_directories((top / rel).parent_path());
    std::ofstream(top / rel) << "#pragma once\n";
  }
  const std::string readme =
      "# Title\n\n`py/old.hpp` before the paragraph.\n\nModules. Public headers besides, all of them: "
      "`py/input_value.hpp`,\n`procedures/<topic>/<topic>.hpp`, `sym/calculus.hpp` and `py.hpp`.\n\n"
      "After it: `ui/backend.hpp`.\n";
  const std::vector<std::string> named = named_public_headers(readme);
  EXPECT_EQ(named, (std::vector<std::string>{"py/input_value.hpp", "procedures/<topic>/<topic>.hpp",
                                             "sym/calculus.hpp"}));
  EXPECT_EQ(public_header_faults(named, public_headers_under(top)),
            (std::vector<std::string>{
                "procedures/gases/laws.hpp is a public header that README.md's paragraph \"Public headers "
                "besides\" does not name (name it there, or make it private: *_internal.hpp)",
                "py/methods/methods.hpp is a public header that README.md's paragraph \"Public headers besides\" "
                "does not name (name it there, or make it private: *_internal.hpp)",
                "ui/backend.hpp is a public header that README.md's paragraph \"Public headers besides\" does "
                "not name (name it there, or make it private: *_internal.hpp)",
                "README.md names sym/calculus.hpp, which is no public header of a module"}));
  EXPECT_EQ(public_header_faults({}, {}),
            std::vector<std::string>{"README.md has no paragraph \"Public headers besides\" naming headers"});
  fs::remove_all(top);
}

}  // namespace

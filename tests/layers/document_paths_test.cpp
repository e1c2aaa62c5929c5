// The paths that the developers' documents name (README.md, CONTRIBUTING.md, chemistry/README.md)
// exist in the tree, so that a file moved or renamed cannot leave a document pointing at nothing.
// A path is a word in backquotes that starts with a folder of the tree ("desktop/src/ui/",
// "./scripts/test", "src/model/dispatch.cpp" in chemistry/README.md) or, without a folder, names a
// source file ("text.hpp"); words with placeholders ("<topic>", "*") or that name what a build
// makes ("build/...", "build-windows/...") are no paths of the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.hpp"

namespace {

namespace fs = std::filesystem;

// The first folders that make a word a path: the tree's top folders and the folders every part has.
const std::set<std::string> kPathStarts = {"qv-engine", "chemistry", "desktop", "data", "tools", "tests", "cmake",
                                           "scripts",   ".ci",       "src",     "bench", "fuzz", "card",
                                           "docs"};
const std::set<std::string> kSourceExtensions = {".cpp", ".hpp", ".h", ".py", ".sh", ".cmake"};

// The words in backquotes of a Markdown text, outside fenced code blocks, that are paths.
std::vector<std::string> named_paths(const std::string& text) {
  std::vector<std::string> paths;
  std::istringstream lines(text);
  std::string line, paragraph;
  bool fenced = false;
  while (std::getline(lines, line)) {
    if (line.starts_with("```")) {
      fenced = !fenced;
      continue;
    }
    if (!fenced) paragraph += line + "\n";
  }
  for (std::size_t open = paragraph.find('`'); open != std::string::npos; open = paragraph.find('`', open + 1)) {
    const std::size_t close = paragraph.find('`', open + 1);
    if (close == std::string::npos) break;
    std::istringstream words(paragraph.substr(open + 1, close - open - 1));
    for (std::string word; words >> word;) {
      if (word.starts_with("./")) word = word.substr(2);
      if (word.empty() || word.starts_with("-") || word.starts_with("/") || word.starts_with("build") ||
          word.find_first_of("<>{}*$~|=\\\"'") != std::string::npos) {
        continue;
      }
      const std::size_t slash = word.find('/');
      const bool in_folder = slash != std::string::npos && kPathStarts.count(word.substr(0, slash));
      const bool source_file = slash == std::string::npos && kSourceExtensions.count(fs::path(word).extension().string());
      if (in_folder || source_file) paths.push_back(word);
    }
    open = close;
  }
  return paths;
}

// Every file name of the tree (build trees and the repository's own folder left out).
std::set<std::string> file_names_under(const fs::path& top) {
  std::set<std::string> names;
  for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.starts_with("build") || name == ".git")) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) names.insert(name);
  }
  return names;
}

// Whether a path a document names exists: from the top of the tree, from the document's folder or
// from one of the parts; a bare source file name anywhere in the tree.
bool exists_in_tree(const std::string& path, const fs::path& top, const fs::path& document_dir,
                    const std::set<std::string>& file_names) {
  if (path.find('/') == std::string::npos) return file_names.count(path) != 0;
  for (const fs::path& base : {top, document_dir, top / "qv-engine", top / "chemistry", top / "desktop", top / "data"}) {
    if (fs::exists(base / path)) return true;
  }
  return false;
}

using layers_test::read_file;

TEST(DocumentPaths, EveryNamedPathExists) {
  const fs::path top = QV_SOURCE_DIR;
  const std::set<std::string> file_names = file_names_under(top);
  for (const char* document : {"README.md", "CONTRIBUTING.md", "chemistry/README.md"}) {
    const std::string text = read_file(top / document);
    ASSERT_FALSE(text.empty()) << document;
    const std::vector<std::string> paths = named_paths(text);
    EXPECT_GT(paths.size(), 10u) << document;
    for (const std::string& path : paths) {
      EXPECT_TRUE(exists_in_tree(path, top, (top / document).parent_path(), file_names))
          << document << " names " << path << ", which is not in the tree";
    }
  }
}

// What counts as a path of the tree, on a small document.
TEST(DocumentPaths, PathsAreReadFromBackquotes) {
  const std::string doc =
      "Run `./scripts/test` or `ctest --test-dir build -R 'Frames'`; see `desktop/src/ui/` and `text.hpp`.\n"
      "Not paths: `mol/L`, `build/tools/qv-probe`, `src/<module>/`, `tests/data/gen_*.py`, `--theme dark|light`,\n"
      "`records.json`, `~/.cache/x/`, `/usr/lib/wine/wine64`.\n"
      "```\nsrc/in_a_fence.cpp `src/fenced.cpp`\n```\n"
      "`python3 chemistry/tools/layout_forms.py\nbuild/tools/qv-probe` over two lines.\n";
  EXPECT_EQ(named_paths(doc), (std::vector<std::string>{"scripts/test", "desktop/src/ui/", "text.hpp",
                                                        "chemistry/tools/layout_forms.py"}));
}

}  // namespace

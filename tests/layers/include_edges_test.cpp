// Reads every #include of the source trees and checks it against the table of allowed module edges
// (module_edges.txt beside this file), so the layers stay visible and a new edge is a deliberate
// change. It also keeps private headers (a detail/ folder or an _internal name) inside their module.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of modules: each sub-folder is a module named prefix + folder name; a root with
// `whole` set is a single module named by its prefix.
struct SourceRoot {
  std::string prefix;
  fs::path dir;
  bool whole = false;
};

std::vector<SourceRoot> roots_under(const fs::path& top) {
  return {{"", top / "qv-engine" / "src", false},
          {"chemistry/", top / "chemistry" / "src", false},
          {"desktop/", top / "desktop" / "src", false},
          {"data", top / "data" / "src", true}};
}

using EdgeTable = std::map<std::string, std::set<std::string>>;

struct TableRead {
  EdgeTable table;
  std::vector<std::string> errors;
};

std::string trim(std::string s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.back())) s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && blank(s[i])) ++i;
  return s.substr(i);
}

// "name = item item ..." lines; "*group" items expand to the group's members.
TableRead read_edge_table(const std::string& text) {
  TableRead out;
  std::map<std::string, std::set<std::string>> groups;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) {
      out.errors.push_back("table line " + std::to_string(number) + ": no '='");
      continue;
    }
    const std::string name = trim(line.substr(0, eq));
    std::set<std::string> allowed;
    std::istringstream items(line.substr(eq + 1));
    for (std::string item; items >> item;) {
      if (item[0] == '*') {
        auto group = groups.find(item);
        if (group == groups.end()) {
          out.errors.push_back("table line " + std::to_string(number) + ": group " + item + " used before it is defined");
          continue;
        }
        allowed.insert(group->second.begin(), group->second.end());
      } else {
        allowed.insert(item);
      }
    }
    auto& target = name[0] == '*' ? groups : out.table;
    if (!target.emplace(name, std::move(allowed)).second) {
      out.errors.push_back("table line " + std::to_string(number) + ": " + name + " defined twice");
    }
  }
  return out;
}

// The module a file belongs to and the path of the file inside the module folder.
struct Placement {
  std::string module;
  fs::path inside;
};

std::optional<Placement> place(const fs::path& file, const std::vector<SourceRoot>& roots) {
  for (const SourceRoot& root : roots) {
    const fs::path rel = file.lexically_normal().lexically_relative(root.dir.lexically_normal());
    if (rel.empty() || *rel.begin() == "..") continue;
    if (root.whole) return Placement{root.prefix, rel};
    if (std::distance(rel.begin(), rel.end()) < 2) continue;  // a file beside the modules
    return Placement{root.prefix + rel.begin()->string(), rel.lexically_relative(*rel.begin())};
  }
  return std::nullopt;
}

bool is_private(const fs::path& inside) {
  for (const auto& part : inside.parent_path()) {
    if (part == "detail") return true;
  }
  return inside.stem().string().ends_with("_internal");
}

// Where an include names a file of the trees: beside the including file, then in each root, as
// the compiler looks; nothing for headers outside the trees (standard and system libraries).
std::optional<fs::path> resolve(const std::string& name, const fs::path& from, const std::vector<SourceRoot>& roots) {
  if (fs::path beside = from.parent_path() / name; fs::exists(beside)) return beside;
  for (const SourceRoot& root : roots) {
    if (fs::path in_root = root.dir / name; fs::exists(in_root)) return in_root;
  }
  return std::nullopt;
}

// Every violation of the table in the trees, as messages naming file and line.
std::vector<std::string> check_includes(const std::vector<SourceRoot>& roots, const EdgeTable& table,
                                        const fs::path& top) {
  static const std::regex include_line(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<std::string> problems;
  std::set<std::string> reported_modules;
  std::vector<fs::path> files;
  for (const SourceRoot& root : roots) {
    if (!fs::is_directory(root.dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root.dir)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".cpp" || ext == ".hpp" || ext == ".h" || ext == ".cc")) {
        files.push_back(entry.path());
      }
    }
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const auto here = place(file, roots);
    if (!here) continue;
    const std::string shown = file.lexically_relative(top).string();
    auto allowed = table.find(here->module);
    if (allowed == table.end()) {
      if (reported_modules.insert(here->module).second) {
        problems.push_back("module '" + here->module + "' (" + shown +
                           ") is not in tests/layers/module_edges.txt: add it with the modules it may include");
      }
      continue;
    }
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include_line)) continue;
      const auto target_file = resolve(m[1].str(), file, roots);
      if (!target_file) continue;
      const auto there = place(*target_file, roots);
      if (!there || there->module == here->module) continue;
      const std::string where = shown + ":" + std::to_string(number) + " includes \"" + m[1].str() + "\": ";
      if (!allowed->second.count(there->module)) {
        problems.push_back(where + "module '" + here->module + "' may not include module '" + there->module +
                           "' (a deliberate new edge goes into tests/layers/module_edges.txt)");
      } else if (is_private(there->inside)) {
        problems.push_back(where + "a private header of module '" + there->module + "'");
      }
    }
  }
  return problems;
}

// A module that can reach itself through the table, or nothing when the edges only point down.
std::optional<std::string> find_cycle(const EdgeTable& table) {
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::optional<std::string> found;
  auto visit = [&](auto&& self, const std::string& module) -> void {
    if (found || state[module] == 2) return;
    if (state[module] == 1) {
      std::string text;
      for (auto it = std::find(path.begin(), path.end(), module); it != path.end(); ++it) text += *it + " -> ";
      found = text + module;
      return;
    }
    state[module] = 1;
    path.push_back(module);
    if (auto row = table.find(module); row != table.end()) {
      for (const std::string& next : row->second) {
        if (next != module) self(self, next);
      }
    }
    path.pop_back();
    state[module] = 2;
  };
  for (const auto& [module, unused] : table) visit(visit, module);
  return found;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(IncludeEdges, TableIsReadableAndPointsOnlyDown) {
  const TableRead read = read_edge_table(read_file(QV_EDGE_TABLE));
  EXPECT_TRUE(read.errors.empty()) << joined(read.errors);
  EXPECT_GT(read.table.size(), 20u);
  EXPECT_EQ(find_cycle(read.table), std::nullopt);
}

TEST(IncludeEdges, SourceTreesFollowTheTable) {
  const TableRead read = read_edge_table(read_file(QV_EDGE_TABLE));
  const std::vector<std::string> problems = check_includes(roots_under(QV_SOURCE_DIR), read.table, QV_SOURCE_DIR);
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The checker itself, on a small tree: each kind of fault is reported, an allowed edge is not.
TEST(IncludeEdges, CheckerReportsEachKindOfFault) {
  const fs::path top = fs::temp_directory_path() / ("qv_include_edges_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(top);
  const auto write = [&](const std::string& rel, const std::string& text) {
    fs::create_directories((top / rel).parent_path());
    std::ofstream(top / rel) << text;
  };
  write("qv-engine/src/py/py.hpp", "#pragma once\n#include <vector>\n");
  write("qv-engine/src/py/value.cpp", "#include \"py/py.hpp\"\n#include \"pyre/pyre.hpp\"\n");
  write("qv-engine/src/pyre/pyre.hpp", "#include \"py/py.hpp\"\n#include \"detail/records.hpp\"\n");
  write("qv-engine/src/pyre/detail/records.hpp", "#pragma once\n");
  write("qv-engine/src/pyre/match_internal.hpp", "#pragma once\n");
  write("qv-engine/src/symparse/scan.cpp",
        "#include \"pyre/pyre.hpp\"\n#include \"pyre/detail/records.hpp\"\n#include \"pyre/match_internal.hpp\"\n");
  write("qv-engine/src/newmod/new.cpp", "#include \"py/py.hpp\"\n");
  write("chemistry/src/lib/model.cpp", "#include \"lib/model.hpp\"\n#include \"desktop_view.hpp\"\n");
  write("chemistry/src/lib/model.hpp", "#pragma once\n");
  write("desktop/src/app/desktop_view.hpp", "#pragma once\n");
  write("desktop/src/app/main.cpp", "#include \"lib/model.hpp\"\n#include \"py/py.hpp\"\n");
  const TableRead read = read_edge_table(
      "*rt = py\npy =\npyre = *rt\nsymparse = py pyre\nchemistry/lib = *rt\ndesktop/app = chemistry/lib\n");
  ASSERT_TRUE(read.errors.empty()) << joined(read.errors);
  const std::vector<std::string> problems = check_includes(roots_under(top), read.table, top);
  const std::vector<std::string> expected = {
      "chemistry/src/lib/model.cpp:2 includes \"desktop_view.hpp\"",  // not found beside: outside the trees
      "desktop/src/app/main.cpp:2 includes \"py/py.hpp\": module 'desktop/app' may not include module 'py'",
      "qv-engine/src/newmod/new.cpp) is not in tests/layers/module_edges.txt: add it",
      "qv-engine/src/py/value.cpp:2 includes \"pyre/pyre.hpp\": module 'py' may not include module 'pyre'",
      "qv-engine/src/symparse/scan.cpp:2 includes \"pyre/detail/records.hpp\": a private header of module 'pyre'",
      "qv-engine/src/symparse/scan.cpp:3 includes \"pyre/match_internal.hpp\": a private header of module 'pyre'",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const bool reported = std::any_of(problems.begin(), problems.end(),
                                      [&](const std::string& p) { return p.find(expected[i]) != std::string::npos; });
    // The first expectation is a header outside every tree: not an edge, so never reported.
    EXPECT_EQ(reported, i != 0) << expected[i] << "\nreported:\n" << joined(problems);
  }
  EXPECT_EQ(problems.size(), expected.size() - 1) << joined(problems);
  fs::remove_all(top);
}

TEST(IncludeEdges, TableFaultsAreReported) {
  const TableRead read = read_edge_table("a = *later\n*later = b\na = c\nno equals sign\n");
  EXPECT_EQ(read.errors.size(), 3u) << joined(read.errors);
  EXPECT_EQ(find_cycle(read_edge_table("a = b\nb = c\nc = a\n").table), "a -> b -> c -> a");
  EXPECT_EQ(find_cycle(read_edge_table("a = a b\nb =\n").table), std::nullopt);
}

}  // namespace

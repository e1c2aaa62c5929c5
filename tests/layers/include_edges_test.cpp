// Reads every #include of the source trees, and of the tests, benchmarks, fuzz targets and tools
// beside them, and checks it against the table of module edges (module_edges.txt beside this file),
// so the layers stay visible and a new edge is a deliberate change. The table lists the edges the
// code uses and no more, so it reads as the architecture. Private headers (a detail/ folder or an
// _internal name) stay inside their module and its tests. ICU's headers are the text module's: any
// other file that includes one is named in the README with its reason.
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

#include "file_text.hpp"

namespace {

namespace fs = std::filesystem;

// A folder of modules: each sub-folder is a module named prefix + folder name (a file beside the
// sub-folders, such as a program's main.cpp, is a module named prefix + file stem); a root with
// `whole` set is a single module named by its prefix. A folder of tests names, in `tests_of`, the
// module its tests are of: for each sub-folder that prefix + folder name, for a whole root the name
// itself.
struct SourceRoot {
  std::string prefix;
  fs::path dir;
  bool whole = false;
  std::optional<std::string> tests_of;
  bool sees_private = false;  // benchmarks and fuzz targets, which time and try internals
};

// The code of each part: qv-engine, chemistry and desktop each have src/ (their modules), tests/
// (one folder per module, named like it, plus folders of helpers), bench/, fuzz/ and tools/, each
// of the last three one module named by its path; data has its embedded documents' index and tests.
std::vector<SourceRoot> roots_under(const fs::path& top) {
  std::vector<SourceRoot> roots = {{"", top / "qv-engine" / "src", false, std::nullopt},
                                   {"chemistry/", top / "chemistry" / "src", false, std::nullopt},
                                   {"desktop/", top / "desktop" / "src", false, std::nullopt},
                                   {"data", top / "data" / "src", true, std::nullopt},
                                   {"data/tests", top / "data" / "tests", true, "data"},
                                   {"tools", top / "tools", true, std::nullopt}};
  for (const auto& [part, module_prefix] : {std::pair<std::string, std::string>{"qv-engine", ""},
                                            {"chemistry", "chemistry/"},
                                            {"desktop", "desktop/"}}) {
    roots.push_back({part + "/tests/", top / part / "tests", false, module_prefix});
    for (const char* folder : {"bench", "fuzz", "tools"}) {
      roots.push_back({part + "/" + folder, top / part / folder, true, std::nullopt, folder != std::string("tools")});
    }
  }
  return roots;
}

// Where the compiler looks for an include that is not beside its file: the modules' folders and
// the helpers' folders that targets add (the figure tests' XML reader for the chemistry model's
// figure tests, and the helpers the chemistry model's tests share).
std::vector<fs::path> include_dirs_under(const fs::path& top) {
  return {top / "qv-engine" / "src", top / "chemistry" / "src", top / "desktop" / "src", top / "data" / "src",
          top / "qv-engine" / "tests" / "figures", top / "chemistry" / "tests" / "helpers"};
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

// The module a file belongs to, the path of the file inside the module folder and, for tests,
// the module they test.
struct Placement {
  std::string module;
  fs::path inside;
  std::optional<std::string> tested;
  bool sees_private = false;
};

std::optional<Placement> place(const fs::path& file, const std::vector<SourceRoot>& roots) {
  for (const SourceRoot& root : roots) {
    const fs::path rel = file.lexically_normal().lexically_relative(root.dir.lexically_normal());
    if (rel.empty() || *rel.begin() == "..") continue;
    if (root.whole) return Placement{root.prefix, rel, root.tests_of, root.sees_private};
    const bool beside = std::distance(rel.begin(), rel.end()) < 2;
    const std::string folder = beside ? rel.stem().string() : rel.begin()->string();
    std::optional<std::string> tested;
    if (root.tests_of) tested = *root.tests_of + folder;
    return Placement{root.prefix + folder, beside ? rel : rel.lexically_relative(*rel.begin()), tested,
                     root.sees_private};
  }
  return std::nullopt;
}

bool is_private(const fs::path& inside) {
  for (const auto& part : inside.parent_path()) {
    if (part == "detail") return true;
  }
  return inside.stem().string().ends_with("_internal");
}

// Where an include names a file of the trees: beside the including file, then in each include
// folder, as the compiler looks; nothing for headers outside the trees (standard and system
// libraries).
std::optional<fs::path> resolve(const std::string& name, const fs::path& from, const std::vector<fs::path>& include_dirs) {
  if (fs::path beside = from.parent_path() / name; fs::exists(beside)) return beside;
  for (const fs::path& dir : include_dirs) {
    if (fs::path in_dir = dir / name; fs::exists(in_dir)) return in_dir;
  }
  return std::nullopt;
}

// The modules a module may include besides itself: its row of the table and, for tests, the module
// they test with everything that module may include. Nothing when neither has a row.
std::optional<std::set<std::string>> allowed_for(const Placement& here, const EdgeTable& table) {
  std::optional<std::set<std::string>> allowed;
  if (auto row = table.find(here.module); row != table.end()) allowed = row->second;
  if (here.tested) {
    if (auto row = table.find(*here.tested); row != table.end()) {
      if (!allowed) allowed.emplace();
      allowed->insert(row->second.begin(), row->second.end());
      allowed->insert(*here.tested);
    }
  }
  return allowed;
}

struct IncludeCheck {
  std::vector<std::string> problems;  // each naming file and line
  EdgeTable used;                     // module -> the other modules it includes
};

// The files outside the text module that the README allows to include ICU's headers: the paths in
// backquotes of its paragraph that begins "ICU's headers", each given there with its reason.
std::set<std::string> icu_exceptions(const std::string& readme) {
  std::set<std::string> paths;
  std::istringstream lines(readme);
  std::string line;
  bool inside = false;
  while (std::getline(lines, line)) {
    if (line.starts_with("ICU's headers")) inside = true;
    if (!inside) continue;
    if (trim(line).empty()) break;
    for (std::size_t open = line.find('`'); open != std::string::npos; open = line.find('`', open + 1)) {
      const std::size_t close = line.find('`', open + 1);
      if (close == std::string::npos) break;
      const std::string quoted = line.substr(open + 1, close - open - 1);
      if (quoted.find('/') != std::string::npos && !quoted.starts_with("<")) paths.insert(quoted);
      open = close;
    }
  }
  return paths;
}

// Every include of the trees, checked against the table; an ICU header (<unicode/...>) only in the
// text module, its tests and the files of `icu_allowed` (paths from the top).
IncludeCheck check_includes(const std::vector<SourceRoot>& roots, const std::vector<fs::path>& include_dirs,
                            const EdgeTable& table, const fs::path& top, const std::set<std::string>& icu_allowed) {
  static const std::regex include_line(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  IncludeCheck out;
  std::vector<std::string>& problems = out.problems;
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
    const std::string shown = file.lexically_relative(top).generic_string();
    const std::optional<std::set<std::string>> allowed = allowed_for(*here, table);
    if (!allowed) {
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
      if (m[1].str().starts_with("unicode/") && here->module != "text" && here->tested != "text" &&
          !icu_allowed.count(shown)) {
        problems.push_back(shown + ":" + std::to_string(number) + " includes <" + m[1].str() +
                           ">: ICU is the text module's (use text/text.hpp, or name the file and its reason in "
                           "the README's paragraph \"ICU's headers\")");
      }
      const auto target_file = resolve(m[1].str(), file, include_dirs);
      if (!target_file) continue;
      const auto there = place(*target_file, roots);
      if (!there || there->module == here->module) continue;
      out.used[here->module].insert(there->module);
      const std::string where = shown + ":" + std::to_string(number) + " includes \"" + m[1].str() + "\": ";
      if (!allowed->count(there->module)) {
        problems.push_back(where + "module '" + here->module + "' may not include module '" + there->module +
                           "' (a deliberate new edge goes into tests/layers/module_edges.txt)");
      } else if (is_private(there->inside) && there->module != here->tested && !here->sees_private) {
        problems.push_back(where + "a private header of module '" + there->module + "'");
      }
    }
  }
  return out;
}

// The edges the table lists that no include uses, so that the table stays the architecture the
// code has and narrows as edges go away.
std::vector<std::string> unused_edges(const EdgeTable& table, const EdgeTable& used) {
  std::vector<std::string> unused;
  for (const auto& [module, allowed] : table) {
    const auto row = used.find(module);
    for (const std::string& other : allowed) {
      if (row == used.end() || !row->second.count(other)) {
        unused.push_back("module '" + module + "' lists '" + other + "' but includes nothing of it");
      }
    }
  }
  return unused;
}

// The part a module belongs to: the engine, the chemistry model above it, the desktop above both,
// and the programs of tools/ above all.
int part_of(const std::string& module) {
  if (module == "tools") return 3;
  if (module.starts_with("desktop/")) return 2;
  if (module.starts_with("chemistry/")) return 1;
  return 0;
}

// The table's edges that point from a part up to a higher one.
std::vector<std::string> upward_edges(const EdgeTable& table) {
  std::vector<std::string> upward;
  for (const auto& [module, allowed] : table) {
    for (const std::string& other : allowed) {
      if (part_of(other) > part_of(module)) upward.push_back("module '" + module + "' lists '" + other + "' above it");
    }
  }
  return upward;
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

// The modules of the source folders (and the embedded documents' index and the programs of tools/),
// as against the tests, benchmarks, fuzz targets and tools beside them: the modules the README's
// module map describes.
bool is_source_module(const std::string& name) {
  if (name.starts_with("qv-engine/") || name.find("/tests") != std::string::npos) return false;
  for (const char* beside : {"/bench", "/fuzz", "/tools"}) {
    if (name.ends_with(beside)) return false;
  }
  return true;
}

// The README's module map: the section "## Module map", one bullet a module ("- `name`: what it
// holds. Uses a, b, c." or "Uses nothing.", a bullet may go on over several lines), each under the
// paragraph that names its folder: the names under `chemistry/src/` and `desktop/src/` take that
// part's prefix, as in the edge table.
TableRead read_module_map(const std::string& readme) {
  TableRead out;
  std::istringstream lines(readme);
  std::string line;
  bool inside = false;
  std::string prefix;
  struct Bullet {
    std::string prefix, text;
    int line;
  };
  std::vector<Bullet> bullets;
  bool in_bullet = false;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.starts_with("## ")) {
      inside = line == "## Module map";
      in_bullet = false;
      continue;
    }
    if (!inside) continue;
    if (trim(line).empty()) {
      in_bullet = false;
    } else if (line.starts_with("- ")) {
      bullets.push_back({prefix, line.substr(2), number});
      in_bullet = true;
    } else if (in_bullet) {
      bullets.back().text += " " + trim(line);
    } else {
      // A paragraph: the folder its bullets belong to.
      if (line.find("`chemistry/src/`") != std::string::npos) {
        prefix = "chemistry/";
      } else if (line.find("`desktop/src/`") != std::string::npos) {
        prefix = "desktop/";
      } else {
        prefix = "";
      }
    }
  }
  for (const auto& [module_prefix, text, number] : bullets) {
    const std::string where = "README module map line " + std::to_string(number) + ": ";
    const std::size_t open = text.find('`');
    const std::size_t close = open == 0 ? text.find('`', 1) : std::string::npos;
    const std::size_t uses = text.rfind("Uses ");
    if (close == std::string::npos || uses == std::string::npos || !text.ends_with(".")) {
      out.errors.push_back(where + "not \"- `module`: what it holds. Uses a, b.\"");
      continue;
    }
    const std::string name = module_prefix + text.substr(1, close - 1);
    std::set<std::string> used;
    const std::string list = text.substr(uses + 5, text.size() - uses - 6);
    if (list != "nothing") {
      std::istringstream items(list);
      for (std::string item; std::getline(items, item, ',');) used.insert(trim(item));
    }
    if (!out.table.emplace(name, std::move(used)).second) out.errors.push_back(where + name + " described twice");
  }
  return out;
}

// Where the README's map and the edge table disagree: a source module missing from either, or
// described with other edges.
std::vector<std::string> map_differences(const EdgeTable& map, const EdgeTable& table) {
  const auto listed = [](const std::set<std::string>& s) {
    std::string text;
    for (const std::string& item : s) text += (text.empty() ? "" : ", ") + item;
    return text.empty() ? std::string("nothing") : text;
  };
  std::vector<std::string> out;
  for (const auto& [module, allowed] : table) {
    if (!is_source_module(module)) continue;
    const auto entry = map.find(module);
    if (entry == map.end()) {
      out.push_back("module '" + module + "' is missing from the README's module map (uses " + listed(allowed) + ")");
    } else if (entry->second != allowed) {
      out.push_back("module '" + module + "': the README says it uses " + listed(entry->second) +
                    ", the edge table " + listed(allowed));
    }
  }
  for (const auto& [module, used] : map) {
    if (!table.count(module)) out.push_back("the README's module map describes '" + module + "', which the edge table lacks");
  }
  return out;
}

using layers_test::read_file;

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
  const std::vector<std::string> upward = upward_edges(read.table);
  EXPECT_TRUE(upward.empty()) << joined(upward);
}

IncludeCheck check_source_tree(const EdgeTable& table) {
  const std::set<std::string> icu_allowed = icu_exceptions(read_file(fs::path(QV_SOURCE_DIR) / "README.md"));
  return check_includes(roots_under(QV_SOURCE_DIR), include_dirs_under(QV_SOURCE_DIR), table, QV_SOURCE_DIR,
                        icu_allowed);
}

TEST(IncludeEdges, SourceTreesFollowTheTable) {
  const TableRead read = read_edge_table(read_file(QV_EDGE_TABLE));
  const std::vector<std::string> problems = check_source_tree(read.table).problems;
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(IncludeEdges, TableListsOnlyTheEdgesTheCodeUses) {
  const TableRead read = read_edge_table(read_file(QV_EDGE_TABLE));
  const std::vector<std::string> unused = unused_edges(read.table, check_source_tree(read.table).used);
  EXPECT_TRUE(unused.empty()) << "an edge no longer used leaves tests/layers/module_edges.txt:\n" << joined(unused);
}

TEST(IncludeEdges, ReadmeModuleMapIsTheTable) {
  const TableRead table = read_edge_table(read_file(QV_EDGE_TABLE));
  const TableRead map = read_module_map(read_file(fs::path(QV_SOURCE_DIR) / "README.md"));
  EXPECT_TRUE(map.errors.empty()) << joined(map.errors);
  EXPECT_GT(map.table.size(), 20u);
  const std::vector<std::string> differences = map_differences(map.table, table.table);
  EXPECT_TRUE(differences.empty()) << "README.md's module map and tests/layers/module_edges.txt differ:\n"
                                   << joined(differences);
}

// The map reader and the comparison on a small README: prefixes by paragraph, bullets over several
// lines, "nothing", and each kind of difference.
TEST(IncludeEdges, ModuleMapDifferencesAreReported) {
  const TableRead map = read_module_map(
      "# Title\n- `py`: not in the map. Uses text.\n\n## Module map\n\nThe engine, `qv-engine/src/`:\n\n"
      "- `text`: texts. Uses nothing.\n- `py`: values,\n  and more. Uses num, text.\n\n"
      "The model, `chemistry/src/`:\n\n- `toolkit`: the kit. Uses py.\n- `extra`: gone. Uses py.\n\n"
      "Beside them:\n\n- `tools`: the probe program. Uses chemistry/toolkit.\n- broken line\n\n## Next\n- `x`: y. Uses z.\n");
  EXPECT_EQ(map.errors.size(), 1u) << joined(map.errors);
  EXPECT_EQ(map.table, (EdgeTable{{"text", {}},
                                  {"py", {"num", "text"}},
                                  {"chemistry/toolkit", {"py"}},
                                  {"chemistry/extra", {"py"}},
                                  {"tools", {"chemistry/toolkit"}}}));
  const TableRead table = read_edge_table(
      "text =\npy = text\nchemistry/toolkit = py\ndesktop/app = py\ntools = chemistry/toolkit\n"
      "qv-engine/tests/py = json\nchemistry/fuzz = py\ndesktop/tools = py\n");
  EXPECT_EQ(map_differences(map.table, table.table),
            (std::vector<std::string>{
                "module 'desktop/app' is missing from the README's module map (uses py)",
                "module 'py': the README says it uses num, text, the edge table text",
                "the README's module map describes 'chemistry/extra', which the edge table lacks"}));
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
  write("desktop/src/main.cpp", "#include \"app/desktop_view.hpp\"\n");
  // Tests of a module reach what it reaches and its private headers; a helpers' folder, the fuzz
  // targets (which may take private headers) and the tools need rows of their own.
  write("qv-engine/src/symparse/symparse.hpp", "#pragma once\n");
  write("qv-engine/tests/pyre/match_test.cpp",
        "#include \"pyre/match_internal.hpp\"\n#include \"py/py.hpp\"\n#include \"symparse/symparse.hpp\"\n");
  write("qv-engine/tests/helpers/fake.hpp", "#include \"py/py.hpp\"\n");
  write("qv-engine/fuzz/parse.cpp", "#include \"py/py.hpp\"\n#include \"pyre/match_internal.hpp\"\n");
  write("qv-engine/tools/probe/probe.cpp", "#include \"pyre/match_internal.hpp\"\n");
  // ICU's headers: the text module and its tests, and the one file allowed besides.
  write("qv-engine/src/text/text.cpp", "#include <unicode/uchar.h>\n");
  write("qv-engine/tests/text/text_test.cpp", "#include <unicode/utf8.h>\n");
  write("qv-engine/src/symparse/digits.cpp", "#include <unicode/uchar.h>\n");
  write("qv-engine/tests/pyre/locale_test.cpp", "#include <unicode/uloc.h>\n");
  const TableRead read = read_edge_table(
      "*rt = py\npy =\npyre = *rt\nsymparse = py pyre\nchemistry/lib = *rt\ndesktop/app = chemistry/lib\n"
      "qv-engine/fuzz = py pyre\nqv-engine/tools = pyre\ntext =\n");
  ASSERT_TRUE(read.errors.empty()) << joined(read.errors);
  const std::set<std::string> icu_allowed = icu_exceptions(
      "## Module map\n\nICU's headers (`<unicode/...>`) are the `text` module's, but for\n"
      "`qv-engine/tests/pyre/locale_test.cpp`, which sets ICU's default locale.\n\n`qv-engine/src/symparse/digits.cpp`\n");
  EXPECT_EQ(icu_allowed, std::set<std::string>{"qv-engine/tests/pyre/locale_test.cpp"});
  const IncludeCheck check = check_includes(roots_under(top), include_dirs_under(top), read.table, top, icu_allowed);
  const std::vector<std::string>& problems = check.problems;
  const std::vector<std::string> expected = {
      "chemistry/src/lib/model.cpp:2 includes \"desktop_view.hpp\"",  // not found beside: outside the trees
      "desktop/src/app/main.cpp:2 includes \"py/py.hpp\": module 'desktop/app' may not include module 'py'",
      "module 'desktop/main' (desktop/src/main.cpp) is not in tests/layers/module_edges.txt: add it",
      "qv-engine/tools/probe/probe.cpp:1 includes \"pyre/match_internal.hpp\": a private header of module 'pyre'",
      "qv-engine/src/symparse/digits.cpp:1 includes <unicode/uchar.h>: ICU is the text module's",
      "qv-engine/src/newmod/new.cpp) is not in tests/layers/module_edges.txt: add it",
      "qv-engine/src/py/value.cpp:2 includes \"pyre/pyre.hpp\": module 'py' may not include module 'pyre'",
      "qv-engine/src/symparse/scan.cpp:2 includes \"pyre/detail/records.hpp\": a private header of module 'pyre'",
      "qv-engine/src/symparse/scan.cpp:3 includes \"pyre/match_internal.hpp\": a private header of module 'pyre'",
      "module 'qv-engine/tests/helpers' (qv-engine/tests/helpers/fake.hpp) is not in tests/layers/module_edges.txt",
      "qv-engine/tests/pyre/match_test.cpp:3 includes \"symparse/symparse.hpp\": module 'qv-engine/tests/pyre' may "
      "not include module 'symparse'",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const bool reported = std::any_of(problems.begin(), problems.end(),
                                      [&](const std::string& p) { return p.find(expected[i]) != std::string::npos; });
    // The first expectation is a header outside every tree: not an edge, so never reported.
    EXPECT_EQ(reported, i != 0) << expected[i] << "\nreported:\n" << joined(problems);
  }
  EXPECT_EQ(problems.size(), expected.size() - 1) << joined(problems);
  // Listed but not included: py by symparse (it takes only pyre) and by chemistry/lib.
  EXPECT_EQ(unused_edges(read.table, check.used),
            (std::vector<std::string>{"module 'chemistry/lib' lists 'py' but includes nothing of it",
                                      "module 'symparse' lists 'py' but includes nothing of it"}));
  fs::remove_all(top);
}

TEST(IncludeEdges, TableFaultsAreReported) {
  const TableRead read = read_edge_table("a = *later\n*later = b\na = c\nno equals sign\n");
  EXPECT_EQ(read.errors.size(), 3u) << joined(read.errors);
  EXPECT_EQ(find_cycle(read_edge_table("a = b\nb = c\nc = a\n").table), "a -> b -> c -> a");
  EXPECT_EQ(find_cycle(read_edge_table("a = a b\nb =\n").table), std::nullopt);
  // The engine reaches neither the chemistry model nor the desktop, the model not the desktop, and
  // nothing reaches the programs of tools/; the engine's own tools are engine code too.
  EXPECT_EQ(upward_edges(read_edge_table("py = text chemistry/lib\nchemistry/lib = py desktop/app\n"
                                         "desktop/app = py chemistry/lib tools\nqv-engine/tools = chemistry/lib\n"
                                         "tools = chemistry/lib qv-engine/tools\n")
                             .table),
            (std::vector<std::string>{"module 'chemistry/lib' lists 'desktop/app' above it",
                                      "module 'desktop/app' lists 'tools' above it",
                                      "module 'py' lists 'chemistry/lib' above it",
                                      "module 'qv-engine/tools' lists 'chemistry/lib' above it"}));
}

}  // namespace

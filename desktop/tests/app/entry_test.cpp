// The command line: option precedence, launch options and the exact console lines.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "app/app.hpp"
#include "version/version.hpp"

namespace desk {
namespace {

using Args = std::vector<std::string>;

// A version option wins over help, and help over the self test, in whatever order they are given.
// Spelling and case must match exactly, so "--VERSION", "-v" and "/?" all fall through to the
// window.
TEST(CommandLine, ConsoleOptionPrecedence) {
  struct Case {
    Args args;
    ConsoleAction action;
  };
  const Case cases[] = {
      {{}, ConsoleAction::Window},
      {{"--version"}, ConsoleAction::Version},
      {{"-V"}, ConsoleAction::Version},
      {{"--ask", "x", "--version"}, ConsoleAction::Version},
      {{"-V", "--help"}, ConsoleAction::Version},
      {{"--help", "-V"}, ConsoleAction::Version},
      {{"--help"}, ConsoleAction::Help},
      {{"-h"}, ConsoleAction::Help},
      {{"--help", "--selftest"}, ConsoleAction::Help},
      {{"--selftest"}, ConsoleAction::Selftest},
      {{"--open", "--selftest"}, ConsoleAction::Selftest},
      {{"--open=chemistry/ph_weak_acid", "--VERSION", "/?", "-v", "--Help"}, ConsoleAction::Window},
  };
  for (const Case& c : cases) EXPECT_EQ(console_action(c.args), c.action) << ::testing::PrintToString(c.args);
}

// Fields are given in the order open, theme, ask. The first of a repeated option wins, and an
// option with nothing after it stays unset. With "--open --theme dark", "--theme" is both the
// value of open and an option of its own, so theme is still "dark". An empty question is kept as
// "", which differs from no question, and the "--open=" form is not read.
TEST(CommandLine, LaunchOptions) {
  struct Case {
    Args args;
    LaunchOptions options;
  };
  const Case cases[] = {
      {{}, {}},
      {{"--theme"}, {}},
      {{"--theme", "dark", "--theme", "light"}, {std::nullopt, "dark", std::nullopt}},
      {{"--open", "--theme", "dark"}, {"--theme", "dark", std::nullopt}},
      {{"--ask", "", "--open", "chemistry"}, {"chemistry", std::nullopt, ""}},
      {{"x", "--ask", "what is pH", "y"}, {std::nullopt, std::nullopt, "what is pH"}},
      {{"--open=chemistry/ph_weak_acid"}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(launch_options(c.args), c.options) << ::testing::PrintToString(c.args);
}

TEST(CommandLine, ExactLinesAndExitCodes) {
  const std::string title = window_title();
  // The version comes from the build: major.minor.patch, never empty.
  EXPECT_TRUE(std::regex_match(std::string(kProgramVersion), std::regex(R"(\d+\.\d+\.\d+)"))) << kProgramVersion;
  // Counts calls across both loops below. The runner reports success, so exit code 0 alone would
  // not show that a console option had reached it.
  int windows = 0;
  const WindowRunner counted = [&](const LaunchOptions&) -> std::optional<std::string> {
    windows += 1;
    return std::nullopt;
  };
  for (const Args& args : {Args{"--version"}, Args{"-V"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(program_main(args, out, err, counted), 0);
    EXPECT_EQ(out.str(), title + " " + std::string(kProgramVersion) + " (model chemistry)\n");
    EXPECT_TRUE(err.str().empty());
  }
  for (const Args& args : {Args{"--help"}, Args{"-h"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(program_main(args, out, err, counted), 0);
    EXPECT_EQ(out.str(),
              "usage: norvel-chemistry [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | "
              "--selftest | --version\n");
  }
  EXPECT_EQ(windows, 0) << "the console options open no window";
}

TEST(CommandLine, WindowFailureIsExitOne) {
  const WindowRunner no_display = [](const LaunchOptions&) -> std::optional<std::string> { return "no display"; };
  // An empty runner holds no callable and must fail with kNoWindowInBuild; the other fails with
  // the text it returns. Both give exit code 1, with the reason on the error stream only.
  for (const WindowRunner& runner : {WindowRunner{}, no_display}) {
    std::ostringstream out, err;
    EXPECT_EQ(program_main({"--open", "chemistry"}, out, err, runner), 1);
    EXPECT_EQ(err.str(), "NORVEL could not open its window: " + std::string(runner ? "no display" : kNoWindowInBuild) +
                             "\n");
    EXPECT_TRUE(out.str().empty());
  }

  // Declared before the runner, which captures it by reference and copies the options into it, so
  // the parsed theme can be checked after program_main returns.
  LaunchOptions seen;
  const WindowRunner opened = [&](const LaunchOptions& options) -> std::optional<std::string> {
    seen = options;
    return std::nullopt;
  };
  std::ostringstream out, err;
  EXPECT_EQ(program_main({"--theme", "dark"}, out, err, opened), 0);
  EXPECT_EQ(seen.theme, "dark");
  EXPECT_TRUE(err.str().empty());
}

}  // namespace
}  // namespace desk

// A thread locale whose decimal point is a comma, for tests that number reading ignores the
// locale. Built from the system's locale sources into a temporary folder when no such locale is
// installed; nothing when neither is possible, and the caller skips with the reason.
#pragma once

#include <locale.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define QV_TEST_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_TEST_LEAK_CHECKS 1
#endif
#endif
#ifdef QV_TEST_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace qv::test_support {

#ifdef _WIN32

// Windows: the German locale applied to this thread with setlocale.
class CommaDecimalLocale {
 public:
  CommaDecimalLocale() = default;
  ~CommaDecimalLocale() {
    if (!previous_.empty()) setlocale(LC_NUMERIC, previous_.c_str());
    if (per_thread_ != 0) _configthreadlocale(per_thread_);
  }
  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

  bool apply() {
    per_thread_ = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    const char* current = setlocale(LC_NUMERIC, nullptr);
    previous_ = current ? current : "C";
    if (!setlocale(LC_NUMERIC, "German_Germany.1252") && !setlocale(LC_NUMERIC, "de-DE")) {
      why_missing_ = "Windows has no German locale here";
      previous_.clear();
      return false;
    }
    if (std::strtod("1.5", nullptr) != 1.0) {
      why_missing_ = "the German locale does not make strtod stop at '.'";
      return false;
    }
    return true;
  }
  const std::string& why_missing() const { return why_missing_; }

 private:
  int per_thread_ = 0;
  std::string previous_;
  std::string why_missing_;
};

#else

class CommaDecimalLocale {
 public:
  CommaDecimalLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
      if ((locale_ = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0)))) return;
    }
    // glibc reads LOCPATH on every newlocale, so a locale compiled here needs no installation.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qv_comma_locale";
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    const std::string target = (dir / "de_DE.UTF-8").string();
    if (!std::filesystem::exists(target)) {
      const std::string command = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
      if (std::system(command.c_str()) != 0 && !std::filesystem::exists(target)) {
        why_missing_ = "no comma-decimal locale is installed and localedef could not build de_DE";
        return;
      }
    }
    setenv("LOCPATH", dir.c_str(), 1);
    {
#ifdef QV_TEST_LEAK_CHECKS
      // glibc keeps the list it splits LOCPATH into; that is not this program's leak.
      __lsan::ScopedDisabler glibc_keeps_the_path;
#endif
      locale_ = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    }
    unsetenv("LOCPATH");
    if (!locale_) why_missing_ = "the de_DE locale built by localedef does not load";
  }
  ~CommaDecimalLocale() {
    if (previous_) uselocale(previous_);
    if (locale_) freelocale(locale_);
  }
  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

  // Applies the locale to this thread (until destruction); false, with the reason in
  // why_missing(), when there is none or it does not change how strtod reads "1.5".
  bool apply() {
    if (!locale_) return false;
    previous_ = uselocale(locale_);
    if (std::strtod("1.5", nullptr) != 1.0) {
      why_missing_ = "the locale found does not make strtod stop at '.'";
      return false;
    }
    return true;
  }
  const std::string& why_missing() const { return why_missing_; }

 private:
  locale_t locale_ = static_cast<locale_t>(0);
  locale_t previous_ = static_cast<locale_t>(0);
  std::string why_missing_;
};

#endif

}  // namespace qv::test_support

// The arguments, the console, the processor count and the user's theme setting from the system the
// program runs on.
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <thread>

#include "platform/platform.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace desk::platform {

#ifdef _WIN32

namespace {

// The console is attached once, by the first text written to either stream, and only then: the
// window's normal run never touches it.
void attach_parent_console() {
  static const bool attached = [] {
    // Handles inherited from the parent (a pipe or a file) are kept as they are; AttachConsole
    // gives the ones that are missing the parent's console.
    AttachConsole(ATTACH_PARENT_PROCESS);
    return true;
  }();
  (void)attached;
}

HANDLE output_handle(DWORD which) {
  HANDLE h = GetStdHandle(which);
  if (h == nullptr || h == INVALID_HANDLE_VALUE) return nullptr;
  return h;
}

// Writes UTF-8 text to a standard handle: to a console as UTF-16 through WriteConsoleW, to a pipe
// or a file as the bytes themselves. Failures are dropped: a parent without a console, or one that
// closed the pipe, must not stop the program.
class HandleBuf final : public std::streambuf {
 public:
  explicit HandleBuf(DWORD which) : which_(which) {}

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) pending_ += traits_type::to_char_type(c);
    if (c == traits_type::to_int_type('\n')) flush_pending();
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pending_.append(s, static_cast<std::size_t>(n));
    if (pending_.find('\n') != std::string::npos) flush_pending();
    return n;
  }
  int sync() override {
    flush_pending();
    return 0;
  }

 private:
  void flush_pending() {
    if (pending_.empty()) return;
    attach_parent_console();
    HANDLE h = output_handle(which_);
    if (h != nullptr) {
      DWORD mode = 0;
      if (GetConsoleMode(h, &mode)) {
        write_console(h);
      } else {
        write_bytes(h);
      }
    }
    pending_.clear();
  }
  void write_console(HANDLE h) {
    const int units = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(pending_.size()), nullptr, 0);
    if (units <= 0) return;
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(pending_.size()), wide.data(), units);
    DWORD written = 0;
    for (std::size_t at = 0; at < wide.size(); at += written) {
      if (!WriteConsoleW(h, wide.data() + at, static_cast<DWORD>(wide.size() - at), &written, nullptr) || written == 0)
        return;
    }
  }
  void write_bytes(HANDLE h) {
    DWORD written = 0;
    for (std::size_t at = 0; at < pending_.size(); at += written) {
      if (!WriteFile(h, pending_.data() + at, static_cast<DWORD>(pending_.size() - at), &written, nullptr) ||
          written == 0)
        return;
    }
  }

  DWORD which_;
  std::string pending_;
};

}  // namespace

std::vector<std::string> program_arguments(int, char**) {
  const wchar_t* line = GetCommandLineW();
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  std::u16string_view units = line == nullptr ? std::u16string_view()
                                              : std::u16string_view(reinterpret_cast<const char16_t*>(line));
  std::vector<std::string> args = split_command_line(units);
  args.erase(args.begin());
  return args;
}

std::ostream& console_out() {
  static HandleBuf buf(STD_OUTPUT_HANDLE);
  static std::ostream stream(&buf);
  return stream;
}

std::ostream& console_err() {
  static HandleBuf buf(STD_ERROR_HANDLE);
  static std::ostream stream(&buf);
  return stream;
}

unsigned processor_count() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return static_cast<unsigned>(info.dwNumberOfProcessors);
}

void set_environment(const char* name, const char* value) { _putenv_s(name, value); }

std::optional<bool> system_prefers_dark() {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                   L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return value == 0;
}

void leave_now(int code) {
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
  std::_Exit(code);
}

#else

std::vector<std::string> program_arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::ostream& console_out() { return std::cout; }
std::ostream& console_err() { return std::cerr; }

unsigned processor_count() { return std::thread::hardware_concurrency(); }

void set_environment(const char* name, const char* value) { setenv(name, value, 1); }

std::optional<bool> system_prefers_dark() { return std::nullopt; }

void leave_now(int code) { std::_Exit(code); }

#endif

}  // namespace desk::platform

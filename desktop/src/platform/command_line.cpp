// The Windows rules for splitting a command line into arguments, written as a plain function so
// that the Debian build tests it too.
#include "platform/platform.hpp"

#include "text/text.hpp"

namespace desk::platform {

namespace {

bool is_blank(char16_t c) { return c == u' ' || c == u'\t'; }

// Decodes UTF-16 code units into UTF-8; an unpaired surrogate becomes U+FFFD.
void append_utf16(std::string& out, std::u16string_view units) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    qv::text::append_utf8(out, c);
  }
}

}  // namespace

std::vector<std::string> split_command_line(std::u16string_view line) {
  std::vector<std::string> args;
  std::size_t i = 0;
  const std::size_t n = line.size();

  // The program path: quotes group and are dropped; backslashes are plain characters.
  std::u16string arg;
  bool quoted = false;
  for (; i < n && (quoted || !is_blank(line[i])); ++i) {
    if (line[i] == u'"') {
      quoted = !quoted;
    } else {
      arg += line[i];
    }
  }
  args.emplace_back();
  append_utf16(args.back(), arg);

  while (true) {
    while (i < n && is_blank(line[i])) ++i;
    if (i >= n) break;
    arg.clear();
    quoted = false;
    while (i < n && (quoted || !is_blank(line[i]))) {
      const char16_t c = line[i];
      if (c == u'\\') {
        std::size_t run = 0;
        while (i < n && line[i] == u'\\') ++run, ++i;
        if (i < n && line[i] == u'"') {
          arg.append(run / 2, u'\\');
          if (run % 2 == 1) {
            arg += u'"';
            ++i;
          }
          // With an even run the quote is read next with its usual effect.
        } else {
          arg.append(run, u'\\');
        }
      } else if (c == u'"') {
        if (quoted && i + 1 < n && line[i + 1] == u'"') {
          arg += u'"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        arg += c;
        ++i;
      }
    }
    args.emplace_back();
    append_utf16(args.back(), arg);
  }
  return args;
}

}  // namespace desk::platform

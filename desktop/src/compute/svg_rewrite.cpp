// Making the engine's SVG safe for the rasteriser: numbers in plain attributes are bounded, long
// straight paths are clipped to a rectangle around the figure, and the dark theme's greys swapped in.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "compute/compute.hpp"
#include "text/text.hpp"

namespace desk {

namespace {

// Two jobs around the drawing: text passes over the SVG before it is parsed, and a pixel
// conversion once it is drawn. rewrite_svg_attributes walks the quoted attributes, sends d values
// to rewrite_path_data and plain coordinates to sanitize_svg_numbers, and copies the rest as it
// stands. Path data with anything but absolute M and L falls back to the number pass, which clamps
// values instead of cutting lines. recolour_dark swaps fixed colour strings, and straight_rgba
// reads the finished cairo surface. Nothing is kept between calls.
constexpr double kNumberBound = 100000.0;
// Must stay below 4000, the nearest side of the clip rectangle: a path that leaves the rectangle
// then has at least one number above the threshold and gets clipped.
constexpr double kClipThreshold = 3000.0;
constexpr double kClipMinX = -4000.0, kClipMaxX = 4520.0, kClipMinY = -4000.0, kClipMaxY = 4340.0;

// The whole token as a double (inf on overflow); nothing when it is not all a number.
std::optional<double> read_number(const std::string& token) {
  if (token.empty()) return std::nullopt;
  char* end = nullptr;
  double x = qv::text::strtod_c_locale(token.c_str(), &end);
  if (end != token.c_str() + token.size()) return std::nullopt;
  return x;
}

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || qv::text::is_ascii_digit(c) || c == '-' || c == '_';
}

bool is_number_attribute(std::string_view name) {
  static constexpr std::string_view names[] = {"x",  "y",  "r",  "cx", "cy",    "x1",     "y1",
                                               "x2", "y2", "rx", "ry", "width", "height", "points"};
  for (std::string_view n : names) {
    if (n == name) return true;
  }
  return false;
}

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

bool inside(Point p) { return p.x >= kClipMinX && p.x <= kClipMaxX && p.y >= kClipMinY && p.y <= kClipMaxY; }

// Liang-Barsky: the part of the line inside the clip rectangle, if any.
std::optional<std::pair<Point, Point>> clip_line(Point a, Point b) {
  // t runs from 0 at a to 1 at b; sides with negative p can only raise t0, those with positive p
  // only lower t1. From (0,0) to (10000,0) the right side gives t = 4520 / 10000 = 0.452, so the
  // piece ends at (4520,0).
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - kClipMinX, kClipMaxX - a.x, a.y - kClipMinY, kClipMaxY - a.y};
  double t0 = 0.0, t1 = 1.0;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t0) t0 = t;
    } else if (t < t1) {
      t1 = t;
    }
  }
  if (t0 > t1) return std::nullopt;
  return std::make_pair(Point{a.x + t0 * dx, a.y + t0 * dy}, Point{a.x + t1 * dx, a.y + t1 * dy});
}

void write_point(std::string& out, char command, Point p) {
  out += command;
  out += svg_decimal(p.x);
  out += ',';
  out += svg_decimal(p.y);
  out += ' ';
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string svg_decimal(double value) {
  // printf's "%.2f" as the "C" locale writes it: SVG wants '.', whatever locale the process has.
  char buf[400];
  const std::to_chars_result written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
  std::string text(buf, written.ptr);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text.empty() || text == "-") return "0";
  return text;
}

// Appends the token to out and empties it for the next number. Text within the bound, or not a
// number as a whole, goes through unchanged, so ordinary values keep their digits; infinity
// becomes 0.
void svg_number(std::string& token, std::string& out) {
  std::optional<double> x = read_number(token);
  if (!x || std::fabs(*x) <= kNumberBound) {
    out += token;
  } else if (!std::isfinite(*x)) {
    out += '0';
  } else {
    out += svg_decimal(std::clamp(*x, -kNumberBound, kNumberBound));
  }
  token.clear();
}

std::string sanitize_svg_numbers(std::string_view value) {
  std::string out, token;
  auto flush = [&] {
    if (!token.empty()) svg_number(token, out);
  };
  for (char c : value) {
    if (qv::text::is_ascii_digit(c) || c == '.') {
      token += c;
    } else if (c == '+' || c == '-') {
      // A sign belongs to a number only at its start or right after the exponent's e. Elsewhere it
      // ends the number before it and is written at once, so 10-200000 becomes 10, then the sign,
      // then 200000 bounded: 10-100000.
      if (token.empty() || token.back() == 'e' || token.back() == 'E') {
        token += c;
      } else {
        flush();
        out += c;
      }
    } else if (c == 'e' || c == 'E') {
      if (!token.empty()) {
        token += c;
      } else {
        out += c;
      }
    } else {
      flush();
      out += c;
    }
  }
  flush();
  return out;
}

std::string rewrite_path_data(std::string_view d) {
  struct Segment {
    char command;
    std::vector<double> numbers;
  };
  std::vector<Segment> segments;
  bool readable = true, any_large = false;
  std::string number;
  auto finish = [&] {
    if (number.empty()) return;
    std::optional<double> x = read_number(number);
    // A number before the first command, or a token that does not read whole, such as 5+3, rules
    // out clipping; the path then goes to sanitize_svg_numbers.
    if (!x || segments.empty()) {
      readable = false;
    } else {
      segments.back().numbers.push_back(*x);
      if (std::fabs(*x) > kClipThreshold) any_large = true;
    }
    number.clear();
  };
  for (std::size_t i = 0; i < d.size(); ++i) {
    const char c = d[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter && c != 'e' && c != 'E') {
      finish();
      segments.push_back({c, {}});
    } else if (c == ' ' || c == ',') {
      finish();
    } else if (c == '-' && !(i > 0 && (d[i - 1] == 'e' || d[i - 1] == 'E'))) {
      finish();
      number += '-';
    } else {
      number += c;
    }
  }
  finish();
  bool straight = readable;
  for (const Segment& s : segments) {
    // Only absolute M and L with whole pairs can be cut as separate lines: relative commands
    // depend on the point before them, and Z on the subpath's start.
    if ((s.command != 'M' && s.command != 'L') || s.numbers.size() % 2 != 0) straight = false;
  }
  if (!straight) return sanitize_svg_numbers(d);
  if (!any_large) return std::string(d);

  std::string out;
  std::optional<Point> previous;
  Point pen;
  bool has_pen = false;
  for (const Segment& s : segments) {
    for (std::size_t i = 0; i + 1 < s.numbers.size(); i += 2) {
      const Point p{s.numbers[i], s.numbers[i + 1]};
      // Further pairs after an M are lines, as SVG has it. A path that starts with L has no
      // previous point, so its first pair acts as a move.
      const bool move = i == 0 && (s.command == 'M' || !previous);
      if (move) {
        has_pen = inside(p);
        if (has_pen) {
          write_point(out, 'M', p);
          pen = p;
        }
      } else if (auto clipped = clip_line(*previous, p)) {
        // A new M is needed when a line enters somewhere other than where the last one ended.
        // M5000,0 L0,0 writes nothing for its first point, then M4520,0 L0,0 on entry.
        if (!has_pen || !(pen == clipped->first)) write_point(out, 'M', clipped->first);
        write_point(out, 'L', clipped->second);
        pen = clipped->second;
        has_pen = true;
      }
      previous = p;
    }
  }
  out = std::string(qv::text::trim_white_space(out));
  // When every line lies outside, a lone moveto keeps the path data valid and paints nothing.
  return out.empty() ? std::string("M0,0") : out;
}

std::string rewrite_svg_attributes(std::string_view svg) {
  std::string out;
  out.reserve(svg.size());
  std::size_t pos = 0;
  while (true) {
    std::size_t eq = svg.find("=\"", pos);
    if (eq == std::string_view::npos) break;
    std::size_t name_start = eq;
    while (name_start > pos && is_name_char(svg[name_start - 1])) --name_start;
    const std::string_view name = svg.substr(name_start, eq - name_start);
    const std::size_t value_start = eq + 2;
    const std::size_t close = svg.find('"', value_start);
    if (close == std::string_view::npos) break;
    out.append(svg.substr(pos, value_start - pos));
    const std::string_view value = svg.substr(value_start, close - value_start);
    // The name must follow a space, so the x of a prefixed name such as a:x is not taken for a
    // coordinate.
    const bool after_space = name_start > 0 && name_start > pos && svg[name_start - 1] == ' ';
    if (after_space && name == "d") {
      out += rewrite_path_data(value);
    } else if (after_space && is_number_attribute(name)) {
      out += sanitize_svg_numbers(value);
    } else {
      out.append(value);
    }
    out += '"';
    pos = close + 1;
  }
  out.append(svg.substr(pos));
  return out;
}

std::string recolour_dark(std::string svg) {
  // No replacement contains a pattern of another call, so the order is free and no colour changes
  // twice.
  replace_all(svg, "#85828f", "#b4b1bf");
  replace_all(svg, "#7f7c8a", "#b9b6c4");
  replace_all(svg, "#8a8794", "#a19eac");
  // The legends' opaque ground takes the dark panel's colour.
  replace_all(svg, "fill:#ffffff;", "fill:#1d1c25;");
  return svg;
}

std::vector<std::uint8_t> straight_rgba(const std::uint8_t* data, std::uint32_t width, std::uint32_t height,
                                        std::size_t stride) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
  for (std::uint32_t y = 0; y < height; ++y) {
    // The stride is in bytes and may exceed width * 4. A cairo ARGB32 pixel is a native-endian
    // word, so the shifts below hold for either byte order.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint32_t argb = row[x];
      const std::uint8_t a = static_cast<std::uint8_t>(argb >> 24);
      std::uint8_t rgb[3] = {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                             static_cast<std::uint8_t>(argb)};
      std::uint8_t* px = &out[(static_cast<std::size_t>(y) * width + x) * 4];
      if (a == 0) {
        px[0] = px[1] = px[2] = px[3] = 0;
        continue;
      }
      if (a != 255) {
        // Cairo stores colours multiplied by alpha; dividing undoes that, and 0.5 rounds. With a =
        // 51 alpha is 0.2, so a stored 10 becomes 50.5 and is cut to 50.
        const double alpha = a / 255.0;
        for (std::uint8_t& c : rgb) {
          double v = c / alpha + 0.5;
          v = v < 0.0 ? 0.0 : (v > 255.0 ? 255.0 : v);
          c = static_cast<std::uint8_t>(v);
        }
      }
      px[0] = rgb[0];
      px[1] = rgb[1];
      px[2] = rgb[2];
      px[3] = a;
    }
  }
  return out;
}

}  // namespace desk

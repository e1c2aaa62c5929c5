// Transforms and path data as cairo geometry.
#include <cmath>
#include <numbers>

#include "compute/svg_render_internal.hpp"
#include "text/text.hpp"

namespace desk::svg_detail {

bool apply_transform(cairo_t* cr, std::string_view text) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  while (true) {
    std::size_t open = text.find('(');
    std::size_t close = text.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) break;
    std::string_view name = qv::text::trim_white_space(text.substr(0, open));
    std::vector<double> a = number_list(text.substr(open + 1, close - open - 1));
    cairo_matrix_t step;
    cairo_matrix_init_identity(&step);
    if (name == "translate" && !a.empty()) {
      cairo_matrix_init_translate(&step, a[0], a.size() > 1 ? a[1] : 0.0);
    } else if (name == "scale" && !a.empty()) {
      cairo_matrix_init_scale(&step, a[0], a.size() > 1 ? a[1] : a[0]);
    } else if (name == "rotate" && !a.empty()) {
      cairo_matrix_init_rotate(&step, a[0] * std::numbers::pi / 180.0);
      if (a.size() >= 3) {
        cairo_matrix_t around;
        cairo_matrix_init_translate(&around, -a[1], -a[2]);
        cairo_matrix_multiply(&step, &around, &step);
        cairo_matrix_init_translate(&around, a[1], a[2]);
        cairo_matrix_multiply(&step, &step, &around);
      }
    } else if (name == "matrix" && a.size() == 6) {
      cairo_matrix_init(&step, a[0], a[1], a[2], a[3], a[4], a[5]);
    }
    cairo_matrix_multiply(&m, &step, &m);
    text.remove_prefix(close + 1);
  }
  const double linear[] = {m.xx, m.yx, m.xy, m.yy};
  for (double v : linear) {
    if (!std::isfinite(v) || std::fabs(v) > kMaxLinearScale) return false;
  }
  if (!std::isfinite(m.x0) || !std::isfinite(m.y0) || std::fabs(m.x0) > 1e7 || std::fabs(m.y0) > 1e7) return false;
  if (m.xx * m.yy - m.xy * m.yx == 0.0) return false;
  cairo_set_matrix(cr, &m);
  return true;
}

namespace {

// Where a path's pen stands: the current point, the start of the subpath (where Z returns) and the
// last control point of a cubic curve (which S reflects).
struct Pen {
  double cx = 0, cy = 0, sx = 0, sy = 0, lcx = 0, lcy = 0;
};

// The characters of path data, read past the blanks and commas between numbers and commands.
class PathReader {
 public:
  explicit PathReader(const char* text) : p_(text) {}
  // The next number; false when none is there or it is not finite.
  bool next(double& v) {
    p_ = skip_list_separators(p_);
    char* end = nullptr;
    v = qv::text::strtod_c_locale(p_, &end);
    if (end == p_ || !std::isfinite(v)) return false;
    p_ = end;
    return true;
  }
  // The next character that is not a separator (NUL at the end), left to be read.
  char peek() {
    p_ = skip_list_separators(p_);
    return *p_;
  }
  void step() { ++p_; }

 private:
  const char* p_;
};

// One segment of `command` (any but Z) with the numbers it takes; false when they are missing or
// the command is unknown, which ends the path. A moveto's further pairs are linetos.
bool trace_segment(cairo_t* cr, char& command, Pen& pen, PathReader& numbers) {
  const bool rel = command >= 'a' && command <= 'z';
  const double ox = rel ? pen.cx : 0.0, oy = rel ? pen.cy : 0.0;
  double v[7];
  switch (command) {
    case 'M': case 'm':
      if (!numbers.next(v[0]) || !numbers.next(v[1])) return false;
      pen.cx = ox + v[0];
      pen.cy = oy + v[1];
      cairo_move_to(cr, pen.cx, pen.cy);
      pen.sx = pen.cx;
      pen.sy = pen.cy;
      command = rel ? 'l' : 'L';
      break;
    case 'L': case 'l': case 'T': case 't':
      if (!numbers.next(v[0]) || !numbers.next(v[1])) return false;
      pen.cx = ox + v[0];
      pen.cy = oy + v[1];
      cairo_line_to(cr, pen.cx, pen.cy);
      break;
    case 'H': case 'h':
      if (!numbers.next(v[0])) return false;
      pen.cx = ox + v[0];
      cairo_line_to(cr, pen.cx, pen.cy);
      break;
    case 'V': case 'v':
      if (!numbers.next(v[0])) return false;
      pen.cy = oy + v[0];
      cairo_line_to(cr, pen.cx, pen.cy);
      break;
    case 'C': case 'c':
      for (int i = 0; i < 6; ++i) {
        if (!numbers.next(v[i])) return false;
      }
      cairo_curve_to(cr, ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]);
      pen.lcx = ox + v[2];
      pen.lcy = oy + v[3];
      pen.cx = ox + v[4];
      pen.cy = oy + v[5];
      break;
    case 'S': case 's':
      for (int i = 0; i < 4; ++i) {
        if (!numbers.next(v[i])) return false;
      }
      cairo_curve_to(cr, 2 * pen.cx - pen.lcx, 2 * pen.cy - pen.lcy, ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
      pen.lcx = ox + v[0];
      pen.lcy = oy + v[1];
      pen.cx = ox + v[2];
      pen.cy = oy + v[3];
      break;
    case 'Q': case 'q': {
      for (int i = 0; i < 4; ++i) {
        if (!numbers.next(v[i])) return false;
      }
      const double qx = ox + v[0], qy = oy + v[1], ex = ox + v[2], ey = oy + v[3];
      cairo_curve_to(cr, pen.cx + 2.0 / 3.0 * (qx - pen.cx), pen.cy + 2.0 / 3.0 * (qy - pen.cy),
                     ex + 2.0 / 3.0 * (qx - ex), ey + 2.0 / 3.0 * (qy - ey), ex, ey);
      pen.cx = ex;
      pen.cy = ey;
      break;
    }
    case 'A': case 'a':
      for (int i = 0; i < 7; ++i) {
        if (!numbers.next(v[i])) return false;
      }
      pen.cx = ox + v[5];
      pen.cy = oy + v[6];
      cairo_line_to(cr, pen.cx, pen.cy);
      break;
    default:
      return false;
  }
  return true;
}

}  // namespace

void trace_path(cairo_t* cr, std::string_view d) {
  const std::string s(d);
  PathReader numbers(s.c_str());
  char command = 0;
  Pen pen;
  while (true) {
    const char c = numbers.peek();
    if (c == '\0') break;
    if ((c >= 'A' && c <= 'Z' && c != 'E') || (c >= 'a' && c <= 'z' && c != 'e')) {
      command = c;
      numbers.step();
      if (command == 'Z' || command == 'z') {
        cairo_close_path(cr);
        pen.cx = pen.sx;
        pen.cy = pen.sy;
        continue;
      }
    } else if (command == 0) {
      return;
    }
    if (!trace_segment(cr, command, pen, numbers)) return;
  }
}

}  // namespace desk::svg_detail

// Every text of a figure is readable where the desktop draws it: measured with the advance widths of
// the embedded DejaVu faces (read here with FreeType, apart from the figure maker's own table), no
// text leaves the 520 x 340 canvas, tick labels of an axis neither overlap nor repeat, and symbols
// such as pH keep their case in titles and captions. The worked example of every capability is
// drawn, then plots made to be hard: near-flat sweeps, long notes, captions and legends.
//
// With QV_FIGURE_DUMP set to a folder, every figure is also rasterised light and dark into it as
// PAM images (ImageMagick's convert turns them into PNG) to be looked at.
#include <expat.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "compute/compute.hpp"
#include "data/data.hpp"
#include "figures/figures.hpp"
#include "fonts/fonts.hpp"
#include "real_model.hpp"

namespace desk {
namespace {

using test::still_clock;

// Both limits are inclusive in layout_faults: a text whose right edge lies exactly at 520 passes,
// one at 520.1 is a fault.
constexpr double kCanvasWidth = 520;
constexpr double kCanvasHeight = 340;

// ---------------------------------------------------------------------------------------------
// Advance widths of the embedded faces

class Faces {
 public:
  // A face whose bytes are absent or that FreeType refuses is left out of the map instead of
  // failing here. That shows up in ready(), which the tests that measure texts assert first, since
  // width() throws on a face that is not in the map.
  Faces() {
    FT_Init_FreeType(&library_);
    for (const char* name : {"sans", "bold", "mono"}) {
      std::optional<std::string_view> bytes = fonts::font_data(name);
      FT_Face face = nullptr;
      // FreeType reads from these bytes for as long as the face is open and makes no copy, so the
      // font data has to outlive the Faces object.
      if (bytes && FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(bytes->data()),
                                      static_cast<FT_Long>(bytes->size()), 0, &face) == 0) {
        faces_[name] = face;
      }
    }
  }
  // Faces go before the library: FT_Done_FreeType also discards the faces still open in it, so
  // closing them afterwards would touch freed memory.
  ~Faces() {
    for (auto& [name, face] : faces_) FT_Done_Face(face);
    FT_Done_FreeType(library_);
  }
  // A copy would hold the same FreeType handles and release them a second time.
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;

  // The 3 matches the names listed in the constructor; a face added there has to be counted here
  // too.
  bool ready() const { return faces_.size() == 3; }

  // Width of a UTF-8 text in user units, unhinted and unkerned, as the rasteriser sets it.
  double width(const std::string& face_name, double size, std::string_view text) const {
    FT_Face face = faces_.at(face_name);
    double units = 0;
    // The text is decoded by hand, one code point per round, with the lead byte giving the
    // sequence length n. For "×" (C3 97) n is 2, the lead byte keeps 3, and (3 << 6) | 0x17 gives
    // U+00D7.
    for (std::size_t i = 0; i < text.size();) {
      char32_t c = static_cast<unsigned char>(text[i]);
      std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      // Strips the length bits from the lead byte: the mask is 0x1F for two bytes, 0x0F for three
      // and 0x07 for four.
      if (n > 1) c &= (0xFF >> (n + 1));
      // The second bound stops a sequence cut off by the end of the text from being read past it.
      for (std::size_t k = 1; k < n && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
      i += n;
      FT_Fixed advance = 0;
      // FT_LOAD_NO_SCALE gives the advance in font design units, free of hinting and of any pixel
      // size, so one loaded face serves every font size. A character the face lacks has glyph
      // index 0 and is measured as the face's missing-glyph box.
      FT_Get_Advance(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE, &advance);
      units += static_cast<double>(advance);
    }
    // Design units become user units here: in a face of 2048 units per em, an advance of 1024 at
    // size 12 is 6 units wide.
    return units * size / face->units_per_EM;
  }

 private:
  FT_Library library_ = nullptr;
  std::map<std::string, FT_Face> faces_;
};

// Built on first use and shared by all tests of the program, so the fonts are opened once.
const Faces& faces() {
  static Faces f;
  return f;
}

// ---------------------------------------------------------------------------------------------
// The texts of a figure document, placed

struct PlacedText {
  std::string cls;
  std::string text;
  // The box in canvas units after anchoring and rotation. y grows downwards, so top is the smaller
  // number.
  double left = 0, right = 0, top = 0, bottom = 0;
  // Kept as written, without the rotation of a turned text. y_tick_values derives the grid line's
  // pixel from it, for tick texts that are not turned.
  double baseline = 0;  // the y attribute
  bool x_tick = false;  // a tick or category text under the plot
  bool y_tick = false;  // a tick text left of the plot
};

// What the expat callbacks share through the parser's user data. attrs and texts grow by one entry
// together at each opening text element, so the same index in both describes the same element.
struct Reading {
  std::string sheet;
  std::vector<std::map<std::string, std::string>> attrs;
  std::vector<std::string> texts;
  bool in_style = false;
  // A depth and not a flag, so characters inside a child element of a text still count as part of
  // that text.
  int in_text = 0;
};

// The declarations of each class in the document's style sheet.
std::map<std::string, std::map<std::string, std::string>> class_rules(const std::string& sheet) {
  // Maps class name to property to value. For ".a,.b{fill:red;x:1}" both "a" and "b" receive fill
  // and x.
  std::map<std::string, std::map<std::string, std::string>> rules;
  std::size_t at = 0;
  while (true) {
    const std::size_t open = sheet.find('{', at);
    const std::size_t close = sheet.find('}', open);
    // With no further brace pair the sheet is done; find() starting at npos returns npos too, so a
    // missing '{' ends the loop as well.
    if (open == std::string::npos || close == std::string::npos) break;
    std::string selectors = sheet.substr(at, open - at);
    const std::string body = sheet.substr(open + 1, close - open - 1);
    std::map<std::string, std::string> decls;
    std::size_t d = 0;
    while (d < body.size()) {
      std::size_t end = body.find(';', d);
      // The last declaration of a block may come without a semicolon, so the end of the body
      // closes it.
      if (end == std::string::npos) end = body.size();
      const std::string decl = body.substr(d, end - d);
      // The first colon splits name from value, and a piece without one, such as the empty piece
      // between two semicolons, is dropped. Nothing is trimmed, so spaces would become part of the
      // name or value.
      if (const std::size_t colon = decl.find(':'); colon != std::string::npos) {
        decls[decl.substr(0, colon)] = decl.substr(colon + 1);
      }
      d = end + 1;
    }
    std::size_t s = 0;
    while (s < selectors.size()) {
      std::size_t end = selectors.find(',', s);
      if (end == std::string::npos) end = selectors.size();
      std::string name = selectors.substr(s, end - s);
      // Only selectors that begin with a dot are kept, and the dot is removed so that the key
      // equals the class attribute's text. Element selectors are passed over.
      if (!name.empty() && name[0] == '.') {
        // Merges property by property: a later rule for the same class replaces the properties it
        // names and leaves the others, as the cascade does for rules of equal weight.
        for (const auto& [k, v] : decls) rules[name.substr(1)][k] = v;
      }
      s = end + 1;
    }
    at = close + 1;
  }
  return rules;
}

// The fallback stands for an absent key only. A value is read up to where its number ends, so
// "12px" gives 12, and a value that starts with no number gives 0.
double number(const std::map<std::string, std::string>& attrs, const std::string& key, double fallback = 0) {
  auto it = attrs.find(key);
  return it == attrs.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}

// Works in two passes: expat first collects the style sheet and every text element, then each text
// gets its style, its measured width and its box. The result keeps document order, which decides
// the order of the faults reported from it.
std::vector<PlacedText> placed_texts(const std::string& svg) {
  Reading r;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &r);
  // These lambdas capture nothing because expat takes plain function pointers; their state arrives
  // through the user data set just above.
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char** attrs) {
        auto* reading = static_cast<Reading*>(data);
        const std::string n = name;
        if (n == "style") reading->in_style = true;
        if (n == "text") {
          reading->in_text += 1;
          std::map<std::string, std::string> a;
          // Expat passes names and values alternately in one array that ends with a null pointer,
          // hence the step of two.
          for (int i = 0; attrs[i]; i += 2) a[attrs[i]] = attrs[i + 1];
          reading->attrs.push_back(std::move(a));
          reading->texts.emplace_back();
        }
      },
      [](void* data, const XML_Char* name) {
        auto* reading = static_cast<Reading*>(data);
        const std::string n = name;
        if (n == "style") reading->in_style = false;
        if (n == "text") reading->in_text -= 1;
      });
  // Expat may deliver one run of text in several pieces, for example around an entity or a line
  // break, so each piece is appended. Entities arrive decoded, so "&lt;" is measured as the one
  // character that is drawn.
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* s, int len) {
    auto* reading = static_cast<Reading*>(data);
    if (reading->in_style) reading->sheet.append(s, static_cast<std::size_t>(len));
    if (reading->in_text > 0) reading->texts.back().append(s, static_cast<std::size_t>(len));
  });
  // The 1 marks this as the final piece, so an element left open counts as an error. Everything
  // needed has been copied into the Reading by then, and the parser can be freed before the result
  // is checked.
  const bool ok = XML_Parse(parser, svg.data(), static_cast<int>(svg.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  EXPECT_TRUE(ok) << svg;
  // The sheet is evaluated after the whole document has been read, so it makes no difference
  // whether the style element stands before or after the texts.
  const auto rules = class_rules(r.sheet);
  std::vector<PlacedText> out;
  for (std::size_t i = 0; i < r.attrs.size(); ++i) {
    const auto& a = r.attrs[i];
    std::map<std::string, std::string> style = a;  // presentation attributes, then the class rule
    auto cls = a.find("class");
    if (cls != a.end()) {
      if (auto rule = rules.find(cls->second); rule != rules.end()) {
        // In SVG a style sheet rule wins over a presentation attribute of the same name, so the
        // rule's values overwrite those copied from the element.
        for (const auto& [k, v] : rule->second) style[k] = v;
      }
    }
    const std::string family = style.count("font-family") ? style["font-family"] : "";
    const bool mono = family.find("mono") != std::string::npos;
    const bool bold = number(style, "font-weight", 400) >= 600;
    const double size = number(style, "font-size", 12);
    PlacedText t;
    t.cls = cls == a.end() ? "" : cls->second;
    t.text = r.texts[i];
    // Monospace is tested before weight, so a bold monospace text is measured with the regular
    // mono face.
    const double w = faces().width(mono ? "mono" : bold ? "bold" : "sans", size, t.text);
    const std::string anchor = style.count("text-anchor") ? style["text-anchor"] : "start";
    double x = number(a, "x");
    const double y = number(a, "y");
    // x is the anchor point; the box needs the left edge. A text 30 wide at x = 90 starts at 75
    // when anchored in the middle and at 60 when anchored at its end.
    if (anchor == "middle") x -= w / 2;
    if (anchor == "end") x -= w;
    // The faces' capital height and descent, near enough for the edges.
    const double ascent = 0.76 * size;
    const double descent = 0.24 * size;
    t.baseline = y;
    t.left = x;
    t.right = x + w;
    t.top = y - ascent;
    t.bottom = y + descent;
    // For translate(16,161) and a middle-anchored text 100 wide at size 12 with no x or y, x is
    // -50 here, so the box runs from 111 to 211 in height and from 6.88 to 18.88 across. A box
    // taller than wide is how the later checks recognise the y caption.
    if (auto tr = a.find("transform"); tr != a.end()) {
      // translate(tx,ty) rotate(-90): text point (u, v) lands at (tx + v, ty - u).
      double tx = 0;
      double ty = 0;
      // A transform from which both offsets cannot be read fails the running test and is quoted in
      // the message, instead of being placed wrongly in silence.
      EXPECT_EQ(std::sscanf(tr->second.c_str(), "translate(%lf,%lf) rotate(-90)", &tx, &ty), 2) << tr->second;
      t.left = tx + y - ascent;
      t.right = tx + y + descent;
      t.top = ty - (x + w);
      t.bottom = ty - x;
    }
    // Ticks are recognised by the exact attribute text of their position, so "298.0" would not
    // match. If the figure maker moves its tick rows, these two lines must follow, or the tick
    // checks would find nothing to compare; HardPlotsFitAndTheirTicksDiffer notices that by
    // demanding at least two ticks on each axis.
    t.x_tick = t.cls == "qvp-t" && a.count("y") && a.at("y") == "298";
    t.y_tick = t.cls == "qvp-t" && anchor == "end" && a.count("x") && a.at("x") == "90";
    out.push_back(std::move(t));
  }
  return out;
}

// True when strtod consumes the whole string: "1e+05" passes, "2 NO2" does not. The empty string
// is refused first, because strtod would stop at its terminator and make it look like a number.
bool numeric_label(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return *end == '\0';
}

// What is wrong with the placing of a document's texts, one line per fault.
std::vector<std::string> layout_faults(const std::string& svg) {
  // Faults come in a fixed order: canvas edges, y ticks on the y caption, meeting texts, then the
  // ticks of the x axis and of the y axis, overlaps before repeats. TheCheckSeesFaults indexes
  // into this order.
  std::vector<std::string> faults;
  const std::vector<PlacedText> texts = placed_texts(svg);
  for (const PlacedText& t : texts) {
    if (t.left < 0 || t.right > kCanvasWidth || t.top < 0 || t.bottom > kCanvasHeight) {
      faults.push_back("outside the canvas: \"" + t.text + "\" spans x " + std::to_string(t.left) + ".." +
                       std::to_string(t.right) + ", y " + std::to_string(t.top) + ".." + std::to_string(t.bottom));
    }
  }
  // The y tick texts keep clear of the rotated y caption left of them.
  for (const PlacedText& caption : texts) {
    // Among the captions, only one whose box is taller than wide is taken as the rotated y
    // caption; the x caption is skipped here.
    if (caption.cls != "qvp-l" || caption.bottom - caption.top <= caption.right - caption.left) continue;
    for (const PlacedText& t : texts) {
      // Only the horizontal position is compared, so a tick text must stay right of the caption's
      // column even at a height the caption does not reach.
      if (t.y_tick && t.left < caption.right) faults.push_back("y tick label on the y caption: \"" + t.text + "\"");
    }
  }
  // No two texts meet: legends, notes, markers, captions and ticks each keep their own room.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const PlacedText& a = texts[i];
      const PlacedText& b = texts[j];
      // Two ticks of the same axis are left to the neighbour check, so one collision is not
      // reported twice. A tick against any other text is still compared here.
      if ((a.x_tick && b.x_tick) || (a.y_tick && b.y_tick)) continue;  // told apart below
      // The comparisons are strict, so boxes that merely touch do not count as meeting.
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
        faults.push_back("texts meet: \"" + a.text + "\" and \"" + b.text + "\"");
      }
    }
  }
  for (const bool x_axis : {true, false}) {
    std::vector<const PlacedText*> ticks;
    for (const PlacedText& t : texts) {
      if (x_axis ? t.x_tick : t.y_tick) ticks.push_back(&t);
    }
    // Document order need not be the order along the axis, and the overlap check compares
    // neighbours only.
    std::sort(ticks.begin(), ticks.end(), [&](const PlacedText* a, const PlacedText* b) {
      return x_axis ? a->left < b->left : a->top < b->top;
    });
    for (std::size_t i = 1; i < ticks.size(); ++i) {
      const bool overlap = x_axis ? ticks[i - 1]->right > ticks[i]->left : ticks[i - 1]->bottom > ticks[i]->top;
      if (overlap) faults.push_back("tick labels overlap: \"" + ticks[i - 1]->text + "\" and \"" + ticks[i]->text + "\"");
    }
    // An axis of numbers, offsets from the first one included, never writes one twice.
    const bool numeric = !ticks.empty() && std::all_of(ticks.begin(), ticks.end(), [](const PlacedText* t) {
      // The sign is removed so that "+0.002" is judged by its digits. One text that is no number
      // makes the axis one of categories, where equal names are allowed.
      return numeric_label(t->text[0] == '+' ? t->text.substr(1) : t->text);
    });
    std::set<std::string> seen;
    for (const PlacedText* t : ticks) {
      // Nothing is inserted on a category axis, as the test on numeric comes first.
      if (numeric && !seen.insert(t->text).second) faults.push_back("tick label repeated: \"" + t->text + "\"");
    }
  }
  return faults;
}

// ---------------------------------------------------------------------------------------------
// Reading the numbers a figure shows

// The power of ten of a caption's "×10⁶" (superscript digits and minus), when it has one.
std::optional<int> caption_power(std::string_view caption) {
  static constexpr std::string_view kTimesTen = "\u00d710";
  const std::size_t at = caption.find(kTimesTen);
  if (at == std::string_view::npos) return std::nullopt;
  // The glyphs differ in length: superscript 1, 2 and 3 take two bytes in UTF-8, the others three.
  // That is why the loop below steps by glyph.size().
  static const std::pair<std::string_view, int> kSuper[] = {
      {"\u2070", 0}, {"\u00b9", 1}, {"\u00b2", 2}, {"\u00b3", 3}, {"\u2074", 4},
      {"\u2075", 5}, {"\u2076", 6}, {"\u2077", 7}, {"\u2078", 8}, {"\u2079", 9}};
  std::string_view rest = caption.substr(at + kTimesTen.size());
  int sign = 1;
  if (rest.substr(0, 3) == "\u207b") {
    sign = -1;
    rest.remove_prefix(3);
  }
  int power = 0;
  bool any = false;
  // Repeats passes over the table until one matches nothing. A pass goes on after a match, so "¹²"
  // is read in a single pass, while "²¹" takes two: power becomes 2, then 21. With the minus sign
  // read above, "×10⁻¹²" gives -12.
  for (bool more = true; more;) {
    more = false;
    for (const auto& [glyph, digit] : kSuper) {
      if (rest.substr(0, glyph.size()) == glyph) {
        power = power * 10 + digit;
        rest.remove_prefix(glyph.size());
        more = any = true;
      }
    }
  }
  // "×10" with no superscript after it is not a power and must not be read as ten to the zero.
  if (!any) return std::nullopt;
  return sign * power;
}

// The base written once in a caption as "(..., B +)" or "(B +)": the value the tick offsets add to.
std::optional<double> caption_base(std::string_view caption) {
  // In "Energy (J, 3173.2 +)" the last three characters are the mark, and size() - 4 is the index
  // of the number's last digit. The backward search from there stops at the space before 3173.2,
  // so the text between is the base.
  if (caption.size() < 3 || caption.substr(caption.size() - 3) != " +)") return std::nullopt;
  const std::size_t open = caption.find_last_of("(, ", caption.size() - 4);
  if (open == std::string_view::npos) return std::nullopt;
  const std::string number(caption.substr(open + 1, caption.size() - 4 - open));
  // Guards against a caption that ends in the mark but has a word in front of it.
  if (!numeric_label(number)) return std::nullopt;
  return std::strtod(number.c_str(), nullptr);
}

// A plain text search for opening tags that begin with the given characters, so a start that ends
// inside the class name matches every class with that prefix. It depends on class being written as
// the first attribute.
std::vector<std::string> element_tags(const std::string& svg, std::string_view start) {
  std::vector<std::string> tags;
  for (std::size_t at = svg.find(start); at != std::string::npos; at = svg.find(start, at + 1)) {
    tags.push_back(svg.substr(at, svg.find('>', at) - at + 1));
  }
  return tags;
}

std::string attribute(const std::string& tag, const std::string& name) {
  // The leading space keeps a search for "y" from matching inside cy="...".
  const std::size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return {};
  // The 3 counts the space, the equals sign and the opening quote around the name.
  const std::size_t from = at + name.size() + 3;
  return tag.substr(from, tag.find('"', from) - from);
}

// The value each y tick stands for, bottom first, with the pixel of its grid line: plain numbers, numbers times the
// caption's power of ten, offsets from the caption's base, or a first value and offsets from it.
std::vector<std::pair<double, double>> y_tick_values(const std::vector<PlacedText>& texts) {
  std::string caption;
  for (const PlacedText& t : texts) {
    if (t.cls == "qvp-l" && t.bottom - t.top > t.right - t.left) caption = t.text;
  }
  std::vector<const PlacedText*> ticks;
  for (const PlacedText& t : texts) {
    if (t.y_tick) ticks.push_back(&t);
  }
  // y grows downwards, so sorting by falling top puts the lowest tick first. The offset rule below
  // needs that order, since offsets refer to the first plain value met.
  std::sort(ticks.begin(), ticks.end(), [](const PlacedText* a, const PlacedText* b) { return a->top > b->top; });
  // A caption without a power leaves the scale at 1. With "×10³" in the caption, a tick "2.5"
  // stands for 2500.
  const double scale = std::pow(10.0, caption_power(caption).value_or(0));
  const std::optional<double> written_base = caption_base(caption);
  std::vector<std::pair<double, double>> values;
  std::optional<double> first;
  for (const PlacedText* t : ticks) {
    const bool offset = t->text[0] == '+';
    const std::string digits = offset ? t->text.substr(1) : t->text;
    // One tick that is not a number empties the result, and callers then skip their checks on
    // values.
    if (!numeric_label(digits)) return {};
    double v = std::strtod(digits.c_str(), nullptr) * scale;
    // A written base is added to every tick, signed or not, and is not multiplied by the caption's
    // power: with base 3173.2, the tick "+0.002" stands for 3173.202.
    if (written_base) {
      v += *written_base;
    } else if (offset) {
      // An offset with no plain value below it has nothing to add to, so the axis counts as
      // unreadable.
      if (!first) return {};
      v += *first;
    } else if (!first) {
      first = v;
    }
    values.emplace_back(t->baseline - 5, v);  // a tick text sits 5 below its grid line
  }
  return values;
}

// What a reader would misread: y tick values out of order, ticks that place the marked answer
// elsewhere than its own text says, curves without a legend entry or entries that lost their
// index, notes and marker texts cut inside a value, bar value texts that run together, and a sweep
// over one entry of a list whose caption does not name the entry.
std::vector<std::string> reading_faults(const std::string& svg, const std::string& figure_caption) {
  std::vector<std::string> faults;
  const std::vector<PlacedText> texts = placed_texts(svg);
  const std::vector<std::pair<double, double>> ticks = y_tick_values(texts);
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    // Written as a negated comparison so that equal values and NaN are faults as well.
    if (!(ticks[i].second > ticks[i - 1].second)) {
      faults.push_back("y tick values out of order: " + std::to_string(ticks[i - 1].second) + " then " +
                       std::to_string(ticks[i].second));
    }
  }
  // The marked answer, read off the y ticks on a linear axis, is the value its text gives.
  const std::vector<std::string> markers = element_tags(svg, "<circle class=\"qvp-m\"");
  // The first two steps must agree to one part in a million, which allows for rounding in the
  // sums. Ticks at 1, 10 and 100 have steps of 9 and 90 and are taken as not linear, where the
  // interpolation below would be wrong.
  const bool linear = ticks.size() >= 3 && std::fabs((ticks[2].second - ticks[1].second) -
                                                     (ticks[1].second - ticks[0].second)) <=
                                               1e-6 * std::fabs(ticks[1].second - ticks[0].second);
  if (markers.size() == 1 && linear) {
    const double cy = std::strtod(attribute(markers[0], "cy").c_str(), nullptr);
    for (const PlacedText& t : texts) {
      const std::size_t eq = t.text.find(" = ");
      const std::size_t at = t.text.find(" at ");
      // Only a marker text of the form "name = value at ..." is used. From "P = 2.5 at V = 3" the
      // piece between the two finds is "2.5".
      if (t.cls != "qvp-mt" || eq == std::string::npos || at == std::string::npos || at < eq) continue;
      const std::string said = t.text.substr(eq + 3, at - eq - 3);
      if (!numeric_label(said)) continue;
      const double value = std::strtod(said.c_str(), nullptr);
      const auto& [p0, v0] = ticks.front();
      const auto& [p1, v1] = ticks.back();
      // Straight-line reading between the lowest and the highest tick. With 0 at pixel 300 and 10
      // at pixel 100, a marker at 150 reads as 7.5.
      const double read = v0 + (cy - p0) * (v1 - v0) / (p1 - p0);
      const double step = std::fabs(ticks[1].second - ticks[0].second);
      // The first term allows for rounding in the written value, the second for rounding of pixels
      // and ticks. An answer of 2000 on steps of 500 may be off by 1.2 + 10 = 11.2.
      if (std::fabs(read - value) > 6e-4 * std::fabs(value) + 0.02 * step) {
        faults.push_back("the y ticks place the answer " + said + " at " + std::to_string(read));
      }
    }
  }
  // Every curve has a legend entry, and no entry lost its end.
  std::set<std::string> curves;
  // Collected as a set of classes, so several path elements of the same class count as one curve.
  for (const std::string& tag : element_tags(svg, "<path class=\"qvp-c")) curves.insert(attribute(tag, "class"));
  std::size_t entries = 0;
  // Bars and legend swatches share the class prefix; a rectangle counts as a legend entry when its
  // y is written exactly as 28.
  for (const std::string& tag : element_tags(svg, "<rect class=\"qvp-b")) entries += attribute(tag, "y") == "28";
  // A single curve needs no legend, and beyond four curves four entries are enough.
  if (curves.size() >= 2 && entries < std::min<std::size_t>(curves.size(), 4)) {
    faults.push_back(std::to_string(curves.size()) + " curves and " + std::to_string(entries) + " legend entries");
  }
  for (const PlacedText& t : texts) {
    const bool cut_end = t.text.size() > 3 && t.text.substr(t.text.size() - 3) == "...";
    if (t.cls == "qvp-lt" && cut_end) faults.push_back("legend entry cut at its end: \"" + t.text + "\"");
    const std::size_t dots = t.text.find("...");
    // What stands before the dots decides: "0.38..." is cut inside a value and is a fault, while
    // "[0.1102, ..." ends after a whole one and passes. The cast is needed because isalnum is
    // undefined for negative char values, which bytes of UTF-8 text can be.
    if (t.cls == "qvp-mt" && dots != std::string::npos && dots > 0 &&
        (std::isalnum(static_cast<unsigned char>(t.text[dots - 1])) || t.text[dots - 1] == '.')) {
      faults.push_back("note cut inside a value: \"" + t.text + "\"");
    }
  }
  std::vector<const PlacedText*> bar_texts;
  for (const PlacedText& t : texts) {
    if (t.cls == "qvp-bt") bar_texts.push_back(&t);
  }
  for (std::size_t i = 0; i < bar_texts.size(); ++i) {
    for (std::size_t j = i + 1; j < bar_texts.size(); ++j) {
      const PlacedText& a = *bar_texts[i];
      const PlacedText& b = *bar_texts[j];
      // This is the box test of layout_faults limited to bar value texts, so a test that runs both
      // checks reports such a collision under both messages.
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
        faults.push_back("bar value texts run together: \"" + a.text + "\" and \"" + b.text + "\"");
      }
    }
  }
  // "as moles[4] runs from": the x caption names entry 4.
  const std::size_t runs = figure_caption.find("] runs from");
  // The search runs backwards from the closing bracket to its opening one, so earlier brackets in
  // the caption do not matter. In "as moles[4] runs from" the text between them is "4".
  const std::size_t open = runs == std::string::npos ? runs : figure_caption.rfind('[', runs);
  if (open != std::string::npos) {
    const std::string index = figure_caption.substr(open + 1, runs - open - 1);
    bool named = false;
    for (const PlacedText& t : texts) {
      // The x caption is the one wider than tall.
      if (t.cls == "qvp-l" && t.bottom - t.top < t.right - t.left) {
        named = named || t.text.find("entry " + index) != std::string::npos;
      }
    }
    // An index with a comma, as in "[1,2]", names more than one position and is not looked for.
    if (index.find(',') == std::string::npos && !named) faults.push_back("x caption does not name entry " + index);
  }
  return faults;
}

// A symbol written with a capital it does not have: "PH", "PKa", "Ln K", ...
std::optional<std::string> miscased_symbol(std::string_view text) {
  // Compared with case against whole words, so "pH" passes, and so does "PHOSPHATE" although it
  // begins with "PH".
  static constexpr std::string_view kWrong[] = {"PH", "POH", "PKa", "PKb", "PKw", "Ln", "Log"};
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && !std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t j = i;
    while (j < text.size() && std::isalnum(static_cast<unsigned char>(text[j]))) ++j;
    const std::string_view word = text.substr(i, j - i);
    for (std::string_view w : kWrong) {
      if (word == w) return std::string(word);
    }
    i = j;
  }
  return std::nullopt;
}

// Does nothing unless the variable is set, so ordinary test runs write no files. The folder must
// exist already: the streams do not create it, and a file that cannot be opened is passed over
// without a failure.
void dump(const std::string& name, const std::string& svg) {
  const char* folder = std::getenv("QV_FIGURE_DUMP");
  if (folder == nullptr) return;
  for (const bool dark : {false, true}) {
    std::optional<FigureImage> image = render_figure_svg(svg, dark, 1.0f);
    if (!image) continue;
    std::ofstream out(std::string(folder) + "/" + name + (dark ? "-dark" : "-light") + ".pam", std::ios::binary);
    // A PAM header in text, followed directly by the raw bytes: four channels of eight bits for
    // each pixel. The stream is opened as binary so that no byte is altered as a line ending.
    out << "P7\nWIDTH " << image->width << "\nHEIGHT " << image->height
        << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    out.write(reinterpret_cast<const char*>(image->pixels.data()), static_cast<std::streamsize>(image->pixels.size()));
  }
  std::ofstream(std::string(folder) + "/" + name + ".svg") << svg;
}

// ---------------------------------------------------------------------------------------------

// A document with the given body, wrapped as the figure maker wraps every figure.
std::string document(std::string body) {
  std::vector<qv::figures::Figure> figures;
  // Going through the real wrapper gives hand-written bodies the figure maker's own style sheet,
  // from which placed_texts takes font sizes and families.
  qv::figures::wrap_svg_figure("", "case", figures, qv::figures::FigureDraft{"t", std::move(body), "d"});
  return figures.front().svg;
}

TEST(FigureTexts, TheCheckSeesFaults) {
  ASSERT_TRUE(faces().ready());
  // "0.0035" centred at the plot's right end crosses the canvas edge by 5.3 units; the two
  // labels at 300 and 340 overlap; "2" is written twice; the rotated caption runs off the top.
  const std::string body =
      R"(<text class="qvp-t" x="504.0" y="298" text-anchor="middle">0.0035</text>)"
      R"(<text class="qvp-t" x="300.0" y="298" text-anchor="middle">-1.6e+05</text>)"
      R"(<text class="qvp-t" x="340.0" y="298" text-anchor="middle">-1.4e+05</text>)"
      R"(<text class="qvp-t" x="90" y="100.0" text-anchor="end">2</text>)"
      R"(<text class="qvp-t" x="90" y="200.0" text-anchor="end">2</text>)"
      R"~(<text class="qvp-l" transform="translate(16,161.0) rotate(-90)" text-anchor="middle">)~" +
      std::string(40, 'W') + "</text>";
  const std::vector<std::string> faults = layout_faults(document(body));
  // The exact count matters as much as the messages: it shows that each planted fault is reported
  // once and that no other check fires on this body.
  ASSERT_EQ(faults.size(), 4u) << ::testing::PrintToString(faults);
  EXPECT_NE(faults[0].find("0.0035"), std::string::npos);
  EXPECT_NE(faults[1].find("WWW"), std::string::npos);
  EXPECT_NE(faults[2].find("overlap"), std::string::npos);
  EXPECT_NE(faults[3].find("repeated: \"2\""), std::string::npos);
  // A legend text reaching left over the top tick text, as four long labels did.
  const std::vector<std::string> legend_faults = layout_faults(document(
      R"(<text class="qvp-t" x="90" y="49.0" text-anchor="end">1e+05</text>)"
      R"(<text class="qvp-lt" x="60.0" y="37">partial_p..[1]</text>)"));
  ASSERT_EQ(legend_faults.size(), 1u) << ::testing::PrintToString(legend_faults);
  EXPECT_NE(legend_faults[0].find("texts meet: \"1e+05\" and \"partial_p..[1]\""), std::string::npos);
  EXPECT_EQ(miscased_symbol("PH of the buffer as PKa varies"), "PH");
  EXPECT_EQ(miscased_symbol("Ln K as T varies"), "Ln");
  EXPECT_EQ(miscased_symbol("pH and pKa, ln K, PHOSPHATE"), std::nullopt);
}

TEST(FigureTexts, WorkedExamplesOfEveryCapabilityFitAndRead) {
  ASSERT_TRUE(faces().ready());
  std::size_t capabilities = 0;
  std::size_t with_figures = 0;
  for (const ComputableModel& entry : computable_models()) {
    for (const CatalogueRow& cap : model_rows(catalogue(), entry.id)) {
      ++capabilities;
      // Each capability's form is solved as it is handed out, with no field changed.
      std::optional<CapabilityForm> form = capability_form_spec(cap.id);
      ASSERT_TRUE(form) << cap.id;
      ComputeReply reply = compute_answer(entry, *form);
      // An example that does not solve is skipped here without a failure; the lower bound on
      // with_figures at the end keeps that from emptying the test.
      if (!reply.solved) continue;
      std::vector<DrawnFigure> figures =
          make_figures(engine_figure_maker(still_clock), entry.model, reply.request_json, false, 1.0f);
      if (!figures.empty()) ++with_figures;
      // One set per capability: two capabilities may share a title, two figures of one answer may
      // not.
      std::set<std::string> titles;
      for (const DrawnFigure& f : figures) {
        SCOPED_TRACE(cap.id + " / " + f.slug + " / " + f.title);
        dump(f.slug, f.svg);
        for (const std::string& fault : layout_faults(f.svg)) ADD_FAILURE() << fault;
        for (const std::string& fault : reading_faults(f.svg, f.caption)) ADD_FAILURE() << fault;
        EXPECT_TRUE(titles.insert(f.title).second) << "two figures titled " << f.title;
        EXPECT_EQ(miscased_symbol(f.title), std::nullopt);
        EXPECT_EQ(miscased_symbol(f.caption), std::nullopt);
        for (const PlacedText& t : placed_texts(f.svg)) {
          if (t.cls == "qvp-l") {
            EXPECT_EQ(miscased_symbol(t.text), std::nullopt) << t.text;
          }
        }
        EXPECT_EQ(f.caption.find("your the "), std::string::npos) << f.caption;
        for (const PlacedText& t : placed_texts(f.svg)) {
          // A unit written twice in a row, as in "(K) (K)", appears when both the label and the
          // code that adds the unit supply it.
          for (std::string_view unit : {"(K)", "(g)", "(mol)", "(L)", "(mol/L)", "(J/mol)", "(kJ/mol)", "(atm)"}) {
            const std::string twice = std::string(unit) + " " + std::string(unit);
            EXPECT_EQ(t.text.find(twice), std::string::npos) << t.text;
          }
        }
      }
    }
  }
  // The loop's own count is held against the catalogue's total, so a row that belongs to no
  // computable model shows up as a difference.
  EXPECT_EQ(capabilities, catalogue_totals(catalogue()).second);
  // A fixed floor in addition to the comparison above, which would still hold if the catalogue and
  // the loop shrank together.
  EXPECT_GE(capabilities, 103u);
  EXPECT_GE(with_figures, capabilities / 2);
}

// Inputs people type with large numbers: the glucose combustion energy, pressures in Pa, formulas
// of many elements, the gases of air; each value as the user writes it, with its unit.
struct RealisticCase {
  const char* id;
  // An empty unit is for inputs without one, such as formulas, equations and plain numbers.
  std::vector<std::array<const char*, 3>> values;  // input, value, unit
};

const std::vector<RealisticCase>& realistic_cases() {
  static const std::vector<RealisticCase> cases = {
      {"delta_g_nonstandard", {{"dG0", "-2870", "kJ/mol"}, {"T", "298", "K"}, {"Q", "100", ""}}},
      {"delta_g_nonstandard", {{"dG0", "-2870000", "J/mol"}, {"T", "310", "K"}, {"Q", "0.001", ""}}},
      {"delta_g_nonstandard", {{"dG0", "-2880", "kJ/mol"}, {"T", "37", "°C"}, {"Q", "1e6", ""}}},
      {"gibbs_free_energy", {{"dH", "-2808", "kJ/mol"}, {"dS", "5", "J/(mol*K)"}, {"T", "298", "K"}}},
      {"gibbs_free_energy", {{"dH", "-890.4", "kJ/mol"}, {"dS", "-242.8", "J/(mol*K)"}, {"T", "298", "K"}}},
      {"gibbs_free_energy", {{"dH", "-33000", "kJ/mol"}, {"dS", "5", "J/(mol*K)"}, {"T", "298", "K"}}},
      {"gibbs_free_energy", {{"dH", "-5471", "kJ/mol"}, {"dS", "-750", "J/(mol*K)"}, {"T", "298.15", "K"}}},
      {"k_from_delta_g", {{"dG", "-2870", "kJ/mol"}, {"T", "298", "K"}}},
      {"heat_from_reaction_mass", {{"formula", "C6H12O6", ""}, {"m", "180", "g"}, {"dH", "-2803", "kJ/mol"}}},
      {"raoult_vapor_pressure",
       {{"formula_solute", "C12H22O11", ""}, {"m_solute", "0.05", "kg"}, {"formula_solvent", "H2O", ""},
        {"m_solvent", "0.5", "kg"}, {"P0", "101325", "Pa"}}},
      {"raoult_vapor_pressure",
       {{"formula_solute", "C6H12O6", ""}, {"m_solute", "90", "g"}, {"formula_solvent", "H2O", ""},
        {"m_solvent", "1", "kg"}, {"P0", "101325", "Pa"}}},
      {"boyle_final_pressure", {{"P1", "101325", "Pa"}, {"V1", "22.4", "L"}, {"V2", "1", "L"}}},
      {"combined_gas_final_pressure",
       {{"P1", "101325", "Pa"}, {"V1", "22.4", "L"}, {"T1", "273.15", "K"}, {"V2", "0.5", "L"}, {"T2", "600", "K"}}},
      {"ideal_gas_moles", {{"P", "101325", "Pa"}, {"V", "22.414", "L"}, {"T", "273.15", "K"}}},
      {"ideal_gas_volume", {{"n", "1000", "mol"}, {"P", "20265000", "Pa"}, {"T", "298", "K"}}},
      {"partial_pressure", {{"x", "0.7808", ""}, {"P_total", "101325", "Pa"}}},
      {"gas_density", {{"formula", "CO2", ""}, {"P", "20265000", "Pa"}, {"T", "310", "K"}}},
      {"clausius_clapeyron_pressure", {{"P1", "101325", "Pa"}, {"T1", "373.15", "K"}, {"T2", "393.15", "K"}, {"dH", "40.7", "kJ/mol"}}},
      {"dalton_mixture", {{"moles", "78, 21, 0.93, 0.04", ""}, {"P_total", "101325", "Pa"}}},
      {"dalton_mixture", {{"moles", "78.08, 20.95, 0.934, 0.0417", ""}, {"P_total", "1", "atm"}}},
      {"dalton_mixture", {{"moles", "7.5, 2.5, 1500", ""}, {"P_total", "200", "atm"}}},
      {"vant_hoff_k2", {{"K1", "1.8e-05", ""}, {"T1", "298", "K"}, {"T2", "350", "K"}, {"dH", "0.001", "J/mol"}}},
      {"vant_hoff_k2", {{"K1", "6e5", ""}, {"T1", "298", "K"}, {"T2", "700", "K"}, {"dH", "-92.2", "kJ/mol"}}},
      {"mass_percent", {{"formula", "NaKMgCaFeCuZnAlSiPSClBrIF", ""}, {"element", "sodium", ""}}},
      {"mass_percent", {{"formula", "C6H12O6", ""}, {"element", "carbon", ""}}},
      {"mass_percent", {{"formula", "KAl(SO4)2(H2O)12", ""}, {"element", "oxygen", ""}}},
      {"molar_mass", {{"formula", "NaKMgCaFeCuZnAlSiPSClBrIF", ""}}},
      {"balance_equation", {{"equation", "C6H12O6 + O2 -> CO2 + H2O", ""}}},
      {"balance_equation", {{"equation", "C8H18 + O2 -> CO2 + H2O", ""}}},
      {"theoretical_yield",
       {{"equation", "C6H12O6 + O2 -> CO2 + H2O", ""}, {"reactant", "C6H12O6", ""}, {"m", "180", "g"}, {"product", "CO2", ""}}},
      {"theoretical_yield",
       {{"equation", "Fe2O3 + CO -> Fe + CO2", ""}, {"reactant", "Fe2O3", ""}, {"m", "1000", "kg"}, {"product", "Fe", ""}}},
      {"equilibrium_ice", {{"equation", "N2 + 3 H2 ⇌ 2 NH3", ""}, {"initial", "1, 3, 0", ""}, {"K", "6e5", ""}}},
      {"equilibrium_ice", {{"equation", "H2 + I2 ⇌ 2 HI", ""}, {"initial", "0.5, 0.5, 0", ""}, {"K", "50", ""}}},
      {"equilibrium_ice", {{"equation", "N2O4 ⇌ 2 NO2", ""}, {"initial", "0.1, 0", ""}, {"K", "0.0046", ""}}},
      {"reaction_enthalpy_from_formation",
       {{"equation", "C6H12O6 + 6 O2 -> 6 CO2 + 6 H2O", ""}, {"values", "-1273.3, 0, -393.5, -285.8", ""}}},
  };
  return cases;
}

// Starts from the capability's own form and overwrites the rows the case names; rows it does not
// name keep the form's values.
CapabilityForm realistic_form(const RealisticCase& c) {
  std::optional<CapabilityForm> form = capability_form_spec(c.id);
  // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void. The
  // explicit return below stops the use of an empty optional.
  EXPECT_TRUE(form) << c.id;
  if (!form) return {};
  for (const auto& [input, value, unit] : c.values) {
    bool found = false;
    for (FormRow& row : form->rows) {
      if (row.key != input) continue;
      row.value = value;
      row.unit = unit;
      found = true;
    }
    // Without this a misspelt input would go unnoticed, and the test would check the form's
    // original value instead of the intended one.
    EXPECT_TRUE(found) << c.id << " has no input " << input;
  }
  return *form;
}

TEST(FigureTexts, RealisticLargeNumbersReadRight) {
  ASSERT_TRUE(faces().ready());
  std::size_t figures_seen = 0;
  std::size_t case_index = 0;
  for (const RealisticCase& c : realistic_cases()) {
    ++case_index;
    ComputeReply reply = compute_answer(chemistry_entry(), realistic_form(c));
    // A failed solve is recorded and the loop goes on, so one bad case does not hide the others.
    EXPECT_TRUE(reply.solved) << c.id << ": " << reply.message;
    if (!reply.solved) continue;
    const std::vector<DrawnFigure> figures =
        make_figures(engine_figure_maker(still_clock), chemistry_entry().model, reply.request_json, false, 1.0f);
    for (const DrawnFigure& f : figures) {
      ++figures_seen;
      SCOPED_TRACE(reply.request_json + " / " + f.slug + " / " + f.title);
      // Several cases share a capability, so the case number keeps their dumped files from
      // overwriting each other.
      dump("real-" + std::to_string(case_index) + "-" + f.slug, f.svg);
      for (const std::string& fault : layout_faults(f.svg)) ADD_FAILURE() << fault;
      for (const std::string& fault : reading_faults(f.svg, f.caption)) ADD_FAILURE() << fault;
    }
  }
  // An average of one figure per case, not a guarantee for each: a case may draw none if others
  // draw more.
  EXPECT_GE(figures_seen, realistic_cases().size());
}

// An axis caption cut to its room keeps its unit: the ICE table's equilibrium concentrations in
// mol/L as Dalton's partial pressures in Pa.
TEST(FigureTexts, ShortenedCaptionsKeepTheirUnit) {
  const RealisticCase cases[] = {
      {"equilibrium_ice", {{"equation", "N2O4 ⇌ 2 NO2", ""}, {"initial", "0.1, 0", ""}, {"K", "0.0046", ""}}},
      {"dalton_mixture", {{"moles", "2.0, 1.0, 0.5, 0.25", ""}, {"P_total", "354638", "Pa"}}},
  };
  for (const RealisticCase& c : cases) {
    SCOPED_TRACE(c.id);
    ComputeReply reply = compute_answer(chemistry_entry(), realistic_form(c));
    ASSERT_TRUE(reply.solved) << reply.message;
    // Counts the captions that really were shortened. Without the check at the end, a change that
    // stops shortening them would leave this test passing with nothing examined.
    std::size_t shortened = 0;
    for (const DrawnFigure& f :
         make_figures(engine_figure_maker(still_clock), chemistry_entry().model, reply.request_json, false, 1.0f)) {
      for (const PlacedText& t : placed_texts(f.svg)) {
        if (t.cls != "qvp-l" || t.text.find("...") == std::string::npos) continue;
        ++shortened;
        // Since the text contains the dots and must end with the unit, the cut has to fall before
        // the unit. The std::string makes the comparison one of characters; two char pointers
        // would be compared by address.
        EXPECT_TRUE(t.text.ends_with(c.id == std::string("dalton_mixture") ? " (Pa)" : " (mol/L)")) << f.slug << ": " << t.text;
      }
    }
    EXPECT_GE(shortened, 1u);
  }
}

// The ICE answer's figures name one unit: the sweep over an initial concentration, typed as plain
// numbers, is captioned in mol/L as the bar chart of the equilibrium concentrations is.
TEST(FigureTexts, IceFiguresNameOneUnit) {
  const RealisticCase c{"equilibrium_ice", {{"equation", "H2 + I2 ⇌ 2 HI", ""}, {"initial", "0.5, 0.5, 0", ""}, {"K", "50", ""}}};
  ComputeReply reply = compute_answer(chemistry_entry(), realistic_form(c));
  ASSERT_TRUE(reply.solved) << reply.message;
  // Both counters guard against a vacuous pass: if the captions were reworded, no text would start
  // with the expected words and none of the checks inside the loop would run.
  std::size_t initial = 0;
  std::size_t equilibrium = 0;
  for (const DrawnFigure& f :
       make_figures(engine_figure_maker(still_clock), chemistry_entry().model, reply.request_json, false, 1.0f)) {
    for (const PlacedText& t : placed_texts(f.svg)) {
      if (t.cls != "qvp-l") continue;
      if (t.text.starts_with("Initial")) {
        ++initial;
        EXPECT_NE(t.text.find(", entry "), std::string::npos) << f.slug << ": " << t.text;
        EXPECT_TRUE(t.text.ends_with(" (mol/L)")) << f.slug << ": " << t.text;
        // The figure's caption has to carry the same unit in its sentence about the swept range,
        // not just the axis.
        EXPECT_NE(f.caption.find(" mol/L, every other input"), std::string::npos) << f.caption;
      } else if (t.text.starts_with("Equilibrium")) {
        ++equilibrium;
        EXPECT_TRUE(t.text.ends_with(" (mol/L)")) << f.slug << ": " << t.text;
      }
    }
  }
  EXPECT_GE(initial, 1u);
  EXPECT_GE(equilibrium, 1u);
}

std::string plot_document(const qv::figures::LinePlot& plot) { return document(qv::figures::draw_line_plot(plot)); }

// Gives n evenly spaced points on a straight line with both ends included; n must be at least 2,
// since the step divides by n - 1. The x range is set on the plot, while no y range is set here.
qv::figures::LinePlot line(double x0, double x1, double y0, double y1, std::size_t n = 9) {
  qv::figures::LinePlot plot;
  qv::figures::PlotSeries s;
  s.label = "y";
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(n - 1);
    s.points.push_back(qv::figures::PlotXY{x0 + t * (x1 - x0), y0 + t * (y1 - y0)});
  }
  plot.series.push_back(std::move(s));
  plot.x_min = x0;
  plot.x_max = x1;
  plot.x_label = "Temperature (K)";
  plot.y_label = "Energy (J)";
  return plot;
}

// Each case strains a different part of the tick and caption layout, and all go through the same
// check.
TEST(FigureTexts, HardPlotsFitAndTheirTicksDiffer) {
  ASSERT_TRUE(faces().ready());
  struct Case {
    const char* name;
    qv::figures::LinePlot plot;
    // Tick texts of ten characters (a sign and a three-digit exponent) cannot keep clear of the
    // y caption; they still fit the canvas.
    bool extreme = false;
  };
  std::vector<Case> cases;
  cases.push_back({"near-flat", line(0, 10, 3173.2, 3173.21)});
  // The whole rise is about 3.2e-7 on 3173.2, so ticks written in full with few digits would all
  // read the same.
  cases.push_back({"flatter", line(0, 10, 3173.2, 3173.2 * (1 + 1e-10))});
  cases.push_back({"flat-x", line(1000.0001, 1000.0002, 1, 2)});
  cases.push_back({"wide-ticks", line(-170000, -95000, 1, 2)});
  cases.push_back({"small-ticks", line(0.0001, 0.00012, 0.0001, 0.00012)});
  cases.push_back({"end-tick", line(0, 0.0035, 1.2e-5, 1.23456e-5)});
  cases.push_back({"extreme", line(0, 0.0035, -1.23456e-300, -1.2e-300), true});
  cases.push_back({"negative-small", line(0, 1, -1.23456e-5, -1.2e-5), true});
  // The spans, 2e305 and 6e300, stay below the largest double of about 1.8e308, so the differences
  // taken in line() remain finite.
  cases.push_back({"huge", line(-1e305, 1e305, -3e300, 3e300)});
  cases.push_back({"log", line(1e-12, 1e12, 1e-300, 1e300)});
  // Set on the copy already in the vector, so it must follow directly after that push_back. The
  // points are evenly spaced in x, so on the log axis all but the first crowd together near the
  // right end.
  cases.back().plot.log_x = true;
  qv::figures::LinePlot long_texts = line(0, 1, 0, 1);
  long_texts.note = "x = 0.3898;  equilibrium = [0.1102, 0.1102, 0.3898, 0.3898] mol/L";
  long_texts.x_label = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW (mol/L)";
  long_texts.y_label = "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM";
  // Adds four copies of the first series under new names, five in total, which is more curves than
  // the four legend entries reading_faults asks for.
  for (const char* label : {"WWWWWWWWWWWWWWWWWWWWWWWW", "second series label here", "a third one, long", "and a fourth"}) {
    qv::figures::PlotSeries s = long_texts.series.front();
    s.label = label;
    long_texts.series.push_back(std::move(s));
  }
  // The marker sits on the last point, at the top right of the data, where a long text has the
  // least room beside it.
  long_texts.marker = qv::figures::PlotXY{1, 1};
  long_texts.marker_label = "the longest marker text that one can write";
  cases.push_back({"long-texts", long_texts});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string svg = plot_document(c.plot);
    dump(std::string("case-") + c.name, svg);
    for (const std::string& fault : layout_faults(svg)) {
      // For the extreme cases only the y caption fault is forgiven, recognised by the wording
      // layout_faults gives it; changing that message means changing this search. All other faults
      // still fail.
      if (!c.extreme || fault.find("on the y caption") == std::string::npos) ADD_FAILURE() << fault;
    }
    std::size_t x_ticks = 0;
    std::size_t y_ticks = 0;
    for (const PlacedText& t : placed_texts(svg)) {
      x_ticks += t.x_tick;
      y_ticks += t.y_tick;
    }
    // With fewer than two ticks an axis cannot be read, and the overlap and repeat checks would
    // pass for want of anything to compare.
    EXPECT_GE(x_ticks, 2u);
    EXPECT_GE(y_ticks, 2u);
  }
}

TEST(FigureTexts, BarChartsKeepLabelsApartAndTheUsersBarVisible) {
  ASSERT_TRUE(faces().ready());
  std::vector<std::string> categories;
  qv::figures::BarSeries series{"s", {}};
  for (int i = 0; i < 11; ++i) {
    categories.push_back("category number " + std::to_string(i));
    // One bar of 0.5 stands among ten between 4000 and 4100. Drawn to scale, it would be under
    // 0.05 units high even if the bars used the canvas's full 340.
    series.values.push_back(i == 3 ? 0.5 : 4000.0 + 10 * i);
  }
  // The 3 is the index of the small bar, the one that has to stay visible.
  const std::string body = qv::figures::draw_bars_one_series(categories, series, 3, "", "Solubility (mol/L)",
                                                             "s = 0.0005 mol/L;  Ksp = 1.8e-10");
  const std::string svg = document(body);
  dump("case-bars", svg);
  for (const std::string& fault : layout_faults(svg)) ADD_FAILURE() << fault;
  // The closing quote is part of the search, so a rectangle whose class merely begins with qvp-b
  // is not taken.
  const std::size_t at = body.find("<rect class=\"qvp-b\"");
  ASSERT_NE(at, std::string::npos);
  const std::size_t h = body.find("height=\"", at);
  // The 8 skips the characters of height=" so that strtod starts at the number. At least 3 units
  // are asked for, far more than the bar's true proportion would give.
  EXPECT_GE(std::strtod(body.c_str() + h + 8, nullptr), 3.0) << body.substr(at, 120);
}

}  // namespace
}  // namespace desk

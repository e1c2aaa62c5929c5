// The figure document: one self-contained SVG of 520 x 340 with its style sheet, an accessible
// title and description, and ids made from the capability key and the figure's place in the list.
#include <cstdio>

#include "figures/figures.hpp"
#include "figures/svg_write_internal.hpp"

namespace qv::figures {

namespace {

struct StyleRule {
  std::string_view selector;
  std::string_view declarations;
};

// The one style sheet; its three grey texts (#85828f, #7f7c8a, #8a8794) are the ones a dark theme
// rewrites, so a body that writes a grey itself spells it exactly so.
constexpr StyleRule kStyleRules[] = {
    {".qvp-g", "stroke:#8a879455;stroke-width:1"},
    {".qvp-f", "fill:none;stroke:#8a8794"},
    {".qvp-t", "fill:#85828f;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px"},
    {".qvp-l", "fill:#7f7c8a;font-size:15px;font-weight:600"},
    {".qvp-c", "fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round"},
    {".qvp-c2,.qvp-c3,.qvp-c4", "fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round"},
    {".qvp-c2", "stroke:#18a874"},
    {".qvp-c3", "stroke:#7a5cf0"},
    {".qvp-c4", "stroke:#8a8794;stroke-width:1.8"},
    {".qvp-m", "fill:#18a874;stroke:#8a8794;stroke-width:1"},
    {".qvp-mt", "fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;font-weight:600"},
    {".qvp-d", "fill:#e0306f"},
    {".qvp-d2", "fill:#18a874"},
    {".qvp-d3", "fill:#7a5cf0"},
    {".qvp-d4", "fill:#8a8794"},
    {".qvp-b", "fill:#e0306f99"},
    {".qvp-b2", "fill:#18a87499"},
    {".qvp-b3", "fill:#7a5cf099"},
    {".qvp-b4", "fill:#8a879473"},
    {".qvp-s", "fill:#e0306f40"},
    {".qvp-s2", "fill:#18a87440"},
    {".qvp-s3", "fill:#7a5cf040"},
    {".qvp-s4", "fill:#8a879440"},
    {".qvp-bt", "fill:#7f7c8a;font-size:13px;font-weight:600"},
    {".qvp-lt", "fill:#7f7c8a;font-size:13px"},
    {".qvp-lg", "fill:#ffffff;stroke:#8a879455"},
    {".qvp-k", "fill:none;stroke:#8a8794;stroke-width:2"},
    {".qvp-vt", "fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:13px"},
    {".qvp-hp", "fill:#e0306f"},
    {".qvp-hn", "fill:#7a5cf0"},
    {".qvp-ht", "fill:#7f7c8a;font-family:ui-monospace,Menlo,Consolas,monospace"},
};

// XML 1.0 allows tab, LF and CR among the C0 controls, and no U+FFFE or U+FFFF: a document holding
// one of those could not be read at all.
bool forbidden_in_xml(char32_t c) { return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF; }

}  // namespace

const std::string& figure_style_sheet() {
  static const std::string sheet = [] {
    std::string s;
    for (const StyleRule& rule : kStyleRules) {
      s += rule.selector;
      s += '{';
      s += rule.declarations;
      s += '}';
    }
    return s;
  }();
  return sheet;
}

std::string escape_xml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    // Bytes that are not UTF-8 would make the whole document unreadable too: they are written as
    // the replacement character they read as.
    const char32_t c = text::decode_utf8_next(text, pos, text::IllFormedBytes::MaximalSubpart);
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        text::append_utf8(out, forbidden_in_xml(c) ? text::kReplacementCharacter : c);
    }
  }
  return out;
}

std::string fixed2(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

std::string whole_text(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

std::string fixed1(double v) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

std::string indexed_class(std::string_view stem, std::size_t index) {
  std::string s(stem);
  if (index % 4 != 0) s += static_cast<char>('1' + index % 4);
  return s;
}

namespace {

void start_tag(std::string& body, std::string_view name, std::initializer_list<Attr> attrs) {
  body += '<';
  body += name;
  for (const Attr& a : attrs) {
    body += ' ';
    body += a.first;
    body += "=\"";
    body += a.second;
    body += '"';
  }
}

}  // namespace

void empty_element(std::string& body, std::string_view name, std::initializer_list<Attr> attrs) {
  start_tag(body, name, attrs);
  body += "/>";
}

void text_element(std::string& body, std::string_view name, std::initializer_list<Attr> attrs,
                  std::string_view content) {
  start_tag(body, name, attrs);
  body += '>';
  body += escape_xml(content);
  body += "</";
  body += name;
  body += '>';
}

void wrap_svg_figure(std::string_view inputs_suffix, std::string_view slug_key, std::vector<Figure>& figures,
                     std::optional<FigureDraft> draft) {
  if (!draft) return;
  std::string caption = draft->description + std::string(inputs_suffix);
  if (figures.size() >= kMaxFigures) return;
  const std::string n = std::to_string(figures.size() + 1);
  const std::string id = "qvr-" + std::string(slug_key) + "-" + n;
  const std::string clip = id + "-k";
  std::string body;
  body.reserve(draft->body.size());
  std::string_view rest = draft->body;
  for (std::size_t at = rest.find("CLIPID"); at != std::string_view::npos; at = rest.find("CLIPID")) {
    body.append(rest.substr(0, at));
    body += clip;
    rest.remove_prefix(at + 6);
  }
  body.append(rest);

  std::string svg = "<svg class=\"qvp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"" + id +
                    "-t\" aria-describedby=\"" + id +
                    "-d\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" "
                    "font-size=\"12\" width=\"520\" height=\"340\">";
  svg += "<style>" + figure_style_sheet() + "</style>";
  svg += "<title id=\"" + id + "-t\">" + escape_xml(draft->title) + "</title>";
  svg += "<desc id=\"" + id + "-d\">" + escape_xml(caption) + "</desc>";
  svg += body;
  svg += "</svg>";
  figures.push_back(Figure{std::string(slug_key) + "-live-" + n, std::move(draft->title), std::move(svg),
                           std::move(caption)});
}

}  // namespace qv::figures

// The third-party notices in the About window: the notices document compiled into the program,
// then the GNU licences it refers to and the fonts' licence, as paragraphs in a scrolled region.
// The text is long (about 100 kB), so it is wrapped once for the region's width and only the lines
// in sight are drawn.
#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

#include "embedded.hpp"
#include "fonts/fonts.hpp"
#include "text/text.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {

namespace {

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string_view stripped(std::string_view text) { return qv::text::trim_white_space(text); }

// Markdown's marks that mean nothing to a reader of plain text: code quotes.
std::string without_marks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '`') out += c;
  return out;
}

// The cells of a table row "| a | b |".
std::vector<std::string_view> table_cells(std::string_view row) {
  // The outer bars go first, or "| a | b |" would also give an empty cell at each end. The cells
  // are views into the row's text, so they must not outlive it.
  std::vector<std::string_view> cells;
  row = stripped(row);
  if (starts_with(row, "|")) row.remove_prefix(1);
  if (!row.empty() && row.back() == '|') row.remove_suffix(1);
  std::size_t start = 0;
  // Runs one step past the last character so that the final cell is closed like the others. An
  // empty row therefore gives one empty cell, never none.
  for (std::size_t i = 0; i <= row.size(); ++i) {
    if (i == row.size() || row[i] == '|') {
      cells.push_back(stripped(row.substr(start, i - start)));
      start = i + 1;
    }
  }
  return cells;
}

}  // namespace

// Reads the document line by line. Plain and quoted lines gather in paragraph, joined by single
// spaces, until a heading, a table row, a list item, a blank line or the end closes it; headings
// and table rows become blocks at once.
std::vector<NoticeBlock> notice_blocks(std::string_view markdown) {
  std::vector<NoticeBlock> blocks;
  std::string paragraph;
  auto end_paragraph = [&] {
    if (!paragraph.empty()) blocks.push_back({NoticeBlock::Kind::text, without_marks(paragraph)});
    paragraph.clear();
  };
  bool header_row = true;  // the next table row is a table's header
  std::size_t at = 0;
  // A skipped table row leaves by continue and misses the break at the foot of the loop. If it was
  // the last line, at is then size + 1 and this condition ends the loop.
  while (at <= markdown.size()) {
    std::size_t end = markdown.find('\n', at);
    if (end == std::string_view::npos) end = markdown.size();
    const std::string_view raw = markdown.substr(at, end - at);
    at = end + 1;
    std::string_view line = stripped(raw);
    // A line outside a table arms the flag again, so two tables need some other line between them
    // for the second header to be left out.
    if (!starts_with(line, "|")) header_row = true;
    if (starts_with(line, "#")) {
      end_paragraph();
      while (starts_with(line, "#")) line.remove_prefix(1);
      blocks.push_back({NoticeBlock::Kind::heading, without_marks(stripped(line))});
    } else if (starts_with(line, "|")) {
      end_paragraph();
      // A table's header and its rule are left out; a row reads as its cells in turn.
      const std::vector<std::string_view> cells = table_cells(line);
      // A rule has only dashes, colons and blanks in its cells. Empty cells pass the test too, so
      // a row with nothing in it is dropped as well.
      const bool rule = std::all_of(cells.begin(), cells.end(), [](std::string_view cell) {
        return cell.find_first_not_of("-: ") == std::string_view::npos;
      });
      if (header_row || rule) {
        header_row = false;
        continue;
      }
      std::string row;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].empty()) continue;
        // The first cell reads as the name of the rest: "| a | b | c |" becomes "a: b; c". The
        // colon goes by the cell's position, so with an empty second cell the row reads "a; c".
        if (!row.empty()) row += i == 1 ? ": " : "; ";
        row += cells[i];
      }
      blocks.push_back({NoticeBlock::Kind::text, without_marks(row)});
    } else if (starts_with(line, ">")) {
      line.remove_prefix(1);
      line = stripped(line);
      // A bare ">" is a blank line within a quotation and parts two paragraphs of it.
      if (line.empty()) {
        end_paragraph();
      } else {
        if (!paragraph.empty()) paragraph += ' ';
        paragraph += line;
      }
    } else if (line.empty()) {
      end_paragraph();
    } else if (starts_with(line, "- ")) {
      end_paragraph();
      // The item opens a new paragraph without its dash, and plain lines that follow are joined to
      // it as its continuation.
      paragraph = line.substr(2);
    } else {
      if (!paragraph.empty()) paragraph += ' ';
      paragraph += line;
    }
    if (end == markdown.size()) break;
  }
  // The last paragraph may have no blank line after it, so it is closed here.
  end_paragraph();
  return blocks;
}

// Splits at blank lines only and keeps back quotes, "#" and "|" as they stand, since the text is
// not Markdown. The heading block is there even when the text is empty; the caller below checks
// for that first.
std::vector<NoticeBlock> plain_text_blocks(std::string_view heading, std::string_view text) {
  std::vector<NoticeBlock> blocks{{NoticeBlock::Kind::heading, std::string(heading)}};
  std::string paragraph;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = stripped(text.substr(at, end - at));
    if (line.empty()) {
      if (!paragraph.empty()) blocks.push_back({NoticeBlock::Kind::text, paragraph});
      paragraph.clear();
    } else {
      if (!paragraph.empty()) paragraph += ' ';
      paragraph += line;
    }
    if (end == text.size()) break;
    at = end + 1;
  }
  if (!paragraph.empty()) blocks.push_back({NoticeBlock::Kind::text, paragraph});
  return blocks;
}

// Built on the first call and kept unchanged until the program ends. notices_region stores views
// into these blocks between frames, so they must not be rebuilt or altered.
const std::vector<NoticeBlock>& third_party_notices() {
  static const std::vector<NoticeBlock> blocks = [] {
    std::vector<NoticeBlock> all =
        notice_blocks(qv::data::embedded_document("THIRD-PARTY-NOTICES.md").value_or(std::string_view()));
    const auto add = [&all](std::string_view heading, std::string_view text) {
      // A document that is absent or empty adds nothing, not even its heading.
      if (text.empty()) return;
      const std::vector<NoticeBlock> blocks = plain_text_blocks(heading, text);
      all.insert(all.end(), blocks.begin(), blocks.end());
    };
    add("DejaVu fonts: copyright and licence", desk::fonts::font_licence());
    for (const auto& [heading, file] : {std::pair{"GNU Lesser General Public License, version 2.1", "LGPL-2.1"},
                                        std::pair{"GNU Lesser General Public License, version 3", "LGPL-3"},
                                        std::pair{"GNU General Public License, version 3", "GPL-3"}})
      add(heading, qv::data::embedded_document(file).value_or(std::string_view()));
    return all;
  }();
  return blocks;
}

void notices_region(const UiFonts& fonts, Color heading_color, float height) {
  // One line of the wrapped notices: its text and whether it belongs to a heading.
  struct Line {
    // A view into a block of third_party_notices(), not a copy.
    std::string_view text;
    bool heading = false;
  };
  static std::vector<Line> lines;
  // No font size is negative, so the first call finds a difference and wraps the text.
  static float wrapped_for = -1, wrapped_size = -1;

  ImGui::BeginChild("notices", ImVec2(0, height), true);
  ImGui::PushFont(fonts.small);
  const float width = ImGui::GetContentRegionAvail().x;
  const float size = ImGui::GetFontSize();
  // Line breaks depend on both the width and the font size, so a change in either wraps everything
  // anew; otherwise the lines of an earlier frame are used again.
  if (width != wrapped_for || size != wrapped_size) {
    wrapped_for = width;
    wrapped_size = size;
    lines.clear();
    ImFont* font = ImGui::GetFont();
    for (const NoticeBlock& block : third_party_notices()) {
      const std::string_view text = block.text;
      // Measures a byte range of the block at the current font size, with no wrap width of its
      // own, so that wrap_lines alone decides the breaks.
      const auto measure = [&](std::size_t begin, std::size_t end) {
        return font->CalcTextSizeA(size, FLT_MAX, 0, text.data() + begin, text.data() + end).x;
      };
      if (!lines.empty()) lines.push_back({});  // a blank line between blocks
      // A region squeezed to nothing still passes a positive width.
      for (const TextLine& line : wrap_lines(text, std::max(width, 1.0f), measure))
        lines.push_back({text.substr(line.begin, line.end - line.begin), block.kind == NoticeBlock::Kind::heading});
    }
  }
  ImGuiListClipper clipper;
  // The clipper finds the lines in sight by dividing by one fixed height. That holds because each
  // entry is a single line in the same font, headings and blank lines included; a heading may
  // differ in colour but not in size.
  clipper.Begin(static_cast<int>(lines.size()), ImGui::GetTextLineHeightWithSpacing());
  while (clipper.Step()) {
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      const Line& line = lines[static_cast<std::size_t>(i)];
      if (line.heading) ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(heading_color));
      ImGui::TextUnformatted(line.text.data(), line.text.data() + line.text.size());
      if (line.heading) ImGui::PopStyleColor();
    }
  }
  ImGui::PopFont();
  // ImGui requires EndChild whatever BeginChild returned, so there must be no early return above.
  ImGui::EndChild();
}

}  // namespace desk::ui

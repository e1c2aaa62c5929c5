// The top bar's row and the question cards.
#include <algorithm>

#include "ask/ask.hpp"
#include "text/text.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {

// Draws the top bar and the cards that tell how a question was read or why it was not, and reports
// clicks to the caller instead of acting on them. top_bar_row edits the question in place and
// returns flags. ask_failure_view and question_readout show the trimmed question and its details,
// then hand link titles to link_row, whose result is an index into the list the caller passed in.
bool is_blank(std::string_view text) { return qv::text::trim_white_space(text).empty(); }

std::string trimmed(std::string_view text) { return std::string(qv::text::trim_white_space(text)); }

// A room of 1000 gives 740. At 350 or less the floor of 160 takes over and the box stays 90 wide,
// even if the row then overflows.
float ask_box_width(float room) { return std::max(room - 190.0f, 160.0f) - 70.0f; }

TopBarActions top_bar_row(std::string& ask_text, bool dark, const UiFonts& fonts, const Palette& palette) {
  TopBarActions actions;
  ImGui::PushFont(fonts.bold19);
  // The brand is a real button made to look like text: no fill at rest and no border, though
  // hovering still fills it.
  ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(palette.accent));
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
  if (ImGui::Button("NORVEL")) actions.home = true;
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(2);
  ImGui::PopFont();
  // The pops above add no item, so this still asks about the brand button, while the tooltip is
  // drawn in the normal font and colours.
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Home");
  ImGui::SameLine(0, 10);
  const float room = ImGui::GetContentRegionAvail().x;
  const std::string hint(kAskHint);
  // The box holds the longest question the reader reads.
  const FieldState field =
      text_field("##ask", hint.c_str(), ask_text, ask_box_width(room), ImVec2(8, 5), false, qv::ask::kLongestQuestion);
  ImGui::SameLine();
  ImGui::PushFont(fonts.button);
  // Read after the field, so the button is enabled in the same frame as the first character typed.
  // The stored result keeps BeginDisabled and EndDisabled paired.
  const bool blank = is_blank(ask_text);
  if (blank) ImGui::BeginDisabled();
  const bool clicked = ImGui::Button("Ask", ImVec2(0, kMinWidgetHeight));
  if (blank) ImGui::EndDisabled();
  // Disabling blocks only the click: Enter can set this with a blank text too, so the flag alone
  // does not promise a question.
  actions.ask = clicked || field.entered;
  ImGui::SameLine();
  if (ImGui::Button("About", ImVec2(0, kMinWidgetHeight))) actions.about = true;
  ImGui::SameLine();
  const std::string theme(theme_button_label(dark));
  if (ImGui::Button(theme.c_str(), ImVec2(0, kMinWidgetHeight))) actions.switch_theme = true;
  ImGui::PopFont();
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", std::string(kThemeHover).c_str());
  return actions;
}

namespace {

// Links after a lead text on wrapping lines; the link clicked, if any.
std::optional<std::size_t> link_row(std::string_view lead, std::span<const std::string> texts, const Palette& palette) {
  std::optional<std::size_t> picked;
  ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(palette.weak));
  // The end pointer is passed because a string_view need not end in NUL.
  ImGui::TextUnformatted(lead.data(), lead.data() + lead.size());
  ImGui::PopStyleColor();
  // Measured once, after the lead text has moved the cursor to the start of the next line, so each
  // link is held against the same right edge.
  const float right = ImGui::GetCursorScreenPos().x + available_width();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const float width = ImGui::CalcTextSize(texts[i].c_str()).x;
    ImGui::SameLine();
    // A dot between two links, so that titles of several words do not run together.
    if (i > 0) {
      ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(palette.weak));
      ImGui::TextUnformatted(kLinkSeparator.data(), kLinkSeparator.data() + kLinkSeparator.size());
      ImGui::PopStyleColor();
      ImGui::SameLine();
    }
    // NewLine right after SameLine cancels it and returns to the line's start. With the edge at
    // 400 and the cursor at 350, a link 80 wide would end at 430 and so moves down; the dot before
    // it stays on the upper line.
    if (ImGui::GetCursorScreenPos().x + width > right) ImGui::NewLine();
    // The index keeps two links with the same title from sharing an ImGui ID.
    ImGui::PushID(static_cast<int>(i));
    if (link(texts[i].c_str(), palette.accent)) picked = i;
    ImGui::PopID();
  }
  return picked;
}

}  // namespace

std::optional<std::size_t> ask_failure_view(std::string_view question, std::string_view message,
                                            std::span<const HitView> closest, const UiFonts& fonts, const Palette& palette) {
  ImGui::PushFont(fonts.bold17);
  ImGui::TextUnformatted("Not read");
  ImGui::PopFont();
  wrapped_label(fonts.body, palette.weak, "Your question: " + trimmed(question));
  // The reasons a question was not read scroll, as the readout's do, rather than being cut.
  scrolled_label(fonts.body, palette.bad, readable_message(message, true), kReadoutMessageLines, palette);
  if (closest.empty()) return std::nullopt;
  std::vector<std::string> texts;
  // One text per hit, in the same order, so the index link_row returns is also the index into
  // `closest`.
  for (const HitView& hit : closest) texts.push_back(std::string(hit.title) + " (" + std::string(hit.model_display) + ")");
  return link_row("Closest capabilities:", texts, palette);
}

// Gives, for example, "Read from the question: a = 1, b = 2 M." A value without a unit gets no
// trailing blank. An empty list would leave a bare lead and full stop, so question_readout checks
// for values first.
std::string read_values_line(std::span<const ReadValue> values) {
  std::string out = "Read from the question: ";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ", ";
    out += std::string(values[i].name) + " = " + std::string(values[i].value);
    if (!values[i].unit.empty()) out += " " + std::string(values[i].unit);
  }
  return out + ".";
}

}  // namespace desk::ui

namespace desk::ui {

std::optional<std::size_t> question_readout(const ReadoutView& readout, const UiFonts& fonts, const Palette& palette) {
  ImGui::PushFont(fonts.bold15);
  ImGui::TextUnformatted("Read as:");
  ImGui::SameLine();
  ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(palette.accent));
  ImGui::TextUnformatted(readout.page_title.data(), readout.page_title.data() + readout.page_title.size());
  ImGui::PopStyleColor();
  ImGui::PopFont();
  // The mark appears on an alternative reading's page, and also on the route's own page when the
  // user picked it.
  if (!readout.routed_page || readout.chosen) {
    // Beside the title when it fits, else on a line of its own: never broken into letters.
    static constexpr char kChoice[] = "(your choice)";
    ImGui::SameLine();
    // The room is measured after SameLine, so it is what remains beside the title.
    if (ImGui::GetContentRegionAvail().x < ImGui::CalcTextSize(kChoice).x) ImGui::NewLine();
    ImGui::TextColored(to_imvec4(palette.weak), "%s", kChoice);
  }
  wrapped_label(fonts.body, palette.weak, "Your question: " + trimmed(readout.question));
  if (readout.worked_example) wrapped_label(fonts.body, palette.bad, kWorkedExampleNote);
  // The message explains why the route's own reading has no answer, so it is left out on an
  // alternative's page and once there is an answer.
  if (readout.routed_page && !readout.answered && !readout.message.empty()) {
    scrolled_label(fonts.body, palette.bad, readable_message(readout.message, true), kReadoutMessageLines, palette);
  }
  // The values were read for the route's own page and are not shown beside another reading.
  if (readout.routed_page && !readout.read.empty()) wrapped_label(fonts.body, palette.weak, read_values_line(readout.read));
  if (readout.others.empty()) return std::nullopt;
  std::vector<std::string> texts;
  for (const HitView& hit : readout.others) {
    // The model name is added only when the readings span models, where the title alone could be
    // ambiguous. Each reading adds exactly one text, which keeps the returned index valid for
    // `others`.
    texts.push_back(readout.others_same_model ? std::string(hit.title)
                                              : std::string(hit.title) + " (" + std::string(hit.model_display) + ")");
  }
  return link_row("Or read as:", texts, palette);
}

}  // namespace desk::ui

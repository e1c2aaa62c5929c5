// The form card: the quantity to find, the input rows in columns and the button line.
#include <algorithm>

#include <imgui_internal.h>

#include "ui/ui_internal.hpp"
#include "units/units.hpp"

namespace desk::ui {

// An empty unit or "1" gets no unit field. Both the width measurement and the row editor ask this,
// so they agree on which rows have one.
bool shows_unit(std::string_view kind_unit) { return !kind_unit.empty() && kind_unit != "1"; }

// Gives indices into `rows`, in order, without the row being solved for: three rows with the
// second as target give 0 and 2. With no target every row is listed.
std::vector<std::size_t> shown_rows(std::span<const FormRowView> rows, std::optional<std::string_view> target) {
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!target || rows[i].key != *target) shown.push_back(i);
  }
  return shown;
}

// Only the text on the closed box. An unset value stays an empty string in the row, so these words
// never become input.
std::string choice_shown_text(std::string_view value, bool required) {
  if (!value.empty()) return std::string(value);
  return required ? "\xE2\x80\x94 choose \xE2\x80\x94" : "\xE2\x80\x94 default \xE2\x80\x94";
}

// A target that matches no row's key is shown as it stands, without a label; an unset or empty one
// gives an empty box.
std::string target_shown_text(std::span<const FormRowView> rows, const std::optional<std::string>& target) {
  if (!target || target->empty()) return "";
  for (const auto& row : rows) {
    if (row.key == *target) return std::string(row.key) + " \xE2\x80\x94 " + std::string(row.label);
  }
  return *target;
}

namespace {

void small_label(const UiFonts& fonts, Color color, const std::string& text) {
  wrapped_label(fonts.small, color, text);
}

// A drop-down over `options`; an optional row first offers the default (an empty value).
void choice_editor(const FormRowView& row, std::span<const std::string> options, float width, const Palette& palette) {
  ImGui::SetNextItemWidth(width);
  const std::string shown = choice_shown_text(*row.value, row.required);
  // The padding sets the height of the closed box only. It is popped before the list is drawn, so
  // the entries keep the normal padding, and popped whether or not the list is open, to keep the
  // style stack balanced.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, padding_for_min_height(ImGui::GetStyle().FramePadding));
  const bool open = ImGui::BeginCombo("##choice", shown.c_str());
  ImGui::PopStyleVar();
  if (open) {
    popup_shadow(palette);
    // Choosing this entry empties the string. A required row has no such entry, so once it holds a
    // value this list can only replace it.
    if (!row.required && ImGui::Selectable("\xE2\x80\x94 default \xE2\x80\x94", row.value->empty())) row.value->clear();
    for (const std::string& option : options) {
      if (ImGui::Selectable(option.c_str(), *row.value == option)) *row.value = option;
    }
    ImGui::EndCombo();
  }
}

// The editor line of one row, its unit field `unit_width` wide; true when Enter ended a field's focus.
bool row_editor(const FormRowView& row, std::optional<std::string_view> focus, float unit_width, const Palette& palette) {
  // The values are kept as text, so an optional boolean has three states: empty for the default,
  // "true" and "false".
  static const std::string kBooleans[] = {"true", "false"};
  // A row may name a unit and still carry no string to edit; the null test guards the dereferences
  // of `row.unit` below.
  const bool unit = shows_unit(row.kind_unit) && row.unit != nullptr;
  const float width = value_field_width(available_width(), unit ? unit_width : 0);
  bool entered = false;
  if (row.input_type == "choice") {
    choice_editor(row, row.choices, width, palette);
  } else if (row.input_type == "boolean") {
    choice_editor(row, kBooleans, width, palette);
  } else {
    // The format examples come first, so an optional vector or matrix shows its example and not
    // the words about the default.
    const char* hint = row.input_type == "vector"   ? "e.g. 1, 2, 3"
                       : row.input_type == "matrix" ? "e.g. [[1, 2], [3, 4]]"
                       : !row.required              ? "leave empty for the default"
                                                    : "";
    entered |= text_field("##value", hint, *row.value, width, ImVec2(kFieldMarginX, 4), focus && *focus == row.key,
                          kValueFieldChars)
                   .entered;
  }
  if (unit) {
    ImGui::SameLine();
    // `|=` evaluates its right side even when Enter already ended the value field; a
    // short-circuiting `||` would leave the unit field undrawn in that frame. The unit field never
    // takes the requested focus.
    entered |= text_field("##unit", "", *row.unit, unit_width, ImVec2(kFieldMarginX, 4), false, qv::kUnitTextMaxChars).entered;
    if (ImGui::IsItemHovered()) {
      ImGui::SetTooltip("Unit (any unit of the same kind, e.g. %s)", std::string(row.kind_unit).c_str());
    }
  }
  return entered;
}

// The width of the form's unit fields: enough for the widest unit its rows show or were given.
float form_unit_width(std::span<const FormRowView> rows) {
  // Measured in the current font, so it must be called with the font the fields are drawn in. It
  // runs every frame, so the fields can widen as a longer unit is typed.
  float widest = 0;
  for (const FormRowView& row : rows) {
    if (!shows_unit(row.kind_unit) || row.unit == nullptr) continue;
    for (std::string_view text : {row.kind_unit, std::string_view(*row.unit)}) {
      widest = std::max(widest, ImGui::CalcTextSize(text.data(), text.data() + text.size()).x);
    }
  }
  return unit_field_width(widest);
}

}  // namespace

// Edits go straight into the strings the rows point to and into `target`; only the wish to compute
// or reset is returned. A set `target` hides its row even when `chooses_target` is false.
FormRequests form_view(std::string_view capability_id, std::span<const FormRowView> rows, bool chooses_target,
                       std::optional<std::string>& target, bool busy, bool worked_example,
                       std::optional<std::string_view> focus, const UiFonts& fonts, const Palette& palette) {
  FormRequests requests;
  ImGui::PushFont(fonts.bold17);
  ImGui::TextUnformatted("Compute");
  ImGui::PopFont();
  small_label(fonts, palette.weak, std::string(form_hint(chooses_target, worked_example)));
  vertical_space(6);
  if (chooses_target) {
    ImGui::PushFont(fonts.bold15);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("Find");
    ImGui::PopFont();
    ImGui::SameLine();
    ImGui::SetNextItemWidth(target_chooser_width(available_width()));
    // The capability's id is part of the widget id, so each capability's drop-down has its own
    // ImGui state. Text after "##" is not displayed.
    const std::string id = "##find-" + std::string(capability_id);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, padding_for_min_height(ImGui::GetStyle().FramePadding));
    const bool open = ImGui::BeginCombo(id.c_str(), target_shown_text(rows, target).c_str());
    ImGui::PopStyleVar();
    if (open) {
      popup_shadow(palette);
      for (const auto& row : rows) {
        const bool selected = target && *target == row.key;
        const std::string entry = std::string(row.key) + " \xE2\x80\x94 " + std::string(row.label);
        if (ImGui::Selectable(entry.c_str(), selected) && !selected) target = std::string(row.key);
      }
      ImGui::EndCombo();
    }
    vertical_space(4);
  }
  // Measured over all rows, the hidden target included, so choosing another target does not by
  // itself change the width.
  const float unit_width = form_unit_width(rows);
  // Worked out after the drop-down, so a target picked in this frame already loses its input row
  // in the same frame.
  const std::vector<std::size_t> shown =
      shown_rows(rows, target ? std::optional<std::string_view>(*target) : std::nullopt);
  in_columns(shown.size(), form_columns(available_width()), 4 + ImGui::GetStyle().ItemSpacing.y,
             [&](std::size_t position, float width) {
               const std::size_t index = shown[position];
               const FormRowView& row = rows[index];
               // The id uses the row's index and not its position on screen: when another target
               // shifts the rows, each editor keeps its identity. The index also separates rows
               // with equal keys, and the key separates different rows that share an index.
               ImGui::PushID(static_cast<int>(index));
               ImGui::PushID(row.key.data(), row.key.data() + row.key.size());
               begin_frame("row", Frame{0, 0, 0, Color{0, 0, 0, 0}, std::nullopt, width});
               ImGui::PushFont(fonts.monospace);
               ImGui::TextColored(to_imvec4(palette.accent), "%s", std::string(row.key).c_str());
               ImGui::PopFont();
               ImGui::SameLine();
               small_label(fonts, palette.weak, std::string(row.label) + (row.required ? "" : " (optional)"));
               // Taken before the editor is drawn, so the rectangle scrolled to below covers the
               // editor and its note together.
               const ImVec2 top = ImGui::GetCursorScreenPos();
               // Only ever set to true here, so a later row without Enter cannot undo an earlier
               // one's request.
               if (row_editor(row, focus, unit_width, palette)) requests.compute = true;
               if (!row.note.empty()) {
                 small_label(fonts, palette.bad, readable_message(row.note, true));
                 // The focused field comes into view with its reason, wherever the readout card is:
                 // in the middle of the view, since the lines scrolled above it grow the page by a
                 // pixel or so each (ImGui 1.86 rounds negative positions up), which would push a
                 // reason placed at the bottom edge out of view.
                 if (focus && *focus == row.key) {
                   ImGui::ScrollToRect(ImGui::GetCurrentWindow(), ImRect(top, ImGui::GetItemRectMax()),
                                       ImGuiScrollFlags_KeepVisibleCenterY);
                 }
               }
               end_frame();
               ImGui::PopID();
               ImGui::PopID();
             });
  vertical_space(6);
  const ButtonPresses presses = compute_buttons(busy, fonts, palette);
  // Joined with `|=` to keep a request made by Enter in a row; a reset comes from the buttons
  // alone.
  requests.compute |= presses.compute;
  requests.reset = presses.reset;
  return requests;
}

}  // namespace desk::ui

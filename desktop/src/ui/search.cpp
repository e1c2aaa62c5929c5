// The search box, the result rows and the topic tree of the side panel.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "ask/ask.hpp"
#include "text/text.hpp"
#include "ui/backend.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {

namespace {

// A field's room in characters during one frame: each character typed or pasted takes a place and
// those beyond the room are dropped, so a long paste is cut at the limit; an edit that still ends
// longer is cut there too.
struct CharRoom {
  std::size_t limit;
  std::size_t left;
};

int keep_within_room(ImGuiInputTextCallbackData* data) {
  auto* room = static_cast<CharRoom*>(data->UserData);
  if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) {
    if (room->left == 0) return 1;
    --room->left;
  } else if (data->EventFlag == ImGuiInputTextFlags_CallbackEdit) {
    std::size_t chars = 0;
    for (int i = 0; i < data->BufTextLen; ++i) {
      if (qv::text::is_utf8_continuation(data->Buf[i])) continue;
      if (chars++ == room->limit) {
        data->DeleteChars(i, data->BufTextLen - i);
        break;
      }
    }
  }
  return 0;
}

// Whether ImGui holds the character as it is: below U+10000, and not NUL, which ends its text.
bool field_holds(char32_t c) { return c != 0 && c < 0x10000; }

bool is_field_text(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const qv::text::Utf8Char c = qv::text::decode_utf8_at(text, i);
    if (c.length == 0 || !field_holds(c.code_point)) return false;
    i += c.length;
  }
  return true;
}

// While a field is drawn, its clipboard reader: the system's, each text it reads made one line.
// ImGui 1.86 drops every control character of a paste into a one-line field before any callback of
// the field sees it, so the text is mended as ImGui reads it. Copying from the field goes to the
// system's clipboard as before.
class OneLinePaste {
 public:
  OneLinePaste() : io_(ImGui::GetIO()), get_(io_.GetClipboardTextFn), set_(io_.SetClipboardTextFn), data_(io_.ClipboardUserData) {
    io_.GetClipboardTextFn = [](void* self) { return static_cast<OneLinePaste*>(self)->read(); };
    io_.SetClipboardTextFn = [](void* self, const char* text) { static_cast<OneLinePaste*>(self)->write(text); };
    io_.ClipboardUserData = this;
  }
  OneLinePaste(const OneLinePaste&) = delete;
  OneLinePaste& operator=(const OneLinePaste&) = delete;
  ~OneLinePaste() {
    io_.GetClipboardTextFn = get_;
    io_.SetClipboardTextFn = set_;
    io_.ClipboardUserData = data_;
  }

 private:
  const char* read() {
    const char* text = get_ != nullptr ? get_(data_) : nullptr;
    text_ = one_line_text(text != nullptr ? std::string_view(text) : std::string_view());
    return text_.c_str();
  }
  void write(const char* text) {
    if (set_ != nullptr) set_(data_, text);
  }

  ImGuiIO& io_;
  const char* (*get_)(void*);
  void (*set_)(void*, const char*);
  void* data_;
  std::string text_;
};

}  // namespace

std::string one_line_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += ' ';
    } else if (c == '\n' || c == '\t' || c == '\v' || c == '\f') {
      out += ' ';
    } else if (text.substr(i, 2) == "\xC2\x85") {  // NEL
      out += ' ';
      i += 1;
    } else if (text.substr(i, 3) == "\xE2\x80\xA8" || text.substr(i, 3) == "\xE2\x80\xA9") {  // LS, PS
      out += ' ';
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string field_text(std::string_view text) {
  if (is_field_text(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = qv::text::decode_utf8_next(text, i, qv::text::IllFormedBytes::MaximalSubpart);
    qv::text::append_utf8(out, field_holds(c) ? c : qv::text::kReplacementCharacter);
  }
  return out;
}

FieldState text_field(const char* id, const char* hint, std::string& text, float width, ImVec2 margin, bool take_focus,
                      std::size_t max_chars) {
  FieldState state;
  // On taking the focus ImGui reads a character beyond U+FFFF as one U+FFFD but keeps counting the
  // bytes it had, and an edit would hand back a text longer than the one shown (ending in NULs):
  // the field holds only what ImGui holds as it is.
  if (!is_field_text(text)) {
    text = field_text(text);
    state.changed = true;
  }
  if (take_focus) ImGui::SetKeyboardFocusHere();
  const OneLinePaste paste;
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, padding_for_min_height(margin));
  ImGui::SetNextItemWidth(width);
  if (max_chars == kAnyLength) {
    state.changed |= ImGui::InputTextWithHint(id, hint, &text);
  } else {
    // While the field is being edited its own copy of the text counts, less the selection that
    // typing or a paste replaces.
    const ImGuiID field_id = ImGui::GetID(id);
    std::size_t used = qv::text::count_utf8_chars(text);
    if (const ImGuiInputTextState* edit = ImGui::GetInputTextState(field_id); edit && ImGui::GetActiveID() == field_id) {
      used = static_cast<std::size_t>(edit->CurLenW - std::abs(edit->Stb.select_end - edit->Stb.select_start));
    }
    CharRoom room{max_chars, max_chars > used ? max_chars - used : 0};
    state.changed |= ImGui::InputTextWithHint(id, hint, &text,
                                              ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_CallbackEdit,
                                              keep_within_room, &room);
  }
  ImGui::PopStyleVar();
  state.focused = ImGui::IsItemActive();
  state.entered = ImGui::IsItemDeactivated() && enter_pressed();
  return state;
}

std::optional<float> focused_cursor_time() {
  const ImGuiContext* g = GImGui;
  if (g == nullptr || g->ActiveId == 0 || g->InputTextState.ID != g->ActiveId) return std::nullopt;
  return g->InputTextState.CursorAnim;
}

bool keyboard_focus_moving() {
  const ImGuiContext* g = GImGui;
  if (g == nullptr) return false;
  const bool text_input_next = g->WantTextInputNextFrame > 0;
  return g->ActiveId != g->ActiveIdPreviousFrame || text_input_next != g->IO.WantTextInput || g->NavMoveSubmitted ||
         g->NavNextActivateId != 0 || g->NavInitRequest;
}

double text_cursor_wait(std::optional<float> cursor_time) {
  if (!cursor_time) return kCursorBlinkPeriod - kCursorShownFor + kCursorWaitMargin;
  const double t = *cursor_time;
  // Shown until kCursorShownFor (also while the time is below zero, just after typing), then
  // hidden until the period ends, and so on.
  const double phase = t < 0 ? t : std::fmod(t, static_cast<double>(kCursorBlinkPeriod));
  const double next = phase < kCursorShownFor ? kCursorShownFor - phase : kCursorBlinkPeriod - phase;
  return next + kCursorWaitMargin;
}

bool search_box(std::string& text, std::size_t& highlighted, std::size_t hits, bool& focus_request) {
  const bool take_focus = focus_request;
  focus_request = false;
  // ImGui ends an edit on Esc and puts back the text the box had when it took the focus; the box
  // is emptied after that, so Esc always clears it.
  const bool had_focus = ImGui::GetActiveID() == ImGui::GetID("##search");
  const std::string hint(kSearchHint);
  // The search reads no more of a query than its first characters, and the box holds no more.
  const FieldState field =
      text_field("##search", hint.c_str(), text, -FLT_MIN, ImVec2(8, 5), take_focus, qv::ask::kQueryChars);
  if (field.changed) highlighted = 0;
  if (field.focused || had_focus) {
    // Every press moves one row, however many come in one frame.
    const std::size_t down = static_cast<std::size_t>(key_presses(kKeyDown));
    const std::size_t up = static_cast<std::size_t>(key_presses(kKeyUp));
    if (hits > 0) highlighted = std::min(highlighted + down, std::max(hits - 1, highlighted));
    highlighted -= std::min(up, highlighted);
    if (ImGui::IsKeyPressed(kKeyEscape, true)) {
      text.clear();
      highlighted = 0;
    }
  }
  return field.entered && highlighted < hits;
}

Color highlight_fill(const Palette& palette, bool dark) {
  const float opacity = dark ? 0.22f : 0.10f;
  auto scale = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(static_cast<float>(v) * opacity)); };
  return Color{scale(palette.accent.r), scale(palette.accent.g), scale(palette.accent.b), scale(palette.accent.a)};
}

std::optional<std::size_t> search_hit_rows(std::span<const HitView> hits, std::size_t highlighted, const UiFonts& fonts,
                                           const Palette& palette, bool dark) {
  if (hits.empty()) {
    wrapped_label(fonts.body, palette.weak, kNothingMatches);
    return std::nullopt;
  }
  std::optional<std::size_t> picked;
  const Color highlight = straight_from_premultiplied(highlight_fill(palette, dark));
  for (std::size_t i = 0; i < hits.size(); ++i) {
    ImGui::PushID(static_cast<int>(i));
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    begin_frame("row", Frame{8, 5, 6, i == highlighted ? highlight : Color{0, 0, 0, 0}, std::nullopt, width});
    wrapped_label(fonts.body, palette.text, hits[i].title);
    wrapped_label(fonts.small, palette.weak, std::string(hits[i].model_display) + " \xC2\xB7 " + std::string(hits[i].topic));
    end_frame();
    const ImVec2 end = ImGui::GetItemRectMax();
    // The whole frame is the row's button.
    ImGui::SetCursorScreenPos(start);
    if (ImGui::InvisibleButton("pick", ImVec2(std::max(end.x - start.x, 1.0f), std::max(end.y - start.y, 1.0f)))) {
      picked = i;
    }
    if (hits.size() >= 2 && i == highlighted) ImGui::ScrollToRect(ImGui::GetCurrentWindow(), ImRect(start, end));
    ImGui::PopID();
  }
  return picked;
}

std::string overview_link_text(std::span<const TreeTopic> topics) {
  std::size_t rows = 0;
  for (const auto& topic : topics) rows += topic.rows.size();
  return "Overview \xC2\xB7 " + std::to_string(rows) + " capabilities";
}

TreeAction topic_tree(const TreeView& tree, std::optional<std::string_view> reveal, std::optional<std::string_view> open_page,
                      const UiFonts& fonts, const Palette& palette) {
  TreeAction action;
  const std::string overview = overview_link_text(tree.topics);
  if (link(overview.c_str(), palette.accent)) action.overview = true;
  ImGui::PushFont(fonts.tree);
  for (const TreeTopic& topic : tree.topics) {
    const std::string key = std::string(tree.model_id) + "/" + std::string(topic.name);
    ImGui::PushID(key.c_str());
    const bool lists_reveal =
        reveal && std::any_of(topic.rows.begin(), topic.rows.end(), [&](const TreeRow& row) { return row.id == *reveal; });
    if (lists_reveal) ImGui::SetNextItemOpen(true);
    // Collapsing headers have no frame at rest; hovering still shows one.
    ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(palette.weak));
    ImGui::PushStyleColor(ImGuiCol_Header, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(kTreeHeaderPadding, ImGui::GetStyle().FramePadding.y));
    const std::string title = std::string(topic.name) + "###topic";
    const float left = ImGui::GetCursorScreenPos().x;
    const bool open = ImGui::CollapsingHeader(title.c_str());
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor(2);
    if (open) {
      // The rows start where the topic's name starts, a line under the header's arrow joining
      // them to it.
      const float indent = tree_indent(ImGui::GetFontSize());
      ImGui::Indent(indent);
      const ImVec2 top = ImGui::GetCursorScreenPos();
      for (const TreeRow& row : topic.rows) {
        const bool selected = open_page && *open_page == row.id;
        const std::string shown = tree_row_text(row.title, available_width());
        const std::string label = shown + "###" + std::string(row.id);
        if (ImGui::Selectable(label.c_str(), selected)) action.picked = row.id;
        if (shown.size() != row.title.size() && ImGui::IsItemHovered()) {
          ImGui::SetTooltip("%s", std::string(row.title).c_str());
        }
        if (selected && lists_reveal) ImGui::SetScrollHereY(0.5f);
      }
      const float bottom = ImGui::GetItemRectMax().y;
      ImGui::Unindent(indent);
      if (!topic.rows.empty()) {
        const float x = std::round(left + kTreeHeaderPadding + ImGui::GetFontSize() / 2) + 0.5f;
        ImGui::GetWindowDrawList()->AddLine(ImVec2(x, top.y), ImVec2(x, bottom - 2), to_imgui(palette.line), 1.0f);
      }
    }
    ImGui::PopID();
  }
  ImGui::PopFont();
  return action;
}

std::string tree_row_text(std::string_view title, float width) {
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  return fit_with_ellipsis(title, width, [&](std::string_view text) {
    return font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
  });
}

}  // namespace desk::ui

// The frame's global shortcuts. ImGui 1.86 keeps key state per native key index; a press is taken
// out of the frame by marking the key up, so the widgets drawn after never see it.
#include <algorithm>
#include <array>

#include "ui/backend.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {

bool consume_ctrl_press(int key) {
  ImGuiIO& io = ImGui::GetIO();
  if (!io.KeyCtrl || key < 0 || key >= IM_ARRAYSIZE(io.KeysDown)) return false;
  if (!ImGui::IsKeyPressed(key, true)) return false;
  io.KeysDown[key] = false;
  io.KeysDownDuration[key] = -1.0f;
  return true;
}

namespace {

// Presses counted for the current frame, by native key index.
std::array<int, IM_ARRAYSIZE(ImGuiIO::KeysDown)>& counted_presses() {
  static std::array<int, IM_ARRAYSIZE(ImGuiIO::KeysDown)> counts{};
  return counts;
}

}  // namespace

int key_presses(int key) {
  if (key < 0 || key >= IM_ARRAYSIZE(ImGuiIO::KeysDown)) return 0;
  return std::max(counted_presses()[static_cast<std::size_t>(key)], ImGui::IsKeyPressed(key, true) ? 1 : 0);
}

void count_key_press(int key) {
  if (key >= 0 && key < IM_ARRAYSIZE(ImGuiIO::KeysDown)) ++counted_presses()[static_cast<std::size_t>(key)];
}

void forget_key_presses() { counted_presses().fill(0); }

bool enter_pressed() { return ImGui::IsKeyPressed(kKeyEnter, true) || ImGui::IsKeyPressed(kKeyPadEnter, true); }

namespace {

bool consume_ctrl_enter() {
  const bool main = consume_ctrl_press(kKeyEnter);
  const bool pad = consume_ctrl_press(kKeyPadEnter);
  return main || pad;
}

}  // namespace

Shortcuts read_shortcuts(bool capability_page) {
  Shortcuts out;
  out.focus_search = consume_ctrl_press(kKeyK);
  // The focus as the previous frame left it: nothing has been drawn in this frame yet.
  const bool focus_held = ImGui::GetIO().WantTextInput || ImGui::IsAnyItemActive();
  if (consume_ctrl_enter()) {
    out.compute = true;
  } else if (capability_page && !focus_held && enter_pressed()) {
    out.compute = true;
  }
  return out;
}

void map_keys(ImGuiIO& io) {
  // The GLFW key codes, as the GLFW backend maps them.
  const std::pair<ImGuiKey, int> map[] = {
      {ImGuiKey_Tab, 258},       {ImGuiKey_LeftArrow, 263}, {ImGuiKey_RightArrow, 262},
      {ImGuiKey_UpArrow, kKeyUp}, {ImGuiKey_DownArrow, kKeyDown}, {ImGuiKey_PageUp, 266},
      {ImGuiKey_PageDown, 267},  {ImGuiKey_Home, 268},      {ImGuiKey_End, 269},
      {ImGuiKey_Insert, 260},    {ImGuiKey_Delete, 261},    {ImGuiKey_Backspace, 259},
      {ImGuiKey_Space, 32},      {ImGuiKey_Enter, kKeyEnter}, {ImGuiKey_Escape, kKeyEscape},
      {ImGuiKey_KeyPadEnter, kKeyPadEnter}, {ImGuiKey_A, 65}, {ImGuiKey_C, 67},
      {ImGuiKey_V, 86},          {ImGuiKey_X, 88},          {ImGuiKey_Y, 89},
      {ImGuiKey_Z, 90},
  };
  for (const auto& [imgui_key, native] : map) io.KeyMap[imgui_key] = native;
}

}  // namespace desk::ui

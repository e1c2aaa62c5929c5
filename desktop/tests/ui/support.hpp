// Headless frames for the window's tests: a page window at the origin, the text it drew taken
// from ImGui's log, and synthetic keys, typing and clicks.
#pragma once

#include <imgui_internal.h>

#include <functional>
#include <string>

#include "ui/backend.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {

// The text of the current frame that ImGui logged, with its line ends as "\n" (ImGui ends logged
// lines in "\r\n" on Windows).
inline std::string logged_text() {
  std::string text = GImGui->LogBuffer.c_str();
  std::erase(text, '\r');
  return text;
}

struct UiHarness {
  HeadlessContext context;
  std::string log;  // the text of the last frame
  ImVec2 size{330, 600};

  void frame(const std::function<void()>& body) {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(size);
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    ImGui::LogToBuffer();
    body();
    log = logged_text();
    ImGui::LogFinish();
    ImGui::End();
    ImGui::Render();
    ImGui::GetIO().InputQueueCharacters.resize(0);
    forget_key_presses();
  }
  // `count` presses of `key` that all reach the next frame, as quick presses between two frames
  // do, and the release in the one after.
  void presses(int key, int count, const std::function<void()>& body) {
    for (int i = 0; i < count; ++i) count_key_press(key);
    tap(key, body);
  }
  // One press of `key` in the next frame and its release in the one after.
  void tap(int key, const std::function<void()>& body) {
    ImGui::GetIO().KeysDown[key] = true;
    frame(body);
    ImGui::GetIO().KeysDown[key] = false;
    frame(body);
  }
  void type(const char* text, const std::function<void()>& body) {
    ImGui::GetIO().AddInputCharactersUTF8(text);
    frame(body);
  }
  void click(ImVec2 at, const std::function<void()>& body) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    frame(body);
    io.MouseDown[0] = true;
    frame(body);
    io.MouseDown[0] = false;
    frame(body);
  }
};

}  // namespace desk::ui

// The model overview page: a heading card, then a card per topic with links to its capabilities.
#include <cmath>

#include "ui/ui_internal.hpp"

namespace desk::ui {

// One column for each full 360 of width, held between one and three: 800 / 360 is 2.2 and gives 2,
// while 1440 / 360 is 4 and gives 3.
int topic_columns(float available) {
  const float columns = std::floor(available / 360.0f);
  // Written as a negation so that a width that is not a number, which fails every comparison, also
  // gives one column and never reaches the cast.
  if (!(columns >= 1.0f)) return 1;
  return columns >= 3.0f ? 3 : static_cast<int>(columns);
}

std::string model_counts_line(const ModelView& model) {
  std::size_t rows = 0;
  for (const auto& topic : model.topics) rows += topic.rows.size();
  return std::to_string(rows) + " capabilities in " + std::to_string(model.topics.size()) + " topics \xC2\xB7 version " +
         std::string(model.version);
}

// Draws the page for this frame and returns the id of the row whose link was used, or nothing. The
// result is a view, not a copy, so it is good only as long as the characters of that id.
std::optional<std::string_view> model_page(const ModelView& model, const UiFonts& fonts, const Palette& palette) {
  std::optional<std::string_view> chosen;
  begin_card("model-heading", palette);
  bold_text(fonts, palette.weak, model.field);
  ImGui::PushFont(fonts.display);
  ImGui::TextUnformatted(model.display.data(), model.display.data() + model.display.size());
  ImGui::PopFont();
  wrapped_label(fonts.body, palette.weak, model.summary);
  ImGui::TextColored(to_imvec4(palette.accent), "%s", model_counts_line(model).c_str());
  end_card();
  in_columns(model.topics.size(), topic_columns(available_width()), 6, [&](std::size_t index, float width) {
    const TreeTopic& topic = model.topics[index];
    // The frames all carry the name "topic", so the index keeps their ImGui ids apart; the row id
    // below does the same for links with equal titles.
    ImGui::PushID(static_cast<int>(index));
    begin_frame("topic", Frame{16, 16, 10, palette.raised, palette.line, width});
    ImGui::PushFont(fonts.bold15);
    ImGui::TextUnformatted(topic.name.data(), topic.name.data() + topic.name.size());
    ImGui::PopFont();
    vertical_space(2);
    for (const TreeRow& row : topic.rows) {
      const std::string label = std::string(row.title);
      ImGui::PushID(row.id.data(), row.id.data() + row.id.size());
      if (link(label.c_str(), palette.accent)) chosen = row.id;
      ImGui::PopID();
    }
    end_frame();
    ImGui::PopID();
  });
  return chosen;
}

}  // namespace desk::ui

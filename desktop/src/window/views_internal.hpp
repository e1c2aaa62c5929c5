// What the pieces of the frame share: the catalogue as the views' plain structs, and the figures'
// textures.
#pragma once

#include <string_view>
#include <vector>

#include "window/window.hpp"

namespace desk::window {

// A catalogue model as the topic tree and the model page see it; built once, kept for the process.
struct CatalogueViews {
  std::vector<std::vector<ui::TreeRow>> rows;
  std::vector<ui::TreeTopic> topics;
  ui::ModelView model;
};
// None when the catalogue has no such model.
const CatalogueViews* catalogue_views(std::string_view model_id);

std::vector<ui::CatalogueModelCounts> catalogue_counts();

// Whether the window's textures were made from the page's figures.
bool textures_match(const CapabilityPage& page, const WindowState& window);

// Search hits as the views show them (borrowing the hits' texts).
std::vector<ui::HitView> hit_views(const std::vector<SearchHit>& hits);

}  // namespace desk::window

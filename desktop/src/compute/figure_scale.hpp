// The sizes a figure is drawn and shown at, named once for the rasteriser, the jobs that draw and
// the window that shows the images: a figure document is 520 x 340 user units.
#pragma once

namespace desk {

// The pixels per user unit a figure is drawn at when no width in pixels is asked for.
inline constexpr float kFigureScale = 2.0f;
// The points per user unit the window shows a figure at (832 points for the 520 units' width),
// whatever scale its image was drawn at.
inline constexpr float kFigurePointsPerUnit = 1.6f;

}  // namespace desk

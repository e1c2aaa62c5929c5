// Private to the figure maker: the plot box, the part of the 520 x 340 canvas where axes, curves,
// bars and points are drawn. Pixel y grows downward, so the bottom edge has the larger number. The
// texts are the same edges as written in SVG attributes.
#pragma once

#include <string_view>

namespace qv::figures {

// The canvas width; texts keep `kEdge` from its edges, for the rounding of hinted advances.
inline constexpr double kCanvasWidth = 520;
inline constexpr double kEdge = 2;

inline constexpr double kPlotLeft = 96;
inline constexpr double kPlotRight = 504;
inline constexpr double kPlotBottom = 278;
inline constexpr double kPlotTop = 44;
inline constexpr double kPlotWidth = kPlotRight - kPlotLeft;    // 408
inline constexpr double kPlotHeight = kPlotBottom - kPlotTop;  // 234

// The axis captions are written bold at this size (the style sheet's qvp-l).
inline constexpr double kCaptionSize = 15;

inline constexpr char kPlotLeftText[] = "96";
inline constexpr char kPlotRightText[] = "504";
inline constexpr char kPlotBottomText[] = "278";
inline constexpr char kPlotTopText[] = "44";
inline constexpr char kPlotWidthText[] = "408";
inline constexpr char kPlotHeightText[] = "234";

// Opens a group clipped to the plot box; "CLIPID" is made unique when the document is wrapped, and
// the drawing closes the group with "</g>".
inline constexpr std::string_view kPlotClipOpen =
    R"svg(<clipPath id="CLIPID"><rect x="96" y="44" width="408" height="234"/></clipPath><g clip-path="url(#CLIPID)">)svg";

}  // namespace qv::figures

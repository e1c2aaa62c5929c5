// The window toolkit's parts, shared by the files of this module (and its tests): colour
// arithmetic, the line breaker behind every wrapped text, the smaller widgets, the texts and
// layout numbers of the About window and the pages, and the pieces the views are drawn from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "ui/ui.hpp"
#include "version/version.hpp"

namespace desk::ui {

// ---------------------------------------------------------------------------------------------
// Colours and themes

// A colour from #rrggbb.
constexpr Color rgb(std::uint32_t hex) {
  return Color{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
               static_cast<std::uint8_t>(hex), 255};
}
ImU32 to_imgui(Color c);
ImVec4 to_imvec4(Color c);

// Premultiplied RGBA back to straight alpha (a colour of alpha 0 becomes transparent black).
Color straight_from_premultiplied(Color premultiplied);
// `color` at opacity `factor`, premultiplied: each channel and the alpha 255 times the factor
// (single precision), plus 0.5, truncated.
Color premultiplied_at(Color color, float factor);

// Spacing of the text styles: item spacing 8 x 7, button padding 10 x 5, widgets at least 26 high.
void apply_text_styles(ImGuiStyle& style);
// ImGui has no minimum height of its own: text fields and the top bar's buttons grow to it.
inline constexpr float kMinWidgetHeight = 26;
// `padding` with its vertical part grown so that a frame of the current font is that high.
ImVec2 padding_for_min_height(ImVec2 padding);

// Label of the theme button: the theme it switches to.
std::string_view theme_button_label(bool dark);
inline constexpr std::string_view kThemeHover = "Switch theme";

// ---------------------------------------------------------------------------------------------
// Wrapped text: the line breaker (see ui.hpp)

// One line: the bytes [begin, end) of the text, without the blanks where it broke.
struct TextLine {
  std::size_t begin = 0, end = 0;
  bool operator==(const TextLine&) const = default;
};
// The width of the bytes [begin, end) of the text being wrapped; widths of pieces add up.
using RangeWidth = std::function<float(std::size_t begin, std::size_t end)>;
std::vector<TextLine> wrap_lines(std::string_view text, float width, const RangeWidth& measure);

// A text made of pieces in different fonts or sizes, wrapped as one text.
class PiecedText {
 public:
  explicit PiecedText(std::span<const std::string_view> pieces);
  std::string_view joined() const { return joined_; }
  // The parts of the pieces within [begin, end) of the joined text, in order, with their piece.
  void for_each_piece(std::size_t begin, std::size_t end,
                      const std::function<void(std::size_t piece, std::string_view part)>& visit) const;
  float width(std::size_t begin, std::size_t end,
              const std::function<float(std::size_t piece, std::string_view part)>& piece_width) const;

 private:
  std::string joined_;
  std::vector<std::size_t> starts_;
};

// The text when it fits in `width`; else its longest run of whole words that fits with an
// ellipsis after it (punctuation before the cut dropped), or the ellipsis alone.
std::string fit_with_ellipsis(std::string_view text, float width, const std::function<float(std::string_view)>& measure);

// Draws `text` in the current font and colour, wrapped at `width` (the room left on the line when
// none), as one item that ImGui's log sees whole; the lines drawn.
std::vector<std::string_view> wrapped_text(std::string_view text, std::optional<float> width = std::nullopt);

// ---------------------------------------------------------------------------------------------
// Widgets

// The room left on the current line, within the innermost open frame's margins.
float available_width();

// Lays `count` items out in rows of `columns` equal columns across the room left, `draw(i, width)`
// drawing item i in its column, and `after_row` of space after each row; the number of rows.
int in_columns(std::size_t count, int columns, float after_row, const std::function<void(std::size_t, float)>& draw);

// A soft shadow of a window's rectangle, drawn around the window: the rectangle moved
// by `offset`, blurred over `blur` pixels as layered rounded rectangles, black at `alpha` in all.
void window_shadow(ImVec2 min, ImVec2 max, ImVec2 offset, float blur, int alpha, float rounding);

// The shadow of the current popup window (a drop-down's list): offset 6, 10, blur 8, black at
// alpha 25 (light) or 96 (dark).
void popup_shadow(const Palette& palette);

// An underlined clickable text; true when clicked.
bool link(const char* text, Color color);
// The side of the square a spinner of `radius` takes.
float spinner_size(float radius);
// A turning arc of `radius`; asks for animation frames while shown.
void spinner(float radius, Color color);

// ---------------------------------------------------------------------------------------------
// About window

inline constexpr std::string_view kMakerAddress = "https://norvel.example.org";
inline constexpr std::string_view kKeyboardLine =
    "Keyboard: Ctrl+K search \xC2\xB7 Enter compute \xC2\xB7 \xE2\x86\x91 \xE2\x86\x93 choose a search result \xC2\xB7 "
    "Esc clear the search";
inline constexpr std::string_view kOfflineLine =
    "Everything is computed on this computer. The app makes no network connection.";

// The About window's paragraphs stand apart: 6 points more than the gap between two lines.
inline constexpr float kParagraphSpace = 6;
void paragraph_break();

std::string about_counts_line(std::span<const CatalogueModelCounts> models);
std::string about_contact_line();
std::string about_licence_line();
std::string about_title(std::string_view window_title);  // "About {}"

// The third-party notices, as paragraphs for a reader: the notices document (Markdown: headings,
// paragraphs and quotes joined from their lines, a table's rows one paragraph each without its
// header, code quotes dropped), then the fonts' licence and the GNU licences it names.
struct NoticeBlock {
  enum class Kind { heading, text };
  Kind kind = Kind::text;
  std::string text;
  bool operator==(const NoticeBlock&) const = default;
};
std::vector<NoticeBlock> notice_blocks(std::string_view markdown);
// A plain text under a heading: its paragraphs are separated by blank lines.
std::vector<NoticeBlock> plain_text_blocks(std::string_view heading, std::string_view text);
const std::vector<NoticeBlock>& third_party_notices();
inline constexpr std::string_view kNoticesHeader = "Third-party notices";
// The notices in a framed region of the given height, scrolled, in the Small style, headings in
// `heading_color`.
void notices_region(const UiFonts& fonts, Color heading_color, float height);

// The About window's body, one label per line, wrapped at the window's width.
void about_window(const UiFonts& fonts, std::string_view window_title, std::span<const CatalogueModelCounts> models,
                  Color weak, Color accent);

// ---------------------------------------------------------------------------------------------
// Layout numbers and texts of the pages

int figure_columns(float available);  // 2 from 900 on
// Display size in points of a figure image of `pixel_width` x `pixel_height` drawn at `scale`
// pixels per user unit: kFigurePointsPerUnit points per user unit, at most `available` wide.
ImVec2 figure_display_size(float available, int pixel_width, int pixel_height, float scale = kFigureScale);
// The pixels that `points` cover at `pixel_scale` pixels per point, as a figure's width: never more
// than the room it is given.
int figure_pixels(float points, float pixel_scale);
// Gives the clear pixels of a straight RGBA image (alpha 0, colour 0, 0, 0) the mean colour of
// their coloured neighbours, `passes` pixels out from the ink. Until a figure is redrawn at the size
// it is shown at, it is drawn at another size, and the GPU averages colours without weighing them by
// alpha: beside black clear pixels a thin line, such as a minus sign, darkens into the background.
void colour_clear_pixels(std::vector<std::uint8_t>& rgba, int width, int height, int passes);
int form_columns(float available);  // clamp(floor(available / 330), 1, 3)
// The value field's width beside a unit field `unit_width` wide (0: none): max(available − r − 8, 60),
// r the unit field and 12 of space.
float value_field_width(float available, float unit_width);
// A unit field shows the widest unit of its form whole: that text, the inner margins and room for
// the cursor, at least 84 and at most 220.
inline constexpr float kUnitFieldMin = 84, kUnitFieldMax = 220, kFieldMarginX = 6, kCaretRoom = 4;
float unit_field_width(float widest_unit);
// The form's hint; it tells of a worked example only while the form holds one.
std::string_view form_hint(bool chooses_target, bool worked_example);
// Characters a value field holds: the longest text or list any capability reads, with room to spare.
// A unit field holds the longest unit text the solver reads.
inline constexpr std::size_t kValueFieldChars = 1000;
float target_chooser_width(float available);

std::string_view outcome_heading(std::string_view outcome);
std::string elapsed_text(double ms);  // "0.50 ms", "7.9 ms", "100 ms"
std::string time_line(double ms);     // "Computed in {} on this computer."
// At most 1500 characters; a longer text is cut there and ends in " …".
std::string cut_value_text(std::string_view text);
// A message as the window shows it: a quoted text (in ' or ", the quote after no letter or digit)
// longer than kQuotedChars characters is cut to them (a quote of words keeps its first words and its
// last about " … ", one of a single word its start, ending in "…" before its closing quote), and
// the whole message is cut after kMessageChars characters with " …" unless `whole` (the readout's
// reasons, which scroll: a cut must never hide one of them). A pasted input that a message quotes
// back stays readable.
inline constexpr std::size_t kQuotedChars = 60, kMessageChars = 600;
std::string readable_message(std::string_view message, bool whole = false);
// A wrapped text of at most `max_lines` lines in view on a card: a longer one scrolls in a region of
// its own, whose last line, while more follows below it, fades and ends in kMoreBelow. The wheel over
// the region scrolls the page once the region is at its end (`begin_central_panel` passes it on).
void scrolled_label(ImFont* font, Color color, std::string_view text, int max_lines, const Palette& palette);
inline constexpr int kReadoutMessageLines = 6;
// What "Copy every digit" copies: the exact text and, when there is one, a blank and the unit.
std::string copy_text(std::string_view exact, std::string_view unit);
std::string assumptions_line(std::span<const std::string> assumptions);  // "Assumes: a; b"

// ---------------------------------------------------------------------------------------------
// Keys of a frame

// Takes every press of `key` with Ctrl held out of the frame's input (the key then reads as up
// until it is pressed again); true when there was one.
bool consume_ctrl_press(int key);
// Whether the frame's input holds a press of Enter (either Enter key, repeats included), left in
// place for the widgets.
bool enter_pressed();

// ---------------------------------------------------------------------------------------------
// Platform

inline constexpr std::string_view kAppId = "norvel-chemistry";

// RGBA pixels of a PNG; none when it does not decode.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};
std::optional<Image> decode_png(std::string_view bytes);

// ---------------------------------------------------------------------------------------------
// Panels

float clamp_side_width(float width);

// ---------------------------------------------------------------------------------------------
// Views of the capability page

// A line of text made of sections in different fonts, wrapped as one text at `wrap_width` with
// the sections' baselines aligned; its size.
struct RichSpan {
  std::string_view text;
  ImFont* font = nullptr;
  Color color;
};
ImVec2 rich_text(std::span<const RichSpan> spans, float wrap_width);

void value_line(const ValueView& value, const UiFonts& fonts, const Palette& palette);

// A figure's card; the width in pixels its image is shown at (0 without an image).
int figure_card(const FigureView& figure, const UiFonts& fonts, const Palette& palette);

// The form's button line: Compute (disabled while busy), Reset, a spinner while busy, the note.
struct ButtonPresses {
  bool compute = false;
  bool reset = false;
};
ButtonPresses compute_buttons(bool busy, const UiFonts& fonts, const Palette& palette);

// ---------------------------------------------------------------------------------------------
// Text fields, the search panel and the top bar

// What a single-line text field did in this frame.
struct FieldState {
  bool changed = false;
  bool focused = false;           // holds the keyboard focus after this frame's input
  bool entered = false;           // lost the focus in this frame with an Enter press
};
// A field holds at most `max_chars` characters: typing stops there and a paste is cut to fit.
inline constexpr std::size_t kAnyLength = 0;
FieldState text_field(const char* id, const char* hint, std::string& text, float width, ImVec2 margin,
                      bool take_focus = false, std::size_t max_chars = kAnyLength);

// The text cursor of a focused field, as ImGui 1.86 blinks it: shown for 0.8 s of every 1.2 s,
// and shown throughout the 0.3 s after an edit (its time then starts below zero).
inline constexpr float kCursorBlinkPeriod = 1.2f, kCursorShownFor = 0.8f;
// A wait ends this much after the change, so that the frame it wakes sees the cursor changed.
inline constexpr double kCursorWaitMargin = 0.01;
// The focused field's cursor time (ImGui's CursorAnim), none when no field holds the focus.
std::optional<float> focused_cursor_time();
// Seconds until the cursor of that time shows or hides (plus the margin); without a focused field,
// the 0.4 s of a hidden cursor.
double text_cursor_wait(std::optional<float> cursor_time);

// Whether the frame just drawn left the keyboard focus on its way: ImGui carries out a request for
// the focus (SetKeyboardFocusHere) in the frames after the one that made it, and tells that a field
// took or gave up the keys (io.WantTextInput) only as the frame after begins.
bool keyboard_focus_moving();

// The event loop's pace. Frames follow one another, the events polled in between, while something
// animates and for a few frames after anything that changes what the next frame does: an input
// event (also one that comes while frames follow one another), a wake-up, input held back for the
// next frame, the keyboard focus on its way. Then the loop sleeps until the next event, or, while a
// field has the keys, until its text cursor shows or hides.
class FramePacing {
 public:
  static constexpr int kSettleFrames = 3;
  enum class Wait { Poll, ForEvent, ForCursor };
  // How to wait before the next frame; `text_input`: a field has the keys.
  Wait next_wait(bool text_input);
  // What the wait or the poll brought: input events or a wake-up (true), or only the time.
  void woken(bool by_event);
  // After a frame: whether it animates, and whether it left the next frame something to do (the
  // keyboard focus on its way, input held back for it).
  void drawn(bool animating, bool unsettled);

 private:
  int settle_ = kSettleFrames;
  bool animating_ = true;
};

inline constexpr std::string_view kSearchHint = "Search this model  (Ctrl+K)";
inline constexpr std::string_view kNothingMatches = "Nothing matches. Try fewer or shorter words.";

// The highlighted row's fill: the accent at 0.22 (dark) or 0.10 (light), premultiplied and rounded.
Color highlight_fill(const Palette& palette, bool dark);

std::string overview_link_text(std::span<const TreeTopic> topics);  // "Overview · {} capabilities"
// A topic header's inner margin left and right of its arrow; its rows stand in as far as its name,
// which ImGui places after the arrow (one font size) and three margins.
inline constexpr float kTreeHeaderPadding = 4;
constexpr float tree_indent(float font_size) { return font_size + 3 * kTreeHeaderPadding; }
// A row's title as the tree shows it in `width` of the current font: whole, or cut after a word
// and ended with an ellipsis (the row's hover text then shows it whole).
std::string tree_row_text(std::string_view title, float width);

// The ask box's width in a row with `room` left after the brand: max(room - 190, 160) - 70.
float ask_box_width(float room);

// Between two links of a row.
inline constexpr std::string_view kLinkSeparator = "\xC2\xB7";

// "Read from the question: c = 0.10 M, n = 2."
std::string read_values_line(std::span<const ReadValue> values);

// ---------------------------------------------------------------------------------------------
// The form card

// Whether a row shows a unit field: its kind's unit is neither empty nor "1".
bool shows_unit(std::string_view kind_unit);
// The rows shown: all but the one whose key is the target.
std::vector<std::size_t> shown_rows(std::span<const FormRowView> rows, std::optional<std::string_view> target);
// The text a drop-down shows for `value`.
std::string choice_shown_text(std::string_view value, bool required);
// The target chooser's text: "{key} — {label}" of the target's row, the target itself, or empty.
std::string target_shown_text(std::span<const FormRowView> rows, const std::optional<std::string>& target);

// ---------------------------------------------------------------------------------------------
// The model overview page

int topic_columns(float available);  // clamp(floor(available / 360), 1, 3)
std::string model_counts_line(const ModelView& model);  // "{} capabilities in {} topics · version {}"

}  // namespace desk::ui

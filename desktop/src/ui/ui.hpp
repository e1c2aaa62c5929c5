// The window: the only code that links Dear ImGui, GLFW and OpenGL. It holds the platform layer
// (the window, its event loop and the wake-up that workers call), the fonts as ImGui fonts, the
// themes, the painter through which typeset formulas are drawn, the small widgets ImGui lacks, the
// About window and the layout numbers of the pages.
//
// Lengths are ImGui pixels (the window's logical points); colours are straight RGBA.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "math/math.hpp"
#include "version/version.hpp"

namespace desk::ui {

using math::Color;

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

// The interface's ten theme colours.
struct Palette {
  Color panel, faint, raised, line, text, weak, accent, good, bad, field;
  bool operator==(const Palette&) const = default;
};
const Palette& light_palette();
const Palette& dark_palette();
inline const Palette& palette(bool dark) { return dark ? dark_palette() : light_palette(); }

// The system's theme: dark when GTK_THEME (given, or null when unset) ends in ":dark".
bool system_dark(const char* gtk_theme);

// The fonts of the text styles and of the families at the sizes the views use; null members
// until `install_fonts` has run.
struct UiFonts {
  ImFont* body = nullptr;        // proportional 14.5
  ImFont* button = nullptr;      // proportional 14
  ImFont* tree = nullptr;        // proportional 13.5: the side panel's topic tree
  ImFont* small = nullptr;       // proportional 12
  ImFont* prose16 = nullptr;     // proportional 16
  ImFont* monospace = nullptr;   // monospace 14
  ImFont* mono17 = nullptr;      // monospace 17
  ImFont* heading = nullptr;     // bold 22
  ImFont* caption = nullptr;     // bold 11.5
  ImFont* bold14 = nullptr;      // the Compute button
  ImFont* bold15 = nullptr;
  ImFont* bold17 = nullptr;
  ImFont* bold19 = nullptr;
  ImFont* title = nullptr;       // bold 24
  ImFont* display = nullptr;     // bold 26
  ImFont* math = nullptr;        // the math families, at the equation size
  ImFont* math_italic = nullptr;
  ImFont* math_bold = nullptr;

  // The font of a family name of the typesetter ("prose" and unknown names: proportional).
  ImFont* family(std::string_view name) const;
};

// Adds the embedded faces to the atlas as ImGui fonts, one per family and size, each family's
// fallback faces merged behind its first face, rasterised by FreeType. The body font is the
// default font. Call before the atlas is built.
UiFonts install_fonts(ImFontAtlas& atlas);

// Writes the whole visual style of a theme into `style`, then the text styles' spacing.
void apply_theme(ImGuiStyle& style, bool dark);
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
// Wrapped text
//
// Every wrapped text of the window (captions, explanations, messages, the readout, answer values,
// the equation's fallback text) breaks its lines here, never with ImGui's own wrap, which ends a
// line after a full stop or a comma and so splits numbers. A line ends only at blanks or a line
// feed; the blank after a number that a species or a unit follows ("2 H2O", "0.016 kg") is taken
// only when no other break fits; a word wider than a whole line breaks between characters.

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
// The same in `font`, and in `color` when given.
std::vector<std::string_view> wrapped_label(ImFont* font, std::optional<Color> color, std::string_view text);

// Exactly `points` of vertical space between the last item and the next one (ImGui adds its item
// spacing after every item, and a dummy of negative height counts as none).
void vertical_space(float points);

// ---------------------------------------------------------------------------------------------
// Widgets

// A label in upper case (Unicode rules) in the bold family at 11.5.
void bold_text(const UiFonts& fonts, Color color, std::string_view text);
std::string upper_case(std::string_view text);

// A framed area: inner margin, corner radius, fill and outline; the frame is drawn behind the
// contents once their size is known. `width` none: the available width.
struct Frame {
  float margin_x = 16, margin_y = 16;
  float rounding = 10;
  Color fill;
  std::optional<Color> outline;
  std::optional<float> width;  // none: the room left on the line
};
void begin_frame(const char* id, const Frame& frame);
void end_frame();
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
// A turning arc of `radius`; asks for animation frames while shown.
void spinner(float radius, Color color);

// ---------------------------------------------------------------------------------------------
// Typeset formulas in the window

// Draws typesetter items with an ImGui draw list, text in the window's fonts.
class DrawListPainter final : public math::Painter {
 public:
  DrawListPainter(ImDrawList& list, const UiFonts& fonts, ImVec2 offset,
                  std::optional<std::pair<ImVec2, ImVec2>> clip = std::nullopt)
      : list_(list), fonts_(fonts), offset_(offset), clip_(clip) {}
  void text(math::Point top_left, const math::TextRun& run, Color fallback) override;
  void rect(math::Point min, math::Point max, Color color) override;
  void polyline(std::span<const math::Point> points, float width, Color color) override;
  void dot(math::Point centre, float radius, Color color) override;
  void ring(math::Point centre, float radius, float width, Color color) override;

 private:
  ImVec2 at(math::Point p) const { return ImVec2(offset_.x + p.x, offset_.y + p.y); }
  // The clip rectangle, within the list's own, around each drawing.
  struct Clip {
    Clip(ImDrawList& list, const std::optional<std::pair<ImVec2, ImVec2>>& clip) : list_(list), on_(clip.has_value()) {
      if (on_) list_.PushClipRect(clip->first, clip->second, true);
    }
    ~Clip() {
      if (on_) list_.PopClipRect();
    }
    ImDrawList& list_;
    bool on_;
  };
  ImDrawList& list_;
  const UiFonts& fonts_;
  ImVec2 offset_;
  std::optional<std::pair<ImVec2, ImVec2>> clip_;
};

// The formula views' window: the current ImGui window, measured with `metrics`.
class ImGuiFormulaUi final : public math::FormulaUi {
 public:
  ImGuiFormulaUi(const math::TextMetrics& metrics, const UiFonts& fonts, Color text)
      : metrics_(metrics), fonts_(fonts), text_(text) {}
  const math::TextMetrics& fonts() const override { return metrics_; }
  float available_width() const override;
  void use_full_width() override;
  void label(std::string_view text, std::optional<Color> color) override;
  void wrapped_spans(std::span<const math::LabelSpan> spans) override;
  std::optional<math::Rect> allocate(float width, float height) override;
  math::Painter& clipped_painter(math::Rect clip) override;

  // Between these, the labels and formulas follow each other on one line (a conditions line's
  // bullet and its condition), a long text wrapping under itself.
  void begin_line() { line_items_ = 0, in_line_ = true; }
  void end_line() { in_line_ = false; }

 private:
  void next_item();
  const math::TextMetrics& metrics_;
  const UiFonts& fonts_;
  Color text_;
  std::unique_ptr<DrawListPainter> painter_;
  int line_items_ = 0;
  bool in_line_ = false;
};

// ---------------------------------------------------------------------------------------------
// About window

inline constexpr std::string_view kMakerAddress = "https://norvel.example.org";
inline constexpr std::string_view kKeyboardLine =
    "Keyboard: Ctrl+K search \xC2\xB7 Enter compute \xC2\xB7 \xE2\x86\x91 \xE2\x86\x93 choose a search result \xC2\xB7 "
    "Esc clear the search";
inline constexpr std::string_view kOfflineLine =
    "Everything is computed on this computer. The app makes no network connection.";

// What the About window counts of the catalogue: per model its topics' capability rows.
struct CatalogueModelCounts {
  std::size_t topics = 0;
  std::size_t capabilities = 0;
  std::string version;
};
std::string about_counts_line(std::span<const CatalogueModelCounts> models);
std::string about_contact_line();
std::string about_licence_line();
std::string about_title(std::string_view window_title);  // "About {}"

// The About window's body, one label per line, wrapped at the window's width.
void about_window(const UiFonts& fonts, std::string_view window_title, std::span<const CatalogueModelCounts> models,
                  Color weak, Color accent);
// The floating About window: centred, not movable, not resizable, not collapsible, 420 wide;
// `open` is cleared by its close button.
void about_frame(const UiFonts& fonts, std::string_view window_title, std::span<const CatalogueModelCounts> models,
                 const Palette& palette, bool& open);

// ---------------------------------------------------------------------------------------------
// Layout numbers and texts of the pages

struct Column {
  float width = 0;
  float margin = 0;
};
// The page's centred column: min(available - 14, 1180), margin rounded to 1/32.
Column page_column(float available);
int figure_columns(float available);  // 2 from 900 on
// Display size of a figure image of `pixel_width` x `pixel_height`.
ImVec2 figure_display_size(float available, int pixel_width, int pixel_height);
int form_columns(float available);  // clamp(floor(available / 330), 1, 3)
float value_field_width(float available, bool unit_field);
float target_chooser_width(float available);

std::string_view outcome_heading(std::string_view outcome);
std::string elapsed_text(double ms);  // "0.50 ms", "7.9 ms", "100 ms"
std::string time_line(double ms);     // "Computed in {} on this computer."
// At most 1500 characters; a longer text is cut there and ends in " …".
std::string cut_value_text(std::string_view text);
// What "Copy every digit" copies: the exact text and, when there is one, a blank and the unit.
std::string copy_text(std::string_view exact, std::string_view unit);
std::string assumptions_line(std::span<const std::string> assumptions);  // "Assumes: a; b"

// ---------------------------------------------------------------------------------------------
// Keys of a frame

// What the global shortcuts ask of a frame: read once per frame, before any panel is drawn.
struct Shortcuts {
  bool focus_search = false;  // Ctrl+K (Shift or Alt as well)
  bool compute = false;       // Ctrl+Enter anywhere, or Enter on a capability page with no focus
};
Shortcuts read_shortcuts(bool capability_page);

// Keys by their native index in io.KeysDown, the GLFW key codes the backend writes there.
inline constexpr int kKeyK = 75;
inline constexpr int kKeyEnter = 257;
inline constexpr int kKeyPadEnter = 335;
inline constexpr int kKeyEscape = 256;
inline constexpr int kKeyUp = 265;
inline constexpr int kKeyDown = 264;

// Takes every press of `key` with Ctrl held out of the frame's input (the key then reads as up
// until it is pressed again); true when there was one.
bool consume_ctrl_press(int key);
// Whether the frame's input holds a press of Enter (either Enter key, repeats included), left in
// place for the widgets.
bool enter_pressed();

// ---------------------------------------------------------------------------------------------
// Platform: the window and its event loop

struct WindowOptions {
  std::string title;
  std::string app_id;  // application id and X11 class
  int width = 1320, height = 860;
  int min_width = 760, min_height = 520;
  std::string_view icon_png;  // empty: no icon
};

inline constexpr std::string_view kWindowTitle = "NORVEL Chemistry";
inline constexpr std::string_view kAppId = "norvel-chemistry";
// The program's window options, with the embedded icon.
WindowOptions program_window_options();

// RGBA pixels of a PNG; none when it does not decode.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};
std::optional<Image> decode_png(std::string_view bytes);

// A texture of the window's GL context made from straight RGBA pixels, with linear filtering;
// released with the last copy. Only on the UI thread, while the window is open.
class Texture {
 public:
  static std::optional<Texture> upload(const std::uint8_t* rgba, int width, int height);
  ImTextureID id() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Handle;
  std::shared_ptr<Handle> handle_;
  int width_ = 0, height_ = 0;
};

// Wakes the event loop from any thread; does nothing once the window has closed.
class Waker {
 public:
  Waker();
  void wake() const;
  void open();
  void close();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// What the event loop runs: `start` once the window and the ImGui context exist, `frame` for
// every frame between NewFrame and Render, `stop` once the window has closed, while its drawing
// context still exists (textures are released there). `frame` returns true while something
// animates, and the loop then polls instead of sleeping.
struct WindowApp {
  std::function<void(const Waker&)> start;
  std::function<bool()> frame;
  std::function<void()> stop;
};

// Opens the window and runs its loop until it is closed; the error text when the window or its
// drawing context cannot be made. ImGui writes no settings or log file.
std::optional<std::string> run_window(const WindowOptions& options, WindowApp& app);

// A context for frames without a window: fonts installed and built, a display size, no file.
struct HeadlessContext {
  explicit HeadlessContext(ImVec2 display = ImVec2(1320, 860));
  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;
  ImGuiContext* context = nullptr;
  UiFonts fonts;
};

// The ImGui key map as the GLFW backend sets it, so synthetic input uses the same indices.
void map_keys(ImGuiIO& io);

}  // namespace desk::ui

namespace desk::ui {

// ---------------------------------------------------------------------------------------------
// The window's panels: a top bar across the window, a left side panel the user widens or narrows
// by dragging its right edge, and the central panel in the rest.

inline constexpr float kSideDefault = 330, kSideMin = 250, kSideMax = 560;
float clamp_side_width(float width);

struct PanelLayout {
  float top_height = 0;  // as the top bar's contents last needed
  float side_width = kSideDefault;
};

// Each begin_ opens its panel as an ImGui window (always call the matching end_).
void begin_top_bar(PanelLayout& layout, const Palette& palette);
void end_top_bar(PanelLayout& layout);
void begin_side_panel(PanelLayout& layout, const Palette& palette);
void end_side_panel(PanelLayout& layout, const Palette& palette);
void begin_central_panel(const PanelLayout& layout, const Palette& palette);
void end_central_panel();
// The central panel starts at its top in this frame; call before begin_central_panel.
void scroll_central_panel_to_top();

}  // namespace desk::ui

namespace desk::ui {

// ---------------------------------------------------------------------------------------------
// Views of the capability page over plain views of the app's data (the app hands its reply and
// figures in as these, borrowed for one frame).

// A line of text made of sections in different fonts, wrapped as one text at `wrap_width` with
// the sections' baselines aligned; its size.
struct RichSpan {
  std::string_view text;
  ImFont* font = nullptr;
  Color color;
};
ImVec2 rich_text(std::span<const RichSpan> spans, float wrap_width);

struct ValueView {
  std::string_view symbol, description, display_text, exact_text, unit;
};
struct AnswerView {
  std::string_view outcome;
  std::string_view message;
  std::span<const ValueView> values;
  std::string_view equation_line;
  std::span<const std::string> assumptions;
  double elapsed_ms = 0;
  bool solved = false;
};
// The answer card's content: heading, value boxes with "Copy", equation line, assumptions, time.
void outcome_view(const AnswerView& answer, const UiFonts& fonts, const Palette& palette);
void value_line(const ValueView& value, const UiFonts& fonts, const Palette& palette);

struct FigureView {
  std::string_view title, caption;
  ImTextureID texture = nullptr;  // none when the figure could not be drawn
  int pixel_width = 0, pixel_height = 0;
};
void figure_card(const FigureView& figure, const UiFonts& fonts, const Palette& palette);
// Figures in rows of `figure_columns` cards, under the caption "Figures for these inputs"; the
// number of rows drawn.
int figure_grid(std::span<const FigureView> figures, const UiFonts& fonts, const Palette& palette);

void explanation_view(std::string_view explanation, const UiFonts& fonts);

// The form's button line: Compute (disabled while busy), Reset, a spinner while busy, the note.
struct ButtonPresses {
  bool compute = false;
  bool reset = false;
};
ButtonPresses compute_buttons(bool busy, const UiFonts& fonts, const Palette& palette);

// The page's card: inner margin 16, corner radius 10, fill `raised`, outline `line`; 10 after it.
void begin_card(const char* id, const Palette& palette);
void end_card();

}  // namespace desk::ui

namespace desk::ui {

// ---------------------------------------------------------------------------------------------
// Text fields, the search panel and the top bar, over plain views of the app's data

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

inline constexpr std::string_view kSearchHint = "Search this model  (Ctrl+K)";
inline constexpr std::string_view kNothingMatches = "Nothing matches. Try fewer or shorter words.";

// The search box: focus on request (the request is cleared), the highlight back to the first row
// when the text changes, Up and Down move it within `hits`, Esc empties the box; true when Enter
// ended the box's focus with the highlight on a hit (open that hit).
bool search_box(std::string& text, std::size_t& highlighted, std::size_t hits, bool& focus_request);

struct HitView {
  std::string_view title, model_display, topic;
};
// The result rows, or the note when there are none; the row clicked, if any.
std::optional<std::size_t> search_hit_rows(std::span<const HitView> hits, std::size_t highlighted, const UiFonts& fonts,
                                           const Palette& palette, bool dark);
// The highlighted row's fill: the accent at 0.22 (dark) or 0.10 (light), premultiplied and rounded.
Color highlight_fill(const Palette& palette, bool dark);

// The topic tree of one model: an overview link, then a collapsing section per topic.
struct TreeRow {
  std::string_view id, title;
};
struct TreeTopic {
  std::string_view name;
  std::span<const TreeRow> rows;
};
struct TreeView {
  std::string_view model_id;
  std::span<const TreeTopic> topics;
};
struct TreeAction {
  bool overview = false;
  std::optional<std::string_view> picked;  // a capability id
};
// `reveal`: a capability to show (its topic opened, its row scrolled to the middle); `open_page`:
// the capability whose page is shown, selected in the tree.
TreeAction topic_tree(const TreeView& tree, std::optional<std::string_view> reveal, std::optional<std::string_view> open_page,
                      const UiFonts& fonts, const Palette& palette);
std::string overview_link_text(std::span<const TreeTopic> topics);  // "Overview · {} capabilities"
// A topic header's inner margin left and right of its arrow; its rows stand in as far as its name,
// which ImGui places after the arrow (one font size) and three margins.
inline constexpr float kTreeHeaderPadding = 4;
constexpr float tree_indent(float font_size) { return font_size + 3 * kTreeHeaderPadding; }
// A row's title as the tree shows it in `width` of the current font: whole, or cut after a word
// and ended with an ellipsis (the row's hover text then shows it whole).
std::string tree_row_text(std::string_view title, float width);

// The example is one the question reader answers: the first thing a new user tries must work.
inline constexpr std::string_view kAskHint = "Ask in words, e.g. What is the pH of a 0.10 M acetic acid solution (Ka = 1.8e-5)?";
// The ask box's width in a row with `room` left after the brand: max(room - 190, 160) - 70.
float ask_box_width(float room);

struct TopBarActions {
  bool home = false;   // the brand button
  bool ask = false;    // the Ask button, or Enter ending the ask box's focus
  bool about = false;
  bool switch_theme = false;
};
// The top bar's row: the brand, the ask box and Ask, then "About" and the theme button.
TopBarActions top_bar_row(std::string& ask_text, bool dark, const UiFonts& fonts, const Palette& palette);
bool is_blank(std::string_view text);

// "Not read": the question, the reader's message and links to the closest capabilities; the
// link clicked, if any.
std::optional<std::size_t> ask_failure_view(std::string_view question, std::string_view message,
                                            std::span<const HitView> closest, const UiFonts& fonts, const Palette& palette);

struct ReadValue {
  std::string_view name, value, unit;
};
// "Read from the question: c = 0.10 M, n = 2."
std::string read_values_line(std::span<const ReadValue> values);
std::string trimmed(std::string_view text);

}  // namespace desk::ui

namespace desk::ui {

// ---------------------------------------------------------------------------------------------
// The form card

// One input row of a capability's form; `value` and `unit` are edited in place.
struct FormRowView {
  std::string_view key, label, kind_unit, input_type;
  std::span<const std::string> choices;
  bool required = true;
  std::string* value = nullptr;
  std::string* unit = nullptr;
};
// Whether a row shows a unit field: its kind's unit is neither empty nor "1".
bool shows_unit(std::string_view kind_unit);
// The rows shown: all but the one whose key is the target.
std::vector<std::size_t> shown_rows(std::span<const FormRowView> rows, std::optional<std::string_view> target);
// The text a drop-down shows for `value`.
std::string choice_shown_text(std::string_view value, bool required);
// The target chooser's text: "{key} — {label}" of the target's row, the target itself, or empty.
std::string target_shown_text(std::span<const FormRowView> rows, const std::optional<std::string>& target);

struct FormRequests {
  bool compute = false;
  bool reset = false;
};
// The form card's content: heading, hint, "Find" chooser when the form chooses its target, the
// rows in columns and the button line. `focus` names the input to focus in this frame.
FormRequests form_view(std::string_view capability_id, std::span<const FormRowView> rows, bool chooses_target,
                       std::optional<std::string>& target, bool busy, std::optional<std::string_view> focus,
                       const UiFonts& fonts, const Palette& palette);

}  // namespace desk::ui

namespace desk::ui {

// ---------------------------------------------------------------------------------------------
// The model overview page and the question readout

struct ModelView {
  std::string_view id, display, field, summary, version;
  std::span<const TreeTopic> topics;
};
int topic_columns(float available);  // clamp(floor(available / 360), 1, 3)
std::string model_counts_line(const ModelView& model);  // "{} capabilities in {} topics · version {}"
// The heading card and a card per topic; the capability whose title was clicked, if any.
std::optional<std::string_view> model_page(const ModelView& model, const UiFonts& fonts, const Palette& palette);

// How a routed question was read, on the page of one of its readings.
struct ReadoutView {
  std::string_view page_title;
  std::string_view question;      // the ask box's text
  bool routed_page = true;        // the page is the route's own reading, not an alternative
  bool answered = false;
  std::string_view message;       // the reader's message
  std::span<const ReadValue> read;
  std::span<const HitView> others;  // the other readings, the page's own left out
  bool others_same_model = true;    // then a reading shows its title alone
};
// The readout card's content; the other reading clicked, if any.
std::optional<std::size_t> question_readout(const ReadoutView& readout, const UiFonts& fonts, const Palette& palette);

}  // namespace desk::ui

// The window's toolkit layer over Dear ImGui: the fonts as ImGui fonts, the themes, the painter
// through which typeset formulas are drawn, the small widgets ImGui lacks, the About window, the
// layout numbers of the pages and the views. Nothing here knows GLFW or OpenGL: the window, its
// event loop, GL textures, the headless context and the key map are in its back end, backend.hpp.
//
// This header holds what the window module uses; the parts the views are made of are in
// ui_internal.hpp.
//
// Lengths are ImGui pixels (the window's logical points); colours are straight RGBA.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "compute/figure_scale.hpp"
#include "math/math.hpp"

namespace desk::ui {

using math::Color;

// ---------------------------------------------------------------------------------------------
// Colours and themes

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
// default font. Call before the atlas is built. Sizes stay in points; the glyphs are rasterised
// for a display of `pixel_scale` pixels per point, so that text drawn there is sharp.
UiFonts install_fonts(ImFontAtlas& atlas, float pixel_scale = 1.0f);

// Writes the whole visual style of a theme into `style`, then the text styles' spacing.
void apply_theme(ImGuiStyle& style, bool dark);

// ---------------------------------------------------------------------------------------------
// Wrapped text
//
// Every wrapped text of the window (captions, explanations, messages, the readout, answer values,
// the equation's fallback text) breaks its lines here, never with ImGui's own wrap, which ends a
// line after a full stop or a comma and so splits numbers. A line ends only at blanks or a line
// feed; the blank after a number that a species or a unit follows ("2 H2O", "0.016 kg") is taken
// only when no other break fits; a word wider than a whole line breaks between characters.

// Draws `text` in `font`, and in `color` when given, wrapped at the room left on the line, as one
// item that ImGui's log sees whole; the lines drawn.
std::vector<std::string_view> wrapped_label(ImFont* font, std::optional<Color> color, std::string_view text);

// Exactly `points` of vertical space between the last item and the next one (ImGui adds its item
// spacing after every item, and a dummy of negative height counts as none).
void vertical_space(float points);

// ---------------------------------------------------------------------------------------------
// Widgets

// A label in upper case (text::upper_case, Unicode rules) in the bold family at 11.5.
void bold_text(const UiFonts& fonts, Color color, std::string_view text);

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

// What the About window counts of the catalogue: per model its topics' capability rows.
struct CatalogueModelCounts {
  std::size_t topics = 0;
  std::size_t capabilities = 0;
  std::string version;
};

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

// ---------------------------------------------------------------------------------------------
// Keys of a frame

// What the global shortcuts ask of a frame: read once per frame, before any panel is drawn.
struct Shortcuts {
  bool focus_search = false;  // Ctrl+K (Shift or Alt as well)
  bool compute = false;       // Ctrl+Enter anywhere, or Enter on a capability page with no focus
};
Shortcuts read_shortcuts(bool capability_page);

// ---------------------------------------------------------------------------------------------
// The window's panels: a top bar across the window, a left side panel the user widens or narrows
// by dragging its right edge, and the central panel in the rest.

inline constexpr float kSideDefault = 330, kSideMin = 250, kSideMax = 560;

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
// Where a view asked the central panel to scroll (ImGui's target: a point of the page and where in
// the panel's height it comes, 0 at the top to 1 at the bottom).
struct ScrollTarget {
  float y = 0, center_ratio = 0;
};
// The target asked for in this frame, none when the panel keeps its scroll; after the page is drawn.
std::optional<ScrollTarget> central_scroll_target();
// Asks for the target again; call before begin_central_panel.
void scroll_central_panel_to(ScrollTarget target);

// ---------------------------------------------------------------------------------------------
// Views of the capability page over plain views of the app's data (the app hands its reply and
// figures in as these, borrowed for one frame).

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

struct FigureView {
  std::string_view title, caption;
  ImTextureID texture = nullptr;  // none when the figure could not be drawn
  int pixel_width = 0, pixel_height = 0;
  float scale = kFigureScale;  // the texture's pixels per user unit of the figure
};
struct FigureGridDrawn {
  int rows = 0;
  // The width in pixels the figures' images are shown at (0 when none has one): a texture this
  // wide is shown pixel for pixel, any other is stretched to that width.
  int pixel_width = 0;
};
// Figures in rows of `figure_columns` cards, under the caption "Figures for these inputs".
FigureGridDrawn figure_grid(std::span<const FigureView> figures, const UiFonts& fonts, const Palette& palette);

void explanation_view(std::string_view explanation, const UiFonts& fonts);

// The page's card: inner margin 16, corner radius 10, fill `raised`, outline `line`; 10 after it.
void begin_card(const char* id, const Palette& palette);
void end_card();

// ---------------------------------------------------------------------------------------------
// Text fields, the search panel and the top bar, over plain views of the app's data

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

// The example is one the question reader answers: the first thing a new user tries must work.
inline constexpr std::string_view kAskHint = "Ask in words, e.g. What is the pH of a 0.10 M acetic acid solution (Ka = 1.8e-5)?";

struct TopBarActions {
  bool home = false;   // the brand button
  bool ask = false;    // the Ask button, or Enter ending the ask box's focus
  bool about = false;
  bool switch_theme = false;
};
// The top bar's row: the brand, the ask box and Ask, then "About" and the theme button.
TopBarActions top_bar_row(std::string& ask_text, bool dark, const UiFonts& fonts, const Palette& palette);
// A text as a text field holds it. ImGui 1.86, as Debian builds it, holds a field's characters in
// 16 bits and its text up to the first NUL: every character beyond U+FFFF, every ill-formed byte
// (each maximal subpart) and every NUL becomes U+FFFD, the character the field shows for it. A
// field puts its text in this form before ImGui reads it; a text given to a field from outside (the
// question of --ask) takes it as it enters, so that what is asked is what the field shows.
std::string field_text(std::string_view text);
// A text as a paste puts it into a one-line field: each line break (CR LF, LF, CR, VT, FF, NEL,
// U+2028, U+2029) and each tab is one space, so that a question copied across lines of a document
// reads as one line. (ImGui would drop them, and "pH of" and "0.10 M" would run together.)
std::string one_line_text(std::string_view text);
bool is_blank(std::string_view text);

// "Not read": the question, the reader's message and links to the closest capabilities; the
// link clicked, if any.
std::optional<std::size_t> ask_failure_view(std::string_view question, std::string_view message,
                                            std::span<const HitView> closest, const UiFonts& fonts, const Palette& palette);

struct ReadValue {
  std::string_view name, value, unit;
};
std::string trimmed(std::string_view text);

// ---------------------------------------------------------------------------------------------
// The form card

// One input row of a capability's form; `value` and `unit` are edited in place.
struct FormRowView {
  std::string_view key, label, kind_unit, input_type;
  std::span<const std::string> choices;
  bool required = true;
  std::string* value = nullptr;
  std::string* unit = nullptr;
  // Why a question routed here left this row as it is, shown under it: the field the page focuses
  // then keeps its reason in view.
  std::string_view note;
};

struct FormRequests {
  bool compute = false;
  bool reset = false;
};
// The form card's content: heading, hint, "Find" chooser when the form chooses its target, the
// rows in columns and the button line. `worked_example`: the form holds its worked example, as
// the hint then says. `focus` names the input to focus in this frame.
FormRequests form_view(std::string_view capability_id, std::span<const FormRowView> rows, bool chooses_target,
                       std::optional<std::string>& target, bool busy, bool worked_example,
                       std::optional<std::string_view> focus, const UiFonts& fonts, const Palette& palette);

// ---------------------------------------------------------------------------------------------
// The model overview page and the question readout

struct ModelView {
  std::string_view id, display, field, summary, version;
  std::span<const TreeTopic> topics;
};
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
  // The form holds its worked example: the readout says so under the question, so that the
  // example's answer never reads as the question's.
  bool worked_example = false;
  // The page is the user's choice among the readings offered, read as the reader reads it.
  bool chosen = false;
};
// The readout's note when the form holds the worked example: its answer is not the question's.
inline constexpr std::string_view kWorkedExampleNote =
    "The form holds this capability's worked example, not values from your question, and the answer "
    "below is the example's.";
// The mark at the foot of the readout's reasons while more of them follow below, out of view.
inline constexpr std::string_view kMoreBelow = "more below \xE2\x86\x93";
// The readout card's content; the other reading clicked, if any.
std::optional<std::size_t> question_readout(const ReadoutView& readout, const UiFonts& fonts, const Palette& palette);

}  // namespace desk::ui

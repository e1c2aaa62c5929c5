// The edge-text reader: "A-B 4, B–C 2.5" or "A B 4; B C 2". The three patterns run on the script
// runtime's re module, so the reader matches exactly what the procedures' own patterns would.
#include <array>

#include "coerce/coerce.hpp"
#include "coerce/text_internal.hpp"
#include "py/py.hpp"
#include "pyre/pyre.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

// Edges are separated by "," or ";".
constexpr std::string_view kEdgeSeparatorPattern = R"([;,]\s*)";
// "A-B", "A - B", "A–B" (en dash), then an optional weight after blanks.
constexpr std::string_view kEdgeDashPattern =
    "\\s*([^\\s\\-\xE2\x80\x93]+)\\s*[-\xE2\x80\x93]\\s*([^\\s\\-\xE2\x80\x93]+)"
    "(?:\\s+([-+\xE2\x88\x92]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";
// "A B", then an optional weight after blanks.
constexpr std::string_view kEdgeSpacePattern =
    "\\s*(\\S+)\\s+(\\S+)(?:\\s+([-+\xE2\x88\x92]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";

using coerce_detail::bare_failure;

// The texts of the groups that took part in a match.
std::optional<std::vector<std::string>> matched_groups(const PyValue& match) {
  PyResult groups = match_method(match, "groups", {});
  if (!groups.ok() || !groups.value().is(PyKind::Tuple)) return std::nullopt;
  std::vector<std::string> texts;
  for (const PyValue& group : groups.value().seq().items) {
    if (group.is(PyKind::Str)) texts.emplace_back(group.str());
  }
  return texts;
}

}  // namespace

CoerceResultOf<std::vector<std::vector<std::string>>> read_edge_text(std::string_view text, std::string_view symbol) {
  // The pattern engine trusts its subjects to be UTF-8.
  if (!text::is_valid_utf8(text)) return bare_failure();
  PyResult separator = re_compile(kEdgeSeparatorPattern);
  PyResult dash = re_compile(kEdgeDashPattern);
  PyResult space = re_compile(kEdgeSpacePattern);
  if (!separator.ok() || !dash.ok() || !space.ok()) return bare_failure();

  PyResult pieces = pattern_split(separator.value(), py_str_new(coerce_detail::trim_unicode_white_space(text)), 0);
  if (!pieces.ok() || !pieces.value().is(PyKind::List)) return bare_failure();

  std::vector<std::vector<std::string>> edges;
  // A copy of the items: the list is the runtime's and is read only here.
  const std::vector<PyValue> items = pieces.value().seq().items;
  for (const PyValue& piece : items) {
    if (!piece.is(PyKind::Str)) return bare_failure();
    const std::string_view trimmed = coerce_detail::trim_unicode_white_space(piece.str());
    if (trimmed.empty()) continue;
    std::optional<PyValue> found;
    for (const PyValue* pattern : {&dash.value(), &space.value()}) {
      PyResult match = pattern_match(*pattern, "fullmatch", piece, 0);
      if (!match.ok()) return bare_failure();
      if (!match.value().is_none()) {
        found = std::move(match).value();
        break;
      }
    }
    if (!found) {
      return CoerceFailure{std::string(symbol) + ": cannot read the edge " + str_repr(trimmed) +
                           "; write 'A-B 4' or 'A B 4'"};
    }
    auto groups = matched_groups(*found);
    if (!groups) return bare_failure();
    edges.push_back(std::move(*groups));
  }
  return edges;
}

}  // namespace qv

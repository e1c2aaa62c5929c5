// Reads a figure document with expat: whether it is well-formed XML, its root element's name and
// attributes, and the id of every element that has one.
#pragma once

#include <expat.h>

#include "figures/figures.hpp"

#include <map>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

namespace qv::figures::testing {

struct XmlReading {
  bool well_formed = false;
  std::string error;
  std::string root;
  std::vector<std::pair<std::string, std::string>> root_attributes;
  std::map<std::string, std::string> id_of;  // element name -> id of its first occurrence
};

inline XmlReading read_xml(const std::string& text) {
  XmlReading out;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &out);
  XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char** attrs) {
    auto* reading = static_cast<XmlReading*>(data);
    const bool root = reading->root.empty();
    if (root) reading->root = name;
    for (int i = 0; attrs[i]; i += 2) {
      if (root) reading->root_attributes.emplace_back(attrs[i], attrs[i + 1]);
      if (std::string(attrs[i]) == "id") reading->id_of.emplace(name, attrs[i + 1]);
    }
  });
  if (XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK) {
    out.well_formed = true;
  } else {
    out.error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at column " +
                std::to_string(XML_GetCurrentColumnNumber(parser));
  }
  XML_ParserFree(parser);
  return out;
}

// The root start tag every figure document has, up to its ids.
inline std::vector<std::pair<std::string, std::string>> expected_root(const std::string& figure_id) {
  return {{"class", "qvp"},
          {"viewBox", "0 0 520 340"},
          {"role", "img"},
          {"aria-labelledby", figure_id + "-t"},
          {"aria-describedby", figure_id + "-d"},
          {"xmlns", "http://www.w3.org/2000/svg"},
          {"font-family", "system-ui, sans-serif"},
          {"font-size", "12"},
          {"width", "520"},
          {"height", "340"}};
}

// A draft wrapped as the first figure reads as well-formed XML.
inline bool draft_well_formed(const FigureDraft& draft) {
  std::vector<Figure> figures;
  wrap_svg_figure("", "cap", figures, draft);
  return !figures.empty() && read_xml(figures.front().svg).well_formed;
}

// Occurrences of `piece` in `text`, overlapping ones included.
inline std::size_t count_of(std::string_view text, std::string_view piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

}  // namespace qv::figures::testing

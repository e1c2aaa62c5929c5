// The figure document read with expat into a small element tree.
#include <expat.h>

#include <cstring>

#include "compute/svg_render_internal.hpp"

namespace desk::svg_detail {

namespace {

// Builds the tree from expat's callbacks, with TreeBuilder as their shared state. The stack holds
// one pointer for each open element, the innermost last: on_start pushes, on_end pops, and on_text
// adds to the top one. The pointers lead into root and its descendants, so the builder must stay
// in place during the parse.
struct TreeBuilder {
  Node root;
  std::vector<Node*> stack;
  bool has_root = false;
  std::size_t depth_limit = 256;
};

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attrs) {
  auto* b = static_cast<TreeBuilder*>(data);
  Node node;
  node.name = name;
  if (const char* colon = std::strrchr(name, ':')) node.name = colon + 1;
  for (std::size_t i = 0; attrs[i] != nullptr; i += 2) node.attrs[attrs[i]] = attrs[i + 1];
  if (b->stack.empty()) {
    if (!b->has_root) {
      b->root = std::move(node);
      b->has_root = true;
      b->stack.push_back(&b->root);
    }
    return;
  }
  if (b->stack.size() >= b->depth_limit) {
    // Repeating the pointer keeps one entry for each open element, so the pops in on_end still
    // match.
    b->stack.push_back(b->stack.back());  // too deep: drawn as nothing
    return;
  }
  Node* parent = b->stack.back();
  // Growing this vector may move earlier siblings, but those are closed and off the stack, so no
  // pointer there goes stale.
  parent->children.push_back(std::move(node));
  b->stack.push_back(&parent->children.back());
}

void XMLCALL on_end(void* data, const XML_Char*) {
  auto* b = static_cast<TreeBuilder*>(data);
  if (!b->stack.empty()) b->stack.pop_back();
}

void XMLCALL on_text(void* data, const XML_Char* s, int len) {
  auto* b = static_cast<TreeBuilder*>(data);
  // Expat may deliver one run of text in several pieces, hence the append.
  if (!b->stack.empty()) b->stack.back()->text.append(s, static_cast<std::size_t>(len));
}

}  // namespace

std::optional<Node> parse_tree(std::string_view svg) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  if (parser == nullptr) return std::nullopt;
  TreeBuilder builder;
  XML_SetUserData(parser, &builder);
  XML_SetElementHandler(parser, on_start, on_end);
  XML_SetCharacterDataHandler(parser, on_text);
  const bool ok = XML_Parse(parser, svg.data(), static_cast<int>(svg.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  if (!ok || !builder.has_root || builder.root.name != "svg") return std::nullopt;
  return std::move(builder.root);
}

}  // namespace desk::svg_detail

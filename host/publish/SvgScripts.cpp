/*
 * Parses the picture with pugixml and walks its nodes in document order, stopping at the first
 * finding. Each element goes through one check of its name and attributes, which returns a
 * fragment such as "holds a <script> element"; the walk wraps it into a full reason. Empty text
 * means no finding at both levels, so each new check must return a non-empty fragment.
 */
#include "host/publish/SvgScripts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <pugixml.hpp>

namespace {

constexpr std::string_view kRefused = "it is an SVG picture that ";
// Compared with what LocalName returns, so entries must be lower case and without a prefix.
constexpr std::array<std::string_view, 6> kScriptElements = {"script", "foreignobject", "handler",
                                                             "iframe", "embed",         "object"};

// The name without its namespace prefix, lower case.
std::string LocalName(std::string_view name) {
  // Cuts after the last colon, so "svg:Script" becomes "script"; without a colon the whole name is
  // kept.
  const size_t colon = name.rfind(':');
  std::string local(name.substr(colon == std::string_view::npos ? 0 : colon + 1));
  for (char& c : local) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return local;
}

// The value as a browser reads a link's scheme: blanks and control characters dropped, lower case.
std::string Squeezed(std::string_view value) {
  std::string squeezed;
  for (const char c : value)
    if (static_cast<unsigned char>(c) > ' ') squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return squeezed;
}

// What in one element would run a script; empty when nothing.
std::string ElementProblem(const pugi::xml_node& element) {
  const std::string name = LocalName(element.name());
  if (std::find(kScriptElements.begin(), kScriptElements.end(), name) != kScriptElements.end())
    return "holds a <" + std::string(element.name()) + "> element";
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    const std::string attributeName = LocalName(attribute.name());
    if (attributeName.starts_with("on")) return "holds an event attribute, " + std::string(attribute.name());
    // Here the event name is in the value, as in attributeName="onclick", so the test on attribute
    // names above misses it.
    if (attributeName == "attributename" && Squeezed(attribute.value()).starts_with("on"))
      return "animates an event attribute, " + std::string(attribute.value());
    // Searched anywhere in the value, since a list of animation values can hold the link after
    // other entries.
    if (Squeezed(attribute.value()).find("javascript:") != std::string::npos) return "holds a javascript: link";
  }
  return {};
}

}  // namespace

std::string SvgScriptProblem(std::string_view svg) {
  pugi::xml_document document;
  // The default flags drop the doctype node, which the entity check below needs. They also decode
  // character references, so "&#106;avascript:" is compared as "javascript:".
  const pugi::xml_parse_result parsed =
      document.load_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_doctype);
  if (!parsed) return std::string(kRefused) + "is not well-formed XML (" + parsed.description() + ")";
  // Every node in document order, without recursion: a deep picture takes no stack.
  for (pugi::xml_node node = document.first_child(); node;) {
    if (node.type() == pugi::node_doctype && std::string_view(node.value()).find("<!ENTITY") != std::string_view::npos)
      return std::string(kRefused) + "declares entities, which a browser could expand into a script";
    if (node.type() == pugi::node_element)
      if (const std::string problem = ElementProblem(node); !problem.empty())
        return std::string(kRefused) + problem + ", which would run a script when it is opened on its own";
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && !node.next_sibling()) node = node.parent();
    // Climbing past the document leaves a null node, which ends the loop.
    if (node) node = node.next_sibling();
  }
  return {};
}

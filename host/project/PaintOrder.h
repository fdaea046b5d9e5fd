#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/project/Project.h"

// The order a page paints its objects in, the lowest first: by layer, and at one layer its text
// blocks, then its pictures, then its elements, each in its list's order. Every object starts in
// layer 0, so a page nobody reordered paints texts under pictures under menus; the order commands
// give the page's objects the layers 0, 1, 2 ... in the new order, so layers never grow past the
// number of objects.

enum class PageObjectKind : uint8_t { Text, Image, Element };

// An object of a page by its kind and its place in the page's list of that kind.
struct PageObject {
  PageObjectKind kind = PageObjectKind::Text;
  size_t index = 0;
  bool operator==(const PageObject&) const = default;
};

// The page's objects, the lowest first.
std::vector<PageObject> PaintOrder(const ProjectPage& page);

// The page's highest layer (0 for an empty page): a new object goes in it, so that it is not
// hidden under the objects there before it.
int32_t TopLayer(const ProjectPage& page);

// Every object's layer, by kind, in the lists' order.
struct PageLayers {
  std::vector<int32_t> texts;
  std::vector<int32_t> images;
  std::vector<int32_t> elements;
  bool operator==(const PageLayers&) const = default;
};
PageLayers LayersOf(const ProjectPage& page);
// The page's objects take `layers` (as many as the page has of each kind), and `layers` the
// ones they had.
void SwapLayers(ProjectPage& page, PageLayers& layers);

enum class OrderMove : uint8_t { ToFront, Forward, Backward, ToBack };

// The page's layers with `object` moved: to the top or the bottom, or over or under the next
// object. None when it is there already, or when the page has no such object.
std::optional<PageLayers> Reordered(const ProjectPage& page, PageObject object, OrderMove move);

// Each object's place in the paint order, 0 the lowest, for a page that is not changed while
// they are asked for. A page whose objects share one layer (as a page nobody reordered) needs
// no memory for it.
class PaintRanks {
 public:
  explicit PaintRanks(const ProjectPage& page);
  size_t Of(PageObject object) const;

 private:
  const ProjectPage& page_;
  // By kind (texts, pictures, elements) in the lists' order; empty when the objects share a layer.
  std::vector<size_t> ranks_;
};

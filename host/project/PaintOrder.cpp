/*
 * Works out which of a page's texts, images and elements is painted over which. Lower layers come
 * first, and objects on the same layer keep the order texts, images, elements, each in list order.
 * PaintOrder sorts by that rule, Reordered moves one object in the result and returns new layers
 * without touching the page, and SwapLayers puts such layers in place. PaintRanks answers an
 * object's position, and KindStart has to number the kinds in the same order as PaintOrder.
 */
#include "host/project/PaintOrder.h"

#include <algorithm>

namespace {

int32_t LayerOf(const ProjectPage& page, PageObject object) {
  switch (object.kind) {
    case PageObjectKind::Text: return page.texts[object.index].layer;
    case PageObjectKind::Image: return page.images[object.index].layer;
    case PageObjectKind::Element: return page.elements[object.index].layer;
  }
  return 0;
}

// Calls `visit` with each object's layer, by kind, in the lists' order.
template <class Visit>
void ForEachLayer(const ProjectPage& page, Visit&& visit) {
  for (const ProjectText& block : page.texts) visit(block.layer);
  for (const ProjectImage& image : page.images) visit(image.layer);
  for (const ProjectElement& element : page.elements) visit(element.layer);
}

// Comparing each layer with the one before is enough: 2, 2, 3 fails at the last step. An empty
// page counts as one layer.
bool OneLayer(const ProjectPage& page) {
  bool first = true, one = true;
  int32_t shared = 0;
  ForEachLayer(page, [&](int32_t layer) {
    one = one && (first || layer == shared);
    shared = layer;
    first = false;
  });
  return one;
}

// Where the kind's objects start among all of the page's, by kind in the lists' order.
size_t KindStart(const ProjectPage& page, PageObjectKind kind) {
  // With 2 texts and 1 image, the texts start at 0, the images at 2 and the elements at 3.
  switch (kind) {
    case PageObjectKind::Text: return 0;
    case PageObjectKind::Image: return page.texts.size();
    case PageObjectKind::Element: return page.texts.size() + page.images.size();
  }
  return 0;
}

// Where `move` takes the object at `from` among `count`.
size_t MoveTarget(size_t from, size_t count, OrderMove move) {
  // Needs a count of at least 1, as count - 1 would wrap at 0. Reordered ensures this by first
  // finding the object in the order.
  switch (move) {
    case OrderMove::ToFront: return count - 1;
    case OrderMove::Forward: return std::min(from + 1, count - 1);
    case OrderMove::Backward: return from == 0 ? 0 : from - 1;
    case OrderMove::ToBack: return 0;
  }
  return from;
}

}  // namespace

std::vector<PageObject> PaintOrder(const ProjectPage& page) {
  std::vector<PageObject> order;
  order.reserve(page.texts.size() + page.images.size() + page.elements.size());
  for (size_t index = 0; index < page.texts.size(); ++index) order.push_back({PageObjectKind::Text, index});
  for (size_t index = 0; index < page.images.size(); ++index) order.push_back({PageObjectKind::Image, index});
  for (size_t index = 0; index < page.elements.size(); ++index) order.push_back({PageObjectKind::Element, index});
  // The sort must be stable, since ties are settled by the order of the pushes above. A text and
  // an image on layer 0 and an element on layer -1 give element, text, image.
  std::stable_sort(order.begin(), order.end(),
                   [&](PageObject a, PageObject b) { return LayerOf(page, a) < LayerOf(page, b); });
  return order;
}

// The first layer is taken as it is, so layers -5 and -2 give -2, not 0; an empty page gives 0.
int32_t TopLayer(const ProjectPage& page) {
  bool first = true;
  int32_t top = 0;
  ForEachLayer(page, [&](int32_t layer) {
    top = first ? layer : std::max(top, layer);
    first = false;
  });
  return top;
}

PageLayers LayersOf(const ProjectPage& page) {
  PageLayers layers;
  for (const ProjectText& block : page.texts) layers.texts.push_back(block.layer);
  for (const ProjectImage& image : page.images) layers.images.push_back(image.layer);
  for (const ProjectElement& element : page.elements) layers.elements.push_back(element.layer);
  return layers;
}

// `layers` needs an entry for each object of the page, as LayersOf and Reordered provide. It
// receives the old layers, so a second call restores the page.
void SwapLayers(ProjectPage& page, PageLayers& layers) {
  for (size_t index = 0; index < page.texts.size(); ++index) std::swap(page.texts[index].layer, layers.texts[index]);
  for (size_t index = 0; index < page.images.size(); ++index) std::swap(page.images[index].layer, layers.images[index]);
  for (size_t index = 0; index < page.elements.size(); ++index)
    std::swap(page.elements[index].layer, layers.elements[index]);
}

std::optional<PageLayers> Reordered(const ProjectPage& page, PageObject object, OrderMove move) {
  std::vector<PageObject> order = PaintOrder(page);
  const auto found = std::find(order.begin(), order.end(), object);
  if (found == order.end()) return std::nullopt;
  const auto from = static_cast<size_t>(found - order.begin());
  const size_t to = MoveTarget(from, order.size(), move);
  // A move that changes nothing, such as Forward on the frontmost object, gives no layers.
  if (to == from) return std::nullopt;
  order.erase(found);
  // `to` is the final position, so it holds after the erase in both directions: moving B forward
  // in A B C D goes from 1 to 2, leaves A C D and gives A C B D.
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(to), object);
  PageLayers layers{std::vector<int32_t>(page.texts.size()), std::vector<int32_t>(page.images.size()),
                    std::vector<int32_t>(page.elements.size())};
  for (size_t rank = 0; rank < order.size(); ++rank) {
    const PageObject each = order[rank];
    std::vector<int32_t>& list = each.kind == PageObjectKind::Text    ? layers.texts
                                 : each.kind == PageObjectKind::Image ? layers.images
                                                                      : layers.elements;
    // Each object's rank becomes its layer, so the layers run from 0 without ties and PaintOrder
    // will repeat exactly this order.
    list[each.index] = static_cast<int32_t>(rank);
  }
  return layers;
}

PaintRanks::PaintRanks(const ProjectPage& page) : page_(page) {
  // On a single layer the sort would change nothing, so ranks_ stays empty and Of uses the place
  // in the lists as the rank.
  if (OneLayer(page)) return;
  const std::vector<PageObject> order = PaintOrder(page);
  ranks_.resize(order.size());
  for (size_t rank = 0; rank < order.size(); ++rank)
    ranks_[KindStart(page, order[rank].kind) + order[rank].index] = rank;
}

size_t PaintRanks::Of(PageObject object) const {
  const size_t place = KindStart(page_, object.kind) + object.index;
  return ranks_.empty() ? place : ranks_[place];
}

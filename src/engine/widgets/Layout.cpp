/*
 * Sizes and places nodes. LayoutPass::Measure gathers wished sizes upwards from the content,
 * through the Measure of any group on the way, while LayoutPass::Run works downwards: it fits a
 * node, lets its group place the children, then visits them. A linear layout divides its length in
 * Share, for measuring a row of limited width as well as for arranging; a grid works from fixed
 * cells.
 */
#include "engine/widgets/Layout.h"

#include <numeric>

#include "engine/text/UIText.h"

namespace {

const LayoutElement& WishesOf(const Node& node) {
  static const LayoutElement none;
  const Handle<LayoutElement> element = node.Get<LayoutElement>();
  return element ? *element : none;
}

Handle<LayoutGroup> GroupOf(const Node& node) {
  const Handle<LayoutGroup> group = node.Get<LayoutGroup>();
  return group && group->isEnabled() ? group : nullptr;
}

/// Whether a layout may change the node's size on that axis.
bool IsPliable(const Node& node, int axis) {
  const Handle<LayoutElement> element = node.Get<LayoutElement>();
  // Without a LayoutElement only text gives way; other nodes keep their size.
  return element ? !(axis == 0 ? element->width : element->height) : static_cast<bool>(node.Get<UIText>());
}

float Lead(Alignment alignment, float spare) {
  // Relies on the order of Alignment: of 100 spare units, Start leaves 0 in front, Center 50 and
  // End 100.
  return spare * static_cast<float>(alignment) / 2;
}

void FitToContent(Node& node) {
  const LayoutElement& wishes = WishesOf(node);
  // Inside an enabled group the group sets the size, unless the node floats.
  if (!wishes.fitsContent || (!wishes.floats && GroupOf(*node.parent()))) return;
  // An axis is free where both anchors coincide. A stretched width is kept and passed on as the
  // limit, so that the height is measured for text wrapped at that width.
  const auto isFree = glm::equal(node.anchorMin(), node.anchorMax());
  node.SetSize(glm::mix(node.size(), LayoutPass::Measure(node, isFree.x ? 0 : node.size().x), isFree));
}

}  // namespace

std::vector<Node*> LayoutGroup::items() const {
  std::vector<Node*> all;
  for (Node& child : node().children()) {
    if (child.isActive() && !WishesOf(child).floats) all.push_back(&child);
  }
  return all;
}

void LayoutGroup::Place(Node& item, Vec2 corner, Vec2 size) const {
  item.SetAnchors({0, 1}, {0, 1});
  item.SetSizeDelta(size);
  // Y grows upwards, so the item's lower left corner is found first and then moved to its pivot.
  // Without padding, corner (10, 20), size (100, 40) and a central pivot give (10, -60) + (50, 20)
  // = (60, -40).
  item.SetAnchoredPosition(Vec2(padding.left + corner.x, -padding.top - corner.y - size.y) +
                           size * item.pivot());
}

/// Each item's length along the axis.
std::vector<float> LinearLayout::Share(const std::vector<Node*>& all, Vec2 room, bool mayGrow) const {
  const int along = static_cast<int>(axis);
  std::vector<float> lengths;
  float spare = room[along] - gaps(all.size()), totalGrow = 0, pliable = 0;
  for (Node* item : all) {
    const float grow = mayGrow ? WishesOf(*item).grow : 0;
    // Growing items start from 0, whatever their content, and live on the spare room alone.
    lengths.push_back(grow > 0 ? 0 : LayoutPass::Measure(*item, room.x)[along]);
    spare -= lengths.back();
    totalGrow += grow;
    if (IsPliable(*item, along)) pliable += lengths.back();
  }
  for (size_t i = 0; i < all.size(); ++i) {
    // With 200 to spare, items growing by 1 and 3 get 50 and 150.
    if (spare > 0 && totalGrow > 0) lengths[i] += spare * WishesOf(*all[i]).grow / totalGrow;
    // Only pliable items shrink, in proportion to their length: lengths 120 and 80 that are 50 too
    // long are scaled by 0.75 to 90 and 60.
    if (spare < 0 && pliable > 0 && IsPliable(*all[i], along))
      lengths[i] *= std::max(1 + spare / pliable, 0.0f);
  }
  return lengths;
}

Vec2 LinearLayout::Measure(float maxWidth) const {
  const std::vector<Node*> all = items();
  const int along = static_cast<int>(axis);
  // Kept at 1 or more, because 0 would mean no limit.
  const float room = maxWidth > 0 ? std::max(maxWidth - padding.total().x, 1.0f) : 0;
  const bool isSqueezed = axis == Axis::Horizontal && room > 0;
  // A row under a limit is divided first, since the height of a text depends on the width it ends
  // up with. Otherwise each item is offered the full room.
  const std::vector<float> widths = isSqueezed ? Share(all, {room, 0}, true) : std::vector(all.size(), room);
  Vec2 total(0);
  total[along] = gaps(all.size());
  for (size_t i = 0; i < all.size(); ++i) {
    const Vec2 size = LayoutPass::Measure(*all[i], widths[i]);
    total[along] += size[along];
    total[1 - along] = std::max(total[1 - along], size[1 - along]);
  }
  return total + padding.total();
}

void LinearLayout::Arrange() {
  const std::vector<Node*> all = items();
  const int along = static_cast<int>(axis), across = 1 - along;
  const Vec2 room = glm::max(node().size() - padding.total(), Vec2(1));
  const std::vector<float> lengths = Share(all, room, true);
  Vec2 corner(0);
  corner[along] =
      Lead(justify, room[along] - std::accumulate(lengths.begin(), lengths.end(), gaps(all.size())));
  for (size_t i = 0; i < all.size(); ++i) {
    Vec2 size = room;
    size[along] = lengths[i];
    // For a row, size.x already holds the item's share, so its height is measured at the final
    // width.
    if (WishesOf(*all[i]).hugs || !IsPliable(*all[i], across))
      size[across] = LayoutPass::Measure(*all[i], size.x)[across];
    corner[across] = Lead(align, room[across] - size[across]);
    Place(*all[i], corner, size);
    corner[along] += lengths[i] + spacing;
  }
}

Vec2 GridLayout::Oriented(int across, int along) const {
  return axis == Axis::Vertical ? Vec2(across, along) : Vec2(along, across);
}

Vec2 GridLayout::Measure(float) const {
  // Rounds up: 7 items with 3 across make (7 + 2) / 3 = 3 lines. `cellsAcross` must be above 0.
  const int lines = (static_cast<int>(items().size()) + cellsAcross - 1) / cellsAcross;
  // Each cell brings one gap and the last is taken off: 3 cells of 100 with spacing 10 need 320.
  // The lower bound covers an empty grid, which would come out negative.
  return glm::max(Oriented(cellsAcross, lines) * (cellSize + spacing) - spacing, Vec2(0)) + padding.total();
}

void GridLayout::Arrange() {
  // Oriented(1, 0) clears the direction of growth, so only the other axis is centred.
  const Vec2 lead = (node().size() - Measure(0)) * Oriented(1, 0) * 0.5f;
  int index = 0;
  for (Node* item : items()) {
    Place(*item, lead + Oriented(index % cellsAcross, index / cellsAcross) * (cellSize + spacing), cellSize);
    ++index;
  }
}

Vec2 LayoutPass::Measure(Node& node, float maxWidth) {
  const LayoutElement& wishes = WishesOf(node);
  if (wishes.width && wishes.height) return {*wishes.width, *wishes.height};

  maxWidth = wishes.width.value_or(maxWidth);
  // The starting size is replaced by the group's and then by the text's, if there are any. A node
  // with a LayoutElement but neither of these comes down to its minimum.
  Vec2 size = node.Get<LayoutElement>() ? Vec2(0) : node.size();
  if (const auto group = GroupOf(node)) size = group->Measure(maxWidth);
  // A unit to spare, so that rounding never makes a text wrap in the box that it asked for.
  if (const auto text = node.Get<UIText>()) size = text->PreferredSize(maxWidth) + Vec2(1);
  size = glm::max(size, wishes.minSize);
  // Applied after the minimum, so for a pliable node the limit wins over minSize.x.
  if (maxWidth > 0 && IsPliable(node, 0)) size.x = std::min(size.x, maxWidth);
  return {wishes.width.value_or(size.x), wishes.height.value_or(size.y)};
}

void LayoutPass::Run(Node& node) {
  // A clear flag skips the whole branch, so a stale node is reached only through stale ancestors.
  // Inactive nodes keep their flag for later.
  if (!node._isLayoutStale || !node.isActive()) return;
  // The node needs its final size before its group divides it, and the children get theirs from
  // the group before they are visited.
  FitToContent(node);
  if (const auto group = GroupOf(node)) group->Arrange();
  for (Node& child : node.children()) Run(child);
  node._isLayoutStale = false;
}

void LayoutPass::Rebuild(Node& node) {
  node.InvalidateLayout();
  // Starts at the highest ancestor in an active chain, since layouts further up may decide this
  // node's size.
  Node* top = &node;
  while (top->parent() && top->parent()->isActive()) top = top->parent().get();
  Run(*top);
}

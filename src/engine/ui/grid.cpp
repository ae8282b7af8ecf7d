/*
 * Lays out a node's active child boxes in rows from the top down. Each late update collects the
 * children and their sizes again and calls `Arrange` only when these or the box's own size differ
 * from the last pass. `Arrange` stores what it collected, measures the rows, sizes the box if
 * asked, then moves a pen from box to box.
 */
#include "engine/ui/grid.h"

#include <algorithm>

namespace gb::ui {

Grid& Grid::Padding(Edges padding) {
  padding_ = padding;
  return *this;
}

Grid& Grid::Align(Anchor alignment) {
  alignment_ = alignment;
  return *this;
}

Grid& Grid::FitHeight() {
  fitHeight_ = true;
  return *this;
}

void Grid::Arrange() {
  // Nested grids go first, since fitting their height can change the sizes that this one is about
  // to measure.
  for (const auto& child : GetNode().Children()) {
    if (Grid* nested = child->Get<Grid>()) {
      nested->Arrange();
    }
  }
  items_ = CollectItems();
  const size_t perRow = columns_ > 0 ? columns_ : std::max<size_t>(items_.size(), 1);
  const std::vector<Vec2> rows = MeasureRows(perRow);
  // Starting one gap short leaves gaps only between rows: two rows of 50 with a spacing of 10 give
  // -10 + 60 + 60 = 110.
  Vec2 extent(0, rows.empty() ? 0 : -spacing_.y);
  for (const Vec2 row : rows) {
    extent = {std::max(extent.x, row.x), extent.y + row.y + spacing_.y};
  }

  Box& box = GetBox();
  const Vec2 low(padding_.left, padding_.bottom);
  const Vec2 high(padding_.right, padding_.top);
  const Vec2 needed = extent + low + high;
  box.SetSize({box.Width(), fitHeight_ ? needed.y : box.Height()});
  // Taken after the box is resized, so its own fitting does not look like a change in
  // `OnLateUpdate`.
  arrangedSize_ = box.Size();

  const Vec2 corner = box.LocalRect().min + low + (box.Size() - needed) * Vec2(alignment_);
  // Starts one gap above the top row, because each row begins by moving down a gap and its own
  // height.
  Vec2 pen(corner.x, corner.y + extent.y + spacing_.y);
  for (size_t i = 0; i < items_.size(); ++i) {
    const auto& [item, size] = items_[i];
    const Vec2 row = rows[i / perRow];
    if (i % perRow == 0) {
      // The short last row of a real grid stays in its columns.
      const float indent = columns_ > 1 ? 0 : (extent.x - row.x) * alignment_.x;
      pen = {corner.x + indent, pen.y - spacing_.y - row.y};
    }
    // Subtracting the item's local minimum puts its lower left corner at the pen, wherever its
    // origin lies.
    const Vec2 origin = pen + Vec2(0, (row.y - size.y) * alignment_.y) - item->LocalRect().min;
    item->GetNode().SetLocalPosition({origin, item->GetNode().LocalPosition().z});
    pen.x += size.x + spacing_.x;
  }
}

void Grid::OnLateUpdate() {
  if (GetBox().Size() != arrangedSize_ || CollectItems() != items_) {
    Arrange();
  }
}

std::vector<Grid::Item> Grid::CollectItems() const {
  std::vector<Item> items;
  items.reserve(GetNode().Children().size());
  for (const auto& child : GetNode().Children()) {
    Box* box = child->IsActive() && !child->IsDestroyPending() ? child->Get<Box>() : nullptr;
    if (box) {
      items.push_back({box, box->Size()});
    }
  }
  return items;
}

std::vector<Vec2> Grid::MeasureRows(size_t perRow) const {
  std::vector<Vec2> rows;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i % perRow == 0) {
      rows.emplace_back(-spacing_.x, 0);
    }
    Vec2& row = rows.back();
    row = {row.x + spacing_.x + items_[i].size.x, std::max(row.y, items_[i].size.y)};
  }
  return rows;
}

Grid& AddRow(NodeRef parent, std::string name, float spacing) {
  return AddGrid(parent, std::move(name), 0, {spacing, 0});
}

Grid& AddColumn(NodeRef parent, std::string name, float spacing) {
  return AddGrid(parent, std::move(name), 1, {0, spacing});
}

Grid& AddGrid(NodeRef parent, std::string name, int columns, Vec2 spacing) {
  return AddBox(parent, std::move(name)).With<Grid>(columns, spacing);
}

}  // namespace gb::ui

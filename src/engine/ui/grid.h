#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/sprite.h"

namespace gb::ui {

/// Lines up its node's active children in rows from the top, each at its own size. A row is a grid
/// with no limit of columns, a column one with a single column. It arranges again, late in the
/// frame, only when children or sizes have changed, so children may be tweened in between.
class Grid final : public Widget, public Placeable<Grid> {
 public:
  /// 0 columns put all in one row.
  Grid(int columns, Vec2 spacing) : columns_(columns), spacing_(spacing) {}

  Grid& Padding(Edges padding);
  /// Where the rows lie in the box, and each child in its row's height. Centred by default.
  Grid& Align(Anchor alignment);
  /// Makes the box as wide, or as high, as the children and the padding.
  Grid& FitHeight();

  /// Arranges now, for a caller that needs the positions in this frame.
  void Arrange();

 private:
  struct Item {
    Box* box;
    Vec2 size;

    bool operator==(const Item&) const = default;
  };

  void OnLateUpdate() override;
  std::vector<Item> CollectItems() const;
  std::vector<Vec2> MeasureRows(size_t perRow) const;

  int columns_;
  Vec2 spacing_;
  Edges padding_;
  Anchor alignment_ = kCenter;
  bool fitHeight_ = false;
  /// What the last arrangement was made for.
  std::vector<Item> items_;
  Vec2 arrangedSize_{0, 0};
};

// Each fills the parent until it is given a size.
Grid& AddRow(NodeRef parent, std::string name, float spacing);
Grid& AddColumn(NodeRef parent, std::string name, float spacing);
Grid& AddGrid(NodeRef parent, std::string name, int columns, Vec2 spacing);

}  // namespace gb::ui

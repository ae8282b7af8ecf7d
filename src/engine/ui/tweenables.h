#pragma once

#include "base/color.h"
#include "engine/tween/motion.h"
#include "engine/tween/sequence.h"
#include "engine/ui/fwd.h"
#include "engine/ui/placeable.h"

// What tweens can move in the interface. Each is owned by the component it is taken from, and
// those of a node's pose by the node.
//
//     TweenTo(ui::AlphaOf(*group), 1, 0.25f).SetEase(Ease::InSine);
//     ui::FadeTo(*group, 1, 0.25f, Ease::InSine);
namespace gb::ui {

Tweenable<float> AlphaOf(Group& group);
Tweenable<float> AlphaOf(Graphic& graphic);
Tweenable<Color> ColorOf(Graphic& graphic);
Tweenable<float> FillOf(Image& image);

Tweenable<Vec2> AnchoredPositionOf(Box& box);
Tweenable<Vec2> SizeOf(Box& box);
Tweenable<Vec2> OffsetMinOf(Box& box);

Tweenable<Color> Color1Of(Gradient& gradient);
Tweenable<Color> Color2Of(Gradient& gradient);
Tweenable<float> AngleOf(Gradient& gradient);
Tweenable<float> IntensityOf(Gradient& gradient);

Tweenable<float> CharacterAlphaOf(Label& label, int index);

// Short forms of the usual ones. `part` is a node, or any component on it.

Tween& FadeTo(Group& group, float alpha, float seconds, Ease ease = Ease::OutQuad);
Tween& FadeTo(Graphic& graphic, float alpha, float seconds, Ease ease = Ease::OutQuad);
Tween& ScaleTo(NodeRef part, float scale, float seconds, Ease ease = Ease::OutQuad);
/// These move the anchored position.
Tween& MoveXTo(NodeRef part, float x, float seconds, Ease ease = Ease::OutQuad);
Tween& MoveYTo(NodeRef part, float y, float seconds, Ease ease = Ease::OutQuad);
Tween& WidthTo(NodeRef part, float width, float seconds, Ease ease = Ease::OutQuad);

}  // namespace gb::ui

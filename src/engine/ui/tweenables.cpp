/*
 * Pairs a closure that reads a value with one that writes it, and ties both to the component they
 * belong to. The short forms at the end pass such a pair to TweenTo with a target, a duration and
 * an ease, and return the tween for further chaining. The closures refer to the component and do
 * not copy it, so they must not be called once it is gone.
 */
#include "engine/ui/tweenables.h"

#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace gb::ui {
namespace {

// Binds a getter and a setter given as member pointers. The pointers are captured by value, since
// they are parameters of this call, and the owner by reference.
template <class Owner, class Value>
Tweenable<Value> Property(Owner& owner, Value (Owner::*get)() const, void (Owner::*set)(Value)) {
  return {owner, [&owner, get] { return (owner.*get)(); },
          [&owner, set](Value value) { (owner.*set)(value); }};
}

// For plain members without a setter: the tween writes straight into the field. The closures refer
// to the field itself, not to the parameter, so they stay valid after the return. `field` must be
// a member of `owner`.
template <class Value>
Tweenable<Value> Field(Gradient& owner, Value& field) {
  return {owner, [&field] { return field; }, [&field](Value value) { field = value; }};
}

// Adds a Box to a node that has none, so starting a move or a width tween can change which
// components the node has.
Box& BoxOf(NodeRef part) {
  return part.GetNode().GetOrAdd<Box>();
}

}  // namespace

Tweenable<float> AlphaOf(Group& group) {
  return Property(group, &Group::Alpha, &Group::SetAlpha);
}

Tweenable<float> AlphaOf(Graphic& graphic) {
  return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha);
}

Tweenable<Color> ColorOf(Graphic& graphic) {
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor);
}

Tweenable<float> FillOf(Image& image) {
  return Property(image, &Image::FillAmount, &Image::SetFillAmount);
}

Tweenable<Vec2> AnchoredPositionOf(Box& box) {
  return Property(box, &Box::AnchoredPosition, &Box::SetAnchoredPosition);
}

Tweenable<Vec2> SizeOf(Box& box) {
  // Naming the types gives both member pointers an exact signature to match, which would also
  // settle a choice between overloads.
  return Property<Box, Vec2>(box, &Box::Size, &Box::SetSize);
}

Tweenable<Vec2> OffsetMinOf(Box& box) {
  // SetOffsets takes both corners, so the other one is read afresh at each write. A change made to
  // it while the tween runs is therefore kept.
  return {box, [&box] { return box.OffsetMin(); },
          [&box](Vec2 offset) { box.SetOffsets(offset, box.OffsetMax()); }};
}

Tweenable<Color> Color1Of(Gradient& gradient) {
  return Field(gradient, gradient.color1);
}

Tweenable<Color> Color2Of(Gradient& gradient) {
  return Field(gradient, gradient.color2);
}

Tweenable<float> AngleOf(Gradient& gradient) {
  return Field(gradient, gradient.angle);
}

Tweenable<float> IntensityOf(Gradient& gradient) {
  return Field(gradient, gradient.intensity);
}

Tweenable<float> CharacterAlphaOf(Label& label, int index) {
  // The index is copied and looked up at each read and write, so it names a position in the label
  // and not a particular letter.
  return {label, [&label, index] { return label.CharacterAlpha(index); },
          [&label, index](float alpha) { label.SetCharacterAlpha(index, alpha); }};
}

Tween& FadeTo(Group& group, float alpha, float seconds, Ease ease) {
  return TweenTo(AlphaOf(group), alpha, seconds).SetEase(ease);
}

Tween& FadeTo(Graphic& graphic, float alpha, float seconds, Ease ease) {
  return TweenTo(AlphaOf(graphic), alpha, seconds).SetEase(ease);
}

Tween& ScaleTo(NodeRef part, float scale, float seconds, Ease ease) {
  // Scale belongs to the node, so unlike the moves below this needs no Box.
  return TweenTo(ScaleOf(part.GetNode()), Vec3(scale), seconds).SetEase(ease);
}

Tween& MoveXTo(NodeRef part, float x, float seconds, Ease ease) {
  // AxisOf narrows the position to one component, 0 for x here and 1 for y in MoveYTo.
  return TweenTo(AxisOf(AnchoredPositionOf(BoxOf(part)), 0), x, seconds).SetEase(ease);
}

Tween& MoveYTo(NodeRef part, float y, float seconds, Ease ease) {
  return TweenTo(AxisOf(AnchoredPositionOf(BoxOf(part)), 1), y, seconds).SetEase(ease);
}

Tween& WidthTo(NodeRef part, float width, float seconds, Ease ease) {
  return TweenTo(AxisOf(SizeOf(BoxOf(part)), 0), width, seconds).SetEase(ease);
}

}  // namespace gb::ui

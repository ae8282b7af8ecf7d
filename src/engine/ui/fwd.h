#pragma once

// For headers that only keep pointers to the parts of a layout.
namespace gb::ui {

class Box;
class Button;
class Canvas;
class Gradient;
class Graphic;
class Grid;
class Group;
class Image;  // NOLINT(bugprone-forward-declaration-namespace): not the decoded gb::Image.
class Label;
class ScrollView;
class Slider;
class TextInput;
class Toggle;

}  // namespace gb::ui

/*
 * Gives a group of labels the smallest size that any of them needs, and finds one size for a label
 * that changes its term.
 */
#include "interface/widgets/shared_font_size.h"

#include <algorithm>

#include "engine/ui/label.h"

namespace gb {

SharedFontSize& SharedFontSize::Add(ui::Label& label) {
  members_.push_back({&label, label.Style().size});
  return *this;
}

void SharedFontSize::OnLateUpdate() {
  if (!HasChanged()) {
    return;
  }
  float shared = 0;
  for (Member& member : members_) {
    // Measured from the label's own size, not the last shared one, so the row can grow again. Fits
    // of 60, 48 and 52 make all three 48.
    const float fitted = member.label->FontSize(member.size).Layout().fontSize;
    shared = shared == 0 ? fitted : std::min(shared, fitted);
  }
  for (Member& member : members_) {
    member.label->FontSize(shared);
  }
}

// Goes through all members without stopping early, so that each one's record is brought up to
// date.
bool SharedFontSize::HasChanged() {
  bool changed = false;
  for (Member& member : members_) {
    const Vec2 box = member.label->GetBox().Size();
    const std::string& text = member.label->Text();
    if (text != member.text || box != member.box) {
      member.text = text;
      member.box = box;
      changed = true;
    }
  }
  return changed;
}

float FittingSize(ui::Label& label, std::span<const char* const> terms, float size) {
  float fitting = size;
  for (const char* term : terms) {
    fitting = std::min(fitting, label.FontSize(size).Term(term).Layout().fontSize);
  }
  return fitting;
}

}  // namespace gb

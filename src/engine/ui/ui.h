#pragma once

// All that a layout is written with, for source files; headers make do with fwd.h.
// Start reading at placeable.h.
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/gradient.h"
#include "engine/ui/grid.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/tweenables.h"

#pragma once

// All that a layout is made of, for the source file that builds one.

#include "interface/text/script_localization.h"
#include "interface/theme/button.h"
#include "interface/theme/effects.h"
#include "interface/theme/style.h"
#include "interface/theme/surfaces.h"

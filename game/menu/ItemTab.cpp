/*
 * Moves a tab's height one bounded step per call toward its target, without overshooting.
 */
#include "game/menu/ItemTab.h"

#include <cstdlib>

namespace {
const int tabStep = 3;
}  // namespace

void ItemTab::stepHeight() {
    if (std::abs(targetHeight - height) <= tabStep)
        height = targetHeight;
    else
        height += height < targetHeight ? tabStep : -tabStep;
}

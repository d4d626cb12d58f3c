#pragma once
// One toolbar button's record in the data-processing settings: whether the button is shown and its
// label per language (an empty label leaves the page's own text).
#include "EToolbarButton.h"
#include "StringResourceNode.h"

struct SToolbarButtonParam
{
    EToolbarButton button = EToolbarButton::None;
    bool visible = true;
    StringResourceNode label{};
    bool operator==(const SToolbarButtonParam&) const = default;
};

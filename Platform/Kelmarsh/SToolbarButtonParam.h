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
    // The motion the button performs (a Z up button mapped to Down_Z lowers Z); the file's records
    // without one perform their own button's.
    EToolbarButton mappedButton = EToolbarButton::None;
    bool operator==(const SToolbarButtonParam&) const = default;
};

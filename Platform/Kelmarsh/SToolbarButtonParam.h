#pragma once
// One toolbar button's record in the data-processing settings: whether the button is shown and its
// label per language (an empty label leaves the page's own text).
#include <string>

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
    // A picture of the button's own below the images folder (8-bit name); empty: the page's.
    std::string iconFile{};
    bool operator==(const SToolbarButtonParam&) const = default;
};

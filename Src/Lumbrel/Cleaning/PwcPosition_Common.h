#pragma once
// What the two position parts share: the move-style combo filled from the display data's choices,
// the style it shows, and the grid both use.
#include <QWidget>

#include <cstdint>

#include "Info_Base.h"

class QComboBox;
class QLabel;

namespace PwcPosition_Common
{
// A combo with one item per choice (text the name, data the style), parent the editor.
QComboBox* MoveStyle_Create(const Info_OptionList& choices, QWidget* parent);
// The current item's style; 0 without a current item.
int32_t MoveStyle_Get(QComboBox* box);
// Selects the first item of that style, signals blocked; a style without an item leaves the selection.
void MoveStyle_Show(QComboBox* box, int32_t style);
// The move-style and target rows in a grid of margin 0 and spacing 4.
void Layout(QWidget* editor, QLabel* styleLabel, QComboBox* style, QLabel* targetLabel, QWidget* target);
// The style that enables the target box.
constexpr int32_t TargetPosition = 7;
} // namespace PwcPosition_Common

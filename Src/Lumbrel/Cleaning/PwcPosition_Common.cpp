/*
 * Builds, reads and sets a move-style combo whose items carry the style number as data, so callers
 * deal in style numbers and not in item positions.
 */
#include "PwcPosition_Common.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "StaticHelper_QT.h"

QComboBox* PwcPosition_Common::MoveStyle_Create(const Info_OptionList& choices, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (const auto& [style, name] : choices)
        box->addItem(QString::fromStdWString(name), static_cast<int>(style));
    return box;
}

int32_t PwcPosition_Common::MoveStyle_Get(QComboBox* box)
{
    return StaticHelper_QT::comboBox_2_int32(box, 0);
}

// After a style without an item, MoveStyle_Get still returns the style selected before: with 3
// current and 9 not offered, showing 9 leaves 3.
void PwcPosition_Common::MoveStyle_Show(QComboBox* box, int32_t style)
{
    StaticHelper_QT::ComboBox_SetValue_int(box, style);
}

void PwcPosition_Common::Layout(QWidget* editor, QLabel* styleLabel, QComboBox* style, QLabel* targetLabel,
                                QWidget* target)
{
    // The grid becomes the editor's own layout, so the editor must not have one yet.
    auto* grid = new QGridLayout(editor);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    int row = 0;
    int column = 0;
    for (QWidget* widget :
         {static_cast<QWidget*>(styleLabel), static_cast<QWidget*>(style), static_cast<QWidget*>(targetLabel), target})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
}

/*
 * Appends the offered clean types to a combo box without clearing it, so callers pass a fresh box.
 */
#include "PwcCleanType_Items.h"

#include <QComboBox>
#include <QString>

#include "Enum_2_String.h"
#include "PWCParam_Base.h"

void PwcCleanType_Items::Fill(QComboBox* box)
{
    for (const EPwcCleanType type : {EPwcCleanType::Operator_2, EPwcCleanType::Auto})
        box->addItem(QString::fromStdWString(Enum_2_String::from_EPwcCleanType(type)), static_cast<int>(type));
}

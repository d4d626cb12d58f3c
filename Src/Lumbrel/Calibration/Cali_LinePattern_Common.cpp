#include "Cali_LinePattern_Common.h"

#include <QComboBox>
#include <QDoubleSpinBox>

#include "ApplyPrintButtonControl.h"
#include "BandEnums.h"
#include "Enum_2_String.h"
#include "GeneralUnitHelper.h"
#include "StaticHelper_QT.h"

namespace Cali_LinePattern_Common
{
QComboBox* DirectionBox(QWidget* parent, int stored)
{
    auto* box = new QComboBox(parent);
    for (const EScanMode_X mode : {static_cast<EScanMode_X>(1), static_cast<EScanMode_X>(2)})
        box->addItem(QString::fromStdWString(Enum_2_String::from_EScanMode_X(mode)), static_cast<int>(mode));
    StaticHelper_QT::ComboBox_SetValue_int(box, stored);
    return box;
}

QDoubleSpinBox* LengthBox(QWidget* parent, double minimum, double maximum, float storedMm)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(storedMm), box);
    return box;
}

float LengthBox_mm(const QDoubleSpinBox* box)
{
    return GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(box->value()));
}

QString WithUnit(const QString& caption)
{
    return QString::fromStdWString(GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(caption.toStdWString()));
}

ApplyPrintButtonControl* PrintRow(QWidget* parent)
{
    auto* row = new ApplyPrintButtonControl(parent);
    row->Initialize(false, true, false);
    return row;
}
} // namespace Cali_LinePattern_Common

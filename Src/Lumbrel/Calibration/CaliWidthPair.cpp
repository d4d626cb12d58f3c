#include "CaliWidthPair.h"

#include <QDoubleSpinBox>
#include <QString>

namespace CaliWidthPair
{
void Mark(QDoubleSpinBox* changed, QDoubleSpinBox* width, QDoubleSpinBox* intersection, bool accepted)
{
    if (!accepted)
    {
        if (changed)
            changed->setStyleSheet(QStringLiteral("QDoubleSpinBox{ background-color: red;}"));
        return;
    }
    for (QDoubleSpinBox* box : {width, intersection})
    {
        if (box)
            box->setStyleSheet(QStringLiteral("QDoubleSpinBox{ background-color: white;}"));
    }
}
} // namespace CaliWidthPair

#include "MapId_Control.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "Serialize_MapId.h"
#include "StaticHelper_QT.h"

MapId_Control::MapId_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    for (const SRow& entry : m_rows)
    {
        StaticHelper_QT::GridLayout_AddWidget(grid, entry.label, row, column, 2);
        StaticHelper_QT::GridLayout_AddWidget(grid, entry.mapId_Control, row, column, 2);
    }
}

bool MapId_Control::Initialize_Control()
{
    for (const auto& [unitId, mapId] : GC_Helper::MapId().vecUnitId_vs_MapId())
    {
        SRow entry;
        entry.unitId = unitId;
        entry.label =
            StaticHelper_QT::label_create(L"UnitId - " + QString::asprintf("%02d", unitId).toStdWString(), this);
        entry.mapId_Control = StaticHelper_QT::spinBox_create(this);
        entry.mapId_Control->setAlignment(Qt::AlignCenter);
        entry.mapId_Control->setRange(0, 99999);
        entry.mapId_Control->setValue(mapId);
        connect(entry.mapId_Control, qOverload<int>(&QSpinBox::valueChanged), this,
                &MapId_Control::mapId_Control_valueChanged);
        m_rows.push_back(entry);
    }
    return true;
}

bool MapId_Control::mapId_Control_valueChanged()
{
    KLOG_SCOPE();
    auto* box = qobject_cast<QSpinBox*>(sender());
    if (box == nullptr)
    {
        KLOG(Error) << "failure: no spin box sent the change";
        return false;
    }
    const auto row =
        std::find_if(m_rows.begin(), m_rows.end(), [box](const SRow& entry) { return entry.mapId_Control == box; });
    if (row == m_rows.end())
    {
        KLOG(Error) << "failure: the spin box has no row";
        return false;
    }
    if (!GC_Helper::MapId().MapId_Update(row->unitId, box->value(), true))
    {
        KLOG(Error) << "failure: map id " << box->value() << " of unit " << row->unitId << " was not stored";
        return false;
    }
    return true;
}

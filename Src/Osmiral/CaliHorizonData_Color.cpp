#include "CaliHorizonData_Color.h"

#include <memory>

#include "CCustomBoostLog.h"
#include "CSerialize_ColorGroup.h"
#include "CaliHorizonData_Unit.h"
#include "GC_Helper.h"

CaliHorizonData_Color::CaliHorizonData_Color() = default;

CaliHorizonData_Color::~CaliHorizonData_Color()
{
    for (CaliHorizonData_Unit* unit : m_units)
        delete unit;
}

bool CaliHorizonData_Color::Init(int32_t colorIndex)
{
    KLOG_SCOPE();
    m_colorIndex = colorIndex;
    CColorGroupInfo group;
    std::vector<int> unitIds;
    if (!GC_Helper::Pattern_ColorGroupInfo(group) || !group.UnitId_list_by_colorIndex(colorIndex, unitIds))
    {
        KLOG(Error) << "failure: units of colour " << colorIndex;
        return false;
    }
    m_units.reserve(m_units.size() + unitIds.size());
    for (const int unitId : unitIds)
    {
        auto unit = std::make_unique<CaliHorizonData_Unit>();
        if (!unit->Init(unitId))
        {
            KLOG(Error) << "failure: unit " << unitId;
            return false;
        }
        m_units.push_back(unit.release());
    }
    return true;
}

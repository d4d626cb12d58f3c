#include "CaliHorizonData_Unit.h"

#include "CCustomBoostLog.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"

CaliHorizonData_Unit::CaliHorizonData_Unit() : m_unitName(std::make_unique<std::wstring>())
{
}

CaliHorizonData_Unit::CaliHorizonData_Unit(const CaliHorizonData_Unit& other) : CaliHorizonData_Unit()
{
    clone_from(other);
}

CaliHorizonData_Unit& CaliHorizonData_Unit::operator=(const CaliHorizonData_Unit& other)
{
    clone_from(other);
    return *this;
}

CaliHorizonData_Unit::~CaliHorizonData_Unit() = default;

bool CaliHorizonData_Unit::clone_from(const CaliHorizonData_Unit& other)
{
    m_unitId = other.m_unitId;
    *m_unitName = *other.m_unitName;
    m_actualHeadUnit = other.m_actualHeadUnit;
    return true;
}

bool CaliHorizonData_Unit::Init(int32_t unitId)
{
    KLOG_SCOPE();
    m_unitId = unitId;
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group) || !GC_Helper::UnitId_2_UnitName(group, unitId, *m_unitName))
    {
        KLOG(Error) << "failure: name of unit " << unitId;
        return false;
    }
    if (!GC_Helper::ActualHeadLayout().ItemInfo_by_UnitId(unitId, m_actualHeadUnit))
    {
        KLOG(Error) << "failure: unit " << unitId << " is not in the actual head layout";
        return false;
    }
    return true;
}

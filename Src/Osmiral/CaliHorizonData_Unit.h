#pragma once
// One unit of the pattern colour group as the horizontal calibration pages show it: its unit id, its
// display name and its place in the actual head layout. A value class: every copy owns its own name.
#include <cstdint>
#include <memory>
#include <string>

#include "CSerialize_ActualHeadLayout.h"

class CaliHorizonData_Unit
{
public:
    CaliHorizonData_Unit();
    CaliHorizonData_Unit(const CaliHorizonData_Unit& other);
    CaliHorizonData_Unit& operator=(const CaliHorizonData_Unit& other);
    ~CaliHorizonData_Unit();

    // The id, the name in the pattern colour group and the unit's entry of the actual head layout; a
    // failing lookup fails (logged) and keeps what was filled before it.
    bool Init(int32_t unitId);

    int32_t unit_id() const { return m_unitId; }
    void unit_id(int32_t unitId) { m_unitId = unitId; }
    const std::wstring& unit_name() const { return *m_unitName; }
    void unit_name(const std::wstring& name) { *m_unitName = name; }
    const SActualHeadUnit& actualHeadUnit() const { return m_actualHeadUnit; }
    void actualHeadUnit(const SActualHeadUnit& unit) { m_actualHeadUnit = unit; }

private:
    bool clone_from(const CaliHorizonData_Unit& other);

    int32_t m_unitId = -1;
    std::unique_ptr<std::wstring> m_unitName;
    SActualHeadUnit m_actualHeadUnit;
};

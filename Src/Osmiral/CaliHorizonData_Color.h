#pragma once
// One colour of the pattern colour group with all its units (in the group's order), owned by the
// colour object; not copyable, as a copy would share them.
#include <cstdint>
#include <vector>

class CaliHorizonData_Unit;

class CaliHorizonData_Color
{
public:
    CaliHorizonData_Color();
    ~CaliHorizonData_Color();
    CaliHorizonData_Color(const CaliHorizonData_Color&) = delete;
    CaliHorizonData_Color& operator=(const CaliHorizonData_Color&) = delete;

    // Appends every unit of the colour (discarded ones and those without a map place included); the
    // first unit that fails stops it (logged), the units before it stay.
    bool Init(int32_t colorIndex);
    int32_t color_index() const { return m_colorIndex; }
    const std::vector<CaliHorizonData_Unit*>& CaliHorizonData_Unit_list() const { return m_units; }

private:
    int32_t m_colorIndex = 0;
    std::vector<CaliHorizonData_Unit*> m_units;
};

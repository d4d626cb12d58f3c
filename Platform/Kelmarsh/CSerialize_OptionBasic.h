#pragma once
// The operator's basic options (Kelmarsh::OptionBasic()): the display length unit, millimetres until
// set. Held for the run of the process; safe to read and set from any thread.
#include <atomic>

#include "EGeneralUnit.h"

class CSerialize_OptionBasic
{
public:
    EGeneralUnit LengthUnit_Get() const { return m_lengthUnit.load(); }
    // Only the length units 1-5; any other value logs "failure" and keeps the unit.
    bool LengthUnit_Set(EGeneralUnit unit);

private:
    std::atomic<EGeneralUnit> m_lengthUnit{EGeneralUnit::Millimeter};
};

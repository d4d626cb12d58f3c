#include "CSerialize_OptionBasic.h"

#include "CCustomBoostLog.h"
#include "GeneralUnitHelper.h"
#include "Kelmarsh.h"

bool CSerialize_OptionBasic::LengthUnit_Set(EGeneralUnit unit)
{
    KLOG_SCOPE();
    if (GeneralUnitHelper::Millimeter_Per(unit) <= 0.0)
    {
        KLOG(Error) << "failure: " << static_cast<int32_t>(unit) << " is no length unit";
        return false;
    }
    m_lengthUnit = unit;
    return true;
}

CSerialize_OptionBasic& Kelmarsh::OptionBasic()
{
    static CSerialize_OptionBasic options;
    return options;
}

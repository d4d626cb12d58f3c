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

CSerialize_OptionBasic::SFontParam CSerialize_OptionBasic::FontParam_Get() const
{
    const std::lock_guard<std::mutex> lock(m_fontMutex);
    return m_font;
}

bool CSerialize_OptionBasic::FontParam_Set(const SFontParam& font)
{
    KLOG_SCOPE();
    if (font.fontName.empty() || font.size < 1)
    {
        KLOG(Error) << "failure: a font needs a family and a size of at least 1 (size " << font.size << ")";
        return false;
    }
    const std::lock_guard<std::mutex> lock(m_fontMutex);
    m_font = font;
    return true;
}

CSerialize_OptionBasic::SCommonData CSerialize_OptionBasic::commonData() const
{
    const std::lock_guard<std::mutex> lock(m_fontMutex);
    return m_commonData;
}

bool CSerialize_OptionBasic::commonData_Set(const SCommonData& data)
{
    KLOG_SCOPE();
    if (data.hotParamBar_columns < 1)
    {
        KLOG(Error) << "failure: the hot-parameter bar needs at least 1 column (" << data.hotParamBar_columns << ")";
        return false;
    }
    const std::lock_guard<std::mutex> lock(m_fontMutex);
    m_commonData = data;
    return true;
}

CSerialize_OptionBasic& Kelmarsh::OptionBasic()
{
    static CSerialize_OptionBasic options;
    return options;
}

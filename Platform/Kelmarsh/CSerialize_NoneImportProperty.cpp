#include "CSerialize_NoneImportProperty.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "Kelmarsh.h"

CSerialize_NoneImportProperty& Kelmarsh::NoneImportProperty()
{
    static CSerialize_NoneImportProperty properties;
    return properties;
}

SLanguageParam CSerialize_NoneImportProperty::languageParam() const
{
    const std::lock_guard<std::mutex> hold(m_mutex);
    return m_languageParam;
}

bool CSerialize_NoneImportProperty::language_next_set(ELanguageType language, bool)
{
    KLOG_SCOPE();
    const std::lock_guard<std::mutex> hold(m_mutex);
    const std::vector<ELanguageType>& offered = m_languageParam.languages;
    if (std::find(offered.begin(), offered.end(), language) == offered.end())
    {
        KLOG(Error) << "failure: language " << static_cast<int32_t>(language) << " is not offered";
        return false;
    }
    m_languageParam.languageNext = language;
    return true;
}

void CSerialize_NoneImportProperty::languageParam_Set(const SLanguageParam& param)
{
    const std::lock_guard<std::mutex> hold(m_mutex);
    m_languageParam = param;
}

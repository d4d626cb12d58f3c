#include "CMaskDataStorage.h"

#include "CCustomBoostLog.h"

CMaskDataStorage::CMaskDataStorage() = default;

CMaskDataStorage::~CMaskDataStorage() = default;

CMaskData_Base* CMaskDataStorage::Find_or_Create(const SMaskParam& param)
{
    for (const SEntry& entry : m_entries)
        if (entry.param == param)
            return entry.mask.get();
    std::unique_ptr<CMaskData_Base> mask = CMaskData_Base::Create(param);
    if (!mask)
        return nullptr;
    m_entries.push_back({param, std::move(mask)});
    return m_entries.back().mask.get();
}

bool CMaskDataStorage::MaskData_Current_Init(const SMaskParam& param)
{
    KLOG_SCOPE();
    std::lock_guard lock(m_mutex);
    CMaskData_Base* mask = Find_or_Create(param);
    if (!mask)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_current = mask;
    return true;
}

CMaskData_Base* CMaskDataStorage::MaskData_Current_Get() const
{
    std::lock_guard lock(m_mutex);
    return m_current;
}

bool CMaskDataStorage::MaskData_Apply(const SMaskParam& param, CMaskData_Base*& out)
{
    KLOG_SCOPE();
    std::lock_guard lock(m_mutex);
    CMaskData_Base* mask = Find_or_Create(param);
    if (!mask)
    {
        KLOG(Error) << "failure";
        return false;
    }
    out = mask;
    return true;
}

bool CMaskDataStorage::MaskData_Clear()
{
    std::lock_guard lock(m_mutex);
    for (SEntry& entry : m_entries)
        if (entry.mask)
            m_adopted.push_back(std::move(entry.mask));
    m_entries.clear();
    return true;
}

void CMaskDataStorage::MaskData_Current_Set(std::unique_ptr<CMaskData_Base> mask)
{
    std::lock_guard lock(m_mutex);
    m_current = mask.get();
    if (mask)
        m_adopted.push_back(std::move(mask));
}

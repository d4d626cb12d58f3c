#include "CSerialize_PrintHistory.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "StringUtils.h"

namespace pt = boost::property_tree;

CSerialize_PrintHistory& GC_Helper::PrintHistory()
{
    return GC_Settings_Instance<CSerialize_PrintHistory>();
}

namespace
{
std::string PrintHistory_Utf8(const std::wstring& text)
{
    return StringUtils::wstring_2_string(text, CCharSetName::UTF_8);
}

std::wstring PrintHistory_Wide(const std::string& utf8)
{
    return StringUtils::string_2_wstring(utf8, CCharSetName::UTF_8);
}
} // namespace

CSerialize_PrintHistory::CSerialize_PrintHistory(const CSerialize_PrintHistory& other)
    : GCSerialize_Base(other), m_records(other.printHistory_list())
{
}

CSerialize_PrintHistory& CSerialize_PrintHistory::operator=(const CSerialize_PrintHistory& other)
{
    if (this == &other)
        return *this;
    std::vector<SPrintHistoryRecord> records = other.printHistory_list();
    const std::lock_guard lock(m_lock);
    GCSerialize_Base::operator=(other);
    m_records = std::move(records);
    return *this;
}

std::vector<SPrintHistoryRecord> CSerialize_PrintHistory::printHistory_list() const
{
    const std::lock_guard lock(m_lock);
    return m_records;
}

bool CSerialize_PrintHistory::printHistoryRecord_add(const SPrintHistoryRecord& record, bool save)
{
    KLOG_SCOPE();
    SPrintHistoryRecord added = record;
    if (added.printTime().empty())
        added.printTime(SPrintHistoryRecord::LocalTime_Now());
    const std::lock_guard lock(m_lock);
    m_records.push_back(std::move(added));
    if (save && !Serialize())
    {
        KLOG(Error) << "failure: save PrintHistory.xml";
        return false;
    }
    return true;
}

bool CSerialize_PrintHistory::PrintHistoryRecord_ClearAll()
{
    KLOG_SCOPE();
    const std::lock_guard lock(m_lock);
    m_records.clear();
    if (!Serialize())
    {
        KLOG(Error) << "failure: save PrintHistory.xml";
        return false;
    }
    return true;
}

bool CSerialize_PrintHistory::printHistory_list_Set(const std::vector<SPrintHistoryRecord>& records, bool save)
{
    const std::lock_guard lock(m_lock);
    return Record_Set(m_records, records, save);
}

bool CSerialize_PrintHistory::Root_Write(pt::ptree& root) const
{
    const std::lock_guard lock(m_lock);
    pt::ptree list;
    for (const SPrintHistoryRecord& record : m_records)
    {
        pt::ptree item;
        item.put("printTime", PrintHistory_Utf8(record.printTime()));
        item.put("jobFullPath", PrintHistory_Utf8(record.jobFullPath()));
        item.put("passNum", record.passNum());
        item.put("jobCancel", record.jobCancel());
        item.put("printedArea_m2", record.printedArea_m2());
        item.put("printedLength_m", record.printedLength_m());
        item.put("copyCount_all", record.copyCount_all());
        item.put("copyCount_complete", record.copyCount_complete());
        list.add_child("Record", item);
    }
    root.add_child("PrintHistory_list", list);
    return true;
}

bool CSerialize_PrintHistory::Root_Read(const pt::ptree& root)
{
    const auto list = root.get_child_optional("PrintHistory_list");
    if (!list)
        return true;
    std::vector<SPrintHistoryRecord> records;
    for (const auto& [name, item] : *list)
    {
        if (name != "Record")
            continue;
        SPrintHistoryRecord record;
        record.printTime(PrintHistory_Wide(BoostXmlValue::Get<std::string>(item, "printTime")));
        record.jobFullPath(PrintHistory_Wide(BoostXmlValue::Get<std::string>(item, "jobFullPath")));
        record.passNum(BoostXmlValue::Get<int32_t>(item, "passNum"));
        record.jobCancel(BoostXmlValue::Get<bool>(item, "jobCancel"));
        record.printedArea_m2(BoostXmlValue::Get<float>(item, "printedArea_m2"));
        record.printedLength_m(BoostXmlValue::Get<float>(item, "printedLength_m"));
        record.copyCount_all(BoostXmlValue::Get<int32_t>(item, "copyCount_all"));
        record.copyCount_complete(BoostXmlValue::Get<int32_t>(item, "copyCount_complete"));
        records.push_back(std::move(record));
    }
    const std::lock_guard lock(m_lock);
    m_records = std::move(records);
    return true;
}

/*
 * Keeps running sums of printed area, one record per resolution pair, and saves them after each
 * addition. Readers get copies made under the lock, and copying the whole object goes through the
 * same locked getter. Reading the file builds a separate list first and swaps it in only when each
 * record has passed its checks.
 */
#include "CSerialize_PrintAreaStatistic.h"

#include <cmath>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_PrintAreaStatistic& GC_Helper::PrintAreaStatistic()
{
    return GC_Settings_Instance<CSerialize_PrintAreaStatistic>();
}

// Written by hand because a mutex cannot be copied: the new object gets its own lock, and the
// records come from the getter that locks the other object. A field added to the class must be
// added here and in the assignment too.
CSerialize_PrintAreaStatistic::CSerialize_PrintAreaStatistic(const CSerialize_PrintAreaStatistic& other)
    : GCSerialize_Base(other), m_records(other.PrintAreaParam_list())
{
}

CSerialize_PrintAreaStatistic& CSerialize_PrintAreaStatistic::operator=(const CSerialize_PrintAreaStatistic& other)
{
    if (this == &other)
        return *this;
    // The other object's records are copied before this object's lock is taken, so the two m_lock
    // are not held together here. Holding both could deadlock when two threads assign a to b and b
    // to a.
    std::vector<SPrintAreaParam> records = other.PrintAreaParam_list();
    const std::lock_guard lock(m_lock);
    GCSerialize_Base::operator=(other);
    m_records = std::move(records);
    return *this;
}

std::vector<SPrintAreaParam> CSerialize_PrintAreaStatistic::PrintAreaParam_list() const
{
    const std::lock_guard lock(m_lock);
    // The returned copy is made before the guard releases the lock, so a concurrent add cannot
    // change it halfway.
    return m_records;
}

bool CSerialize_PrintAreaStatistic::PrintAreaParam_Add(int xResolution, int yResolution, double completeArea_m2,
                                                       double partialArea_m2)
{
    KLOG_SCOPE();
    if (!std::isfinite(completeArea_m2) || !std::isfinite(partialArea_m2))
    {
        KLOG(Error) << "failure: an area that is not a number: " << completeArea_m2 << ", " << partialArea_m2;
        return false;
    }
    const std::lock_guard lock(m_lock);
    SPrintAreaParam* record = nullptr;
    for (SPrintAreaParam& entry : m_records)
    {
        if (entry.xResolution == xResolution && entry.yResolution == yResolution)
        {
            record = &entry;
            break;
        }
    }
    // Growing the vector can move its records, so the pointer is taken from emplace_back itself. A
    // new pair starts at zero: adding 1.5 and 0.25, then 2.0 and 0, leaves one record with 3.5 and
    // 0.25.
    if (record == nullptr)
        record = &m_records.emplace_back(SPrintAreaParam{.xResolution = xResolution, .yResolution = yResolution});
    record->area1_m2 += completeArea_m2;
    record->area2_m2 += partialArea_m2;
    // A failed save does not undo the sums, and the next successful one writes them. Calling again
    // with the same areas after false would count them twice.
    if (!Serialize())
    {
        KLOG(Error) << "failure: save PrintAreaStatistic.xml";
        return false;
    }
    return true;
}

bool CSerialize_PrintAreaStatistic::PrintAreaParam_list_Set(const std::vector<SPrintAreaParam>& records, bool save)
{
    const std::lock_guard lock(m_lock);
    return Record_Set(m_records, records, save);
}

bool CSerialize_PrintAreaStatistic::Root_Write(pt::ptree& root) const
{
    const std::lock_guard lock(m_lock);
    pt::ptree list;
    for (const SPrintAreaParam& record : m_records)
    {
        pt::ptree item;
        item.put("XResolution", record.xResolution);
        item.put("YResolution", record.yResolution);
        item.put("Area1_m2", record.area1_m2);
        item.put("Area2_m2", record.area2_m2);
        list.add_child("Param", item);
    }
    root.add_child("PrintAreaParam_list", list);
    return true;
}

bool CSerialize_PrintAreaStatistic::Root_Read(const pt::ptree& root)
{
    const auto list = root.get_child_optional("PrintAreaParam_list");
    if (!list)
        return true;
    // Filled apart from m_records, so a missing value or a rejected number, which throws, leaves
    // the present records as they were. The lock is then needed only for the final move.
    std::vector<SPrintAreaParam> records;
    for (const auto& [name, item] : *list)
    {
        if (name != "Param")
            continue;
        // The values are matched to the fields by position, so this order must follow the
        // declaration of SPrintAreaParam; swapping the two areas there would exchange them here
        // without a compile error.
        const SPrintAreaParam record{BoostXmlValue::Get<int32_t>(item, "XResolution"),
                                     BoostXmlValue::Get<int32_t>(item, "YResolution"),
                                     BoostXmlValue::Get<double>(item, "Area1_m2"),
                                     BoostXmlValue::Get<double>(item, "Area2_m2")};
        // A sum that is not a number would stay one for good.
        if (!std::isfinite(record.area1_m2))
            throw BoostXmlReadError("Area1_m2", "not a finite number");
        if (!std::isfinite(record.area2_m2))
            throw BoostXmlReadError("Area2_m2", "not a finite number");
        records.push_back(record);
    }
    const std::lock_guard lock(m_lock);
    m_records = std::move(records);
    return true;
}

/*
 * Stores the three automatic cleaning records and converts them to and from XML. The fields they
 * share go through Common_Write and Common_Read, and each record then adds its own interval
 * element. The nested spit step uses the same step reader and writer as the cleaning programmes,
 * so a change to that format affects this file's XML too.
 */
#include "CSerialize_PWCAutoClean.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "PWCParam_Xml.h"

namespace pt = boost::property_tree;

CSerialize_PWCAutoClean& GC_Helper::PWCAutoClean()
{
    return GC_Settings_Instance<CSerialize_PWCAutoClean>();
}

namespace
{
void Common_Write(pt::ptree& node, const SPWCParam_AutoClean& param)
{
    node.add("enable", param.m_enable);
    node.add("autoCleanType", static_cast<int32_t>(param.m_autoCleanType));
    node.add("clean_SubItemIndex", param.m_clean_SubItemIndex);
    pt::ptree spit;
    wendlecot_pwc::Step_Write(spit, param.m_spit);
    node.add_child("Spit", spit);
}

// Fills param in place and may throw halfway, so callers pass a working copy. Without a "Spit"
// element the step already in param stays.
void Common_Read(const pt::ptree& node, const std::string& element, SPWCParam_AutoClean& param)
{
    param.m_enable = BoostXmlValue::Get<bool>(node, "enable");
    param.m_autoCleanType = static_cast<EAutoCleanType>(BoostXmlValue::Get<int32_t>(node, "autoCleanType"));
    param.m_clean_SubItemIndex = BoostXmlValue::Get<int32_t>(node, "clean_SubItemIndex");
    if (const auto spitNode = node.get_child_optional("Spit"))
    {
        const auto step = wendlecot_pwc::Step_Read(*spitNode);
        // Step_Read accepts any known step kind, so the kind is checked here: a "Spit" element
        // whose Type is that of a wait step makes clone_from fail, and the error names for example
        // "Clean_BeforePrint.Spit.Type".
        if (!param.m_spit.clone_from(*step))
            throw BoostXmlReadError(element + ".Spit.Type", "not a spit step");
    }
}
} // namespace

bool CSerialize_PWCAutoClean::Root_Write(pt::ptree& root) const
{
    pt::ptree before;
    Common_Write(before, m_beforePrint);
    before.add("jobInterval", m_beforePrint.m_jobInterval);
    root.add_child("Clean_BeforePrint", before);

    pt::ptree when;
    Common_Write(when, m_whenPrint);
    when.add("passInterval", m_whenPrint.m_passInterval);
    root.add_child("Clean_WhenPrint", when);

    pt::ptree ready;
    Common_Write(ready, m_whenReady);
    ready.add("interval_s", m_whenReady.m_interval_s);
    root.add_child("Clean_WhenReady", ready);
    return true;
}

bool CSerialize_PWCAutoClean::Root_Read(const pt::ptree& root)
{
    // Read whole before any record changes, so a failed read leaves nothing half-read.
    PWCParam_Clean_BeforePrint before = m_beforePrint;
    // The copies start from the current values, so a record missing from the file is assigned back
    // unchanged below. A file with nothing but "Clean_WhenReady" alters that record alone.
    PWCParam_Clean_WhenPrint when = m_whenPrint;
    PWCParam_Clean_WhenReady ready = m_whenReady;
    if (const auto node = root.get_child_optional("Clean_BeforePrint"))
    {
        Common_Read(*node, "Clean_BeforePrint", before);
        before.m_jobInterval = BoostXmlValue::Get<int32_t>(*node, "jobInterval");
    }
    if (const auto node = root.get_child_optional("Clean_WhenPrint"))
    {
        Common_Read(*node, "Clean_WhenPrint", when);
        when.m_passInterval = BoostXmlValue::Get<int32_t>(*node, "passInterval");
    }
    if (const auto node = root.get_child_optional("Clean_WhenReady"))
    {
        Common_Read(*node, "Clean_WhenReady", ready);
        ready.m_interval_s = BoostXmlValue::Get<int32_t>(*node, "interval_s");
    }
    m_beforePrint = before;
    m_whenPrint = when;
    m_whenReady = ready;
    return true;
}

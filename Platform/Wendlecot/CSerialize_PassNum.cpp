/*
 * Finds the pass numbers for a job resolution by walking the stored entries in order and stopping
 * at the first match. The GC_Helper functions forward to the settings object that PassNum()
 * returns. Since entry order decides the result, a catch-all entry placed first hides those after
 * it.
 */
#include "CSerialize_PassNum.h"

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_PassNum& GC_Helper::PassNum()
{
    return GC_Settings_Instance<CSerialize_PassNum>();
}

bool GC_Helper::SupportPassNumVector_Get(int xResolution, int yResolution, std::vector<int>& list)
{
    return PassNum().SupportPassNum_Get(xResolution, yResolution, list);
}

bool GC_Helper::SupportPassNum_Get(int xResolution, int yResolution, std::vector<int>& list)
{
    return PassNum().SupportPassNum_Get(xResolution, yResolution, list);
}

// Until a file supplies a list, this 0 x 0 entry answers any lookup: 600 x 1200 gives 2, 4, 6, 8,
// 1, with 2 as the default.
CSerialize_PassNum::CSerialize_PassNum() : m_entries{{0, 0, {2, 4, 6, 8, 1}}} {}

bool CSerialize_PassNum::SupportPassNum_Get(int xResolution, int yResolution, std::vector<int>& list) const
{
    KLOG_SCOPE();
    list.clear();
    for (const auto& entry : m_entries)
    {
        // Zero is a wildcard for each axis separately: an entry of 600 x 0 matches 600 x 1200 but
        // not 300 x 1200.
        if ((entry.XResolution == 0 || entry.XResolution == xResolution) &&
            (entry.YResolution == 0 || entry.YResolution == yResolution))
        {
            list.assign(entry.PassNums.begin(), entry.PassNums.end());
            // A matching entry without pass numbers also ends the search, so true can come with an
            // empty list.
            return true;
        }
    }
    KLOG(Error) << "failure: no pass numbers for " << xResolution << " x " << yResolution << " dpi";
    return false;
}

bool CSerialize_PassNum::Root_Write(pt::ptree& root) const
{
    pt::ptree list;
    for (const auto& entry : m_entries)
    {
        pt::ptree node;
        node.add("XResolution", entry.XResolution);
        node.add("YResolution", entry.YResolution);
        Numbers_Write(node, "PassNums", entry.PassNums);
        list.add_child("SPassNumEntry", node);
    }
    root.add_child("PassNum_list", list);
    return true;
}

bool CSerialize_PassNum::Root_Read(const pt::ptree& root)
{
    const auto list = root.get_child_optional("PassNum_list");
    if (!list)
        return true;
    // From here the file's list replaces the built-in entry; an empty PassNum_list leaves nothing
    // to match.
    m_entries.clear();
    for (const auto& [name, node] : *list)
    {
        if (name != "SPassNumEntry")
            continue;
        SPassNumEntry entry;
        entry.XResolution = BoostXmlValue::Get<int32_t>(node, "XResolution");
        entry.YResolution = BoostXmlValue::Get<int32_t>(node, "YResolution");
        Numbers_Read(node, "PassNums", entry.PassNums);
        m_entries.push_back(entry);
    }
    return true;
}

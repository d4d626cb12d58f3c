/*
 * Holds the step calibration settings and derives nozzle counts from the colour group that they
 * name. The path for the counts runs from the stored key through the colour group settings to a
 * group object owned by the caller, on which the used-nozzle fraction can be set before lengths
 * are read. Root_Write and Root_Read mirror each other under one CaliConfig_Step element and must
 * keep the same names. Reading lets absent values stand, but returns false for a refused fraction,
 * a prepare value that is not finite or a pass list it cannot parse.
 */
#include "CSerialize_CaliConfig_Step.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_CaliConfig_Step& GC_Helper::CaliConfig_Step()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_Step>();
}

bool GC_Helper::Pattern_ColorGroupInfo(CColorGroupInfo& group)
{
    KLOG_SCOPE();
    CColorGroupInfo* found = nullptr;
    const std::wstring& key = CaliConfig_Step().CaliConfig().Pattern_ColorGroupKey;
    // Both the result and the pointer are tested, since found is dereferenced below. On failure
    // group keeps what the caller had in it.
    if (!ColorGroup().ItemInfo_by_Key(key, found) || !found)
    {
        KLOG(Error) << "failure: no pattern colour group " << Gbk_Of(key);
        return false;
    }
    group = *found;
    return true;
}

bool GC_Helper::CaliConfig_Step_BaseStepHeadNozzleCount_Current(const CColorGroupInfo& group, int& nozzleCount,
                                                                 std::wstring& message)
{
    KLOG_SCOPE();
    (void)message;
    // Divides the used nozzles of colour 0 evenly over its heads, dropping any remainder: 1280
    // nozzles over 2 heads give 640, and so do 1281. The test for zero heads avoids a division by
    // zero and yields 0 instead.
    const int heads = group.HeadCountOfColor(0);
    const int count = heads > 0 ? group.UsedNozzleLenOfColor(0) / heads : 0;
    // Catches both a colour without heads and one with fewer used nozzles than heads. nozzleCount
    // is left unchanged then, and the reason goes to the log only, not to message.
    if (count < 1)
    {
        KLOG(Error) << "failure: base step nozzle count " << count << " over " << heads << " heads";
        return false;
    }
    nozzleCount = count;
    return true;
}

bool GC_Helper::CaliConfig_Step_BaseStepHeadNozzleCount_Max(const CColorGroupInfo& group, int& nozzleCount,
                                                            std::wstring& message)
{
    KLOG_SCOPE();
    // A set, because several units can sit on the same head and each head should be counted once.
    std::set<int> heads;
    for (const SColorGroupUnitInfo& item : group.ItemInfo_list())
        if (item.colorIndex == 0)
            heads.insert(item.headIndex);
    if (heads.empty())
    {
        message = L"no head of colour 0 in the colour group";
        KLOG(Error) << "failure: no head of colour 0 in colour group " << Gbk_Of(group.Key);
        return false;
    }
    // The head with the most units decides: if one head has 1 unit of colour 0 and another has 2,
    // units becomes 2, and with 8 nozzles per unit the maximum is 16.
    int units = 0;
    for (const int head : heads)
        units = std::max(units, group.UnitCountOfHead(0, head));
    nozzleCount = CartUnit().CartHeadBaseInfo().nozzleCount * units;
    return true;
}

int GC_Helper::CaliConfig_Step_ColorNozzleCount()
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    // The order matters: the group is fetched first, and the configured fraction is then applied
    // to this local object before its length is read below. If either step fails the result is 0,
    // which callers have to treat as a failure and not as a count.
    if (!Pattern_ColorGroupInfo(group) || !group.usedNozzleCount_fraction_set(CaliConfig_Step().usedNozzleCount()))
    {
        KLOG(Error) << "failure: pattern colour group";
        return 0;
    }
    return group.UsedNozzleLenOfColor(0);
}

bool CSerialize_CaliConfig_Step::commonData_Set(const std::array<int32_t, 4>& value, bool save)
{
    // The whole record is copied so that the colour group key, the fraction and the other fields
    // survive the change of CommonData.
    SCaliConfig_Step config = m_config;
    config.CommonData = value;
    return Record_Set(m_config, config, save);
}

bool CSerialize_CaliConfig_Step::Root_Write(pt::ptree& root) const
{
    pt::ptree& node = root.add("CaliConfig_Step", "");
    // Gives the names Value0 to Value3, one for each of the four array elements; Root_Read builds
    // the same names.
    for (size_t i = 0; i < m_config.CommonData.size(); ++i)
        node.put("CommonData.Value" + std::to_string(i), m_config.CommonData[i]);
    node.put("Pattern_ColorGroupKey", Gbk_Of(m_config.Pattern_ColorGroupKey));
    node.put("UsedNozzleCount.numerator", m_config.UsedNozzleCount.Numerator());
    node.put("UsedNozzleCount.denominator", m_config.UsedNozzleCount.Denominator());
    node.put("StepCaliDetail", m_config.StepCaliDetail);
    node.put("doubleClickFlag", m_config.doubleClickFlag);
    // Value0 and Value1 say nothing about their contents, so this pairing with imageCount and
    // imageCount2 has to match the one in Root_Read.
    node.put("PatternStepImage.Value0", m_image.imageCount);
    node.put("PatternStepImage.Value1", m_image.imageCount2);
    node.put("StepConfig_Prepare.stepPulse", m_prepare.stepPulse);
    node.put("StepConfig_Prepare.lineWidth_mm", m_prepare.lineWidth_mm);
    node.put("StepConfig_Prepare.secondLength_mm", m_prepare.secondLength_mm);
    node.put("StepConfig_Prepare.fontSize", m_prepare.fontSize);
    node.put("StepConfig_Verify.stepValue", m_verify.stepValue);
    node.put("StepConfig_Verify.verifyCount", m_verify.verifyCount);
    node.put("StepConfig_Normal.stepNozzle", m_normal.stepNozzle);
    std::string passes;
    // The separator is put before every number but the first: 2, 4, 8 become "2 4 8", and an empty
    // list becomes an empty text.
    for (const int32_t pass : m_passNumList)
        passes += (passes.empty() ? "" : " ") + std::to_string(pass);
    node.put("CaliPassNum_SupportList", passes);
    return true;
}

bool CSerialize_CaliConfig_Step::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto node = root.get_child_optional("CaliConfig_Step");
    // Without the element everything keeps its current value, and that counts as a successful
    // read.
    if (!node)
        return true;
    for (size_t i = 0; i < m_config.CommonData.size(); ++i)
        BoostXmlValue::Get_Optional(*node, "CommonData.Value" + std::to_string(i), m_config.CommonData[i]);
    std::string key;
    if (BoostXmlValue::Get_Optional(*node, "Pattern_ColorGroupKey", key))
        m_config.Pattern_ColorGroupKey = Wide_Of(key);
    // Both parts start from the current fraction and are set together, since Value_Set judges them
    // as a pair. If 1/2 is held and the file has only a numerator of 3, then 3/2 is what gets
    // tried.
    int32_t numerator = m_config.UsedNozzleCount.Numerator();
    int32_t denominator = m_config.UsedNozzleCount.Denominator();
    BoostXmlValue::Get_Optional(*node, "UsedNozzleCount.numerator", numerator);
    BoostXmlValue::Get_Optional(*node, "UsedNozzleCount.denominator", denominator);
    if (!m_config.UsedNozzleCount.Value_Set(numerator, denominator))
    {
        KLOG(Error) << "failure: unreadable used-nozzle fraction";
        return false;
    }
    BoostXmlValue::Get_Optional(*node, "StepCaliDetail", m_config.StepCaliDetail);
    BoostXmlValue::Get_Optional(*node, "doubleClickFlag", m_config.doubleClickFlag);
    BoostXmlValue::Get_Optional(*node, "PatternStepImage.Value0", m_image.imageCount);
    BoostXmlValue::Get_Optional(*node, "PatternStepImage.Value1", m_image.imageCount2);
    BoostXmlValue::Get_Optional(*node, "StepConfig_Prepare.stepPulse", m_prepare.stepPulse);
    BoostXmlValue::Get_Optional(*node, "StepConfig_Prepare.lineWidth_mm", m_prepare.lineWidth_mm);
    BoostXmlValue::Get_Optional(*node, "StepConfig_Prepare.secondLength_mm", m_prepare.secondLength_mm);
    BoostXmlValue::Get_Optional(*node, "StepConfig_Prepare.fontSize", m_prepare.fontSize);
    // Rejects NaN and infinities. The check looks at the members after reading, so it covers
    // values kept from before as well as those from the file.
    if (!std::isfinite(m_prepare.lineWidth_mm) || !std::isfinite(m_prepare.secondLength_mm) ||
        !std::isfinite(m_prepare.fontSize))
    {
        KLOG(Error) << "failure: a step-prepare length or font size that is not finite";
        return false;
    }
    BoostXmlValue::Get_Optional(*node, "StepConfig_Verify.stepValue", m_verify.stepValue);
    BoostXmlValue::Get_Optional(*node, "StepConfig_Verify.verifyCount", m_verify.verifyCount);
    BoostXmlValue::Get_Optional(*node, "StepConfig_Normal.stepNozzle", m_normal.stepNozzle);
    std::string passes;
    if (BoostXmlValue::Get_Optional(*node, "CaliPassNum_SupportList", passes))
    {
        // Collected separately, so the held list stays as it was if the text turns out to be
        // unreadable.
        std::vector<int32_t> list;
        std::istringstream in(passes);
        int32_t pass = 0;
        while (in >> pass)
            list.push_back(pass);
        // The loop ends on the first failed extraction, and the end-of-file state tells why: "2 4
        // 8" runs out of text and is accepted, while "2 x 8" stops at the x with text left and is
        // refused. An empty text is at its end at once and gives an empty list.
        if (!in.eof())
        {
            KLOG(Error) << "failure: unreadable pass list \"" << passes << "\"";
            return false;
        }
        m_passNumList = list;
    }
    return true;
}

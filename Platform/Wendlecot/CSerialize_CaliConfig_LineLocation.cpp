#include "CSerialize_CaliConfig_LineLocation.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_CaliConfig_LineLocation& GC_Helper::CaliConfig_LineLocation()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_LineLocation>();
}

bool GC_Helper::CaliConfig_LineLocation_Update(float value)
{
    KLOG_SCOPE();
    const int unitId = CaliConfig_LineLocation().LineLocationCommon().unitId_Calibration;
    if (!Unit_VerticalPos_Adjust(unitId, value, false))
    {
        KLOG(Error) << "failure: unit " << unitId;
        return false;
    }
    return true;
}

float GC_Helper::CaliConfig_LadderLine_JobWidth_mm()
{
    CColorGroupInfo group;
    const int colours = Pattern_ColorGroupInfo(group) ? group.ColorCount() : 0;
    return 2.0f * CaliConfig_LineLocation().LadderLineImage().nozzleLineWidth_mm * static_cast<float>(std::max(colours, 1));
}

// Every element with its field, once for writing and reading: the two cannot drift apart.
template <class Self, class Field>
void CSerialize_CaliConfig_LineLocation::Fields_Visit(Self& self, Field&& field)
{
    field("HeadOverlap_Verify.scanMode", self.m_headOverlap_Verify.scanMode);
    field("HeadOverlap_Verify.Value_Int", self.m_headOverlap_Verify.featherMode);
    field("HeadOverlap_Verify.Value_Float", self.m_headOverlap_Verify.featherValue);
    field("HeadOverlap_Verify.countA", self.m_headOverlap_Verify.countA);
    field("HeadOverlap_Verify.countB", self.m_headOverlap_Verify.countB);
    field("HeadOverlap_Verify.lineWidth", self.m_headOverlap_Verify.lineWidth);
    field("HeadOverlap_Verify.secondLength", self.m_headOverlap_Verify.secondLength);
    field("HeadOverlap_Verify.fontSize", self.m_headOverlap_Verify.fontSize);
    field("HeadOverlap_Verify.value8", self.m_headOverlap_Verify.value8);
    field("HeadOverlapImage.value0", self.m_headOverlapImage.value0);
    field("HeadOverlapImage.baseColor", self.m_headOverlapImage.baseColor);
    field("HeadOverlapImage.lineWidth", self.m_headOverlapImage.lineWidth);
    field("HeadOverlapImage.intersection", self.m_headOverlapImage.intersection);
    field("HeadOverlapImage.thirdLength", self.m_headOverlapImage.thirdLength);
    field("HeadOverlapImage.value5", self.m_headOverlapImage.value5);
    field("HeadOverlapImage.fontSize", self.m_headOverlapImage.fontSize);
    field("HeadVerPosParam.flag0", self.m_headVerPosParam.flag0);
    field("HeadVerPosParam.checkBox_visible", self.m_headVerPosParam.checkBox_visible);
    field("HeadVerPosParam.standardUnitId", self.m_headVerPosParam.standardUnitId);
    field("HeadVerPosParam.calibrationUnitId", self.m_headVerPosParam.calibrationUnitId);
    field("HeadVerPosParam.patternParam", self.m_headVerPosParam.patternParam);
    field("HeadVerPosParam.label_flag", self.m_headVerPosParam.label_flag);
    field("PatternStepImage.imageCount", self.m_patternStepImage.imageCount);
    field("PatternStepImage.imageCount2", self.m_patternStepImage.imageCount2);
    field("ColorPositionImage.flag0", self.m_colorPositionImage.flag0);
    field("ColorPositionImage.applyOption_visible", self.m_colorPositionImage.applyOption_visible);
    field("ColorPositionImage.scanMode", self.m_colorPositionImage.scanMode);
    field("ColorPositionImage.baseColorIndex", self.m_colorPositionImage.baseColorIndex);
    field("ColorPositionImage.caliColorIndex", self.m_colorPositionImage.caliColorIndex);
    field("ColorPositionImage.colorWidth", self.m_colorPositionImage.colorWidth);
    field("ColorPositionImage.intersectionWidth", self.m_colorPositionImage.intersectionWidth);
    field("ColorPositionImage.pixelValue", self.m_colorPositionImage.pixelValue);
    field("ColorPositionImage.fontSize", self.m_colorPositionImage.fontSize);
    field("ColorPositionImage.doubleClickFlag", self.m_colorPositionImage.doubleClickFlag);
    field("LadderLineImage.printDir", self.m_ladderLineImage.printDir);
    field("LadderLineImage.nozzleLineWidth_mm", self.m_ladderLineImage.nozzleLineWidth_mm);
    field("LadderLineImage.baseColorIndex", self.m_ladderLineImage.baseColorIndex);
    field("LadderLineImage.doubleClick_flag", self.m_ladderLineImage.doubleClick_flag);
    field("LineLocationCommon.enable", self.m_lineLocationCommon.enable);
    field("LineLocationCommon.value1", self.m_lineLocationCommon.value1);
    field("LineLocationCommon.value2", self.m_lineLocationCommon.value2);
    field("LineLocationCommon.value3", self.m_lineLocationCommon.value3);
    field("LineLocationCommon.unitId_Standard", self.m_lineLocationCommon.unitId_Standard);
    field("LineLocationCommon.unitId_Calibration", self.m_lineLocationCommon.unitId_Calibration);
    field("LineLocationCommon.fontSize", self.m_lineLocationCommon.fontSize);
}

bool CSerialize_CaliConfig_LineLocation::Root_Write(pt::ptree& root) const
{
    Fields_Visit(*this, [&root](const char* path, const auto& value) { root.add(path, value); });
    return true;
}

bool CSerialize_CaliConfig_LineLocation::Root_Read(const pt::ptree& root)
{
    Fields_Visit(*this, [&root](const char* path, auto& value) { BoostXmlValue::Get_Optional(root, path, value); });
    return true;
}

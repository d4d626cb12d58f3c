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

bool CSerialize_CaliConfig_LineLocation::Root_Write(pt::ptree& root) const
{
    const SHeadOverlap_Verify& verify = m_headOverlap_Verify;
    root.add("HeadOverlap_Verify.scanMode", verify.scanMode);
    root.add("HeadOverlap_Verify.Value_Int", verify.featherMode);
    root.add("HeadOverlap_Verify.Value_Float", verify.featherValue);
    root.add("HeadOverlap_Verify.countA", verify.countA);
    root.add("HeadOverlap_Verify.countB", verify.countB);
    root.add("HeadOverlap_Verify.lineWidth", verify.lineWidth);
    root.add("HeadOverlap_Verify.secondLength", verify.secondLength);
    root.add("HeadOverlap_Verify.fontSize", verify.fontSize);
    root.add("HeadOverlap_Verify.value8", verify.value8);
    const SHeadOverlapImage& image = m_headOverlapImage;
    root.add("HeadOverlapImage.value0", image.value0);
    root.add("HeadOverlapImage.baseColor", image.baseColor);
    root.add("HeadOverlapImage.lineWidth", image.lineWidth);
    root.add("HeadOverlapImage.intersection", image.intersection);
    root.add("HeadOverlapImage.thirdLength", image.thirdLength);
    root.add("HeadOverlapImage.value5", image.value5);
    root.add("HeadOverlapImage.fontSize", image.fontSize);
    const SHeadVerPosParam& param = m_headVerPosParam;
    root.add("HeadVerPosParam.flag0", param.flag0);
    root.add("HeadVerPosParam.checkBox_visible", param.checkBox_visible);
    root.add("HeadVerPosParam.standardUnitId", param.standardUnitId);
    root.add("HeadVerPosParam.calibrationUnitId", param.calibrationUnitId);
    root.add("HeadVerPosParam.patternParam", param.patternParam);
    root.add("HeadVerPosParam.label_flag", param.label_flag);
    const SPatternStepImage& step = m_patternStepImage;
    root.add("PatternStepImage.imageCount", step.imageCount);
    root.add("PatternStepImage.imageCount2", step.imageCount2);
    const SColorPositionImage& position = m_colorPositionImage;
    root.add("ColorPositionImage.flag0", position.flag0);
    root.add("ColorPositionImage.applyOption_visible", position.applyOption_visible);
    root.add("ColorPositionImage.scanMode", position.scanMode);
    root.add("ColorPositionImage.baseColorIndex", position.baseColorIndex);
    root.add("ColorPositionImage.caliColorIndex", position.caliColorIndex);
    root.add("ColorPositionImage.colorWidth", position.colorWidth);
    root.add("ColorPositionImage.intersectionWidth", position.intersectionWidth);
    root.add("ColorPositionImage.pixelValue", position.pixelValue);
    root.add("ColorPositionImage.fontSize", position.fontSize);
    root.add("ColorPositionImage.doubleClickFlag", position.doubleClickFlag);
    const SLadderLineImage& ladder = m_ladderLineImage;
    root.add("LadderLineImage.printDir", ladder.printDir);
    root.add("LadderLineImage.nozzleLineWidth_mm", ladder.nozzleLineWidth_mm);
    root.add("LadderLineImage.baseColorIndex", ladder.baseColorIndex);
    root.add("LadderLineImage.doubleClick_flag", ladder.doubleClick_flag);
    const SLineLocationCommon& common = m_lineLocationCommon;
    root.add("LineLocationCommon.enable", common.enable);
    root.add("LineLocationCommon.value1", common.value1);
    root.add("LineLocationCommon.value2", common.value2);
    root.add("LineLocationCommon.value3", common.value3);
    root.add("LineLocationCommon.unitId_Standard", common.unitId_Standard);
    root.add("LineLocationCommon.unitId_Calibration", common.unitId_Calibration);
    root.add("LineLocationCommon.fontSize", common.fontSize);
    return true;
}

bool CSerialize_CaliConfig_LineLocation::Root_Read(const pt::ptree& root)
{
    SHeadOverlap_Verify& verify = m_headOverlap_Verify;
    BoostXmlValue::Get_Optional(root, "HeadOverlap_Verify.scanMode", verify.scanMode);
    BoostXmlValue::Get_Optional(root, "HeadOverlap_Verify.Value_Int", verify.featherMode);
    BoostXmlValue::Get_Optional(root, "HeadOverlap_Verify.Value_Float", verify.featherValue);
    BoostXmlValue::Get_Optional(root, "HeadOverlap_Verify.countA", verify.countA);
    BoostXmlValue::Get_Optional(root, "HeadOverlap_Verify.countB", verify.countB);
    BoostXmlValue::Get_Optional(root, "HeadOverlap_Verify.lineWidth", verify.lineWidth);
    BoostXmlValue::Get_Optional(root, "HeadOverlap_Verify.secondLength", verify.secondLength);
    BoostXmlValue::Get_Optional(root, "HeadOverlap_Verify.fontSize", verify.fontSize);
    BoostXmlValue::Get_Optional(root, "HeadOverlap_Verify.value8", verify.value8);
    SHeadOverlapImage& image = m_headOverlapImage;
    BoostXmlValue::Get_Optional(root, "HeadOverlapImage.value0", image.value0);
    BoostXmlValue::Get_Optional(root, "HeadOverlapImage.baseColor", image.baseColor);
    BoostXmlValue::Get_Optional(root, "HeadOverlapImage.lineWidth", image.lineWidth);
    BoostXmlValue::Get_Optional(root, "HeadOverlapImage.intersection", image.intersection);
    BoostXmlValue::Get_Optional(root, "HeadOverlapImage.thirdLength", image.thirdLength);
    BoostXmlValue::Get_Optional(root, "HeadOverlapImage.value5", image.value5);
    BoostXmlValue::Get_Optional(root, "HeadOverlapImage.fontSize", image.fontSize);
    SHeadVerPosParam& param = m_headVerPosParam;
    BoostXmlValue::Get_Optional(root, "HeadVerPosParam.flag0", param.flag0);
    BoostXmlValue::Get_Optional(root, "HeadVerPosParam.checkBox_visible", param.checkBox_visible);
    BoostXmlValue::Get_Optional(root, "HeadVerPosParam.standardUnitId", param.standardUnitId);
    BoostXmlValue::Get_Optional(root, "HeadVerPosParam.calibrationUnitId", param.calibrationUnitId);
    BoostXmlValue::Get_Optional(root, "HeadVerPosParam.patternParam", param.patternParam);
    BoostXmlValue::Get_Optional(root, "HeadVerPosParam.label_flag", param.label_flag);
    SPatternStepImage& step = m_patternStepImage;
    BoostXmlValue::Get_Optional(root, "PatternStepImage.imageCount", step.imageCount);
    BoostXmlValue::Get_Optional(root, "PatternStepImage.imageCount2", step.imageCount2);
    SColorPositionImage& position = m_colorPositionImage;
    BoostXmlValue::Get_Optional(root, "ColorPositionImage.flag0", position.flag0);
    BoostXmlValue::Get_Optional(root, "ColorPositionImage.applyOption_visible", position.applyOption_visible);
    BoostXmlValue::Get_Optional(root, "ColorPositionImage.scanMode", position.scanMode);
    BoostXmlValue::Get_Optional(root, "ColorPositionImage.baseColorIndex", position.baseColorIndex);
    BoostXmlValue::Get_Optional(root, "ColorPositionImage.caliColorIndex", position.caliColorIndex);
    BoostXmlValue::Get_Optional(root, "ColorPositionImage.colorWidth", position.colorWidth);
    BoostXmlValue::Get_Optional(root, "ColorPositionImage.intersectionWidth", position.intersectionWidth);
    BoostXmlValue::Get_Optional(root, "ColorPositionImage.pixelValue", position.pixelValue);
    BoostXmlValue::Get_Optional(root, "ColorPositionImage.fontSize", position.fontSize);
    BoostXmlValue::Get_Optional(root, "ColorPositionImage.doubleClickFlag", position.doubleClickFlag);
    SLadderLineImage& ladder = m_ladderLineImage;
    BoostXmlValue::Get_Optional(root, "LadderLineImage.printDir", ladder.printDir);
    BoostXmlValue::Get_Optional(root, "LadderLineImage.nozzleLineWidth_mm", ladder.nozzleLineWidth_mm);
    BoostXmlValue::Get_Optional(root, "LadderLineImage.baseColorIndex", ladder.baseColorIndex);
    BoostXmlValue::Get_Optional(root, "LadderLineImage.doubleClick_flag", ladder.doubleClick_flag);
    SLineLocationCommon& common = m_lineLocationCommon;
    BoostXmlValue::Get_Optional(root, "LineLocationCommon.enable", common.enable);
    BoostXmlValue::Get_Optional(root, "LineLocationCommon.value1", common.value1);
    BoostXmlValue::Get_Optional(root, "LineLocationCommon.value2", common.value2);
    BoostXmlValue::Get_Optional(root, "LineLocationCommon.value3", common.value3);
    BoostXmlValue::Get_Optional(root, "LineLocationCommon.unitId_Standard", common.unitId_Standard);
    BoostXmlValue::Get_Optional(root, "LineLocationCommon.unitId_Calibration", common.unitId_Calibration);
    BoostXmlValue::Get_Optional(root, "LineLocationCommon.fontSize", common.fontSize);
    return true;
}

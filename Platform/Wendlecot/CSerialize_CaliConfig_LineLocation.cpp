#include "CSerialize_CaliConfig_LineLocation.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_CaliConfig_LineLocation& GC_Helper::CaliConfig_LineLocation()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_LineLocation>();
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
    return true;
}

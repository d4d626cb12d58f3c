/*
 * Holds the settings of the motion axes, the conditions for moving y and the simulated print
 * parameters, and carries them to and from a property tree. Root_Write puts each member at a
 * dotted path and Root_Read fetches it from the same path, so a setting survives saving and
 * loading only if both name it alike. An absent element leaves its member as it was. The step
 * motors are the exception: their list belongs to the AxisPrint settings, and this class only
 * passes it on and sends changes back. The setters at the end edit the start position entries in
 * memory and save nothing.
 */
#include "CSerialize_AxisParam.h"

#include <algorithm>

#include <boost/property_tree/ptree.hpp>

#include "CSerialize_AxisPrint.h"
#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;

CSerialize_AxisParam& GC_Helper::AxisParam()
{
    return GC_Settings_Instance<CSerialize_AxisParam>();
}

// The motors are not among the elements written by Root_Write; whoever reads them here sees the
// list that AxisPrint holds.
const std::vector<SStepMotorInfo>& CSerialize_AxisParam::StepMotorInfo_list() const
{
    return GC_Helper::AxisPrint().StepMotorInfo_list();
}

// Replaces the whole record with the same MotorId, so the caller must fill in every field and not
// just the changed ones. It never adds a motor: an unknown id is logged and refused. The save flag
// goes on to the AxisPrint setter and has no effect on the settings of this class.
bool CSerialize_AxisParam::StepMotorInfo_update(const SStepMotorInfo& record, bool save)
{
    KLOG_SCOPE();
    // A copy is needed because the list is only readable here; the changed copy is handed back as
    // a whole below. If AxisPrint refuses it, the edited copy is simply dropped.
    std::vector<SStepMotorInfo> motors = StepMotorInfo_list();
    auto entry = std::find_if(motors.begin(), motors.end(),
                              [&](const SStepMotorInfo& motor) { return motor.MotorId == record.MotorId; });
    if (entry == motors.end())
    {
        KLOG(Error) << "failure: no step motor " << record.MotorId << " in the list";
        return false;
    }
    *entry = record;
    if (!GC_Helper::AxisPrint().StepMotorInfo_list_Set(motors, save))
    {
        KLOG(Error) << "failure: step motor " << record.MotorId << " not stored";
        return false;
    }
    return true;
}

// add creates missing parents on the way and reuses those that exist, so the settings of an axis
// gather under one "AxisCommon_..." element although the calls for the axes are mixed. The last
// piece of a path is always added as a new node: naming the same setting twice would put two
// elements with one name in the file. When adding a setting, add its line to Root_Read as well.
bool CSerialize_AxisParam::Root_Write(pt::ptree& root) const
{
    root.add("AxisCommon_x.Origin_mm", m_x.Origin_mm);
    root.add("AxisCommon_x.xLimitPos_mm", m_x.xLimitPos_mm);
    root.add("AxisCommon_x.xMinOriginPos_mm", m_x.xMinOriginPos_mm);
    root.add("AxisCommon_y.positioning_enable", m_y.positioning_enable);
    root.add("AxisCommon_x.gearRatio", m_x.gearRatio);
    root.add("AxisCommon_y.Origin_mm", m_y.Origin_mm);
    root.add("AxisCommon_y.originLocationMode", m_y.originLocationMode);
    root.add("AxisCommon_z.zLimitPos_mm", m_z.zLimitPos_mm);
    root.add("AxisCommon_z.zAutoHeight", m_z.zAutoHeight);
    root.add("AxisCommon_x.reboundDis_pulse", m_x.reboundDis_pulse);
    root.add("AxisCommon_x.scaleAccByGearRatio", m_x.scaleAccByGearRatio);
    root.add("AxisCommon_x.xAccDis_mm", m_x.xAccDis_mm);
    root.add("AxisCommon_y.originSensor_enable", m_y.originSensor_enable);
    root.add("AxisCommon_y.yLimitPos_mm", m_y.yLimitPos_mm);
    root.add("AxisCommon_z.zEnable", m_z.zEnable);
    root.add("AxisCommon_z.heightStopEnable", m_z.heightStopEnable);
    root.add("AxisCommon_z.dualTubeSensorMode", m_z.dualTubeSensorMode);
    root.add("AxisCommon_z.zMoveBeforeXY", m_z.zMoveBeforeXY);
    root.add("AxisCommon_z.printOrigin_includeOffset", m_z.printOrigin_includeOffset);
    // Path names are case-sensitive: z uses "origin_mm" where x and y use "Origin_mm". Changing
    // the case here or in Root_Read alone would make the stored value look absent on loading.
    root.add("AxisCommon_z.origin_mm", m_z.origin_mm);
    root.add("AxisCommon_z.printOrigin_mm", m_z.printOrigin_mm);
    root.add("AxisCommon_z.curOriginOffset_mm", m_z.curOriginOffset_mm);
    root.add("AxisCommon_z.printHeightOffset_mm", m_z.printHeightOffset_mm);
    root.add("AxisCommon_z.measureOffset_mm", m_z.measureOffset_mm);
    root.add("AxisCommon_z.parkAtOrigin", m_z.parkAtOrigin);
    root.add("AxisCommon_z.dualTubeCheck", m_z.dualTubeCheck);
    root.add("AxisCommon_z.checkHeight_mm", m_z.checkHeight_mm);
    root.add("AxisCommon_z.zOriginConfirm_1", m_z.zOriginConfirm_1);
    root.add("AxisCommon_z.zOriginConfirm_2", m_z.zOriginConfirm_2);
    root.add("AxisCommon_z.dualTube_PrintOnly", m_z.dualTube_PrintOnly);
    root.add("AxisCommon_y.yReturn", m_y.yReturn);
    // The kind, the distance and the target keep the elements they had before the space length came.
    root.add("AxisCommon_y.positionAfterPrint", static_cast<int32_t>(m_y.positionAfterPrint.positionAfterPrint));
    // Always written, so a file saved here carries its own space length, and the fallback to the
    // distance in Root_Read does not apply to it.
    root.add("AxisCommon_y.spaceAfterPrint_mm", m_y.positionAfterPrint.spaceLength_mm);
    root.add("AxisCommon_y.distanceAfterPrint_mm", m_y.positionAfterPrint.distance_mm);
    root.add("AxisCommon_y.targetPosAfterPrint_mm", m_y.positionAfterPrint.targetPos_mm);
    root.add("AxisCommon_y.printFromOrigin_enable", m_y.printFromOrigin_enable);
    root.add("AxisCommon_y.firstMove_enable", m_y.firstMove_enable);
    root.add("AxisCommon_y.combineMove_enable", m_y.combineMove_enable);
    root.add("AxisCommon_y.originOffset_mm", m_y.originOffset_mm);
    root.add("AxisCommon_y.yOriginNegativeCali_mm", m_y.yOriginNegativeCali_mm);
    root.add("AxisCommon_y.homing_enable", m_y.homing_enable);
    root.add("AxisCommon_y.safePos_mm", m_y.safePos_mm);
    root.add("AxisCommon_y.moveMode", m_y.moveMode);
    root.add("AxisCommon_y.positioningMode", m_y.positioningMode);
    root.add("AxisCommon_y.loopPosY_A", m_y.loopPosY_A);
    root.add("AxisCommon_y.loopPosY_B", m_y.loopPosY_B);
    root.add("AxisCommon_y.yDistance_mm", m_y.yDistance_mm);
    // The element is added before its entries, so an empty list still leaves an element behind.
    // Root_Read then replaces the list with an empty one; without the element it would keep the
    // entries it had.
    pt::ptree& startPositions = root.add("AxisCommon_y.posBeforePrintDYC", "");
    for (const SPosBeforePrintDYC_Y::SEntry& entry : m_y.posBeforePrintDYC.list)
    {
        // add, unlike put, makes a new "Item" for each entry and never overwrites the one before.
        // The items stand in list order, and that order matters because the entries are later
        // addressed by index.
        pt::ptree& item = startPositions.add("Item", "");
        item.add("isUsed", entry.isUsed);
        item.add("startPos", entry.startPos);
    }
    // For x the kind and the target are children of one element, while for y "positionAfterPrint"
    // itself holds the kind and its other values stand beside it. The two layouts are not
    // interchangeable, so each needs its own paths in Root_Read.
    root.add("AxisCommon_x.positionAfterPrint.kind", static_cast<int32_t>(m_x.positionAfterPrint.positionAfterPrint));
    root.add("AxisCommon_x.positionAfterPrint.targetPos_mm", m_x.positionAfterPrint.targetPos_mm);
    // A second record with the same two children as positionAfterPrint, kept under its own element
    // so that neither overwrites the other.
    root.add("AxisCommon_x.positionAfterPrint_Ve06.kind",
             static_cast<int32_t>(m_x.positionAfterPrint_Ve06.positionAfterPrint));
    root.add("AxisCommon_x.positionAfterPrint_Ve06.targetPos_mm", m_x.positionAfterPrint_Ve06.targetPos_mm);
    root.add("AxisCommon_tray.motor_exist", m_tray.motor_exist);
    root.add("AxisCommon_tray.liftCheck", m_tray.liftCheck);
    root.add("AxisCommon_tray.liftDistance_pulse", m_tray.liftDistance_pulse);
    root.add("AxisCommon_tray.trayFault", m_tray.trayFault);
    root.add("AxisCommon_wiper.motor_exist", m_wiper.motor_exist);
    // These conditions have their own parent element, separate from "AxisCommon_y", though they
    // concern the same axis.
    root.add("MoveCondition_y.reserve", m_moveConditionY.reserve);
    root.add("MoveCondition_y.tray2Origin", m_moveConditionY.tray2Origin);
    root.add("MoveCondition_y.z2PrintOrigin", m_moveConditionY.z2PrintOrigin);
    root.add("MoveCondition_y.wiper2Origin", m_moveConditionY.wiper2Origin);
    root.add("AxisCommon_x.motor_exist", m_x.motor_exist);
    root.add("AxisCommon_x.originSensor_enable", m_x.originSensor_enable);
    root.add("AxisCommon_x.xOriginSensorPos", m_x.xOriginSensorPos);
    root.add("AxisCommon_x.xRasterPos", m_x.xRasterPos);
    root.add("AxisCommon_x.xRasterDir", m_x.xRasterDir);
    root.add("AxisCommon_y.motor_exist", m_y.motor_exist);
    root.add("AxisCommon_y.reboundDis_pulse", m_y.reboundDis_pulse);
    root.add("AxisCommon_z.originSensor_enable", m_z.originSensor_enable);
    root.add("AxisCommon_z.initRiseUp_pulse", m_z.initRiseUp_pulse);
    root.add("AxisCommon_z.initGoDown_pulse", m_z.initGoDown_pulse);
    root.add("AxisCommon_tray.originSensor_enable", m_tray.originSensor_enable);
    root.add("AxisCommon_tray.initRiseUp_pulse", m_tray.initRiseUp_pulse);
    root.add("AxisCommon_wiper.originSensor_enable", m_wiper.originSensor_enable);
    // "AxisCommon_y2" is a parent of its own and not a part of "AxisCommon_y": each piece of a
    // path must match in full, so equal names such as "motor_exist" do not collide between the
    // two.
    root.add("AxisCommon_y2.motor_exist", m_y2.motor_exist);
    root.add("AxisCommon_y2.originSensor_enable", m_y2.originSensor_enable);
    root.add("AxisCommon_x.xBasePos_mm", m_x.xBasePos_mm);
    root.add("AxisCommon_x.ccdScan_enable", m_x.ccdScan_enable);
    root.add("AxisCommon_x.xInitPos_mm", m_x.xInitPos_mm);
    root.add("AxisCommon_x.decimals", m_x.decimals);
    root.add("AxisCommon_x.xDistance_mm", m_x.xDistance_mm);
    root.add("AxisCommon_y.decimals", m_y.decimals);
    root.add("AxisCommon_z.initPos_pulse", m_z.initPos_pulse);
    root.add("AxisCommon_z.decimals", m_z.decimals);
    // Widened before writing because a stream prints an 8-bit integer as a character: 65 would
    // appear as "A" and not as a number. Root_Read takes the value back through an int32_t for the
    // same reason.
    root.add("AxisCommon_z.measureH_style", static_cast<int32_t>(m_z.measureH_style));
    root.add("AxisCommon_z.measureH_moveToPoint", m_z.measureH_moveToPoint);
    root.add("AxisCommon_z.measureH_x_mm", m_z.measureH_x_mm);
    root.add("AxisCommon_z.measureH_y_mm", m_z.measureH_y_mm);
    root.add("AxisCommon_z.measureH_z_mm", m_z.measureH_z_mm);
    // The tree holds narrow text, so the wide name is stored as GBK and turned back with Wide_Of
    // in Root_Read. Both sides must use the same encoding, or names outside ASCII would be
    // garbled.
    root.add("AxisCommon_z.measureH_drive_name", wendlecot_text::Gbk_Of(m_z.measureH_drive_name));
    root.add("AxisCommon_z.inching_enable", m_z.inching_enable);
    root.add("AxisCommon_z.inching_distance_mm", m_z.inching_distance_mm);
    root.add("AxisCommon_z.printHeight_target", m_z.printHeight_target);
    root.add("AxisCommon_y2.blockValue", m_y2.blockValue);
    root.add("AxisCommon_x.originOnBar", m_x.originOnBar);
    root.add("AxisCommon_x.Origin_Negative_mm", m_x.Origin_Negative_mm);
    root.add("AxisCommon_y.originEditable", m_y.originEditable);
    root.add("AxisCommon_y.originOnBar", m_y.originOnBar);
    root.add("AxisCommon_y.originCheckBox_enable", m_y.originCheckBox_enable);
    root.add("AxisCommon_y.Origin_Negative_mm", m_y.Origin_Negative_mm);
    root.add("AxisCommon_z.originOnBar", m_z.originOnBar);
    root.add("AxisCommon_z.printOriginMax_include_offset_mm", m_z.printOriginMax_include_offset_mm);
    root.add("AxisCommon_z.secondaryOrigin_mm", m_z.secondaryOrigin_mm);
    root.add("AxisCommon_z.secondaryOrigin_follow", m_z.secondaryOrigin_follow);
    root.add("AxisCommon_z.originCheckBox_enable", m_z.originCheckBox_enable);
    root.add("AxisCommon_z.printFromOrigin_enable", m_z.printFromOrigin_enable);
    root.add("AxisCommon_z.secondaryOrigin_enable", m_z.secondaryOrigin_enable);
    // The simulated print parameters write themselves into the tree, and their result decides that
    // of the whole write. Root_Read expects them under "SSimulatePrintParam".
    return m_simulatePrintParam.Serialize(root);
}

// Members are filled one at a time and not reset first, so a file that lacks newer elements still
// loads and those members keep their present values. The order of the reads matters in few places:
// the y distance must come before the space length, and the measuring style is checked before it
// is stored.
bool CSerialize_AxisParam::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.Origin_mm", m_x.Origin_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.xLimitPos_mm", m_x.xLimitPos_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.xMinOriginPos_mm", m_x.xMinOriginPos_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.positioning_enable", m_y.positioning_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.gearRatio", m_x.gearRatio);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.Origin_mm", m_y.Origin_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.originLocationMode", m_y.originLocationMode);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.zLimitPos_mm", m_z.zLimitPos_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.zAutoHeight", m_z.zAutoHeight);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.reboundDis_pulse", m_x.reboundDis_pulse);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.scaleAccByGearRatio", m_x.scaleAccByGearRatio);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.xAccDis_mm", m_x.xAccDis_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.originSensor_enable", m_y.originSensor_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.yLimitPos_mm", m_y.yLimitPos_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.zEnable", m_z.zEnable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.heightStopEnable", m_z.heightStopEnable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.dualTubeSensorMode", m_z.dualTubeSensorMode);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.zMoveBeforeXY", m_z.zMoveBeforeXY);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.printOrigin_includeOffset", m_z.printOrigin_includeOffset);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.origin_mm", m_z.origin_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.printOrigin_mm", m_z.printOrigin_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.curOriginOffset_mm", m_z.curOriginOffset_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.printHeightOffset_mm", m_z.printHeightOffset_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.measureOffset_mm", m_z.measureOffset_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.parkAtOrigin", m_z.parkAtOrigin);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.dualTubeCheck", m_z.dualTubeCheck);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.checkHeight_mm", m_z.checkHeight_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.zOriginConfirm_1", m_z.zOriginConfirm_1);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.zOriginConfirm_2", m_z.zOriginConfirm_2);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.dualTube_PrintOnly", m_z.dualTube_PrintOnly);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.yReturn", m_y.yReturn);
    // The file holds the kind as a number, so it is read into an int32_t and converted to the
    // enum. The local starts from the present kind; without that, an absent element would replace
    // the kind with an unset number. It serves the one kind of y and both kinds of x.
    const auto kind_Read = [&root](const char* path, EAxisPosition& kind) {
        auto value = static_cast<int32_t>(kind);
        BoostXmlValue::Get_Optional(root, path, value);
        kind = static_cast<EAxisPosition>(value);
    };
    SPositionAfterPrint_Y& afterPrint = m_y.positionAfterPrint;
    kind_Read("AxisCommon_y.positionAfterPrint", afterPrint.positionAfterPrint);
    // The result is kept because the fallback below may copy the distance only if this file
    // supplied it. With a distance of 50 and no space, the space becomes 50; with 50 and a space
    // of 20 it is 20; with neither element, the space keeps its present value.
    const bool distanceRead =
        BoostXmlValue::Get_Optional(root, "AxisCommon_y.distanceAfterPrint_mm", afterPrint.distance_mm);
    // A file from before the space length used the distance as the job space too: it keeps its space.
    if (!BoostXmlValue::Get_Optional(root, "AxisCommon_y.spaceAfterPrint_mm", afterPrint.spaceLength_mm) &&
        distanceRead)
        afterPrint.spaceLength_mm = afterPrint.distance_mm;
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.targetPosAfterPrint_mm", afterPrint.targetPos_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.printFromOrigin_enable", m_y.printFromOrigin_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.firstMove_enable", m_y.firstMove_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.combineMove_enable", m_y.combineMove_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.originOffset_mm", m_y.originOffset_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.yOriginNegativeCali_mm", m_y.yOriginNegativeCali_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.homing_enable", m_y.homing_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.safePos_mm", m_y.safePos_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.moveMode", m_y.moveMode);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.positioningMode", m_y.positioningMode);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.loopPosY_A", m_y.loopPosY_A);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.loopPosY_B", m_y.loopPosY_B);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.yDistance_mm", m_y.yDistance_mm);
    // The list is replaced as a whole and never merged: a file with two items leaves two entries,
    // whatever was there before. If the element is absent, the present list stays.
    if (const auto startPositions = root.get_child_optional("AxisCommon_y.posBeforePrintDYC"))
    {
        // Built aside and moved in at the end, so the present entries remain until the last item
        // has been read.
        std::vector<SPosBeforePrintDYC_Y::SEntry> list;
        for (const auto& [name, item] : *startPositions)
        {
            // Children with another name are ignored. Each item is read with Get and not
            // Get_Optional, because an entry has no earlier value to fall back on. The braces fill
            // the entry by position: first isUsed, then startPos.
            if (name == "Item")
                list.push_back({BoostXmlValue::Get<bool>(item, "isUsed"), BoostXmlValue::Get<float>(item, "startPos")});
        }
        m_y.posBeforePrintDYC.list = std::move(list);
    }
    kind_Read("AxisCommon_x.positionAfterPrint.kind", m_x.positionAfterPrint.positionAfterPrint);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.positionAfterPrint.targetPos_mm", m_x.positionAfterPrint.targetPos_mm);
    kind_Read("AxisCommon_x.positionAfterPrint_Ve06.kind", m_x.positionAfterPrint_Ve06.positionAfterPrint);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.positionAfterPrint_Ve06.targetPos_mm",
                                m_x.positionAfterPrint_Ve06.targetPos_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_tray.motor_exist", m_tray.motor_exist);
    BoostXmlValue::Get_Optional(root, "AxisCommon_tray.liftCheck", m_tray.liftCheck);
    BoostXmlValue::Get_Optional(root, "AxisCommon_tray.liftDistance_pulse", m_tray.liftDistance_pulse);
    BoostXmlValue::Get_Optional(root, "AxisCommon_tray.trayFault", m_tray.trayFault);
    BoostXmlValue::Get_Optional(root, "AxisCommon_wiper.motor_exist", m_wiper.motor_exist);
    BoostXmlValue::Get_Optional(root, "MoveCondition_y.reserve", m_moveConditionY.reserve);
    BoostXmlValue::Get_Optional(root, "MoveCondition_y.tray2Origin", m_moveConditionY.tray2Origin);
    BoostXmlValue::Get_Optional(root, "MoveCondition_y.z2PrintOrigin", m_moveConditionY.z2PrintOrigin);
    BoostXmlValue::Get_Optional(root, "MoveCondition_y.wiper2Origin", m_moveConditionY.wiper2Origin);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.motor_exist", m_x.motor_exist);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.originSensor_enable", m_x.originSensor_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.xOriginSensorPos", m_x.xOriginSensorPos);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.xRasterPos", m_x.xRasterPos);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.xRasterDir", m_x.xRasterDir);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.motor_exist", m_y.motor_exist);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.reboundDis_pulse", m_y.reboundDis_pulse);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.originSensor_enable", m_z.originSensor_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.initRiseUp_pulse", m_z.initRiseUp_pulse);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.initGoDown_pulse", m_z.initGoDown_pulse);
    BoostXmlValue::Get_Optional(root, "AxisCommon_tray.originSensor_enable", m_tray.originSensor_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_tray.initRiseUp_pulse", m_tray.initRiseUp_pulse);
    BoostXmlValue::Get_Optional(root, "AxisCommon_wiper.originSensor_enable", m_wiper.originSensor_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y2.motor_exist", m_y2.motor_exist);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y2.originSensor_enable", m_y2.originSensor_enable);
    // Without this element the simulated print parameters are left alone, as with the single
    // values.
    if (const auto simulate = root.get_child_optional("SSimulatePrintParam"))
        m_simulatePrintParam.Deserialize(*simulate);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.xBasePos_mm", m_x.xBasePos_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.ccdScan_enable", m_x.ccdScan_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.xInitPos_mm", m_x.xInitPos_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.decimals", m_x.decimals);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.xDistance_mm", m_x.xDistance_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.decimals", m_y.decimals);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.initPos_pulse", m_z.initPos_pulse);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.decimals", m_z.decimals);
    // Read into a wider type so that the range can be tested before narrowing: 300 cast straight
    // to 8 bits would silently become 44. It starts from the present style, so an absent element
    // passes the test and changes nothing.
    int32_t measureStyle = m_z.measureH_style;
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.measureH_style", measureStyle);
    // Accepts 0 to 255 and makes the read fail for anything else. This is the one place where the
    // function itself returns false; absent elements do not. On refusal the stored style is
    // unchanged, and the elements named further down are not read.
    if (measureStyle < 0 || measureStyle > 255)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: AxisCommon_z.measureH_style " << measureStyle << " is no 8-bit value";
        return false;
    }
    m_z.measureH_style = static_cast<uint8_t>(measureStyle);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.measureH_moveToPoint", m_z.measureH_moveToPoint);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.measureH_x_mm", m_z.measureH_x_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.measureH_y_mm", m_z.measureH_y_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.measureH_z_mm", m_z.measureH_z_mm);
    // Preloaded with the present name in the encoding of the file, since the line after the read
    // converts whatever the local holds. Starting from an empty string would wipe the name
    // whenever the element is absent.
    std::string driveName = wendlecot_text::Gbk_Of(m_z.measureH_drive_name);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.measureH_drive_name", driveName);
    m_z.measureH_drive_name = wendlecot_text::Wide_Of(driveName);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.inching_enable", m_z.inching_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.inching_distance_mm", m_z.inching_distance_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.printHeight_target", m_z.printHeight_target);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y2.blockValue", m_y2.blockValue);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.originOnBar", m_x.originOnBar);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.Origin_Negative_mm", m_x.Origin_Negative_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.originEditable", m_y.originEditable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.originOnBar", m_y.originOnBar);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.originCheckBox_enable", m_y.originCheckBox_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.Origin_Negative_mm", m_y.Origin_Negative_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.originOnBar", m_z.originOnBar);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.printOriginMax_include_offset_mm", m_z.printOriginMax_include_offset_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.secondaryOrigin_mm", m_z.secondaryOrigin_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.secondaryOrigin_follow", m_z.secondaryOrigin_follow);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.originCheckBox_enable", m_z.originCheckBox_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.printFromOrigin_enable", m_z.printFromOrigin_enable);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.secondaryOrigin_enable", m_z.secondaryOrigin_enable);
    return true;
}

// Changes an existing entry only; the list never grows here, so its length is fixed by whoever
// filled it, such as Root_Read. With 3 entries, indexes 0 to 2 are accepted and 3 is refused. A
// negative number passed as size_t becomes very large and is refused too.
bool SPosBeforePrintDYC_Y::SetIsUsed(size_t index, bool used)
{
    if (index >= list.size())
        return false;
    list[index].isUsed = used;
    return true;
}

// Follows the same index rule as SetIsUsed and leaves the isUsed mark alone, so a position can be
// set for an entry that is switched off and is still there when it is switched on.
bool SPosBeforePrintDYC_Y::SetStartpos(size_t index, float position)
{
    if (index >= list.size())
        return false;
    list[index].startPos = position;
    return true;
}

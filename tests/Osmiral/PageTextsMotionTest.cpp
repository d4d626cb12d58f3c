// The texts of the motion and service pages in the id-text mode against their own golden file (a line
// per display field or list entry; unfilled fields keep a sentinel).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CSerialize_MotorParam.h"
#include "GC_Helper.h"
#include "CSerialize_NetworkCommon.h"
#include "Info_About.h"
#include "Info_Advanced_Other.h"
#include "Info_AutoMediaPosition.h"
#include "Info_DriveCollection.h"
#include "Info_FWUpdate.h"
#include "Info_GearRatio.h"
#include "Info_GeneralSensorConfig.h"
#include "Info_MotorMove.h"
#include "Info_MotorOriginProperty.h"
#include "Info_NetworkConfig.h"
#include "Info_OpRegValue.h"
#include "Info_Preference.h"
#include "Info_PrinterConfig.h"
#include "Info_PrintJobHistory.h"
#include "Info_RegisterMonitor.h"
#include "Info_RegisterMonitor_Board.h"
#include "Info_SensorStatusCollection.h"
#include "Info_SimulatePrint.h"
#include "Info_UVSetting.h"
#include "PageTestSupport.h"
#include "SMotorParam.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"

namespace
{
const std::wstring MotionTexts_Unfilled = L"<unfilled>";

using CMotionGolden = pagetest::CTextGolden;

class PageTextsMotion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }
};

TEST_F(PageTextsMotion, EveryTextMatchesTheGoldenFile)
{
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(
        {{EMotorParamType::X_Origin, {}}, {EMotorParamType::Y_Simulate, {}}}, false));
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(std::vector<SMacChannel>(2), false));
    const pagetest::IdTexts ids;
    CMotionGolden golden;
    const std::wstring& u = MotionTexts_Unfilled;

    Info_GearRatio::SDisplayData gear{u, u, u, u, u, u, u};
    ASSERT_TRUE(Info_GearRatio::DisplayData_get(gear));
    golden.Line("Info_GearRatio.title", gear.title);
    golden.Line("Info_GearRatio.gearRatio_X", gear.gearRatio_X);
    golden.Line("Info_GearRatio.speedLabel", gear.speedLabel);
    golden.Line("Info_GearRatio.distanceLabel", gear.distanceLabel);
    golden.Line("Info_GearRatio.setButtonText", gear.setButtonText);
    golden.Line("Info_GearRatio.checkStepLabel", gear.checkStepLabel);
    golden.Line("Info_GearRatio.checkButtonText", gear.checkButtonText);

    Info_SimulatePrint::SDisplayData simulate{u, u, u, u, u, u};
    ASSERT_TRUE(Info_SimulatePrint::DisplayData_get(simulate));
    golden.Line("Info_SimulatePrint.title", simulate.title);
    golden.Line("Info_SimulatePrint.limitPos_X", simulate.limitPos_X);
    golden.Line("Info_SimulatePrint.currentPos_2_MaxPos", simulate.currentPos_2_MaxPos);
    golden.Line("Info_SimulatePrint.step", simulate.step);
    golden.Line("Info_SimulatePrint.start", simulate.start);
    golden.Line("Info_SimulatePrint.stop", simulate.stop);

    Info_MotorMove::SDisplayData move{u, u, {}, u, u, u, u, u, u, {}, u, u, u, u, u, u, u, u, u, u};
    ASSERT_TRUE(Info_MotorMove::DisplayData_get(move));
    golden.Line("Info_MotorMove.title", move.title);
    golden.Line("Info_MotorMove.paramTypeLabel", move.paramTypeLabel);
    golden.Options("Info_MotorMove.paramTypeList", move.paramTypeList);
    golden.Line("Info_MotorMove.motorId", move.motorId);
    golden.Line("Info_MotorMove.maxFreq", move.maxFreq);
    golden.Line("Info_MotorMove.minFreq", move.minFreq);
    golden.Line("Info_MotorMove.pulseCountLabel", move.pulseCountLabel);
    golden.Line("Info_MotorMove.accTime_ms", move.accTime_ms);
    golden.Line("Info_MotorMove.directionLabel", move.directionLabel);
    golden.Options("Info_MotorMove.directionList", move.directionList);
    golden.Line("Info_MotorMove.gotoOriginText", move.gotoOriginText);
    golden.Line("Info_MotorMove.moveText", move.moveText);
    golden.Line("Info_MotorMove.startPositionLabel", move.startPositionLabel);
    golden.Line("Info_MotorMove.currentPositionLabel", move.currentPositionLabel);
    golden.Line("Info_MotorMove.distanceLabel", move.distanceLabel);
    golden.Line("Info_MotorMove.readPositionText", move.readPositionText);
    golden.Line("Info_MotorMove.continuousMoveText", move.continuousMoveText);
    golden.Line("Info_MotorMove.stopText", move.stopText);
    golden.Line("Info_MotorMove.simpleMoveText", move.simpleMoveText);
    golden.Line("Info_MotorMove.simpleGotoOriginText", move.simpleGotoOriginText);

    Info_RegisterMonitor::SDisplayData monitor{u, {}};
    ASSERT_TRUE(Info_RegisterMonitor::DisplayData_get(monitor));
    golden.Line("Info_RegisterMonitor.title", monitor.title);

    Info_RegisterMonitor_Board::SDisplayData board{u, u, u, u, u};
    ASSERT_TRUE(Info_RegisterMonitor_Board::DisplayData_get(board));
    golden.Line("Info_RegisterMonitor_Board.title", board.title);
    golden.Line("Info_RegisterMonitor_Board.buttonText1", board.buttonText1);
    golden.Line("Info_RegisterMonitor_Board.buttonText2", board.buttonText2);
    golden.Line("Info_RegisterMonitor_Board.buttonText3", board.buttonText3);
    golden.Line("Info_RegisterMonitor_Board.buttonText4", board.buttonText4);

    Info_OpRegValue::SDisplayData reg{u, u, u, u, u};
    ASSERT_TRUE(Info_OpRegValue::DisplayData_get(reg));
    golden.Line("Info_OpRegValue.title", reg.title);
    golden.Line("Info_OpRegValue.labelText1", reg.labelText1);
    golden.Line("Info_OpRegValue.labelText2", reg.labelText2);
    golden.Line("Info_OpRegValue.buttonText1", reg.buttonText1);
    golden.Line("Info_OpRegValue.buttonText2", reg.buttonText2);

    Info_SensorStatusCollection::SDisplayData sensors{u};
    ASSERT_TRUE(Info_SensorStatusCollection::DisplayData_get(sensors));
    golden.Line("Info_SensorStatusCollection.title", sensors.title);
    Info_DriveCollection::SDisplayData drives{u};
    ASSERT_TRUE(Info_DriveCollection::DisplayData_get(drives));
    golden.Line("Info_DriveCollection.title", drives.title);

    Info_FWUpdate::SDisplayData firmware{u, u, u, u, u, {}, u, u, u, u, u};
    ASSERT_TRUE(Info_FWUpdate::DisplayData_get(firmware));
    golden.Line("Info_FWUpdate.title", firmware.title);
    golden.Line("Info_FWUpdate.noteText", firmware.noteText);
    golden.Line("Info_FWUpdate.fileLabel", firmware.fileLabel);
    golden.Line("Info_FWUpdate.browseText", firmware.browseText);
    golden.Line("Info_FWUpdate.channelLabel", firmware.channelLabel);
    golden.Options("Info_FWUpdate.channelList", firmware.channelList);
    golden.Line("Info_FWUpdate.headBoardLabel", firmware.headBoardLabel);
    golden.Line("Info_FWUpdate.headBoardButtonText", firmware.headBoardButtonText);
    golden.Line("Info_FWUpdate.progressLabel", firmware.progressLabel);
    golden.Line("Info_FWUpdate.buttonText1", firmware.buttonText1);
    golden.Line("Info_FWUpdate.buttonText2", firmware.buttonText2);

    Info_PrintJobHistory::SDisplayData history{u, u, u, u, u, u, u};
    ASSERT_TRUE(Info_PrintJobHistory::DisplayData_get(history));
    golden.Line("Info_PrintJobHistory.title", history.title);
    golden.Line("Info_PrintJobHistory.column1Text", history.column1Text);
    golden.Line("Info_PrintJobHistory.column2Text", history.column2Text);
    golden.Line("Info_PrintJobHistory.column3Text", history.column3Text);
    golden.Line("Info_PrintJobHistory.column4Text", history.column4Text);
    golden.Line("Info_PrintJobHistory.column5Text", history.column5Text);
    golden.Line("Info_PrintJobHistory.column6Text", history.column6Text);

    // The about page's list depends on the boards (its own tests); here its two texts.
    Info_About::SDisplayData about{u, u, {}};
    ASSERT_TRUE(Info_About::DisplayData_get(about));
    golden.Line("Info_About.title", about.title);
    golden.Line("Info_About.productName", about.productName);

    Info_AutoMediaPosition::SDisplayData media{u, u, {}, u, u, u};
    ASSERT_TRUE(Info_AutoMediaPosition::DisplayData_get(media));
    golden.Line("Info_AutoMediaPosition.title", media.title);
    golden.Line("Info_AutoMediaPosition.sensorType", media.sensorType);
    golden.Options("Info_AutoMediaPosition.sensorTypes", media.sensorTypes);
    golden.Line("Info_AutoMediaPosition.distance", media.distance);
    golden.Line("Info_AutoMediaPosition.mediaAtPosition", media.mediaAtPosition);
    golden.Line("Info_AutoMediaPosition.run", media.run);

    Info_Advanced_Other::SDisplayData advanced{u, u, {}, u, u, u, {u, u, {}, u}, {u, u, {}, u}, u, u, u};
    ASSERT_TRUE(Info_Advanced_Other::DisplayData_get(advanced));
    golden.Line("Info_Advanced_Other.title", advanced.title);
    golden.Line("Info_Advanced_Other.positionAfterPrint_Y", advanced.positionAfterPrint_Y);
    golden.Options("Info_Advanced_Other.positionAfterPrint_Y_Modes", advanced.positionAfterPrint_Y_Modes);
    golden.Line("Info_Advanced_Other.positionAfterPrint_Y_Length1", advanced.positionAfterPrint_Y_Length1);
    golden.Line("Info_Advanced_Other.positionAfterPrint_Y_Length2", advanced.positionAfterPrint_Y_Length2);
    golden.Line("Info_Advanced_Other.positionAfterPrint_Y_Length3", advanced.positionAfterPrint_Y_Length3);
    for (const auto& [name, item] : {std::pair{"Positive", &advanced.positionAfterPrint_X_Positive},
                                     std::pair{"Negative", &advanced.positionAfterPrint_X_Negative}})
    {
        const std::string prefix = std::string("Info_Advanced_Other.positionAfterPrint_X_") + name;
        golden.Line(prefix + ".title", item->title);
        golden.Line(prefix + ".label", item->label);
        golden.Options(prefix + ".modes", item->modes);
        golden.Line(prefix + ".position", item->position);
    }
    golden.Line("Info_Advanced_Other.jumpWhite_X", advanced.jumpWhite_X);
    golden.Line("Info_Advanced_Other.jumpWhite_Y", advanced.jumpWhite_Y);
    golden.Line("Info_Advanced_Other.extraFlag", advanced.extraFlag);

    Info_MotorOriginProperty::SDisplayData origin;
    ASSERT_TRUE(Info_MotorOriginProperty::DisplayData_get(origin));
    golden.Line("Info_MotorOriginProperty.title", origin.title);
    const struct
    {
        const char* axis;
        const std::wstring& exist;
        const std::wstring& position;
        const Info_OptionList& list;
        const std::wstring& sensor;
    } axes[] = {
        {"X", origin.motorExist_X, origin.originPosition_X, origin.originPositionList_X, origin.originSensorEnable_X},
        {"Y", origin.motorExist_Y, origin.originPosition_Y, origin.originPositionList_Y, origin.originSensorEnable_Y},
        {"Tray", origin.motorExist_Tray, origin.originPosition_Tray, origin.originPositionList_Tray,
         origin.originSensorEnable_Tray},
        {"Z", origin.motorExist_Z, origin.originPosition_Z, origin.originPositionList_Z, origin.originSensorEnable_Z},
        {"Wiper", origin.motorExist_Wiper, origin.originPosition_Wiper, origin.originPositionList_Wiper,
         origin.originSensorEnable_Wiper},
        {"Y2", origin.motorExist_Y2, origin.originPosition_Y2, origin.originPositionList_Y2,
         origin.originSensorEnable_Y2},
    };
    for (const auto& axis : axes)
    {
        const std::string suffix = std::string("_") + axis.axis;
        golden.Line("Info_MotorOriginProperty.motorExist" + suffix, axis.exist);
        golden.Line("Info_MotorOriginProperty.originPosition" + suffix, axis.position);
        golden.Options("Info_MotorOriginProperty.originPositionList" + suffix, axis.list);
        golden.Line("Info_MotorOriginProperty.originSensorEnable" + suffix, axis.sensor);
    }

    // The trigger lists; the input lists are the store's (empty here) and every function's copies are
    // the media ones (their own test).
    Info_GeneralSensorConfig::SDisplayData sensorConfig;
    sensorConfig.title = sensorConfig.subTitle = sensorConfig.existMedia = sensorConfig.existInk = u;
    sensorConfig.oneKeyPrint = u;
    ASSERT_TRUE(Info_GeneralSensorConfig::DisplayData_get(sensorConfig));
    golden.Line("Info_GeneralSensorConfig.title", sensorConfig.title);
    golden.Line("Info_GeneralSensorConfig.subTitle", sensorConfig.subTitle);
    golden.Line("Info_GeneralSensorConfig.existMedia", sensorConfig.existMedia);
    golden.Options("Info_GeneralSensorConfig.existMediaTriggerList", sensorConfig.existMediaTriggerList);
    golden.Line("Info_GeneralSensorConfig.existInk", sensorConfig.existInk);
    golden.Line("Info_GeneralSensorConfig.oneKeyPrint", sensorConfig.oneKeyPrint);

    // No head-board configuration here: the printer types of none are refused after the labels.
    Info_PrinterConfig::SDisplayData printerConfig{u, u, u, {}, u, {}};
    EXPECT_FALSE(Info_PrinterConfig::DisplayData_get(printerConfig));
    golden.Line("Info_PrinterConfig.title", printerConfig.title);
    golden.Line("Info_PrinterConfig.currentHeadBoardLabel", printerConfig.currentHeadBoardLabel);
    golden.Line("Info_PrinterConfig.headBoardNameLabel", printerConfig.headBoardNameLabel);
    golden.Line("Info_PrinterConfig.printerTypeLabel", printerConfig.printerTypeLabel);

    Info_NetworkConfig::SDisplayData network{u, {}};
    ASSERT_TRUE(Info_NetworkConfig::DisplayData_get(network));
    golden.Line("Info_NetworkConfig.title", network.title);
    for (const Info_NetworkConfig::SChannelDisplay& channel : network.channels)
    {
        const std::string prefix = "Info_NetworkConfig.channels[" + std::to_string(channel.channelIndex) + "]";
        golden.Line(prefix + ".channelName", channel.channelName);
        golden.Line(prefix + ".configLabel", channel.configLabel);
        golden.Line(prefix + ".currentLabel", channel.currentLabel);
    }
    if (!network.channels.empty())
        golden.Options("Info_NetworkConfig.channels[0].configList", network.channels[0].configList);

    Info_Preference::SDisplayData preference{u, u, u, u, {}, u, {}, u, {}, u, {}, u};
    ASSERT_TRUE(Info_Preference::DisplayData_get(preference));
    golden.Line("Info_Preference.title", preference.title);
    golden.Line("Info_Preference.fontLabel", preference.fontLabel);
    golden.Line("Info_Preference.fontButtonText", preference.fontButtonText);
    golden.Line("Info_Preference.languageLabel", preference.languageLabel);
    golden.Options("Info_Preference.languageList", preference.languageList);
    golden.Line("Info_Preference.lengthUnitLabel", preference.lengthUnitLabel);
    golden.Options("Info_Preference.lengthUnitList", preference.lengthUnitList);
    golden.Line("Info_Preference.xFireResolutionLabel", preference.xFireResolutionLabel);
    golden.Line("Info_Preference.configTypeLabel", preference.configTypeLabel);
    golden.Line("Info_Preference.lastText", preference.lastText);

    Info_UVSetting::SDisplayData uvPage{u, u, {}, u, u, u, u};
    ASSERT_TRUE(Info_UVSetting::DisplayData_get(uvPage));
    golden.Line("Info_UVSetting.title", uvPage.title);
    golden.Line("Info_UVSetting.uvLampModeLabel", uvPage.uvLampModeLabel);
    golden.Options("Info_UVSetting.uvLampModeList", uvPage.uvLampModeList);
    golden.Line("Info_UVSetting.uvLengthLabel1", uvPage.uvLengthLabel1);
    golden.Line("Info_UVSetting.uvLengthLabel2", uvPage.uvLengthLabel2);
    golden.Line("Info_UVSetting.uvLengthLabel3", uvPage.uvLengthLabel3);
    golden.Line("Info_UVSetting.uvLengthLabel4", uvPage.uvLengthLabel4);

    golden.Expect_File("PageProcedures_4.txt");
}
} // namespace

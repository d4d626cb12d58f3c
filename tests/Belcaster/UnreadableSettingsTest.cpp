// Every settings class, with a file that holds one value it cannot read (or that its own check
// rejects), loaded the way its owner loads it and then saved: the original survives as
// "<name>.unreadable", and a "failure" line names the file and, where there is one, the element.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Belcaster.h"
#include "BelcasterTestSupport.h"
#include "FreshStoreTest.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_PrintSpeed.h"
#include "Serialize_UVParam.h"
#include "CSerialize_Feather.h"
#include "CSerialize_DPDetail.h"
#include "CSerialize_DPConfig.h"
#include "Serialize_InkChannel.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_SpitMode.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_CheckNozzle.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CaliConfig_Pattern.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorDensity.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_InkStripe.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_LCDConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_UmbriskParam.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_PWCAutoClean.h"
#include "CSerialize_PurgeInk.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "Serialize_DeviceDrive.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_RegisterMonitor.h"
#include "CSerialize_PassNum.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_PreviewFilePath.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "CSerialize_PrintHistory.h"
#include "CSerialize_PrintWay.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UnitConvert.h"
#include "Fendrake.h"
#include "Serialize_LocalUnit.h"
#include "Serialize_HeadLayout.h"
#include "Serialize_MapId.h"
#include "Pemberlin.h"
#include "Serialize_CaliDescription.h"
#include "Serialize_JobInformation.h"
#include "Serialize_UIConfig.h"
#include "Serialize_Waveform_Ricoh.h"

using namespace belcastertest;
using namespace settingstest;
namespace fs = std::filesystem;

namespace
{
struct SUnreadableCase
{
    const char* what;
    const char* fileName;
    std::string body;    // below the root element
    const char* element; // named in the failure line; null where the class's own check rejects
    std::function<void()> loadAndSave;
};

// The store's object loaded from its file, then saved.
template <class T> std::function<void()> Store(T& (*accessor)())
{
    return [accessor] {
        GC_Helper::Store_Reload();
        EXPECT_TRUE(accessor().Serialize());
    };
}

template <class T> std::function<void()> Facade(T& (*accessor)())
{
    return [accessor] {
        Fendrake::UnInitialize();
        EXPECT_TRUE(accessor().Serialize());
        Fendrake::UnInitialize();
    };
}

void JobList_LoadAndSave()
{
    Belcaster::UnInitialize();
    ASSERT_TRUE(Belcaster::Initialize());
    EXPECT_TRUE(Belcaster::Serialize_JobInformation().Serialize());
    Belcaster::UnInitialize();
}

std::string Job(const std::string& inner)
{
    return "<JobInformation_Array><JobInformation><JobFileFullPath>/nowhere/a.prt</JobFileFullPath>" + inner +
           "</JobInformation></JobInformation_Array>";
}

std::string UIEntry(const std::string& style, const std::string& data)
{
    return "<UIStyle_vs_Data_Array><UIStyle_vs_Data UIStyle=\"" + style + "\"><SUIData>" + data +
           "</SUIData></UIStyle_vs_Data></UIStyle_vs_Data_Array>";
}

// One named drive output with the given values.
std::string DriveOutput(const std::string& values)
{
    return "<DeviceDrive><Output_list><Output><Name>O1</Name>" + values + "</Output></Output_list></DeviceDrive>";
}

std::vector<SUnreadableCase> Cases_Get()
{
    const auto dpOption = [] {
        GC_Helper::Store_Reload();
        EXPECT_TRUE(GC_Helper::DPOption().JobBits_list_Set({1, 2}, true));
    };
    return {
        {"DPOption colour count", "DPOption.xml",
         "<DPOption><ColorLayouts><Layout HeadType=\"any\" "
         "ColorCount=\"four\">4,7,10,1</Layout></ColorLayouts></DPOption>",
         "<xmlattr>.ColorCount", dpOption},
        {"DPOption layout text", "DPOption.xml",
         "<DPOption><Common>0,0,0,0,0,0,0,0,0,9200,0,0,0,0,0,0</Common>"
         "<ColorLayouts><Layout ColorCount=\"4\">4,7,ten,1</Layout></ColorLayouts></DPOption>",
         nullptr, dpOption},
        {"MotorParam X", "MotorParam.xml", "<MotorParam><MotorOriginType><X>left</X></MotorOriginType></MotorParam>",
         "X", Store(&GC_Helper::MotorParam)},
        {"MotorParam X range", "MotorParam.xml", "<MotorParam><MotorOriginType><X>7</X></MotorOriginType></MotorParam>",
         nullptr, Store(&GC_Helper::MotorParam)},
        {"MotorParam profile", "MotorParam.xml",
         "<MotorParam><MotorParam_List><Item><Type>15</Type><Motor>4</Motor><MaxFreq>fast</MaxFreq></Item>"
         "</MotorParam_List></MotorParam>",
         "MaxFreq", Store(&GC_Helper::MotorParam)},
        {"MotorParam profile motor", "MotorParam.xml",
         "<MotorParam><MotorParam_List><Item><Type>15</Type><Motor>9</Motor><MaxFreq>1</MaxFreq><MinFreq>1</MinFreq>"
         "<PulseCount>1</PulseCount><AccTime_ms>1</AccTime_ms></Item></MotorParam_List></MotorParam>",
         nullptr, Store(&GC_Helper::MotorParam)},
        {"AxisParam tray fault", "AxisParam.xml", "<AxisCommon_tray><trayFault>maybe</trayFault></AxisCommon_tray>",
         "AxisCommon_tray.trayFault", Store(&GC_Helper::AxisParam)},
        {"BasicConfig spit position", "BasicConfig.xml",
         "<BasicConfig><PwcParam_Ready><SpitOpen><Spit><SpitPosition_mm>left</SpitPosition_mm></Spit></SpitOpen>"
         "</PwcParam_Ready></BasicConfig>",
         "PwcParam_Ready.SpitOpen.Spit.SpitPosition_mm", Store(&GC_Helper::BasicConfig)},
        {"BasicConfig move style", "BasicConfig.xml",
         "<BasicConfig><PwcParam_Ready_Tray><MoveStyle>12</MoveStyle></PwcParam_Ready_Tray></BasicConfig>", nullptr,
         Store(&GC_Helper::BasicConfig)},
        {"BasicConfig feed mode", "BasicConfig.xml",
         "<SPreStepParam><afterPrint_mode>forward</afterPrint_mode></SPreStepParam>", "SPreStepParam.afterPrint_mode",
         Store(&GC_Helper::BasicConfig)},
        {"BasicConfig feed distance", "BasicConfig.xml",
         "<SPreStepParam><beforePrint_back_mm>1,5</beforePrint_back_mm></SPreStepParam>",
         "SPreStepParam.beforePrint_back_mm", Store(&GC_Helper::BasicConfig)},
        {"PWCAutoClean interval", "PWCAutoClean.xml",
         "<Clean_WhenPrint><enable>1</enable><autoCleanType>1</autoCleanType><clean_SubItemIndex>0</clean_SubItemIndex>"
         "<passInterval>often</passInterval></Clean_WhenPrint>",
         "passInterval", Store(&GC_Helper::PWCAutoClean)},
        {"PWCAutoClean spit of another kind", "PWCAutoClean.xml",
         "<Clean_BeforePrint><enable>1</enable><autoCleanType>1</autoCleanType><clean_SubItemIndex>0</clean_SubItemIndex>"
         "<jobInterval>1</jobInterval><Spit><Type>1</Type><duration_ms>5</duration_ms></Spit></Clean_BeforePrint>",
         "Clean_BeforePrint.Spit.Type", Store(&GC_Helper::PWCAutoClean)},
        {"DeviceDrive white-ink interval", "DeviceDrive.xml",
         "<DeviceDrive><WhiteInk_stir><Interval_s>hourly</Interval_s></WhiteInk_stir></DeviceDrive>", "Interval_s",
         Store(&GC_Helper::DeviceDrive)},
        {"DeviceDrive output device", "DeviceDrive.xml", DriveOutput("<DeviceIndex>12xyz</DeviceIndex><Output>4</Output>"),
         "DeviceIndex", Store(&GC_Helper::DeviceDrive)},
        {"DeviceDrive output word", "DeviceDrive.xml", DriveOutput("<DeviceIndex>1</DeviceIndex><Output>-4</Output>"),
         "Output", Store(&GC_Helper::DeviceDrive)},
        {"DeviceDrive output without its device", "DeviceDrive.xml", DriveOutput("<Output>4</Output>"),
         "DeviceIndex", Store(&GC_Helper::DeviceDrive)},
        {"DeviceDrive ink bag", "DeviceDrive.xml",
         "<DeviceDrive><DD_CommonData><InkBag>yes</InkBag></DD_CommonData></DeviceDrive>", "DD_CommonData.InkBag",
         Store(&GC_Helper::DeviceDrive)},
        {"DeviceDrive automatic ink supply", "DeviceDrive.xml",
         "<DeviceDrive><DD_CommonData><autoOfferInk>often</autoOfferInk></DD_CommonData></DeviceDrive>",
         "DD_CommonData.autoOfferInk", Store(&GC_Helper::DeviceDrive)},
        {"DeviceDrive drive columns", "DeviceDrive.xml",
         "<DeviceDrive><DD_CommonData><driveColumnCount>three</driveColumnCount></DD_CommonData></DeviceDrive>",
         "DD_CommonData.driveColumnCount", Store(&GC_Helper::DeviceDrive)},
        {"SpitMode head board", "SpitMode.xml",
         "<SpitMode><Unit_list><Unit><Name>S1</Name><DeviceIndex>1</DeviceIndex><HeadBoardIndex>one</HeadBoardIndex>"
         "<HeadSelect>3</HeadSelect></Unit></Unit_list></SpitMode>",
         "HeadBoardIndex", Store(&GC_Helper::SpitMode)},
        {"SpitMode unit without its heads", "SpitMode.xml",
         "<SpitMode><Unit_list><Unit><Name>S1</Name><DeviceIndex>1</DeviceIndex><HeadBoardIndex>2</HeadBoardIndex>"
         "</Unit></Unit_list></SpitMode>",
         "HeadSelect", Store(&GC_Helper::SpitMode)},
        {"CaliInfo_Step pulses per inch", "CaliInfo_Step.xml",
         "<CaliInfo_Step><PulsePerInch><Motor3>1270dpi</Motor3></PulsePerInch></CaliInfo_Step>", "Motor3",
         Store(&GC_Helper::CaliInfo_Step)},
        {"HeadSetting_Toshiba base voltage", "HeadSetting_Toshiba.xml",
         "<HeadSetting_Toshiba><ToshibaBaseVoltfor5v>five</ToshibaBaseVoltfor5v></HeadSetting_Toshiba>",
         "ToshibaBaseVoltfor5v", Store(&GC_Helper::HeadSetting_Toshiba)},
        {"HeadSetting_Toshiba base voltage range", "HeadSetting_Toshiba.xml",
         "<HeadSetting_Toshiba><ToshibaBaseVoltfor5v>13</ToshibaBaseVoltfor5v></HeadSetting_Toshiba>", nullptr,
         Store(&GC_Helper::HeadSetting_Toshiba)},
        {"HeadSetting_Toshiba channel value", "HeadSetting_Toshiba.xml",
         "<HeadSetting_Toshiba><WaveVolTemp_Single_list><Channel><Value_3>warm</Value_3></Channel>"
         "</WaveVolTemp_Single_list></HeadSetting_Toshiba>",
         "Value_3", Store(&GC_Helper::HeadSetting_Toshiba)},
        {"PurgeInk unit name", "PurgeInk.xml", "<PurgeUnit_list><PurgeUnit><DriveNames/></PurgeUnit></PurgeUnit_list>",
         "Name", Store(&GC_Helper::PurgeInk)},
        {"PWCConfigTool step type", "PWCConfigTool.xml",
         "<PWCConfigTool><CleanData><CleanType>3</CleanType><Programme><Step><Type>42</Type></Step></Programme>"
         "</CleanData></PWCConfigTool>",
         "Type", Store(&GC_Helper::PWCConfigTool)},
        {"PWCConfigTool wait", "PWCConfigTool.xml",
         "<PWCConfigTool><CleanData><CleanType>1</CleanType><Programme><Step><Type>1</Type>"
         "<duration_ms>soon</duration_ms></Step></Programme></CleanData></PWCConfigTool>",
         "duration_ms", Store(&GC_Helper::PWCConfigTool)},
        {"PWCConfigTool tool page clean type", "PWCConfigTool.xml",
         "<SPwcConfigToolCommon><CleanType>two</CleanType><Flag>false</Flag></SPwcConfigToolCommon>", "CleanType",
         Store(&GC_Helper::PWCConfigTool)},
        {"PWCConfigTool offered step types", "PWCConfigTool.xml",
         "<AvailableOperationList><Item>wait</Item></AvailableOperationList>", "AvailableOperationList.Item",
         Store(&GC_Helper::PWCConfigTool)},
        {"UmbriskParam ink tray type", "UmbriskParam.xml",
         "<HeadProtectParam><InkTrayType>wide</InkTrayType></HeadProtectParam>", "HeadProtectParam.InkTrayType",
         Store(&GC_Helper::UmbriskParam)},
        {"UmbriskParam tolerance", "UmbriskParam.xml",
         "<HeadProtectParam><PosTolerance_Z_mm>-1</PosTolerance_Z_mm></HeadProtectParam>", nullptr,
         Store(&GC_Helper::UmbriskParam)},
        {"PrintWay Enable", "PrintWay.xml",
         "<PrintWayType_list><SPrintWayType><SPrintWayItem><Key>W</Key><Enable>maybe</Enable></SPrintWayItem>"
         "</SPrintWayType></PrintWayType_list>",
         "Enable", Store(&GC_Helper::PrintWay)},
        {"PrintWay resolution", "PrintWay.xml",
         "<PrintWayType_list><SPrintWayType><SPrintWayItem><Key>W</Key><XResolutions><Item>720dpi</Item>"
         "</XResolutions></SPrintWayItem></SPrintWayType></PrintWayType_list>",
         "XResolutions.Item", Store(&GC_Helper::PrintWay)},
        {"ColorGroup mirror", "ColorGroup.xml",
         "<ColorGroup_list><CColorGroupInfo><Key>G</Key><YPrintDir>1</YPrintDir><IsMirrorX>perhaps</IsMirrorX>"
         "</CColorGroupInfo></ColorGroup_list>",
         "IsMirrorX", Store(&GC_Helper::ColorGroup)},
        {"ColorGroup fraction", "ColorGroup.xml",
         "<ColorGroup_list><CColorGroupInfo><Key>G</Key><YPrintDir>1</YPrintDir>"
         "<UsedNozzleCount_Default><numerator>1</numerator><denominator>0</denominator></UsedNozzleCount_Default>"
         "</CColorGroupInfo></ColorGroup_list>",
         nullptr, Store(&GC_Helper::ColorGroup)},
        {"Resolution", "Resolution.xml", "<XFireResolution_Max><CurValue>high</CurValue></XFireResolution_Max>",
         "CurValue", Store(&GC_Helper::Resolution)},
        {"SensorConfig pause trigger", "SensorConfig.xml",
         "<SensorConfig><Pause Trigger=\"low\" Board=\"0\" BoardIndex=\"0\" Bit=\"3\"/></SensorConfig>",
         "<xmlattr>.Trigger", Store(&GC_Helper::SensorConfig)},
        {"SensorConfig trigger", "SensorConfig.xml",
         "<SensorConfig><Emergency Trigger=\"high\" Board=\"0\" BoardIndex=\"0\" Bit=\"3\"/></SensorConfig>",
         "<xmlattr>.Trigger", Store(&GC_Helper::SensorConfig)},
        {"SensorConfig safety gate input", "SensorConfig.xml",
         "<SensorConfig><SafetyGate Trigger=\"1\" Board=\"0\" BoardIndex=\"0\" Bit=\"gate\"/></SensorConfig>",
         "<xmlattr>.Bit", Store(&GC_Helper::SensorConfig)},
        {"SensorConfig automatic media position", "SensorConfig.xml",
         "<SensorConfig><AutoMediaPosition><Length_mm>long</Length_mm></AutoMediaPosition></SensorConfig>",
         "Length_mm", Store(&GC_Helper::SensorConfig)},
        {"SensorConfig inputs", "SensorConfig.xml",
         "<SensorConfig><Inputs><Input Name=\"I1\" Trigger=\"1\" Board=\"1\" BoardIndex=\"0\" Bit=\"third\"/></Inputs></SensorConfig>",
         "<xmlattr>.Bit", Store(&GC_Helper::SensorConfig)},
        {"NetworkCommon selector list", "NetworkCommon.xml",
         "<NetworkCommon><MacAddresses><Mac>1</Mac><Mac>ten</Mac></MacAddresses></NetworkCommon>", "MacAddresses.Mac",
         Store(&GC_Helper::NetworkCommon)},
        {"NetworkCommon selector range", "NetworkCommon.xml",
         "<NetworkCommon><MacAddresses><Mac>10</Mac></MacAddresses></NetworkCommon>", nullptr,
         Store(&GC_Helper::NetworkCommon)},
        {"RegisterMonitor register address", "RegisterMonitor.xml",
         "<RegisterMonitor><Boards><Board Device=\"0\" Type=\"1\" Index=\"0\"><Register Address=\"high\"/></Board>"
         "</Boards></RegisterMonitor>",
         "<xmlattr>.Address", Store(&GC_Helper::RegisterMonitor)},
        {"SensorConfig motor sensor", "SensorConfig.xml",
         "<SensorConfig><MotorSensors><Sensor Motor=\"x\" Position=\"0\"/></MotorSensors></SensorConfig>",
         "<xmlattr>.Motor", Store(&GC_Helper::SensorConfig)},
        {"LCDConfig mode", "LCDConfig.xml", "<LCDConfig><current_lcd_mode>panel</current_lcd_mode></LCDConfig>",
         "LCDConfig.current_lcd_mode", Store(&GC_Helper::LCDConfig)},
        {"LCDConfig mode range", "LCDConfig.xml", "<LCDConfig><current_lcd_mode>7</current_lcd_mode></LCDConfig>",
         nullptr, Store(&GC_Helper::LCDConfig)},
        {"UnitConvert factor", "UnitConvert.xml", "<UnitConvert><PulsePerMm_Y>wide</PulsePerMm_Y></UnitConvert>",
         "UnitConvert.PulsePerMm_Y", Store(&GC_Helper::UnitConvert)},
        {"NetworkCommon board address", "NetworkCommon.xml",
         "<NetworkCommon><MacChannels><Channel Mac=\"12\">eth0</Channel></MacChannels></NetworkCommon>", nullptr,
         Store(&GC_Helper::NetworkCommon)},
        {"DPOption colour combination", "DPOption.xml",
         "<DPOption><ColorCombines><Combine Color=\"cyan\" Partner=\"16\"/></ColorCombines></DPOption>",
         "<xmlattr>.Color", dpOption},
        {"ColorGroup abandon placement", "ColorGroup.xml",
         "<ColorGroup_list><CColorGroupInfo><Key>G</Key><YPrintDir>1</YPrintDir><Items><SColorGroupUnitInfo>"
         "<colorIndex>0</colorIndex><headIndex>0</headIndex><unitIndex>0</unitIndex><unitId>1</unitId>"
         "<colorDataSource>1</colorDataSource><abandonPlacement>three</abandonPlacement></SColorGroupUnitInfo>"
         "</Items></CColorGroupInfo></ColorGroup_list>",
         "abandonPlacement", Store(&GC_Helper::ColorGroup)},
        {"ColorGroup split share", "ColorGroup.xml",
         "<ColorGroup_list><CColorGroupInfo><Key>G</Key><YPrintDir>1</YPrintDir><SplitIndex_list><Item>one</Item>"
         "</SplitIndex_list></CColorGroupInfo></ColorGroup_list>",
         "SplitIndex_list.Item", Store(&GC_Helper::ColorGroup)},
        {"DPOption head board", "DPOption.xml",
         "<DPOption><HeadBoards><HeadBoard Device=\"first\" Index=\"0\"/></HeadBoards></DPOption>",
         "<xmlattr>.Device", dpOption},
        {"PassNum", "PassNum.xml",
         "<PassNum_list><SPassNumEntry><XResolution>x</XResolution><YResolution>600</YResolution></SPassNumEntry>"
         "</PassNum_list>",
         "XResolution", Store(&GC_Helper::PassNum)},
        {"PassNum missing element", "PassNum.xml",
         "<PassNum_list><SPassNumEntry><XResolution>720</XResolution></SPassNumEntry></PassNum_list>", "YResolution",
         Store(&GC_Helper::PassNum)},
        {"ColorDensity", "ColorDensity.xml",
         "<SColorDensitySettings><DefaultDensity>lots</DefaultDensity></SColorDensitySettings>", "DefaultDensity",
         Store(&GC_Helper::ColorDensityParam)},
        {"ColorDensity common data", "ColorDensity.xml",
         "<ColorDensityCommonData><densityExtra_Show>maybe</densityExtra_Show></ColorDensityCommonData>",
         "ColorDensityCommonData.densityExtra_Show", Store(&GC_Helper::ColorDensityParam)},
        {"ColorDensity level", "ColorDensity.xml",
         "<SColorDensitySettings><SColorDensity><ColorCode>1</ColorCode><Density>50</Density>"
         "<InkMultiple>two</InkMultiple></SColorDensity></SColorDensitySettings>",
         "InkMultiple", Store(&GC_Helper::ColorDensityParam)},
        {"ColorDensity dot size", "ColorDensity.xml",
         "<SInkDotSize><d0>4</d0><d1>big</d1><d2>12</d2><d3>16</d3></SInkDotSize>", "d1",
         Store(&GC_Helper::ColorDensityParam)},
        {"AxisParam", "AxisParam.xml", "<AxisCommon_x><Origin_mm>12,5</Origin_mm></AxisCommon_x>",
         "AxisCommon_x.Origin_mm", Store(&GC_Helper::AxisParam)},
        {"AxisParam Z flag", "AxisParam.xml", "<AxisCommon_z><zAutoHeight>sometimes</zAutoHeight></AxisCommon_z>",
         "AxisCommon_z.zAutoHeight", Store(&GC_Helper::AxisParam)},
        {"AxisParam Z origin prompt", "AxisParam.xml",
         "<AxisCommon_z><zOriginConfirm_2>ask</zOriginConfirm_2></AxisCommon_z>", "AxisCommon_z.zOriginConfirm_2",
         Store(&GC_Helper::AxisParam)},
        {"AxisParam dual tube while printing", "AxisParam.xml",
         "<AxisCommon_z><dualTube_PrintOnly>2</dualTube_PrintOnly></AxisCommon_z>", "AxisCommon_z.dualTube_PrintOnly",
         Store(&GC_Helper::AxisParam)},
        {"AxisParam Z measuring style", "AxisParam.xml",
         "<AxisCommon_z><measureH_style>first</measureH_style></AxisCommon_z>", "AxisCommon_z.measureH_style",
         Store(&GC_Helper::AxisParam)},
        {"AxisParam Z measuring style range", "AxisParam.xml",
         "<AxisCommon_z><measureH_style>256</measureH_style></AxisCommon_z>", nullptr, Store(&GC_Helper::AxisParam)},
        {"AxisParam Z move to the measuring point", "AxisParam.xml",
         "<AxisCommon_z><measureH_moveToPoint>move</measureH_moveToPoint></AxisCommon_z>",
         "AxisCommon_z.measureH_moveToPoint", Store(&GC_Helper::AxisParam)},
        {"AxisParam Z measuring point", "AxisParam.xml", "<AxisCommon_z><measureH_y_mm>1,5</measureH_y_mm></AxisCommon_z>",
         "AxisCommon_z.measureH_y_mm", Store(&GC_Helper::AxisParam)},
        {"AxisParam Z inching", "AxisParam.xml", "<AxisCommon_z><inching_enable>yes</inching_enable></AxisCommon_z>",
         "AxisCommon_z.inching_enable", Store(&GC_Helper::AxisParam)},
        {"AxisParam Z inching distance", "AxisParam.xml",
         "<AxisCommon_z><inching_distance_mm>short</inching_distance_mm></AxisCommon_z>", "AxisCommon_z.inching_distance_mm",
         Store(&GC_Helper::AxisParam)},
        {"AxisParam Z print-height target", "AxisParam.xml",
         "<AxisCommon_z><printHeight_target>3</printHeight_target></AxisCommon_z>", "AxisCommon_z.printHeight_target",
         Store(&GC_Helper::AxisParam)},
        {"DPConfig toolbar button motion", "DPConfig.xml",
         "<DPConfig><ToolbarButtonParam_list><SToolbarButtonParam><button>9</button><mappedButton>down</mappedButton>"
         "</SToolbarButtonParam></ToolbarButtonParam_list></DPConfig>",
         "mappedButton", Store(&GC_Helper::DPConfig)},
        {"AxisParam print from origin", "AxisParam.xml",
         "<AxisCommon_y><printFromOrigin_enable>maybe</printFromOrigin_enable></AxisCommon_y>",
         "AxisCommon_y.printFromOrigin_enable", Store(&GC_Helper::AxisParam)},
        {"AxisParam first move", "AxisParam.xml", "<AxisCommon_y><firstMove_enable>2</firstMove_enable></AxisCommon_y>",
         "AxisCommon_y.firstMove_enable", Store(&GC_Helper::AxisParam)},
        {"AxisParam combined move", "AxisParam.xml",
         "<AxisCommon_y><combineMove_enable>on</combineMove_enable></AxisCommon_y>",
         "AxisCommon_y.combineMove_enable", Store(&GC_Helper::AxisParam)},
        {"AxisParam X distance", "AxisParam.xml", "<AxisCommon_x><xDistance_mm>near</xDistance_mm></AxisCommon_x>",
         "AxisCommon_x.xDistance_mm", Store(&GC_Helper::AxisParam)},
        {"AxisParam X initial position", "AxisParam.xml", "<AxisCommon_x><xInitPos_mm>far</xInitPos_mm></AxisCommon_x>",
         "AxisCommon_x.xInitPos_mm", Store(&GC_Helper::AxisParam)},
        {"AxisParam Z initial position", "AxisParam.xml",
         "<AxisCommon_z><initPos_pulse>1e</initPos_pulse></AxisCommon_z>", "AxisCommon_z.initPos_pulse",
         Store(&GC_Helper::AxisParam)},
        {"AxisParam Y decimals", "AxisParam.xml", "<AxisCommon_y><decimals>2.5</decimals></AxisCommon_y>",
         "AxisCommon_y.decimals", Store(&GC_Helper::AxisParam)},
        {"DPConfig data-processing flag", "DPConfig.xml", "<DPConfig><CommonData_2><dpFlagA>on</dpFlagA></CommonData_2></DPConfig>",
         "DPConfig.CommonData_2.dpFlagA", Store(&GC_Helper::DPConfig)},
        {"DPConfig toolbar button", "DPConfig.xml",
         "<DPConfig><ToolbarButtonParam_list><SToolbarButtonParam><visible>shown</visible></SToolbarButtonParam>"
         "</ToolbarButtonParam_list></DPConfig>",
         "visible", Store(&GC_Helper::DPConfig)},
        {"AxisParam job space", "AxisParam.xml",
         "<AxisCommon_y><spaceAfterPrint_mm>12mm</spaceAfterPrint_mm></AxisCommon_y>",
         "AxisCommon_y.spaceAfterPrint_mm", Store(&GC_Helper::AxisParam)},
        {"Resolution printer maximum", "Resolution.xml", "<XPrinterResolution_Max>fine</XPrinterResolution_Max>",
         "XPrinterResolution_Max", Store(&GC_Helper::Resolution)},
        {"Resolution raster", "Resolution.xml", "<Raster_Dpi>fine</Raster_Dpi>", "Raster_Dpi",
         Store(&GC_Helper::Resolution)},
        {"PrinterProperty head count", "PrinterProperty.xml", "<Board><HeadNums>four</HeadNums></Board>",
         "Board.HeadNums", Store(&GC_Helper::PrinterProperty)},
        {"PrinterProperty hot-folder converter switch", "PrinterProperty.xml", "<HotFile><Enable>maybe</Enable></HotFile>",
         "HotFile.Enable", Store(&GC_Helper::PrinterProperty)},
        {"PrinterProperty wave write", "PrinterProperty.xml",
         "<WaveWrite><OnlyModifyRegister>maybe</OnlyModifyRegister></WaveWrite>", "WaveWrite.OnlyModifyRegister",
         Store(&GC_Helper::PrinterProperty)},
        {"PrinterProperty ink-bag count", "PrinterProperty.xml", "<InkBag><InkbagNums_Max>six</InkbagNums_Max></InkBag>",
         "InkBag.InkbagNums_Max", Store(&GC_Helper::PrinterProperty)},
        {"PrinterProperty socket port", "PrinterProperty.xml", "<Socket><Port>telnet</Port></Socket>", "Socket.Port",
         Store(&GC_Helper::PrinterProperty)},
        {"PrinterProperty socket port range", "PrinterProperty.xml", "<Socket><Port>65536</Port></Socket>", nullptr,
         Store(&GC_Helper::PrinterProperty)},
        {"AxisParam CCD scan", "AxisParam.xml", "<AxisCommon_x><ccdScan_enable>on</ccdScan_enable></AxisCommon_x>",
         "AxisCommon_x.ccdScan_enable", Store(&GC_Helper::AxisParam)},
        {"HeadSetting waveform", "HeadSetting.xml",
         "<Waveform><WaveformUsb_list><Item>one</Item></WaveformUsb_list></Waveform>", "WaveformUsb_list.Item",
         Store(&GC_Helper::HeadSetting)},
        {"HeadSetting voltage entry", "HeadSetting.xml",
         "<Waveform><Voltage_Single_list><Item><Name>H1</Name><Values><Item>high</Item></Values></Item>"
         "</Voltage_Single_list></Waveform>",
         "Values.Item", Store(&GC_Helper::HeadSetting)},
        {"HeadSetting global voltage", "HeadSetting.xml", "<Waveform><GlobalVoltage>high</GlobalVoltage></Waveform>",
         "GlobalVoltage", Store(&GC_Helper::HeadSetting)},
        {"HeadSetting offset voltage", "HeadSetting.xml",
         "<Waveform><VoltOffseUsb_list><Item>high</Item></VoltOffseUsb_list></Waveform>", "VoltOffseUsb_list.Item",
         Store(&GC_Helper::HeadSetting)},
        {"HeadSetting base voltage", "HeadSetting.xml",
         "<Waveform><WaveFormBaseVoltage_list><Item>1.5</Item></WaveFormBaseVoltage_list></Waveform>",
         "WaveFormBaseVoltage_list.Item", Store(&GC_Helper::HeadSetting)},
        {"HeadSetting target temperature", "HeadSetting.xml",
         "<Waveform><Temperature_target_list><Item>warm</Item></Temperature_target_list></Waveform>",
         "Temperature_target_list.Item", Store(&GC_Helper::HeadSetting)},
        {"HeadSetting temperature offset", "HeadSetting.xml",
         "<Waveform><Temperature_offset_list><Item>1,5</Item></Temperature_offset_list></Waveform>",
         "Temperature_offset_list.Item", Store(&GC_Helper::HeadSetting)},
        {"HeadSetting MCU protocol", "HeadSetting.xml", "<Waveform><McuNewCommProtocol>new</McuNewCommProtocol></Waveform>",
         "McuNewCommProtocol", Store(&GC_Helper::HeadSetting)},
        {"CartUnit", "CartUnit.xml", "<SCartCommon><HeadResolution_Y>360dpi</HeadResolution_Y></SCartCommon>",
         "SCartCommon.HeadResolution_Y", Store(&GC_Helper::CartUnit)},
        {"CartUnit colour number", "CartUnit.xml",
         "<CartUnit_list><SCartUnit><unitId>1</unitId><colorNumber>two</colorNumber></SCartUnit></CartUnit_list>",
         "colorNumber", Store(&GC_Helper::CartUnit)},
        {"InkChannel unit id", "InkChannel.xml",
         "<InkChannelConfig_list><Line><Items><Item><unitId>u1</unitId></Item></Items></Line></InkChannelConfig_list>",
         "unitId", Store(&GC_Helper::InkChannel)},
        {"CartUnit carriage width", "CartUnit.xml", "<SCartCommon><cart_width_mm>wide</cart_width_mm></SCartCommon>",
         "SCartCommon.cart_width_mm", Store(&GC_Helper::CartUnit)},
        {"CartUnit drawing", "CartUnit.xml", "<SDrawCartUnitParam><width>wide</width></SDrawCartUnitParam>",
         "SDrawCartUnitParam.width", Store(&GC_Helper::CartUnit)},
        {"AxisParam lowest X origin", "AxisParam.xml",
         "<AxisCommon_x><xMinOriginPos_mm>2,5</xMinOriginPos_mm></AxisCommon_x>", "AxisCommon_x.xMinOriginPos_mm",
         Store(&GC_Helper::AxisParam)},
        {"AxisParam X base position", "AxisParam.xml", "<AxisCommon_x><xBasePos_mm>left</xBasePos_mm></AxisCommon_x>",
         "AxisCommon_x.xBasePos_mm", Store(&GC_Helper::AxisParam)},
        {"AxisParam positioning", "AxisParam.xml",
         "<AxisCommon_y><positioning_enable>perhaps</positioning_enable></AxisCommon_y>",
         "AxisCommon_y.positioning_enable", Store(&GC_Helper::AxisParam)},
        {"InkStripe mode", "InkStripe.xml", "<InkStripe><Mode>on</Mode></InkStripe>", "Mode",
         Store(&GC_Helper::InkStripe)},
        {"InkStripe density", "InkStripe.xml",
         "<InkStripe><Densities><Density><Value>1</Value><Inked>two</Inked><Blank>3</Blank></Density></Densities>"
         "</InkStripe>",
         "Inked", Store(&GC_Helper::InkStripe)},
        {"InkStripe page length", "InkStripe.xml", "<InkStripe><LengthA>1,5</LengthA></InkStripe>", "LengthA",
         Store(&GC_Helper::InkStripe)},
        {"InkStripe page switch", "InkStripe.xml", "<InkStripe><FlagB>perhaps</FlagB></InkStripe>", "FlagB",
         Store(&GC_Helper::InkStripe)},
        {"CaliInfo_Vertical offset", "CaliInfo_Vertical.xml",
         "<CaliInfo_Vertical><YOffsets><Unit><UnitId>1</UnitId><YOffset_mm>1,5</YOffset_mm></Unit></YOffsets>"
         "</CaliInfo_Vertical>",
         "YOffset_mm", Store(&GC_Helper::CaliInfo_Vertical)},
        {"CaliConfig_NozzleAbandon", "CaliConfig_NozzleAbandon.xml",
         "<NozzleAbandon_list><Unit><UnitId>1</UnitId><Nozzles><Item>x</Item></Nozzles></Unit></NozzleAbandon_list>",
         "Nozzles.Item", Store(&GC_Helper::CaliConfig_NozzleAbandon)},
        {"CaliConfig_NozzleAbandon repair mode", "CaliConfig_NozzleAbandon.xml",
         "<CommonData><RepairMode>all</RepairMode></CommonData>", "CommonData.RepairMode",
         Store(&GC_Helper::CaliConfig_NozzleAbandon)},
        {"CaliInfo_Vertical ink percent", "CaliInfo_Vertical.xml",
         "<CaliInfo_Vertical><HeadOverlapInkPercents><Unit><UnitId>1</UnitId><InkPercent_1>half</InkPercent_1>"
         "</Unit></HeadOverlapInkPercents></CaliInfo_Vertical>",
         "InkPercent_1", Store(&GC_Helper::CaliInfo_Vertical)},
        {"LocalUnit", "LocalUnit.xml",
         "<LocalUnit_list><SLocalUnitInfo><unitId>1</unitId><boardIndex>B</boardIndex></SLocalUnitInfo>"
         "</LocalUnit_list>",
         "boardIndex", Store(&GC_Helper::LocalUnit)},
        {"MapId pre-map", "MapId.xml", "<MapId><CommonInfo><PreMap>on</PreMap></CommonInfo></MapId>", "PreMap",
         Store(&GC_Helper::MapId)},
        {"MapId unit twice", "MapId.xml",
         "<MapId><UnitId_vs_MapId_list><Item><UnitId>4</UnitId><MapId>0</MapId></Item>"
         "<Item><UnitId>4</UnitId><MapId>1</MapId></Item></UnitId_vs_MapId_list></MapId>",
         nullptr, Store(&GC_Helper::MapId)},
        {"DPOption nozzle efficiency shut-down unit", "DPOption.xml",
         "<DPOption><NozzleEfficiency><Entry ColorCode=\"49\"><Fraction><numerator>1</numerator>"
         "<denominator>2</denominator><UnitId_shutdown><Item>u3</Item></UnitId_shutdown></Fraction></Entry>"
         "</NozzleEfficiency></DPOption>",
         nullptr, dpOption},
        {"CaliConfig_LineLocation", "CaliConfig_LineLocation.xml",
         "<HeadOverlap_Verify><Value_Float>half</Value_Float></HeadOverlap_Verify>", "HeadOverlap_Verify.Value_Float",
         Store(&GC_Helper::CaliConfig_LineLocation)},
        {"CaliConfig_LineLocation vertical alignment", "CaliConfig_LineLocation.xml",
         "<HeadVerPosParam><standardUnitId>two</standardUnitId></HeadVerPosParam>", "HeadVerPosParam.standardUnitId",
         Store(&GC_Helper::CaliConfig_LineLocation)},
        {"CaliConfig_LineLocation colour position", "CaliConfig_LineLocation.xml",
         "<ColorPositionImage><colorWidth>wide</colorWidth></ColorPositionImage>", "ColorPositionImage.colorWidth",
         Store(&GC_Helper::CaliConfig_LineLocation)},
        {"CaliInfo_Vertical head-end overlap", "CaliInfo_Vertical.xml",
         "<CaliInfo_Vertical><HeadOverlaps><Head><ColorGroupKey>G</ColorGroupKey><ColorIndex>0</ColorIndex>"
         "<HeadIndex>0</HeadIndex><OverlapNozzles_Head>many</OverlapNozzles_Head></Head></HeadOverlaps>"
         "</CaliInfo_Vertical>",
         "OverlapNozzles_Head", Store(&GC_Helper::CaliInfo_Vertical)},
        {"CartUnit unit", "CartUnit.xml",
         "<CartUnit_list><SCartUnit><unitId>1</unitId><xPos_mm>1,5</xPos_mm></SCartUnit></CartUnit_list>", "xPos_mm",
         Store(&GC_Helper::CartUnit)},
        {"ColorGroup item", "ColorGroup.xml",
         "<ColorGroup_list><CColorGroupInfo><Key>G</Key><YPrintDir>1</YPrintDir><Items><SColorGroupUnitInfo>"
         "<colorIndex>first</colorIndex><headIndex>0</headIndex><unitIndex>0</unitIndex><unitId>0</unitId>"
         "<colorDataSource>1</colorDataSource></SColorGroupUnitInfo></Items></CColorGroupInfo></ColorGroup_list>",
         "colorIndex", Store(&GC_Helper::ColorGroup)},
        {"PrintSpeed", "PrintSpeed.xml", "<SPrintSpeed><SpeedModeCur>fast</SpeedModeCur></SPrintSpeed>",
         "SPrintSpeed.SpeedModeCur", Store(&GC_Helper::PrintSpeed)},
        {"UVParam", "UVParam.xml", "<UVCommonParam><motionCompensationA_mm>wide</motionCompensationA_mm></UVCommonParam>",
         "UVCommonParam.motionCompensationA_mm", Store(&GC_Helper::UVParam)},
        {"UVParam presence", "UVParam.xml", "<UVCommonParam><uvExist>fitted</uvExist></UVCommonParam>",
         "UVCommonParam.uvExist", Store(&GC_Helper::UVParam)},
        {"UVParam calibration distance", "UVParam.xml", "<CaliParam_UVPosition><distance_mm>far</distance_mm></CaliParam_UVPosition>",
         "CaliParam_UVPosition.distance_mm", Store(&GC_Helper::UVParam)},
        {"BasicConfig", "BasicConfig.xml", "<SBasicCommonParam><JumpWhite_X>perhaps</JumpWhite_X></SBasicCommonParam>",
         "JumpWhite_X", Store(&GC_Helper::BasicConfig)},
        {"BasicConfig extra flag", "BasicConfig.xml", "<SBasicCommonParam><extraFlag>sometimes</extraFlag></SBasicCommonParam>",
         "extraFlag", Store(&GC_Helper::BasicConfig)},
        {"BasicConfig decrypt", "BasicConfig.xml", "<SBasicCommonParam><Decrypt>maybe</Decrypt></SBasicCommonParam>",
         "Decrypt", Store(&GC_Helper::BasicConfig)},
        {"BasicConfig RIP mode", "BasicConfig.xml", "<SStelvarRipParam><modeId>first</modeId></SStelvarRipParam>",
         "modeId", Store(&GC_Helper::BasicConfig)},
        {"BasicConfig RIP mirror", "BasicConfig.xml", "<SStelvarRipParam><mirror>3</mirror></SStelvarRipParam>", nullptr,
         Store(&GC_Helper::BasicConfig)},
        {"DPConfig", "DPConfig.xml", "<DPConfig><CommonData><PrinterStyle>Ve06</PrinterStyle></CommonData></DPConfig>",
         "DPConfig.CommonData.PrinterStyle", Store(&GC_Helper::DPConfig)},
        {"DPConfig step adjust", "DPConfig.xml",
         "<DPConfig><StepModeParam><StepAdjust_pulsePerMM>1,5</StepAdjust_pulsePerMM></StepModeParam></DPConfig>",
         "DPConfig.StepModeParam.StepAdjust_pulsePerMM", Store(&GC_Helper::DPConfig)},
        {"DPConfig step job last white", "DPConfig.xml", "<DPConfig><StepJobLastWhite>yes</StepJobLastWhite></DPConfig>",
         "DPConfig.StepJobLastWhite", Store(&GC_Helper::DPConfig)},
        {"DPConfig title generation", "DPConfig.xml", "<DPConfig><TitleInfo><AutoGenerate>auto</AutoGenerate></TitleInfo></DPConfig>",
         "DPConfig.TitleInfo.AutoGenerate", Store(&GC_Helper::DPConfig)},
        {"DPConfig title language", "DPConfig.xml",
         "<DPConfig><TitleInfo><CustomInfo><Martian>Line 7</Martian></CustomInfo></TitleInfo></DPConfig>",
         "TitleInfo.CustomInfo", Store(&GC_Helper::DPConfig)},
        {"Feather", "Feather.xml", "<SFeatherParam><FeatherMode>soft</FeatherMode></SFeatherParam>", "FeatherMode",
         Store(&GC_Helper::Feather)},
        {"Feather mode list", "Feather.xml",
         "<SFeatherParam><FeatherMode_list><Item>2</Item><Item>soft</Item></FeatherMode_list></SFeatherParam>",
         "FeatherMode_list.Item", Store(&GC_Helper::Feather)},
        {"Feather value", "Feather.xml", "<SFeatherParam><CommonData><Value0>12,5</Value0></CommonData></SFeatherParam>",
         "CommonData.Value0", Store(&GC_Helper::Feather)},
        {"CaliConfig_Horizon", "CaliConfig_Horizon.xml",
         "<CaliConfig_Horizon><BaseDrawUnitId>first</BaseDrawUnitId></CaliConfig_Horizon>",
         "CaliConfig_Horizon.BaseDrawUnitId", Store(&GC_Helper::CaliConfig_Horizon)},
        {"CaliInfo_Horizon", "CaliInfo_Horizon.xml",
         "<CaliInfo_Horizon><Entry><Key><speedMode>2</speedMode><fireResolution>720dpi</fireResolution>"
         "<jobValue>0</jobValue><frequencyDivision>2</frequencyDivision></Key></Entry></CaliInfo_Horizon>",
         "Key.fireResolution", Store(&GC_Helper::CaliInfo_Horizon)},
        {"CaliConfig_Step fraction", "CaliConfig_Step.xml",
         "<CaliConfig_Step><UsedNozzleCount><numerator>1</numerator><denominator>0</denominator></UsedNozzleCount>"
         "</CaliConfig_Step>",
         nullptr, Store(&GC_Helper::CaliConfig_Step)},
        {"CaliConfig_Step prepare length", "CaliConfig_Step.xml",
         "<CaliConfig_Step><StepConfig_Prepare><lineWidth_mm>wide</lineWidth_mm></StepConfig_Prepare></CaliConfig_Step>",
         "StepConfig_Prepare.lineWidth_mm", Store(&GC_Helper::CaliConfig_Step)},
        {"CaliConfig_CheckNozzle", "CaliConfig_CheckNozzle.xml",
         "<CheckNozzleParam><fontSize>large</fontSize></CheckNozzleParam>", "CheckNozzleParam.fontSize",
         Store(&GC_Helper::CaliConfig_CheckNozzle)},
        {"CaliConfig_Horizon page settings", "CaliConfig_Horizon.xml",
         "<CaliConfig_Horizon><CaliParam_Horizontal><xResolution>fine</xResolution></CaliParam_Horizontal>"
         "</CaliConfig_Horizon>",
         "CaliConfig_Horizon.CaliParam_Horizontal.xResolution", Store(&GC_Helper::CaliConfig_Horizon)},
        {"CaliConfig_Mechanical", "CaliConfig_Mechanical.xml", "<HACH_Image><loopCount>few</loopCount></HACH_Image>",
         "HACH_Image.loopCount", Store(&GC_Helper::CaliConfig_Mechanical)},
        {"CaliConfig_OnePassLine", "CaliConfig_OnePassLine.xml",
         "<Items><SOnePassLineItem><unitId>first</unitId></SOnePassLineItem></Items>", "unitId",
         Store(&GC_Helper::CaliConfig_OnePassLine)},
        {"CaliConfig_Pattern", "CaliConfig_Pattern.xml", "<DotSizeMode><CurValue>big</CurValue></DotSizeMode>",
         "CurValue", Store(&GC_Helper::CaliConfig_Pattern)},
        {"HeadLayout", "HeadLayout.xml",
         "<Items><SHeadLayoutInfo><lineIndex>one</lineIndex><headIndex>0</headIndex><unitIndex>0</unitIndex>"
         "<unitId>1</unitId></SHeadLayoutInfo></Items>",
         "lineIndex", Store(&GC_Helper::HeadLayout)},
        {"ActualHeadLayout negative head", "ActualHeadLayout.xml",
         "<Items><SActualHeadUnit><groupIndex>0</groupIndex><headIndex>-1</headIndex><unitIndex>0</unitIndex>"
         "<unitId>1</unitId></SActualHeadUnit></Items>",
         nullptr, Store(&GC_Helper::ActualHeadLayout)},
        {"ActualHeadLayout unit id", "ActualHeadLayout.xml",
         "<Items><SActualHeadUnit><groupIndex>0</groupIndex><headIndex>0</headIndex><unitIndex>0</unitIndex>"
         "<unitId>one</unitId></SActualHeadUnit></Items>",
         "unitId", Store(&GC_Helper::ActualHeadLayout)},
        {"CaliInfo_Step step parameter", "CaliInfo_Step.xml",
         "<CaliInfo_Step><StepParam><Motor2><pulses>many</pulses></Motor2></StepParam></CaliInfo_Step>", "Motor2.pulses",
         Store(&GC_Helper::CaliInfo_Step)},
        {"AxisPrint", "AxisPrint.xml", "<AxisPrint><Y><DoubleY>maybe</DoubleY></Y></AxisPrint>", "DoubleY",
         Store(&GC_Helper::AxisPrint)},
        {"AxisPrint start positions", "AxisPrint.xml",
         "<AxisPrint><Y><DoubleY_StartPos>2</DoubleY_StartPos></Y></AxisPrint>", "DoubleY_StartPos",
         Store(&GC_Helper::AxisPrint)},
        {"DPDetail mini-step", "DPDetail.xml",
         "<PassMiniStep_list><SPassMiniStepEntry><XResPass>2</XResPass><YResPass>2</YResPass>"
         "<Table><List><Item>0</Item><Item>one</Item></List></Table></SPassMiniStepEntry></PassMiniStep_list>",
         "Table.List.Item", Store(&GC_Helper::DPDetail)},
        {"DPDetail missing element", "DPDetail.xml",
         "<PassMiniStep_list><SPassMiniStepEntry><XResPass>2</XResPass></SPassMiniStepEntry></PassMiniStep_list>",
         "YResPass", Store(&GC_Helper::DPDetail)},
        {"GeneralConfig", "GeneralConfig.xml",
         "<ColorGroup_vs_UsedNozzleCount><UsedNozzleCount><ColorGroupKey>G</ColorGroupKey><numerator>a</numerator>"
         "<denominator>2</denominator></UsedNozzleCount></ColorGroup_vs_UsedNozzleCount>",
         "numerator", Store(&GC_Helper::GeneralConfig)},
        {"GeneralConfig fraction", "GeneralConfig.xml",
         "<ColorGroup_vs_UsedNozzleCount><UsedNozzleCount><ColorGroupKey>G</ColorGroupKey><numerator>1</numerator>"
         "<denominator>0</denominator></UsedNozzleCount></ColorGroup_vs_UsedNozzleCount>",
         nullptr, Store(&GC_Helper::GeneralConfig)},
        {"GeneralConfig remembered path not UTF-8", "GeneralConfig.xml",
         "<UIRestoreData><previousFilePath>/jobs/\xC3(\xFF.prt</previousFilePath></UIRestoreData>",
         "UIRestoreData.previousFilePath", Store(&GC_Helper::GeneralConfig)},
        {"GeneralConfig tree width", "GeneralConfig.xml",
         "<UIRestoreData><customFileTreeUI_width>wide</customFileTreeUI_width></UIRestoreData>",
         "customFileTreeUI_width", Store(&GC_Helper::GeneralConfig)},
        {"GeneralConfig history window width", "GeneralConfig.xml",
         "<UIRestoreData><uiPrintJobHistory><width>wide</width></uiPrintJobHistory></UIRestoreData>", "width",
         Store(&GC_Helper::GeneralConfig)},
        {"GeneralConfig history window maximised", "GeneralConfig.xml",
         "<UIRestoreData><uiPrintJobHistory><maximized>perhaps</maximized></uiPrintJobHistory></UIRestoreData>",
         "maximized", Store(&GC_Helper::GeneralConfig)},
        {"GeneralConfig tree folder not UTF-8", "GeneralConfig.xml",
         "<FileTreeFolderPath>/jobs/\xC3(\xFF</FileTreeFolderPath>", "FileTreeFolderPath",
         Store(&GC_Helper::GeneralConfig)},
        {"PreviewFilePath rotation", "PreviewFilePath.xml",
         "<PreviewFilePath_list/><PreviewCommonData><previewRotation>ninety</previewRotation></PreviewCommonData>",
         "PreviewCommonData.previewRotation", Store(&GC_Helper::PreviewFilePath)},
        {"PreviewFilePath missing element", "PreviewFilePath.xml",
         "<PreviewFilePath_list><Preview><RipFilePath>/a.prt</RipFilePath></Preview></PreviewFilePath_list>",
         "PreviewFilePath", Store(&GC_Helper::PreviewFilePath)},
        {"PrintHistory pass number", "PrintHistory.xml",
         "<PrintHistory_list><Record><printTime>2026-01-01 00:00:00</printTime><jobFullPath>/a.prn</jobFullPath>"
         "<passNum>two</passNum><jobCancel>false</jobCancel><printedArea_m2>1</printedArea_m2>"
         "<printedLength_m>1</printedLength_m><copyCount_all>1</copyCount_all>"
         "<copyCount_complete>1</copyCount_complete></Record></PrintHistory_list>",
         "passNum", Store(&GC_Helper::PrintHistory)},
        {"PrintHistory record without its time", "PrintHistory.xml",
         "<PrintHistory_list><Record><jobFullPath>/a.prn</jobFullPath></Record></PrintHistory_list>", "printTime",
         Store(&GC_Helper::PrintHistory)},
        {"PrintAreaStatistic area", "PrintAreaStatistic.xml",
         "<PrintAreaParam_list><Param><XResolution>720</XResolution><YResolution>600</YResolution>"
         "<Area1_m2>lots</Area1_m2><Area2_m2>0</Area2_m2></Param></PrintAreaParam_list>",
         "Area1_m2", Store(&GC_Helper::PrintAreaStatistic)},
        {"PrintAreaStatistic area that is no number", "PrintAreaStatistic.xml",
         "<PrintAreaParam_list><Param><XResolution>720</XResolution><YResolution>600</YResolution>"
         "<Area1_m2>1</Area1_m2><Area2_m2>inf</Area2_m2></Param></PrintAreaParam_list>",
         "Area2_m2", Store(&GC_Helper::PrintAreaStatistic)},
        {"DPConfig after-print job handling", "DPConfig.xml",
         "<DPConfig><CommonData_2><JobTaskRemove>delete</JobTaskRemove></CommonData_2></DPConfig>",
         "DPConfig.CommonData_2.JobTaskRemove", Store(&GC_Helper::DPConfig)},
        {"CommonBasic flag", "CommonBasic.xml", "<SCB_CommonData><IsDebugMode>yes</IsDebugMode></SCB_CommonData>",
         "IsDebugMode", Facade(&Fendrake::CommonBasic)},
        {"CommonBasic name", "CommonBasic.xml",
         "<SCB_CommonData><mac_first_channel>Mac_10</mac_first_channel></SCB_CommonData>", "mac_first_channel",
         Facade(&Fendrake::CommonBasic)},
        {"UIConfig colour", "UIConfig.xml",
         UIEntry("UIStyle_1", "<SUIData_FileTree><color_text>0xZZ</color_text></SUIData_FileTree>"), "color_text",
         Facade(&Fendrake::UIConfig)},
        {"UIConfig distance", "UIConfig.xml",
         UIEntry("UIStyle_1", "<SUIData_MainFrameWnd><distance_ToolBar2HotParamBar>far</distance_ToolBar2HotParamBar>"
                              "</SUIData_MainFrameWnd>"),
         "distance_ToolBar2HotParamBar", Facade(&Fendrake::UIConfig)},
        {"UIConfig record check", "UIConfig.xml",
         UIEntry("UIStyle_2", "<SUIData_Common><color_text>red</color_text></SUIData_Common>"),
         "UIStyle_vs_Data.SUIData", Facade(&Fendrake::UIConfig)},
        {"UIConfig item type", "UIConfig.xml",
         "<Tag_UIItem_Select><CurItemType_Cali_ColorAlignment>3x</CurItemType_Cali_ColorAlignment></Tag_UIItem_Select>",
         "CurItemType_Cali_ColorAlignment", Facade(&Fendrake::UIConfig)},
        {"HeadBoardName", "HeadBoardName.xml", "<HBName_Current>../etc</HBName_Current>", "HBName_Current",
         Facade(&Fendrake::HeadBoardName)},
        {"CaliDescription check", "CaliDescription.xml",
         "<Description_Cali_bidir><Description><b>bold</b></Description></Description_Cali_bidir>", nullptr,
         Facade(&Fendrake::CaliDescription)},
        {"JobList strict value", "JobInformation.xml", Job("<PassNum>two</PassNum>"), "PassNum", JobList_LoadAndSave},
        {"JobList value with a fallback", "JobInformation.xml",
         Job("<SCopyConfig><xCopyCount>many</xCopyCount></SCopyConfig>"), "xCopyCount", JobList_LoadAndSave},
        {"JobList colour name", "JobInformation.xml",
         Job("<RipColorCode_Array><SubItem>Cyan</SubItem></RipColorCode_Array>"), "SubItem", JobList_LoadAndSave},
        {"AxisParam Z rise at initialisation", "AxisParam.xml",
         "<AxisCommon_z><initRiseUp_pulse>high</initRiseUp_pulse></AxisCommon_z>", "AxisCommon_z.initRiseUp_pulse",
         Store(&GC_Helper::AxisParam)},
        {"AxisParam Y2 motor", "AxisParam.xml", "<AxisCommon_y2><motor_exist>maybe</motor_exist></AxisCommon_y2>",
         "AxisCommon_y2.motor_exist", Store(&GC_Helper::AxisParam)},
        {"AxisParam simulated print", "AxisParam.xml",
         "<SSimulatePrintParam><x_moveDis_mm>1,5</x_moveDis_mm></SSimulatePrintParam>", "SSimulatePrintParam.x_moveDis_mm",
         Store(&GC_Helper::AxisParam)},
        {"MotorParam Y2 origin", "MotorParam.xml", "<MotorParam><MotorOriginType><Y2>right</Y2></MotorOriginType></MotorParam>",
         "Y2", Store(&GC_Helper::MotorParam)},
        {"MotorParam tray origin range", "MotorParam.xml",
         "<MotorParam><MotorOriginType><Tray>3</Tray></MotorOriginType></MotorParam>", nullptr,
         Store(&GC_Helper::MotorParam)},
        {"SensorConfig initial polarity", "SensorConfig.xml",
         "<SensorConfig><SInitParam_Sensor><polarity_wasteInkSensor><polarity>low</polarity></polarity_wasteInkSensor>"
         "</SInitParam_Sensor></SensorConfig>",
         "SInitParam_Sensor.polarity_wasteInkSensor.polarity", Store(&GC_Helper::SensorConfig)},
        {"Waveform_Ricoh dot level", "Waveform_Ricoh.xml",
         "<CommonData><sample_period_ns>50</sample_period_ns><waveform_index>0</waveform_index><head_index>0</head_index>"
         "<channel_index>0</channel_index></CommonData><Wave_list><Wave><name>W</name><Head_list><Head><name>H</name>"
         "<reserved>0</reserved><Channel_list><Channel><name>C</name><reserved>0</reserved>"
         "<standardVoltage>20</standardVoltage><selected_segment>0</selected_segment><Segment_list><Segment><mn>0</mn>"
         "<Dot_list><Dot><factor>high</factor><sample_period_count>4</sample_period_count></Dot></Dot_list></Segment>"
         "</Segment_list></Channel></Channel_list></Head></Head_list></Wave></Wave_list>",
         "factor",
         [] {
             // The editor's own object, which reads its file and, on a failure, saves a fresh one.
             Serialize_Waveform_Ricoh waveform;
             EXPECT_FALSE(waveform.Deserialize());
             EXPECT_TRUE(Serialize_Waveform_Ricoh().Serialize());
         }},
        {"JobList record check", "JobInformation.xml",
         Job("<ColorDensity_Array><ColorDensity><ColorCode>1</ColorCode><Density>200</Density></ColorDensity>"
             "</ColorDensity_Array>"),
         nullptr, JobList_LoadAndSave},
    };
}

class UnreadableSettings : public belcastertest::CFreshStoreTest
{
};
} // namespace

TEST_F(UnreadableSettings, TheOriginalSurvivesTheNextSave)
{
    for (const SUnreadableCase& c : Cases_Get())
    {
        SCOPED_TRACE(c.what);
        SettingsFolder_Reset();
        const fs::path file = SettingsFolder() / c.fileName;
        const std::string original = SettingsXml(c.body);
        File_Write(file, original);
        const CErrorLogMark mark;

        c.loadAndSave();

        EXPECT_NE(File_Read(file), original) << "the save did not happen";
        EXPECT_EQ(File_Read(fs::path(file) += ".unreadable"), original);
        const std::string line = std::string("failure: read settings file ") + file.string() + ": ";
        EXPECT_TRUE(mark.Has(line + (c.element ? "element " + std::string(c.element) : std::string()))) << mark.Text();
    }
}

// What a file gave before the fault is not kept: the object holds its defaults.
TEST_F(UnreadableSettings, AFailedReadLeavesTheDefaults)
{
    GC_Helper::DPOption(); // in use before its file changes
    File_Write(SettingsFolder() / "DPOption.xml",
               SettingsXml("<DPOption><Common>0,0,0,0,0,0,0,0,0,9200,0,0,0,0,0,0</Common><JobBits>1</JobBits>"
                           "<ColorLayouts><Layout ColorCount=\"4\">4,7,ten,1</Layout></ColorLayouts></DPOption>"));
    File_Write(
        SettingsFolder() / "CaliDescription.xml",
        SettingsXml("<Description_Cali_CheckNozzle><Description>read</Description></Description_Cali_CheckNozzle>"
                    "<Description_Cali_bidir><Description><b>bold</b></Description></Description_Cali_bidir>"));
    ASSERT_FALSE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::DPOption().Common(), SDPOption_Common());
    EXPECT_EQ(GC_Helper::DPOption().JobBits_list(), CSerialize_DPOption().JobBits_list());
    EXPECT_EQ(Fendrake::CaliDescription().description_Cali_CheckNozzle(),
              Serialize_CaliDescription().description_Cali_CheckNozzle());
}

// An output whose device does not convert is no output at all, rather than the same output on device 0.
TEST_F(UnreadableSettings, AnUnreadableDriveOutputIsNotSwitchedOnAnotherDevice)
{
    GC_Helper::DeviceDrive(); // in use before its file changes
    File_Write(SettingsFolder() / "DeviceDrive.xml",
               SettingsXml(DriveOutput("<DeviceIndex>12xyz</DeviceIndex><Output>4</Output>")));
    EXPECT_FALSE(GC_Helper::Store_Reload());
    std::vector<SDeviceDriveParam_Output> outputs;
    EXPECT_FALSE(GC_Helper::DeviceDrive_Name_2_Output({"O1"}, outputs));
    EXPECT_TRUE(outputs.empty());

    File_Write(SettingsFolder() / "DeviceDrive.xml",
               SettingsXml(DriveOutput("<DeviceIndex>12</DeviceIndex><Output>4</Output>")));
    EXPECT_TRUE(GC_Helper::Store_Reload());
    ASSERT_TRUE(GC_Helper::DeviceDrive_Name_2_Output({"O1"}, outputs));
    EXPECT_EQ(outputs, (std::vector<SDeviceDriveParam_Output>{{12, 4}}));
}

// A file that leaves out every element its class counts as optional (as older files do) is no fault:
// it loads without a failure line and is not kept aside. An element wrongly required would make every
// such user file ".unreadable" and put the defaults in its place.
TEST_F(UnreadableSettings, AFileWithoutItsOptionalElementsIsNoFault)
{
    const auto store = [](auto accessor) {
        return [accessor] {
            accessor();
            EXPECT_TRUE(GC_Helper::Store_Reload());
        };
    };
    const auto facade = [](auto accessor) {
        return [accessor] {
            Fendrake::UnInitialize();
            accessor();
            Fendrake::UnInitialize();
        };
    };
    const struct
    {
        const char* fileName;
        std::string body;
        std::function<void()> load;
    } cases[] = {
        {"DPOption.xml", "<DPOption><ColorLayouts><Layout>4,7,10,1</Layout></ColorLayouts></DPOption>",
         store(&GC_Helper::DPOption)},
        {"DPOption.xml",
         "<DPOption><NozzleEfficiency><Entry ColorCode=\"49\"><Fraction><numerator>1</numerator>"
         "<denominator>2</denominator></Fraction></Entry></NozzleEfficiency></DPOption>",
         store(&GC_Helper::DPOption)},
        {"CaliConfig_NozzleAbandon.xml", "<CommonData/><NozzleAbandon_list/>",
         store(&GC_Helper::CaliConfig_NozzleAbandon)},
        {"CaliInfo_Vertical.xml",
         "<CaliInfo_Vertical><HeadOverlapInkPercents><Unit><UnitId>1</UnitId></Unit></HeadOverlapInkPercents>"
         "</CaliInfo_Vertical>",
         store(&GC_Helper::CaliInfo_Vertical)},
        {"LocalUnit.xml", "<LocalUnit_list><SLocalUnitInfo><unitId>1</unitId></SLocalUnitInfo></LocalUnit_list>",
         store(&GC_Helper::LocalUnit)},
        {"MotorParam.xml", "<MotorParam><MotorOriginType/></MotorParam>", store(&GC_Helper::MotorParam)},
        {"PrintWay.xml",
         "<PrintWayType_list><SPrintWayType><SPrintWayItem><Key>W</Key></SPrintWayItem></SPrintWayType>"
         "</PrintWayType_list>",
         store(&GC_Helper::PrintWay)},
        {"ColorGroup.xml",
         "<ColorGroup_list><CColorGroupInfo><Key>G</Key><YPrintDir>1</YPrintDir></CColorGroupInfo></ColorGroup_list>",
         store(&GC_Helper::ColorGroup)},
        {"Resolution.xml", "<SJobResolution/><XFireResolution_Max/>", store(&GC_Helper::Resolution)},
        {"DPDetail.xml",
         "<PassMiniStep_list><SPassMiniStepEntry><XResPass>2</XResPass><YResPass>2</YResPass></SPassMiniStepEntry>"
         "</PassMiniStep_list>",
         store(&GC_Helper::DPDetail)},
        {"PassNum.xml",
         "<PassNum_list><SPassNumEntry><XResolution>720</XResolution><YResolution>600</YResolution></SPassNumEntry>"
         "</PassNum_list>",
         store(&GC_Helper::PassNum)},
        {"ColorDensity.xml",
         "<SColorDensitySettings><SColorDensity><ColorCode>1</ColorCode><Density>100</Density></SColorDensity>"
         "</SColorDensitySettings>",
         store(&GC_Helper::ColorDensityParam)},
        {"AxisParam.xml", "<AxisCommon_x/>", store(&GC_Helper::AxisParam)},
        {"BasicConfig.xml", "<BasicConfig><PwcParam_Ready><SpitOpen><Z_Pos/></SpitOpen></PwcParam_Ready></BasicConfig>",
         store(&GC_Helper::BasicConfig)},
        {"UmbriskParam.xml", "<HeadProtectParam/>", store(&GC_Helper::UmbriskParam)},
        {"DPConfig.xml", "<DPConfig><CommonData/></DPConfig>", store(&GC_Helper::DPConfig)},
        {"CartUnit.xml", "<SCartCommon/>", store(&GC_Helper::CartUnit)},
        {"GeneralConfig.xml", "<ColorGroup_vs_UsedNozzleCount/>", store(&GC_Helper::GeneralConfig)},
        {"PreviewFilePath.xml", "<PreviewFilePath_list/>", store(&GC_Helper::PreviewFilePath)},
        {"HotFolder.xml", "<SHotFolder/>", store(&GC_Helper::HotFolder)},
        {"PrintHistory.xml", "<PrintHistory_list/>", store(&GC_Helper::PrintHistory)},
        {"PrintAreaStatistic.xml", "", store(&GC_Helper::PrintAreaStatistic)},
        {"CommonBasic.xml", "<SCB_CommonData/>", facade(&Fendrake::CommonBasic)},
        {"UIConfig.xml",
         "<CommonData/>" + UIEntry("UIStyle_1", "<SUIData_MainFrameWnd/><SUIData_FileTree/>") + "<Tag_UIItem_Select/>",
         facade(&Fendrake::UIConfig)},
        {"HeadBoardName.xml", "", facade(&Fendrake::HeadBoardName)},
        {"CaliDescription.xml", "<Description_Cali_bidir/>", facade(&Fendrake::CaliDescription)},
        {"JobInformation.xml",
         Job("<CommonJobInfo/><SCopyConfig/><ColorGroupRelativeInfo_Array><ColorGroupRelativeInfo/>"
             "</ColorGroupRelativeInfo_Array>"),
         [] {
             Belcaster::UnInitialize();
             ASSERT_TRUE(Belcaster::Initialize());
             Belcaster::UnInitialize();
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fileName);
        SettingsFolder_Reset();
        const fs::path file = SettingsFolder() / c.fileName;
        File_Write(file, SettingsXml(c.body));
        const CErrorLogMark mark;

        c.load();

        EXPECT_FALSE(fs::exists(fs::path(file) += ".unreadable"));
        EXPECT_FALSE(mark.Has("failure: read settings file")) << mark.Text();
    }
}

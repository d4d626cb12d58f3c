// Every settings class against its own list of optional elements: each element of a valid file is
// removed in turn, and the read either fails (the file kept as "<name>.unreadable") or the element is
// on the class's OptionalElements list. A listed element whose removal fails the read is wrong too.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "Belcaster.h"
#include "BelcasterTestSupport.h"
#include "FreshStoreTest.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliConfig_CheckNozzle.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CaliConfig_Pattern.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorDensity.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_ConfigType.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPDetail.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_Feather.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CSerialize_HotFolder.h"
#include "CSerialize_InkStripe.h"
#include "CSerialize_LCDConfig.h"
#include "CSerialize_RegisterMonitor.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_PWCAutoClean.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_PassNum.h"
#include "CSerialize_PreviewFilePath.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "CSerialize_PrintHistory.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_PrintWay.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_PurgeInk.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_SpitMode.h"
#include "CSerialize_UmbriskParam.h"
#include "CSerialize_UnitConvert.h"
#include "Fendrake.h"
#include "PWCParam_Steps.h"
#include "Pemberlin.h"
#include "Serialize_BoostLog.h"
#include "Serialize_CaliDescription.h"
#include "Serialize_DeviceDrive.h"
#include "Serialize_HeadLayout.h"
#include "Serialize_Installation.h"
#include "Serialize_JobInformation.h"
#include "Serialize_LocalUnit.h"
#include "Serialize_MapId.h"
#include "Serialize_UIConfig.h"
#include "Serialize_UVParam.h"
#include "Serialize_Waveform_Epson.h"
#include "Serialize_Waveform_Ricoh.h"

using namespace settingstest;
namespace fs = std::filesystem;
namespace pt = boost::property_tree;

namespace
{
// Name of the outermost element of a settings file. The paths in this test and in the
// OptionalElements lists start below it.
const char* const Root = "CustomSerializeNode";
// Boost.PropertyTree keeps the attributes of an element in a child node of this name, placed among
// the real child elements.
const std::string AttrNode = "<xmlattr>";

// One removable element or attribute. The path is for matching and messages; the positions are
// what finds the node again, since siblings in a list share one name.
struct SElement
{
    // One number per level. An attribute takes two: the position of the attribute node in its
    // element, then the position of the attribute inside that node.
    std::vector<size_t> at; // child positions from the root
    std::string path;       // "A/B/@c"
};

// Walks the tree depth first and appends an entry for each element and attribute. The vector at is
// one shared stack: each push has its pop, and out gets a copy. In the DPOption fixture as
// written, the Index attribute of HeadBoard gets the positions {0, 0, 0, 0, 1} and the path
// "DPOption/HeadBoards/HeadBoard/@Index". The caller passes an empty stack and an empty path.
void Elements_Collect(const pt::ptree& node, std::vector<size_t>& at, const std::string& path,
                      std::vector<SElement>& out)
{
    // Counts every child, also comments and the attribute node, because Element_Remove steps over
    // all of them. Skipping one here would make later positions point at the wrong sibling.
    size_t i = 0;
    for (const auto& [name, child] : node)
    {
        at.push_back(i);
        if (name == AttrNode)
        {
            size_t j = 0;
            for (const auto& [attr, value] : child)
            {
                // Only the attribute's name is needed; the cast keeps the compiler from warning
                // about the unused binding.
                static_cast<void>(value);
                at.push_back(j++);
                out.push_back({at, path + "@" + attr});
                at.pop_back();
            }
        }
        else if (name != "<xmlcomment>")
        {
            // The parent is recorded before its children, so the test first cuts a whole branch
            // and afterwards the parts of it one by one.
            out.push_back({at, path + name});
            Elements_Collect(child, at, path + name + "/", out);
        }
        at.pop_back();
        ++i;
    }
}

// Follows the positions down one level per call and erases the node at the last one. The positions
// must not be empty and must come from a tree of the same shape, as nothing checks them against
// the number of children. Erasing shifts the later siblings, so one tree can take only one removal
// from a collected list; the test cuts a new copy each time.
void Element_Remove(pt::ptree& node, const std::vector<size_t>& at, size_t depth = 0)
{
    auto it = node.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(at[depth]));
    if (depth + 1 == at.size())
        node.erase(it);
    else
        Element_Remove(it->second, at, depth + 1);
}

// Turns the content below the root back into a full document. The tree passed in has lost the
// root's own name through get_child, so it is added again here; without it the reader would not
// find the outer element.
std::string Xml_Write(const pt::ptree& root)
{
    pt::ptree document;
    document.add_child(Root, root);
    std::ostringstream out;
    // The encoding is only the name put into the XML declaration; write_xml does not convert the
    // text, so the bytes stay as they are in the tree.
    pt::write_xml(out, document, pt::xml_writer_make_settings<std::string>(' ', 2, "GB2312"));
    return out.str();
}

// One row of the class table. The settings type is hidden behind the two functions, so that one
// loop can handle classes which share no type here. Load and save use separate objects, and only
// the file carries data from one to the other.
struct SGuardClass
{
    const char* fileName;
    std::string fixture; // below the root: read first so that lists hold entries; empty: the defaults
    std::vector<std::string> optional;
    std::function<bool()> load;  // a fresh object reads its file
    std::function<bool()> save;  // the object read from the fixture writes its file
    // The default does nothing instead of being empty, because the test calls it for every row and
    // calling an empty std::function throws.
    std::function<void()> prepare = [] {}; // what the read needs beside the file
};

// Builds the row for settings class T. The fixture is XML text to read first, and populate fills
// the object in code where that is easier than XML. The optional list is copied from the class
// itself, so the test compares the reader with the list the class declares. The member prepare is
// left out of the braces and keeps its default; rows that need it set it afterwards.
template <class T> SGuardClass Guard(const char* fileName, std::string fixture = {},
                                     std::function<void(T&)> populate = [](T&) {})
{
    // Checked while compiling: a class with an empty list does not build here, so each class in
    // the table has at least one pattern.
    static_assert(std::size(T::OptionalElements) > 0, "every settings class lists its optional elements");
    return {fileName, std::move(fixture),
            std::vector<std::string>(std::begin(T::OptionalElements), std::end(T::OptionalElements)),
            [] {
                // A new object for each read, so that no value left by an earlier read can stand
                // in for the element just cut out.
                T object;
                return object.Deserialize();
            },
            [populate] {
                T object;
                // Reading before writing turns a short fixture into a complete file: what the
                // fixture left out is written with the value the object holds for it. Without a
                // fixture there is no file at this point, and the read has to succeed on the
                // defaults.
                if (!object.Deserialize())
                    return false;
                // Has to run between the read and the write, since the read could replace what it
                // sets and the write must contain it.
                populate(object);
                return object.Serialize();
            }};
}

// Shorter form for rows that fill the object in code and have no fixture text.
template <class T> SGuardClass Guard(const char* fileName, std::function<void(T&)> populate)
{
    return Guard<T>(fileName, {}, std::move(populate));
}

// Splits at each slash: "A/B/@c" gives "A", "B" and "@c", and an empty path gives no segments. An
// attribute is thus a segment of its own, and a pattern has to spell its "@" too.
std::vector<std::string> Segments(const std::string& path)
{
    std::vector<std::string> out;
    std::stringstream in(path);
    for (std::string segment; std::getline(in, segment, '/');)
        out.push_back(segment);
    return out;
}

// "*" stands for any one element, a closing "**" for the element before it and everything below.
bool Pattern_Matches(const std::string& pattern, const std::string& path)
{
    std::vector<std::string> want = Segments(pattern);
    const std::vector<std::string> have = Segments(path);
    const bool below = !want.empty() && want.back() == "**";
    if (below)
        want.pop_back();
    // Besides ruling out paths of the wrong length, this makes sure that have is at least as long
    // as want, which the loop below needs for its index.
    if (below ? have.size() < want.size() : have.size() != want.size())
        return false;
    for (size_t i = 0; i < want.size(); ++i)
    {
        if (want[i] != "*" && want[i] != have[i])
            return false;
    }
    return true;
}

// A programme with one step of each kind, its name lists filled.
CPWCConfigCleanData_Sub EveryStep()
{
    // The name lists get one entry each because an empty list would put no entry into the file,
    // and there would be nothing to remove and test.
    CPWCConfigCleanData_Sub programme;
    programme.m_name = L"p";
    // This purge is used four times: inside the spit, the head and the tray step, and as a step of
    // its own.
    CPWCParam_PurgeInk purge;
    purge.m_purgeUnitNames = {"P1"};
    CPWCParam_Spit_Simple simple;
    simple.m_spitUnitNames = {"S1"};
    PWCParam_Spit spit;
    spit.m_purge = purge;
    spit.m_spitSimple = simple;
    CPWCParam_AbsorbInkOfHead head;
    head.m_purge = purge;
    CPWCParam_AbsorbInkOfTray tray;
    tray.m_purge = purge;
    CPWCParam_WipeInk wipe;
    wipe.m_brush_drive_name = L"B";
    PWCParam_DeviceDrive_Open open;
    open.m_displayNames = {"D1"};
    PWCParam_DeviceDrive_Close close;
    close.m_displayNames = {"D1"};
    // Pointers to the common base let one loop add steps of different types that were filled in
    // above. The steps that need no filling are added directly as temporaries.
    const PWCParam_Base* steps[] = {&spit, &simple, &head, &tray, &wipe, &purge, &open, &close};
    // Added first, so it is the step that the PWCConfigTool row later reaches through index 0 to
    // give it a name.
    programme.Step_Add(CPWCParam_Wait());
    for (const PWCParam_Base* step : steps)
        programme.Step_Add(*step);
    programme.Step_Add(CPWCParam_GoHome_X());
    programme.Step_Add(CPWCParam_GoHome_Y());
    programme.Step_Add(PWCParam_GoHome_Z());
    programme.Step_Add(PWCParam_GoHome_Tray());
    programme.Step_Add(PWCParam_GoHome_Wiper());
    programme.Step_Add(CPWCParam_Move_X());
    programme.Step_Add(CPWCParam_Move_Y());
    programme.Step_Add(PWCParam_Move_Z());
    programme.Step_Add(PWCParam_Move_Tray());
    programme.Step_Add(PWCParam_Move_Wiper());
    programme.Step_Add(CPWCParam_MoveContinue());
    return programme;
}

// The table the test runs through; a settings class is covered only if it has a row here. A
// fixture need not list every element, since save completes the file, but what it contains must
// read without error. It has to give each list at least one entry where an optional pattern names
// something inside that list. Some fixtures have a wrapper element named after the class and
// others start directly with their content, and the collected paths differ accordingly.
std::vector<SGuardClass> Classes_Get()
{
    return {
        Guard<CSerialize_AxisParam>("AxisParam.xml"),
        Guard<CSerialize_AxisPrint>("AxisPrint.xml"),
        Guard<CSerialize_BasicConfig>("BasicConfig.xml",
                                      "<BasicConfig><PwcParam_Ready><AbsorbInk><PurgeUnitName_list><Item>P1</Item>"
                                      "</PurgeUnitName_list></AbsorbInk></PwcParam_Ready></BasicConfig>"),
        Guard<CSerialize_CaliConfig_CheckNozzle>("CaliConfig_CheckNozzle.xml"),
        Guard<CSerialize_CaliConfig_Horizon>("CaliConfig_Horizon.xml"),
        Guard<CSerialize_CaliConfig_LineLocation>("CaliConfig_LineLocation.xml"),
        Guard<CSerialize_CaliConfig_Mechanical>("CaliConfig_Mechanical.xml",
                                                "<HACH_BaseHeadIndex><Item>1</Item></HACH_BaseHeadIndex>"),
        Guard<CSerialize_CaliConfig_NozzleAbandon>(
            "CaliConfig_NozzleAbandon.xml",
            "<NozzleAbandon_list><Unit><UnitId>1</UnitId><Nozzles><Item>3</Item></Nozzles></Unit></NozzleAbandon_list>"),
        Guard<CSerialize_CaliConfig_OnePassLine>(
            "CaliConfig_OnePassLine.xml",
            "<Items><SOnePassLineItem><unitId>1</unitId><enable>true</enable><spitIndex>2</spitIndex>"
            "</SOnePassLineItem></Items>"
            "<OnePass_VHeadPos><Lines><SLineParam><lineIndex>0</lineIndex><headIndex_A>0</headIndex_A>"
            "<headIndex_B>1</headIndex_B></SLineParam></Lines></OnePass_VHeadPos>"),
        Guard<CSerialize_CaliConfig_Pattern>("CaliConfig_Pattern.xml"),
        Guard<CSerialize_CaliConfig_Step>("CaliConfig_Step.xml"),
        Guard<CSerialize_CaliInfo_Horizon>(
            "CaliInfo_Horizon.xml",
            "<CaliInfo_Horizon><Entry><Key><speedMode>2</speedMode><fireResolution>720</fireResolution>"
            "<jobValue>0</jobValue><frequencyDivision>2</frequencyDivision></Key><Unidir><Unit><unitId>1</unitId>"
            "<value_Left2Right>1</value_Left2Right><value_Right2Left>2</value_Right2Left></Unit></Unidir></Entry>"
            "</CaliInfo_Horizon>"),
        Guard<CSerialize_CaliInfo_Step>("CaliInfo_Step.xml"),
        Guard<CSerialize_CaliInfo_Vertical>(
            "CaliInfo_Vertical.xml",
            "<CaliInfo_Vertical><YOffsets><Unit><UnitId>1</UnitId><YOffset_mm>1.5</YOffset_mm></Unit></YOffsets>"
            "<HeadOverlaps><Head><ColorGroupKey>G</ColorGroupKey><ColorIndex>0</ColorIndex><HeadIndex>0</HeadIndex>"
            "<OverlapNozzles_Tail>1</OverlapNozzles_Tail><AbandonNozzles_Head>1</AbandonNozzles_Head>"
            "<AbandonNozzles_Tail>1</AbandonNozzles_Tail><OverlapNozzles_Head>1</OverlapNozzles_Head></Head></HeadOverlaps>"
            "<HeadOverlapInkPercents><Unit>"
            "<UnitId>1</UnitId><InkPercent_1>50</InkPercent_1><InkPercent_2>50</InkPercent_2></Unit>"
            "</HeadOverlapInkPercents></CaliInfo_Vertical>"),
        Guard<CSerialize_CartUnit>("CartUnit.xml", "<DiscardedColor_list><Item>4</Item></DiscardedColor_list>"),
        Guard<CSerialize_ColorDensity>("ColorDensity.xml",
                                       "<SColorDensitySettings><SColorDensity><ColorCode>1</ColorCode><Density>100"
                                       "</Density></SColorDensity></SColorDensitySettings>"),
        Guard<CSerialize_ColorGroup>(
            "ColorGroup.xml",
            "<ColorGroup_list><CColorGroupInfo><Key>G</Key><YPrintDir>1</YPrintDir><CustomColors><Item>1</Item>"
            "</CustomColors><Items><SColorGroupUnitInfo><colorIndex>0</colorIndex><headIndex>0</headIndex>"
            "<unitIndex>0</unitIndex><unitId>0</unitId><colorDataSource>1</colorDataSource></SColorGroupUnitInfo>"
            "</Items><SplitRes_list><SSplitResEntry><xResolution>720</xResolution><yResolution>600</yResolution>"
            "<fireResolution>720</fireResolution><headResolution_Y>300</headResolution_Y><splitRes_X>1</splitRes_X>"
            "<splitRes_Y>1</splitRes_Y></SSplitResEntry></SplitRes_list><SplitIndex_list><Item>0</Item>"
            "</SplitIndex_list></CColorGroupInfo></ColorGroup_list>"),
        Guard<CSerialize_ConfigType>("ConfigType.xml",
                                     "<ConfigType><Items><Item>A</Item></Items><Current>A</Current></ConfigType>"),
        Guard<CSerialize_DPConfig>("DPConfig.xml",
                                   "<DPConfig><ToolbarButtonParam_list><SToolbarButtonParam><button>2</button>"
                                   "<visible>false</visible><label><English>L</English></label>"
                                   "</SToolbarButtonParam></ToolbarButtonParam_list></DPConfig>"),
        Guard<CSerialize_DPDetail>("DPDetail.xml"),
        Guard<CSerialize_DPOption>(
            "DPOption.xml",
            "<DPOption><HeadBoards><HeadBoard Device=\"0\" Index=\"1\"/></HeadBoards><ColorCombines>"
            "<Combine Color=\"1\" Partner=\"16\"/></ColorCombines><YSpeeds><YSpeed PassNum=\"4\" Speed=\"2\"/>"
            "</YSpeeds><NozzleEfficiency><Entry ColorCode=\"49\"><Fraction><numerator>1</numerator>"
            "<denominator>2</denominator><UnitId_shutdown><Item>3</Item></UnitId_shutdown></Fraction></Entry>"
            "</NozzleEfficiency></DPOption>"),
        Guard<CSerialize_Feather>("Feather.xml"),
        Guard<CSerialize_GeneralConfig>(
            "GeneralConfig.xml",
            "<ColorGroup_vs_UsedNozzleCount><UsedNozzleCount><ColorGroupKey>G</ColorGroupKey><numerator>1</numerator>"
            "<denominator>2</denominator></UsedNozzleCount></ColorGroup_vs_UsedNozzleCount>"),
        Guard<CSerialize_HeadSetting>("HeadSetting.xml",
                                      "<Waveform><WaveformUsb_list><Item>1</Item></WaveformUsb_list></Waveform>"),
        Guard<CSerialize_HeadSetting_Toshiba>("HeadSetting_Toshiba.xml"),
        Guard<CSerialize_HotFolder>("HotFolder.xml"),
        Guard<CSerialize_InkStripe>(
            "InkStripe.xml",
            "<InkStripe><ColorGroupKey>G</ColorGroupKey><Resolutions><Param><XResolution>720</XResolution>"
            "<ColorBarDensity>1</ColorBarDensity><TimeFlagEvery>0</TimeFlagEvery><LeftWidth>1</LeftWidth>"
            "<RightWidth>1</RightWidth><StripeWidth>1</StripeWidth><ColorIndex>0</ColorIndex><ColorCount>1</ColorCount>"
            "<EveryBand>true</EveryBand><LimitToIntersect>false</LimitToIntersect></Param></Resolutions><Units><Unit><UnitId>1</UnitId><ColorIndex>0</ColorIndex></Unit></Units></InkStripe>"),
        Guard<CSerialize_LCDConfig>("LCDConfig.xml"),
        Guard<CSerialize_MotorParam>(
            "MotorParam.xml",
            "<MotorParam><MotorParam_List><Item><Type>15</Type><Motor>4</Motor><MaxFreq>1</MaxFreq><MinFreq>1</MinFreq>"
            "<PulseCount>1</PulseCount><AccTime_ms>1</AccTime_ms></Item></MotorParam_List></MotorParam>"),
        Guard<CSerialize_NetworkCommon>("NetworkCommon.xml"),
        Guard<CSerialize_RegisterMonitor>("RegisterMonitor.xml",
                                          "<RegisterMonitor><Boards><Board Name=\"MB\" Device=\"0\" Type=\"1\" Index=\"0\">"
                                          "<Register Name=\"R\" Address=\"7\"/></Board></Boards></RegisterMonitor>"),
        Guard<CSerialize_PWCAutoClean>("PWCAutoClean.xml",
                                       std::function<void(CSerialize_PWCAutoClean&)>([](CSerialize_PWCAutoClean& o) {
                                           // Takes the record by value and returns the filled
                                           // copy, so one lambda serves the clean records for
                                           // before printing, while printing and when ready,
                                           // without changing what the getters return.
                                           auto names = [](auto record) {
                                               record.m_spit.m_purge.m_purgeUnitNames = {"P1"};
                                               record.m_spit.m_spitSimple.m_spitUnitNames = {"S1"};
                                               record.m_spit.name(L"s");
                                               return record;
                                           };
                                           // Each record is read, filled and set back, so the
                                           // fields that names does not touch keep the values from
                                           // the object.
                                           o.pwcParam_Clean_BeforePrint_Set(names(o.pwcParam_Clean_BeforePrint()), false);
                                           o.pwcParam_Clean_WhenPrint_Set(names(o.pwcParam_Clean_WhenPrint()), false);
                                           o.pwcParam_Clean_WhenReady_Set(names(o.pwcParam_Clean_WhenReady()), false);
                                       })),
        Guard<CSerialize_PWCConfigTool>("PWCConfigTool.xml", std::function<void(CSerialize_PWCConfigTool&)>(
                                                                 [](CSerialize_PWCConfigTool& o) {
                                                                     CPWCConfigCleanData data;
                                                                     data.m_programmes.push_back(EveryStep());
                                                                     // The name is set on the programme inside the list,
                                                                     // after push_back, because that is the one handed to
                                                                     // the settings object. It gives the file a step with
                                                                     // a name that is not empty.
                                                                     data.m_programmes.back().PWCParam_Get(0)->name(L"n");
                                                                     o.CleanData_list_Set({data}, false);
                                                                 })),
        Guard<CSerialize_PassNum>("PassNum.xml"),
        Guard<CSerialize_PreviewFilePath>("PreviewFilePath.xml",
                                          "<PreviewFilePath_list><Preview><RipFilePath>/a.prt</RipFilePath>"
                                          "<PreviewFilePath>/a.png</PreviewFilePath></Preview></PreviewFilePath_list>"),
        Guard<CSerialize_PrintHistory>(
            "PrintHistory.xml",
            "<PrintHistory_list><Record><printTime>2026-01-01 00:00:00</printTime><jobFullPath>/a.prn</jobFullPath>"
            "<passNum>2</passNum><jobCancel>false</jobCancel><printedArea_m2>1</printedArea_m2>"
            "<printedLength_m>1</printedLength_m><copyCount_all>1</copyCount_all>"
            "<copyCount_complete>1</copyCount_complete></Record></PrintHistory_list>"),
        Guard<CSerialize_PrintAreaStatistic>(
            "PrintAreaStatistic.xml", "<PrintAreaParam_list><Param><XResolution>720</XResolution>"
                                      "<YResolution>600</YResolution><Area1_m2>1</Area1_m2><Area2_m2>0</Area2_m2>"
                                      "</Param></PrintAreaParam_list>"),
        Guard<CSerialize_PrintSpeed>("PrintSpeed.xml"),
        Guard<CSerialize_PrintWay>("PrintWay.xml"),
        Guard<CSerialize_PrinterProperty>("PrinterProperty.xml"),
        Guard<CSerialize_PurgeInk>("PurgeInk.xml", "<PurgeUnit_list><PurgeUnit><Name>P1</Name><DriveNames><Item>d1"
                                                   "</Item></DriveNames></PurgeUnit></PurgeUnit_list>"),
        Guard<CSerialize_Resolution>("Resolution.xml"),
        Guard<CSerialize_SensorConfig>("SensorConfig.xml",
                                       "<SensorConfig><MotorSensors><Sensor Motor=\"1\" Position=\"1\" Trigger=\"1\" "
                                       "Board=\"0\" BoardIndex=\"0\" Bit=\"3\"/></MotorSensors></SensorConfig>"),
        Guard<CSerialize_SpitMode>("SpitMode.xml",
                                   "<SpitMode><Unit_list><Unit><Name>S1</Name><DeviceIndex>0</DeviceIndex>"
                                   "<HeadBoardIndex>1</HeadBoardIndex><HeadSelect>3</HeadSelect></Unit></Unit_list>"
                                   "</SpitMode>"),
        Guard<CSerialize_UmbriskParam>("UmbriskParam.xml"),
        Guard<CSerialize_UnitConvert>("UnitConvert.xml"),
        Guard<Serialize_DeviceDrive>("DeviceDrive.xml",
                                     "<DeviceDrive><Output_list><Output><Name>O1</Name><DeviceIndex>0</DeviceIndex>"
                                     "<Output>4</Output></Output></Output_list></DeviceDrive>"),
        Guard<Serialize_HeadLayout>("HeadLayout.xml", "<Items><SHeadLayoutInfo><lineIndex>0</lineIndex><headIndex>1</headIndex>"
                                                  "<unitIndex>0</unitIndex><unitId>3</unitId></SHeadLayoutInfo></Items>"),
        Guard<Serialize_LocalUnit>("LocalUnit.xml",
                                   "<LocalUnit_list><SLocalUnitInfo><unitId>1</unitId><boardIndex>0</boardIndex>"
                                   "<localIndex>0</localIndex></SLocalUnitInfo></LocalUnit_list>"),
        Guard<Serialize_MapId>("MapId.xml", "<MapId><UnitId_vs_MapId_list><Item><UnitId>1</UnitId><MapId>0</MapId>"
                                            "</Item></UnitId_vs_MapId_list></MapId>"),
        Guard<Serialize_UVParam>("UVParam.xml"),
        Guard<Serialize_Waveform_Ricoh>(
            "Waveform_Ricoh.xml",
            "<CommonData><sample_period_ns>50</sample_period_ns><waveform_index>0</waveform_index>"
            "<head_index>0</head_index><channel_index>0</channel_index></CommonData><Wave_list><Wave><name>W</name>"
            "<Head_list><Head><name>H</name><reserved>0</reserved><Channel_list><Channel><name>C</name>"
            "<reserved>0</reserved><standardVoltage>20</standardVoltage><selected_segment>0</selected_segment>"
            "<Segment_list><Segment><mn>0</mn><Dot_list><Dot><factor>0.5</factor>"
            "<sample_period_count>4</sample_period_count></Dot></Dot_list></Segment></Segment_list></Channel>"
            "</Channel_list></Head></Head_list></Wave></Wave_list>"),
        Guard<Serialize_Waveform_Epson>(
            "Waveform_Epson.xml",
            "<Common><standardVoltage>25</standardVoltage><samplingPeriod_ns>50</samplingPeriod_ns>"
            "<voltageOffset>0</voltageOffset><scale>0</scale><smallLoop>0</smallLoop><command>0</command></Common>"
            "<Segment_list><SWaveform_Segment>" "<Line><pointCount>12</pointCount><startLevel>100</startLevel><endLevel>70</endLevel></Line>" "<Line><pointCount>12</pointCount><startLevel>100</startLevel><endLevel>70</endLevel></Line>"
            "<Line><pointCount>12</pointCount><startLevel>100</startLevel><endLevel>70</endLevel></Line>" "<Line><pointCount>12</pointCount><startLevel>100</startLevel><endLevel>70</endLevel></Line>" "</SWaveform_Segment></Segment_list>"
            "<Ch7_list><SCh7Param><first>0</first><count>1</count></SCh7Param></Ch7_list>"),
        Guard<CSerialize_CommonBasic>("CommonBasic.xml"),
        [] {
            // The fixture names HB1 as the current head board, and the file created in the next
            // line lies in the folder of the same name. Both have to change together.
            SGuardClass c = Guard<CSerialize_HeadBoardName>("HeadBoardName.xml", "<HBName_Current>HB1</HBName_Current>");
            // The content is not XML, so this row relies on the file being there and not on what
            // it says. It has to be created after the folder reset, and the test calls prepare at
            // that point.
            c.prepare = [] { File_Write(SettingsFolder() / "HB1" / "PT" / "ActualHeadLayout.xml", "x"); };
            return c;
        }(),
        Guard<Serialize_CaliDescription>(
            "CaliDescription.xml",
            "<Description_Cali_bidir><Description>text</Description></Description_Cali_bidir>"),
        Guard<Serialize_Installation>("Installation.xml"),
        Guard<Serialize_BoostLog>("BoostLog.xml"),
        Guard<Serialize_UIConfig>("UIConfig.xml", "<UIStyle_vs_Data_Array><UIStyle_vs_Data UIStyle=\"UIStyle_1\">"
                                                  "<SUIData><SUIData_MainFrameWnd/><SUIData_FileTree/></SUIData>"
                                                  "</UIStyle_vs_Data></UIStyle_vs_Data_Array>"),
        [] {
            // The same path goes into the fixture and into prepare, so the job entry points at a
            // file that exists when the settings are read. It is worked out when the table is
            // built, so the settings folder must still be the same one when this row is run.
            const std::string rip = (SettingsFolder() / "guard.prt").string();
            SGuardClass c = Guard<Serialize_JobInformation>(
                "JobInformation.xml", "<JobInformation_Array><JobInformation><JobFileFullPath>" + rip +
                                          "</JobFileFullPath></JobInformation></JobInformation_Array>");
            // Captures the path by value, because the local string is gone by the time the test
            // calls this.
            c.prepare = [rip] { File_Write(rip, "x"); };
            return c;
        }(),
    };
}

// Adds nothing to its base; it gives the suite its own name.
class SettingsElements : public belcastertest::CFreshStoreTest
{
};
} // namespace

// For each class this makes a complete file, lists its elements, and then writes and reads the
// file once for each path with that element cut out. The result of each read is held against the
// optional list in both directions. A failed ASSERT ends the whole test, so the classes further
// down the table are then not tried; a failed EXPECT lets the loop go on.
TEST_F(SettingsElements, EachMissingElementFailsTheReadUnlessListedOptional)
{
    for (const SGuardClass& c : Classes_Get())
    {
        // The messages below mostly give only element paths, so the trace adds the file name to
        // each failure of this round.
        SCOPED_TRACE(c.fileName);
        // The order matters: the reset comes first, then prepare adds the files the class depends
        // on, then the fixture is written, and only then does save read it all.
        SettingsFolder_Reset();
        c.prepare();
        const fs::path file = SettingsFolder() / c.fileName;
        // The += operator appends to the file name without a separator, giving
        // "AxisParam.xml.unreadable". It works on a temporary copy, so file keeps its own name.
        const fs::path kept = fs::path(file) += ".unreadable";
        if (!c.fixture.empty())
            File_Write(file, SettingsXml(c.fixture));
        ASSERT_TRUE(c.save()) << "the valid file cannot be made";
        // Save can succeed and still leave a kept copy if the read sets the file aside but reports
        // success. This catches a fixture that would otherwise be replaced by other values without
        // notice.
        ASSERT_FALSE(fs::exists(kept)) << "the fixture does not read cleanly";
        pt::ptree document;
        std::istringstream in(File_Read(file));
        pt::read_xml(in, document);
        // A copy that stays unchanged through the loop, as every cut starts from it. If the saved
        // file lacks the root element, get_child throws and the test fails here.
        const pt::ptree root = document.get_child(Root);
        std::vector<SElement> elements;
        std::vector<size_t> at;
        Elements_Collect(root, at, "", elements);

        // Runs parallel to the optional list: entry i tells whether pattern i has matched at least
        // one element of this file.
        std::vector<bool> patternUsed(c.optional.size(), false);
        // The two strings collect paths instead of failing at once, so that one run shows all
        // wrong elements of a class together.
        std::string wronglyRequired;
        std::string wronglyOptional;
        // One removal per path: the same element of a later list entry is read by the same code.
        std::set<std::string> tried;
        for (const SElement& e : elements)
        {
            // The insert reports false for a path already seen. The four Line elements in the
            // Epson waveform fixture share one path, so only the first of them is cut.
            if (!tried.insert(e.path).second)
                continue;
            bool listed = false;
            // Goes through all patterns even after a match. Two patterns may cover the same
            // element, and stopping at the first would leave the second marked as unused and fail
            // the check at the end.
            for (size_t i = 0; i < c.optional.size(); ++i)
            {
                if (Pattern_Matches(c.optional[i], e.path))
                    listed = patternUsed[i] = true;
            }
            // A new copy each time keeps the cuts from adding up; each file read lacks exactly one
            // element with what lies below it.
            pt::ptree cut = root;
            Element_Remove(cut, e.at);
            File_Write(file, Xml_Write(cut));
            // The kept copy from the previous cut has to go first, or this element would look
            // required whatever the read does. If there is none, remove just returns false.
            fs::remove(kept);
            const bool read = c.load();
            // An element counts as optional only if the read succeeds and the file is not set
            // aside. A read that returns true but keeps the file as unreadable therefore counts as
            // a failed one.
            const bool optional = read && !fs::exists(kept);
            // A failed read must leave the kept copy behind. If it does not, that is reported by
            // itself, and the element still counts as required in the comparison below.
            if (!read && !fs::exists(kept))
                ADD_FAILURE() << "without " << e.path << " the read fails but the file is not kept";
            if (optional && !listed)
                wronglyOptional += " " + e.path;
            if (!optional && listed)
                wronglyRequired += " " + e.path;
        }
        // Comparing with an empty string makes the failure message print the collected paths.
        EXPECT_EQ(wronglyOptional, "") << "read without these, but not on the optional list";
        EXPECT_EQ(wronglyRequired, "") << "on the optional list, but the read fails without these";
        // Finds list entries that matched nothing, such as a misspelt name, or an element inside a
        // list for which the fixture has no entry. Without this check such a pattern would pass
        // unnoticed, because no removal ever tests it.
        for (size_t i = 0; i < c.optional.size(); ++i)
            EXPECT_TRUE(patternUsed[i]) << c.optional[i] << " names no element of the valid file";
    }
}

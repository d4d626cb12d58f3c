// The initial-parameter file: export gathers the machine's axis, sensor and simulated-print settings,
// import puts each value back into the field it came from, and an import the machine cannot take
// (a path where nothing exists, a value that does not convert or that the store refuses, a settings
// file that cannot be written) leaves every settings file and object as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_SensorConfig.h"
#include "ELocationType_X.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Serialize_InitParam.h"
#include "SettingsTestSupport.h"

namespace initparamtest
{
namespace fs = std::filesystem;
namespace pt = boost::property_tree;
using namespace settingstest;

// Xml_Read descends through this element and Xml_Write wraps its tree in it, so the keys used by
// the tests start one level below, as in "SInitParam_Motor_Y.speed".
const char* const InitParam_Root = "CustomSerializeNode";
// StoreFiles_Read keys its result by these names, so the order here does not affect a comparison.
const char* const InitParam_StoreFiles[] = {"AxisParam.xml", "MotorParam.xml", "BasicConfig.xml", "SensorConfig.xml"};

// Every record of the store that the file mirrors, whole.
struct SStoreState
{
    SAxisCommon_X x;
    SAxisCommon_Y y;
    SAxisCommon_Z z;
    SAxisCommon_Tray tray;
    SAxisCommon_Wiper wiper;
    SAxisCommon_Y2 y2;
    SSimulatePrintParam simulatePrint;
    SMotorOriginType origin;
    std::map<EMotorParamType, SMotorParam> profiles;
    CPWCParam_Ready ready;
    SInitParam_Sensor sensor;
    // Compares member by member, so a new field inside a record is covered by that record's own
    // equality, while a whole new record must be added to the members, to Get and to Set. A NaN in
    // any float makes a state unequal even to its own copy; infinity compares equal to itself.
    bool operator==(const SStoreState&) const = default;

    // Copies what the store's objects hold in memory, not what the files hold. To check the files,
    // a test calls Store_Reload first and then takes a new state.
    static SStoreState Get()
    {
        const CSerialize_AxisParam& axis = GC_Helper::AxisParam();
        SStoreState state;
        state.x = axis.AxisCommon_x();
        state.y = axis.AxisCommon_y();
        state.z = axis.AxisCommon_z();
        state.tray = axis.AxisCommon_tray();
        state.wiper = axis.AxisCommon_wiper();
        state.y2 = axis.AxisCommon_y2();
        state.simulatePrint = axis.simulatePrintParam();
        state.origin = GC_Helper::MotorParam().MotorOriginType();
        state.profiles = GC_Helper::MotorParam().MotorParam_list();
        state.ready = GC_Helper::BasicConfig().pwcParam_Ready();
        state.sensor = GC_Helper::SensorConfig().initParam_Sensor();
        return state;
    }
    // Passes false to every setter and leaves the writing to Machine_Store, which serializes the
    // four objects afterwards. Tests that spoil one setting use the same form and count on a
    // reload to bring the filed value back.
    void Set() const
    {
        CSerialize_AxisParam& axis = GC_Helper::AxisParam();
        axis.AxisCommon_x_Set(x, false);
        axis.AxisCommon_y_Set(y, false);
        axis.AxisCommon_z_Set(z, false);
        axis.AxisCommon_tray_Set(tray, false);
        axis.AxisCommon_wiper_Set(wiper, false);
        axis.AxisCommon_y2_Set(y2, false);
        axis.simulatePrintParam_Set(simulatePrint, false);
        GC_Helper::MotorParam().MotorOriginType_Set(origin, false);
        GC_Helper::MotorParam().MotorParam_list_Set(profiles, false);
        GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false);
        GC_Helper::SensorConfig().initParam_Sensor_Set(sensor, false);
    }
};

// A machine whose every mirrored value differs from its default and from every other value, with
// settings beside them that the file does not carry.
SStoreState Machine_Sample()
{
    SStoreState m;
    m.x.motor_exist = false;
    m.x.originSensor_enable = true;
    // The pulse values count up from 301 across all the records, so a number that turns up in the
    // wrong field also tells where it came from.
    m.x.reboundDis_pulse = 301;
    m.x.xOriginSensorPos = 302;
    m.x.xRasterPos = -303;
    m.x.xRasterDir = 304;
    m.x.Origin_mm = 12.5f;
    m.y.motor_exist = false;
    m.y.originSensor_enable = true;
    m.y.reboundDis_pulse = 305;
    // Not carried by the file: after an import into another machine this must still be that
    // machine's own value, not 777. The same holds for zAutoHeight, trayFault, the X_Origin
    // profile and the tray target of m_spitOpen.
    m.y.yLimitPos_mm = 777.0f;
    m.z.zEnable = true;
    m.z.originSensor_enable = true;
    // The store keeps these two as floats and the file as whole numbers. The fractions are chosen
    // to tell truncation from rounding: 306.75 must become 306, not 307, and -3.9 must become -3,
    // not -4.
    m.z.initRiseUp_pulse = 306.75f;
    m.z.initGoDown_pulse = -3.9f;
    m.z.zAutoHeight = true;
    m.tray.motor_exist = true;
    m.tray.originSensor_enable = true;
    m.tray.initRiseUp_pulse = 307;
    m.tray.liftCheck = true;
    m.tray.liftDistance_pulse = 308;
    m.tray.trayFault = true;
    m.wiper.motor_exist = true;
    m.wiper.originSensor_enable = true;
    m.y2.motor_exist = true;
    m.y2.originSensor_enable = true;
    m.simulatePrint.x_startMovePos_mm = 10.5f;
    m.simulatePrint.x_moveDis_mm = 250.25f;
    m.simulatePrint.y_moveDis_mm = -30.75f;
    // A location type runs from 0 to 2, so these cannot all differ; after the X entry, 1 and 2
    // alternate to keep neighbouring axes apart.
    m.origin = {ELocationType_X::Right, 1, 2, 1, 2, 1};
    // Every speed is unique, and the X_Origin profile stands beside X_Limit with other numbers,
    // which shows up an import that writes the X speed into the wrong one of the two.
    m.profiles = {
        {EMotorParamType::X_Origin, {EMotorId(1), 20000, 1000, 0, 300}},
        {EMotorParamType::X_Limit, {EMotorId(1), 15005, 505, 55, 105}},
        {EMotorParamType::Y_Init, {EMotorId(2), 15010, 510, 60, 110}},
        {EMotorParamType::Tray_Init, {EMotorId(3), 15014, 514, 64, 114}},
        {EMotorParamType::Z_Init, {EMotorId(4), 15017, 517, 67, 117}},
        {EMotorParamType::Wiper_Init, {EMotorId(5), 15019, 519, 69, 119}},
        {EMotorParamType::Y2_Init, {EMotorId(6), 15021, 521, 71, 121}},
    };
    m.ready.m_spitClose.m_tray.m_targetPos_pulse = 309;
    m.ready.m_spitOpen.m_tray.m_targetPos_pulse = 310;
    m.sensor.polarity_headMotorSensor_left.polarity = ESensorTriggerType::High;
    m.sensor.polarity_headMotorSensor_right.polarity = ESensorTriggerType::Low;
    m.sensor.polarity_mainMotorSensor_left.polarity = ESensorTriggerType::High;
    m.sensor.polarity_mainMotorSensor_right.polarity = ESensorTriggerType::None;
    m.sensor.polarity_mainMSensor.polarity = ESensorTriggerType::Low;
    m.sensor.polarity_wasteInkSensor.polarity = ESensorTriggerType::High;
    return m;
}

// The store's defaults with a profile of every type the import reads (and one it does not).
SStoreState Machine_Fresh()
{
    SStoreState m;
    // The records have to exist beforehand, because an import fills in fields of a stored profile
    // and refuses a machine that lacks one. The numbers differ from those in Machine_Sample, so a
    // field that was not imported is visible.
    for (const auto type : {EMotorParamType::X_Origin, EMotorParamType::X_Limit, EMotorParamType::Y_Init,
                            EMotorParamType::Tray_Init, EMotorParamType::Z_Init, EMotorParamType::Wiper_Init,
                            EMotorParamType::Y2_Init})
        m.profiles[type] = {CMotorParamHelper::MotorParamType_2_MotorId(type), 900, 90, 9, 0};
    return m;
}

// Takes the whole text of each file, so two results are equal only if none of the four files
// changed in any character, layout included.
std::map<std::string, std::string> StoreFiles_Read()
{
    std::map<std::string, std::string> files;
    for (const char* name : InitParam_StoreFiles)
        files[name] = File_Read(SettingsFolder() / name);
    return files;
}

// Throws when the text is not XML or the root element is absent, which ends the test as a failure.
// Whitespace is not trimmed, so the indentation stays in the tree as element text, though never as
// a child node.
pt::ptree Xml_Read(const fs::path& path)
{
    pt::ptree document;
    std::istringstream in(File_Read(path));
    pt::read_xml(in, document);
    return document.get_child(InitParam_Root);
}

// The encoding name goes only into the XML declaration; write_xml converts no text. That holds as
// long as the edited values are plain ASCII, as they are in these tests.
void Xml_Write(const fs::path& path, const pt::ptree& root)
{
    pt::ptree document;
    document.add_child(InitParam_Root, root);
    std::ostringstream out;
    pt::write_xml(out, document, pt::xml_writer_make_settings<std::string>(' ', 2, "GB2312"));
    File_Write(path, out.str());
}

// A record's value in a written file ("SInitParam_Motor_Z.initGoDown_pulse").
std::string Xml_Value(const fs::path& path, const std::string& key)
{
    // The key is a dotted path below the root element. A missing element throws instead of giving
    // an empty string.
    return Xml_Read(path).get<std::string>(key);
}

// Starts each test with the sample machine in memory and on disk, and offers the two halves of a
// transfer: Export gathers and writes, Import reads and applies.
class InitParamFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the folder is reset before the reload so that nothing from an earlier
        // test is read back, and the sample is stored last so that the reload cannot discard it.
        // The machine index is set to 0 because index 17 changes what an export contains.
        SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        Fendrake::CommonBasic().MachineIndex_Set(0);
        Machine_Store(Machine_Sample());
        fs::create_directories(m_stick);
    }
    void TearDown() override
    {
        // One test sets the index to 17, and the index lives outside the fixture, so it is put
        // back here for whatever runs next.
        Fendrake::CommonBasic().MachineIndex_Set(0);
        GC_Helper::Store_Reload();
    }

    // The machine in the store and in its four files.
    static void Machine_Store(const SStoreState& machine)
    {
        // The objects are filled first, since Serialize writes what they hold. A failing ASSERT
        // leaves only this helper, not the calling test, and the remaining files are then not
        // written.
        machine.Set();
        ASSERT_TRUE(GC_Helper::AxisParam().Serialize());
        ASSERT_TRUE(GC_Helper::MotorParam().Serialize());
        ASSERT_TRUE(GC_Helper::BasicConfig().Serialize());
        ASSERT_TRUE(GC_Helper::SensorConfig().Serialize());
    }

    // Uses EXPECT because a fatal ASSERT is allowed only in a function returning void. The path is
    // therefore returned even after a failed export, with the failure already recorded.
    std::wstring Export(const std::string& name = "InitParam.xml") const
    {
        Serialize_InitParam file;
        EXPECT_TRUE(file.File_2_Local());
        const std::wstring path = FileHelper::wide_path_get(m_stick / name);
        EXPECT_TRUE(file.Serialize(path));
        return path;
    }

    // Local_2_File runs only if the file was read. Without that short circuit, a failed read would
    // go on to apply whatever the object holds at that moment.
    static bool Import(const std::wstring& path)
    {
        Serialize_InitParam file;
        return file.Deserialize(path) && file.Local_2_File();
    }

    // The exported file with one key replaced (or removed when text is null).
    std::wstring Export_Edited(const std::string& key, const char* text) const
    {
        const std::wstring path = Export();
        pt::ptree root = Xml_Read(FileHelper::fs_path(path));
        // put follows a dotted path, but erase with a key removes only direct children of that
        // name. A null text thus works for a whole node such as "SInitParam_Motor_Tray"; for
        // "SInitParam_Motor_Tray.speed" it would silently remove nothing.
        if (text)
            root.put(key, text);
        else
            root.erase(key);
        Xml_Write(FileHelper::fs_path(path), root);
        return path;
    }

    // Stands for the removable medium that the parameter file travels on. The missing-file test
    // relies on no test here writing a Missing.xml into it.
    const fs::path m_stick = StartFolder() / "stick";
};

// Exporting and importing on the same machine must be neutral apart from the truncation of Z rise
// and Z descent. Comparing their text, not a parsed number, also shows that no decimal point is
// written.
TEST_F(InitParamFile, UnchangedMachineRoundTripLosesOnlyTheZFractions)
{
    const SStoreState before = SStoreState::Get();
    const std::wstring path = Export();
    EXPECT_EQ(Xml_Value(FileHelper::fs_path(path), "SInitParam_Motor_Z.initRiseUp_pulse"), "306");
    EXPECT_EQ(Xml_Value(FileHelper::fs_path(path), "SInitParam_Motor_Z.initGoDown_pulse"), "-3");

    ASSERT_TRUE(Import(path));

    SStoreState expected = before;
    expected.z.initRiseUp_pulse = 306.0f;
    expected.z.initGoDown_pulse = -3.0f;
    EXPECT_TRUE(SStoreState::Get() == expected);
    // The comparison above looked at memory only. The reload replaces the objects with what the
    // files hold, so the second comparison proves that the import was also written out.
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_TRUE(SStoreState::Get() == expected) << "the files hold what the objects hold";
}

// Every value is distinct, so a value landing in a neighbour's field shows; what the file does not
// carry keeps the importing machine's values.
TEST_F(InitParamFile, ImportPutsEveryValueIntoTheFieldItCameFrom)
{
    // The export has to come first, while the store still holds the sample. Afterwards the store
    // is emptied and refilled as a different machine, which makes this a transfer between two
    // machines.
    const std::wstring path = Export();
    EXPECT_EQ(Xml_Value(FileHelper::fs_path(path), "SInitParam_Motor_Tray.liftDistance_pulse"), "308");
    SettingsFolder_Reset();
    GC_Helper::Store_Reload();
    Machine_Store(Machine_Fresh());

    ASSERT_TRUE(Import(path));

    const SStoreState sample = Machine_Sample();
    // Starts from the importing machine and copies over just the mirrored fields. Anything without
    // a line below is thereby expected to stay as it was, so a field newly added to the file needs
    // a line here too.
    SStoreState expected = Machine_Fresh();
    expected.x.motor_exist = sample.x.motor_exist;
    expected.x.originSensor_enable = sample.x.originSensor_enable;
    expected.x.reboundDis_pulse = sample.x.reboundDis_pulse;
    expected.x.xOriginSensorPos = sample.x.xOriginSensorPos;
    expected.x.xRasterPos = sample.x.xRasterPos;
    expected.x.xRasterDir = sample.x.xRasterDir;
    expected.y.motor_exist = sample.y.motor_exist;
    expected.y.originSensor_enable = sample.y.originSensor_enable;
    expected.y.reboundDis_pulse = sample.y.reboundDis_pulse;
    expected.z.zEnable = sample.z.zEnable;
    expected.z.originSensor_enable = sample.z.originSensor_enable;
    expected.z.initRiseUp_pulse = 306.0f;
    expected.z.initGoDown_pulse = -3.0f;
    expected.tray.motor_exist = sample.tray.motor_exist;
    expected.tray.originSensor_enable = sample.tray.originSensor_enable;
    expected.tray.initRiseUp_pulse = sample.tray.initRiseUp_pulse;
    expected.tray.liftCheck = sample.tray.liftCheck;
    expected.tray.liftDistance_pulse = sample.tray.liftDistance_pulse;
    expected.wiper = sample.wiper;
    expected.y2 = sample.y2;
    expected.simulatePrint = sample.simulatePrint;
    expected.origin = sample.origin;
    // X_Origin is left out on purpose: its speed must remain 900 and not become 20000. Of the
    // other profiles only these two fields travel; Y_Init, for example, goes from 900 to 15010 in
    // maxFreq while its motor id stays the importing machine's.
    for (const auto type : {EMotorParamType::X_Limit, EMotorParamType::Y_Init, EMotorParamType::Tray_Init,
                            EMotorParamType::Z_Init, EMotorParamType::Wiper_Init, EMotorParamType::Y2_Init})
    {
        expected.profiles[type].maxFreq = sample.profiles.at(type).maxFreq;
        expected.profiles[type].accTime_ms = sample.profiles.at(type).accTime_ms;
    }
    expected.ready.m_spitClose.m_tray.m_targetPos_pulse = sample.ready.m_spitClose.m_tray.m_targetPos_pulse;
    expected.sensor = sample.sensor;
    const SStoreState after = SStoreState::Get();
    // Comparing single records first shows which one is wrong, since a state comparison reports
    // only true or false. The last line covers the records not listed singly.
    EXPECT_TRUE(after.x == expected.x);
    EXPECT_TRUE(after.y == expected.y);
    EXPECT_TRUE(after.z == expected.z);
    EXPECT_TRUE(after.tray == expected.tray);
    EXPECT_EQ(after.tray.liftDistance_pulse, 308);
    EXPECT_TRUE(after.profiles == expected.profiles);
    EXPECT_TRUE(after == expected);
}

TEST_F(InitParamFile, MachineIndex17ExportsItsYOriginSensorsAndZMotorOff)
{
    // The sample has all five of the flags checked below switched on, so a false in the file can
    // only come from the machine index, not from the stored settings.
    Fendrake::CommonBasic().MachineIndex_Set(17);
    const fs::path path = FileHelper::fs_path(Export());
    const pt::ptree root = Xml_Read(path);
    EXPECT_FALSE(root.get<bool>("SInitParam_Motor_Y.originSensorEnable"));
    EXPECT_FALSE(root.get<bool>("SInitParam_Motor_Y2.originSensorEnable"));
    EXPECT_FALSE(root.get<bool>("SInitParam_Motor_Z.motor_exist"));
    EXPECT_TRUE(root.get<bool>("SInitParam_Motor_X.originSensorEnable")) << "only those three";
    EXPECT_TRUE(root.get<bool>("SInitParam_Motor_Z.originSensorEnable"));

    // Importing the file on the same machine carries the forced values into the store, where the
    // three flags were on in the sample; the Z origin sensor stays on.
    ASSERT_TRUE(Import(FileHelper::wide_path_get(path)));

    const CSerialize_AxisParam& axis = GC_Helper::AxisParam();
    EXPECT_FALSE(axis.AxisCommon_y().originSensor_enable);
    EXPECT_FALSE(axis.AxisCommon_y2().originSensor_enable);
    EXPECT_FALSE(axis.AxisCommon_z().zEnable);
    EXPECT_TRUE(axis.AxisCommon_z().originSensor_enable);
}

TEST_F(InitParamFile, WrittenNodesStandInTheirOrder)
{
    // A property tree keeps its children in document order, so collecting the names gives the
    // order in which they were written.
    const pt::ptree root = Xml_Read(FileHelper::fs_path(Export()));
    std::vector<std::string> nodes;
    for (const auto& [name, child] : root)
        nodes.push_back(name);
    EXPECT_EQ(nodes, (std::vector<std::string>{"SInitParam_Motor_X", "SInitParam_Motor_Y", "SInitParam_Motor_Z",
                                               "SInitParam_Motor_Wiper", "SInitParam_Motor_Tray", "SInitParam_Motor_Y2",
                                               "SInitParam_Sensor", "SInitParam_Other", "SSimulatePrintParam"}));
    std::vector<std::string> sensors;
    for (const auto& [name, entry] : root.get_child("SInitParam_Sensor"))
    {
        sensors.push_back(name);
        // Guards the next line, because front() on an entry without children is undefined
        // behaviour. polarity has to be the first child of each sensor.
        ASSERT_FALSE(entry.empty());
        EXPECT_EQ(entry.front().first, "polarity");
    }
    EXPECT_EQ(sensors, (std::vector<std::string>{"polarity_headMotorSensor_left", "polarity_headMotorSensor_right",
                                                 "polarity_mainMotorSensor_left", "polarity_mainMotorSensor_right",
                                                 "polarity_mainMSensor", "polarity_wasteInkSensor"}));
}

TEST_F(InitParamFile, NodesInAnotherOrderReadTheSame)
{
    const std::wstring path = Export();
    const std::wstring reversed = FileHelper::wide_path_get(m_stick / "Reversed.xml");
    pt::ptree root = Xml_Read(FileHelper::fs_path(path));
    // Reverses only the top-level nodes; the elements inside each node keep their order.
    root.reverse();
    Xml_Write(FileHelper::fs_path(reversed), root);
    Serialize_InitParam inOrder;
    Serialize_InitParam otherOrder;
    ASSERT_TRUE(inOrder.Deserialize(path));
    ASSERT_TRUE(otherOrder.Deserialize(reversed));
    // The edited file is not compared directly, since its layout may differ from an export.
    // Writing the object out again gives the fixed order and layout, so equal text means that
    // equal values were read, whatever the order of the nodes.
    const std::wstring again = FileHelper::wide_path_get(m_stick / "Again.xml");
    ASSERT_TRUE(otherOrder.Serialize(again));
    EXPECT_EQ(File_Read(FileHelper::fs_path(again)), File_Read(FileHelper::fs_path(path)));
}

TEST_F(InitParamFile, FileWithoutTheTrayNodeAppliesTheTrayDefaults)
{
    const std::wstring path = Export_Edited("SInitParam_Motor_Tray", nullptr);
    // Everything outside the tray is expected to pass through unchanged, with the two Z values
    // truncated as in any import.
    SStoreState expected = SStoreState::Get();
    expected.z.initRiseUp_pulse = 306.0f;
    expected.z.initGoDown_pulse = -3.0f;
    // Takes the expected values from the record itself, so the test follows a changed default. An
    // absent node resets the tray: its lift distance, for instance, does not stay at the stored
    // 308.
    const SInitParam_Motor_Tray defaults;
    expected.tray.motor_exist = defaults.motor_exist;
    expected.tray.originSensor_enable = defaults.originSensorEnable;
    expected.tray.initRiseUp_pulse = defaults.initRiseUp_pulse;
    expected.tray.liftCheck = defaults.liftCheck;
    expected.tray.liftDistance_pulse = defaults.liftDistance_pulse;
    // The single tray node feeds four places in the store: the tray axis, the origin types, the
    // Tray_Init profile and the spit-close target. In the profile, speed goes to maxFreq and
    // accDistance_pulse to accTime_ms.
    expected.origin.Tray = defaults.origin_position;
    expected.profiles[EMotorParamType::Tray_Init].maxFreq = defaults.speed;
    expected.profiles[EMotorParamType::Tray_Init].accTime_ms = defaults.accDistance_pulse;
    expected.ready.m_spitClose.m_tray.m_targetPos_pulse = defaults.spitClose_targetPos_pulse;

    ASSERT_TRUE(Import(path));

    EXPECT_TRUE(SStoreState::Get() == expected);
}

TEST_F(InitParamFile, ValueThatDoesNotConvertIsRefusedNamingItsElement)
{
    const std::wstring path = Export_Edited("SInitParam_Motor_Y.speed", "fast");
    // Read after the export and the edit, so the comparison at the end covers the import alone.
    const auto files = StoreFiles_Read();
    const CErrorLogMark mark;

    EXPECT_FALSE(Import(path));

    EXPECT_TRUE(mark.Has("element SInitParam_Motor_Y.speed: \"fast\" does not convert")) << mark.Text();
    EXPECT_EQ(StoreFiles_Read(), files);
}

// Gathering stops at the axis it cannot read; the axes before it are gathered.
TEST_F(InitParamFile, GatheringStopsAtAnAxisItCannotRead)
{
    struct SCase
    {
        const char* what;
        // Changes the store's objects only; the files keep the sample, and the reload at the start
        // of the next case undoes the change.
        std::function<void()> spoil;
        const char* logged;
    };
    // The inner function captures both numbers by value because it runs after this call has
    // returned; references would dangle. It starts from the stored Z record so that nothing else
    // on the axis changes.
    const auto zRise = [](float rise, float down) {
        return [rise, down] {
            SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
            z.initRiseUp_pulse = rise;
            z.initGoDown_pulse = down;
            GC_Helper::AxisParam().AxisCommon_z_Set(z, false);
        };
    };
    // The limits are those of a 32-bit int, about 2.1e9 either way, which 1e10 and -3e9 exceed.
    // Converting such a float, a NaN or an infinity to int is undefined in C++, so it must be
    // caught before the conversion. The other value is 0 in each case, leaving one possible cause.
    const SCase cases[] = {
        {"no Z profile",
         [] {
             auto profiles = GC_Helper::MotorParam().MotorParam_list();
             profiles.erase(EMotorParamType::Z_Init);
             GC_Helper::MotorParam().MotorParam_list_Set(profiles, false);
         },
         "SInitParam_Motor_Z: motor parameter record 17 is not stored"},
        {"Z rise beyond int", zRise(1e10f, 0.0f), "Z rise at initialisation"},
        {"Z descent below int", zRise(0.0f, -3e9f), "Z descent at initialisation"},
        {"Z descent not a number", zRise(0.0f, std::numeric_limits<float>::quiet_NaN()), "Z descent at initialisation"},
        {"Z rise infinite", zRise(std::numeric_limits<float>::infinity(), 0.0f), "Z rise at initialisation"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        GC_Helper::Store_Reload();
        c.spoil();
        const CErrorLogMark mark;
        Serialize_InitParam file;

        EXPECT_FALSE(file.File_2_Local());

        EXPECT_TRUE(mark.Has(c.logged)) << mark.Text();
        EXPECT_TRUE(mark.Has("failure: gathering stopped at the Z axis")) << mark.Text();
        // A partly gathered object can still be written, which makes its contents visible. X and Y
        // carry the sample's values, 301 and 15010, while Z and the tray still have their
        // defaults, even where only one Z value was bad.
        const fs::path path = m_stick / "Partial.xml";
        ASSERT_TRUE(file.Serialize(FileHelper::wide_path_get(path)));
        const pt::ptree root = Xml_Read(path);
        EXPECT_EQ(root.get<int>("SInitParam_Motor_X.reboundDis_pulse"), 301);
        EXPECT_EQ(root.get<int>("SInitParam_Motor_Y.speed"), 15010);
        EXPECT_EQ(root.get<int>("SInitParam_Motor_Z.speed"), InitParam_DefaultSpeed) << "Z is not gathered";
        EXPECT_FALSE(root.get<bool>("SInitParam_Motor_Tray.motor_exist")) << "nor anything after it";
    }
}

// Each refusal names its record and field, stores nothing and writes no file.
TEST_F(InitParamFile, ImportsTheMachineRefusesStoreNothing)
{
    struct SCase
    {
        const char* what;
        std::function<void(Serialize_InitParam&)> prepare; // fills the object to apply
        const char* logged;
    };
    // Export_Edited runs when the case is prepared, not when the table is built, so it starts from
    // the freshly stored sample. The captured pointers refer to string literals and stay valid.
    const auto edited = [this](const char* key, const char* text) {
        return [this, key, text](Serialize_InitParam& file) { ASSERT_TRUE(file.Deserialize(Export_Edited(key, text))); };
    };
    // Most values lie right next to a limit: a speed must be above 0, so 0 is refused, whereas an
    // acceleration of 0 is allowed and -1 is the first one refused. Location types end at 2, hence
    // 3 and -1.
    const SCase cases[] = {
        {"Y speed 0", edited("SInitParam_Motor_Y.speed", "0"), "SInitParam_Motor_Y.speed = 0: not above 0"},
        {"Y2 speed below 0", edited("SInitParam_Motor_Y2.speed", "-5"), "SInitParam_Motor_Y2.speed = -5: not above 0"},
        {"X acceleration below 0", edited("SInitParam_Motor_X.accDistance_pulse", "-1"),
         "SInitParam_Motor_X.accDistance_pulse = -1: below 0"},
        {"polarity 7", edited("SInitParam_Sensor.polarity_mainMSensor.polarity", "7"),
         "SInitParam_Sensor.polarity_mainMSensor.polarity = 7: not a trigger type (0-2)"},
        {"tray origin 3", edited("SInitParam_Motor_Tray.origin_position", "3"),
         "SInitParam_Motor_Tray.origin_position = 3: not a location type (0-2)"},
        {"X origin below 0", edited("SInitParam_Motor_X.origin_position", "-1"),
         "SInitParam_Motor_X.origin_position = -1: not a location type (0-2)"},
        {"store without record 17",
         [this](Serialize_InitParam& file) {
             // The file has to be exported and read while record 17 still exists, because
             // gathering would fail without it. Only then is the record removed, so the refusal
             // comes from applying.
             ASSERT_TRUE(file.Deserialize(Export()));
             SStoreState machine = SStoreState::Get();
             machine.profiles.erase(EMotorParamType::Z_Init);
             Machine_Store(machine);
         },
         "SInitParam_Motor_Z: motor parameter record 17 is not stored"},
        // Not finite cannot come from a file (such a text does not convert): it is gathered.
        {"simulated print not finite",
         [](Serialize_InitParam& file) {
             // Infinity and not NaN, because the state comparison at the end of the loop needs a
             // value that equals itself.
             SSimulatePrintParam simulate = GC_Helper::AxisParam().simulatePrintParam();
             simulate.y_moveDis_mm = std::numeric_limits<float>::infinity();
             GC_Helper::AxisParam().simulatePrintParam_Set(simulate, false);
             ASSERT_TRUE(file.File_2_Local());
         },
         "SSimulatePrintParam.y_moveDis_mm = inf: not finite"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case begins from the complete sample, as some of them change the store while
        // preparing.
        SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        Machine_Store(Machine_Sample());
        Serialize_InitParam file;
        c.prepare(file);
        // Taken after prepare, because the case itself may have removed a profile or stored an
        // infinity; only what Local_2_File changes counts.
        const auto files = StoreFiles_Read();
        const SStoreState before = SStoreState::Get();
        const CErrorLogMark mark;

        EXPECT_FALSE(file.Local_2_File());

        EXPECT_TRUE(mark.Has(std::string("failure: ") + c.logged)) << mark.Text();
        EXPECT_TRUE(mark.Has("failure: the initial parameters are refused; nothing is stored")) << mark.Text();
        EXPECT_EQ(StoreFiles_Read(), files);
        EXPECT_TRUE(SStoreState::Get() == before);
    }
}

// The third settings file to be written cannot be replaced (a folder of its name, which stops a rename
// as root too): the two written before it are written back, and every object is put back.
TEST_F(InitParamFile, FailedWritePutsEveryFileAndObjectBack)
{
    Serialize_InitParam file;
    // 999 replaces the sample's 301, so there is a real change to undo. The file is exported
    // before the settings folder is tampered with.
    ASSERT_TRUE(file.Deserialize(Export_Edited("SInitParam_Motor_X.reboundDis_pulse", "999")));
    const auto files = StoreFiles_Read();
    const SStoreState before = SStoreState::Get();
    const fs::path basic = SettingsFolder() / "BasicConfig.xml";
    // The text of this file was saved in files just above, which allows it to be restored at the
    // end of the test.
    fs::remove(basic);
    fs::create_directory(basic);
    const CErrorLogMark mark;

    EXPECT_FALSE(file.Local_2_File());

    EXPECT_TRUE(mark.Has("failure: write " + basic.string())) << mark.Text();
    EXPECT_TRUE(SStoreState::Get() == before);
    EXPECT_TRUE(fs::is_directory(basic));
    for (const char* name : {"AxisParam.xml", "MotorParam.xml", "SensorConfig.xml"})
        EXPECT_EQ(File_Read(SettingsFolder() / name), files.at(name)) << name;
    // Removes the folder only if it is empty and throws otherwise, so a file left behind inside it
    // would fail the test.
    fs::remove(basic);
    File_Write(basic, files.at("BasicConfig.xml"));
    // Loading the files again shows that they match the objects that were put back.
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_TRUE(SStoreState::Get() == before);
}

// A typing slip or a removed stick: nothing is read, nothing applied; the object's own file may be
// absent.
TEST_F(InitParamFile, ImportFromAPathWhereNothingExistsAppliesNothing)
{
    const auto files = StoreFiles_Read();
    const SStoreState before = SStoreState::Get();
    const fs::path missing = m_stick / "Missing.xml";
    const CErrorLogMark mark;

    // Import passes an explicit path, for which absence is a failure. The call without a path at
    // the end of the test takes the object's own file and must succeed.
    EXPECT_FALSE(Import(FileHelper::wide_path_get(missing)));

    EXPECT_TRUE(mark.Has("failure: read initial-parameter file " + missing.string())) << mark.Text();
    EXPECT_EQ(StoreFiles_Read(), files);
    EXPECT_TRUE(SStoreState::Get() == before);
    Serialize_InitParam own;
    EXPECT_TRUE(own.Deserialize());
}

// A record's defaults are the store's defaults, and the import takes them.
TEST_F(InitParamFile, RecordDefaultsMirrorTheFreshStoreAndPassTheCheck)
{
    SettingsFolder_Reset();
    GC_Helper::Store_Reload();
    SStoreState fresh = Machine_Fresh();
    // Machine_Fresh gives its profiles 900 and other made-up numbers, so the two fields that the
    // file mirrors are set to the record's defaults before gathering.
    for (auto& [type, profile] : fresh.profiles)
    {
        profile.maxFreq = InitParam_DefaultSpeed;
        profile.accTime_ms = 0;
    }
    Machine_Store(fresh);
    Serialize_InitParam gathered;
    ASSERT_TRUE(gathered.File_2_Local());
    // Never filled from a file or the store. Comparing the two written files checks every exported
    // field at once, without listing them here.
    const Serialize_InitParam defaults;
    const fs::path gatheredPath = m_stick / "Gathered.xml";
    const fs::path defaultsPath = m_stick / "Defaults.xml";
    ASSERT_TRUE(gathered.Serialize(FileHelper::wide_path_get(gatheredPath)));
    ASSERT_TRUE(defaults.Serialize(FileHelper::wide_path_get(defaultsPath)));
    EXPECT_EQ(File_Read(gatheredPath), File_Read(defaultsPath));

    // An import fills a missing node with these defaults, so if they failed the check, any file
    // lacking that node would be refused.
    EXPECT_TRUE(defaults.Local_Check());
}
} // namespace initparamtest

// The Epson custom waveform file: what the editor saves reads back whole (the words it has no field
// for included), a name never reaches out of the custom waveform folder, and a damaged file changes
// nothing in the object.
#include <gtest/gtest.h>

#include <filesystem>

#include "FileHelper.h"
#include "Serialize_Waveform_Epson.h"
#include "SettingsTestSupport.h"

using namespace settingstest;

namespace
{
// The sample the round-trip and damage tests share. It builds the same value on each call, so a
// test can compare an object against a fresh call instead of keeping a copy. The helper returns a
// value, so it uses EXPECT; the ASSERT macros need a void function.
Serialize_Waveform_Epson WaveformEpsonTest_Full()
{
    Serialize_Waveform_Epson waveform;
    // The six values differ from one another, so two swapped fields show up in the comparison.
    // 0xFFFFFFFF does not fit a signed 32-bit number and has to come back unsigned.
    EXPECT_TRUE(waveform.WaveformCommon({23.75f, 50, 0x11223344u, 0xFFFFFFFFu, 7u, 0x1Au}, false));
    SWaveform_Segment odd = Serialize_Waveform_Epson::Segment_Default();
    odd.lines[Serialize_Waveform_Epson::Line_Wait] = {0, 0.125f, 99.5f};
    // The default segment goes in first, which leaves the altered one at index 1.
    EXPECT_TRUE(waveform.SegmentData_Add());
    EXPECT_TRUE(waveform.SegmentData_Add(odd));
    waveform.VecCh7Param() = {{0, 1}, {40, 20}};
    return waveform;
}

// Floats are compared exactly, with no tolerance, so the file's text has to give back the same
// float. The answer is only yes or no and does not tell which field differed.
bool WaveformEpsonTest_Same(const Serialize_Waveform_Epson& a, const Serialize_Waveform_Epson& b)
{
    const SWaveformCommon_Epson& x = a.WaveformCommon();
    const SWaveformCommon_Epson& y = b.WaveformCommon();
    if (x.standardVoltage != y.standardVoltage || x.samplingPeriod_ns != y.samplingPeriod_ns ||
        x.voltageOffset != y.voltageOffset || x.scale != y.scale || x.smallLoop != y.smallLoop ||
        x.command != y.command)
        return false;
    // Sizes come first because the loops below run to a's sizes and index b with the same numbers.
    if (a.VecWaveform_Segment().size() != b.VecWaveform_Segment().size() ||
        a.VecCh7Param().size() != b.VecCh7Param().size())
        return false;
    for (size_t i = 0; i < a.VecWaveform_Segment().size(); ++i)
        for (size_t l = 0; l < 4; ++l)
        {
            const SWaveform_Line& p = a.VecWaveform_Segment()[i].lines[l];
            const SWaveform_Line& q = b.VecWaveform_Segment()[i].lines[l];
            if (p.pointCount != q.pointCount || p.startLevel != q.startLevel || p.endLevel != q.endLevel)
                return false;
        }
    for (size_t i = 0; i < a.VecCh7Param().size(); ++i)
        if (a.VecCh7Param()[i].first != b.VecCh7Param()[i].first ||
            a.VecCh7Param()[i].count != b.VecCh7Param()[i].count)
            return false;
    return true;
}

// Resetting the folder before each test matters most where a test expects a file to be absent, or
// exactly one name in the list.
class WaveformEpsonFile : public ::testing::Test
{
protected:
    void SetUp() override { SettingsFolder_Reset(); }
};
} // namespace

TEST_F(WaveformEpsonFile, ASavedWaveformReadsBackWhole)
{
    std::filesystem::create_directories(SettingsFolder() / "CustomWaveform");
    std::wstring path;
    std::wstring text;
    ASSERT_TRUE(Serialize_Waveform_Epson::Custom_Waveform_Name_2_FullPath(L"Wave \u6ce2", path, text));
    EXPECT_EQ(FileHelper::fs_path(path), SettingsFolder() / "CustomWaveform" / FileHelper::fs_path(L"Wave \u6ce2.xml"));
    const Serialize_Waveform_Epson written = WaveformEpsonTest_Full();
    ASSERT_TRUE(written.Serialize(path));
    Serialize_Waveform_Epson read;
    ASSERT_TRUE(read.Deserialize(path));
    EXPECT_TRUE(WaveformEpsonTest_Same(read, written));
    std::vector<std::wstring> names;
    // The name comes back without the folder and the .xml that the path carries.
    ASSERT_TRUE(Serialize_Waveform_Epson::Custom_Waveform_Name_get(names, true));
    EXPECT_EQ(names, std::vector<std::wstring>{L"Wave \u6ce2"});

    // Empty lists are a waveform too.
    const Serialize_Waveform_Epson empty;
    ASSERT_TRUE(empty.Serialize(path));
    // The object is filled again before the read, so its two segments and two pairs must be gone
    // afterwards. A read that appended, or skipped empty lists, would leave them and fail the
    // comparison.
    read = WaveformEpsonTest_Full();
    ASSERT_TRUE(read.Deserialize(path));
    EXPECT_TRUE(WaveformEpsonTest_Same(read, empty));
}

TEST_F(WaveformEpsonFile, ANameThatIsNoPlainFileNameIsRefused)
{
    // The backslash is refused like the slash, even where the platform allows it in a file name.
    for (const std::wstring name : {L"", L".", L"..", L"../Settings", L"a/b", L"a\\b"})
    {
        // A marker value: a refused name must leave the path as the caller had it, while the text
        // receives a message.
        std::wstring path = L"kept";
        std::wstring text;
        const CErrorLogMark mark;
        EXPECT_FALSE(Serialize_Waveform_Epson::Custom_Waveform_Name_2_FullPath(name, path, text));
        EXPECT_EQ(path, L"kept");
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(mark.Has("failure"));
    }
}

TEST_F(WaveformEpsonFile, AMissingOrDamagedFileChangesNothing)
{
    const std::filesystem::path file = SettingsFolder() / "broken.xml";
    Serialize_Waveform_Epson waveform = WaveformEpsonTest_Full();
    // Nothing has been written yet, so this is the missing file; it has to run before the write
    // below.
    EXPECT_FALSE(waveform.Deserialize(file.wstring()));
    // The third line of a segment is missing: read after the common record and the first segment.
    File_Write(file,
               SettingsXml("<Common><standardVoltage>10</standardVoltage><samplingPeriod_ns>5</samplingPeriod_ns>"
                           "<voltageOffset>0</voltageOffset><scale>0</scale><smallLoop>0</smallLoop>"
                           "<command>0</command></Common><Segment_list><SWaveform_Segment>"
                           "<Line><pointCount>1</pointCount><startLevel>1</startLevel><endLevel>1</endLevel></Line>"
                           "<Line><pointCount>1</pointCount><startLevel>1</startLevel><endLevel>1</endLevel></Line>"
                           "</SWaveform_Segment></Segment_list><Ch7_list/>"));
    const CErrorLogMark mark;
    EXPECT_FALSE(waveform.Deserialize(file.wstring()));
    // Naming the third line shows that the read got past the common record and two lines before it
    // failed.
    EXPECT_TRUE(mark.Has("Rising")) << mark.Text();
    // The file's voltage of 10 and period of 5 differ from the sample's 23.75 and 50, so a read
    // that filled the object as it went would be caught here.
    EXPECT_TRUE(WaveformEpsonTest_Same(waveform, WaveformEpsonTest_Full()));
}

// Moves and removals name a segment of the list; anything else is refused and changes nothing.
TEST_F(WaveformEpsonFile, SegmentCommandsStayInsideTheList)
{
    Serialize_Waveform_Epson waveform;
    SWaveform_Segment second = Serialize_Waveform_Epson::Segment_Default();
    // The point count of 2 is the tag by which the checks below follow this segment through the
    // list.
    second.lines[0].pointCount = 2;
    ASSERT_TRUE(waveform.SegmentData_Add());
    ASSERT_TRUE(waveform.SegmentData_Add(second));
    // With two segments, 0 has nothing above it and 1 nothing below it; 2 is one past the end and
    // -1 lies before the start.
    EXPECT_FALSE(waveform.SegmentData_MoveUp(0));
    EXPECT_FALSE(waveform.SegmentData_MoveDown(1));
    EXPECT_FALSE(waveform.SegmentData_MoveUp(2));
    EXPECT_FALSE(waveform.SegmentData_MoveDown(-1));
    EXPECT_FALSE(waveform.SegmentData_RemoveAt(2));
    EXPECT_FALSE(waveform.SegmentData_RemoveAt(-1));
    EXPECT_EQ(waveform.VecWaveform_Segment()[1].lines[0].pointCount, 2);
    // The tagged segment goes from index 1 to 0, then back to 1; removing index 0 takes the
    // default one and leaves the tagged one alone.
    ASSERT_TRUE(waveform.SegmentData_MoveUp(1));
    EXPECT_EQ(waveform.VecWaveform_Segment()[0].lines[0].pointCount, 2);
    ASSERT_TRUE(waveform.SegmentData_MoveDown(0));
    EXPECT_EQ(waveform.VecWaveform_Segment()[1].lines[0].pointCount, 2);
    ASSERT_TRUE(waveform.SegmentData_RemoveAt(0));
    ASSERT_EQ(waveform.VecWaveform_Segment().size(), 1u);
    EXPECT_EQ(waveform.VecWaveform_Segment()[0].lines[0].pointCount, 2);
}

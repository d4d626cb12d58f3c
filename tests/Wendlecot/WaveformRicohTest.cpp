// The Ricoh waveform file: what the editor does not touch survives it, a missing file is no
// waveform set, and a file that does not read changes nothing in the object.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>

#include "Serialize_Waveform_Ricoh.h"
#include "SettingsTestSupport.h"

using namespace settingstest;
using Ricoh = Serialize_Waveform_Ricoh;

namespace
{
// Every field away from its default, the untouched ones included.
Ricoh RicohFile_Full()
{
    Ricoh waveform;
    // The head and channel indexes, 2 and 3, lie past the two-entry lists built below. The round
    // trip expects them back unchanged, so reading must not clamp them to the lists.
    waveform.commonData() = {.sample_period_ns = 37, .waveform_index = 1, .head_index = 2, .channel_index = 3};
    // A value such as 0.3f has no exact binary form, so the text needs enough digits to give back
    // the same float.
    waveform.curveParam() = {.voltage_min = -2.5f,
                             .voltage_max = 33.25f,
                             .voltage_decimals = 2,
                             .voltage_step = 0.125f,
                             .tick_min_px = 41,
                             .time_min_us = 0.75f,
                             .time_max_us = 17.125f,
                             .time_decimals = 3,
                             .time_step_us = 0.3f,
                             .reserved = 0xDEADBEEFu,
                             .color_background = 0xFF010203u,
                             .color_grid = 0xFE040506u,
                             .frame_width = 3,
                             .color_text = 0x00070809u,
                             .color_wave = 0xFF0A0B0Cu,
                             .wave_width = 4,
                             .color_mn = 0xFF0D0E0Fu,
                             .mn_width = 5,
                             .mn_row_spacing = 6,
                             .color_dot = 0xFF101112u,
                             .dot_radius = 7};
    // Built from the innermost level outwards, because each list takes a copy of the level below;
    // a later change to segment would not reach channel. Each list that holds one of these
    // structures also gets a default entry, so untouched entries and their order are covered too.
    Ricoh::SParam_Segment segment;
    segment.mn_word = 0xFFFF0005u;
    // The factors need up to nine significant digits, one of them being very small, and the counts
    // include the largest 32-bit value and a negative one.
    segment.dot_list = {{0.123456789f, 0}, {-0.5f, std::numeric_limits<int32_t>::max()}, {1e-7f, -3}};
    Ricoh::SParam_Channel channel;
    // The brackets, ampersand and quotes have to be escaped in XML, next to letters outside ASCII.
    channel.name = L"通道 <1> & \"a\"";
    channel.reserved = 0xFFFFFFFFu;
    channel.standardVoltage = 23.456f;
    // Also past the end, as the channel has two segments, and expected back as 7.
    channel.selected_segment = 7;
    channel.segment_list = {segment, Ricoh::SParam_Segment{}};
    Ricoh::SParam_Head head;
    head.name = L"喷头";
    // Too large for 32 bits, so a narrower type on the way would change it.
    head.reserved = -1234567890123LL;
    head.channel_list = {channel, Ricoh::SParam_Channel{}};
    Ricoh::SParam_Wave wave;
    wave.name = L"波形 W1";
    wave.head_list = {head, Ricoh::SParam_Head{}};
    waveform.wave_list() = {wave, Ricoh::SParam_Wave{}};
    return waveform;
}

class WaveformRicohFile : public ::testing::Test
{
protected:
    void SetUp() override { SettingsFolder_Reset(); }
};
} // namespace

TEST_F(WaveformRicohFile, AFreshObjectReadsBackEveryField)
{
    const Ricoh written = RicohFile_Full();
    ASSERT_TRUE(written.Serialize());
    // Starts from defaults while the written object is away from them, so a field the file drops
    // shows up as a difference.
    Ricoh read;
    ASSERT_TRUE(read.Deserialize());
    EXPECT_EQ(read.commonData(), written.commonData());
    EXPECT_EQ(read.curveParam(), written.curveParam());
    EXPECT_EQ(read.wave_list(), written.wave_list());
    EXPECT_FALSE(std::filesystem::exists(SettingsFolder() / "Waveform_Ricoh.xml.unreadable"));
}

TEST_F(WaveformRicohFile, AMissingFileIsNoWaveformSet)
{
    Ricoh waveform = RicohFile_Full();
    // No path is passed: reading and writing share Waveform_Ricoh.xml in the settings folder,
    // which does not exist here. The read reports false and keeps the waves already in the object.
    EXPECT_FALSE(waveform.Deserialize());
    EXPECT_EQ(waveform.wave_list(), RicohFile_Full().wave_list());
    // A failed read must not leave a new file behind either.
    EXPECT_FALSE(std::filesystem::exists(SettingsFolder() / "Waveform_Ricoh.xml"));
}

// A dot without its count fails the read late, after the common data and the curve were read.
TEST_F(WaveformRicohFile, AFileThatDoesNotReadChangesNothing)
{
    // The period of 80 and tick of 99 differ from the sample's 37 and 41, so values taken over
    // before the failure would show. The curve holds a single field, yet the read is expected to
    // get past it and fail only at the dot.
    File_Write(SettingsFolder() / "Waveform_Ricoh.xml",
               SettingsXml("<CommonData><sample_period_ns>80</sample_period_ns><waveform_index>0</waveform_index>"
                           "<head_index>0</head_index><channel_index>0</channel_index></CommonData>"
                           "<CurveParam><tick_min_px>99</tick_min_px></CurveParam>"
                           "<Wave_list><Wave><name>W</name><Head_list><Head><name>H</name><reserved>0</reserved>"
                           "<Channel_list><Channel><name>C</name><reserved>0</reserved>"
                           "<standardVoltage>20</standardVoltage><selected_segment>0</selected_segment>"
                           "<Segment_list><Segment><mn>1</mn><Dot_list><Dot><factor>0.5</factor></Dot></Dot_list>"
                           "</Segment></Segment_list></Channel></Channel_list></Head></Head_list></Wave></Wave_list>"));
    const CErrorLogMark mark;
    Ricoh waveform = RicohFile_Full();
    EXPECT_FALSE(waveform.Deserialize());
    // The message names the dot's second value, which ties the failure to that element and not to
    // an earlier one.
    EXPECT_TRUE(mark.Has("element sample_period_count")) << mark.Text();
    // Each of the three parts is compared with a newly built sample, since the early parts had
    // already been read when the dot failed.
    EXPECT_EQ(waveform.commonData(), RicohFile_Full().commonData());
    EXPECT_EQ(waveform.curveParam(), RicohFile_Full().curveParam());
    EXPECT_EQ(waveform.wave_list(), RicohFile_Full().wave_list());
}

// The USB machines' station server, command by command over loopback on the emulated USB3 printer:
// each request's reply bytes (or the dropped connection), the margins, the add-file paths and the
// camera trigger.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CSerialize_AxisParam.h"
#include "CSerialize_Resolution.h"
#include "MirrowenTestSupport.h"
#include "ProcedureTestSupport.h"
#include "StationFixture.h"

namespace marrowbytest
{
namespace
{
namespace fs = std::filesystem;
using mirrowentest::CScriptedPrint;
using mirrowentest::EScriptForm;

uint32_t Emu_Dword(uint16_t address)
{
    uint32_t v = 0;
    for (uint16_t i = 0; i < 4; ++i)
        v |= uint32_t(draviktest::Emu().Register_Get(uint16_t(address + i))) << (8 * i);
    return v;
}

// Position of the first register write that raises the mask in the register (SIZE_MAX: none).
size_t FirstRaise(uint16_t address, uint8_t mask)
{
    const auto accesses = draviktest::Emu().RegisterAccess_Get();
    for (size_t i = 0; i < accesses.size(); ++i)
        if (accesses[i].Write && accesses[i].Address == address && (accesses[i].Value & mask))
            return i;
    return SIZE_MAX;
}

class UsbCommandsTest : public StationUsbTest
{
};

struct SCommandCase
{
    const char* name;
    SSocketPacketData request;
    std::function<void()> before;
    // The reply expected from the request (index and value overwritten as given); none: dropped.
    std::optional<SSocketPacketData> reply;
    std::function<void()> after;
};

SSocketPacketData With(SSocketPacketData packet, uint32_t index, float value)
{
    packet.Index_Set(index);
    packet.value = value;
    return packet;
}

SSocketPacketData WithIndexBytes(SSocketPacketData packet, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    packet.index[0] = b0;
    packet.index[1] = b1;
    packet.index[2] = b2;
    packet.index[3] = b3;
    return packet;
}

// A request with a recognisable tail, so that what is echoed and what is cleared shows.
SSocketPacketData Marked(uint8_t cmd, uint32_t index = 0, float value = 0.0f)
{
    SSocketPacketData packet = Packet(cmd, index, value);
    for (size_t i = 0; i < SSocketPacketData::TailSize; ++i)
        packet.tail[i] = uint8_t(0x30 + i % 50);
    return packet;
}

SSocketPacketData ZeroTail(SSocketPacketData packet)
{
    packet.Tail_Clear();
    return packet;
}
} // namespace

TEST_F(UsbCommandsTest, EachCommandAnswersItsReplyBytesOrDropsTheConnection)
{
    std::unique_ptr<CScriptedPrint> print;
    const auto scripted = [&print](EScriptForm form) {
        return [&print, form] {
            print = std::make_unique<CScriptedPrint>(form);
            ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Job_Scanning, nullptr));
        };
    };
    const auto status = [](EFallowmere s) { return [s] { PS_Helper::Fallowmere_Test_Set(s); }; };
    const auto noPrint = [&print] { print.reset(); };
    const SSocketPacketData marked1 = Marked(1);
    const SSocketPacketData marked9 = Marked(9, 3, 7.5f);
    const SCommandCase cases[] = {
        {"0 posts 12", Marked(0), nullptr, With(Marked(0), 0, 0.0f),
         [] { EXPECT_EQ(proceduretest::Posted(EBrannochId::Print_Start_Request), 1u); }},
        {"0 refused by the bus", Marked(0), [] { CM_Helper::PostRefused_Set(true); }, std::nullopt,
         [] { CM_Helper::PostRefused_Set(false); }},
        {"1 without a print", marked1, noPrint, With(marked1, 1, 0.0f), nullptr},
        {"2 without a print", Marked(2), noPrint, With(Marked(2), 1, 0.0f), nullptr},
        {"3 without a print", Marked(3), noPrint, With(Marked(3), 0, 0.0f), nullptr},
        {"1 accepted", Marked(1), scripted(EScriptForm::UntilAborted), With(Marked(1), 0, 0.0f), nullptr},
        {"2 accepted", Marked(2), nullptr, With(Marked(2), 0, 0.0f), nullptr},
        {"3 accepted", Marked(3), nullptr, With(Marked(3), 0, 0.0f), noPrint},
        {"1 refused", Marked(1), scripted(EScriptForm::RefusedControl), With(Marked(1), 1, 0.0f), nullptr},
        {"2 refused", Marked(2), nullptr, With(Marked(2), 1, 0.0f), nullptr},
        {"3 refused", Marked(3), nullptr, With(Marked(3), 1, 0.0f),
         [&print] {
             print->Finish();
             print.reset();
         }},
        {"6 stops X and Z", Marked(6, 5), [] { draviktest::Emu().Records_Clear(); }, Marked(6, 5),
         [] {
             const size_t x = FirstRaise(0x400B, 0x04);
             const size_t z = FirstRaise(0x40C2, 0x04);
             EXPECT_NE(x, SIZE_MAX);
             EXPECT_NE(z, SIZE_MAX);
             EXPECT_LT(x, z);
             EXPECT_EQ(FirstRaise(0x40A4, 0x04), SIZE_MAX) << "Y was stopped";
         }},
        {"7 of another axis echoes", Marked(7, 3, 1.25f), nullptr, Marked(7, 3, 1.25f), nullptr},
        {"8 printing, no motor busy", Marked(8), status(EFallowmere::Printing),
         WithIndexBytes(Marked(8), 0xA0, 0xFF, 0xFF, 0xFF), nullptr},
        {"8 ready with X busy", Marked(8),
         [] { draviktest::Emu().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::NeverRests); },
         WithIndexBytes(Marked(8), 0x11, 0, 0, 0),
         [] { draviktest::Emu().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::None); }},
        {"8 paused", Marked(8), status(EFallowmere::Printing_Pause), WithIndexBytes(Marked(8), 0xC0, 0xFF, 0xFF, 0xFF),
         status(EFallowmere::Ready)},
        {"9", marked9, nullptr, With(marked9, 1, 0.0f), nullptr},
        {"11 without the facade", Marked(11, 4), nullptr, With(Marked(11, 4), 0, 0.0f), nullptr},
        {"12 cleans nothing", Marked(12), nullptr, With(Marked(12), 1, 0.0f), nullptr},
        {"13 offline", Marked(13, 0, 2.0f), status(EFallowmere::Offline), ZeroTail(With(Marked(13), 1, 0.0f)), nullptr},
        {"13 initializing", Marked(13), status(EFallowmere::Initializing), ZeroTail(With(Marked(13), 1, 0.0f)), nullptr},
        {"13 ready", Marked(13, 9), status(EFallowmere::Ready), ZeroTail(With(Marked(13), 0, 0.0f)), nullptr},
        {"14", Marked(14, 6, 3.0f), nullptr, With(Marked(14), 0, 3.0f), nullptr},
        {"19 is no request", Marked(19, 1), nullptr, std::nullopt, nullptr},
        {"255", Marked(255), nullptr, std::nullopt, nullptr},
    };
    StationClient client;
    Connect(client);
    for (const SCommandCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CM_Helper::Recorder_Start();
        if (c.before)
            c.before();
        ASSERT_TRUE(client.Send(c.request));
        if (c.reply)
        {
            SSocketPacketData reply = Packet(0xEE);
            ASSERT_TRUE(client.Read_Reply(reply));
            EXPECT_EQ(Bytes_Of(reply), Bytes_Of(*c.reply));
        }
        else
        {
            EXPECT_TRUE(client.Closed_By_Server());
            Connect(client);
        }
        if (c.after)
            c.after();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    }
}

// 7 reads the axis positions in mm, 9 and the echo keep the packet's other bytes.
TEST_F(UsbCommandsTest, PositionsAreReadInMillimetres)
{
    StationClient client;
    Connect(client);
    for (uint32_t axis = 0; axis < 3; ++axis)
    {
        float mm = -1.0f;
        const bool read = axis == 0 ? DCC_Helper::MotorPos_X_Get_mm(mm)
                                    : axis == 1 ? DCC_Helper::MotorPos_Y_Get_mm(mm) : DCC_Helper::MotorPos_Z_Get_mm(mm);
        ASSERT_TRUE(read);
        const SSocketPacketData reply = Exchange(client, Marked(7, axis, 99.0f));
        EXPECT_EQ(reply.value, mm) << axis;
        EXPECT_EQ(reply.Index_Get(), axis);
        EXPECT_EQ(std::memcmp(reply.tail, Marked(7).tail, SSocketPacketData::TailSize), 0);
    }
}

// 15 posts 59 with the axis before it stores the origin in memory only; 16 reads it back. A margin that
// is not finite stores nothing, posts nothing and drops the connection.
TEST_F(UsbCommandsTest, MarginsAreStoredInMemoryAfterMessage59)
{
    struct SSeen
    {
        std::vector<std::pair<int32_t, float>> at59; // axis, that axis's origin when 59 came
    } seen;
    const auto callback = [](void* context, EBrannochId id, const unsigned char* data, unsigned int length) {
        if (id == EBrannochId::Origin_Display && length == 4)
        {
            int32_t axis = 0;
            std::memcpy(&axis, data, 4);
            const CSerialize_AxisParam& settings = GC_Helper::AxisParam();
            static_cast<SSeen*>(context)->at59.emplace_back(
                axis, axis == 0 ? settings.AxisCommon_x().Origin_mm : settings.AxisCommon_y().Origin_mm);
        }
        return true;
    };
    ASSERT_TRUE(CM_Helper::Callback_Add(&seen, callback));
    const float oldX = GC_Helper::AxisParam().AxisCommon_x().Origin_mm;
    const float oldY = GC_Helper::AxisParam().AxisCommon_y().Origin_mm;
    StationClient client;
    Connect(client);
    EXPECT_EQ(Bytes_Of(Exchange(client, Marked(15, 0, 12.5f))), Bytes_Of(ZeroTail(Marked(15, 0, 12.5f))));
    EXPECT_EQ(Bytes_Of(Exchange(client, Marked(15, 7, -3.25f))), Bytes_Of(ZeroTail(Marked(15, 7, -3.25f))));
    EXPECT_EQ(Bytes_Of(Exchange(client, Marked(16, 0, 1.0f))), Bytes_Of(ZeroTail(Marked(16, 0, 12.5f))));
    EXPECT_EQ(Bytes_Of(Exchange(client, Marked(16, 2, 1.0f))), Bytes_Of(ZeroTail(Marked(16, 2, -3.25f))));
    ASSERT_EQ(seen.at59.size(), 2u);
    EXPECT_EQ(seen.at59[0], std::make_pair(int32_t(0), oldX));
    EXPECT_EQ(seen.at59[1], std::make_pair(int32_t(1), oldY));
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 12.5f);
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y().Origin_mm, -3.25f);
    EXPECT_FALSE(fs::exists(proceduretest::SettingsFolder() / "AxisParam.xml"));

    for (const float bad : {std::nanf(""), INFINITY, -INFINITY})
    {
        ASSERT_TRUE(client.Send(Packet(15, 0, bad)));
        EXPECT_TRUE(client.Closed_By_Server());
        Connect(client);
    }
    EXPECT_EQ(seen.at59.size(), 2u);
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 12.5f);
    CM_Helper::Callback_Remove(&seen, callback);
}

// 17 posts a path only when it names a regular file inside the hot folder; the answer is the same
// whatever the outcome.
TEST_F(UsbCommandsTest, AddFilePostsOnlyFilesInsideTheHotFolder)
{
    const fs::path hot = fs::weakly_canonical(HotFolder());
    const fs::path outside = hot.parent_path() / "outside.prt";
    const fs::path sibling = hot.parent_path() / (hot.filename().string() + "2");
    fs::create_directories(sibling);
    fs::create_directories(hot / "sub");
    for (const fs::path& file : {outside, sibling / "a.prt", hot / "a.prt"})
        std::ofstream(file) << "x";
    fs::create_symlink(outside, hot / "link.prt");
    // 300 bytes exactly, no terminator in the packet.
    // Components of at most 200 bytes, as file systems allow.
    std::string longName = (hot / "sub").string() + "/" + std::string(100, 'd');
    fs::create_directories(longName);
    longName += "/" + std::string(300 - longName.size() - 5, 'n') + ".prt";
    ASSERT_EQ(longName.size(), 300u);
    std::ofstream(longName) << "x";
    ASSERT_TRUE(fs::is_regular_file(longName));

    const struct
    {
        const char* name;
        std::string path;
        bool posted;
    } cases[] = {
        {"outside", outside.string(), false},
        {"through ..", (hot / ".." / "outside.prt").string(), false},
        {"through .", (hot / "." / "a.prt").string(), false},
        {"link out of it", (hot / "link.prt").string(), false},
        {"relative", "HotFolder/a.prt", false},
        {"empty", "", false},
        {"not GBK", hot.string() + "/\x80\xff.prt", false},
        {"a folder", (hot / "sub").string(), false},
        {"sibling sharing the prefix", (sibling / "a.prt").string(), false},
        {"missing", (hot / "none.prt").string(), false},
        {"inside", (hot / "a.prt").string(), true},
        {"300 bytes inside", longName, true},
    };
    StationClient client;
    Connect(client);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        const SSocketPacketData request = Packet_Path(c.path);
        EXPECT_EQ(Bytes_Of(Exchange(client, With(request, 5, 2.0f))), Bytes_Of(Packet(17)));
        const auto texts = proceduretest::Texts_Of(EBrannochId::HotFolderFile_Received);
        if (c.posted)
        {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0], std::wstring(c.path.begin(), c.path.end()));
        }
        else
        {
            EXPECT_TRUE(texts.empty());
            EXPECT_NE(Log_After(mark).find("failure"), std::string::npos);
        }
    }
    // No hot folder: nothing is accepted.
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{.Folder = L""}, false));
    CM_Helper::Recorder_Start();
    EXPECT_EQ(Bytes_Of(Exchange(client, Packet_Path((hot / "a.prt").string()))), Bytes_Of(Packet(17)));
    EXPECT_TRUE(proceduretest::Texts_Of(EBrannochId::HotFolderFile_Received).empty());
}

// 18: selectors 0-3 choose the trigger mode and axis, 6-8 carry a distance converted for the chosen
// axis, 4 and 5 are refused by the main board; a distance not finite or beyond int answers 1.
TEST_F(UsbCommandsTest, CameraTriggerSelectors)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.gearRatio = 2.5;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false));
    StationClient client;
    Connect(client);
    const auto answer = [&client](uint32_t selector, float mm) {
        const SSocketPacketData reply = Exchange(client, Marked(18, selector, mm));
        EXPECT_EQ(Bytes_Of(reply), Bytes_Of(ZeroTail(With(Marked(18), reply.Index_Get(), 0.0f))));
        return reply.Index_Get();
    };
    EXPECT_EQ(answer(0, 0.0f), 0u);
    EXPECT_EQ(draviktest::Emu().Register_Get(0x40A5), 0x7C);
    EXPECT_EQ(answer(1, 0.0f), 0u);
    EXPECT_EQ(draviktest::Emu().Register_Get(0x40A5), 0x81);
    EXPECT_EQ(answer(3, 0.0f), 0u);
    EXPECT_EQ(draviktest::Emu().Register_Get(0x40A5), 0x82);
    EXPECT_EQ(answer(4, 1.0f), 1u);
    EXPECT_EQ(answer(5, 1.0f), 1u);
    // X: 10 mm at 254 dpi is 100 pixels, times 2.5.
    EXPECT_EQ(answer(0, 0.0f), 0u);
    EXPECT_EQ(answer(6, 10.0f), 0u);
    EXPECT_EQ(Emu_Dword(0x40A8), 250u);
    // Y after selector 2: the pulses of the Y factor.
    EXPECT_EQ(answer(2, 0.0f), 0u);
    EXPECT_EQ(draviktest::Emu().Register_Get(0x40A5), 0x7C);
    EXPECT_EQ(answer(7, 10.0f), 0u);
    EXPECT_EQ(Emu_Dword(0x40AC), uint32_t(GC_Helper::mm_2_pulse_Y(10.0f)));
    EXPECT_EQ(answer(8, 1.5f), 0u);
    EXPECT_EQ(draviktest::Emu().Register_Get(0x40A6) | draviktest::Emu().Register_Get(0x40A7) << 8,
              GC_Helper::mm_2_pulse_Y(1.5f));
    // Refused distances leave the registers as they were.
    EXPECT_EQ(answer(7, std::nanf("")), 1u);
    EXPECT_EQ(answer(7, 3.0e38f), 1u);
    EXPECT_EQ(answer(0, 0.0f), 0u);
    EXPECT_EQ(answer(6, -INFINITY), 1u);
    EXPECT_EQ(answer(6, 1.0e9f), 1u);
    EXPECT_EQ(Emu_Dword(0x40A8), 250u);
    EXPECT_EQ(Emu_Dword(0x40AC), uint32_t(GC_Helper::mm_2_pulse_Y(10.0f)));
}
} // namespace marrowbytest

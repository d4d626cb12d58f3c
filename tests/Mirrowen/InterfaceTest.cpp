// The interface itself: the begin's log line and refusals, the raster-file queries, the test file,
// the names tables and the scripted print that stands in for the procedure.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "CRipFileProducer_Data.h"
#include "DravikFixture.h"
#include "EBoardType_Names.h"
#include "MirrowenFixture.h"
#include "RipFileFormats.h"

namespace
{
using namespace mirrowentest;
using draviktest::Count_Of;
using draviktest::Log_After;
using draviktest::Log_Mark;

using MirrowenInterface = MirrowenTest;

// Type 28 has no name: "None", its number, the lookup's "failure"; 6, 2 and 28 pass the checks and
// are refused by the procedure.
TEST_F(MirrowenInterface, BeginOfTypesWithoutAProcess)
{
    for (const int type : {2, 6, 28})
    {
        SCOPED_TRACE(type);
        const std::string mark = Log_Mark();
        EXPECT_FALSE(Mirrowen::Print_Begin(EPrintType(type), nullptr));
        const std::string name = type == 28 ? "None" : EnumHelper::Enum2String_Eng(EPrintType(type));
        EXPECT_EQ(Count_Of(Log_After(mark, "Info"), "PrintType = " + name + "(" + std::to_string(type) + ")"), 1);
        const std::string errors = Log_After(mark);
        EXPECT_NE(errors.find("printType = " + std::to_string(type)), std::string::npos);
        EXPECT_GE(Count_Of(errors, "failure"), type == 28 ? 2 : 1);
    }
    EXPECT_TRUE(Messages({13, 14}).empty());
}

TEST_F(MirrowenInterface, NamesTables)
{
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EPrintType(0)), "None");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EPrintType(27)), "Pattern_UVLampPosition");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(BoardType_None), "All");
    EXPECT_EQ(EnumHelper::Enum2WString_Eng(BoardType_Splitter), L"Splitter");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(BoardType_Key_Lcd), "Key_Lcd");
    EXPECT_EQ(EnumHelper::Enum2WString_Eng(BoardType_Extend_2), L"Extend_2");
    for (const int outside : {28, -1})
    {
        const std::string mark = Log_Mark();
        EXPECT_EQ(EnumHelper::Enum2String_Eng(EPrintType(outside)), "None");
        EXPECT_EQ(Count_Of(Log_After(mark), "failure"), 1);
    }
    for (const int outside : {10, -1})
    {
        const std::string mark = Log_Mark();
        EXPECT_EQ(EnumHelper::Enum2String_Eng(EBoardType(outside)), "All");
        EXPECT_EQ(EnumHelper::Enum2WString_Eng(EBoardType(outside)), L"All");
        EXPECT_EQ(Count_Of(Log_After(mark), "failure"), 2);
    }
}

TEST_F(MirrowenInterface, QueriesOnAFileThatDoesNotOpen)
{
    const std::wstring missing = L"no-such-file.prn";
    std::vector<EColorCode> colors{EColorCode(1), EColorCode(2)};
    std::string mark = Log_Mark();
    EXPECT_FALSE(Mirrowen::RipColorInfoList_Get(missing, colors));
    EXPECT_EQ(colors, (std::vector<EColorCode>{EColorCode(1), EColorCode(2)}));
    const int getFailures = Count_Of(Log_After(mark), "failure");
    EXPECT_GE(getFailures, 1);
    // The readers' own lines stand; the query adds none of its own.
    mark = Log_Mark();
    EXPECT_FALSE(Mirrowen::IsValidRipFile(missing));
    EXPECT_EQ(Count_Of(Log_After(mark), "failure"), getFailures - 1);
    mark = Log_Mark();
    EXPECT_FALSE(Mirrowen::IsContentComplete(missing.c_str()));
    EXPECT_EQ(Count_Of(Log_After(mark), "failure"), getFailures);
    // No path at all: "failure", false, nothing read.
    mark = Log_Mark();
    EXPECT_FALSE(Mirrowen::IsContentComplete(nullptr));
    EXPECT_EQ(Count_Of(Log_After(mark), "failure"), 1);
    EXPECT_TRUE(Mirrowen::TestFunc(0));
    EXPECT_TRUE(Mirrowen::Initialize());
    EXPECT_TRUE(Mirrowen::UnInitialize());
}

// The test file is true only when the producer wrote it whole and closed it.
TEST_F(MirrowenInterface, CreateRipFileReportsTheProducersOutcome)
{
    CRipFileProducer_Data::Height_Test_Set(16);
    EXPECT_FALSE(Mirrowen::CreateRipFile(L"no-such-folder/test.prn"));
    EXPECT_FALSE(Mirrowen::CreateRipFile(L"/dev/full"));
    const std::wstring written = L"written.prn";
    EXPECT_TRUE(Mirrowen::CreateRipFile(written));
    EXPECT_TRUE(Mirrowen::IsValidRipFile(written));
    EXPECT_TRUE(Mirrowen::IsContentComplete(written.c_str()));
    std::vector<EColorCode> colors;
    EXPECT_TRUE(Mirrowen::RipColorInfoList_Get(written, colors));
    EXPECT_EQ(colors.size(), 4u);
    CRipFileProducer_Data::Height_Test_Set(0);
}

// Each form of the scripted print, driven through the interface as a queue thread would.
TEST_F(MirrowenInterface, ScriptedPrintForms)
{
    {
        CScriptedPrint print(EScriptForm::Bands, 3, 50);
        ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Job_Scanning, nullptr));
        while (!Mirrowen::Print_WaitExit(0))
            CTiberonClock::Sleep_ms(100);
        EXPECT_TRUE(Mirrowen::Print_End());
        EXPECT_EQ(Messages({11, 14}), (std::vector<int>{11, 11, 11, 14}));
        EXPECT_EQ(print.LastType(), EPrintType::Job_Scanning);
    }
    {
        CScriptedPrint print(EScriptForm::RefusedBegin);
        EXPECT_FALSE(Mirrowen::Print_Begin(EPrintType::Job_Scanning, nullptr));
        EXPECT_TRUE(Mirrowen::Print_WaitExit(0));
        EXPECT_TRUE(Mirrowen::Print_End());
    }
    CM_Helper::Recorder_Start();
    {
        CScriptedPrint print(EScriptForm::UntilAborted);
        ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_Test, nullptr));
        EXPECT_TRUE(Mirrowen::Print_Pause());
        EXPECT_TRUE(Mirrowen::Print_Resume());
        EXPECT_FALSE(Mirrowen::Print_WaitExit(0));
        EXPECT_FALSE(Mirrowen::Print_IsAbort_Get());
        EXPECT_TRUE(Mirrowen::Print_Abort());
        EXPECT_TRUE(Mirrowen::Print_WaitExit(CTiberonClock::Infinite));
        EXPECT_TRUE(Mirrowen::Print_End());
        EXPECT_EQ(Messages({11, 14}), (std::vector<int>{14}));
    }
    {
        CScriptedPrint print(EScriptForm::RefusedControl);
        ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_Test, nullptr));
        EXPECT_FALSE(Mirrowen::Print_Pause());
        EXPECT_FALSE(Mirrowen::Print_Resume());
        EXPECT_FALSE(Mirrowen::Print_Abort());
        EXPECT_FALSE(Mirrowen::Print_WaitExit(0));
        print.Finish();
        EXPECT_TRUE(Mirrowen::Print_WaitExit(CTiberonClock::Infinite));
        EXPECT_TRUE(Mirrowen::Print_End());
    }
}

// Pause, resume and abort from other threads while a queue-like thread polls Print_WaitExit(0), and
// a Print_Begin racing an abort: every call returns, the print ends, nothing is left held.
TEST_F(MirrowenInterface, ControlsFromOtherThreads)
{
    CPattern_Processor_Base::Records_Test_Set(std::vector<BandInfo_Base>(20, BandInfo_Base(EBandInfoType::Move)));
    TestSender_Hold(true);
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr));
    std::thread queue([] {
        while (!Mirrowen::Print_WaitExit(0))
            CTiberonClock::Sleep_ms(100);
        EXPECT_TRUE(Mirrowen::Print_End());
    });
    std::thread operatorThread([] {
        Mirrowen::Print_Pause();
        Mirrowen::Print_Resume();
        EXPECT_TRUE(Mirrowen::Print_Abort());
    });
    operatorThread.join();
    queue.join();
    EXPECT_TRUE(Until([] { return Messages({14}).size() == 1; }));

    std::thread aborter([] {
        for (int i = 0; i < 20; ++i)
            EXPECT_TRUE(Mirrowen::Print_Abort());
    });
    const bool begun = Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr);
    aborter.join();
    EXPECT_TRUE(begun);
    EXPECT_TRUE(Mirrowen::Print_Abort());
    EXPECT_TRUE(Mirrowen::Print_WaitExit(60000));
    EXPECT_TRUE(Mirrowen::Print_End());
}

// A hot-folder file is too short to be judged while it holds fewer bytes than the header its own type
// word names, however long it has lain there: a copy cut inside an 84- or 90-byte header is no file to
// delete. A settled file at its header length is judged.
TEST_F(MirrowenInterface, AFileShorterThanTheHeaderItsTypeWordNamesIsStillArriving)
{
    struct SCase
    {
        uint32_t word;
        size_t header;
    };
    const SCase cases[] = {
        {ERipFileHeadType_QH, 84},           {ERipFileHeadType_QOVA, 84},         {ERipFileHeadType_0x0004531B, 90},
        {ERipFileHeadType_0x00005555, 48},   {ERipFileHeadType_0x0000FFFF, 48},   {ERipFileHeadType_0x00000000, 48},
        {ERipFileHeadType_0x6D626F71, 48},   {ERipFileHeadType_0x18022502, 48},   {0x7478742E, 48}, // a text file's word
    };
    const std::filesystem::path folder = std::filesystem::current_path() / "hot_folder_arriving";
    std::filesystem::create_directories(folder);
    const auto settled = [](const std::filesystem::path& path, const std::vector<char>& bytes) {
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(60));
        return Mirrowen::HotFolderFile_IsArriving(path.wstring());
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.word);
        std::vector<char> bytes(c.header, 'x');
        for (size_t at = 0; at < 4; ++at)
            bytes[at] = char(c.word >> (8 * at));
        const std::filesystem::path path = folder / "file.prn";
        EXPECT_TRUE(settled(path, {bytes.begin(), bytes.end() - 1})) << "one byte under its header";
        EXPECT_FALSE(settled(path, bytes)) << "at its header length";
    }
    for (const size_t length : {0, 1, 3})
        EXPECT_TRUE(settled(folder / "tiny", std::vector<char>(length, 'K'))) << length << " bytes hold no type word";
    // A whole header written just now is still arriving.
    std::vector<char> fresh(84, 0);
    EXPECT_FALSE(settled(folder / "fresh", fresh));
    std::ofstream(folder / "fresh", std::ios::binary).write(fresh.data(), std::streamsize(fresh.size()));
    EXPECT_TRUE(Mirrowen::HotFolderFile_IsArriving((folder / "fresh").wstring()));
    std::filesystem::remove_all(folder);
}
} // namespace

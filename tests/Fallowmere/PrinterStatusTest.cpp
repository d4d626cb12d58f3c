// The printer status changes only from the status the caller names, and the test hooks refuse and record.
#include <gtest/gtest.h>

#include "Config2Board.h"
#include "PS_Helper.h"

TEST(PrinterStatus, TransitionOnlyFromTheNamedStatusAndRecorded)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    PS_Helper::Transitions_Clear();

    EXPECT_FALSE(PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Offline, EFallowmere::Moving_X));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_TRUE(PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Ready, EFallowmere::Moving_X));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Moving_X);

    PS_Helper::Refused_Set(EFallowmere::Ready, true);
    EXPECT_FALSE(PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Moving_X, EFallowmere::Ready));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Moving_X);
    PS_Helper::Refused_Set(EFallowmere::Ready, false);
    EXPECT_TRUE(PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Moving_X, EFallowmere::Ready));

    using T = std::pair<EFallowmere, EFallowmere>;
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<T>{{EFallowmere::Ready, EFallowmere::Moving_X}, {EFallowmere::Moving_X, EFallowmere::Ready}}));
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EFallowmere::ReadyAction), "ReadyAction");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EFallowmere::Moving_Y2), "Moving_Y2");
}

// The maintenance threads put these names into their reason texts and logs, narrow and wide alike.
TEST(PrinterStatus, NamesNarrowAndWide)
{
    const char* names[] = {"None",          "Offline",         "Initializing",   "NoneHeadBoard",
                           "Ready",         "Error",           "Busy",           "Moving",
                           "Moving_X",      "Moving_Y",        "Moving_Tray",    "Moving_Z",
                           "Moving_Wiper",  "Moving_Y2",       "Printing",       "Printing_Pause",
                           "Printing_Cancel", "Measure_PlatformWidth", "Measure_Media", "Measure_Height",
                           "Load_Ink",      "Clean",           "Cadwallow",      "HeadProtect",
                           "Simulate_Print", "ReadyAction"};
    static_assert(std::size(names) == 26);
    for (int value = 0; value < 26; ++value)
    {
        const auto status = static_cast<EFallowmere>(value);
        EXPECT_EQ(EnumHelper::Enum2String_Eng(status), names[value]) << value;
        const std::string narrow = names[value];
        EXPECT_EQ(EnumHelper::Enum2WString_Eng(status), std::wstring(narrow.begin(), narrow.end())) << value;
    }
    for (int outside : {26, -1, 1000})
    {
        EXPECT_EQ(EnumHelper::Enum2String_Eng(static_cast<EFallowmere>(outside)), "None") << outside;
        EXPECT_EQ(EnumHelper::Enum2WString_Eng(static_cast<EFallowmere>(outside)), L"None") << outside;
    }
}

// The job-level transitions of the senders: cancel only from a printing status, back to Ready from
// any printing status, and both leave every other status alone.
TEST(PrinterStatus, JobCancelAndBackToReady)
{
    struct SRow
    {
        EFallowmere from;
        bool cancelGranted;
        bool readyGranted;
    };
    const SRow rows[] = {
        {EFallowmere::Printing, true, true},         {EFallowmere::Printing_Pause, true, true},
        {EFallowmere::Printing_Cancel, false, true}, {EFallowmere::Ready, false, false},
        {EFallowmere::Busy, false, false},           {EFallowmere::Moving_Y, false, false},
    };
    for (const SRow& row : rows)
    {
        const auto name = EnumHelper::Enum2String_Eng(row.from);
        PS_Helper::Fallowmere_Test_Set(row.from);
        PS_Helper::Transitions_Clear();
        EXPECT_EQ(PS_Helper::Fallowmere_2_PrintingCancel(), row.cancelGranted) << name;
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), row.cancelGranted ? EFallowmere::Printing_Cancel : row.from) << name;

        PS_Helper::Fallowmere_Test_Set(row.from);
        EXPECT_EQ(PS_Helper::Fallowmere_PrintingAll_2_Ready(), row.readyGranted) << name;
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), row.readyGranted ? EFallowmere::Ready : row.from) << name;
    }

    // The refusal hook holds for both.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    PS_Helper::Transitions_Clear();
    PS_Helper::Refused_Set(EFallowmere::Printing_Cancel, true);
    PS_Helper::Refused_Set(EFallowmere::Ready, true);
    EXPECT_FALSE(PS_Helper::Fallowmere_2_PrintingCancel());
    EXPECT_FALSE(PS_Helper::Fallowmere_PrintingAll_2_Ready());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing);
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    PS_Helper::Transitions_Clear();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
}

TEST(PrinterStatus, DisconnectFlagSetAndCleared)
{
    PS_Helper::DisconnectFlag_Set(true);
    EXPECT_TRUE(PS_Helper::DisconnectFlag_Get());
    PS_Helper::DisconnectFlag_Clear();
    EXPECT_FALSE(PS_Helper::DisconnectFlag_Get());
}

// The UV-parameter write: true without a writer, the installed writer's answer and message otherwise,
// the test switch refusing before any writer; every key recorded in order.
TEST(PrinterStatus, UVParameterWriteThroughTheInstalledWriter)
{
    Config2Board::UVParam_Keys_Clear();
    std::wstring message = L"untouched";
    EXPECT_TRUE(Config2Board::Config2Board_UVParam(L"G1", message));
    EXPECT_EQ(message, L"untouched");

    std::vector<std::wstring> written;
    Config2Board::UVParam_Writer_Set([&written](const std::wstring& key, std::wstring& text) {
        written.push_back(key);
        if (key != L"bad")
            return true;
        text = L"lamp 2 does not answer";
        return false;
    });
    EXPECT_TRUE(Config2Board::Config2Board_UVParam(L"G2", message));
    EXPECT_FALSE(Config2Board::Config2Board_UVParam(L"bad", message));
    EXPECT_EQ(message, L"lamp 2 does not answer");

    Config2Board::UVParam_Refuse_Set(true, L"refused by the test");
    message.clear();
    EXPECT_FALSE(Config2Board::Config2Board_UVParam(L"G3", message));
    EXPECT_EQ(message, L"refused by the test");
    Config2Board::UVParam_Refuse_Set(false);
    Config2Board::UVParam_Writer_Set({});
    EXPECT_TRUE(Config2Board::Config2Board_UVParam(L"G4", message));

    EXPECT_EQ(written, (std::vector<std::wstring>{L"G2", L"bad"}));
    EXPECT_EQ(Config2Board::UVParam_Keys_Get(), (std::vector<std::wstring>{L"G1", L"G2", L"bad", L"G3", L"G4"}));
    Config2Board::UVParam_Keys_Clear();
    EXPECT_TRUE(Config2Board::UVParam_Keys_Get().empty());
}

// The waveform write goes through the installed writer with its text; no writer and the test switch
// refuse it with a text of their own.
TEST(PrinterStatus, WaveformWriteThroughTheInstalledWriter)
{
    std::wstring error;
    EXPECT_FALSE(Config2Board::Waveform_Writer_Exists());
    EXPECT_FALSE(Config2Board::Config2Board_Waveform_and_Voltage(error));
    EXPECT_NE(error.find(L"no waveform writer"), std::wstring::npos);

    int writes = 0;
    Config2Board::Waveform_Writer_Set([&writes](std::wstring& text) {
        ++writes;
        text = L"heads refused";
        return writes == 1;
    });
    error.clear();
    EXPECT_TRUE(Config2Board::Config2Board_Waveform_and_Voltage(error));
    EXPECT_FALSE(Config2Board::Config2Board_Waveform_and_Voltage(error));
    EXPECT_EQ(error, L"heads refused");

    Config2Board::Fail_Set(true);
    error.clear();
    EXPECT_FALSE(Config2Board::Config2Board_Waveform_and_Voltage(error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(writes, 2); // the switch refuses before the writer
    Config2Board::Fail_Set(false);
    Config2Board::Waveform_Writer_Set({});
    EXPECT_FALSE(Config2Board::Waveform_Writer_Exists());
}

// A board link that answered and then went silent makes every reader see Offline, over the status
// underneath, which keeps taking transitions (from what the caller read, Offline, too) and shows once
// the link answers again; a link that never answered, and a new start, lose nothing.
TEST(PrinterStatus, ALostBoardLinkReadsOfflineOverTheStatusUnderneath)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    PS_Helper::Transitions_Clear();
    PS_Helper::DisconnectFlag_Clear();
    EXPECT_FALSE(PS_Helper::BoardLink_Set(false));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing) << "never answered";
    EXPECT_FALSE(PS_Helper::DisconnectFlag_Get());

    EXPECT_FALSE(PS_Helper::BoardLink_Set(true));
    EXPECT_TRUE(PS_Helper::BoardLink_Set(false)) << "lost now";
    EXPECT_FALSE(PS_Helper::BoardLink_Set(false)) << "lost before";
    EXPECT_TRUE(PS_Helper::BoardLink_Lost());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
    EXPECT_FALSE(PS_Helper::Fallowmere_IsPrinting());
    EXPECT_TRUE(PS_Helper::DisconnectFlag_Get());
    // The print ends underneath; a start-up reads Offline and moves on from it.
    EXPECT_TRUE(PS_Helper::Fallowmere_PrintingAll_2_Ready());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
    EXPECT_TRUE(PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Offline, EFallowmere::Initializing));
    EXPECT_FALSE(PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Ready, EFallowmere::Moving_X));
    EXPECT_TRUE(PS_Helper::Fallowmere_Status1_2_Status2(PS_Helper::Fallowmere_Get(), EFallowmere::Ready));
    EXPECT_TRUE(PS_Helper::BoardLink_Set(true)) << "back now";
    EXPECT_FALSE(PS_Helper::BoardLink_Lost());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    using T = std::pair<EFallowmere, EFallowmere>;
    EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<T>{{EFallowmere::Printing, EFallowmere::Ready},
                                                             {EFallowmere::Ready, EFallowmere::Initializing},
                                                             {EFallowmere::Initializing, EFallowmere::Ready}}));

    // Lost again, then the library starts anew: the link is forgotten.
    PS_Helper::BoardLink_Set(false);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
    EXPECT_TRUE(PS_Helper::Initialize(SFallowmereParam{}));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    PS_Helper::BoardLink_Set(false);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST(PrinterStatus, TryOpenIsCountedAndLeavesTheStatus)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    PS_Helper::Transitions_Clear();
    const int before = PS_Helper::TryOpenCount_Get();
    EXPECT_TRUE(PS_Helper::SetEvent_TryOpen());
    EXPECT_TRUE(PS_Helper::SetEvent_TryOpen());
    EXPECT_EQ(PS_Helper::TryOpenCount_Get(), before + 2);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

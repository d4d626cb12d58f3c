// The status bar's ink-bag indicator on a settings machine, the board scripted through its device
// record: the channels from the configured names or the carriage's colours, the faces and their
// colours (probed in a render), the red phases and message 72, the refresh conditions, the alarm
// clear, and the indicator in the status bar only with automatic ink supply on.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "BottomStatus_Control.h"
#include "BottomStatus_Control_Inkbag.h"
#include "CC_LocalString.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PrinterProperty.h"
#include "EColorCode.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
// The board as the indicator asks it.
struct SInkbagBoard
{
    // Link up, ready and readable with all bits set is the resting state in which no channel
    // alarms, so a test names just the answers it changes.
    bool link = true;
    unsigned char ready = 1;
    bool readable = true;
    // A set bit means the bag is good. Channel 0 is read from bit 15, channel 1 from bit 14 and so
    // on down, so 0x7FFF alarms channel 0 alone and 0xBFFF channel 1 alone.
    unsigned short word = 0xFFFF;
    // Counts the status reads asked for, refused ones included, so a test can tell a skipped read
    // from one that failed.
    int reads = 0;
    int clears = 0;
};

// The two colours set on a channel's button, compared as a pair, so a red background with the
// wrong text colour still fails.
struct SFace
{
    uint32_t background;
    uint32_t text;
    bool operator==(const SFace&) const = default;
};

// gtest uses this to print a mismatch in hex, like the constants below. The stream goes back to
// decimal at the end, otherwise later numbers in the same message would come out in hex.
std::ostream& operator<<(std::ostream& out, const SFace& face)
{
    return out << std::hex << "{0x" << face.background << ", 0x" << face.text << "}" << std::dec;
}

// Scripts the indicator's board through m_board: the device record installed in SetUp holds
// callbacks that read it at call time, so a test changes a field and the next Refresh() sees it.
// Settings are different: names, limit and carriage colours have to be set before open(), because
// the channels are built there.
class InkbagIndicator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        // These callbacks capture this fixture while the record is installed through a static
        // setter, so TearDown has to put the default record back before the fixture goes.
        BottomStatus_Control_Inkbag::SDevice device;
        device.usbLinkStatus = [this] { return m_board.link; };
        device.machReadyStatus = [this] { return m_board.ready; };
        // A refused read leaves the caller's word untouched and returns false, so the indicator
        // has nothing but the return value to go by.
        device.inkbagStatus = [this](unsigned short& word) {
            ++m_board.reads;
            if (m_board.readable)
                word = m_board.word;
            return m_board.readable;
        };
        device.inkbagAlarmClear = [this] {
            ++m_board.clears;
            return false;
        };
        BottomStatus_Control_Inkbag::Device_Set(device);
        // The bar's own board queries answer quietly.
        BottomStatus_Control::SDevice bar;
        bar.microSpitOpen = [] { return false; };
        bar.emergencyTriggered = [] { return false; };
        bar.usbDeviceExists = [] { return false; };
        bar.machReadyStatus = [] { return static_cast<unsigned char>(0); };
        bar.heartSkip = [] { return true; };
        bar.tickCount_ms = [] { return uint64_t{0}; };
        BottomStatus_Control::Device_Set(bar);
        // Six colours, more than the limit of 4 used in one case below, so that both a cut-off
        // list and a full one can be told apart.
        carriage({EColorCode::K, EColorCode::C, EColorCode::M, EColorCode::Y, EColorCode::Lc, EColorCode::Lm});
    }
    void TearDown() override
    {
        BottomStatus_Control_Inkbag::Device_Set(BottomStatus_Control_Inkbag::Device_Default());
        BottomStatus_Control::Device_Set(BottomStatus_Control::Device_Default());
        CSerialize_LocalString::IdText_Set(false);
    }

    // Unit ids count from 1 in list order, so the order of the codes is the order in which the
    // channels take their colours. A failed ASSERT here ends this helper but not the test that
    // called it.
    static void carriage(const std::vector<EColorCode>& codes)
    {
        std::vector<SCartUnit> units;
        for (size_t i = 0; i < codes.size(); ++i)
            units.push_back(SCartUnit{.unitId = static_cast<int32_t>(i + 1), .colorCode = codes[i]});
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
    }
    static void names(const std::vector<std::string>& list) { ASSERT_TRUE(GC_Helper::DPConfig().InkBagColVect_Set(list, false)); }
    static void limit(int count) { ASSERT_TRUE(GC_Helper::PrinterProperty().InkbagNums_Max_Set(count, false)); }

    // Builds an indicator from the settings as they stand now. m_indicator is a plain pointer and
    // is not cleared by m_host.reset(), so after a reset it may be used again only once open() has
    // run.
    BottomStatus_Control_Inkbag* open()
    {
        m_host = std::make_unique<UiTestKit::HostWindow>(600, 120);
        m_indicator = new BottomStatus_Control_Inkbag(m_host->pmp());
        m_host->add(m_indicator);
        m_host->show();
        return m_indicator;
    }
    // Reads the colours set on the button, not painted pixels, so it works without rendering.
    // EachButtonPaintsItsFaceAtItsCentre covers the painting.
    SFace face(size_t channel) const
    {
        DuiLib::CButtonUI* button = m_indicator->Channels_Get()[channel].button;
        return SFace{button->GetBkColor(), button->GetTextColor()};
    }
    std::vector<std::wstring> texts() const
    {
        std::vector<std::wstring> out;
        for (const auto& channel : m_indicator->Channels_Get())
            out.push_back(channel.button->GetText().str());
        return out;
    }

    SInkbagBoard m_board;
    // Being a member, the machine exists before SetUp writes settings. Members are destroyed in
    // reverse order, so the window goes first, then the machine and then the board record.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<UiTestKit::HostWindow> m_host;
    BottomStatus_Control_Inkbag* m_indicator = nullptr;
};

constexpr uint32_t Black = 0xFF000000;
constexpr uint32_t White = 0xFFFFFFFF;
constexpr uint32_t Red = 0xFFFF0000;
// The inverse of Red, used for the text in a red phase. It is not the ink colour of channel C,
// which is 0xFF00AEEF.
constexpr uint32_t Cyan = 0xFF00FFFF;
} // namespace

TEST_F(InkbagIndicator, ChannelsFromTheNamesOrTheFirstCarriageColours)
{
    const struct
    {
        const char* what;
        // An empty list makes the indicator fall back to the carriage's colours; the list is
        // written in every case, so names from the case before do not linger.
        std::vector<std::string> names;
        // Cuts the carriage's colours only: 4 keeps K, C, M, Y out of six, 0 keeps all six, and 1
        // still leaves three configured names.
        int limit;
        std::vector<std::wstring> texts;
        std::vector<SFace> faces;
    } cases[] = {
        {"no names, a limit of 4 over six colours", {}, 4, {L"K", L"C", L"M", L"Y"},
         {{Black, White}, {0xFF00AEEF, Black}, {0xFFEC008C, Black}, {0xFFFFF200, Black}}},
        {"no names, no limit", {}, 0, {L"K", L"C", L"M", L"Y", L"Lc", L"Lm"},
         {{Black, White}, {0xFF00AEEF, Black}, {0xFFEC008C, Black}, {0xFFFFF200, Black}, {0xFFBAE3F9, Black}, {0xFFEB6DA5, Black}}},
        {"names, the limit not applied", {"K", "C", "Xx"}, 1, {L"K", L"C", L"Xx"}, {{Black, White}, {0xFF00AEEF, Black}, {Black, White}}},
        // A GBK name ("\xC7\xE0" is U+9752) reads as its text and counts as K.
        {"a name in GBK", {"\xC7\xE0", "M"}, 0, {L"\u9752", L"M"}, {{Black, White}, {0xFFEC008C, Black}}},
        // Llk has the white of codes outside the table, so black text as W.
        {"colours outside the table", {"W", "Llk", "Lk", "Ly"}, 0, {L"W", L"Llk", L"Lk", L"Ly"},
         {{White, Black}, {White, Black}, {0xFF323232, White}, {0xFFFFFBC7, Black}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        names(c.names);
        limit(c.limit);
        // Taken before open(), because the name is matched while the channels are built and that
        // is when the error is logged.
        const CErrorLogMark mark;
        open();
        EXPECT_EQ(texts(), c.texts);
        std::vector<SFace> faces;
        for (size_t i = 0; i < m_indicator->Channels_Get().size(); ++i)
            faces.push_back(face(i));
        EXPECT_EQ(faces, c.faces);
        for (const auto& channel : m_indicator->Channels_Get())
        {
            EXPECT_EQ(channel.button->GetFixedWidth(), m_indicator->IconSize_Get().cx);
            EXPECT_EQ(channel.button->GetFixedHeight(), m_indicator->IconSize_Get().cy);
        }
        // Worked out from the names so that one line checks both ways: the error has to appear in
        // the Xx case and must not appear in the others.
        const bool unknown = std::find(c.names.begin(), c.names.end(), "Xx") != c.names.end();
        EXPECT_EQ(mark.Has("can not match the enum string : Xx"), unknown) << mark.Text();
        m_host.reset();
    }
}

TEST_F(InkbagIndicator, AClearBitFlashesRedWithSeventyTwoOnEachRedPhase)
{
    names({"C", "Llk", "M"});
    open();
    const uint32_t cyan = 0xFF00AEEF;
    const struct
    {
        unsigned short word;
        SFace channel0;
        SFace channel1;
        // A running total, since one recorder lives through all the steps. Each step also starts
        // from the phase the last one left, so the rows cannot be reordered or run alone.
        size_t posted;
    } steps[] = {
        // Channel 0's bit (15) clear for three refreshes: red, its good face again, red.
        {0x7FFF, {Red, Cyan}, {White, Black}, 1},
        {0x7FFF, {cyan, Black}, {White, Black}, 1},
        {0x7FFF, {Red, Cyan}, {White, Black}, 2},
        // Set again while red: own colour, nothing posted.
        {0xFFFF, {cyan, Black}, {White, Black}, 2},
        {0xFFFF, {cyan, Black}, {White, Black}, 2},
        // Llk (bit 14) after its first alarm: black text on its white again.
        {0xBFFF, {cyan, Black}, {Red, Cyan}, 3},
        {0xFFFF, {cyan, Black}, {White, Black}, 3},
    };
    UiTestKit::BusRecorder bus;
    int step = 0;
    for (const auto& s : steps)
    {
        SCOPED_TRACE(step++);
        m_board.word = s.word;
        m_indicator->Refresh();
        EXPECT_EQ(face(0), s.channel0);
        EXPECT_EQ(face(1), s.channel1);
        EXPECT_EQ(bus.count(EBrannochId::InkBag_Alarm), s.posted);
        // The third channel's bit (13) stays set: its good face throughout.
        EXPECT_EQ(face(2), (SFace{0xFFEC008C, Black}));
    }
    // The message carries no payload, so a receiver cannot learn from it which channel raised the
    // alarm.
    for (const SBrannochMessage& m : bus.messages())
    {
        if (m.id == EBrannochId::InkBag_Alarm)
        {
            EXPECT_TRUE(m.payload.empty());
        }
    }
}

// Every colour's name stands out from the colour itself, when built and after refreshes with the bag
// good (the good face once took the inverse colour: orange on cyan, green on light magenta).
TEST_F(InkbagIndicator, EveryGoodFaceIsReadableOnItsOwnColour)
{
    names({"K", "C", "M", "Y", "Lk", "Lc", "Lm", "Ly", "Llk"});
    const UiTestKit::WordsShown words;
    open();
    // Pumps first so that pending window messages are handled before the contrast is measured on
    // the button as drawn.
    const auto expectReadable = [this](const char* when) {
        UiTestKit::pump();
        for (const auto& channel : m_indicator->Channels_Get())
            EXPECT_GE(UiTestKit::inkContrast(channel.button), 4.5) << when << " " << static_cast<int>(channel.code);
    };
    expectReadable("built");
    m_board.word = 0xFFFF;
    m_indicator->Refresh();
    expectReadable("refreshed");
    // With all bits clear the nine channels go red for one refresh, and the good word then brings
    // their own colours back. This covers the way back from an alarm, not just the first build.
    m_board.word = 0x0000;
    m_indicator->Refresh();
    m_board.word = 0xFFFF;
    m_indicator->Refresh();
    expectReadable("after an alarm");
}

TEST_F(InkbagIndicator, TheNinthChannelReadsBitZeroAndLaterOnesKeepTheirGoodFace)
{
    names({"K", "C", "M", "Y", "Lk", "Lc", "Lm", "Ly", "W", "K", "C"});
    open();
    UiTestKit::BusRecorder bus;
    // Both words have a zero high byte and bit 0 clear, so the first nine channels alarm. They
    // differ in bits 7 to 1, which must make no difference to any channel.
    for (const unsigned short word : {0x0000, 0x00FE})
    {
        SCOPED_TRACE(word);
        // The whole record is replaced, so the counters restart too and the other answers return
        // to their defaults.
        m_board = SInkbagBoard{.word = word};
        m_indicator->Refresh();
        for (size_t j = 0; j < 8; ++j)
            EXPECT_EQ(face(j).background, Red) << j;
        // A second refresh with the same word ends the red phase, so the next word starts from
        // good faces and turns the channels red again.
        m_indicator->Refresh();
    }
    // Bit 0 clear (0xFFFE): only the ninth channel turns red.
    m_board.word = 0xFFFE;
    m_indicator->Refresh();
    for (size_t j = 0; j < 8; ++j)
        EXPECT_NE(face(j).background, Red) << j;
    EXPECT_EQ(face(8), (SFace{Red, Cyan}));
    EXPECT_EQ(face(9), (SFace{Black, White}));
    EXPECT_EQ(face(10), (SFace{0xFF00AEEF, Black}));
    // 9 for 0x0000, 9 for 0x00FE and 1 for 0xFFFE make 19. The second refreshes post nothing, and
    // neither do the tenth and eleventh channels.
    EXPECT_EQ(bus.count(EBrannochId::InkBag_Alarm), 19u);
}

TEST_F(InkbagIndicator, NoLinkNoReadyOrAFailedReadChangesNothing)
{
    names({"K", "C"});
    // Each case has word 0, which would turn both channels red if it were used, so unchanged faces
    // show that the condition held the refresh back. Link and ready are asked before the read,
    // hence 0 reads there against 1 for a refused read.
    const struct
    {
        const char* what;
        SInkbagBoard board;
        int reads;
    } cases[] = {
        {"link down", {.link = false, .word = 0}, 0},
        {"machine not ready", {.ready = 0, .word = 0}, 0},
        {"read refused", {.readable = false, .word = 0}, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        open();
        UiTestKit::BusRecorder bus;
        // Set after open(), so reads starts at 0 and counts this refresh alone.
        m_board = c.board;
        m_indicator->Refresh();
        EXPECT_EQ(face(0), (SFace{Black, White}));
        EXPECT_EQ(face(1), (SFace{0xFF00AEEF, Black}));
        EXPECT_EQ(m_board.reads, c.reads);
        EXPECT_TRUE(bus.messages().empty());
        m_host.reset();
    }
}

// The word stays 0xFFFF here, so the clear is sent on a click even when no channel is in alarm.
TEST_F(InkbagIndicator, AClickOnAnyButtonClearsTheAlarmOnce)
{
    names({"K", "C", "M"});
    open();
    for (size_t j = 0; j < 3; ++j)
    {
        ASSERT_TRUE(UiTestKit::click(m_indicator->Channels_Get()[j].button));
        EXPECT_EQ(m_board.clears, static_cast<int>(j + 1));
    }
    // Elsewhere on the indicator: nothing.
    UiTestKit::clickAt(m_indicator, POINT{1, 1});
    EXPECT_EQ(m_board.clears, 3);
}

TEST_F(InkbagIndicator, EachButtonPaintsItsFaceAtItsCentre)
{
    names({"K", "C", "W"});
    {
        const UiTestKit::WordsShown words;
        open();
        // Renders the button anew on each call, so a probe after Refresh() sees the new colour.
        // The sample point is 2 pixels from the left edge at half height.
        const auto probe = [this](size_t channel) {
            DuiLib::CButtonUI* button = m_indicator->Channels_Get()[channel].button;
            const UiTestKit::RenderedImage picture = UiTestKit::render(button);
            // Beside the centred text, on the background.
            return picture.pixel(2, picture.height / 2);
        };
        EXPECT_EQ(probe(0), Black);
        EXPECT_EQ(probe(1), 0xFF00AEEFu);
        EXPECT_EQ(probe(2), White);
        UiTestKit::shot(m_indicator, "BottomStatus_Control_Inkbag", "good");
        m_board.word = 0x7FFF;
        m_indicator->Refresh();
        UiTestKit::pump();
        EXPECT_EQ(probe(0), Red);
        UiTestKit::expectGeometryValid(m_indicator);
        UiTestKit::shot(m_indicator, "BottomStatus_Control_Inkbag", "channel0_red");
    }
    // Compared after the block above has closed, so WordsShown is gone and the tree is built in
    // the id-text mode set in SetUp.
    EXPECT_UI_TREE_GOLDEN("BottomStatus_Control_Inkbag", [](DuiLib::CPaintManagerUI& pm) { return new BottomStatus_Control_Inkbag(&pm); });
}

// The indicator in the status bar: cell 9 with the history button's height, refreshed on the bar's
// tick outside Offline and Initializing; absent with automatic ink supply off.
class InkbagInTheBar : public InkbagIndicator
{
protected:
    // Changes one field of a copy and writes the record back, so the other common data stay as
    // they were. Call it before bar(), since the bar decides on the indicator when it is built.
    static void autoOfferInk(bool on)
    {
        SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
        common.autoOfferInk = on;
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(common, false));
    }
    BottomStatus_Control* bar()
    {
        m_host = std::make_unique<UiTestKit::HostWindow>(1400, 120);
        m_bar = new BottomStatus_Control(m_host->pmp());
        m_host->add(m_bar);
        m_host->show();
        // Null when automatic ink supply is off, so face() and texts() may be used only with it
        // on.
        m_indicator = m_bar->Inkbag_Get();
        return m_bar;
    }
    BottomStatus_Control* m_bar = nullptr;
};

TEST_F(InkbagInTheBar, TheCellBeforeTheHistoryButtonOnlyWithAutomaticInkSupply)
{
    names({"K", "C", "M", "Y"});
    for (const bool on : {false, true})
    {
        SCOPED_TRACE(on);
        autoOfferInk(on);
        bar();
        // Searching the tree as well as asking the getter shows that the indicator is left out of
        // the bar altogether, not just hidden.
        const auto cells = UiTestKit::findAll<BottomStatus_Control_Inkbag>(m_bar);
        EXPECT_EQ(cells.size(), on ? 1u : 0u);
        EXPECT_EQ(m_bar->Inkbag_Get() != nullptr, on);
        if (on)
        {
            EXPECT_EQ(m_indicator->GetFixedHeight(), m_bar->HistoryButton_Get()->GetFixedHeight());
            // Left of the history button, right of the log button's cell.
            EXPECT_LE(m_indicator->GetPos().right, m_bar->HistoryButton_Get()->GetPos().left);
            EXPECT_EQ(m_indicator->IconSize_Get().cx, m_bar->IconSize_Get().cx);
        }
        m_host.reset();
    }
}

TEST_F(InkbagInTheBar, TheTickRefreshesOutsideOfflineAndInitialising)
{
    autoOfferInk(true);
    names({"K", "C"});
    bar();
    // The alarm word is in place before the quiet ticks, so a refresh that slipped through would
    // show as a read and a red face.
    m_board.word = 0x7FFF;
    UiTestKit::BusRecorder bus;
    for (const EFallowmere quiet : {EFallowmere::Offline, EFallowmere::Initializing})
    {
        m_machine.status(quiet);
        m_bar->Tick();
    }
    EXPECT_EQ(m_board.reads, 0);
    EXPECT_EQ(face(0), (SFace{Black, White}));
    m_machine.status(EFallowmere::Ready);
    // The bar's own record answers not ready while the indicator's answers ready, so this read
    // depends on the indicator's record alone.
    m_bar->Tick();
    EXPECT_EQ(m_board.reads, 1);
    EXPECT_EQ(face(0), (SFace{Red, Cyan}));
    EXPECT_EQ(bus.count(EBrannochId::InkBag_Alarm), 1u);
}

TEST_F(InkbagInTheBar, TreeGeometryAndShots)
{
    autoOfferInk(true);
    names({"K", "C", "M", "Y", "Lk", "Lc"});
    m_machine.status(EFallowmere::Ready);
    {
        const UiTestKit::WordsShown words;
        bar();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(m_bar);
        UiTestKit::shot(m_bar, "BottomStatus_Control", "withInkbag_good");
        m_board.word = 0x7FFF;
        // Goes through the bar's tick instead of calling Refresh() directly, which works only
        // because the status was set to Ready above.
        m_bar->Tick();
        UiTestKit::pump();
        UiTestKit::shot(m_bar, "BottomStatus_Control", "withInkbag_channel0_red");
    }
    EXPECT_UI_TREE_GOLDEN("BottomStatus_Control_withInkbag", [](DuiLib::CPaintManagerUI& pm) { return new BottomStatus_Control(&pm); });
}

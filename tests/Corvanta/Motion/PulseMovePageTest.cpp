// The move parameter pages that edit speed profiles in pulses (tray, wiper, Y2, Y, Z): each edit
// stores its field with save only when changed, and the read-outs show the stored pulses in the
// operator's unit.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <type_traits>

#include "CConfigContentConvert.h"
#include "CSerialize_OptionBasic.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "Kelmarsh.h"
#include "MotionTestSupport.h"
#include "MotorParam_Tray_Move_Control.h"
#include "MotorParam_Wiper_Move_Control.h"
#include "MotorParam_Y2_Move_Control.h"
#include "MotorParam_Y_Move_Control.h"
#include "MotorParam_Z_Move_Control.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
std::string pulseMove_fileText()
{
    std::ifstream in(std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / "MotorParam.xml", std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The read-out the page should show for a stored pulse count.
std::wstring pulseMove_readout(int pulses, float (*pulse_2_mm)(int), bool speed)
{
    return CConfigContentConvert::Double_2_WString(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(pulse_2_mm(pulses)), 2, 1) + L"(" +
           (speed ? GeneralUnitHelper::CurrentUnit_2_Abbreviation_per_Second() : GeneralUnitHelper::CurrentUnit_2_Abbreviation()) + L")";
}

// The speed profiles' setter refuses (the hook names the record type as the class names it).
void pulseMove_refuseProfiles(bool refuse)
{
    using TList = std::remove_cvref_t<decltype(GC_Helper::MotorParam().MotorParam_list())>;
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(TList).name(), nullptr, nullptr, &status);
    const std::string text = status == 0 && name ? name : typeid(TList).name();
    std::free(name);
    wendlecot_test::RecordSet_Refuse(refuse ? text : std::string());
}

class PulseMovePages : public ::testing::Test
{
public:
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    // Builds one of the pages; m_built, m_edits and m_labels (in tree order) describe it.
    template <class TPage>
    TPage* open(UiTestKit::HostWindow& host)
    {
        auto* page = new TPage(host.pmp());
        m_built = page->Initialize();
        MotionTest::show(host, page);
        m_edits = UiTestKit::findAll<DuiLib::CEditUI>(page);
        m_grids = UiTestKit::findAll<GridLayoutUI>(page);
        return page;
    }
    // The read-out beside an edit: the grid's next cell.
    DuiLib::CControlUI* readout(DuiLib::CEditUI* edit)
    {
        auto* grid = m_grids.at(0);
        for (int i = 0; i + 1 < grid->GetCount(); ++i)
            if (grid->GetItemAt(i) == edit)
                return grid->GetItemAt(i + 1);
        return nullptr;
    }
    UiTestKit::UiMachine m_machine{"usb3-motion"};
    std::vector<DuiLib::CEditUI*> m_edits;
    std::vector<GridLayoutUI*> m_grids;
    bool m_built = false;
};
} // namespace

TEST_F(PulseMovePages, GridsShowTheStoredPulsesAndEachEditStoresItsField)
{
    const struct
    {
        const char* name;
        std::function<DuiLib::CControlUI*(PulseMovePages&, UiTestKit::HostWindow&)> open;
        int columns;
        int cells;
        // The profile and speed-or-acceleration of each edit, in grid order.
        std::vector<std::pair<EMotorParamType, bool>> edits;
    } pages[] = {
        {"tray", [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Tray_Move_Control>(h); }, 4, 8,
         {{EMotorParamType::Tray_Move, true}, {EMotorParamType::Tray_Move, false}, {EMotorParamType::Tray_Origin, true},
          {EMotorParamType::Tray_Origin, false}}},
        {"wiper", [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Wiper_Move_Control>(h); }, 4, 4,
         {{EMotorParamType::Wiper_Origin, true}, {EMotorParamType::Wiper_Origin, false}}},
        {"Y2", [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Y2_Move_Control>(h); }, 6, 6,
         {{EMotorParamType::Y2_Origin, true}, {EMotorParamType::Y2_Origin, false}}},
        // Four lines: manual, print, go origin, jump white, though go origin is built last.
        {"Y", [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Y_Move_Control>(h); }, 6, 24,
         {{EMotorParamType::Y_Move, true}, {EMotorParamType::Y_Move, false}, {EMotorParamType::Y_Simulate, true},
          {EMotorParamType::Y_Simulate, false}, {EMotorParamType::Y_Origin, true}, {EMotorParamType::Y_Origin, false},
          {EMotorParamType::Y_JumpWhite, true}, {EMotorParamType::Y_JumpWhite, false}}},
        {"Z", [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Z_Move_Control>(h); }, 6, 12,
         {{EMotorParamType::Z_Move, true}, {EMotorParamType::Z_Move, false}, {EMotorParamType::Z_Origin, true},
          {EMotorParamType::Z_Origin, false}}},
    };
    for (const auto& p : pages)
    {
        SCOPED_TRACE(p.name);
        UiTestKit::HostWindow host;
        p.open(*this, host);
        ASSERT_TRUE(m_built);
        ASSERT_EQ(m_grids.size(), 1u);
        EXPECT_EQ(m_grids[0]->ColumnCount(), p.columns);
        EXPECT_EQ(m_grids[0]->DataCount(), p.cells);
        ASSERT_EQ(m_edits.size(), p.edits.size());
        for (size_t i = 0; i < p.edits.size(); ++i)
        {
            const auto [type, speed] = p.edits[i];
            const SMotorParam before = MotionTest::storedProfile(type);
            EXPECT_EQ(MotionTest::text(m_edits[i]), std::to_wstring(speed ? before.maxFreq : before.accTime_ms)) << i;
            ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[i], L"-50"));
            const SMotorParam after = MotionTest::storedProfile(type);
            EXPECT_EQ(speed ? after.maxFreq : after.accTime_ms, -50) << i;
            // The other field stays as it was.
            EXPECT_EQ(speed ? after.accTime_ms : after.maxFreq, speed ? before.accTime_ms : before.maxFreq) << i;
        }
    }
}

TEST_F(PulseMovePages, AnEditLeftAsShownStoresNothing)
{
    const std::function<DuiLib::CControlUI*(PulseMovePages&, UiTestKit::HostWindow&)> opens[] = {
        [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Tray_Move_Control>(h); },
        [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Wiper_Move_Control>(h); },
        [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Y2_Move_Control>(h); },
        [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Y_Move_Control>(h); },
        [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Z_Move_Control>(h); },
    };
    for (const auto& open : opens)
    {
        UiTestKit::HostWindow host;
        open(*this, host);
        ASSERT_TRUE(m_built);
        const std::string file = pulseMove_fileText();
        // A profile changed in memory only: a store by the page would write it to the file.
        const auto list = GC_Helper::MotorParam().MotorParam_list();
        auto changed = list;
        for (auto& [type, profile] : changed)
            profile.pulseCount = 7777;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(changed, false));
        for (size_t i = 0; i < m_edits.size(); ++i)
        {
            ASSERT_TRUE(UiTestKit::click(m_edits[i]));
            ASSERT_TRUE(UiTestKit::click(m_edits[(i + 1) % m_edits.size()]));
        }
        EXPECT_EQ(GC_Helper::MotorParam().MotorParam_list(), changed);
        EXPECT_EQ(pulseMove_fileText(), file);
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(list, false));
    }
}

TEST_F(PulseMovePages, ReadOutsFollowTheStoreInTheCurrentUnit)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    {
        UiTestKit::HostWindow host;
        open<MotorParam_Y2_Move_Control>(host);
        ASSERT_EQ(m_edits.size(), 2u);
        const SMotorParam y2 = MotionTest::storedProfile(EMotorParamType::Y2_Origin);
        EXPECT_EQ(MotionTest::text(readout(m_edits[0])), pulseMove_readout(y2.maxFreq, &GC_Helper::pulse_2_mm_Y2, true));
        EXPECT_EQ(MotionTest::text(readout(m_edits[1])), pulseMove_readout(y2.accTime_ms, &GC_Helper::pulse_2_mm_Y2, false));
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], L"2540"));
        // 2540 pulses at 100 per mm: 25.4 mm, one inch.
        EXPECT_EQ(MotionTest::text(readout(m_edits[0])), L"1.00(" + GeneralUnitHelper::CurrentUnit_2_Abbreviation_per_Second() + L")");
        EXPECT_EQ(MotionTest::text(m_edits[0]), L"2540");
        // A refused store: the typed text stays, the read-out shows what is still stored.
        pulseMove_refuseProfiles(true);
        MotionTest::ErrorMark mark;
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], L"5080"));
        EXPECT_TRUE(mark.Has("failure"));
        EXPECT_EQ(MotionTest::text(m_edits[0]), L"5080");
        EXPECT_EQ(MotionTest::text(readout(m_edits[0])), L"1.00(" + GeneralUnitHelper::CurrentUnit_2_Abbreviation_per_Second() + L")");
        pulseMove_refuseProfiles(false);
    }
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
    {
        UiTestKit::HostWindow host;
        open<MotorParam_Y_Move_Control>(host);
        ASSERT_EQ(m_edits.size(), 8u);
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[2], L"1000"));
        EXPECT_EQ(MotionTest::storedProfile(EMotorParamType::Y_Simulate).maxFreq, 1000);
        EXPECT_EQ(MotionTest::text(readout(m_edits[2])), pulseMove_readout(1000, &GC_Helper::pulse_2_mm_Y, true));
        EXPECT_EQ(MotionTest::text(readout(m_edits[2])), L"10.00(" + GeneralUnitHelper::CurrentUnit_2_Abbreviation_per_Second() + L")");
        pulseMove_refuseProfiles(true);
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[2], L"3000"));
        EXPECT_EQ(MotionTest::text(m_edits[2]), L"3000");
        EXPECT_EQ(MotionTest::text(readout(m_edits[2])), pulseMove_readout(1000, &GC_Helper::pulse_2_mm_Y, true));
        pulseMove_refuseProfiles(false);
    }
    // Z: the manual speed stored and read out; a unit change shows at the next build only.
    UiTestKit::HostWindow host;
    open<MotorParam_Z_Move_Control>(host);
    ASSERT_EQ(m_edits.size(), 4u);
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], L"1270"));
    EXPECT_EQ(MotionTest::storedProfile(EMotorParamType::Z_Move).maxFreq, 1270);
    const std::wstring inMm = pulseMove_readout(1270, &GC_Helper::pulse_2_mm_Z, true);
    EXPECT_EQ(MotionTest::text(readout(m_edits[0])), inMm);
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    EXPECT_EQ(MotionTest::text(readout(m_edits[0])), inMm);
    UiTestKit::HostWindow next;
    open<MotorParam_Z_Move_Control>(next);
    ASSERT_EQ(m_edits.size(), 4u);
    EXPECT_EQ(MotionTest::text(readout(m_edits[0])), L"0.50(" + GeneralUnitHelper::CurrentUnit_2_Abbreviation_per_Second() + L")");
    EXPECT_NE(inMm, L"0.50(" + GeneralUnitHelper::CurrentUnit_2_Abbreviation_per_Second() + L")");
}

TEST_F(PulseMovePages, MissingProfilesAtBuild)
{
    const struct
    {
        const char* name;
        EMotorParamType removed;
        std::function<DuiLib::CControlUI*(PulseMovePages&, UiTestKit::HostWindow&)> open;
        bool built;
        // The edits (grid order) left empty, with their read-outs.
        std::vector<size_t> empty;
    } cases[] = {
        {"tray origin", EMotorParamType::Tray_Origin,
         [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Tray_Move_Control>(h); }, true, {2, 3}},
        {"wiper", EMotorParamType::Wiper_Origin,
         [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Wiper_Move_Control>(h); }, true, {0, 1}},
        {"Y2", EMotorParamType::Y2_Origin, [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Y2_Move_Control>(h); },
         true, {0, 1}},
        {"Y manual", EMotorParamType::Y_Move, [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Y_Move_Control>(h); },
         false, {}},
        {"Y jump white", EMotorParamType::Y_JumpWhite,
         [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Y_Move_Control>(h); }, true, {6, 7}},
        {"Z manual", EMotorParamType::Z_Move, [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Z_Move_Control>(h); },
         false, {}},
        {"Z origin", EMotorParamType::Z_Origin, [](PulseMovePages& t, UiTestKit::HostWindow& h) { return t.open<MotorParam_Z_Move_Control>(h); },
         true, {2, 3}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto list = GC_Helper::MotorParam().MotorParam_list();
        MotionTest::profileRemove(c.removed);
        MotionTest::ErrorMark mark;
        UiTestKit::HostWindow host;
        DuiLib::CControlUI* page = c.open(*this, host);
        EXPECT_EQ(m_built, c.built);
        EXPECT_TRUE(mark.Has("failure"));
        if (!c.built)
        {
            EXPECT_EQ(static_cast<DuiLib::CContainerUI*>(page)->GetCount(), 0);
        }
        else
        {
            EXPECT_GT(page->GetFixedWidth(), 0);
            for (size_t i = 0; i < m_edits.size(); ++i)
            {
                const bool empty = std::find(c.empty.begin(), c.empty.end(), i) != c.empty.end();
                EXPECT_EQ(MotionTest::text(m_edits[i]).empty(), empty) << i;
                // A page with read-outs: the read-out of a missing profile is empty too.
                if (m_grids[0]->ColumnCount() == 6)
                {
                    EXPECT_EQ(MotionTest::text(readout(m_edits[i])).empty(), empty) << i;
                }
            }
        }
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(list, true));
    }
}

TEST_F(PulseMovePages, TreesGeometryAndShots)
{
    const struct
    {
        const char* name;
        std::function<DuiLib::CControlUI*(DuiLib::CPaintManagerUI*)> build;
    } pages[] = {
        {"MotorParam_Tray_Move_Control", [](DuiLib::CPaintManagerUI* pm) -> DuiLib::CControlUI* {
             auto* p = new MotorParam_Tray_Move_Control(pm);
             p->Initialize();
             return p;
         }},
        {"MotorParam_Wiper_Move_Control", [](DuiLib::CPaintManagerUI* pm) -> DuiLib::CControlUI* {
             auto* p = new MotorParam_Wiper_Move_Control(pm);
             p->Initialize();
             return p;
         }},
        {"MotorParam_Y2_Move_Control", [](DuiLib::CPaintManagerUI* pm) -> DuiLib::CControlUI* {
             auto* p = new MotorParam_Y2_Move_Control(pm);
             p->Initialize();
             return p;
         }},
        {"MotorParam_Y_Move_Control", [](DuiLib::CPaintManagerUI* pm) -> DuiLib::CControlUI* {
             auto* p = new MotorParam_Y_Move_Control(pm);
             p->Initialize();
             return p;
         }},
        {"MotorParam_Z_Move_Control", [](DuiLib::CPaintManagerUI* pm) -> DuiLib::CControlUI* {
             auto* p = new MotorParam_Z_Move_Control(pm);
             p->Initialize();
             return p;
         }},
    };
    for (const auto& p : pages)
    {
        EXPECT_UI_TREE_GOLDEN(p.name, [&](DuiLib::CPaintManagerUI& pm) { return p.build(&pm); });
        UiTestKit::HostWindow host;
        DuiLib::CControlUI* page = p.build(host.pmp());
        MotionTest::show(host, page);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, p.name);
    }
}

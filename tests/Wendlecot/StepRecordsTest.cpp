// Cleaning-programme step records: the runner copies steps through the base with clone and clone_from and
// dispatches on type, so each record must report its own kind and copy whole, and refuse other classes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <typeinfo>

#include "BoostXmlSerialize_Base.h"
#include "CSerialize_PWCConfigTool.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "PWCParam_Steps.h"

namespace
{
struct SStepRow
{
    EPwcOperationType type;
    std::function<std::unique_ptr<PWCParam_Base>()> make_default;
    std::function<std::unique_ptr<PWCParam_Base>()> make_filled;
    std::function<bool(const PWCParam_Base&, const PWCParam_Base&)> equal;
};

template <class T>
SStepRow Row(EPwcOperationType type, T filled)
{
    return {type, [] { return std::make_unique<T>(); }, [filled] { return std::make_unique<T>(filled); },
            [](const PWCParam_Base& a, const PWCParam_Base& b) {
                return typeid(a) == typeid(T) && typeid(b) == typeid(T) &&
                       static_cast<const T&>(a) == static_cast<const T&>(b);
            }};
}

std::vector<SStepRow> Rows()
{
    CPWCParam_Wait wait;
    wait.duration_ms(2500);
    CPWCParam_PurgeInk purge;
    purge.m_purgeUnitNames = {"Purge_K", "Purge_W"};
    CPWCParam_Spit_Simple simple;
    simple.m_spitUnitNames = {"H1", "H2"};
    simple.m_spitParam.spitCount_Set(40);
    simple.m_spitParam.spitRang_Max_Set(900);
    PWCParam_Spit spit;
    spit.m_spitPos_IsOrigin = false;
    spit.m_spitPosition_mm = 12.5f;
    spit.m_duration_ms = 3000;
    spit.m_z.m_targetPos_mm = 4.0f;
    spit.m_tray.m_targetPos_pulse = 800;
    spit.m_purge = purge;
    spit.m_spitSimple = simple;
    CPWCParam_AbsorbInkOfHead head;
    head.m_inkTrayHeight_pulse = 1200;
    head.m_zHeight_adjust = true;
    head.m_zHeight_mm = 3.5f;
    head.m_duration_ms = 45000;
    head.m_purge = purge;
    CPWCParam_AbsorbInkOfTray tray;
    static_cast<SPWCParam_Absorb&>(tray) = head;
    CPWCParam_WipeInk wipe;
    wipe.m_headPrepare_mm = -20.0f;
    wipe.m_headWipe_mm = 60.0f;
    wipe.m_brushPosition_pulse = -300;
    wipe.m_brush_drive_name = L"Brush";
    wipe.m_zHeight_adjust = true;
    CPWCParam_Move_X moveX;
    moveX.m_distance_mm = -15.0f;
    CPWCParam_Move_Y moveY;
    moveY.m_moveStyle = EAxisPosition(7);
    moveY.m_targetPos_mm = 100.0f;
    PWCParam_Move_Z moveZ;
    moveZ.m_distance_mm = 2.0f;
    PWCParam_Move_Tray moveTray;
    moveTray.m_targetPos_pulse = 500;
    moveTray.m_moveStyle = EAxisPosition(7);
    PWCParam_Move_Wiper moveWiper;
    moveWiper.m_distance_pulse = 123.7f;
    CPWCParam_MoveContinue cont;
    cont.m_motorId = EMotorId(3);
    cont.m_direction = EDirectionGeneral::Negative;
    PWCParam_DeviceDrive_Open open;
    open.m_displayNames = {"Fan", "Pump"};
    PWCParam_DeviceDrive_Close close;
    close.m_displayNames = {"Fan"};

    using E = EPwcOperationType;
    return {Row(E::Wait, wait),
            Row(E::Spit, spit),
            Row(E::Spit_Simple, simple),
            Row(E::AbsorbInkOfHead, head),
            Row(E::AbsorbInkOfTray, tray),
            Row(E::WipeInk, wipe),
            Row(E::PurgeInk, purge),
            Row(E::GoHome_X, CPWCParam_GoHome_X()),
            Row(E::GoHome_Y, CPWCParam_GoHome_Y()),
            Row(E::GoHome_Z, PWCParam_GoHome_Z()),
            Row(E::GoHome_Tray, PWCParam_GoHome_Tray()),
            Row(E::GoHome_Wiper, PWCParam_GoHome_Wiper()),
            Row(E::Move_X, moveX),
            Row(E::Move_Y, moveY),
            Row(E::Move_Z, moveZ),
            Row(E::Move_Tray, moveTray),
            Row(E::Move_Wiper, moveWiper),
            Row(E::MoveContinue, cont),
            Row(E::DeviceDrive_Open, open),
            Row(E::DeviceDrive_Close, close)};
}
} // namespace

TEST(StepRecords, EachKindReportsItsTypeAndCopiesWhole)
{
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 20u);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        const auto& row = rows[i];
        EXPECT_EQ(static_cast<int>(row.type), static_cast<int>(i) + 1);
        const auto filled = row.make_filled();
        EXPECT_EQ(filled->type(), row.type);

        const std::unique_ptr<PWCParam_Base> copy(filled->clone());
        ASSERT_NE(copy.get(), filled.get());
        EXPECT_EQ(copy->type(), row.type);
        EXPECT_TRUE(row.equal(*copy, *filled));

        const auto target = row.make_default();
        EXPECT_TRUE(target->clone_from(*filled));
        EXPECT_TRUE(row.equal(*target, *filled));
    }
}

TEST(StepRecords, CopyFromAnotherKindIsRefusedAndChangesNothing)
{
    const auto rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        for (size_t j = 0; j < rows.size(); ++j)
        {
            if (i == j)
                continue;
            SCOPED_TRACE(std::to_string(i) + " from " + std::to_string(j));
            const auto target = rows[i].make_filled();
            EXPECT_FALSE(target->clone_from(*rows[j].make_filled()));
            EXPECT_TRUE(rows[i].equal(*target, *rows[i].make_filled()));
        }
    }

    // A class derived further from a record would be sliced by a copy, so it is refused both ways.
    struct SWaitPlus : CPWCParam_Wait
    {
        int extra = 7;
    };
    SWaitPlus plus;
    plus.duration_ms(10);
    CPWCParam_Wait wait;
    EXPECT_FALSE(wait.clone_from(plus));
    EXPECT_EQ(wait.duration_ms(), 0);
    EXPECT_FALSE(plus.clone_from(wait));
    EXPECT_EQ(plus.duration_ms(), 10);
}

namespace
{
namespace fs = std::filesystem;

fs::path Variable_Get()
{
    return FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
}

class CleaningProgrammes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::remove_all(Variable_Get());
        ASSERT_TRUE(GC_Helper::Store_Reload());
        fs::create_directories(Variable_Get());
    }
    void TearDown() override
    {
        fs::remove_all(Variable_Get());
        GC_Helper::Store_Reload();
    }

    // Type 1: one programme of every step kind; type 3: an empty programme and a two-step one.
    static std::vector<CPWCConfigCleanData> Lists_Get(const std::vector<SStepRow>& rows)
    {
        CPWCConfigCleanData operatorList;
        operatorList.m_cleanType = EPwcCleanType::Operator_1;
        CPWCConfigCleanData_Sub all;
        all.m_name = L"全部 all";
        for (const auto& row : rows)
            all.Step_Add(*row.make_filled());
        operatorList.m_programmes = {all};

        CPWCConfigCleanData autoList;
        autoList.m_cleanType = EPwcCleanType::Auto;
        CPWCConfigCleanData_Sub two;
        two.Step_Add(*rows[0].make_filled());
        two.Step_Add(*rows[6].make_filled());
        autoList.m_programmes = {CPWCConfigCleanData_Sub(), two};
        return {operatorList, autoList};
    }
};
} // namespace

TEST_F(CleaningProgrammes, EveryStepKindSurvivesAReload)
{
    const auto rows = Rows();
    EXPECT_EQ(GC_Helper::PWCConfigTool().CleanParam_Count(EPwcCleanType::Operator_1), 0); // no file yet
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set(Lists_Get(rows), true));
    ASSERT_TRUE(GC_Helper::Store_Reload());

    const auto& tool = GC_Helper::PWCConfigTool();
    ASSERT_EQ(tool.CleanParam_Count(EPwcCleanType::Operator_1), 1);
    const auto steps = tool.CleanParam_Get(EPwcCleanType::Operator_1, 0);
    ASSERT_EQ(steps.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i].equal(*steps[i], *rows[i].make_filled())) << i;
    EXPECT_EQ(tool.PWCConfigCleanData_Get(EPwcCleanType::Operator_1)->CleanData_Sub_Get(0)->m_name, L"全部 all");

    EXPECT_EQ(tool.CleanParam_Count(EPwcCleanType::Auto), 2);
    EXPECT_TRUE(tool.CleanParam_Get(EPwcCleanType::Auto, 0).empty());
    EXPECT_EQ(tool.CleanParam_Get(EPwcCleanType::Auto, 1).size(), 2u);
}

TEST_F(CleaningProgrammes, LookupsOutsideTheListsGiveNothing)
{
    const auto rows = Rows();
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set(Lists_Get(rows), false));
    const auto& tool = GC_Helper::PWCConfigTool();

    EXPECT_EQ(tool.CleanParam_Count(EPwcCleanType::Operator_2), 0);
    EXPECT_EQ(tool.PWCConfigCleanData_Get(EPwcCleanType::Operator_2), nullptr);
    for (int index : {-1, 2, 1000})
        EXPECT_TRUE(tool.CleanParam_Get(EPwcCleanType::Auto, index).empty()) << index;

    const CPWCConfigCleanData* autoList = tool.PWCConfigCleanData_Get(EPwcCleanType::Auto);
    ASSERT_NE(autoList, nullptr);
    EXPECT_EQ(autoList->CleanData_Sub_Get(-1), nullptr);
    EXPECT_EQ(autoList->CleanData_Sub_Get(2), nullptr);
    const CPWCConfigCleanData_Sub* two = autoList->CleanData_Sub_Get(1);
    ASSERT_NE(two, nullptr);

    std::unique_ptr<PWCParam_Base> step;
    ASSERT_TRUE(two->PWCParam_Get(1, step));
    EXPECT_EQ(step->type(), EPwcOperationType::PurgeInk);
    EXPECT_TRUE(rows[6].equal(*step, *rows[6].make_filled()));
    EXPECT_NE(step.get(), two->PWCParam_list()[1]); // a copy the caller owns
    for (int index : {-1, 2})
    {
        EXPECT_FALSE(two->PWCParam_Get(index, step)) << index;
        EXPECT_EQ(step, nullptr);
    }
}

// Programme files are read into an object of their own; the store's programmes stay as they are.
TEST_F(CleaningProgrammes, StepOfAProgrammeFile)
{
    const auto rows = Rows();
    CSerialize_PWCConfigTool file;
    ASSERT_TRUE(file.CleanData_list_Set(Lists_Get(rows), false));
    const fs::path path = Variable_Get() / "programme.xml";
    const std::wstring wide = FileHelper::wide_path_get(path.native());
    ASSERT_TRUE(file.Serialize(wide));

    std::unique_ptr<PWCParam_Base> step;
    ASSERT_TRUE(GC_Helper::GeneralConfigTool_OperationParam_Get_2(wide, EPwcCleanType::Operator_1, 0, 5, step));
    EXPECT_TRUE(rows[5].equal(*step, *rows[5].make_filled()));
    EXPECT_EQ(GC_Helper::PWCConfigTool().CleanParam_Count(EPwcCleanType::Operator_1), 0);

    CSerialize_PWCConfigTool fresh;
    ASSERT_TRUE(fresh.Deserialize(wide));
    EXPECT_EQ(fresh.CleanData_list().size(), 2u);

    struct SMiss
    {
        const char* what;
        std::wstring file;
        EPwcCleanType type;
        int programme;
        int step;
    };
    const std::wstring missing = FileHelper::wide_path_get((Variable_Get() / "nowhere" / "p.xml").native());
    const std::wstring folder = FileHelper::wide_path_get(Variable_Get().native());
    for (const SMiss& miss : {SMiss{"type", wide, EPwcCleanType::Operator_2, 0, 0},
                              SMiss{"programme", wide, EPwcCleanType::Operator_1, 1, 0},
                              SMiss{"step", wide, EPwcCleanType::Operator_1, 0, 20},
                              SMiss{"a folder for a file", folder, EPwcCleanType::Operator_1, 0, 0},
                              SMiss{"no file", missing, EPwcCleanType::Operator_1, 0, 0}})
    {
        step.reset(new CPWCParam_Wait());
        EXPECT_FALSE(GC_Helper::GeneralConfigTool_OperationParam_Get_2(miss.file, miss.type, miss.programme,
                                                                       miss.step, step))
            << miss.what;
        EXPECT_EQ(step, nullptr) << miss.what;
    }
}

// Steps are merged by equal titles: a title names the type and the step's own name, nothing else.
TEST(StepRecords, TitlesAreEqualForTheSameTypeAndNameOnly)
{
    const auto named = [](auto step, const wchar_t* name) {
        step.name(name);
        return step;
    };
    const CPWCParam_WipeInk w1 = named(CPWCParam_WipeInk(), L"w1");
    CPWCParam_WipeInk w1Other = named(CPWCParam_WipeInk(), L"w1");
    w1Other.m_headWipe_mm = 12.5f;
    const CPWCParam_WipeInk w2 = named(CPWCParam_WipeInk(), L"w2");
    const CPWCParam_PurgeInk purge = named(CPWCParam_PurgeInk(), L"w1");
    EXPECT_EQ(w1.to_string_Title(), w1Other.to_string_Title());
    EXPECT_NE(w1.to_string_Title(), w2.to_string_Title());
    EXPECT_NE(w1.to_string_Title(), purge.to_string_Title());
    EXPECT_EQ(w1.to_string_Title(), L"WipeInk - w1");
    EXPECT_EQ(CPWCParam_GoHome_Y().to_string_Title(), L"GoHome_Y");
    EXPECT_NE(w1.to_string_Content(), w1Other.to_string_Content());
    EXPECT_EQ(CPWCParam_GoHome_Y().to_string_Content(), L"");

    // The summary: lengths in mm with two decimals, pulses and milliseconds whole, GBK names converted.
    CPWCParam_AbsorbInkOfHead absorb;
    absorb.m_inkTrayHeight_pulse = 1200;
    absorb.m_zHeight_mm = 2.5f;
    absorb.m_duration_ms = 800;
    absorb.m_purge.m_purgeUnitNames = {"P1", "\xC4\xAB"};
    EXPECT_EQ(absorb.to_string_Content(), L"tray height 1200 pulse, Z adjust no, Z 2.50 mm, duration 800 ms, purge P1, \u58A8");
}

// The name is part of the record: clone and clone_from copy it, and the file keeps it.
TEST_F(CleaningProgrammes, AStepsNameSurvivesCloneSaveAndAFreshRead)
{
    CPWCParam_WipeInk wipe;
    wipe.name(L"刷 w1");
    const std::unique_ptr<PWCParam_Base> clone(wipe.clone());
    EXPECT_EQ(clone->name(), L"刷 w1");
    CPWCParam_WipeInk target;
    ASSERT_TRUE(target.clone_from(wipe));
    EXPECT_EQ(target.name(), L"刷 w1");

    CPWCConfigCleanData data;
    data.m_cleanType = EPwcCleanType::Operator_2;
    CPWCConfigCleanData_Sub sub;
    sub.Step_Add(wipe);
    sub.Step_Add(CPWCParam_Wait());
    data.m_programmes = {sub};
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({data}, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    const auto steps = GC_Helper::PWCConfigTool().CleanParam_Get(EPwcCleanType::Operator_2, 0);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]->name(), L"刷 w1");
    EXPECT_EQ(steps[0]->to_string_Title(), L"WipeInk - 刷 w1");
    EXPECT_EQ(steps[1]->name(), L"");
}

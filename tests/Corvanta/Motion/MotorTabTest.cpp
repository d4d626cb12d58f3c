// The motor parameter tab and its motor containers on the settings tier: the bar by the motors fitted,
// the tab opening on X, a switch that rebuilds only for another item (and then reads the store
// afresh), each container's pages by access level and the move-condition flag, the Y item beside the
// step-prepare description, the calibration page's motor item, and trees, geometry and shots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "Cali_Motor_Control_tab.h"
#include "Calibration_Control.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MotionTestSupport.h"
#include "MotorParam_Tray_Control.h"
#include "MotorParam_Tray_Move_Control.h"
#include "MotorParam_Wiper_Control.h"
#include "MotorParam_Wiper_Move_Control.h"
#include "MotorParam_X_Control.h"
#include "MotorParam_X_Distance_Control.h"
#include "MotorParam_X_GearRatio_Control.h"
#include "MotorParam_X_Move_Control.h"
#include "MotorParam_X_PrintSpeed_Control.h"
#include "MotorParam_Y2_Control.h"
#include "MotorParam_Y2_Move_Control.h"
#include "MotorParam_Y_Container.h"
#include "MotorParam_Y_Control.h"
#include "MotorParam_Y_Distance_Control.h"
#include "MotorParam_Y_GearRatio_Control.h"
#include "MotorParam_Y_MoveCondition_Control.h"
#include "MotorParam_Y_Move_Control.h"
#include "MotorParam_Z_Control.h"
#include "MotorParam_Z_Distance_Control.h"
#include "MotorParam_Z_GearRatio_Control.h"
#include "MotorParam_Z_Move_Control.h"
#include "SMotorParam.h"
#include "SoftPassword.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
using Item = Cali_Motor_Control_tab::EItemType;

// Every access function of the motor pages.
const std::set<int32_t> motorTab_AllAccess{8, 9, 10, 11, 12, 13, 14, 15, 16, 23};

// Each record is read, given its one changed flag and written back, so its other fields keep what
// the settings hold. Z carries the flag as zEnable, the other three as motor_exist. X and Y have
// no parameter, as the bar shows them in either case. An ASSERT in here ends only this helper: the
// calling test runs on with the failure recorded. Call it before the tab is built.
void motorTab_Fitted(bool y2, bool z, bool tray, bool wiper)
{
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    SAxisCommon_Y2 y2Record = axes.AxisCommon_y2();
    y2Record.motor_exist = y2;
    ASSERT_TRUE(axes.AxisCommon_y2_Set(y2Record, true));
    SAxisCommon_Z zRecord = axes.AxisCommon_z();
    zRecord.zEnable = z;
    ASSERT_TRUE(axes.AxisCommon_z_Set(zRecord, true));
    SAxisCommon_Tray trayRecord = axes.AxisCommon_tray();
    trayRecord.motor_exist = tray;
    ASSERT_TRUE(axes.AxisCommon_tray_Set(trayRecord, true));
    SAxisCommon_Wiper wiperRecord = axes.AxisCommon_wiper();
    wiperRecord.motor_exist = wiper;
    ASSERT_TRUE(axes.AxisCommon_wiper_Set(wiperRecord, true));
}

// The flag that turns the move-condition page on is the record's reserve field. Reading the record
// first keeps the three stored conditions next to it unchanged.
void motorTab_MoveConditionInUse(bool inUse)
{
    SMoveCondition_y record = GC_Helper::AxisParam().MoveCondition_y();
    record.reserve = inUse;
    ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(record, true));
}

// The step-prepare descriptions as the settings file gives them (plain texts, each enabled).
void motorTab_Descriptions(int count)
{
    // A count of 0 still writes the enclosing element, only without entries, so the file stays
    // well formed and Deserialize must succeed on it. A count of 1 gives the single text "step
    // prepare 1".
    std::string body = "<Description_Cali_StepPrepare>";
    for (int i = 0; i < count; ++i)
        body += "<Description>step prepare " + std::to_string(i + 1) + "</Description>";
    body += "</Description_Cali_StepPrepare>";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Deserialize reads the file. Giving it a name would leave it open during that read. The
    // truncation drops the descriptions of an earlier round, and the plain ASCII texts are the
    // same bytes in GB2312.
    std::ofstream(std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / "CaliDescription.xml",
                  std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<CustomSerializeNode>" << body << "</CustomSerializeNode>\n";
    ASSERT_TRUE(Fendrake::CaliDescription().Deserialize());
}

// EXPECT instead of ASSERT, since ASSERT can only be used in a function that returns void. A
// failed Initialize is therefore recorded and the tab is still handed back. The tab has no parent
// yet; open() adds it to the host.
Cali_Motor_Control_tab* motorTab_Make(DuiLib::CPaintManagerUI* pm)
{
    auto* tab = new Cali_Motor_Control_tab(pm);
    EXPECT_TRUE(tab->Initialize());
    return tab;
}

// Returns the item numbers in the order of the bar, so one comparison checks both which options
// exist and how they are arranged.
std::vector<int> motorTab_Items(const Cali_Motor_Control_tab* tab)
{
    std::vector<int> items;
    for (const auto& [item, option] : tab->items())
        items.push_back(item);
    return items;
}

// ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with a null
// pointer when the item has no option.
DuiLib::COptionUI* motorTab_Option(const Cali_Motor_Control_tab* tab, Item item)
{
    for (const auto& [type, option] : tab->items())
        if (type == item)
            return option;
    ADD_FAILURE() << "no option for item " << item;
    return nullptr;
}

// The container's grid (its only child; the Y container's: the Y pages' grid).
GridLayoutUI* motorTab_Grid(DuiLib::CContainerUI* container)
{
    // The Y container nests deeper than the others: its outer grid holds the Y pages in cell 0,
    // and their own grid is the first child of those pages. This case has to come first, because
    // the rule below would at best return the outer grid, whose cells are not the pages.
    if (auto* y = dynamic_cast<MotorParam_Y_Container*>(container))
    {
        auto* outer = dynamic_cast<GridLayoutUI*>(y->GetItemAt(0));
        auto* pages = outer ? dynamic_cast<MotorParam_Y_Control*>(outer->GetItemAt(0)) : nullptr;
        return pages ? dynamic_cast<GridLayoutUI*>(pages->GetItemAt(0)) : nullptr;
    }
    // A null container, a number of children other than one or a child that is no grid all give
    // null, which motorTab_Cells reports as "no grid".
    return container && container->GetCount() == 1 ? dynamic_cast<GridLayoutUI*>(container->GetItemAt(0)) : nullptr;
}

// The grid's cells in order, by kind, "*" after a cell that spans the whole row.
std::vector<std::string> motorTab_Cells(GridLayoutUI* grid)
{
    std::vector<std::string> cells;
    // A one-entry list in place of a crash: the comparison in the test then fails and prints this
    // text beside the cells it expected.
    if (!grid)
        return {"no grid"};
    for (int i = 0; i < grid->GetCount(); ++i)
    {
        DuiLib::CControlUI* c = grid->GetItemAt(i);
        // Stays "?" for a control of none of the kinds below, so an unexpected cell makes the
        // comparison fail instead of being left out.
        std::string kind = "?";
        // The Y2 container uses the Y gear-ratio page too, so no separate Y2 class is asked for
        // here. The label test stands last in the chain, so that a page which were also a label
        // would still be named as a page.
        if (dynamic_cast<MotorParam_X_GearRatio_Control*>(c) || dynamic_cast<MotorParam_Y_GearRatio_Control*>(c) ||
            dynamic_cast<MotorParam_Z_GearRatio_Control*>(c))
            kind = "gear";
        else if (dynamic_cast<MotorParam_X_PrintSpeed_Control*>(c))
            kind = "printSpeed";
        else if (dynamic_cast<MotorParam_X_Move_Control*>(c) || dynamic_cast<MotorParam_Y_Move_Control*>(c) ||
                 dynamic_cast<MotorParam_Y2_Move_Control*>(c) || dynamic_cast<MotorParam_Z_Move_Control*>(c) ||
                 dynamic_cast<MotorParam_Tray_Move_Control*>(c) || dynamic_cast<MotorParam_Wiper_Move_Control*>(c))
            kind = "move";
        else if (dynamic_cast<MotorParam_X_Distance_Control*>(c) || dynamic_cast<MotorParam_Y_Distance_Control*>(c) ||
                 dynamic_cast<MotorParam_Z_Distance_Control*>(c))
            kind = "distance";
        else if (dynamic_cast<MotorParam_Y_MoveCondition_Control*>(c))
            kind = "moveCondition";
        else if (dynamic_cast<DuiLib::CLabelUI*>(c))
            kind = "title";
        GridCell cell;
        // In a grid of one column each ordinary cell already spans the full width, so the star is
        // kept for grids with more columns. That is why the same title reads "title*" for X and
        // plain "title" for Y2.
        if (grid->Cell_get(c, cell) && cell.data.horizontalSpan == grid->ColumnCount() && grid->ColumnCount() > 1)
            kind += "*";
        cells.push_back(kind);
    }
    return cells;
}

// GoogleTest makes a new fixture object for each test, so each one starts on its own machine and
// settings stored by one test do not come from another.
class MotorTab : public ::testing::Test
{
protected:
    // All motor pages are open by default, so only the tests about access have to narrow the set,
    // by calling Permit_Test_Set again before they build a tab.
    void SetUp() override { BI_Helper::SoftPassword_get().Permit_Test_Set(motorTab_AllAccess); }
    // The permitted set lives in the object behind SoftPassword_get(), not in the fixture, so it
    // has to be reset here to keep it from reaching the next test.
    void TearDown() override { BI_Helper::SoftPassword_get().Level_Test_Reset(); }
    // The tab shown in a window of the kit's calibration content size.
    Cali_Motor_Control_tab* open(UiTestKit::HostWindow& host)
    {
        // The window is up before the tab is built on its paint manager. The pump after adding the
        // tab lets pending messages run, so that callers can read positions and click options at
        // once.
        host.show();
        auto* tab = motorTab_Make(host.pmp());
        host.add(tab);
        UiTestKit::pump();
        return tab;
    }
    // A member is constructed before SetUp and destroyed after TearDown, so the machine is there
    // for the whole time in which a test, or the permission calls around it, can use it.
    UiTestKit::UiMachine m_machine{"usb3-motion"};
};
} // namespace

TEST_F(MotorTab, TheBarFollowsTheFittedMotorsAndOpensOnX)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    // The numbers are the EItemType values in bar order. The last two captions come from the
    // string table, so the expectation follows the language in use, while the axis names are fixed
    // texts.
    const struct
    {
        const char* name;
        bool fitted;
        std::vector<int> items;
        std::vector<std::wstring> texts;
    } cases[] = {
        {"only X and Y", false, {1, 2}, {L"X", L"Y"}},
        {"all six",
         true,
         {1, 2, 3, 4, 5, 6},
         {L"X", L"Y", L"Y2", L"Z", texts.StringResource(455), texts.StringResource(501)}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Stored before open(), because the bar is built with the tab. Both cases run on the same
        // machine, so the second one has to overwrite all four flags of the first.
        motorTab_Fitted(c.fitted, c.fitted, c.fitted, c.fitted);
        UiTestKit::HostWindow host(1600, 900);
        auto* tab = open(host);
        // This must be an ASSERT: the loop below indexes items() by the length of the expected
        // list and would run past the end of a shorter bar.
        ASSERT_EQ(motorTab_Items(tab), c.items);
        // Index 0 is special twice: only that option may be selected, and only it has the plain
        // image. The two image names can be told apart by a substring search, since
        // "bk_normal.png" does not occur within "bk_normal_R.png".
        for (size_t i = 0; i < c.items.size(); ++i)
        {
            DuiLib::COptionUI* option = tab->items()[i].second;
            EXPECT_EQ(std::wstring(option->GetText().str()), c.texts[i]);
            EXPECT_EQ(std::wstring(option->GetGroup()), L"TabPage");
            EXPECT_EQ(option->IsSelected(), i == 0);
            // The first tab's own image, the right-hand one on the others.
            EXPECT_NE(std::wstring(option->GetNormalImage()).find(i == 0 ? L"bk_normal.png" : L"bk_normal_R.png"),
                      std::wstring::npos);
        }
        EXPECT_EQ(tab->currentItem(), Item::Item_X);
        ASSERT_EQ(tab->contentArea()->GetCount(), 1);
        EXPECT_NE(dynamic_cast<MotorParam_X_Control*>(tab->contentArea()->GetItemAt(0)), nullptr);
        // container() and the content area's only child must be the same object, or later checks
        // through container() would look at something that is not on screen.
        EXPECT_EQ(tab->container(), tab->contentArea()->GetItemAt(0));
        // Only the case without the extra motors lacks a Z option; with all six fitted the same
        // call would be a valid switch.
        if (!c.fitted)
        {
            // An item without an option: "failure", nothing changes.
            MotionTest::ErrorMark mark;
            EXPECT_FALSE(tab->Select_Item(Item::Item_Z));
            EXPECT_TRUE(mark.Has("failure"));
            EXPECT_EQ(tab->currentItem(), Item::Item_X);
        }
        UiTestKit::expectGeometryValid(tab);
    }
}

TEST_F(MotorTab, ATabBuiltAgainOpensOnX)
{
    {
        // The braces end the first window before the second is made. The second tab is thus a
        // wholly new one, and the Z choice could reach it only if it were remembered somewhere
        // outside the tab.
        UiTestKit::HostWindow host(1600, 900);
        auto* tab = open(host);
        // This needs the Z option, and no motor is fitted here first: the test relies on the
        // "usb3-motion" settings having Z. The later tests that select Y2, Z, Tray or Wiper rest
        // on the same settings.
        ASSERT_TRUE(UiTestKit::click(motorTab_Option(tab, Item::Item_Z)));
        ASSERT_EQ(tab->currentItem(), Item::Item_Z);
        EXPECT_NE(dynamic_cast<MotorParam_Z_Control*>(tab->container()), nullptr);
    }
    UiTestKit::HostWindow host(1600, 900);
    auto* tab = open(host);
    EXPECT_EQ(tab->currentItem(), Item::Item_X);
    EXPECT_TRUE(motorTab_Option(tab, Item::Item_X)->IsSelected());
    EXPECT_FALSE(motorTab_Option(tab, Item::Item_Z)->IsSelected());
    EXPECT_NE(dynamic_cast<MotorParam_X_Control*>(tab->container()), nullptr);
}

TEST_F(MotorTab, OnlyAnotherItemRebuildsAndTheNewContainerReadsTheStore)
{
    // Changes one field of the stored tray profile and leaves the rest. It goes straight to the
    // store and tells no control about it, so a shown value can only be new if a container has
    // read the store again.
    const auto trayMoveSpeed_Store = [](int32_t speed) {
        SMotorParam profile;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Tray_Move, profile));
        profile.maxFreq = speed;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Tray_Move, profile, true));
    };
    // Takes the first edit box found in the container as the one for maxFreq, so a new edit placed
    // ahead of it would break this helper. Without any edit it returns an empty text, which fails
    // the comparison instead of calling front() on an empty vector.
    const auto trayMoveSpeed_Shown = [](DuiLib::CContainerUI* container) {
        const auto edits = UiTestKit::findAll<EditUI_Custom>(container);
        return edits.empty() ? std::wstring() : MotionTest::text(edits.front());
    };
    UiTestKit::HostWindow host(1600, 900);
    auto* tab = open(host);
    DuiLib::CContainerUI* x = tab->container();
    // The counter is needed beside the pointer comparison: a new container could be allocated at
    // the address of the old one and look unchanged. Zero calls of OnDestroy shows that the first
    // container really survived.
    int destroyed = 0;
    x->OnDestroy += DuiLib::CDelegate([&destroyed](void*) {
        ++destroyed;
        return true;
    });
    // The option of the item shown: nothing is rebuilt.
    ASSERT_TRUE(UiTestKit::click(motorTab_Option(tab, Item::Item_X)));
    // The same request without a click. It reports success although nothing is rebuilt, because
    // the wanted item is already the one shown.
    EXPECT_TRUE(tab->Select_Item(Item::Item_X));
    UiTestKit::pump();
    EXPECT_EQ(tab->container(), x);
    EXPECT_EQ(destroyed, 0);

    // Stored while X is shown, before a tray container exists in this tab.
    trayMoveSpeed_Store(4321);
    ASSERT_TRUE(UiTestKit::click(motorTab_Option(tab, Item::Item_Tray)));
    UiTestKit::pump();
    // One switch destroys the old container exactly once. From here on x points to a deleted
    // object and must not be used.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(tab->currentItem(), Item::Item_Tray);
    // The old container has to leave the content area as well; a count of 2 would mean that the
    // new one was merely added next to it.
    ASSERT_EQ(tab->contentArea()->GetCount(), 1);
    ASSERT_NE(dynamic_cast<MotorParam_Tray_Control*>(tab->container()), nullptr);
    EXPECT_EQ(trayMoveSpeed_Shown(tab->container()), L"4321");

    // Changed while another motor is shown: the tray container built next shows it.
    ASSERT_TRUE(UiTestKit::click(motorTab_Option(tab, Item::Item_Wiper)));
    // At this moment the wiper container is shown and the earlier tray container has been
    // replaced. 1234 can therefore appear below only if the next tray container reads the store
    // while it is being built; a kept one would still show 4321.
    trayMoveSpeed_Store(1234);
    ASSERT_TRUE(UiTestKit::click(motorTab_Option(tab, Item::Item_Tray)));
    ASSERT_EQ(tab->contentArea()->GetCount(), 1);
    EXPECT_EQ(trayMoveSpeed_Shown(tab->container()), L"1234");

    // A sender that is none of the tab's options changes nothing.
    DuiLib::CContainerUI* tray = tab->container();
    // An edit box inside the container serves as the foreign sender. The handler returns true for
    // it, just as for a request that needs no change, and the container must remain the same
    // object.
    EXPECT_TRUE(tab->Notify_SelectChanged(UiTestKit::findAll<EditUI_Custom>(tray).front()));
    EXPECT_EQ(tab->container(), tray);
}

TEST_F(MotorTab, EachAccessFunctionAddsExactlyItsPage)
{
    // Without this flag the move-condition cell would be missing even with function 13, and the
    // cases "13" and "all" could not match.
    motorTab_MoveConditionInUse(true);
    using Cells = std::vector<std::string>;
    // Title and gear page are there without any function. Each single-function case then adds one
    // cell to one motor: 8, 9 and 10 belong to X, 11, 12 and 13 to Y, 14 to Y2, 15 and 16 to Z.
    // For "8", X gains "printSpeed" while Y, Y2 and Z stay as in "none". A page tied to the wrong
    // function shows up as a cell in the wrong column, and "all" fixes the order of the cells.
    const struct
    {
        const char* name;
        std::set<int32_t> functions;
        Cells x, y, y2, z;
    } cases[] = {
        {"none", {}, {"title*", "gear"}, {"title*", "gear*"}, {"title", "gear"}, {"title", "gear"}},
        {"8", {8}, {"title*", "gear", "printSpeed"}, {"title*", "gear*"}, {"title", "gear"}, {"title", "gear"}},
        {"9", {9}, {"title*", "gear", "move*"}, {"title*", "gear*"}, {"title", "gear"}, {"title", "gear"}},
        {"10", {10}, {"title*", "gear", "distance*"}, {"title*", "gear*"}, {"title", "gear"}, {"title", "gear"}},
        {"11", {11}, {"title*", "gear"}, {"title*", "gear*", "move*"}, {"title", "gear"}, {"title", "gear"}},
        {"12", {12}, {"title*", "gear"}, {"title*", "gear*", "distance"}, {"title", "gear"}, {"title", "gear"}},
        {"13", {13}, {"title*", "gear"}, {"title*", "gear*", "moveCondition"}, {"title", "gear"}, {"title", "gear"}},
        {"14", {14}, {"title*", "gear"}, {"title*", "gear*"}, {"title", "gear", "move"}, {"title", "gear"}},
        {"15", {15}, {"title*", "gear"}, {"title*", "gear*"}, {"title", "gear"}, {"title", "gear", "move"}},
        {"16", {16}, {"title*", "gear"}, {"title*", "gear*"}, {"title", "gear"}, {"title", "gear", "distance"}},
        {"all",
         motorTab_AllAccess,
         {"title*", "gear", "printSpeed", "move*", "distance*"},
         {"title*", "gear*", "move*", "distance", "moveCondition"},
         {"title", "gear", "move"},
         {"title", "gear", "move", "distance"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Must come before open(). The tab builds its X container while it opens, and selecting X
        // again rebuilds nothing, so a set granted later would not reach the X cells checked first
        // below.
        BI_Helper::SoftPassword_get().Permit_Test_Set(c.functions);
        UiTestKit::HostWindow host(1600, 900);
        auto* tab = open(host);
        // Each entry is spelled as a std::pair so that the braced list has one element type to
        // deduce. X comes first and is already shown, so its Select_Item only confirms it; the
        // other three build a new container each.
        for (const auto& [item, cells] : {std::pair{Item::Item_X, c.x}, std::pair{Item::Item_Y, c.y},
                                          std::pair{Item::Item_Y2, c.y2}, std::pair{Item::Item_Z, c.z}})
        {
            SCOPED_TRACE(static_cast<int>(item));
            ASSERT_TRUE(tab->Select_Item(item));
            EXPECT_EQ(motorTab_Cells(motorTab_Grid(tab->container())), cells);
        }
        // The tray and wiper move pages depend on none of the functions, so the same two cells are
        // expected in each case, "none" included.
        for (const Item item : {Item::Item_Tray, Item::Item_Wiper})
        {
            ASSERT_TRUE(tab->Select_Item(item));
            // The parentheses around the braced list keep the preprocessor from taking its comma
            // as a separator of macro arguments.
            EXPECT_EQ(motorTab_Cells(motorTab_Grid(tab->container())), (Cells{"title", "move"}));
        }
    }
}

TEST_F(MotorTab, TheMoveConditionCellNeedsItsFlag)
{
    for (const bool inUse : {false, true})
    {
        SCOPED_TRACE(inUse);
        motorTab_MoveConditionInUse(inUse);
        // Function 13 is granted in both rounds, so the flag alone decides whether the cell
        // appears. The test before this one covers the reverse, the flag set and the function
        // missing.
        BI_Helper::SoftPassword_get().Permit_Test_Set({13});
        UiTestKit::HostWindow host(1600, 900);
        auto* tab = open(host);
        ASSERT_TRUE(tab->Select_Item(Item::Item_Y));
        // Searches the whole container instead of one grid position, so a page that landed
        // anywhere else would be counted too.
        EXPECT_EQ(UiTestKit::findAll<MotorParam_Y_MoveCondition_Control>(tab->container()).size(), inUse ? 1u : 0u);
    }
}

TEST_F(MotorTab, TheYItemPutsTheStepPrepareDescriptionToTheRight)
{
    for (const int count : {0, 1})
    {
        SCOPED_TRACE(count);
        // The file is rewritten and read again before the window is made, because the Y container
        // decides on its columns while it is built.
        motorTab_Descriptions(count);
        UiTestKit::HostWindow host(1600, 900);
        auto* tab = open(host);
        ASSERT_TRUE(tab->Select_Item(Item::Item_Y));
        // Lets the layout run after the switch; the positions compared further down mean nothing
        // before that.
        UiTestKit::pump();
        auto* container = dynamic_cast<MotorParam_Y_Container*>(tab->container());
        ASSERT_NE(container, nullptr);
        auto* grid = dynamic_cast<GridLayoutUI*>(container->GetItemAt(0));
        ASSERT_NE(grid, nullptr);
        // One column for the pages and one for the description when there is one: a count of 0
        // gives 1 column, a count of 1 gives 2. No empty column may be left for a missing
        // description.
        EXPECT_EQ(grid->ColumnCount(), count + 1);
        EXPECT_EQ(grid->DataCount(), count + 1);
        auto* pages = dynamic_cast<MotorParam_Y_Control*>(grid->GetItemAt(0));
        ASSERT_NE(pages, nullptr);
        const auto descriptions = UiTestKit::findAll<DescriptionControl_Cali_Multiple>(container);
        ASSERT_EQ(descriptions.size(), static_cast<size_t>(count));
        if (count == 1)
        {
            EXPECT_EQ(descriptions.front()->boxes().size(), 1u);
            // "To the right" means starting at or beyond the right edge of the pages, so a gap is
            // allowed and an overlap is not. The equal tops put both in the same row.
            EXPECT_GE(descriptions.front()->GetPos().left, pages->GetPos().right);
            EXPECT_EQ(descriptions.front()->GetPos().top, pages->GetPos().top);
        }
        // The container takes the size its grid asks for.
        EXPECT_EQ(container->GetFixedWidth(), grid->PreferredContainerWidth());
        EXPECT_EQ(container->GetFixedHeight(), grid->PreferredContainerHeight());
        UiTestKit::expectGeometryValid(tab);
    }
}

TEST_F(MotorTab, TheYAndY2ContainersBuildTheGearRatioPageForTheirMotor)
{
    UiTestKit::HostWindow host(1600, 900);
    auto* tab = open(host);
    // Both motors share one page class, so its type cannot show which motor it was built for; the
    // number of buttons can. Y has 2, and Y2 has the same plus its two hold buttons, 4 in all.
    for (const auto& [item, buttons] : {std::pair{Item::Item_Y, 2u}, std::pair{Item::Item_Y2, 4u}})
    {
        SCOPED_TRACE(static_cast<int>(item));
        ASSERT_TRUE(tab->Select_Item(item));
        const auto pages = UiTestKit::findAll<MotorParam_Y_GearRatio_Control>(tab->container());
        ASSERT_EQ(pages.size(), 1u);
        // Only the Y2 page has the hold buttons that run Y2 forward and back.
        EXPECT_EQ(UiTestKit::findAll<ButtonUI_Custom>(pages.front()).size(), buttons);
        // Both sides are bools: for Y the caption must not be found, which compares false with
        // false, and for Y2 it must be found, true with true. One line thus checks presence and
        // absence.
        EXPECT_EQ(UiTestKit::find<ButtonUI_Custom>(pages.front(), CC_LocalString().StringResource(279)) != nullptr,
                  item == Item::Item_Y2);
    }
}

TEST_F(MotorTab, TheCalibrationPagesMotorItemShowsTheTabOnX)
{
    UiTestKit::HostWindow host(1600, 900);
    host.show();
    // The page is built directly instead of through open(), since the tab here has to be created
    // by the page itself as its first content.
    auto* page = new Calibration_Control(host.pmp());
    ASSERT_TRUE(page->Initialize());
    host.add(page);
    UiTestKit::pump();
    // No item has been selected before this check, so it also fixes the motor item as the one the
    // calibration page starts with.
    EXPECT_EQ(page->currentItem(), Calibration_Control::Item_Motor);
    ASSERT_EQ(page->contentArea()->GetCount(), 1);
    auto* tab = dynamic_cast<Cali_Motor_Control_tab*>(page->contentArea()->GetItemAt(0));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->currentItem(), Item::Item_X);
    EXPECT_NE(dynamic_cast<MotorParam_X_Control*>(tab->container()), nullptr);
    // The tab fills the content area.
    EXPECT_EQ(tab->GetPos().right - tab->GetPos().left,
              page->contentArea()->GetPos().right - page->contentArea()->GetPos().left);
    UiTestKit::expectGeometryValid(page);
}

TEST_F(MotorTab, TreesGeometryAndShots)
{
    const struct
    {
        Item item;
        const char* name;
    } items[] = {{Item::Item_X, "X"}, {Item::Item_Y, "Y"},       {Item::Item_Y2, "Y2"},
                 {Item::Item_Z, "Z"}, {Item::Item_Tray, "Tray"}, {Item::Item_Wiper, "Wiper"}};
    motorTab_MoveConditionInUse(true);
    for (const auto& item : items)
    {
        SCOPED_TRACE(item.name);
        // One lambda serves both uses below: the tree comparison hands it a plain control, and the
        // live tab is passed to it directly. That is why it takes the base type and casts.
        const auto select = [&item](DuiLib::CControlUI* control) {
            auto* tab = dynamic_cast<Cali_Motor_Control_tab*>(control);
            ASSERT_NE(tab, nullptr);
            ASSERT_TRUE(tab->Select_Item(item.item));
        };
        // The tree is taken from a tab of its own on the paint manager that the macro supplies,
        // under a separate golden name for each motor. The tab in the real window below is used
        // for geometry and the picture only.
        EXPECT_UI_TREE_GOLDEN(
            std::string("Cali_Motor_Control_tab_") + item.name,
            [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return motorTab_Make(&pm); }, select);
        UiTestKit::HostWindow host(1600, 900);
        auto* tab = open(host);
        select(tab);
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(tab);
        UiTestKit::shot(tab, "Cali_Motor_Control_tab", item.name);
    }
    // Withdrawn after the loop, so the six pictures above still show the full pages. A new tab
    // opens on X by itself, so this golden needs no select step, and X is left with just its title
    // and gear page.
    BI_Helper::SoftPassword_get().Permit_Test_Set({});
    EXPECT_UI_TREE_GOLDEN("MotorParam_X_Control_NoAccess",
                          [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return motorTab_Make(&pm); });
    UiTestKit::HostWindow host(1600, 900);
    auto* tab = open(host);
    UiTestKit::expectGeometryValid(tab);
    UiTestKit::shot(tab, "MotorParam_X_Control", "NoAccess");
}

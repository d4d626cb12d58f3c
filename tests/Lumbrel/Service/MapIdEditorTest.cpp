// The map-id editor: its rows from the settings store's table, each change stored at once.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <filesystem>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "MapId_Control.h"
#include "Serialize_MapId.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace
{
std::string MapIdEditorTest_Mark()
{
    static int serial = 0;
    const std::string mark = "map-id-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

class MapIdEditor : public ::testing::Test
{
protected:
    UiTestKit::UiMachine m_machine{"packet-link"};
};
} // namespace

// One row per unit, labelled with the unit id of at least two digits; building stores nothing, each
// step of a spin box stores (and saves) the new map id.
TEST_F(MapIdEditor, MapIdRowsStoreEachStep)
{
    ASSERT_TRUE(GC_Helper::MapId().vecUnitId_vs_MapId_Set({{3, 5}, {12, 120000}, {245, 0}}, true));
    const fs::path file = fs::path(UiTestKit::UiMachine::settingsFolder()) / "MapId.xml";
    const auto written = fs::last_write_time(file);
    MapId_Control window;
    window.show();
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    const QList<QSpinBox*> boxes = window.findChildren<QSpinBox*>();
    ASSERT_EQ(labels.size(), 3);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(labels.at(0)->text(), "UnitId - 03");
    EXPECT_EQ(labels.at(1)->text(), "UnitId - 12");
    EXPECT_EQ(labels.at(2)->text(), "UnitId - 245");
    EXPECT_EQ(boxes.at(1)->value(), 99999); // shown clamped, not stored
    EXPECT_EQ(GC_Helper::MapId().UnitId_2_MapId(12), 120000);
    EXPECT_EQ(fs::last_write_time(file), written);

    boxes.at(0)->setFocus();
    std::vector<int> stored;
    QObject::connect(boxes.at(0), qOverload<int>(&QSpinBox::valueChanged),
                     [&] { stored.push_back(GC_Helper::MapId().UnitId_2_MapId(3)); });
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(boxes.at(0), Qt::Key_Up);
    EXPECT_EQ(stored, (std::vector<int>{6, 7, 8}));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::MapId().UnitId_2_MapId(3), 8);
    EXPECT_EQ(GC_Helper::MapId().UnitId_2_MapId(12), 120000);
}

// A map id the store cannot save is only logged; the spin box keeps the operator's number.
TEST_F(MapIdEditor, MapIdStoreFailureOnlyLogs)
{
    ASSERT_TRUE(GC_Helper::MapId().vecUnitId_vs_MapId_Set({{3, 5}}, true));
    MapId_Control window;
    window.show();
    // A folder where the settings file is expected: no save can replace it, root or not.
    const fs::path file = fs::path(UiTestKit::UiMachine::settingsFolder()) / "MapId.xml";
    fs::remove(file);
    fs::create_directories(file / "taken");
    auto* box = window.findChild<QSpinBox*>();
    const std::string mark = MapIdEditorTest_Mark();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->value(), 6);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(MapIdEditor, MapIdEmptyTableGivesAnEmptyWindow)
{
    ASSERT_TRUE(GC_Helper::MapId().vecUnitId_vs_MapId_Set({}, false));
    MapId_Control window;
    EXPECT_TRUE(window.findChildren<QSpinBox*>().isEmpty());
}

TEST_F(MapIdEditor, Shot)
{
    ASSERT_TRUE(GC_Helper::MapId().vecUnitId_vs_MapId_Set({{1, 10}, {2, 20}, {13, 130}}, false));
    MapId_Control window;
    window.resize(window.sizeHint());
    LumbrelTest::Shot(&window, "MapId_Control");
    std::unique_ptr<MapId_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MapId_Control", LumbrelTest::Maker(golden));
}

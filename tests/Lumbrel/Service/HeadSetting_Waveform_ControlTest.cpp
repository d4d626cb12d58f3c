// The head waveform settings page: the stored choices shown without storing, the voltage controls
// of the chosen style rebuilt from the store, the custom waveform drawn, and Apply storing the page
// (board write included) with its outcome in a box.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>

#include "CSerialize_HeadSetting.h"
#include "Config2Board.h"
#include "EVoltageStyle.h"
#include "EWaveformMode.h"
#include "GC_Helper.h"
#include "HeadSetting_Waveform_Control.h"
#include "LumbrelTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"
#include "WaveformToolTest.h"

using namespace waveformtest;

namespace
{
const std::vector<SVoltage_Single> HeadWaveformTest_Units{
    {L"U1", {1, 2, 3, 50}}, {L"U2", {4, 5, 6, 60}}, {L"U3", {7, 8, 9, 70}}};

class HeadWaveformPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_installed = Config2Board::Waveform_Writer_Get();
        Config2Board::Waveform_Writer_Set([this](std::wstring& error) {
            ++m_boardWrites;
            error = m_boardError;
            return m_boardError.empty();
        });
        Store_Fill(EVoltageStyle::Global);
        m_pathA = WaveformToolTest_Write(L"wave A", WaveformToolTest_Sample());
        WaveformToolTest_Write(L"wave B", Serialize_Waveform_Epson());
    }
    void TearDown() override
    {
        Config2Board::Waveform_Writer_Set(m_installed);
        std::error_code error;
        std::filesystem::remove_all(FileHelper::fs_path(m_pathA).parent_path(), error);
        UiTestKit::UiMachine::reloadSettings();
    }
    // Mode 3, custom waveform "wave A" not chosen, global 90, three units.
    static void Store_Fill(EVoltageStyle style)
    {
        CSerialize_HeadSetting& settings = GC_Helper::HeadSetting();
        ASSERT_TRUE(settings.Waveform().commonData_Set({EWaveformMode::_03, false, L"wave A"}));
        ASSERT_TRUE(settings.Waveform().voltageStyleInfo_Set(
            {style, {EVoltageStyle::None, EVoltageStyle::Global, EVoltageStyle::Unit}}));
        ASSERT_TRUE(settings.Waveform().GlobalVoltage_Set(90));
        ASSERT_TRUE(settings.Voltage_Single_list_Set(HeadWaveformTest_Units, true));
    }
    static const HeadSetting_Waveform& Stored()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::HeadSetting().Waveform();
    }
    static QComboBox* Combo(HeadSetting_Waveform_Control& page, int index)
    {
        return page.findChildren<QComboBox*>().at(index);
    }
    // Apply, its box answered; the box's text.
    static std::wstring Apply(HeadSetting_Waveform_Control& page)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        QTest::mouseClick(page.findChildren<QPushButton*>().last(), Qt::LeftButton);
        EXPECT_EQ(UiTestKit::modalsPending(), 0u);
        return UiTestKit::modalsSeen().back().text;
    }

    UiTestKit::UiMachine m_machine{"packet-link"};
    std::wstring m_pathA;
    int m_boardWrites = 0;
    std::wstring m_boardError;

private:
    std::function<bool(std::wstring&)> m_installed;
};
} // namespace

TEST_F(HeadWaveformPage, HeadWaveformPageShowsTheStoredChoices)
{
    HeadSetting_Waveform_Control page;
    page.show();
    QComboBox* names = Combo(page, 1);
    ASSERT_EQ(names->count(), 3);
    EXPECT_EQ(names->itemText(2), "");
    EXPECT_EQ(names->currentText(), "wave A");
    EXPECT_EQ(Combo(page, 0)->count(), 8);
    EXPECT_EQ(Combo(page, 0)->currentData().toInt(), 3);
    EXPECT_TRUE(page.findChildren<QRadioButton*>().at(0)->isChecked());
    EXPECT_FALSE(page.findChildren<QRadioButton*>().at(1)->isChecked());
    EXPECT_EQ(Combo(page, 2)->currentData().toInt(), static_cast<int>(EVoltageStyle::Global));
    EXPECT_EQ(page.findChild<QSpinBox*>()->value(), 90);
    EXPECT_EQ(page.findChild<QSlider*>()->value(), 90);
    EXPECT_EQ(page.Waveform_Get().VecWaveform_Segment().size(), 2u);
    EXPECT_EQ(m_boardWrites, 0);

    // The empty entry is no file name: the box says so and the curve keeps what it had.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    names->setCurrentIndex(2);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text,
              L"Serialize_Waveform_Epson::Custom_Waveform_Name_2_FullPath(...) failure.");
    EXPECT_EQ(page.Waveform_Get().VecWaveform_Segment().size(), 2u);
    names->setCurrentIndex(1);
    EXPECT_TRUE(page.Waveform_Get().VecWaveform_Segment().empty());
}

// The slider and the box follow each other without storing; switching styles rebuilds from the store.
TEST_F(HeadWaveformPage, HeadWaveformPageRebuildsTheVoltagesFromTheStore)
{
    HeadSetting_Waveform_Control page;
    page.show();
    page.findChild<QSlider*>()->setValue(180);
    EXPECT_EQ(page.findChild<QSpinBox*>()->value(), 180);
    page.findChild<QSpinBox*>()->setValue(150);
    EXPECT_EQ(page.findChild<QSlider*>()->value(), 150);
    EXPECT_EQ(Stored().GlobalVoltage(), 90);

    Combo(page, 2)->setCurrentIndex(Combo(page, 2)->findData(static_cast<int>(EVoltageStyle::Unit)));
    EXPECT_EQ(page.findChild<QSlider*>(), nullptr);
    ASSERT_EQ(page.UnitRows_Get().size(), 3u);
    // Two units to a grid row: (label, spin, label, spin), then (label, spin).
    QGridLayout* grid = page.VoltageLayout_Get();
    EXPECT_EQ(grid->itemAtPosition(0, 2)->widget(), static_cast<QWidget*>(page.UnitRows_Get()[1].label));
    EXPECT_EQ(grid->itemAtPosition(1, 1)->widget(), static_cast<QWidget*>(page.UnitRows_Get()[2].spinBox));
    EXPECT_EQ(page.UnitRows_Get()[2].spinBox->value(), 70);
    EXPECT_EQ(page.UnitRows_Get()[0].label->text(), "U1");

    // "None" is per unit as well, and leaves no global control behind.
    Combo(page, 2)->setCurrentIndex(Combo(page, 2)->findData(static_cast<int>(EVoltageStyle::None)));
    EXPECT_EQ(page.UnitRows_Get().size(), 3u);
    Combo(page, 2)->setCurrentIndex(Combo(page, 2)->findData(static_cast<int>(EVoltageStyle::Global)));
    EXPECT_TRUE(page.UnitRows_Get().empty());
    EXPECT_EQ(page.findChildren<QSpinBox*>().size(), 1);
    EXPECT_EQ(page.findChild<QSpinBox*>()->value(), 90);
}

TEST_F(HeadWaveformPage, HeadWaveformApplyStoresThePage)
{
    const struct
    {
        const char* what;
        EVoltageStyle style;
        int32_t global;
        std::vector<int32_t> units;
    } rows[] = {
        {"global", EVoltageStyle::Global, 180, {50, 60, 70}},
        {"unit", EVoltageStyle::Unit, 90, {111, 60, 70}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Store_Fill(row.style);
        HeadSetting_Waveform_Control page;
        page.show();
        if (row.style == EVoltageStyle::Global)
            page.findChild<QSlider*>()->setValue(180);
        else
            page.UnitRows_Get()[0].spinBox->setValue(111);
        page.findChildren<QRadioButton*>().at(1)->click();
        Combo(page, 1)->setCurrentIndex(1);
        Combo(page, 0)->setCurrentIndex(4);
        const int writes = m_boardWrites;
        EXPECT_EQ(Apply(page), WaveformToolTest_Text(412));
        EXPECT_EQ(m_boardWrites, writes + 1);
        const HeadSetting_Waveform& stored = Stored();
        EXPECT_EQ(stored.commonData(), (HeadSetting_Waveform::SCommonData{EWaveformMode::_05, true, L"wave B"}));
        EXPECT_EQ(stored.voltageStyleInfo().CurValue, row.style);
        EXPECT_EQ(stored.GlobalVoltage(), row.global);
        std::vector<int32_t> units;
        for (const SVoltage_Single& entry : stored.Voltage_Single_list())
            units.push_back(entry.values.back());
        EXPECT_EQ(units, row.units);
        EXPECT_EQ(stored.Voltage_Single_list()[0].values, (std::vector<int32_t>{1, 2, 3, row.units[0]}));
    }

    // A board that refuses: its text in the box.
    m_boardError = L"the head boards did not take the waveform";
    HeadSetting_Waveform_Control page;
    page.show();
    EXPECT_EQ(Apply(page), m_boardError);
}

// The custom waveform folder cannot be read (it is a file): the page stops after the fixed waveform.
TEST_F(HeadWaveformPage, HeadWaveformPageWithoutNamesShowsOnlyTheFixedChoice)
{
    const std::filesystem::path folder = FileHelper::fs_path(m_pathA).parent_path();
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    HeadSetting_Waveform_Control page;
    EXPECT_EQ(page.findChildren<QRadioButton*>().size(), 2);
    EXPECT_EQ(page.findChildren<QComboBox*>().size(), 1);
    EXPECT_TRUE(page.findChildren<QPushButton*>().isEmpty());
    std::filesystem::remove(folder);
}

TEST_F(HeadWaveformPage, Shot)
{
    {
        HeadSetting_Waveform_Control page;
        page.resize(page.sizeHint().expandedTo(QSize(460, 360)));
        LumbrelTest::Shot(&page, "HeadSetting_Waveform_Control", "global");
        std::unique_ptr<HeadSetting_Waveform_Control> golden;
        EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_HeadSetting_Waveform_Control_global", LumbrelTest::Maker(golden));
    }
    Store_Fill(EVoltageStyle::Unit);
    HeadSetting_Waveform_Control page;
    page.resize(page.sizeHint().expandedTo(QSize(460, 360)));
    LumbrelTest::Shot(&page, "HeadSetting_Waveform_Control", "unit");
    std::unique_ptr<HeadSetting_Waveform_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_HeadSetting_Waveform_Control_unit", LumbrelTest::Maker(golden));
}

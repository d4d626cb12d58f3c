// The UI helpers: colours, image centring, display texts, boxes, the global font and the measuring
// file's path.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFont>
#include <QRectF>
#include <QSignalSpy>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>

#include "BoostXmlSerialize_Base.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_SensorConfig.h"
#include "EColorCode.h"
#include "ELoopMode.h"
#include "EPrintElementStatus.h"
#include "ESensorPositionType.h"
#include "EWaveformMode.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Kelmarsh.h"
#include "LogAfter.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace
{
std::string UiHelperTest_Mark()
{
    static int serial = 0;
    const std::string mark = "lumbrel-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

// The texts of this file as ids ("S<n>"), for the time of a test.
class IdTexts
{
public:
    IdTexts() { CSerialize_LocalString::IdText_Set(true); }
    ~IdTexts() { CSerialize_LocalString::IdText_Set(false); }
};
} // namespace

TEST(TolvUiHelper, ColourTable)
{
    const std::pair<EColorCode, unsigned int> rows[] = {
        {EColorCode::K, 0xFF000000}, {EColorCode::C, 0xFF00FFFF}, {EColorCode::M, 0xFFFF00FF}, {EColorCode::Y, 0xFFFFFF00},
        {EColorCode::Lk, 0xFF778899}, {EColorCode::Lc, 0xFFE0FFFF}, {EColorCode::Lm, 0xFFFFB6C1}, {EColorCode::Ly, 0xFFFFFFE0},
        {EColorCode::R, 0xFFFF0000}, {EColorCode::G, 0xFF008000}, {EColorCode::B, 0xFF0000FF}, {EColorCode::W, 0xFFFFFFFF},
        {EColorCode::V, 0xFFD3D3D3}, {EColorCode::Or, 0xFFFFA500}, {EColorCode::Gr, 0xFF808080}, {EColorCode::Sp1, 0xFFFFFFFF},
        {EColorCode::Sp5, 0xFFFFFFFF}, {EColorCode::Sp9, 0xFFFFFFFF},
    };
    for (const auto& [code, value] : rows)
        EXPECT_EQ(TolvUIHelper::ColorCode_2_ColorValue(code), value) << EnumHelper::Enum2String_Eng(code);
    // No display colour: logged with the number, 0.
    for (EColorCode code : {EColorCode::None, EColorCode::Llk, EColorCode::Ks, EColorCode::Wx, EColorCode::Sp, EColorCode::K1, EColorCode::S9})
    {
        const std::string mark = UiHelperTest_Mark();
        EXPECT_EQ(TolvUIHelper::ColorCode_2_ColorValue(code), 0u);
        EXPECT_NE(testlog::Log_After(mark).find("ColorCode = " + std::to_string(static_cast<int>(code))), std::string::npos)
            << EnumHelper::Enum2String_Eng(code);
    }
}

TEST(TolvUiHelper, ImageIsCentredKeepingItsAspect)
{
    struct SRow
    {
        QSizeF image;
        QRectF target;
        QRectF expected;
    };
    const SRow rows[] = {
        {{200, 100}, {0, 0, 100, 100}, {0, 25, 100, 50}},
        {{100, 200}, {0, 0, 100, 100}, {25, 0, 50, 100}},
        {{0, 100}, {0, 0, 100, 100}, {0, 0, 0, 0}},
        {{0.05, 0.1}, {0, 0, 100, 100}, {0, 0, 0, 0}},
        {{100, 100}, {10, 20, 100, 50}, {35, 20, 50, 50}},
        // 3 x 1 into 100 x 100: the height 33.33 rounds to 33, centred at 33.5.
        {{3, 1}, {0, 0, 100, 100}, {0, 33.5, 100, 33}},
        // A negative width: no positive scale, the target as it is.
        {{-100, -50}, {1, 2, 30, 40}, {1, 2, 30, 40}},
    };
    for (const SRow& row : rows)
    {
        const QRectF got = TolvUIHelper::ImageDestRect_CenterDraw(row.image, row.target);
        EXPECT_EQ(got, row.expected) << row.image.width() << "x" << row.image.height() << " -> " << got.x() << "," << got.y() << " " << got.width() << "x"
                                     << got.height();
    }
}

TEST(TolvUiHelper, DisplayTextsByMappedIds)
{
    const IdTexts ids;
    struct SRow
    {
        std::function<QString()> text;
        const char* expected;
    };
    const SRow rows[] = {
        {[] { return TolvUIHelper::ToQString_ELoopMode(ELoopMode(0)); }, "S288"},
        {[] { return TolvUIHelper::ToQString_ELoopMode(ELoopMode(1)); }, "S294"},
        {[] { return TolvUIHelper::ToQString_ELoopMode(ELoopMode(2)); }, "S387"},
        {[] { return TolvUIHelper::ToQString_ELoopMode(ELoopMode(3)); }, "S379"},
        {[] { return TolvUIHelper::ToQString_ELoopMode(ELoopMode(4)); }, ""},
        {[] { return TolvUIHelper::ToQString_EPrintElementStatus(EPrintElementStatus::None); }, "S288"},
        {[] { return TolvUIHelper::ToQString_EPrintElementStatus(EPrintElementStatus::Idle); }, "S200"},
        {[] { return TolvUIHelper::ToQString_EPrintElementStatus(EPrintElementStatus::Queued); }, "S465"},
        {[] { return TolvUIHelper::ToQString_EPrintElementStatus(EPrintElementStatus::Printing); }, "S340"},
        {[] { return TolvUIHelper::ToQString_EPrintElementStatus(EPrintElementStatus(4)); }, ""},
        {[] { return TolvUIHelper::ToQString_ESensorPositionType(ESensorPositionType::None); }, "S288"},
        {[] { return TolvUIHelper::ToQString_ESensorPositionType(ESensorPositionType::Origin); }, "S302"},
        {[] { return TolvUIHelper::ToQString_ESensorPositionType(ESensorPositionType::Limit); }, "S136"},
        {[] { return TolvUIHelper::ToQString_ESensorPositionType(ESensorPositionType(3)); }, ""},
        {[] { return TolvUIHelper::ToQString_ECustomColorOperation(ECustomColorOperation(0)); }, "S288"},
        {[] { return TolvUIHelper::ToQString_ECustomColorOperation(ECustomColorOperation(1)); }, "S16"},
        {[] { return TolvUIHelper::ToQString_ECustomColorOperation(ECustomColorOperation(3)); }, "S216"},
        {[] { return TolvUIHelper::ToQString_ECustomColorOperation(ECustomColorOperation(5)); }, ""},
        {[] { return TolvUIHelper::ToQString_EWaveformMode(EWaveformMode::_None); }, "S288"},
        {[] { return TolvUIHelper::ToQString_EWaveformMode(EWaveformMode::_01); }, "_01"},
        {[] { return TolvUIHelper::ToQString_EWaveformMode(EWaveformMode::_07); }, "_07"},
        {[] { return TolvUIHelper::ToQString_EWaveformMode(EWaveformMode::_08); }, ""},
        {[] { return TolvUIHelper::ToQString_EWaveformMode(EWaveformMode::Custom); }, "S90"},
        {[] { return TolvUIHelper::ToQString_EWaveformMode(EWaveformMode(10)); }, ""},
    };
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(rows[i].text().toStdString(), rows[i].expected) << "row " << i;
}

TEST(TolvUiHelper, CustomColourTextsFollowTheLanguage)
{
    CSerialize_NoneImportProperty& language = Kelmarsh::NoneImportProperty();
    language.LanguageType_Set(ELanguageType::English);
    EXPECT_EQ(TolvUIHelper::ToQString_ECustomColorOperation(ECustomColorOperation(2)), QStringLiteral("Union Set"));
    EXPECT_EQ(TolvUIHelper::ToQString_ECustomColorOperation(ECustomColorOperation(4)), QStringLiteral("Negation"));
    language.LanguageType_Set(ELanguageType::Japanese);
    EXPECT_EQ(TolvUIHelper::ToQString_ECustomColorOperation(ECustomColorOperation(2)), QString::fromUtf8("并集"));
    EXPECT_EQ(TolvUIHelper::ToQString_ECustomColorOperation(ECustomColorOperation(4)), QString::fromUtf8("取反"));
    language.LanguageType_Set(ELanguageType::English);
    // The real words of the mapped ids.
    EXPECT_EQ(TolvUIHelper::ToQString_EPrintElementStatus(EPrintElementStatus::Printing), QStringLiteral("Printing"));
    EXPECT_EQ(TolvUIHelper::ToQString_ELoopMode(ELoopMode(0)), QStringLiteral("None"));
}

TEST(TolvUiHelper, BoxesShowTheirMappedTexts)
{
    const IdTexts ids;
    QWidget parent;
    struct SRow
    {
        std::function<void()> show;
        const wchar_t* text;
    };
    const SRow rows[] = {
        {[&] { TolvUIHelper::MsgBox(&parent, L"given text"); }, L"given text"},
        {[&] { TolvUIHelper::MsgBox_Failure(&parent); }, L"S155"},
        {[&] { TolvUIHelper::MsgBox_Success(&parent); }, L"S432"},
        {[&] { TolvUIHelper::MsgBox_ParameterError(&parent); }, L"S273 S0"},
        {[&] { TolvUIHelper::MsgBox_RestartApplication(&parent); }, L"S446 S359 S19"},
        {[&] { TolvUIHelper::MsgBox_RestartPrinter(&parent); }, L"S446 S359 S348"},
    };
    for (const SRow& row : rows)
    {
        const size_t before = UiTestKit::modalsSeen().size();
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        row.show();
        ASSERT_EQ(UiTestKit::modalsSeen().size(), before + 1);
        const UiTestKit::ModalRecord& box = UiTestKit::modalsSeen().back();
        EXPECT_EQ(box.text, row.text);
        EXPECT_EQ(box.title, L"");
        EXPECT_EQ(box.items.size(), 1u);
    }
}

TEST(TolvUiHelper, GlobalFontFromTheStoredRecord)
{
    CSerialize_OptionBasic::SFontParam param;
    param.fontName = L"Some Family Not Installed";
    param.styleName = L"Bold Italic";
    param.size = 17;
    param.bold = true;
    param.italic = true;
    param.underline = true;
    param.overline = false;
    param.strikeOut = true;
    const CSerialize_OptionBasic::SFontParam before = Kelmarsh::OptionBasic().FontParam_Get();
    ASSERT_TRUE(Kelmarsh::OptionBasic().FontParam_Set(param));
    const QFont font = TolvUIHelper::GlobalFont_Get();
    EXPECT_EQ(font.family(), QStringLiteral("Some Family Not Installed"));
    EXPECT_EQ(font.styleName(), QStringLiteral("Bold Italic"));
    EXPECT_EQ(font.pixelSize(), 17);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.overline());
    EXPECT_TRUE(font.strikeOut());
    EXPECT_FALSE(QFont::substitutes(font.family()).isEmpty()) << "a face that exists renders it";
    ASSERT_TRUE(Kelmarsh::OptionBasic().FontParam_Set(before));
}

TEST(TolvUiHelper, MeasuringFileInTheConfigurationFolder)
{
    const fs::path folder = fs::path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
    fs::remove_all(folder);
    std::wstring path = L"untouched";
    const std::string mark = UiHelperTest_Mark();
    EXPECT_FALSE(TolvUIHelper::FileFullPath_MeasureHeight_Style_1_Get(path));
    EXPECT_EQ(path, L"untouched");
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    fs::create_directories(folder);
    ASSERT_TRUE(TolvUIHelper::FileFullPath_MeasureHeight_Style_1_Get(path));
    EXPECT_EQ(path, (folder / "MeasureHeight_Style_1.xml").wstring());
}

TEST(TolvUiHelper, StyleSheetsAreTheWidgetHelpersOnes)
{
    EXPECT_EQ(TolvUIHelper::StyleSheet_QMenu(), StaticHelper_QT::StyleSheet_QMenu());
    EXPECT_EQ(TolvUIHelper::StyleSheet_QPushButton(), StaticHelper_QT::StyleSheet_QPushButton());
}

namespace
{
// Three configured inputs for the time of a test; the second and third share a key, so the first of
// them wins a look-up by key.
class SensorCombos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_before = GC_Helper::SensorConfig().SensorParam_list();
        ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set(m_sensors, false));
    }
    void TearDown() override { EXPECT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set(m_before, false)); }

    const std::vector<SSensorParam> m_sensors{
        {L"IN 3", SSensorParam_Key(EBoardType(1), 0, 3), ESensorTriggerType::High},
        {L"IN 1", SSensorParam_Key(EBoardType(4), 0, 1), ESensorTriggerType::Low},
        {L"IN 1 again", SSensorParam_Key(EBoardType(4), 0, 1), ESensorTriggerType::High},
    };
    std::vector<SSensorParam> m_before;
};
} // namespace

TEST_F(SensorCombos, EveryConfiguredSensorIsAnItemInListOrder)
{
    QComboBox box;
    box.addItem(QStringLiteral("stale"), 99);
    ASSERT_TRUE(TolvUIHelper::Sensor_All_2_ComboBox(&box));
    ASSERT_EQ(box.count(), 3);
    for (int i = 0; i < box.count(); ++i)
    {
        EXPECT_EQ(box.itemText(i).toStdWString(), m_sensors[static_cast<size_t>(i)].displayName);
        EXPECT_EQ(box.itemData(i), QVariant(i));
    }
    // No sensors configured: an empty box.
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set({}, false));
    EXPECT_TRUE(TolvUIHelper::Sensor_All_2_ComboBox(&box));
    EXPECT_EQ(box.count(), 0);
    const std::string mark = UiHelperTest_Mark();
    EXPECT_FALSE(TolvUIHelper::Sensor_All_2_ComboBox(nullptr));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
}

TEST_F(SensorCombos, KeySelectsTheFirstSensorWithIt)
{
    QComboBox box;
    ASSERT_TRUE(TolvUIHelper::Sensor_All_2_ComboBox(&box));
    box.setCurrentIndex(0);
    QSignalSpy changed(&box, qOverload<int>(&QComboBox::currentIndexChanged));
    EXPECT_TRUE(TolvUIHelper::Sensor_DataParam_2_UI(SSensorParam_Key(EBoardType(4), 0, 1), &box));
    EXPECT_EQ(box.currentText(), QStringLiteral("IN 1"));
    EXPECT_EQ(changed.count(), 1) << "the page hears the change";
    // A key no sensor has, or one that differs only in the board: unchanged.
    for (const SSensorParam_Key& key : {SSensorParam_Key(EBoardType(1), 0, 1), SSensorParam_Key(EBoardType(4), 1, 1)})
    {
        EXPECT_TRUE(TolvUIHelper::Sensor_DataParam_2_UI(key, &box));
        EXPECT_EQ(box.currentIndex(), 1);
    }
    EXPECT_TRUE(TolvUIHelper::Sensor_DataParam_2_UI(SSensorParam_Key(EBoardType(1), 0, 3), nullptr));
}

TEST_F(SensorCombos, CurrentItemGivesItsSensor)
{
    QComboBox box;
    ASSERT_TRUE(TolvUIHelper::Sensor_All_2_ComboBox(&box));
    // Round trip through the key, and the last index.
    box.setCurrentIndex(1);
    ASSERT_TRUE(TolvUIHelper::Sensor_DataParam_2_UI(m_sensors[0].key, &box));
    SSensorParam param;
    ASSERT_TRUE(TolvUIHelper::Sensor_UI_2_DataParam(&box, param));
    EXPECT_EQ(param, m_sensors[0]);
    box.setCurrentIndex(2);
    ASSERT_TRUE(TolvUIHelper::Sensor_UI_2_DataParam(&box, param));
    EXPECT_EQ(param, m_sensors[2]);

    // Indexes a stale or foreign item may carry: one past the last, negative, not a number.
    const SSensorParam untouched{L"untouched", SSensorParam_Key(EBoardType(3), 2, 7), ESensorTriggerType::Low};
    for (const QVariant& data : {QVariant(3), QVariant(-1), QVariant(QStringLiteral("x")), QVariant()})
    {
        box.setItemData(2, data);
        param = untouched;
        const std::string mark = UiHelperTest_Mark();
        EXPECT_FALSE(TolvUIHelper::Sensor_UI_2_DataParam(&box, param)) << data.toString().toStdString();
        EXPECT_EQ(param, untouched);
        EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    }
    // No box, and a box without a current item.
    QComboBox empty;
    for (QComboBox* none : {static_cast<QComboBox*>(nullptr), &empty})
    {
        param = untouched;
        EXPECT_FALSE(TolvUIHelper::Sensor_UI_2_DataParam(none, param));
        EXPECT_EQ(param, untouched);
    }
}

// The preferences page: every change stores the four values at once, the language reaches the board
// only while the printer is not offline, the font chosen in the font dialog is stored, described and
// applied to the application, and the configuration types are read again when their editor closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "CSerialize_ConfigType.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_OptionBasic.h"
#include "ConfigTypeEdit_Control.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "ELanguageType.h"
#include "GC_Helper.h"
#include "Info_Preference.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "Preference_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
Info_Preference::SCommonData PreferenceTest_Stored()
{
    UiTestKit::UiMachine::reloadSettings();
    Info_Preference::SCommonData data;
    EXPECT_TRUE(Info_Preference::CommonData_get(data));
    return data;
}

// Moves the combo box one item down by the arrow key, as an operator would.
void PreferenceTest_Next(QComboBox* box)
{
    ASSERT_GT(box->count(), box->currentIndex() + 1);
    QTest::keyClick(box, Qt::Key_Down);
}

class PreferencePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GC_Helper::ConfigType().items_Set({L"A", L"B"}, true));
        ASSERT_TRUE(GC_Helper::ConfigType().Current_Name_Set(L"B"));
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
        m_machine.status(EFallowmere::Offline);
    }
    void TearDown() override
    {
        m_page.reset();
        QApplication::setFont(m_appFont);
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    Preference_Control* open()
    {
        m_page = std::make_unique<Preference_Control>();
        m_page->show();
        return m_page.get();
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<Preference_Control> m_page;
    const QFont m_appFont = QApplication::font();
};
} // namespace

TEST_F(PreferencePage, ShowsTheStoredValuesAndAUnitChangeStoresAllFourValues)
{
    const Info_Preference::SCommonData before = PreferenceTest_Stored();
    Preference_Control* page = open();
    ASSERT_NE(page->unit_ComboBox(), nullptr);
    EXPECT_EQ(static_cast<int>(page->lengthUnit_get()), before.lengthUnit);
    EXPECT_EQ(static_cast<int>(page->languageType_get()), before.languageNext);
    EXPECT_EQ(page->configType_get(), L"B");
    EXPECT_FALSE(page->font_Edit()->isEnabled()) << "the font is shown, not typed";

    PreferenceTest_Next(page->unit_ComboBox());
    const Info_Preference::SCommonData after = PreferenceTest_Stored();
    EXPECT_EQ(after.lengthUnit, page->unit_ComboBox()->currentData().toInt());
    EXPECT_NE(after.lengthUnit, before.lengthUnit);
    EXPECT_EQ(after.languageNext, before.languageNext);
    EXPECT_EQ(after.xFireResolutionMax, page->xFireResolution_Max_get());
    EXPECT_EQ(after.configTypeName, L"B");

    // A value that is no item leaves the selection as it was.
    const int resolution = page->xFireResolution_Max_get();
    page->xFireResolution_Max_set(123457);
    EXPECT_EQ(page->xFireResolution_Max_get(), resolution);
}

TEST_F(PreferencePage, ALanguageChangeWhileOfflineIsStoredAndOneTheBoardCannotTakeIsLogged)
{
    Preference_Control* page = open();
    PreferenceTest_Next(page->language_ComboBox());
    const int chosen = page->language_ComboBox()->currentData().toInt();
    EXPECT_EQ(PreferenceTest_Stored().languageNext, chosen);

    // Ready, but no board answers: the panel's language cannot be set.
    m_machine.status(EFallowmere::Ready);
    const settingstest::CErrorLogMark errors;
    PreferenceTest_Next(page->language_ComboBox());
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_NE(page->language_ComboBox()->currentData().toInt(), chosen) << "the operator's choice stays shown";
}

TEST_F(PreferencePage, TheChosenFontIsStoredDescribedAndAppliedAndACancelledDialogChangesNothing)
{
    CSerialize_OptionBasic::SFontParam plain;
    plain.fontName = L"DejaVu Sans";
    plain.styleName = L"Book";
    plain.size = 12;
    ASSERT_TRUE(Kelmarsh::OptionBasic().FontParam_Set(plain));
    Preference_Control* page = open();
    EXPECT_EQ(page->font_Edit()->text(), QStringLiteral("DejaVu Sans;Book;12pt"));

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });
    QTest::mouseClick(page->font_Button(), Qt::LeftButton);
    EXPECT_EQ(Kelmarsh::OptionBasic().FontParam_Get(), plain);

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(16);
        font.setBold(true);
        font.setStrikeOut(true);
        dialog->setCurrentFont(font);
        dialog->accept();
    });
    QTest::mouseClick(page->font_Button(), Qt::LeftButton);
    const CSerialize_OptionBasic::SFontParam stored = Kelmarsh::OptionBasic().FontParam_Get();
    EXPECT_EQ(stored.size, 16);
    EXPECT_TRUE(stored.bold);
    EXPECT_TRUE(stored.strikeOut);
    EXPECT_FALSE(stored.italic);
    EXPECT_TRUE(page->font_Edit()->text().endsWith(QStringLiteral(";16pt;bold;strikeOut")))
        << page->font_Edit()->text().toStdString();
    EXPECT_EQ(QApplication::font().pixelSize(), 16);
    EXPECT_TRUE(QApplication::font().bold());
}

TEST_F(PreferencePage, ClosingTheTypeEditorReadsTheTypesAgainAndSelectsTheOneInUseWithoutStoring)
{
    Preference_Control* page = open();
    QTest::mouseClick(page->configType_Button(), Qt::LeftButton);
    const QPointer<ConfigTypeEdit_Control> editor = page->configTypeEditor();
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(editor->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(editor->isWindow());
    // The list changes while the editor is open; the unit changes elsewhere and must not be stored back.
    ASSERT_TRUE(GC_Helper::ConfigType().item_name_Add(L"C"));
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(editor.isNull());
    ASSERT_EQ(page->configType_ComboBox()->count(), 3);
    EXPECT_EQ(page->configType_ComboBox()->itemText(2), QStringLiteral("C"));
    EXPECT_EQ(page->configType_get(), L"B");
    EXPECT_EQ(Kelmarsh::OptionBasic().LengthUnit_Get(), EGeneralUnit::Inch) << "the rebuild stored nothing";
}

TEST_F(PreferencePage, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Preference_Control", [&] { return open(); });
    LumbrelTest::Shot(open(), "Preference_Control");
}

// The widget helpers: setters that fire no signal, readers with defaults, the grid cursor, widths,
// the common font and the style sheets.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QWidget>

#include <functional>
#include <memory>

#include "StaticHelper_QT.h"
#include "UiTestKit.h"

namespace
{
using StringPairs = std::vector<std::pair<std::wstring, std::wstring>>;
}

TEST(StaticHelperQt, SettersFireNoChangeSignal)
{
    QWidget page;
    QComboBox* combo = StaticHelper_QT::comboBox_create(StringPairs{{L"k1", L"one"}, {L"k2", L"two"}}, &page);
    auto* intCombo = StaticHelper_QT::comboBox_create(std::vector<std::pair<int, std::wstring>>{{7, L"seven"}, {9, L"nine"}}, &page);
    auto* spin = new QSpinBox(&page);
    auto* dspin = new QDoubleSpinBox(&page);
    QCheckBox* check = StaticHelper_QT::CheckBox_Create(L"c", &page);
    QRadioButton* radio = StaticHelper_QT::RadioButton_Create(L"r", &page);
    QSignalSpy comboSpy(combo, SIGNAL(currentIndexChanged(int)));
    QSignalSpy intComboSpy(intCombo, SIGNAL(currentIndexChanged(int)));
    QSignalSpy spinSpy(spin, SIGNAL(valueChanged(int)));
    QSignalSpy dspinSpy(dspin, SIGNAL(valueChanged(double)));
    QSignalSpy checkSpy(check, SIGNAL(toggled(bool)));
    QSignalSpy radioSpy(radio, SIGNAL(toggled(bool)));
    struct SRow
    {
        const char* what;
        std::function<bool()> set;
        std::function<bool()> changed;
    };
    const SRow rows[] = {
        {"int32_2_comboBox", [&] { return StaticHelper_QT::int32_2_comboBox(9, intCombo); }, [&] { return intCombo->currentIndex() == 1; }},
        {"str_2_comboBox_itemText", [&] { return StaticHelper_QT::str_2_comboBox_itemText(L"two", combo); }, [&] { return combo->currentIndex() == 1; }},
        {"str_2_comboBox_userData", [&] { return StaticHelper_QT::str_2_comboBox_userData(L"k1", combo); }, [&] { return combo->currentIndex() == 0; }},
        {"ComboBox_SelectOrAppend", [&] { return StaticHelper_QT::ComboBox_SelectOrAppend(intCombo, L"eight", 8); }, [&] { return intCombo->currentIndex() == 2; }},
        {"comboBox_reload", [&] { return StaticHelper_QT::comboBox_reload(combo, StringPairs{{L"k3", L"three"}}); }, [&] { return combo->count() == 1; }},
        {"int32_2_spinBox", [&] { return StaticHelper_QT::int32_2_spinBox(42, spin); }, [&] { return spin->value() == 42; }},
        {"float_2_doubleSpinBox", [&] { return StaticHelper_QT::float_2_doubleSpinBox(2.5f, dspin); }, [&] { return dspin->value() == 2.5; }},
        {"bool_2_checkBox", [&] { return StaticHelper_QT::bool_2_checkBox(true, check); }, [&] { return check->isChecked(); }},
        {"bool_2_radioButton", [&] { return StaticHelper_QT::bool_2_radioButton(true, radio); }, [&] { return radio->isChecked(); }},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_TRUE(row.set());
        EXPECT_TRUE(row.changed());
    }
    for (QSignalSpy* spy : {&comboSpy, &intComboSpy, &spinSpy, &dspinSpy, &checkSpy, &radioSpy})
        EXPECT_EQ(spy->count(), 0) << spy->signal().constData();
    EXPECT_FALSE(combo->signalsBlocked());
    EXPECT_EQ(combo->itemData(0).toString(), QStringLiteral("k3"));
    EXPECT_EQ(intCombo->itemData(1).toInt(), 9);
}

TEST(StaticHelperQt, NullWidgetsAndMissesAreRefused)
{
    QComboBox box;
    box.addItem(QStringLiteral("a"), 1);
    box.setCurrentIndex(0);
    EXPECT_FALSE(StaticHelper_QT::ComboBox_SetValue_int(nullptr, 1));
    EXPECT_FALSE(StaticHelper_QT::ComboBox_SetValue_int(&box, 2));
    EXPECT_FALSE(StaticHelper_QT::str_2_comboBox_itemText(L"A", &box)) << "no case folding";
    EXPECT_FALSE(StaticHelper_QT::str_2_comboBox_itemText(L"a ", &box)) << "no trimming";
    EXPECT_FALSE(StaticHelper_QT::str_2_comboBox_userData(L"1", nullptr));
    EXPECT_FALSE(StaticHelper_QT::comboBox_reload(nullptr, StringPairs{}));
    EXPECT_FALSE(StaticHelper_QT::int32_2_spinBox(1, nullptr));
    EXPECT_FALSE(StaticHelper_QT::float_2_doubleSpinBox(1.0f, nullptr));
    EXPECT_FALSE(StaticHelper_QT::bool_2_checkBox(true, nullptr));
    EXPECT_FALSE(StaticHelper_QT::bool_2_radioButton(true, nullptr));
    EXPECT_FALSE(StaticHelper_QT::checkBox_2_bool(nullptr));
    EXPECT_FALSE(StaticHelper_QT::radioButton_2_bool(nullptr));
    StaticHelper_QT::ComboBox_AdjustItemWidth(nullptr);
    EXPECT_EQ(box.currentIndex(), 0);
}

TEST(StaticHelperQt, ReadersGiveTheDefaultOnlyWithoutACurrentItem)
{
    QComboBox empty;
    auto filled = std::unique_ptr<QComboBox>(StaticHelper_QT::comboBox_create(StringPairs{{L"7", L"seven"}}, nullptr));
    filled->setCurrentIndex(0);
    struct SRow
    {
        QComboBox* box;
        int number;
        std::wstring text;
        std::wstring data;
    };
    const SRow rows[] = {
        {nullptr, -5, L"dflt", L"dflt"},
        {&empty, -5, L"dflt", L"dflt"},
        {filled.get(), 7, L"seven", L"7"},
    };
    for (const SRow& row : rows)
    {
        EXPECT_EQ(StaticHelper_QT::comboBox_2_int32(row.box, -5), row.number);
        EXPECT_EQ(StaticHelper_QT::comboBox_2_str_itemText(row.box, L"dflt"), row.text);
        EXPECT_EQ(StaticHelper_QT::comboBox_2_str_userData(row.box, L"dflt"), row.data);
    }
    EXPECT_EQ(StaticHelper_QT::spinBox_2_int32(nullptr, 3), 3);
    EXPECT_EQ(StaticHelper_QT::doubleSpinBox_2_float(nullptr, 1.5f), 1.5f);
    // The plain list: the string is text and user data alike.
    auto plain = std::unique_ptr<QComboBox>(StaticHelper_QT::comboBox_create(std::vector<std::wstring>{L"x", L"y"}, nullptr));
    EXPECT_EQ(plain->itemData(1).toString(), QStringLiteral("y"));
    EXPECT_EQ(StaticHelper_QT::comboBox_2_str_userData(plain.get(), L"d"), L"x");
}

TEST(StaticHelperQt, FirstOfTwoItemsWithOneValueIsSelected)
{
    auto box = std::unique_ptr<QComboBox>(
        StaticHelper_QT::comboBox_create(std::vector<std::pair<int, std::wstring>>{{1, L"a"}, {5, L"b"}, {5, L"c"}}, nullptr));
    ASSERT_TRUE(StaticHelper_QT::ComboBox_SetValue_int(box.get(), 5));
    EXPECT_EQ(box->currentIndex(), 1);
    box->addItem(QStringLiteral("b"), 8);
    ASSERT_TRUE(StaticHelper_QT::str_2_comboBox_itemText(L"b", box.get()));
    EXPECT_EQ(box->currentIndex(), 1);
}

TEST(StaticHelperQt, SelectOrAppendAddsOnlyAValueTheBoxLacks)
{
    auto box = std::unique_ptr<QComboBox>(
        StaticHelper_QT::comboBox_create(std::vector<std::pair<int, std::wstring>>{{1, L"a"}, {5, L"b"}}, nullptr));
    struct SRow
    {
        const char* what;
        QVariant data;
        const wchar_t* text;
        int count;
        int current;
        const char* currentText;
    };
    const SRow rows[] = {
        {"held: selected by its data, the text aside", 5, L"other", 2, 1, "b"},
        {"lacking: added last and selected", 9, L"nine", 3, 2, "nine"},
        {"added once only", 9, L"nine", 3, 2, "nine"},
        {"the text \"1\" is not the number 1", QStringLiteral("1"), L"one", 4, 3, "one"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        box->setCurrentIndex(0);
        EXPECT_TRUE(StaticHelper_QT::ComboBox_SelectOrAppend(box.get(), row.text, row.data));
        EXPECT_EQ(box->count(), row.count);
        EXPECT_EQ(box->currentIndex(), row.current);
        EXPECT_EQ(box->currentText(), QString::fromLatin1(row.currentText));
        EXPECT_EQ(box->currentData(), row.data);
    }
    EXPECT_FALSE(StaticHelper_QT::ComboBox_SelectOrAppend(nullptr, L"x", 1));
}

TEST(StaticHelperQt, DoubleSpinBoxGivesTheNearestFloat)
{
    QDoubleSpinBox box;
    box.setDecimals(3);
    box.setValue(0.1);
    const float value = StaticHelper_QT::doubleSpinBox_2_float(&box, 9.0f);
    EXPECT_EQ(value, 0.1f);
    EXPECT_NE(static_cast<double>(value), 0.1);
}

TEST(StaticHelperQt, GridCursorFillsRowsAndWraps)
{
    QWidget page;
    auto* grid = new QGridLayout(&page);
    int row = 0;
    int column = 0;
    QLabel* a = StaticHelper_QT::label_create(L"a", &page);
    QLabel* b = StaticHelper_QT::label_create(L"b", &page);
    QLabel* c = StaticHelper_QT::label_create(L"c", &page);
    StaticHelper_QT::GridLayout_AddWidget(grid, a, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, nullptr, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, b, row, column, 2);
    StaticHelper_QT::GridLayout_AddLayout(grid, nullptr, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, c, row, column, 2);
    const std::pair<QWidget*, std::pair<int, int>> expected[] = {{a, {0, 0}}, {b, {0, 1}}, {c, {1, 0}}};
    for (const auto& [widget, cell] : expected)
    {
        int r = -1, col = -1, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(widget), &r, &col, &rs, &cs);
        EXPECT_EQ(std::make_pair(r, col), cell) << widget->objectName().toStdString();
    }
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 1));

    // A column span of 2 at column 1 of 3 runs past the row: the cursor wraps to the next row.
    QWidget other;
    auto* wide = new QGridLayout(&other);
    int r = 4;
    int col = 1;
    StaticHelper_QT::GridLayout_AddWidget(wide, new QLabel(&other), r, col, 3, 2, 2);
    EXPECT_EQ(std::make_pair(r, col), std::make_pair(5, 0));
    auto* nested = new QHBoxLayout();
    StaticHelper_QT::GridLayout_AddLayout(wide, nested, r, col, 3, 1, 2);
    EXPECT_EQ(std::make_pair(r, col), std::make_pair(5, 2));
    int nr = -1, nc = -1, nrs = 0, ncs = 0;
    wide->getItemPosition(wide->indexOf(nested), &nr, &nc, &nrs, &ncs);
    EXPECT_EQ(std::make_tuple(nr, nc, nrs, ncs), std::make_tuple(5, 0, 1, 2));
}

TEST(StaticHelperQt, ComboWidthIsTheWidestItemPlus50)
{
    QComboBox empty;
    StaticHelper_QT::ComboBox_AdjustItemWidth(&empty);
    EXPECT_EQ(empty.minimumWidth(), 50);
    EXPECT_EQ(empty.view()->minimumWidth(), 50);
    auto box = std::unique_ptr<QComboBox>(StaticHelper_QT::comboBox_create(std::vector<std::wstring>{L"i", L"a much longer item"}, nullptr));
    StaticHelper_QT::ComboBox_AdjustItemWidth(box.get());
    const int widest = QFontMetrics(box->font()).boundingRect(QStringLiteral("a much longer item")).width();
    EXPECT_EQ(box->minimumWidth(), widest + 50);
    EXPECT_EQ(box->view()->minimumWidth(), widest + 50);
    EXPECT_EQ(StaticHelper_QT::boundingRect(box->font(), L"a much longer item").width(), widest);
}

TEST(StaticHelperQt, CommonFontRendersWithAnInstalledFace)
{
    const QFont font = StaticHelper_QT::CommonFont_Get();
    EXPECT_EQ(font.family(), QString::fromUtf8("宋体"));
    EXPECT_EQ(font.styleName(), QStringLiteral("Regular"));
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic() || font.underline() || font.overline() || font.strikeOut());
    const QString shown = QFontInfo(font).family();
    EXPECT_TRUE(shown == QStringLiteral("WenQuanYi Micro Hei") || shown == QStringLiteral("DejaVu Sans")) << shown.toStdString();
}

TEST(StaticHelperQt, ColoursStyleSheetsAndBoxes)
{
    QWidget w;
    StaticHelper_QT::set_background_QWidget(&w, QColor(1, 2, 3));
    StaticHelper_QT::set_foreground_QWidget(&w, QColor(4, 5, 6));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    {
        EXPECT_EQ(w.palette().color(group, QPalette::Window), QColor(1, 2, 3));
        EXPECT_EQ(w.palette().color(group, QPalette::WindowText), QColor(4, 5, 6));
    }
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_EQ(StaticHelper_QT::StyleSheet_QMenu(), QStringLiteral("QMenu::item:pressed {background-color: rgb(85, 170, 255);}"));
    EXPECT_EQ(StaticHelper_QT::StyleSheet_QPushButton(), QStringLiteral("QPushButton:pressed{background-color:rgb(85, 170, 255);}"));
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    StaticHelper_QT::MsgBox(&w, L"some text");
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, L"some text");
    EXPECT_EQ(UiTestKit::modalsSeen()[0].title, L"");
    EXPECT_EQ(UiTestKit::modalsSeen()[0].items.size(), 1u);
}

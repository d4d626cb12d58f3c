#pragma once
// The widget helpers every Qt page builds its widgets with. House rules: value setters block the
// widget's signals, readers fall back to the caller's default, a combo box keeps its keys in the items'
// user data (Qt::UserRole), grids are filled left to right through a row and column cursor, and combo
// boxes are widened to their longest item plus 50 pixels. Every comparison of texts is exact.
#include <QString>
#include <QVariant>
#include <Qt>

#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QColor;
class QComboBox;
class QDoubleSpinBox;
class QFont;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QRadioButton;
class QRect;
class QSpinBox;
class QWidget;

namespace gavrossin_detail
{
// A combo key as item user data: wide strings become QString, other keys (int) go as they are.
inline QVariant Key_2_Variant(const std::wstring& key)
{
    return QVariant(QString::fromStdWString(key));
}
template <class T>
QVariant Key_2_Variant(const T& key)
{
    return QVariant::fromValue(key);
}
// What the combo templates need of QComboBox, out of line so this header stays light.
QComboBox* ComboBox_New(QWidget* parent);
void ComboBox_AddItem(QComboBox* box, const std::wstring& text, const QVariant& userData);
// Blocks the box's signals and clears it; the end lets its signals through again.
void ComboBox_ReloadBegin(QComboBox* box);
void ComboBox_ReloadEnd(QComboBox* box);
} // namespace gavrossin_detail

class StaticHelper_QT
{
public:
    static QLabel* label_create(const std::wstring& text, QWidget* parent);
    static QCheckBox* CheckBox_Create(const std::wstring& text, QWidget* parent);
    static QRadioButton* RadioButton_Create(const std::wstring& text, QWidget* parent);
    static QPushButton* button_create(const std::wstring& text, QWidget* parent);
    static QGroupBox* groupBox_create(const std::wstring& title, QWidget* parent);
    // One item per string, which is both the text and the user data.
    static QComboBox* comboBox_create(const std::vector<std::wstring>& items, QWidget* parent);
    // One item per pair: user data = key, text = text.
    template <class T>
    static QComboBox* comboBox_create(const std::vector<std::pair<T, std::wstring>>& items, QWidget* parent)
    {
        QComboBox* box = gavrossin_detail::ComboBox_New(parent);
        for (const auto& item : items)
            gavrossin_detail::ComboBox_AddItem(box, item.second, gavrossin_detail::Key_2_Variant(item.first));
        return box;
    }
    // False for a null box; else, signals blocked, the box is cleared and filled as comboBox_create does.
    template <class T>
    static bool comboBox_reload(QComboBox* box, const std::vector<std::pair<T, std::wstring>>& items)
    {
        if (box == nullptr)
            return false;
        gavrossin_detail::ComboBox_ReloadBegin(box);
        for (const auto& item : items)
            gavrossin_detail::ComboBox_AddItem(box, item.second, gavrossin_detail::Key_2_Variant(item.first));
        gavrossin_detail::ComboBox_ReloadEnd(box);
        return true;
    }
    // Minimum width of the box and of its list view: the widest item text plus 50 pixels.
    static void ComboBox_AdjustItemWidth(QComboBox* box);
    static bool ComboBox_SetValue_int(QComboBox* box, int value);
    static bool int32_2_comboBox(int value, QComboBox* box);
    static int comboBox_2_int32(QComboBox* box, int defaultValue);
    static bool str_2_comboBox_itemText(const std::wstring& text, QComboBox* box);
    static bool str_2_comboBox_userData(const std::wstring& text, QComboBox* box);
    static std::wstring comboBox_2_str_itemText(QComboBox* box, const std::wstring& defaultValue);
    static std::wstring comboBox_2_str_userData(QComboBox* box, const std::wstring& defaultValue);
    // Selects, signals blocked, the first item whose user data equals userData; a box without such an
    // item gets it first as its last item (text, userData). A stored value the list no longer offers
    // is thus shown and read back as it was, rather than replaced by another item's value at the
    // next store. False for a null box.
    static bool ComboBox_SelectOrAppend(QComboBox* box, const std::wstring& text, const QVariant& userData);
    // The number boxes of every page: a text is taken as typed or not at all. A character the box
    // cannot read (a group separator, a letter, a digit beyond its range) stays shown without being
    // a value, and when the edit ends on such a text the box is back at the value it had when the
    // edit began ("1,5" is never 15).
    static QSpinBox* spinBox_create(QWidget* parent);
    static QDoubleSpinBox* doubleSpinBox_create(QWidget* parent);
    static bool int32_2_spinBox(int value, QSpinBox* box);
    static int spinBox_2_int32(QSpinBox* box, int defaultValue);
    static bool float_2_doubleSpinBox(float value, QDoubleSpinBox* box);
    // The default for a null box or a value beyond a float ("failure" logged).
    static float doubleSpinBox_2_float(QDoubleSpinBox* box, float defaultValue);
    static bool bool_2_checkBox(bool value, QCheckBox* box);
    static bool bool_2_radioButton(bool value, QRadioButton* button);
    static bool checkBox_2_bool(QCheckBox* box);
    static bool radioButton_2_bool(QRadioButton* button);
    // The grid cursor: the item goes to (row, column), then column advances (by the column span) and
    // wraps to the next row at columnCount. A null item is ignored.
    static void GridLayout_AddWidget(QGridLayout* grid, QWidget* widget, int& row, int& column, int columnCount, Qt::Alignment alignment = Qt::Alignment());
    static void GridLayout_AddWidget(QGridLayout* grid, QWidget* widget, int& row, int& column, int columnCount, int rowSpan, int columnSpan,
                                     Qt::Alignment alignment = Qt::Alignment());
    static void GridLayout_AddLayout(QGridLayout* grid, QLayout* layout, int& row, int& column, int columnCount, Qt::Alignment alignment = Qt::Alignment());
    static void GridLayout_AddLayout(QGridLayout* grid, QLayout* layout, int& row, int& column, int columnCount, int rowSpan, int columnSpan,
                                     Qt::Alignment alignment = Qt::Alignment());
    // Family "宋体", style "Regular", 14 points, normal weight. The first call has an installed face
    // (WenQuanYi Micro Hei, else DejaVu Sans) substitute for that family.
    static QFont CommonFont_Get();
    // Has the installed face stand in for family, once per family (a family with faces of its own
    // keeps them).
    static void FontFamily_Substitute(const QString& family);
    static QRect boundingRect(const QFont& font, const std::wstring& text);
    static void set_background_QWidget(QWidget* widget, const QColor& color);
    static void set_foreground_QWidget(QWidget* widget, const QColor& color);
    // An information box: empty title, the text, one OK button.
    static void MsgBox(QWidget* parent, const std::wstring& text);
    static QString StyleSheet_QMenu();
    static QString StyleSheet_QPushButton();
};

// The wide-string instances live in the library.
extern template QComboBox* StaticHelper_QT::comboBox_create<std::wstring>(const std::vector<std::pair<std::wstring, std::wstring>>&, QWidget*);
extern template bool StaticHelper_QT::comboBox_reload<std::wstring>(QComboBox*, const std::vector<std::pair<std::wstring, std::wstring>>&);

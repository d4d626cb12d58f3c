/*
 * Builds Qt widgets and moves values between them and plain C++ types, converting text between
 * std::wstring and QString at the border. Setters block a widget's signals around the change and
 * then restore the state they found, so a page can load values without setting off its own
 * handlers. Number boxes come from a subclass that overrides Qt's validation hooks to keep
 * unreadable text from becoming a value. Grid calls end in one placing function that moves the
 * caller's row and column. Font substitution remembers, under a mutex, which families it has
 * handled.
 */
#include "StaticHelper_QT.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>

#include <algorithm>
#include <mutex>
#include <utility>

#include "CCustomBoostLog.h"
#include "NumberFit.h"

namespace
{
// Selects, signals blocked, the first item for which match(index) holds.
template <class Match>
bool StaticHelperQt_SelectFirst(QComboBox* box, Match match)
{
    if (box == nullptr)
        return false;
    // With duplicates the lowest index wins. Without a match the current selection stays as it was
    // and the caller gets false.
    for (int i = 0; i < box->count(); ++i)
    {
        if (match(i))
        {
            // blockSignals returns the earlier state. Restoring that instead of false keeps a box
            // silent when the caller had already blocked it.
            const bool blocked = box->blockSignals(true);
            box->setCurrentIndex(i);
            box->blockSignals(blocked);
            return true;
        }
    }
    return false;
}

template <class Button>
bool StaticHelperQt_SetChecked(bool value, Button* button)
{
    if (button == nullptr)
        return false;
    const bool blocked = button->blockSignals(true);
    button->setChecked(value);
    button->blockSignals(blocked);
    return true;
}

// A number box takes the operator's text as typed or not at all. Qt's boxes drop a character they
// cannot take and strip group separators, so "1,5" or "1.5" typed into them would become 15 and
// "1e308" 1308. Here such a text stays shown as typed without being a value, and when the edit ends
// with a text the box cannot read, the box goes back to the value it had when the edit began (and
// says so by valueChanged, since it stores on each change, prefixes such as "1" of "1,5" included).
template <class Box>
class StaticHelperQt_NumberBox : public Box
{
public:
    using Value = decltype(std::declval<const Box&>().value());

    explicit StaticHelperQt_NumberBox(QWidget* parent) : Box(parent)
    {
        // Qt reads the final text, calling fixup if needed, before it emits editingFinished. Only
        // then may the edit be closed, because fixup still needs the value the edit began from.
        QObject::connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
            m_editing = false;
            m_start = this->value();
        });
    }

    // Runs on each change of the text. Intermediate lets the text stay visible but keeps it from
    // becoming the value; Invalid would make the line edit refuse the character.
    QValidator::State validate(QString& input, int& pos) const override
    {
        QString bare = input;
        if (bare.startsWith(this->prefix()))
            bare.remove(0, this->prefix().size());
        if (bare.endsWith(this->suffix()))
            bare.chop(this->suffix().size());
        // Tested on the bare number, so that a separator inside the prefix or suffix does not
        // count, and before Box::validate, which could accept "1,5" as 15.
        if (bare.contains(this->locale().groupSeparator()))
            return QValidator::Intermediate;
        const QValidator::State state = Box::validate(input, pos);
        return state == QValidator::Invalid ? QValidator::Intermediate : state;
    }

    // Qt calls this when the text left at the end is not acceptable. An edit that began at 7 and
    // ends on "1,5" gets the text of 7 back, with prefix and suffix, and Qt then reads that as the
    // value. A copy is validated because validate may change its argument.
    void fixup(QString& input) const override
    {
        int pos = 0;
        QString copy = input;
        if (validate(copy, pos) != QValidator::Acceptable)
            input = this->prefix() + this->textFromValue(start()) + this->suffix();
    }

    // A step in the middle of an edit sets a new value to come back to: starting at 7, typing 12
    // and stepping up by 1 gives 13, and unreadable text typed after that returns to 13, not 7.
    void stepBy(int steps) override
    {
        Box::stepBy(steps);
        m_start = this->value();
    }

    // Outside an edit: the value set from code is the one to come back to.
    Value start() const { return m_editing ? m_start : this->value(); }

protected:
    // Typing and pasting come as keys: the first key of an edit marks the value it began from.
    void keyPressEvent(QKeyEvent* event) override
    {
        // Must run before Box::keyPressEvent, which may already change the value. Later keys of
        // the same edit leave m_start alone, so typing "1" and then "," does not make 1 the
        // starting value.
        if (!m_editing)
        {
            m_start = this->value();
            m_editing = true;
        }
        Box::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        if (!m_editing)
            m_start = this->value();
        Box::focusInEvent(event);
    }

private:
    // Used by start() only while m_editing is true; outside an edit the current value is asked for
    // directly.
    Value m_start{};
    bool m_editing = false;
};

// Places one item and moves the cursor. With columnCount 3, an item of column span 2 placed at
// column 1 brings the column to 3, so the next item goes to column 0 of the next row. The row
// moves by one whatever rowSpan is, and a missing grid or item leaves the cursor where it was.
void StaticHelperQt_Place(QGridLayout* grid, QWidget* widget, QLayout* layout, int& row, int& column, int columnCount, int rowSpan, int columnSpan,
                          Qt::Alignment alignment)
{
    if (grid == nullptr || (widget == nullptr && layout == nullptr))
        return;
    if (widget != nullptr)
        grid->addWidget(widget, row, column, rowSpan, columnSpan, alignment);
    else
        grid->addLayout(layout, row, column, rowSpan, columnSpan, alignment);
    column += columnSpan;
    if (column >= columnCount)
    {
        ++row;
        column = 0;
    }
}

// The face that stands in for families this workstation has no face of.
QString StaticHelperQt_InstalledFamily()
{
    const QStringList families = QFontDatabase().families();
    if (families.contains(QStringLiteral("WenQuanYi Micro Hei")))
        return QStringLiteral("WenQuanYi Micro Hei");
    return QStringLiteral("DejaVu Sans");
}
} // namespace

QComboBox* gavrossin_detail::ComboBox_New(QWidget* parent)
{
    return new QComboBox(parent);
}

void gavrossin_detail::ComboBox_AddItem(QComboBox* box, const std::wstring& text, const QVariant& userData)
{
    box->addItem(QIcon(), QString::fromStdWString(text), userData);
}

// Needs a non-null box and a matching ComboBox_ReloadEnd, without which the box stays silent.
// Filling the emptied box makes its first item current without a signal, so a caller that depends
// on the selection must read it afterwards.
void gavrossin_detail::ComboBox_ReloadBegin(QComboBox* box)
{
    box->blockSignals(true);
    box->clear();
}

void gavrossin_detail::ComboBox_ReloadEnd(QComboBox* box)
{
    box->blockSignals(false);
}

// These definitions match the extern template declarations in the header. Without them, code that
// uses the wide-string versions would fail to link.
template QComboBox* StaticHelper_QT::comboBox_create<std::wstring>(const std::vector<std::pair<std::wstring, std::wstring>>&, QWidget*);
template bool StaticHelper_QT::comboBox_reload<std::wstring>(QComboBox*, const std::vector<std::pair<std::wstring, std::wstring>>&);

QLabel* StaticHelper_QT::label_create(const std::wstring& text, QWidget* parent)
{
    return new QLabel(QString::fromStdWString(text), parent);
}

QCheckBox* StaticHelper_QT::CheckBox_Create(const std::wstring& text, QWidget* parent)
{
    return new QCheckBox(QString::fromStdWString(text), parent);
}

QRadioButton* StaticHelper_QT::RadioButton_Create(const std::wstring& text, QWidget* parent)
{
    return new QRadioButton(QString::fromStdWString(text), parent);
}

QPushButton* StaticHelper_QT::button_create(const std::wstring& text, QWidget* parent)
{
    return new QPushButton(QString::fromStdWString(text), parent);
}

QGroupBox* StaticHelper_QT::groupBox_create(const std::wstring& title, QWidget* parent)
{
    return new QGroupBox(QString::fromStdWString(title), parent);
}

// As text and user data are the same, an item can be found by either string setter. The first item
// added becomes the current one.
QComboBox* StaticHelper_QT::comboBox_create(const std::vector<std::wstring>& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (const std::wstring& item : items)
        box->addItem(QIcon(), QString::fromStdWString(item), QString::fromStdWString(item));
    return box;
}

// Measures the items and font as they are now, so call it after filling the box and setting its
// font. A widest text of 120 pixels gives 170; an empty box gives 50.
void StaticHelper_QT::ComboBox_AdjustItemWidth(QComboBox* box)
{
    if (box == nullptr)
        return;
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, metrics.boundingRect(box->itemText(i)).width());
    box->setMinimumWidth(widest + 50);
    box->view()->setMinimumWidth(widest + 50);
}

bool StaticHelper_QT::ComboBox_SetValue_int(QComboBox* box, int value)
{
    // The lambda uses box only inside the helper's loop, after its null check. User data that does
    // not convert to an int reads as 0, so looking for 0 also matches such an item.
    return StaticHelperQt_SelectFirst(box, [&](int i) { return box->itemData(i).toInt() == value; });
}

bool StaticHelper_QT::int32_2_comboBox(int value, QComboBox* box)
{
    return ComboBox_SetValue_int(box, value);
}

int StaticHelper_QT::comboBox_2_int32(QComboBox* box, int defaultValue)
{
    // An index below 0 means an empty box or no selection. The default covers only these cases and
    // a null box: a current item without numeric data gives 0.
    if (box == nullptr || box->currentIndex() < 0)
        return defaultValue;
    return box->currentData().toInt();
}

bool StaticHelper_QT::str_2_comboBox_itemText(const std::wstring& text, QComboBox* box)
{
    const QString wanted = QString::fromStdWString(text);
    return StaticHelperQt_SelectFirst(box, [&](int i) { return box->itemText(i) == wanted; });
}

bool StaticHelper_QT::str_2_comboBox_userData(const std::wstring& text, QComboBox* box)
{
    const QString wanted = QString::fromStdWString(text);
    // Compares the data as text, so an item with the integer key 5 is found by "5".
    return StaticHelperQt_SelectFirst(box, [&](int i) { return box->itemData(i).toString() == wanted; });
}

std::wstring StaticHelper_QT::comboBox_2_str_itemText(QComboBox* box, const std::wstring& defaultValue)
{
    if (box == nullptr || box->currentIndex() < 0)
        return defaultValue;
    return box->currentText().toStdWString();
}

std::wstring StaticHelper_QT::comboBox_2_str_userData(QComboBox* box, const std::wstring& defaultValue)
{
    if (box == nullptr || box->currentIndex() < 0)
        return defaultValue;
    return box->currentData().toString().toStdWString();
}

// In a list with the integer keys 1 and 2, asking for 3 appends it at index 2 and selects it.
// Asking again finds that item, so no duplicate appears and its first text is kept.
bool StaticHelper_QT::ComboBox_SelectOrAppend(QComboBox* box, const std::wstring& text, const QVariant& userData)
{
    if (box == nullptr)
        return false;
    // Of the same type as well: Qt would take the text "1" for the number 1.
    const auto same = [&](int i) {
        const QVariant data = box->itemData(i);
        return data.userType() == userData.userType() && data == userData;
    };
    if (StaticHelperQt_SelectFirst(box, same))
        return true;
    // Blocked before the append, since adding an item to an empty box already changes its current
    // index.
    const bool blocked = box->blockSignals(true);
    box->addItem(QIcon(), QString::fromStdWString(text), userData);
    box->setCurrentIndex(box->count() - 1);
    box->blockSignals(blocked);
    return true;
}

bool StaticHelper_QT::int32_2_spinBox(int value, QSpinBox* box)
{
    if (box == nullptr)
        return false;
    const bool blocked = box->blockSignals(true);
    // Qt limits the value to the box's range: 150 in a box of 0 to 99 becomes 99, and the result
    // is still true. Set the range before the value.
    box->setValue(value);
    box->blockSignals(blocked);
    return true;
}

int StaticHelper_QT::spinBox_2_int32(QSpinBox* box, int defaultValue)
{
    return box == nullptr ? defaultValue : box->value();
}

bool StaticHelper_QT::float_2_doubleSpinBox(float value, QDoubleSpinBox* box)
{
    if (box == nullptr)
        return false;
    const bool blocked = box->blockSignals(true);
    // The box rounds to its number of decimals and limits to its range. With two decimals 1.234 is
    // stored as 1.23, and that is what a later read returns.
    box->setValue(static_cast<double>(value));
    box->blockSignals(blocked);
    return true;
}

float StaticHelper_QT::doubleSpinBox_2_float(QDoubleSpinBox* box, float defaultValue)
{
    if (box == nullptr)
        return defaultValue;
    float value = defaultValue;
    if (!NumberFit::double_2_float(box->value(), value))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the box's value " << box->value() << " is beyond a float";
        return defaultValue;
    }
    return value;
}

// Callers see a plain QSpinBox, and the behaviour comes through its virtual methods. A box
// constructed directly as QSpinBox does not have it.
QSpinBox* StaticHelper_QT::spinBox_create(QWidget* parent)
{
    return new StaticHelperQt_NumberBox<QSpinBox>(parent);
}

QDoubleSpinBox* StaticHelper_QT::doubleSpinBox_create(QWidget* parent)
{
    return new StaticHelperQt_NumberBox<QDoubleSpinBox>(parent);
}

bool StaticHelper_QT::bool_2_checkBox(bool value, QCheckBox* box)
{
    return StaticHelperQt_SetChecked(value, box);
}

// Checking one button of an exclusive group makes Qt uncheck the one checked before. That other
// button's signals are not blocked here.
bool StaticHelper_QT::bool_2_radioButton(bool value, QRadioButton* button)
{
    return StaticHelperQt_SetChecked(value, button);
}

// A null box reads as unchecked, and the caller cannot tell the two apart.
bool StaticHelper_QT::checkBox_2_bool(QCheckBox* box)
{
    return box != nullptr && box->isChecked();
}

bool StaticHelper_QT::radioButton_2_bool(QRadioButton* button)
{
    return button != nullptr && button->isChecked();
}

void StaticHelper_QT::GridLayout_AddWidget(QGridLayout* grid, QWidget* widget, int& row, int& column, int columnCount, Qt::Alignment alignment)
{
    StaticHelperQt_Place(grid, widget, nullptr, row, column, columnCount, 1, 1, alignment);
}

void StaticHelper_QT::GridLayout_AddWidget(QGridLayout* grid, QWidget* widget, int& row, int& column, int columnCount, int rowSpan, int columnSpan,
                                           Qt::Alignment alignment)
{
    StaticHelperQt_Place(grid, widget, nullptr, row, column, columnCount, rowSpan, columnSpan, alignment);
}

// The grid takes ownership of layout, so pass one that does not already belong to another layout
// or widget.
void StaticHelper_QT::GridLayout_AddLayout(QGridLayout* grid, QLayout* layout, int& row, int& column, int columnCount, Qt::Alignment alignment)
{
    StaticHelperQt_Place(grid, nullptr, layout, row, column, columnCount, 1, 1, alignment);
}

void StaticHelper_QT::GridLayout_AddLayout(QGridLayout* grid, QLayout* layout, int& row, int& column, int columnCount, int rowSpan, int columnSpan,
                                           Qt::Alignment alignment)
{
    StaticHelperQt_Place(grid, nullptr, layout, row, column, columnCount, rowSpan, columnSpan, alignment);
}

// Needs a running QGuiApplication, because QFontDatabase cannot be used before one exists. The
// lock is held throughout, so two threads cannot handle the same family at once.
void StaticHelper_QT::FontFamily_Substitute(const QString& family)
{
    static std::mutex mutex;
    static QSet<QString> done;
    std::lock_guard<std::mutex> lock(mutex);
    if (family.isEmpty() || done.contains(family))
        return;
    // Recorded before the lookup, so a family that has its own faces is not searched for again
    // either.
    done.insert(family);
    if (QFontDatabase().families().contains(family))
        return;
    QFont::insertSubstitutions(family, {StaticHelperQt_InstalledFamily()});
}

QFont StaticHelper_QT::CommonFont_Get()
{
    static const QString family = QString::fromUtf8("宋体");
    // Registered before the font is built, so the substitute is known by the time Qt looks for a
    // face.
    FontFamily_Substitute(family);
    QFont font(family);
    font.setStyleName(QStringLiteral("Regular"));
    font.setPointSize(14);
    // Set even where they equal a new font's defaults: a widget given this font takes explicitly
    // set attributes from it and inherits only unset ones from its parent.
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    return font;
}

// The rectangle is relative to the start of the baseline, so its top is usually negative. Take
// width and height for sizes, not right and bottom.
QRect StaticHelper_QT::boundingRect(const QFont& font, const std::wstring& text)
{
    return QFontMetrics(font).boundingRect(QString::fromStdWString(text));
}

void StaticHelper_QT::set_background_QWidget(QWidget* widget, const QColor& color)
{
    if (widget == nullptr)
        return;
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(color, Qt::SolidPattern));
    // Without this a child widget normally leaves its background to its parent, and the new Window
    // brush would not show.
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

// Changes the WindowText role, which labels draw with. Push buttons take their text colour from
// ButtonText, so this does not recolour them.
void StaticHelper_QT::set_foreground_QWidget(QWidget* widget, const QColor& color)
{
    if (widget == nullptr)
        return;
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(color, Qt::SolidPattern));
    widget->setPalette(palette);
}

// Returns only after the user closes the box. Qt runs a nested event loop meanwhile, so timers and
// other events can still reach the caller's objects.
void StaticHelper_QT::MsgBox(QWidget* parent, const std::wstring& text)
{
    QMessageBox::information(parent, QString(), QString::fromStdWString(text), QMessageBox::Ok);
}

QString StaticHelper_QT::StyleSheet_QMenu()
{
    return QStringLiteral("QMenu::item:pressed {background-color: rgb(85, 170, 255);}");
}

// Uses the same pressed colour as StyleSheet_QMenu, written out in both, so change them together
// to keep menus and buttons alike.
QString StaticHelper_QT::StyleSheet_QPushButton()
{
    return QStringLiteral("QPushButton:pressed{background-color:rgb(85, 170, 255);}");
}

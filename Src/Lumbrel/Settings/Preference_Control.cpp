/*
 * Fills one form from two stores: the four combo boxes travel as a single SCommonData record
 * through Info_Preference, the font as an SFontParam through Kelmarsh::OptionBasic(). The
 * constructor builds the widgets from m_displayData, loads the stored values into them and lays
 * them out; Initialize does the same again after deleting the old widgets. The combo boxes all
 * report to On_UIData_Changed, which reads the four of them and stores the record. The font
 * changes only through the dialog, and the list of configuration types is read again when the
 * editor window is destroyed.
 */
#include "Preference_Control.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "CCustomBoostLog.h"
#include "CSerialize_ConfigType.h"
#include "CSerialize_OptionBasic.h"
#include "ConfigTypeEdit_Control.h"
#include "EGeneralUnit.h"
#include "ELanguageType.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "PageRules.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

// Initialize_Variable is not needed here, since the widget pointers start as null through their
// member initialisers.
Preference_Control::Preference_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

Preference_Control::~Preference_Control()
{
    // An editor still open goes with this page's children, after this part of the page has gone.
    if (m_configTypeEditor)
        disconnect(m_configTypeEditor, nullptr, this, nullptr);
}

// Rebuilds a page that the constructor has already built. The deletion has to come first, or the
// new widgets would be laid over the old ones in the same grid cells.
bool Preference_Control::Initialize()
{
    Initialize_Variable();
    Initialize_Control();
    Initialize_Layout();
    return true;
}

void Preference_Control::Initialize_Variable()
{
    // A second build replaces the widgets of the first.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_font_Label, m_font_Edit, m_font_Browser, m_language_Label,
                                                           m_language_Control, m_unit_Label, m_unit_Control,
                                                           m_xFireResolution_Label, m_xFireResolution_Control,
                                                           m_configType_Label, m_configType_Control, m_configType_Edit})
        delete widget;
    // Nulled because Initialize_Control can fail before it creates anything. addRow,
    // UpdateUI_FontParam and Reload_ConfigType_2_Control test for null and would otherwise use
    // deleted widgets. m_layout is left alone, as the grid is reused.
    m_font_Label = nullptr;
    m_font_Edit = nullptr;
    m_font_Browser = nullptr;
    m_language_Label = nullptr;
    m_language_Control = nullptr;
    m_unit_Label = nullptr;
    m_unit_Control = nullptr;
    m_xFireResolution_Label = nullptr;
    m_xFireResolution_Control = nullptr;
    m_configType_Label = nullptr;
    m_configType_Control = nullptr;
    m_configType_Edit = nullptr;
}

void Preference_Control::Initialize_Control_title()
{
    setWindowTitle(QString::fromStdWString(m_displayData.title));
}

// The display data comes first because every section takes its label and list from it; when it
// cannot be read, no widget is made. The stored values are loaded last, once all four combo boxes
// exist.
bool Preference_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Preference::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Initialize_Control_title();
    Initialize_Control_Font();
    Initialize_Control_Language();
    Initialize_Control_Unit();
    Initialize_Control_Resolution();
    Initialize_Control_ConfigType();
    return Update_ConfigFile_2_UI();
}

bool Preference_Control::Initialize_Control_Font()
{
    m_font_Label = StaticHelper_QT::label_create(m_displayData.fontLabel, this);
    m_font_Edit = new QLineEdit(this);
    // For display only: the text is composed by UpdateUI_FontParam, and the button next to it is
    // the way to change the font.
    m_font_Edit->setEnabled(false);
    m_font_Edit->setMinimumWidth(240);
    UpdateUI_FontParam();
    m_font_Browser = StaticHelper_QT::button_create(m_displayData.fontButtonText, this);
    connect(m_font_Browser, &QPushButton::clicked, this, &Preference_Control::m_font_Browser_clicked);
    return true;
}

bool Preference_Control::Initialize_Control_Language()
{
    m_language_Label = StaticHelper_QT::label_create(m_displayData.languageLabel, this);
    m_language_Control = StaticHelper_QT::comboBox_create(m_displayData.languageList, this);
    // Connected after the list has been filled, so that adding the items does not write to the
    // config. The other combo boxes follow the same order.
    connect(m_language_Control, &QComboBox::currentTextChanged, this, &Preference_Control::On_UIData_Changed);
    return true;
}

bool Preference_Control::Initialize_Control_Unit()
{
    m_unit_Label = StaticHelper_QT::label_create(m_displayData.lengthUnitLabel, this);
    m_unit_Control = StaticHelper_QT::comboBox_create(m_displayData.lengthUnitList, this);
    connect(m_unit_Control, &QComboBox::currentTextChanged, this, &Preference_Control::On_UIData_Changed);
    return true;
}

bool Preference_Control::Initialize_Control_Resolution()
{
    m_xFireResolution_Label = StaticHelper_QT::label_create(m_displayData.xFireResolutionLabel, this);
    m_xFireResolution_Control = StaticHelper_QT::comboBox_create(m_displayData.xFireResolutionList, this);
    connect(m_xFireResolution_Control, &QComboBox::currentTextChanged, this, &Preference_Control::On_UIData_Changed);
    return true;
}

bool Preference_Control::Initialize_Control_ConfigType()
{
    m_configType_Label = StaticHelper_QT::label_create(m_displayData.configTypeLabel, this);
    m_configType_Control = StaticHelper_QT::comboBox_create(m_displayData.configTypeList, this);
    connect(m_configType_Control, &QComboBox::currentTextChanged, this, &Preference_Control::On_UIData_Changed);
    m_configType_Edit = StaticHelper_QT::button_create(m_displayData.lastText, this);
    connect(m_configType_Edit, &QPushButton::clicked, this, &Preference_Control::m_configType_Edit_clicked);
    return true;
}

bool Preference_Control::Initialize_Layout()
{
    // A widget can have only one layout, so a second build reuses the first grid. Deleted widgets
    // have left it by themselves.
    if (m_layout == nullptr)
        m_layout = new QGridLayout(this);
    int row = 0;
    // A row is used up only when both label and value exist, so a section that was not built
    // leaves no gap. Without a button the value spans columns 1 and 2: the font fills row 0 with
    // label, text and button, while the language box in row 1 reaches to the right edge.
    const auto addRow = [this, &row](QWidget* label, QWidget* value, QWidget* button) {
        if (label == nullptr || value == nullptr)
            return;
        m_layout->addWidget(label, row, 0);
        if (button != nullptr)
        {
            m_layout->addWidget(value, row, 1);
            m_layout->addWidget(button, row, 2);
        }
        else
            m_layout->addWidget(value, row, 1, 1, 2);
        ++row;
    };
    addRow(m_font_Label, m_font_Edit, m_font_Browser);
    addRow(m_language_Label, m_language_Control, nullptr);
    addRow(m_unit_Label, m_unit_Control, nullptr);
    addRow(m_xFireResolution_Label, m_xFireResolution_Control, nullptr);
    addRow(m_configType_Label, m_configType_Control, m_configType_Edit);
    // Spare width goes to the value column; labels and buttons keep their natural size.
    m_layout->setColumnStretch(1, 1);
    return true;
}

ELanguageType Preference_Control::languageType_get() const
{
    // The enum has int32_t as its underlying type, so the cast is defined for any number, but it
    // does not check that the number is one of the enumerators.
    return static_cast<ELanguageType>(StaticHelper_QT::comboBox_2_int32(m_language_Control, 0));
}

void Preference_Control::languageType_set(ELanguageType value)
{
    StaticHelper_QT::int32_2_comboBox(static_cast<int>(value), m_language_Control);
}

EGeneralUnit Preference_Control::lengthUnit_get() const
{
    return static_cast<EGeneralUnit>(StaticHelper_QT::comboBox_2_int32(m_unit_Control, 0));
}

void Preference_Control::lengthUnit_set(EGeneralUnit value)
{
    StaticHelper_QT::int32_2_comboBox(static_cast<int>(value), m_unit_Control);
}

int Preference_Control::xFireResolution_Max_get() const
{
    return StaticHelper_QT::comboBox_2_int32(m_xFireResolution_Control, 0);
}

void Preference_Control::xFireResolution_Max_set(int value)
{
    StaticHelper_QT::int32_2_comboBox(value, m_xFireResolution_Control);
}

std::wstring Preference_Control::configType_get() const
{
    // The type is identified by the item's user data, not by its visible text. Code that adds
    // items to this box must therefore supply the name as user data too, as
    // Reload_ConfigType_2_Control does.
    return StaticHelper_QT::comboBox_2_str_userData(m_configType_Control, std::wstring());
}

void Preference_Control::configType_set(const std::wstring& value)
{
    StaticHelper_QT::str_2_comboBox_userData(value, m_configType_Control);
}

bool Preference_Control::CommonData_get(Info_Preference::SCommonData& data) const
{
    data.languageNext = static_cast<int32_t>(languageType_get());
    data.lengthUnit = static_cast<int32_t>(lengthUnit_get());
    data.xFireResolutionMax = xFireResolution_Max_get();
    data.configTypeName = configType_get();
    return true;
}

bool Preference_Control::CommonData_set(const Info_Preference::SCommonData& data)
{
    xFireResolution_Max_set(data.xFireResolutionMax);
    languageType_set(static_cast<ELanguageType>(data.languageNext));
    lengthUnit_set(static_cast<EGeneralUnit>(data.lengthUnit));
    configType_set(data.configTypeName);
    return true;
}

// The record is read into a local before any box is touched, so the values applied cannot shift
// while the boxes, which are already connected, are being set.
bool Preference_Control::Update_ConfigFile_2_UI()
{
    Info_Preference::SCommonData data;
    Info_Preference::CommonData_get(data);
    return CommonData_set(data);
}

// Collects all four boxes even if one changed, because Info_Preference takes the record as a
// whole. The font is not part of it.
bool Preference_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Preference::SCommonData data;
    CommonData_get(data);
    if (!Info_Preference::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Shared by the four combo boxes; the new text that the signal carries is dropped, since the boxes
// are read afresh. A signal ignores the returned value, so a failed store shows up in the log.
bool Preference_Control::On_UIData_Changed()
{
    return Update_UI_2_ConfigFile();
}

bool Preference_Control::UpdateUI_FontParam()
{
    if (m_font_Edit == nullptr)
        return false;
    const CSerialize_OptionBasic::SFontParam font = Kelmarsh::OptionBasic().FontParam_Get();
    // Empty parts are kept by the join: a 12 point font "Sans" with no style name, bold and
    // underlined, reads "Sans;;12pt;bold;underline".
    QStringList parts{QString::fromStdWString(font.fontName), QString::fromStdWString(font.styleName),
                      QString::number(font.size) + QStringLiteral("pt")};
    const std::pair<bool, const char*> flags[] = {{font.bold, "bold"},
                                                  {font.italic, "italic"},
                                                  {font.underline, "underline"},
                                                  {font.overline, "overline"},
                                                  {font.strikeOut, "strikeOut"}};
    for (const auto& [set, name] : flags)
    {
        if (set)
            parts << QString::fromLatin1(name);
    }
    const QSignalBlocker blocker(m_font_Edit);
    m_font_Edit->setText(parts.join(QLatin1Char(';')));
    return true;
}

// Returns false both when the dialog is cancelled, which changes nothing, and when the options
// refuse the font.
bool Preference_Control::m_font_Browser_clicked()
{
    KLOG_SCOPE();
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, TolvUIHelper::GlobalFont_Get(), this, QString(),
                                            QFontDialog::FontDialogOptions());
    if (!chosen)
        return false;
    // Starts from the stored record, so that any field not assigned below keeps its value.
    CSerialize_OptionBasic::SFontParam param = Kelmarsh::OptionBasic().FontParam_Get();
    param.fontName = font.family().toStdWString();
    param.styleName = font.styleName().toStdWString();
    // A font sized in pixels has no point size (-1): its pixel size stands in rather than storing -1.
    param.size = font.pointSize() > 0 ? font.pointSize() : font.pixelSize();
    param.bold = font.bold();
    param.italic = font.italic();
    param.underline = font.underline();
    param.overline = font.overline();
    param.strikeOut = font.strikeOut();
    if (!Kelmarsh::OptionBasic().FontParam_Set(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Reached only after a successful store: a refused font leaves the text and the application
    // font as they were. The text is composed from the stored record, not from the dialog's
    // answer.
    UpdateUI_FontParam();
    QApplication::setFont(TolvUIHelper::GlobalFont_Get());
    return true;
}

bool Preference_Control::m_configType_Edit_clicked()
{
    auto* editor = new ConfigTypeEdit_Control(this);
    // The reload hangs on the editor being destroyed, not merely hidden. The direct connection
    // runs it inside the editor's destruction; by then Qt has already cleared m_configTypeEditor.
    connect(editor, &QObject::destroyed, this, &Preference_Control::Reload_ConfigType_2_Control, Qt::DirectConnection);
    m_configTypeEditor = editor;
    PageRules::Window_Open(editor, this);
    return true;
}

bool Preference_Control::Reload_ConfigType_2_Control()
{
    KLOG_SCOPE();
    if (m_configType_Control == nullptr)
        return false;
    // Without the blocker, clear() would change the current text and On_UIData_Changed would store
    // an empty type name; the first name added would then be stored in its place. The list can
    // thus be refilled without touching the config.
    const QSignalBlocker blocker(m_configType_Control);
    m_configType_Control->clear();
    const bool read = ConfigTypeEdit_Control::Names_Read([this](const std::wstring& name) {
        m_configType_Control->addItem(QString::fromStdWString(name), QString::fromStdWString(name));
    });
    if (!read)
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Refilling has lost the selection, so it is taken again from the config, which still holds
    // the type in use.
    m_configType_Control->setCurrentText(QString::fromStdWString(GC_Helper::ConfigType().Current_Name_Get()));
    return true;
}

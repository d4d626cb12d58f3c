#include "PrinterConfig_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <vector>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_PrinterProperty.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

PrinterConfig_Control::PrinterConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

PrinterConfig_Control::~PrinterConfig_Control() = default;

bool PrinterConfig_Control::Initialize()
{
    Initialize_Variable();
    Initialize_Control();
    return Initialize_Layout();
}

void PrinterConfig_Control::Initialize_Variable()
{
    // A second build replaces the widgets of the first.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_currentHeadBoard_Label, m_currentHeadBoard_Edit, m_configHeadBoardName_CheckBox,
             m_configHeadBoardName_Control, m_printerType_CheckBox, m_printerType_Control})
        delete widget;
    m_currentHeadBoard_Label = nullptr;
    m_currentHeadBoard_Edit = nullptr;
    m_configHeadBoardName_CheckBox = nullptr;
    m_configHeadBoardName_Control = nullptr;
    m_printerType_CheckBox = nullptr;
    m_printerType_Control = nullptr;
}

bool PrinterConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_PrinterConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_currentHeadBoard_Label = StaticHelper_QT::label_create(m_displayData.currentHeadBoardLabel, this);
    m_currentHeadBoard_Edit = new QLineEdit(this);
    m_currentHeadBoard_Edit->setReadOnly(true);

    m_configHeadBoardName_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.headBoardNameLabel, this);
    m_configHeadBoardName_Control = StaticHelper_QT::comboBox_create(m_displayData.headBoardNameList, this);
    m_configHeadBoardName_Control->setEnabled(false);
    connect(
        m_configHeadBoardName_CheckBox, &QCheckBox::stateChanged, m_configHeadBoardName_Control,
        [this](int state) { m_configHeadBoardName_Control->setEnabled(state == Qt::Checked); }, Qt::DirectConnection);
    connect(m_configHeadBoardName_Control, &QComboBox::currentTextChanged, this,
            &PrinterConfig_Control::m_configHeadBoardName_Control_currentTextChanged);

    m_printerType_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.printerTypeLabel, this);
    m_printerType_Control = gavrossin_detail::ComboBox_New(this);
    m_printerType_Control->setEnabled(false);
    Reload_PrinterType_Control();
    connect(m_printerType_Control, &QComboBox::currentTextChanged, this,
            &PrinterConfig_Control::printerType_Control_currentTextChanged);
    connect(
        m_printerType_CheckBox, &QCheckBox::stateChanged, m_printerType_Control,
        [this](int state) { m_printerType_Control->setEnabled(state == Qt::Checked); }, Qt::DirectConnection);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_configHeadBoardName_Control);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_printerType_Control);
    return Update_ConfigFile_2_UI();
}

bool PrinterConfig_Control::Initialize_Layout()
{
    if (m_layout == nullptr)
        m_layout = new QGridLayout(this);
    int row = 0;
    int column = 0;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_currentHeadBoard_Label, m_currentHeadBoard_Edit, m_configHeadBoardName_CheckBox,
             m_configHeadBoardName_Control, m_printerType_CheckBox, m_printerType_Control})
        StaticHelper_QT::GridLayout_AddWidget(m_layout, widget, row, column, 2);
    return true;
}

bool PrinterConfig_Control::Reload_PrinterType_Control()
{
    KLOG_SCOPE();
    if (m_printerType_Control == nullptr)
        return false;
    const QSignalBlocker blocker(m_printerType_Control);
    m_printerType_Control->clear();
    std::vector<std::wstring> types;
    if (!GC_Helper::PrinterProperty().PrinterType_list(Fendrake::HeadBoardName().HBName_Current(), types))
    {
        KLOG(Error) << "failure";
        return false;
    }
    for (const std::wstring& type : types)
        m_printerType_Control->addItem(QString::fromStdWString(type));
    m_printerType_Control->setCurrentText(QString::fromStdWString(GC_Helper::PrinterProperty().PrinterType_Current()));
    return true;
}

std::wstring PrinterConfig_Control::currentHeadBoard_get() const
{
    return m_currentHeadBoard_Edit ? m_currentHeadBoard_Edit->text().toStdWString() : std::wstring();
}

void PrinterConfig_Control::currentHeadBoard_set(const std::wstring& text)
{
    if (m_currentHeadBoard_Edit == nullptr)
        return;
    const QSignalBlocker blocker(m_currentHeadBoard_Edit);
    m_currentHeadBoard_Edit->setText(QString::fromStdWString(text));
}

std::wstring PrinterConfig_Control::configHeadBoard_get() const
{
    return m_configHeadBoardName_Control ? m_configHeadBoardName_Control->currentText().toStdWString() : std::wstring();
}

void PrinterConfig_Control::configHeadBoard_set(const std::wstring& text)
{
    if (m_configHeadBoardName_Control == nullptr)
        return;
    const QSignalBlocker blocker(m_configHeadBoardName_Control);
    m_configHeadBoardName_Control->setCurrentText(QString::fromStdWString(text));
}

std::wstring PrinterConfig_Control::configPrinterType_get() const
{
    return m_printerType_Control ? m_printerType_Control->currentText().toStdWString() : std::wstring();
}

void PrinterConfig_Control::configPrinterType_set(const std::wstring& text)
{
    if (m_printerType_Control == nullptr)
        return;
    const QSignalBlocker blocker(m_printerType_Control);
    m_printerType_Control->setCurrentText(QString::fromStdWString(text));
}

bool PrinterConfig_Control::CommonData_get(Info_PrinterConfig::SCommonData& data) const
{
    data.headBoardNameNext = configHeadBoard_get();
    data.printerTypeNext = configPrinterType_get();
    return true;
}

bool PrinterConfig_Control::CommonData_set(const Info_PrinterConfig::SCommonData& data)
{
    currentHeadBoard_set(data.currentHeadBoardType);
    configHeadBoard_set(data.headBoardNameNext);
    configPrinterType_set(data.printerTypeNext);
    return true;
}

bool PrinterConfig_Control::Update_ConfigFile_2_UI()
{
    Info_PrinterConfig::SCommonData data;
    Info_PrinterConfig::CommonData_get(data);
    return CommonData_set(data);
}

bool PrinterConfig_Control::Update_UI_2_ConfigFile()
{
    // The choices are stored by their own change slots; this only reads them.
    Info_PrinterConfig::SCommonData data;
    return CommonData_get(data);
}

bool PrinterConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrinterConfig_Control::Restart_Request()
{
    KLOG_SCOPE();
    TolvUIHelper::MsgBox_RestartApplication(this);
    if (!CM_Helper::post_message(EBrannochId::MainWindow_Close, nullptr, 0))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrinterConfig_Control::printerType_Control_currentTextChanged(const QString& text)
{
    KLOG_SCOPE();
    Q_UNUSED(text);
    if (!Info_PrinterConfig::configPrinterType_set(configPrinterType_get()))
    {
        KLOG(Error) << "failure";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    return Restart_Request();
}

bool PrinterConfig_Control::m_configHeadBoardName_Control_currentTextChanged(const QString& text)
{
    KLOG_SCOPE();
    Q_UNUSED(text);
    if (!Info_PrinterConfig::configHeadBoardName_set(configHeadBoard_get()))
    {
        KLOG(Error) << "failure";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    // The printer types belong to the head-board configuration in use: none of them is valid for the next one.
    if (m_printerType_CheckBox != nullptr)
    {
        m_printerType_CheckBox->setChecked(false);
        m_printerType_CheckBox->setEnabled(false);
    }
    return Restart_Request();
}

void PrinterConfig_Control::On_Brannoch(int messageIdType_int)
{
    if (messageIdType_int == static_cast<int>(EBrannochId::Fallowmere_Changed) &&
        PS_Helper::Fallowmere_Get() == EFallowmere::Ready)
        Update_ConfigFile_2_UI();
}

void PrinterConfig_Control::On_Fallowmere_Changed()
{
    if (PS_Helper::Fallowmere_Get() == EFallowmere::Ready)
        Update_ConfigFile_2_UI();
}

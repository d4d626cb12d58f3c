#include "Debug_Test_1_Control.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <cctype>
#include <climits>

#include "CCustomBoostLog.h"
#include "DLL_Helper.h"
#include "SendPrintData.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"
#include "TolvUIHelper.h"

namespace
{
// The sender's wait for one band.
constexpr uint32_t Debug_Test_1_Control_SendWaitMs = 50000;

QLabel* Debug_Test_1_Control_Label(const char* text, QWidget* parent)
{
    return new QLabel(QString::fromLatin1(text), parent);
}

QSpinBox* Debug_Test_1_Control_SpinBox(int minimum, int maximum, int value, QWidget* parent)
{
    auto* box = StaticHelper_QT::spinBox_create(parent);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}
} // namespace

Debug_Test_1_Control::Debug_Test_1_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    auto* commandRow = new QHBoxLayout();
    commandRow->setAlignment(Qt::AlignLeft);
    m_cmd_Control = new QLineEdit(QStringLiteral("0x00"), this);
    m_cmd_Control->setAlignment(Qt::AlignCenter);
    m_cmd_Control->setMaximumWidth(100);
    m_cmdData_Control = new QLineEdit(this);
    m_cmdData_Control->setMinimumWidth(240);
    auto* send = new QPushButton(QStringLiteral("Send"), this);
    connect(send, &QPushButton::clicked, this, &Debug_Test_1_Control::m_cmd_Send_Button_clicked);
    commandRow->addWidget(Debug_Test_1_Control_Label("Command", this));
    commandRow->addWidget(m_cmd_Control);
    commandRow->addWidget(Debug_Test_1_Control_Label("Data", this));
    commandRow->addWidget(m_cmdData_Control);
    commandRow->addWidget(send);

    auto* dataGrid = new QGridLayout();
    int row = 0;
    int column = 0;
    m_dataBuffer_Control = new QTextEdit(this);
    connect(m_dataBuffer_Control, &QTextEdit::textChanged, this, &Debug_Test_1_Control::m_dataBuffer_Control_textChanged);
    m_bufferSize_Control = Debug_Test_1_Control_SpinBox(0, INT_MAX, 0, this);
    m_bufferSize_Control->setReadOnly(true); // the count of the buffer, not an input
    m_bandIndex_Control = Debug_Test_1_Control_SpinBox(0, 100, 0, this);
    m_byteCountOfEachFire_Control = Debug_Test_1_Control_SpinBox(1, INT_MAX, 1, this);
    auto* sendData = new QPushButton(QStringLiteral("Send Data"), this);
    connect(sendData, &QPushButton::clicked, this, &Debug_Test_1_Control::m_sendData_Button_clicked);
    StaticHelper_QT::GridLayout_AddWidget(dataGrid, Debug_Test_1_Control_Label("Data Buffer", this), row, column, 2, 1, 2,
                                          Qt::AlignLeft);
    StaticHelper_QT::GridLayout_AddWidget(dataGrid, m_dataBuffer_Control, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(dataGrid, Debug_Test_1_Control_Label("Buffer Size", this), row, column, 2,
                                          Qt::AlignLeft);
    StaticHelper_QT::GridLayout_AddWidget(dataGrid, m_bufferSize_Control, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(dataGrid, Debug_Test_1_Control_Label("band index", this), row, column, 2,
                                          Qt::AlignLeft);
    StaticHelper_QT::GridLayout_AddWidget(dataGrid, m_bandIndex_Control, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(dataGrid, Debug_Test_1_Control_Label("byteCountOfEachFire", this), row,
                                          column, 2, Qt::AlignLeft);
    StaticHelper_QT::GridLayout_AddWidget(dataGrid, m_byteCountOfEachFire_Control, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(dataGrid, sendData, row, column, 2, 1, 2, Qt::AlignLeft);

    auto* grid = new QGridLayout(this);
    row = 0;
    column = 0;
    StaticHelper_QT::GridLayout_AddLayout(grid, commandRow, row, column, 1);
    StaticHelper_QT::GridLayout_AddLayout(grid, dataGrid, row, column, 1);
}

bool Debug_Test_1_Control::wstring_2_byteArray(const std::wstring& text, std::vector<unsigned char>& bytes)
{
    KLOG_SCOPE();
    bytes.clear();
    const std::string narrow = StringUtils::wstring_2_string(text, CCharSetName::GBK);
    std::vector<std::string> parts;
    if (!StringUtils::Split(narrow, ",", parts, true, true))
    {
        KLOG(Error) << "failure: the byte list";
        return false;
    }
    for (const std::string& part : parts)
    {
        const std::optional<uint32_t> byte = TolvUIHelper::TypedNumber_Read(part, TolvUIHelper::ETypedNumber::Hex);
        if (!byte)
        {
            KLOG(Error) << "failure: no \"0x\" byte \"" << part << "\"";
            bytes.clear();
            return false;
        }
        bytes.push_back(static_cast<unsigned char>(*byte & 0xFFu));
    }
    return true;
}

bool Debug_Test_1_Control::UI_2_Cmd_Data(std::vector<unsigned char>& bytes)
{
    KLOG_SCOPE();
    if (!wstring_2_byteArray(m_cmdData_Control->text().toStdWString(), bytes))
    {
        KLOG(Error) << "failure: payload";
        return false;
    }
    return true;
}

bool Debug_Test_1_Control::Exec_Command()
{
    KLOG_SCOPE();
    const std::string text = StringUtils::wstring_2_string(m_cmd_Control->text().toStdWString(), CCharSetName::GBK);
    const unsigned int code = TolvUIHelper::TypedNumber_Read(text, TolvUIHelper::ETypedNumber::Hex).value_or(0u);
    if (code == 0)
    {
        KLOG(Error) << "failure: command \"" << text << "\"";
        return false;
    }
    std::vector<unsigned char> payload;
    if (!UI_2_Cmd_Data(payload))
    {
        KLOG(Error) << "failure: payload of command " << code;
        return false;
    }
    if (!DLL_Helper::Cmd_Exec(0, static_cast<EPc2Board_Cmd>(code), payload.empty() ? nullptr : payload.data(),
                              static_cast<int>(payload.size())))
    {
        KLOG(Error) << "failure: command " << code;
        return false;
    }
    return true;
}

bool Debug_Test_1_Control::m_cmd_Send_Button_clicked()
{
    if (!Exec_Command())
        TolvUIHelper::MsgBox_Failure(this);
    return true;
}

bool Debug_Test_1_Control::m_dataBuffer_Control_textChanged()
{
    std::vector<unsigned char> bytes;
    const bool converted = wstring_2_byteArray(m_dataBuffer_Control->toPlainText().toStdWString(), bytes);
    m_bufferSize_Control->setValue(converted ? static_cast<int>(bytes.size()) : 0);
    return converted;
}

bool Debug_Test_1_Control::m_sendData_Button_clicked()
{
    KLOG_SCOPE();
    std::vector<unsigned char> bytes;
    if (!wstring_2_byteArray(m_dataBuffer_Control->toPlainText().toStdWString(), bytes) || bytes.empty())
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    CSendPrintData sender;
    int frameCountOfEachFire = 0;
    if (!sender.Create(m_bandIndex_Control->value(), bytes.data(), static_cast<int>(bytes.size()),
                       m_byteCountOfEachFire_Control->value(), frameCountOfEachFire))
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    if (!sender.Start("SendPrintData"))
    {
        KLOG(Error) << "failure: the sender did not start";
        return false;
    }
    if (!sender.Wait_Exit(Debug_Test_1_Control_SendWaitMs) || !sender.IsNormalComplete())
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    return true;
}

#include "FWUpdate_Control.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

#include <boost/convert/parameters.hpp>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_GeneralConfig.h"
#include "DLL_BoardFlash.h"
#include "DLL_Helper.h"
#include "EBoardType_Names.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Info_FWUpdate.h"
#include "LumbrelText.h"
#include "StaticHelper.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"
#include "TolvUIHelper.h"
#include "UF_Helper.h"

namespace
{
constexpr unsigned FWUpdate_Control_HeadVersionWait_ms = 2000;
constexpr int FWUpdate_Control_FlashMax = 0xFFFFFF;

// Whether anything exists at the path; a path the file system cannot ask counts as nothing.
bool FWUpdate_Control_PathExists(const std::wstring& path)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(FileHelper::fs_path(path), error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

// The content box's text as the bytes it names: parts between commas, each hexadecimal, the low 8
// bits kept; a part that does not convert gives 0 (logged by the conversion). Blanks and line breaks
// around a part are no part of it, and empty parts (the read's closing comma) name no byte. False
// when the text cannot be split.
bool FWUpdate_Control_ContentBytes(const std::string& text, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    std::vector<std::string> parts;
    if (!StringUtils::Split(text, ",", parts, false, true))
        return false;
    for (const std::string& part : parts)
        bytes.push_back(static_cast<unsigned char>(CConfigContentConvert::String_2_Int<int>(part, boost::cnv::base::hex) & 0xFF));
    return true;
}
} // namespace

FWUpdate_Control::FWUpdate_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize();
}

FWUpdate_Control::~FWUpdate_Control()
{
    KLOG_SCOPE();
    if (!CM_Helper::Callback_Remove(this, &FWUpdate_Control::BrannochProc))
    {
        KLOG(Error) << "failure: the bus callback was not removed";
    }
}

bool FWUpdate_Control::Initialize()
{
    KLOG_SCOPE();
    Initialize_Control();
    Initialize_Layout();
    connect(this, &FWUpdate_Control::Signal_Brannoch, this, &FWUpdate_Control::On_Brannoch);
    if (!CM_Helper::Callback_Add(this, &FWUpdate_Control::BrannochProc))
    {
        KLOG(Error) << "failure: the bus callback was not registered";
        return false;
    }
    return true;
}

bool FWUpdate_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_FWUpdate::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: the page's texts";
        return false;
    }
    setWindowTitle(QString::fromStdWString(m_displayData.title));

    QLabel* note = StaticHelper_QT::label_create(m_displayData.noteText, this);
    StaticHelper_QT::set_foreground_QWidget(note, Qt::red);
    m_noteLabel = note;

    m_srcFile_Label = StaticHelper_QT::label_create(m_displayData.fileLabel, this);
    m_srcFile_Control = new QLineEdit(this);
    m_srcFile_Control->setMinimumWidth(360);
    connect(m_srcFile_Control, &QLineEdit::textChanged, this, &FWUpdate_Control::m_srcFile_Control_textChanged);
    m_srcFile_Browser = StaticHelper_QT::button_create(m_displayData.browseText, this);
    connect(m_srcFile_Browser, &QPushButton::clicked, this, &FWUpdate_Control::m_srcFile_Browser_clicked);

    m_channelIndex_Label = StaticHelper_QT::label_create(m_displayData.channelLabel, this);
    m_channelIndex_Control = StaticHelper_QT::comboBox_create(m_displayData.channelList, this);
    connect(m_channelIndex_Control, &QComboBox::currentTextChanged, this,
            &FWUpdate_Control::m_channelIndex_Control_currentTextChanged);

    m_headBoardIndex_Label = StaticHelper_QT::label_create(m_displayData.headBoardLabel, this);
    m_headBoardIndex_Control = new QComboBox(this);
    m_headBoardIndex_Control->setEnabled(false);
    Reload_Control_HeadBoardIndex();
    connect(m_headBoardIndex_Control, &QComboBox::currentTextChanged, this,
            &FWUpdate_Control::m_headBoardIndex_Control_currentTextChanged);
    m_headBoardIndex_Refresh = StaticHelper_QT::button_create(m_displayData.headBoardButtonText, this);
    connect(m_headBoardIndex_Refresh, &QPushButton::clicked, this, &FWUpdate_Control::m_headBoardIndex_Refresh_clicked);

    m_progress_Label = StaticHelper_QT::label_create(m_displayData.progressLabel, this);
    m_progress_Control = new QProgressBar(this);
    m_progress_Control->setRange(0, 100);
    m_progress_Control->setValue(0);
    m_progress_Control->setTextVisible(false);
    connect(this, &FWUpdate_Control::Progress_Changed, m_progress_Control, &QProgressBar::setValue);

    m_button_startUpdate = StaticHelper_QT::button_create(m_displayData.buttonText1, this);
    connect(m_button_startUpdate, &QPushButton::clicked, this, &FWUpdate_Control::m_button_startUpdate_clicked);
    m_button_abortUpdate = StaticHelper_QT::button_create(m_displayData.buttonText2, this);
    connect(m_button_abortUpdate, &QPushButton::clicked, this, &FWUpdate_Control::m_button_abortUpdate_clicked);

    if (GC_Helper::Is_Emulate_Debug())
        Initialize_Control_Flash();
    return true;
}

bool FWUpdate_Control::Initialize_Control_Flash()
{
    KLOG_SCOPE();
    m_flash_Group = new QWidget(this);
    auto* grid = new QGridLayout(m_flash_Group);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    int column = 0;
    const auto add = [&](QWidget* widget) { StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2); };

    add(StaticHelper_QT::label_create(L"Board Type", m_flash_Group));
    m_flash_BoardType = StaticHelper_QT::comboBox_create(
        std::vector<std::pair<int, std::wstring>>{{BoardType_Main, L"Main"}, {BoardType_Head, L"Head"}}, m_flash_Group);
    m_flash_BoardType->setCurrentIndex(0);
    add(m_flash_BoardType);

    const auto spinBox = [&](int minimum) {
        auto* box = StaticHelper_QT::spinBox_create(m_flash_Group);
        box->setRange(minimum, FWUpdate_Control_FlashMax);
        box->setAlignment(Qt::AlignCenter);
        return box;
    };
    add(StaticHelper_QT::label_create(L"Address", m_flash_Group));
    m_flash_Address = spinBox(0);
    add(m_flash_Address);
    add(StaticHelper_QT::label_create(L"Byte Count", m_flash_Group));
    m_flash_ByteCount = spinBox(1);
    add(m_flash_ByteCount);
    add(StaticHelper_QT::label_create(L"Content", m_flash_Group));
    m_flash_Content = new QTextEdit(m_flash_Group);
    add(m_flash_Content);

    auto* buttons = new QHBoxLayout();
    m_button_Read = StaticHelper_QT::button_create(L"Read", m_flash_Group);
    m_button_Write = StaticHelper_QT::button_create(L"Write", m_flash_Group);
    m_button_Clear = StaticHelper_QT::button_create(L"Clear", m_flash_Group);
    for (QPushButton* button : {m_button_Read, m_button_Write, m_button_Clear})
        buttons->addWidget(button);
    connect(m_button_Read, &QPushButton::clicked, this, &FWUpdate_Control::m_button_Read_clicked);
    connect(m_button_Write, &QPushButton::clicked, this, &FWUpdate_Control::m_button_Write_clicked);
    connect(m_button_Clear, &QPushButton::clicked, this, &FWUpdate_Control::m_button_Clear_clicked);
    StaticHelper_QT::GridLayout_AddLayout(grid, buttons, row, column, 2, 1, 2, Qt::AlignRight);
    return true;
}

bool FWUpdate_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    const int columns = 3;
    StaticHelper_QT::GridLayout_AddWidget(grid, m_noteLabel, row, column, columns, 1, 3, Qt::AlignCenter);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_srcFile_Label, row, column, columns);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_srcFile_Control, row, column, columns);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_srcFile_Browser, row, column, columns);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_channelIndex_Label, row, column, columns);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_channelIndex_Control, row, column, columns, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_headBoardIndex_Label, row, column, columns);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_headBoardIndex_Control, row, column, columns);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_headBoardIndex_Refresh, row, column, columns);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_progress_Label, row, column, columns);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_progress_Control, row, column, columns, 1, 2);
    if (m_button_startUpdate != nullptr)
    {
        auto* buttons = new QHBoxLayout();
        buttons->addWidget(m_button_startUpdate);
        buttons->addWidget(m_button_abortUpdate);
        StaticHelper_QT::GridLayout_AddLayout(grid, buttons, row, column, columns, 1, 3, Qt::AlignRight);
    }
    StaticHelper_QT::GridLayout_AddWidget(grid, m_flash_Group, row, column, columns, 1, 3);
    return true;
}

bool FWUpdate_Control::BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (context == nullptr)
        return true;
    emit static_cast<FWUpdate_Control*>(context)->Signal_Brannoch(static_cast<int>(id), TolvUIHelper::BusPayload_Copy(data, length));
    return true;
}

bool FWUpdate_Control::On_Brannoch(int messageIdType_int, QByteArray qb)
{
    if (messageIdType_int != static_cast<int>(EBrannochId::Progress_Value))
        return true;
    float percent = 0.0f;
    if (qb.size() < static_cast<int>(sizeof(percent)))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: a progress message of " << qb.size() << " bytes";
        return false;
    }
    std::memcpy(&percent, qb.constData(), sizeof(percent));
    // A value no int can hold (not a number, far out of range) would be undefined to convert.
    if (!std::isfinite(percent) || percent < -1.0f || percent > 101.0f)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: a progress value of " << percent;
        return false;
    }
    emit Progress_Changed(static_cast<int>(percent));
    return true;
}

int FWUpdate_Control::ChannelIndex_Get() const
{
    return StaticHelper_QT::comboBox_2_int32(m_channelIndex_Control, 0);
}

int FWUpdate_Control::HeadBoardIndex_Get() const
{
    return StaticHelper_QT::comboBox_2_int32(m_headBoardIndex_Control, 0);
}

bool FWUpdate_Control::Reload_Control_HeadBoardIndex()
{
    KLOG_SCOPE();
    if (m_headBoardIndex_Control == nullptr)
        return false;
    const QSignalBlocker blocker(m_headBoardIndex_Control);
    Info_OptionList boards;
    if (!Info_FWUpdate::HeadBoardIndex_vs_Name_list(ChannelIndex_Get(), boards))
    {
        KLOG(Error) << "failure: the head boards of channel " << ChannelIndex_Get();
        return false;
    }
    m_headBoardIndex_Control->clear();
    for (const auto& [index, name] : boards)
        m_headBoardIndex_Control->addItem(QString::fromStdWString(name), index);
    if (m_headBoardIndex_Control->count() > 0)
        m_headBoardIndex_Control->setCurrentIndex(0);
    return true;
}

bool FWUpdate_Control::m_channelIndex_Control_currentTextChanged()
{
    KLOG_SCOPE();
    if (!Reload_Control_HeadBoardIndex())
    {
        KLOG(Error) << "failure: head-board list";
        return false;
    }
    return true;
}

bool FWUpdate_Control::EBoardType_From_FWFile(EBoardType& type, std::wstring& message)
{
    KLOG_SCOPE();
    const std::wstring path = m_srcFile_Control->text().toStdWString();
    if (!FWUpdate_Control_PathExists(path))
    {
        message = L"file not exist : " + path;
        KLOG(Error) << StringUtils::wstring_2_string(message, CCharSetName::GBK);
        return false;
    }
    if (!FirmwareFileConverter::UpdateFile2BoardType(path, type))
    {
        message = L"Get board type failure.";
        KLOG(Error) << StringUtils::wstring_2_string(message, CCharSetName::GBK);
        return false;
    }
    return true;
}

bool FWUpdate_Control::FWVersion_from_FileName(int& version)
{
    KLOG_SCOPE();
    const std::wstring path = m_srcFile_Control->text().toStdWString();
    if (!FWUpdate_Control_PathExists(path))
    {
        KLOG(Error) << "file not exist : " << StringUtils::wstring_2_string(path, CCharSetName::GBK);
        return false;
    }
    return Info_FWUpdate::FileVersion_Get(path, version);
}

bool FWUpdate_Control::Board_FWVersion_Get(int& version)
{
    KLOG_SCOPE();
    EBoardType type = BoardType_None;
    std::wstring message;
    if (!EBoardType_From_FWFile(type, message))
    {
        KLOG(Error) << "failure: board type of the file";
        return false;
    }
    unsigned word = 0;
    bool read = false;
    if (type == BoardType_Main)
        read = DLL_Helper::Version_Hardware_Main(ChannelIndex_Get(), word);
    else if (type == BoardType_Head)
        read = DLL_Helper::Version_Hardware_Head(ChannelIndex_Get(), HeadBoardIndex_Get(), word,
                                                 FWUpdate_Control_HeadVersionWait_ms);
    else
    {
        KLOG(Error) << "failure: no version to compare for board "
                    << StringUtils::wstring_2_string(EnumHelper::Enum2WString_Eng(type));
        return false;
    }
    if (!read)
    {
        KLOG(Error) << "failure: the board's version word";
        return false;
    }
    version = StaticHelper::BCD_2_Normal(static_cast<uint8_t>((word >> 8) & 0xFF));
    return true;
}

bool FWUpdate_Control::Check_Version_Current_vs_File()
{
    KLOG_SCOPE();
    int current = 0;
    if (!Board_FWVersion_Get(current))
    {
        KLOG(Error) << "failure: the board's version";
        return false;
    }
    int file = 0;
    if (!FWVersion_from_FileName(file))
    {
        TolvUIHelper::MsgBox(this, L"FWVersion_from_FileName(...) failure.");
        return false;
    }
    if (current == file)
        return true;
    const QString question = LumbrelText::Join({461, 264}) + "\n" + LumbrelText::Text(83) + " = " +
                             QString::number(current) + "\n" + LumbrelText::Text(153) + " = " + QString::number(file) +
                             "\n" + LumbrelText::Text(76) + "?";
    return QMessageBox::question(this, QString(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::NoButton) == QMessageBox::Yes;
}

bool FWUpdate_Control::m_button_startUpdate_clicked()
{
    KLOG_SCOPE();
    if (!Check_Version_Current_vs_File())
        return false;
    EBoardType type = BoardType_None;
    std::wstring message;
    if (!EBoardType_From_FWFile(type, message))
    {
        TolvUIHelper::MsgBox(this, message);
        return false;
    }
    UpdateFWProcedure::SInParam param;
    param.channelIndex = ChannelIndex_Get();
    param.boardType = type;
    param.headBoardIndex = HeadBoardIndex_Get();
    param.filePath = m_srcFile_Control->text().toStdWString();
    if (!UF_Helper::Cadwallow_Start(param))
    {
        TolvUIHelper::MsgBox(this, L"Start update failure.");
        return false;
    }
    m_button_startUpdate->setEnabled(false);
    m_button_abortUpdate->setEnabled(true);
    const QSignalBlocker blocker(m_progress_Control);
    m_progress_Control->setValue(0);
    return true;
}

bool FWUpdate_Control::m_headBoardIndex_Refresh_clicked()
{
    KLOG_SCOPE();
    EBoardType type = BoardType_None;
    std::wstring message;
    if (!EBoardType_From_FWFile(type, message))
    {
        TolvUIHelper::MsgBox(this, message);
        return false;
    }
    m_headBoardIndex_Control->setEnabled(type == BoardType_Head);
    return true;
}

bool FWUpdate_Control::m_srcFile_Control_textChanged()
{
    if (m_button_startUpdate != nullptr)
        m_button_startUpdate->setEnabled(UF_Helper::Cadwallow_WaitExit(0));
    return true;
}

bool FWUpdate_Control::m_headBoardIndex_Control_currentTextChanged()
{
    return m_srcFile_Control_textChanged();
}

void FWUpdate_Control::m_button_abortUpdate_clicked()
{
    if (UF_Helper::Cadwallow_WaitExit(0))
        close();
}

void FWUpdate_Control::closeEvent(QCloseEvent* event)
{
    if (!UF_Helper::Cadwallow_WaitExit(0))
    {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool FWUpdate_Control::m_srcFile_Browser_clicked()
{
    KLOG_SCOPE();
    CSerialize_GeneralConfig& config = GC_Helper::GeneralConfig();
    QString selected = QStringLiteral("Data File(*.dat)");
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Select Src File"), QString::fromStdWString(config.PreviousFilePath()),
        QStringLiteral("All File(*)") + ";;" + QStringLiteral("Data File(*.dat)"), &selected);
    if (path.isEmpty())
        return false;
    m_srcFile_Control->setText(path);
    if (!config.PreviousFilePath(path.toStdWString(), true))
    {
        KLOG(Error) << "failure: the folder of the chosen file was not stored";
        return false;
    }
    const QSignalBlocker blocker(m_progress_Control);
    m_progress_Control->setValue(0);
    return true;
}

bool FWUpdate_Control::m_button_Read_clicked()
{
    KLOG_SCOPE();
    m_flash_Content->clear();
    ExpandBuffer buffer;
    const auto board = static_cast<EBoardType>(StaticHelper_QT::comboBox_2_int32(m_flash_BoardType, BoardType_Main));
    if (!DLL_BoardFlash::Read_Any(ChannelIndex_Get(), board, static_cast<uint32_t>(m_flash_Address->value()), buffer,
                                  m_flash_ByteCount->value()))
    {
        KLOG(Error) << "failure: flash read";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    QString text;
    for (int i = 0; i < buffer.m_validLen; ++i)
        text += QString::number(buffer.m_buffer[i], 16).toUpper() + ",";
    m_flash_Content->setPlainText(text);
    TolvUIHelper::MsgBox_Success(this);
    return true;
}

bool FWUpdate_Control::m_button_Write_clicked()
{
    KLOG_SCOPE();
    const std::string text =
        StringUtils::wstring_2_string(m_flash_Content->toPlainText().toStdWString(), CCharSetName::GBK);
    std::vector<unsigned char> parts;
    if (!FWUpdate_Control_ContentBytes(text, parts))
    {
        KLOG(Error) << "failure: the content";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    const int count = m_flash_ByteCount->value();
    std::vector<unsigned char> bytes(static_cast<size_t>(count), 0xFF);
    std::copy_n(parts.begin(), std::min(parts.size(), bytes.size()), bytes.begin());
    const auto board = static_cast<EBoardType>(StaticHelper_QT::comboBox_2_int32(m_flash_BoardType, BoardType_Main));
    const bool written = DLL_BoardFlash::Write_Any(
        ChannelIndex_Get(), board, static_cast<uint32_t>(m_flash_Address->value()), bytes.data(), count);
    if (!written)
    {
        KLOG(Error) << "failure: flash write";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    TolvUIHelper::MsgBox_Success(this);
    return true;
}

bool FWUpdate_Control::m_button_Clear_clicked()
{
    KLOG_SCOPE();
    const auto board = static_cast<EBoardType>(StaticHelper_QT::comboBox_2_int32(m_flash_BoardType, BoardType_Main));
    if (!DLL_BoardFlash::Clear_64KByte_OneTime(ChannelIndex_Get(), board,
                                               static_cast<uint32_t>(m_flash_Address->value())))
    {
        KLOG(Error) << "failure: flash erase";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    TolvUIHelper::MsgBox_Success(this);
    return true;
}

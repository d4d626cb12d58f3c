#include "SettingImportExport_Control.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <cstring>
#include <exception>
#include <thread>
#include <vector>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "CConfigContentConvert.h"
#include "CM_Helper.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_GeneralConfig.h"
#include "ConfigFileInOut.h"
#include "ExpandBuffer.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

namespace
{
// The dialogs' filters and their start: the folder last used, with the default file name.
const QString SettingImportExport_Control_Filters = QStringLiteral("All File(*);;Dat File(*.dat)");

QString SettingImportExport_Control_StartPath()
{
    const std::wstring folder = GC_Helper::GeneralConfig().UIRestoreData().previousFilePath;
    return QString::fromStdWString(FileHelper::wide_path_get(FileHelper::fs_path(folder) / "Tolvar.dat"));
}

// The chosen path stored as the folder to start from next time; empty when cancelled or refused.
std::wstring SettingImportExport_Control_Pick(QWidget* parent, bool save)
{
    KLOG_SCOPE();
    QString selected = QStringLiteral("Dat File(*.dat)");
    const QString caption = QString::fromStdWString(LocalStringEarlierMap::StringResource(save ? 145 : 194));
    const QString path = save ? QFileDialog::getSaveFileName(parent, caption, SettingImportExport_Control_StartPath(),
                                                             SettingImportExport_Control_Filters, &selected)
                              : QFileDialog::getOpenFileName(parent, caption, SettingImportExport_Control_StartPath(),
                                                             SettingImportExport_Control_Filters, &selected);
    if (path.isEmpty())
        return {};
    if (!GC_Helper::GeneralConfig().PreviousFilePath(path.toStdWString(), true))
    {
        KLOG(Error) << "failure: the previous file path was not stored";
        return {};
    }
    return path.toStdWString();
}
} // namespace

SettingImportExport_Control::SettingImportExport_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize();
}

SettingImportExport_Control::~SettingImportExport_Control()
{
    UnInitialize();
}

bool SettingImportExport_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        KLOG(Error) << "failure";
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, m_button_Config_Current_2_File, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_button_Config_File_2_Current, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_button_Config_Current_2_EEprom, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_button_Config_EEprom_2_Current, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_label_Progress, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_progressBar, row, column, 2, 1, 2);
    connect(this, &SettingImportExport_Control::Signal_Brannoch, this, &SettingImportExport_Control::On_Brannoch);
    if (!CM_Helper::Callback_Add(this, &SettingImportExport_Control::OnBusMessage))
    {
        KLOG(Error) << "failure: the bus callback";
        return false;
    }
    m_callbackAdded = true;
    return true;
}

bool SettingImportExport_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_SettingImportExport::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_button_Config_Current_2_File = StaticHelper_QT::button_create(m_displayData.exportFileText, this);
    connect(m_button_Config_Current_2_File, &QPushButton::clicked, this,
            &SettingImportExport_Control::m_button_Config_Current_2_File_clicked);
    m_button_Config_File_2_Current = StaticHelper_QT::button_create(m_displayData.importFileText, this);
    connect(m_button_Config_File_2_Current, &QPushButton::clicked, this,
            &SettingImportExport_Control::m_button_Config_File_2_Current_clicked);
    m_button_Config_Current_2_EEprom = StaticHelper_QT::button_create(m_displayData.exportBoardText, this);
    connect(m_button_Config_Current_2_EEprom, &QPushButton::clicked, this,
            &SettingImportExport_Control::m_button_Config_Current_2_EEprom_clicked);
    m_button_Config_EEprom_2_Current = StaticHelper_QT::button_create(m_displayData.importBoardText, this);
    connect(m_button_Config_EEprom_2_Current, &QPushButton::clicked, this,
            &SettingImportExport_Control::m_button_Config_EEprom_2_Current_clicked);
    m_label_Progress = StaticHelper_QT::label_create(m_displayData.tipText, this);
    m_label_Progress->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    connect(this, &SettingImportExport_Control::Progress_Changed, m_progressBar, &QProgressBar::setValue);
    return true;
}

void SettingImportExport_Control::UnInitialize()
{
    KLOG_SCOPE();
    m_stop.store(true);
    if (m_callbackAdded)
    {
        m_callbackAdded = false;
        if (!CM_Helper::Callback_Remove(this, &SettingImportExport_Control::OnBusMessage))
            KLOG(Error) << "failure: the bus callback was not removed";
    }
    // The worker stops before its next register or flash page; nothing is written once the page is gone.
    if (m_worker.joinable())
        m_worker.join();
}

void SettingImportExport_Control::closeEvent(QCloseEvent* event)
{
    // The worker uses the page's busy flag: the page stays until the transfer ended.
    if (m_busy->load())
    {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool SettingImportExport_Control::Setting_Current_2_File(QWidget* parent)
{
    KLOG_SCOPE();
    const std::wstring path = SettingImportExport_Control_Pick(parent, true);
    if (path.empty())
        return false;
    if (!ConfigFileInOut::Setting_Current_2_File(path))
    {
        KLOG(Error) << "failure: the export file " << FileHelper::native_path_get(path);
        return false;
    }
    TolvUIHelper::MsgBox_Success(parent);
    return true;
}

bool SettingImportExport_Control::Setting_File_2_Current(QWidget* parent)
{
    KLOG_SCOPE();
    const std::wstring path = SettingImportExport_Control_Pick(parent, false);
    if (path.empty())
        return false;
    if (!Info_SettingImportExport::Setting_File_2_Current(path))
    {
        KLOG(Error) << "failure: import of " << FileHelper::native_path_get(path);
        return false;
    }
    return true;
}

std::wstring SettingImportExport_Control::TempFile_Path()
{
    return FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp" / "temp.dat");
}

bool SettingImportExport_Control::Setting_Current_2_EEprom(const Info_SettingImportExport::Stop_t& stop)
{
    KLOG_SCOPE();
    // A USB-linked board keeps the image in flash, where this page's import and the main program read it.
    const bool usb = Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork;
    ExpandBuffer payload;
    std::wstring message;
    if (!Info_SettingImportExport::Setting_Current_2_Payload(TempFile_Path(), payload) ||
        !(usb ? Info_SettingImportExport::Payload_2_Flash(payload, message, stop)
              : Info_SettingImportExport::Payload_2_Register(payload, stop)))
    {
        if (!message.empty() && !CM_Helper::post_message_Text(message))
            KLOG(Error) << "failure: the operator text was not posted";
        KLOG(Error) << "failure";
        return false;
    }
    if (!CM_Helper::post_message_Text(LocalStringEarlierMap::StringResource(412)))
    {
        KLOG(Error) << "failure: the operator text was not posted";
        return false;
    }
    return true;
}

bool SettingImportExport_Control::Setting_EEprom_2_Current(const Info_SettingImportExport::Stop_t& stop)
{
    KLOG_SCOPE();
    const std::wstring path = TempFile_Path();
    if (!FileHelper::create_directory_by_file_path(path))
    {
        KLOG(Error) << "failure: the folder of " << FileHelper::native_path_get(path);
        return false;
    }
    // The procedure reads, checks (length, CRC) and inflates the image; nothing is written before.
    std::wstring message;
    if (!Info_SettingImportExport::Setting_EEPROM_2_File(path, message, stop))
    {
        if (!message.empty() && !CM_Helper::post_message_Text(message))
            KLOG(Error) << "failure: the operator text was not posted";
        KLOG(Error) << "failure: the board's image";
        return false;
    }
    if (!Info_SettingImportExport::Setting_File_2_Current(path))
    {
        KLOG(Error) << "failure: import of the board's image";
        return false;
    }
    return true;
}

bool SettingImportExport_Control::Transfer_Start(bool (*transfer)(const Info_SettingImportExport::Stop_t&),
                                                 const char* what)
{
    KLOG_SCOPE();
    bool idle = false;
    if (!m_busy->compare_exchange_strong(idle, true))
    {
        KLOG(Error) << "failure: a transfer runs already; " << what << " refused";
        return false;
    }
    // The last worker has cleared the flag, its last step: it ends at once.
    if (m_worker.joinable())
        m_worker.join();
    m_worker = std::thread([this, busy = m_busy, transfer, what] {
        KLOG_SCOPE();
        try
        {
            if (!transfer([this] { return m_stop.load(); }))
                KLOG(Error) << "failure: " << what;
        }
        catch (const std::exception& exception)
        {
            KLOG(Error) << exception.what();
        }
        catch (...)
        {
            KLOG(Error) << "Abnormal exception.";
        }
        busy->store(false);
    });
    return true;
}

bool SettingImportExport_Control::m_button_Config_Current_2_EEprom_clicked()
{
    return Transfer_Start(&SettingImportExport_Control::Setting_Current_2_EEprom, "the settings to the board");
}

bool SettingImportExport_Control::m_button_Config_EEprom_2_Current_clicked()
{
    return Transfer_Start(&SettingImportExport_Control::Setting_EEprom_2_Current, "the board's settings");
}

bool SettingImportExport_Control::m_button_Config_Current_2_File_clicked()
{
    KLOG_SCOPE();
    if (!Setting_Current_2_File(this))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool SettingImportExport_Control::m_button_Config_File_2_Current_clicked()
{
    KLOG_SCOPE();
    if (!Setting_File_2_Current(this))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool SettingImportExport_Control::OnBusMessage(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (context == nullptr)
        return true;
    auto* page = static_cast<SettingImportExport_Control*>(context);
    emit page->Signal_Brannoch(static_cast<int>(id), TolvUIHelper::BusPayload_Copy(data, length));
    return true;
}

bool SettingImportExport_Control::On_Brannoch(int messageIdType_int, QByteArray qb)
{
    if (messageIdType_int != static_cast<int>(EBrannochId::Progress_Value) || qb.size() < static_cast<int>(sizeof(float)))
        return true;
    float value = 0.0f;
    std::memcpy(&value, qb.constData(), sizeof(value));
    emit Progress_Changed(static_cast<int>(value));
    if (m_label_Progress != nullptr)
        m_label_Progress->setText(QString::fromStdWString(CConfigContentConvert::Double_2_WString(value, 2, 0)) +
                                  QStringLiteral("%"));
    return true;
}

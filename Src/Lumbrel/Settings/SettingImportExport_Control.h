#pragma once
// The settings import and export page: the whole configuration to a file chosen by the operator and
// back (GUI thread), and into the settings image on the main board and back (registers on the packet
// link, the two flash copies on a USB link; a worker per transfer, one at a time, stopped and joined
// when the page goes). The bar follows every progress message on the bus.
#include <QByteArray>
#include <QWidget>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "EBrannochId.h"
#include "Info_SettingImportExport.h"

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;

class SettingImportExport_Control : public QWidget
{
    Q_OBJECT

public:
    explicit SettingImportExport_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~SettingImportExport_Control() override;

    // The file operations behind their dialogs (parent: the dialogs' owner); false when cancelled.
    static bool Setting_Current_2_File(QWidget* parent);
    static bool Setting_File_2_Current(QWidget* parent);
    // The board transfers (worker thread): the current settings into the board's image (the form of
    // the machine's link), and the image into the current settings. A stop function asked true ends
    // them before the next register or flash page.
    static bool Setting_Current_2_EEprom(const Info_SettingImportExport::Stop_t& stop = {});
    static bool Setting_EEprom_2_Current(const Info_SettingImportExport::Stop_t& stop = {});
    // "Temp/temp.dat" below the initial working folder: both transfers pass the settings through it.
    static std::wstring TempFile_Path();

    static bool OnBusMessage(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

    bool busy() const { return m_busy->load(); }
    // The page goes: a running transfer is asked to stop before its next register or flash page.
    bool stopping() const { return m_stop.load(); }
    QPushButton* currentToFile_Button() const { return m_button_Config_Current_2_File; }
    QPushButton* fileToCurrent_Button() const { return m_button_Config_File_2_Current; }
    QPushButton* currentToBoard_Button() const { return m_button_Config_Current_2_EEprom; }
    QPushButton* boardToCurrent_Button() const { return m_button_Config_EEprom_2_Current; }
    QLabel* progress_Label() const { return m_label_Progress; }
    QProgressBar* progressBar() const { return m_progressBar; }

signals:
    void Progress_Changed(int value);
    void Signal_Brannoch(int messageIdType_int, QByteArray qb);

public slots:
    bool On_Brannoch(int messageIdType_int, QByteArray qb);
    bool m_button_Config_Current_2_File_clicked();
    bool m_button_Config_File_2_Current_clicked();
    bool m_button_Config_Current_2_EEprom_clicked();
    bool m_button_Config_EEprom_2_Current_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool Initialize();
    bool Initialize_Control();
    void UnInitialize();
    // Sets m_busy and runs the transfer on the worker, which clears it at its end; false ("failure")
    // while one runs.
    bool Transfer_Start(bool (*transfer)(const Info_SettingImportExport::Stop_t&), const char* what);

    // Shared with the worker, so that a page deleted with its opener while a transfer runs leaves the
    // worker a flag to clear.
    std::shared_ptr<std::atomic<bool>> m_busy = std::make_shared<std::atomic<bool>>(false);
    QPushButton* m_button_Config_Current_2_File = nullptr;
    QPushButton* m_button_Config_File_2_Current = nullptr;
    QPushButton* m_button_Config_Current_2_EEprom = nullptr;
    QPushButton* m_button_Config_EEprom_2_Current = nullptr;
    QLabel* m_label_Progress = nullptr;
    QProgressBar* m_progressBar = nullptr;
    Info_SettingImportExport::SDisplayData m_displayData;
    bool m_callbackAdded = false;
    // A child page is destroyed with its parent without a close event: the destructor stops the
    // transfer and joins the worker, so that nothing is written to the board after the page is gone.
    std::atomic<bool> m_stop{false};
    std::thread m_worker;
};

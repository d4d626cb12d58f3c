#pragma once
// The firmware update page of the Qt front end: loads an update file into the main board or one head
// board through the firmware-update library, asks before a change of version, shows the progress the
// library posts on the bus, and refuses to close while an update runs. In debug emulation it also
// carries raw access to a board's flash (read, write, erase one 64 KB block).
#include <QByteArray>
#include <QWidget>

#include <string>

#include "Info_FWUpdate.h"
#include "PacketDefine.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTextEdit;
enum class EBrannochId : int32_t;

class FWUpdate_Control : public QWidget
{
    Q_OBJECT

public:
    explicit FWUpdate_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~FWUpdate_Control() override;

signals:
    void Progress_Changed(int value);
    void Signal_Brannoch(int messageIdType_int, QByteArray qb);

public slots:
    bool On_Brannoch(int messageIdType_int, QByteArray qb);
    bool m_srcFile_Browser_clicked();
    bool m_button_startUpdate_clicked();
    void m_button_abortUpdate_clicked();
    bool m_srcFile_Control_textChanged();
    bool m_headBoardIndex_Refresh_clicked();
    bool m_headBoardIndex_Control_currentTextChanged();
    bool m_channelIndex_Control_currentTextChanged();
    bool m_button_Read_clicked();
    bool m_button_Write_clicked();
    bool m_button_Clear_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_Flash();
    bool Initialize_Layout();
    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

    bool Reload_Control_HeadBoardIndex();
    bool EBoardType_From_FWFile(EBoardType& type, std::wstring& message);
    bool FWVersion_from_FileName(int& version);
    bool Board_FWVersion_Get(int& version);
    bool Check_Version_Current_vs_File();
    int ChannelIndex_Get() const;
    int HeadBoardIndex_Get() const;

    Info_FWUpdate::SDisplayData m_displayData;

    QWidget* m_noteLabel = nullptr;
    QWidget* m_srcFile_Label = nullptr;
    QLineEdit* m_srcFile_Control = nullptr;
    QPushButton* m_srcFile_Browser = nullptr;
    QWidget* m_channelIndex_Label = nullptr;
    QComboBox* m_channelIndex_Control = nullptr;
    QWidget* m_headBoardIndex_Label = nullptr;
    QComboBox* m_headBoardIndex_Control = nullptr;
    QPushButton* m_headBoardIndex_Refresh = nullptr;
    QWidget* m_progress_Label = nullptr;
    QProgressBar* m_progress_Control = nullptr;
    QPushButton* m_button_startUpdate = nullptr;
    QPushButton* m_button_abortUpdate = nullptr;

    QWidget* m_flash_Group = nullptr;
    QComboBox* m_flash_BoardType = nullptr;
    QSpinBox* m_flash_Address = nullptr;
    QSpinBox* m_flash_ByteCount = nullptr;
    QTextEdit* m_flash_Content = nullptr;
    QPushButton* m_button_Read = nullptr;
    QPushButton* m_button_Write = nullptr;
    QPushButton* m_button_Clear = nullptr;
};

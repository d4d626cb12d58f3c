#pragma once
// The head-board type in use and the two choices for the next start: the head-board name and the
// printer type, each locked behind its check box. A confirmed change is stored at once, the operator is
// told to restart, and the exit request goes out on the bus.
#include <QWidget>

#include <string>

#include "Info_PrinterConfig.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

class PrinterConfig_Control : public QWidget
{
    Q_OBJECT

public:
    explicit PrinterConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrinterConfig_Control() override;

    bool Initialize();
    std::wstring currentHeadBoard_get() const;
    void currentHeadBoard_set(const std::wstring& text);
    std::wstring configHeadBoard_get() const;
    void configHeadBoard_set(const std::wstring& text);
    std::wstring configPrinterType_get() const;
    void configPrinterType_set(const std::wstring& text);
    bool CommonData_get(Info_PrinterConfig::SCommonData& data) const;
    bool CommonData_set(const Info_PrinterConfig::SCommonData& data);
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    bool Reload_PrinterType_Control();

    // For the owner and the tests: the widgets (null before they are built).
    QLineEdit* currentHeadBoard_Edit() const { return m_currentHeadBoard_Edit; }
    QCheckBox* headBoard_CheckBox() const { return m_configHeadBoardName_CheckBox; }
    QComboBox* headBoard_ComboBox() const { return m_configHeadBoardName_Control; }
    QCheckBox* printerType_CheckBox() const { return m_printerType_CheckBox; }
    QComboBox* printerType_ComboBox() const { return m_printerType_Control; }

signals:
    bool signal_UIData_Changed();

public slots:
    bool printerType_Control_currentTextChanged(const QString& text);
    bool m_configHeadBoardName_Control_currentTextChanged(const QString& text);
    void On_Brannoch(int messageIdType_int);
    void On_Fallowmere_Changed();
    bool On_UIData_Changed();

private:
    void Initialize_Variable();
    bool Initialize_Control();
    bool Initialize_Layout();
    // The restart box, then the exit request; false when the request was not posted.
    bool Restart_Request();

    Info_PrinterConfig::SDisplayData m_displayData;
    QGridLayout* m_layout = nullptr;
    QLabel* m_currentHeadBoard_Label = nullptr;
    QLineEdit* m_currentHeadBoard_Edit = nullptr;
    QCheckBox* m_configHeadBoardName_CheckBox = nullptr;
    QComboBox* m_configHeadBoardName_Control = nullptr;
    QCheckBox* m_printerType_CheckBox = nullptr;
    QComboBox* m_printerType_Control = nullptr;
};

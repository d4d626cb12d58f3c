#pragma once
// The EEPROM tool: a read tab that reads board parameters (and registers) by number, an empty write
// tab, and the printer-status panel below them.
#include <QWidget>

class QTabWidget;
class QTextEdit;
class QPushButton;

// The read tab: parameter numbers typed as text (decimal, or hexadecimal after "0x"), each read and
// shown with its value.
class EEprom_MainBoard_Read : public QWidget
{
    Q_OBJECT

public:
    explicit EEprom_MainBoard_Read(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~EEprom_MainBoard_Read() override = default;

public slots:
    void m_button_Read_clicked();

private:
    QWidget* m_address_Label = nullptr;
    QTextEdit* m_address_Control = nullptr;
    QPushButton* m_button_Read = nullptr;
    QWidget* m_result_Label = nullptr;
    QTextEdit* m_result_Control = nullptr;
};

class EEprom_MainBoard_Write : public QWidget
{
    Q_OBJECT

public:
    explicit EEprom_MainBoard_Write(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~EEprom_MainBoard_Write() override = default;
};

class Tolvar_EEprom : public QWidget
{
    Q_OBJECT

public:
    explicit Tolvar_EEprom(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Tolvar_EEprom() override = default;

    bool Initialize();
    bool UnInitialize();

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    QTabWidget* m_tabWidget = nullptr;
    QWidget* m_fallowmereControl = nullptr;
};

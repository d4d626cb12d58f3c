#pragma once
// The raw command test page: any board command typed as a hexadecimal code with a payload typed as a
// list of hexadecimal bytes, and a typed byte buffer sent as the print data of one band while the page
// waits for the sender.
#include <QWidget>

#include <string>
#include <vector>

class QLineEdit;
class QSpinBox;
class QTextEdit;

class Debug_Test_1_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Debug_Test_1_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Debug_Test_1_Control() override = default;

    // "0x.." parts separated by commas, each one byte (its low 8 bits); false at the first part without
    // the prefix. The output is cleared first.
    static bool wstring_2_byteArray(const std::wstring& text, std::vector<unsigned char>& bytes);

public slots:
    bool m_cmd_Send_Button_clicked();
    bool m_dataBuffer_Control_textChanged();
    bool m_sendData_Button_clicked();

private:
    bool Exec_Command();
    bool UI_2_Cmd_Data(std::vector<unsigned char>& bytes);

    QLineEdit* m_cmd_Control = nullptr;
    QLineEdit* m_cmdData_Control = nullptr;
    QTextEdit* m_dataBuffer_Control = nullptr;
    QSpinBox* m_bufferSize_Control = nullptr;
    QSpinBox* m_bandIndex_Control = nullptr;
    QSpinBox* m_byteCountOfEachFire_Control = nullptr;
};

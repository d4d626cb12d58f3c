#pragma once
// The waveform-to-MIF window: a saved Epson waveform file converted by the device layer into a
// memory-initialisation text file of its DA words, one per line from a start address.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class Waveform2Mif_Epson : public QWidget
{
    Q_OBJECT

public:
    explicit Waveform2Mif_Epson(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Waveform2Mif_Epson() override;

public slots:
    void srcFile_Browser_clicked();
    void dstFile_Browser_clicked();
    void m_button_Convert_clicked();

private:
    QLabel* m_srcFile_Label = nullptr;
    QLineEdit* m_srcFile_Control = nullptr;
    QPushButton* m_srcFile_Browser = nullptr;
    QLabel* m_dstFile_Label = nullptr;
    QLineEdit* m_dstFile_Control = nullptr;
    QPushButton* m_dstFile_Browser = nullptr;
    QLabel* m_startAddress_Label = nullptr;
    QSpinBox* m_startAddress_Control = nullptr;
    QPushButton* m_button_Convert = nullptr;
};

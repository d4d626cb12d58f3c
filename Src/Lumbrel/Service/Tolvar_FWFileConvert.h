#pragma once
// The firmware file conversion window: a raw firmware image made into an update file for one board
// type (main, motion or head) by the firmware-update library; the update page reads that type back.
#include <QMainWindow>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

class Tolvar_FWFileConvert : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tolvar_FWFileConvert(QWidget* parent = nullptr);
    ~Tolvar_FWFileConvert() override = default;

    bool Initialize();

public slots:
    void button_Convert_clicked();
    bool srcFile_Browser_clicked();
    bool dstFile_Browser_clicked();

private:
    bool Initialize_Icon();
    bool Initialize_Control();
    bool Initialize_Layout();

    QWidget* m_centralWidget = nullptr;
    QWidget* m_srcFile_Label = nullptr;
    QLineEdit* m_srcFile_Control = nullptr;
    QPushButton* m_srcFile_Browser = nullptr;
    QWidget* m_dstFile_Label = nullptr;
    QLineEdit* m_dstFile_Control = nullptr;
    QPushButton* m_dstFile_Browser = nullptr;
    QWidget* m_boardType_Label = nullptr;
    QComboBox* m_boardType_Control = nullptr;
    QPushButton* m_button_Convert = nullptr;
};

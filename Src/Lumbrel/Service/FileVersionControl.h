#pragma once
// The configuration file versions page: the highest version number the settings store holds for a
// file of a folder (Get), and a new version number for it (Set).
#include <QWidget>

class QLineEdit;
class QPushButton;
class QSpinBox;

class FileVersionControl : public QWidget
{
    Q_OBJECT

public:
    explicit FileVersionControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~FileVersionControl() override = default;

public slots:
    bool m_maxVersion_Get_clicked();
    bool m_newVersion_Set_clicked();

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    QWidget* m_filePath_Label = nullptr;
    QLineEdit* m_filePath_Control = nullptr;
    QWidget* m_fileName_Label = nullptr;
    QLineEdit* m_fileName_Control = nullptr;
    QWidget* m_maxVersion_Label = nullptr;
    QSpinBox* m_maxVersion_Control = nullptr;
    QPushButton* m_maxVersion_Get = nullptr;
    QWidget* m_newVersion_Label = nullptr;
    QSpinBox* m_newVersion_Control = nullptr;
    QPushButton* m_newVersion_Set = nullptr;
};

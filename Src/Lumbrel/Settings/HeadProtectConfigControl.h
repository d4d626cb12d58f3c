#pragma once
// The head protection page: whether the heads are protected while the printer idles, and the two
// head protection commands.
#include <QWidget>

class QCheckBox;
class QPushButton;

class HeadProtectConfigControl : public QWidget
{
    Q_OBJECT

public:
    explicit HeadProtectConfigControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HeadProtectConfigControl() override;

    QCheckBox* headProtect_CheckBox() const { return m_headProtect_CheckBox; }
    QPushButton* headProtect_Button() const { return m_button_HeadProtect; }
    QPushButton* headUnprotect_Button() const { return m_button_HeadUnprotect; }

public slots:
    void m_headProtect_CheckBox_stateChanged();
    void m_button_HeadProtect_clicked();
    void m_button_HeadUnprotect_clicked();

private:
    QCheckBox* m_headProtect_CheckBox = nullptr;
    QWidget* m_button_Widget = nullptr;
    QPushButton* m_button_HeadProtect = nullptr;
    QPushButton* m_button_HeadUnprotect = nullptr;
};

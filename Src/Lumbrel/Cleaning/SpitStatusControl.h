#pragma once
// The spit status window, a snapshot taken when it opens: why the idle head protection does or does
// not spit, the spit count of every head board, and an indicator that is green only when every board
// spits (a count of at least 1).
#include <QWidget>

class QLabel;
class QPushButton;

class SpitStatusControl : public QWidget
{
    Q_OBJECT

public:
    explicit SpitStatusControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

private:
    bool Initialize_Control();
    void Initialize_Layout();

    QLabel* m_ready_Label = nullptr;
    QLabel* m_spitCount_Title = nullptr;
    QLabel* m_spitCount_Label = nullptr;
    QLabel* m_spitState_Title = nullptr;
    QLabel* m_spitState_Indicator = nullptr;
    QPushButton* m_button_Close = nullptr;
};

#pragma once
// One channel-7 control signal of an Epson waveform edited in place: every change of a box is written
// into the caller's record at once and announced, so the caller's table follows while the dialog is
// open. OK only closes it; there is no undo.
#include <QDialog>

struct SCh7Param;
class QLabel;
class QPushButton;
class QSpinBox;

class Ch7ParamEditControl : public QDialog
{
    Q_OBJECT

public:
    explicit Ch7ParamEditControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Ch7ParamEditControl() override;

    // Builds the dialog for the record, which must outlive it; loading writes and emits nothing.
    void Initialize(SCh7Param& param);

signals:
    void data_changed();

private slots:
    void m_sampling_period_index_Control_valueChanged(int value);
    void m_sampling_period_count_Control_valueChanged(int value);

private:
    SCh7Param* m_param = nullptr;
    QLabel* m_sampling_period_index_Label = nullptr;
    QSpinBox* m_sampling_period_index_Control = nullptr;
    QLabel* m_sampling_period_count_Label = nullptr;
    QSpinBox* m_sampling_period_count_Control = nullptr;
    QPushButton* m_button_OK = nullptr;
};

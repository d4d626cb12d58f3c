#pragma once
// The details and running figures of one job: used and remaining print time, printed area, length and
// copies, repetitions, efficiency, and the job's bits per pixel, print size, file, pass number and
// colour count. A 1000 ms timer rewrites every value from the job; while the job prints, the panel
// also keeps the job record's used time and efficiency up to date.
#include <QWidget>

#include <memory>

class PrintElement_Base;
class QLabel;
class QTimer;

class PrintJobInfo_Control : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RowCount = 12;

    explicit PrintJobInfo_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrintJobInfo_Control() override;

    // For the tests: a row's caption and value labels, and the timer.
    QLabel* Caption_Get(int row) const { return row >= 0 && row < RowCount ? m_captions[row] : nullptr; }
    QLabel* Value_Get(int row) const { return row >= 0 && row < RowCount ? m_values[row] : nullptr; }
    QTimer* Timer_Get() const { return m_timer; }

public slots:
    // The values follow at the next tick.
    void PrintElement_Set(std::shared_ptr<PrintElement_Base> element);
    void timer_timeout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<PrintElement_Base> m_element;
    QLabel* m_captions[RowCount] = {};
    QLabel* m_values[RowCount] = {};
    QTimer* m_timer = nullptr;
};

#pragma once
// The step-calibration section: its pages in the order the operator works through them (preparation,
// basic step, by pass and feather when the detail switch is on, verify). Built anew on every entry,
// so each page shows the stored values.
#include <QWidget>

class QTabWidget;

class Cali_Step_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_Step_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Step_Control() override;

    QTabWidget* tabWidget() const { return m_tabWidget; }

private:
    QTabWidget* m_tabWidget = nullptr;
};

#pragma once
// The test-print section of a development machine: one Print button for the general test pattern.
#include <QWidget>

class ApplyPrintButtonControl;

class CaliControl_Test : public QWidget
{
    Q_OBJECT

public:
    explicit CaliControl_Test(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CaliControl_Test() override;

    ApplyPrintButtonControl* PrintButtons() const { return m_applyPrintButtonControl; }

public slots:
    void m_applyPrintButtonControl_clicked_Print();

private:
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};

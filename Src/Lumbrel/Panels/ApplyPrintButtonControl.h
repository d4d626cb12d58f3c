#pragma once
// The Apply / Print / Apply-and-Print row at the foot of the calibration pages. The page picks its
// buttons once and connects the row's signals; the row itself only turns clicks into signals.
#include <QWidget>

class QPushButton;

class ApplyPrintButtonControl : public QWidget
{
    Q_OBJECT

public:
    explicit ApplyPrintButtonControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ApplyPrintButtonControl() override;

    // Creates the buttons asked for, in the order Apply, Print, Apply-and-Print. Called once.
    void Initialize(bool showApply, bool showPrint, bool showApplyAndPrint);

    // Null for a button that is not shown.
    QPushButton* Apply_Button() const { return m_apply_Button; }
    QPushButton* Print_Button() const { return m_print_Button; }
    QPushButton* ApplyAndPrint_Button() const { return m_applyAndPrint_Button; }

signals:
    void clicked_Print();
    void clicked_Apply();
    void clicked_Apply_and_Print();

private:
    bool m_showApply = false;
    bool m_showPrint = false;
    bool m_showApplyAndPrint = false;
    QPushButton* m_apply_Button = nullptr;
    QPushButton* m_print_Button = nullptr;
    QPushButton* m_applyAndPrint_Button = nullptr;
};

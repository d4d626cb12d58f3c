#pragma once
// The modal wait dialog of the start-up: "Progress" and a bar that sweeps 0-100, one step per 100 ms
// tick, to show activity. It closes only once the start has finished (Close_Allow): Esc and the
// window's close button are refused before, so nothing is read or deleted while the worker runs.
#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

class ModuleInit_WaitWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ModuleInit_WaitWidget(QWidget* parent = nullptr);
    ~ModuleInit_WaitWidget() override;

    QProgressBar* ProgressBar_Get() const { return m_progressBar; }
    QTimer* Timer_Get() const { return m_timer; }

    // For tests: called with each dialog when it is first shown (null: none).
    static void Shown_TestHook_Set(std::function<void(ModuleInit_WaitWidget*)> hook);

public slots:
    // One tick: at the maximum back to the minimum, else one up.
    void Tick();
    // From now on the dialog may close.
    void Close_Allow();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_label = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QTimer* m_timer = nullptr;
    bool m_closeAllowed = false;
    bool m_shownOnce = false;
};

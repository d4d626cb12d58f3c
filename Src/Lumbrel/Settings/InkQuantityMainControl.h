#pragma once
// The ink-quantity window: a statistics tab that estimates the ink of a job's RIP file on a worker
// thread (start, abort, progress, total in millilitres) and a settings tab with the volume of each of
// the three dot sizes in picolitres.
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <string>

#include "CustomConditionVariable.h"
#include "EBrannochId.h"

class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

// One estimate, run on a thread of its own; signals finished when the library is done.
class CalInkQuantity_Worker : public QObject
{
    Q_OBJECT

public:
    explicit CalInkQuantity_Worker(QObject* parent = nullptr);
    ~CalInkQuantity_Worker() override;

    bool JobFileFullPath_Set(const std::wstring& path);
    bool process();
    bool Result_Get() const { return m_result; }

signals:
    void finished();

private:
    std::wstring m_jobFileFullPath;
    bool m_result = false;
};

class InkQuantityConfigControl : public QWidget
{
    Q_OBJECT

public:
    explicit InkQuantityConfigControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InkQuantityConfigControl() override;

    // Dot size 1 to 3; null for another.
    QDoubleSpinBox* DotSize(int size) const;

signals:
    void UIDataChanged();

public slots:
    bool On_UIDataChanged();

private:
    QDoubleSpinBox* m_dotSize_Control[3] = {nullptr, nullptr, nullptr};
};

class InkQuantityStatisticControl : public QWidget
{
    Q_OBJECT

public:
    explicit InkQuantityStatisticControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InkQuantityStatisticControl() override;

    void JobFileFullPath_Set(const std::wstring& path) { m_jobFileFullPath = path; }
    const std::wstring& JobFileFullPath() const { return m_jobFileFullPath; }
    // True when no estimate runs any more: none ran, or the operator confirmed and it stopped.
    bool Abort();
    bool IsIdle() const { return m_idle.IsSet(); }

    static bool OnBusMessage(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

    QProgressBar* Progress() const { return m_progressBar; }
    QPushButton* Start() const { return m_button_Start; }
    QPushButton* AbortButton() const { return m_button_Abort; }
    QDoubleSpinBox* Total() const { return m_total_Control; }
    // The thread of the running or last estimate until it is deleted after its end; null before.
    QThread* WorkerThread() const { return m_thread.data(); }

signals:
    void signal_Thread_Running(bool isRunning);
    void Signal_Brannoch(int messageIdType_int, const QByteArray& qb);

public slots:
    bool m_button_Abort_clicked();
    bool m_button_Start_clicked();
    bool On_UpdateResult();
    void On_Brannoch(int messageIdType_int, const QByteArray& qb);

private:
    bool Initialize();
    bool UnInitialize();
    bool On_Progress(const QByteArray& qb);

    std::wstring m_jobFileFullPath;
    CustomConditionVariable_Manual m_idle;
    QPointer<QThread> m_thread;
    bool m_callbackAdded = false;
    QProgressBar* m_progressBar = nullptr;
    QPushButton* m_button_Start = nullptr;
    QPushButton* m_button_Abort = nullptr;
    QLabel* m_total_Label = nullptr;
    QDoubleSpinBox* m_total_Control = nullptr;
};

class InkQuantityMainControl : public QWidget
{
    Q_OBJECT

public:
    explicit InkQuantityMainControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InkQuantityMainControl() override;


    void JobFileFullPath_Set(const std::wstring& path);
    InkQuantityStatisticControl* Statistic() const { return m_statistic; }
    InkQuantityConfigControl* Config() const { return m_config; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTabWidget* m_tabWidget = nullptr;
    InkQuantityStatisticControl* m_statistic = nullptr;
    InkQuantityConfigControl* m_config = nullptr;
};

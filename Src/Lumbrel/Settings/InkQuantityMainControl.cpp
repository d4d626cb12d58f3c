#include "InkQuantityMainControl.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>

#include <boost/filesystem.hpp>

#include <cstring>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_ColorDensity.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "RFIQ_Helper.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"
#include "TolvUIHelper.h"

namespace
{
constexpr int InkQuantityMainControl_Msg_Progress = 5;
// How long a page destroyed during an estimate waits for it after the abort (clock time).
constexpr int64_t InkQuantityMainControl_DestroyWait_ms = 10000;

QDoubleSpinBox* InkQuantityMainControl_Box(QWidget* parent, double maximum, int decimals)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setRange(0.0, maximum);
    box->setDecimals(decimals);
    return box;
}
} // namespace

CalInkQuantity_Worker::CalInkQuantity_Worker(QObject* parent) : QObject(parent) {}

CalInkQuantity_Worker::~CalInkQuantity_Worker() = default;

bool CalInkQuantity_Worker::JobFileFullPath_Set(const std::wstring& path)
{
    if (&path != &m_jobFileFullPath)
        m_jobFileFullPath = path;
    return true;
}

bool CalInkQuantity_Worker::process()
{
    KLOG_SCOPE();
    boost::system::error_code error;
    if (!boost::filesystem::exists(boost::filesystem::path(FileHelper::native_path_get(m_jobFileFullPath)), error))
    {
        KLOG(Error) << "File not exist : " << StringUtils::wstring_2_string(m_jobFileFullPath);
        return false;
    }
    if (!RFIQ_Helper::CalInk_Start(m_jobFileFullPath.c_str(), 6))
    {
        KLOG(Error) << "failure: the estimate did not start";
        return false;
    }
    while (!RFIQ_Helper::CalInk_WaitExit(100))
    {
    }
    return true;
}

InkQuantityConfigControl::InkQuantityConfigControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    const SInkDotSize& stored = GC_Helper::ColorDensityParam().inkDotSize();
    const float values[3] = {stored.d0, stored.d1, stored.d2};
    const QString captions[3] = {LumbrelText::Text(388), LumbrelText::Text(257), LumbrelText::Text(30)};
    auto* group = new QGroupBox(LumbrelText::Join({200, 385}), this);
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < 3; ++i)
    {
        grid->addWidget(new QLabel(captions[i] + QStringLiteral("(pl)"), group), i, 0);
        m_dotSize_Control[i] = InkQuantityMainControl_Box(group, 100.0, 2);
        m_dotSize_Control[i]->setValue(values[i]);
        grid->addWidget(m_dotSize_Control[i], i, 1);
    }
    // Filled before the connections: opening stores nothing.
    for (QDoubleSpinBox* box : m_dotSize_Control)
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &InkQuantityConfigControl::UIDataChanged);
    connect(this, &InkQuantityConfigControl::UIDataChanged, this, &InkQuantityConfigControl::On_UIDataChanged);
    auto* page = new QGridLayout(this);
    page->addWidget(group, 0, 0);
}

InkQuantityConfigControl::~InkQuantityConfigControl() = default;

QDoubleSpinBox* InkQuantityConfigControl::DotSize(int size) const
{
    return size >= 1 && size <= 3 ? m_dotSize_Control[size - 1] : nullptr;
}

bool InkQuantityConfigControl::On_UIDataChanged()
{
    KLOG_SCOPE();
    SInkDotSize record = GC_Helper::ColorDensityParam().inkDotSize();
    record.d0 = static_cast<float>(m_dotSize_Control[0]->value());
    record.d1 = static_cast<float>(m_dotSize_Control[1]->value());
    record.d2 = static_cast<float>(m_dotSize_Control[2]->value());
    if (!GC_Helper::ColorDensityParam().inkDotSize(record, true))
    {
        KLOG(Error) << "failure: the dot volumes were not stored";
        return false;
    }
    return true;
}

InkQuantityStatisticControl::InkQuantityStatisticControl(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    Initialize();
}

InkQuantityStatisticControl::~InkQuantityStatisticControl()
{
    UnInitialize();
}

bool InkQuantityStatisticControl::Initialize()
{
    KLOG_SCOPE();
    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_button_Start = new QPushButton(LumbrelText::Text(402), this);
    connect(m_button_Start, &QPushButton::clicked, this, &InkQuantityStatisticControl::m_button_Start_clicked);
    connect(this, &InkQuantityStatisticControl::signal_Thread_Running, m_button_Start, &QPushButton::setDisabled);
    m_button_Abort = new QPushButton(LumbrelText::Text(2), this);
    m_button_Abort->setEnabled(false);
    connect(m_button_Abort, &QPushButton::clicked, this, &InkQuantityStatisticControl::m_button_Abort_clicked);
    connect(this, &InkQuantityStatisticControl::signal_Thread_Running, m_button_Abort, &QPushButton::setEnabled);
    m_total_Label = new QLabel(LumbrelText::Text(206) + QStringLiteral("(ml)"), this);
    m_total_Control = InkQuantityMainControl_Box(this, 999999.0, 5);
    m_total_Control->setEnabled(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_progressBar, 0, 0, 1, 2);
    grid->addWidget(m_button_Start, 1, 0, Qt::AlignLeft);
    grid->addWidget(m_button_Abort, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_total_Label, 2, 0);
    grid->addWidget(m_total_Control, 2, 1);
    m_idle.Set();
    connect(this, &InkQuantityStatisticControl::Signal_Brannoch, this, &InkQuantityStatisticControl::On_Brannoch);
    m_callbackAdded = CM_Helper::Callback_Add(this, &InkQuantityStatisticControl::OnBusMessage);
    if (!m_callbackAdded)
    {
        KLOG(Error) << "failure: no progress without the message bus";
        return false;
    }
    return true;
}

bool InkQuantityStatisticControl::UnInitialize()
{
    KLOG_SCOPE();
    if (m_callbackAdded)
    {
        m_callbackAdded = false;
        if (!CM_Helper::Callback_Remove(this, &InkQuantityStatisticControl::OnBusMessage))
        {
            KLOG(Error) << "failure: the bus callback was not removed";
            return false;
        }
    }
    if (m_idle.IsSet())
        return true;
    // Destroyed while an estimate runs (with its window, or at program end): nobody is left to answer
    // the close question, and the page must not wait for a whole file.
    if (!RFIQ_Helper::CalInk_Abort())
    {
        KLOG(Error) << "failure: the estimate refused the abort; the page goes, the run ends on its own";
        return false;
    }
    // The worker's thread reports to this page: it goes once that thread is done, or after the limit,
    // the thread's connections to the page ending with it.
    const int64_t deadline = CTiberonClock::Now_ms() + InkQuantityMainControl_DestroyWait_ms;
    while (!m_idle.WaitOne(100))
    {
        QCoreApplication::processEvents();
        if (!m_idle.IsSet() && CTiberonClock::Now_ms() >= deadline)
        {
            KLOG(Error) << "failure: the estimate did not end within " << InkQuantityMainControl_DestroyWait_ms
                        << " ms; the page goes, the run ends on its own";
            return false;
        }
    }
    // Idle follows the thread's finished signal, which the thread sends just before it ends.
    if (m_thread)
        m_thread->wait();
    return true;
}

bool InkQuantityStatisticControl::OnBusMessage(void* context, EBrannochId id, const unsigned char* data,
                                               unsigned int length)
{
    if (context == nullptr)
        return true;
    emit static_cast<InkQuantityStatisticControl*>(context)->Signal_Brannoch(static_cast<int>(id),
                                                                             TolvUIHelper::BusPayload_Copy(data, length));
    return true;
}

void InkQuantityStatisticControl::On_Brannoch(int messageIdType_int, const QByteArray& qb)
{
    if (messageIdType_int == InkQuantityMainControl_Msg_Progress)
        On_Progress(qb);
}

bool InkQuantityStatisticControl::On_Progress(const QByteArray& qb)
{
    KLOG_SCOPE();
    if (qb.size() != static_cast<int>(sizeof(float)))
    {
        KLOG(Error) << "failure: a progress of " << qb.size() << " bytes";
        return false;
    }
    float percent = 0.0f;
    std::memcpy(&percent, qb.constData(), sizeof(percent));
    // A value outside the bar's range leaves it where it is.
    if (!(percent >= 0.0f && percent <= 100.0f))
        return false;
    m_progressBar->setValue(static_cast<int>(percent));
    return true;
}

bool InkQuantityStatisticControl::m_button_Start_clicked()
{
    KLOG_SCOPE();
    auto* worker = new CalInkQuantity_Worker();
    if (!worker->JobFileFullPath_Set(m_jobFileFullPath))
    {
        KLOG(Error) << "failure";
        delete worker;
        return false;
    }
    auto* thread = new QThread();
    m_thread = thread;
    worker->moveToThread(thread);
    connect(thread, &QThread::started, this, [this] { emit signal_Thread_Running(true); });
    connect(thread, &QThread::started, this, [this] { m_idle.Reset(); });
    connect(thread, &QThread::started, worker, [worker] {
        worker->process();
        emit worker->finished();
    });
    connect(thread, &QThread::finished, this, [this] { emit signal_Thread_Running(false); });
    connect(thread, &QThread::finished, this, [this] { m_idle.Set(); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(worker, &CalInkQuantity_Worker::finished, thread, &QThread::quit);
    connect(worker, &CalInkQuantity_Worker::finished, worker, &QObject::deleteLater);
    connect(worker, &CalInkQuantity_Worker::finished, this, &InkQuantityStatisticControl::On_UpdateResult);
    // Idle no more from now: a page going away before the thread has started still waits for it.
    m_idle.Reset();
    thread->start(QThread::InheritPriority);
    return true;
}

bool InkQuantityStatisticControl::On_UpdateResult()
{
    KLOG_SCOPE();
    const SInkDotSize& volumes = GC_Helper::ColorDensityParam().inkDotSize();
    SCalculateInkQuantity result;
    if (!RFIQ_Helper::CalInk_Result(result))
    {
        KLOG(Error) << "failure: no result";
        return false;
    }
    double picolitres = 0.0;
    if (result.kind == 1)
        picolitres = static_cast<double>(volumes.d2) * static_cast<double>(result.dotCount);
    else if (result.kind == 2)
        picolitres = (static_cast<double>(volumes.d1) * static_cast<double>(result.dotCount_2) +
                      static_cast<double>(volumes.d2) * static_cast<double>(result.dotCount_3)) +
                     static_cast<double>(volumes.d0) * static_cast<double>(result.dotCount_1);
    m_total_Control->setValue(picolitres / 1000.0 / 1000.0 / 1000.0);
    return true;
}

bool InkQuantityStatisticControl::m_button_Abort_clicked()
{
    Abort();
    return true;
}

bool InkQuantityStatisticControl::Abort()
{
    KLOG_SCOPE();
    if (RFIQ_Helper::CalInk_WaitExit(0))
        return true;
    const QString text = LumbrelText::Text(50) + QStringLiteral("?");
    if (QMessageBox::question(this, QString(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) !=
        QMessageBox::Yes)
        return false;
    if (!RFIQ_Helper::CalInk_Abort())
    {
        KLOG(Error) << "failure: the estimate refused to stop";
        return false;
    }
    m_button_Abort->setEnabled(false);
    if (!RFIQ_Helper::CalInk_WaitExit(10000))
    {
        KLOG(Error) << "failure: the estimate still runs";
        return false;
    }
    return true;
}

InkQuantityMainControl::InkQuantityMainControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setWindowTitle(LumbrelText::Join({48, 206}));
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    m_tabWidget->setUsesScrollButtons(false);
    m_statistic = new InkQuantityStatisticControl(m_tabWidget);
    m_config = new InkQuantityConfigControl(m_tabWidget);
    m_tabWidget->addTab(m_statistic, LumbrelText::Text(48));
    m_tabWidget->addTab(m_config, LumbrelText::Text(71));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_tabWidget, 0, 0);
}

InkQuantityMainControl::~InkQuantityMainControl() = default;

void InkQuantityMainControl::JobFileFullPath_Set(const std::wstring& path)
{
    if (m_statistic != nullptr)
        m_statistic->JobFileFullPath_Set(path);
}

void InkQuantityMainControl::closeEvent(QCloseEvent* event)
{
    if (m_statistic != nullptr && !m_statistic->Abort())
    {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

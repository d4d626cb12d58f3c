#include "Tolvar_Waveform_Control.h"

#include <QGridLayout>
#include <QProgressBar>

#include <cmath>
#include <cstring>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "LumbrelText.h"
#include "TolvUIHelper.h"
#include "WaveCurveControl.h"
#include "WaveSegListControl.h"

Tolvar_Waveform_Control::Tolvar_Waveform_Control() : Tolvar_Waveform_Control(nullptr) {}

Tolvar_Waveform_Control::Tolvar_Waveform_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize();
}

Tolvar_Waveform_Control::~Tolvar_Waveform_Control()
{
    UnInitialize();
}

bool Tolvar_Waveform_Control::Initialize()
{
    KLOG_SCOPE();
    resize(800, 600);
    setWindowTitle(LumbrelText::Text(468));
    Initialize_Control();
    Initialize_Layout();
    connect(this, &Tolvar_Waveform_Control::Signal_Brannoch, this, &Tolvar_Waveform_Control::On_Brannoch,
            Qt::AutoConnection);
    m_registered = CM_Helper::Callback_Add(this, &Tolvar_Waveform_Control::BrannochProc);
    if (!m_registered)
    {
        KLOG(Error) << "failure: the bus callback was not registered";
        return false;
    }
    return true;
}

bool Tolvar_Waveform_Control::Initialize_Control()
{
    m_waveSegList = new WaveSegListControl(this);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_waveCurve = new WaveCurveControl(this);
    m_waveCurve->Initialize(m_waveSegList->Waveform_get());
    connect(m_waveSegList, &WaveSegListControl::wave_changed, m_waveCurve, &WaveCurveControl::update_wave,
            Qt::AutoConnection);
    // The table announced its first selection before the curve was there to hear it.
    m_waveCurve->update_wave(m_waveSegList->SegmentRow_Get(), m_waveSegList->Ch7Row_Get());
    return true;
}

bool Tolvar_Waveform_Control::Initialize_Layout()
{
    m_waveSegList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_waveCurve->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_waveSegList, 0, 0, Qt::AlignBaseline);
    grid->addWidget(m_progressBar, 1, 0);
    // The curve fills the rest of the window: an alignment flag would hold it at its minimum height.
    auto* curve = new QGridLayout();
    curve->addWidget(m_waveCurve, 0, 0);
    grid->addLayout(curve, 2, 0);
    grid->setRowStretch(2, 1);
    return true;
}

bool Tolvar_Waveform_Control::UnInitialize()
{
    KLOG_SCOPE();
    if (!m_registered)
        return true;
    m_registered = false;
    if (!CM_Helper::Callback_Remove(this, &Tolvar_Waveform_Control::BrannochProc))
    {
        KLOG(Error) << "failure: the bus callback was not removed";
        return false;
    }
    return true;
}

void Tolvar_Waveform_Control::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

bool Tolvar_Waveform_Control::BrannochProc(void* context, EBrannochId id, const unsigned char* data,
                                           unsigned int length)
{
    // No widget is touched here: the bytes are copied and handed to the window's own thread.
    auto* window = static_cast<Tolvar_Waveform_Control*>(context);
    if (window == nullptr)
        return true;
    emit window->Signal_Brannoch(static_cast<int>(id), TolvUIHelper::BusPayload_Copy(data, length));
    return true;
}

void Tolvar_Waveform_Control::On_Brannoch(int messageIdType_int, const QByteArray& qb)
{
    if (messageIdType_int != static_cast<int>(EBrannochId::Progress_Value))
        return;
    KLOG_SCOPE();
    float percent = 0.0f;
    if (qb.size() != static_cast<int>(sizeof(percent)))
    {
        KLOG(Error) << "failure: a progress message of " << qb.size() << " bytes";
        return;
    }
    std::memcpy(&percent, qb.constData(), sizeof(percent));
    // Truncated first; only what then lies in the bar's range moves it (a value that is no number
    // never does).
    if (!std::isfinite(percent))
        return;
    const float whole = std::trunc(percent);
    if (whole < static_cast<float>(m_progressBar->minimum()) || whole > static_cast<float>(m_progressBar->maximum()))
        return;
    m_progressBar->setValue(static_cast<int>(whole));
}

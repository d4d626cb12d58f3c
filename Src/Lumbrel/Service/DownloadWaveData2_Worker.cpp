#include "DownloadWaveData2_Worker.h"

#include <exception>
#include <string>

#include "CCustomBoostLog.h"
#include "DLL_Helper.h"
#include "Serialize_Waveform_Epson.h"

DownloadWaveData2_Worker::DownloadWaveData2_Worker(QObject* parent) : QObject(parent) {}

DownloadWaveData2_Worker::~DownloadWaveData2_Worker() = default;

bool DownloadWaveData2_Worker::Initialize(const Serialize_Waveform_Epson* waveform, bool endReport)
{
    m_waveform = waveform != nullptr ? std::make_unique<const Serialize_Waveform_Epson>(*waveform) : nullptr;
    m_endReport = endReport;
    return true;
}

bool DownloadWaveData2_Worker::process()
{
    KLOG_SCOPE();
    if (m_waveform == nullptr)
    {
        KLOG(Error) << "failure: no waveform to download";
        return false;
    }
    std::wstring errorText;
    if (!DLL_Helper::WaveData2_Write(*m_waveform, m_endReport, errorText))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void DownloadWaveData2_Worker::run()
{
    // finished follows whatever happens, so that thread and worker are always cleaned up.
    try
    {
        m_result = process();
    }
    catch (const std::exception& error)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << error.what();
        m_result = false;
    }
    emit finished();
}

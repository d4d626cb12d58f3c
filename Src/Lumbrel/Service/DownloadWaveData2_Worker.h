#pragma once
// One waveform download to the head boards, run on a QThread of its own so the window stays usable:
// the worker writes the waveform through the device layer and emits finished, after which worker and
// thread delete themselves. It downloads a copy taken at Initialize, so edits made meanwhile, or the
// page closing, cannot change or pull away what is being written.
#include <QObject>

#include <memory>

class Serialize_Waveform_Epson;

class DownloadWaveData2_Worker : public QObject
{
    Q_OBJECT

public:
    explicit DownloadWaveData2_Worker(QObject* parent = nullptr);
    ~DownloadWaveData2_Worker() override;

    // Takes a copy of the waveform (none for null) and whether the write reports its end (progress 100
    // and the success text on the message bus); true.
    bool Initialize(const Serialize_Waveform_Epson* waveform, bool endReport);
    // The download on the calling thread; false ("failure") when there is no waveform or the write fails.
    bool process();
    bool Result_Get() const { return m_result; }

signals:
    void finished();

public slots:
    void run();
    // A running download cannot be interrupted.
    void Stop() {}

private:
    bool m_result = false;
    std::unique_ptr<const Serialize_Waveform_Epson> m_waveform;
    bool m_endReport = false;
};

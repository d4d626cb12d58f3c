// The waveform download worker: one download on a thread of its own, finished in every case (a failed
// write, a write that throws) so that worker and thread delete themselves, and the end reported on the
// bus only when asked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <cstring>

#include "CM_Helper.h"
#include "CSerialize_DPOption.h"
#include "DownloadWaveData2_Worker.h"
#include "EBrannochId.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "ServiceBoardTest.h"
#include "UiTestKit.h"
#include "WaveformToolTest.h"

using namespace waveformtest;

namespace
{
// Runs one download as the segment table does and waits until worker and thread are gone; the
// worker's result.
bool DownloadWorkerTest_Run(const Serialize_Waveform_Epson& waveform, bool endReport)
{
    auto* worker = new DownloadWaveData2_Worker();
    EXPECT_TRUE(worker->Initialize(&waveform, endReport));
    auto* thread = new QThread();
    worker->moveToThread(thread);
    bool result = false;
    QObject::connect(thread, &QThread::started, worker, &DownloadWaveData2_Worker::run);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(worker, &DownloadWaveData2_Worker::finished, thread, &QThread::quit);
    QObject::connect(
        worker, &DownloadWaveData2_Worker::finished, worker, [worker, &result] { result = worker->Result_Get(); },
        Qt::DirectConnection);
    QObject::connect(worker, &DownloadWaveData2_Worker::finished, worker, &QObject::deleteLater);
    QPointer<DownloadWaveData2_Worker> workerAlive(worker);
    QPointer<QThread> threadAlive(thread);
    thread->start(QThread::InheritPriority);
    EXPECT_TRUE(UiTestKit::waitUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return workerAlive.isNull() && threadAlive.isNull();
        },
        20000));
    return result;
}

size_t DownloadWorkerTest_Count(EBrannochId id, float value = -1.0f)
{
    size_t n = 0;
    for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
    {
        if (message.id != id)
            continue;
        float percent = -1.0f;
        if (message.payload.size() == sizeof(percent))
            std::memcpy(&percent, message.payload.data(), sizeof(percent));
        n += value < 0.0f || percent == value ? 1 : 0;
    }
    return n;
}

class DownloadWorker : public servicetest::BoardToolsTest_Stack
{
protected:
    void SetUp() override
    {
        servicetest::BoardToolsTest_Stack::SetUp();
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false));
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        servicetest::BoardToolsTest_Stack::TearDown();
    }
};
} // namespace

TEST_F(DownloadWorker, DownloadReportsItsEndOnlyWhenAsked)
{
    ASSERT_TRUE(DownloadWorkerTest_Run(WaveformToolTest_Sample(), true));
    EXPECT_EQ(DownloadWorkerTest_Count(EBrannochId::Progress_Value, 0.0f), 1u);
    EXPECT_EQ(DownloadWorkerTest_Count(EBrannochId::Progress_Value, 100.0f), 1u);
    EXPECT_EQ(DownloadWorkerTest_Count(EBrannochId::Text_Message), 1u);

    CM_Helper::Recorder_Stop();
    CM_Helper::Recorder_Start();
    ASSERT_TRUE(DownloadWorkerTest_Run(WaveformToolTest_Sample(), false));
    EXPECT_EQ(DownloadWorkerTest_Count(EBrannochId::Progress_Value, 0.0f), 1u);
    EXPECT_EQ(DownloadWorkerTest_Count(EBrannochId::Progress_Value, 100.0f), 0u);
    EXPECT_EQ(DownloadWorkerTest_Count(EBrannochId::Text_Message), 0u);
}

// A write the board does not answer, and one that throws (a standard voltage no word can hold), end
// the download all the same: logged, no end reported, worker and thread gone.
TEST_F(DownloadWorker, AFailedDownloadStillFinishes)
{
    servicetest::BoardToolsTest_Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
    std::string mark = WaveformToolTest_Mark();
    EXPECT_FALSE(DownloadWorkerTest_Run(WaveformToolTest_Sample(), true));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    EXPECT_EQ(DownloadWorkerTest_Count(EBrannochId::Progress_Value, 100.0f), 0u);

    Serialize_Waveform_Epson huge = WaveformToolTest_Sample();
    huge.WaveformCommon({1e12f, 50, 0, 0, 0, 0}, false);
    mark = WaveformToolTest_Mark();
    EXPECT_FALSE(DownloadWorkerTest_Run(huge, true));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);

    // No waveform: nothing to write.
    DownloadWaveData2_Worker worker;
    ASSERT_TRUE(worker.Initialize(nullptr, true));
    EXPECT_FALSE(worker.process());
}

#pragma once
// Test support of the queue base and its print steps:
// - CQueueProbe: a queue base whose thread never runs, its protected operations and events in reach;
// - Job_Make: a job element on a small generated raster file that the default machine settings take,
//   with the region and copies given;
// - CCountSlots: counts of the queue's notifications and an element's DataChanged.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EJobTaskRemove.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "PrintQueueManager_Base.h"

namespace osmiraltest
{
class CQueueProbe : public PrintQueueManager_Base
{
public:
    CQueueProbe() = default;
    ~CQueueProbe() override;

    using PrintQueueManager_Base::Do_DeleteJobFile;
    using PrintQueueManager_Base::FeedPaper;
    using PrintQueueManager_Base::Input_Set;
    using PrintQueueManager_Base::JobQueue_Element_Exist;
    using PrintQueueManager_Base::JobQueue_Element_Get;
    using PrintQueueManager_Base::Move_Y;
    using PrintQueueManager_Base::PrintElement_Pop;
    using PrintQueueManager_Base::PrintElement_Remove;
    using PrintQueueManager_Base::Report_PrintProgress;
    using PrintQueueManager_Base::Run_Motor_2_Origin_X;
    using PrintQueueManager_Base::Run_Motor_2_Origin_Y;
    using PrintQueueManager_Base::UpdatePrintHistoryRelativeInfo;

    bool CancelAll_IsSet() const { return m_cancelAllEvent.IsSet(); }
    bool CancelCur_IsSet() const { return m_cancelCurEvent.IsSet(); }
    void CancelAll_Set(bool set) { set ? m_cancelAllEvent.Set() : m_cancelAllEvent.Reset(); }
    void CancelCur_Set(bool set) { set ? m_cancelCurEvent.Set() : m_cancelCurEvent.Reset(); }
    int Waiting() const { return m_elementQueue.element_count(); }
    PrintElement_Job* CurJob() const { return m_curJob; }

protected:
    bool OneLoop() override { return false; }
};

struct SJobShape
{
    int width_px = 72;   // 720 dpi
    int height_px = 6;   // 600 dpi
    SRegionConfig region{};
    SCopyConfig copy{};
    int passNum = 4;
};

// Writes "<name>" (a path below the start folder; its folders are made) and makes the job element of
// it; a failing step fails the calling test.
std::shared_ptr<PrintElement_Job> Job_Make(const std::string& name, const SJobShape& shape = {});

// What the queue's and an element's signals told.
class CCountSlots
{
public:
    explicit CCountSlots(PrintQueueManager_Base& queue);
    void Element_Follow(PrintElement_Base& element);

    std::vector<std::shared_ptr<PrintElement_Base>> current;                          // CurPrintElementChanged
    std::vector<std::pair<std::shared_ptr<PrintElement_Base>, EJobTaskRemove>> done; // HotFolderFilePrintCompleted
    int dataChanged = 0;

private:
    std::vector<boost::signals2::scoped_connection> m_connections;
};
} // namespace osmiraltest

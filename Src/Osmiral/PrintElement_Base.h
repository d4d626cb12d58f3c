#pragma once
// One printable item as the print queue sees it: a job, a built-in pattern or a looped group. Held
// through shared pointers by the job list, the queues, the queue thread and the pages at once; the
// queue thread writes status and progress while the pages read them, hence the atomics.
#include <atomic>
#include <boost/signals2/signal.hpp>
#include <cstdint>

#include "EPrintElementStatus.h"
#include "EPrintType.h"

class PrintElement_Base
{
public:
    using DataChanged_t = boost::signals2::signal<void()>;

    PrintElement_Base() = default;
    virtual ~PrintElement_Base();
    PrintElement_Base(const PrintElement_Base&) = delete;
    PrintElement_Base& operator=(const PrintElement_Base&) = delete;

    EPrintType PrintType_Get() const { return m_printType.load(); }
    virtual void PrintType_Set(EPrintType type);
    EPrintElementStatus Status_Get() const { return m_status.load(); }
    // Fires nothing: whoever changes the status fires DataChanged.
    void Status_Set(EPrintElementStatus status) { m_status.store(status); }

    float print_progress() const { return m_progress.load(); }
    // Stores a percent that differs by 0.01 or more from the stored one, firing DataChanged when
    // notify is set; a smaller change is dropped.
    void print_progress(float value, bool notify);

    int PrintTimes_Completed_Get() const { return m_completedTimes.load(); }
    void PrintTimes_Completed_Set(int times) { m_completedTimes.store(times); }
    // A pattern or group is complete after one print.
    virtual bool IsPrintTimes_Completed() const;

    boost::signals2::connection connect_DataChanged(const DataChanged_t::slot_type& slot);
    // Slots run on the calling thread.
    void invoke_DataChanged();
    // Cuts every listener of this element, not one; true.
    bool disconnect_DataChanged();

private:
    std::atomic<EPrintType> m_printType{EPrintType::None};
    std::atomic<EPrintElementStatus> m_status{EPrintElementStatus::Idle};
    std::atomic<float> m_progress{0.0F};
    std::atomic<int32_t> m_completedTimes{0};
    DataChanged_t m_DataChanged;
};

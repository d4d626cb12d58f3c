#pragma once
// What the queue thread tells the front ends: the element it works on (empty when it lets it go) and
// a finished job to take out of the list. Slots run on the queue thread.
#include <boost/signals2/signal.hpp>
#include <cstdint>
#include <memory>

class PrintElement_Base;
enum class EJobTaskRemove : int32_t; // what to do with a finished job (0 keep, 1 remove and delete, 2 remove)

class Notify_PrintQueueManager
{
public:
    using CurPrintElementChanged_t = boost::signals2::signal<void(const std::shared_ptr<PrintElement_Base>&)>;
    using HotFolderFilePrintCompleted_t =
        boost::signals2::signal<void(const std::shared_ptr<PrintElement_Base>&, EJobTaskRemove)>;

    Notify_PrintQueueManager() = default;
    virtual ~Notify_PrintQueueManager();
    Notify_PrintQueueManager(const Notify_PrintQueueManager&) = delete;
    Notify_PrintQueueManager& operator=(const Notify_PrintQueueManager&) = delete;

    boost::signals2::connection connect_CurPrintElementChanged(const CurPrintElementChanged_t::slot_type& slot);
    boost::signals2::connection connect_HotFolderFilePrintCompleted(const HotFolderFilePrintCompleted_t::slot_type& slot);
    void invoke_CurPrintElementChanged(const std::shared_ptr<PrintElement_Base>& element);
    void invoke_HotFolderFilePrintCompleted(const std::shared_ptr<PrintElement_Base>& element, EJobTaskRemove how);

private:
    CurPrintElementChanged_t m_CurPrintElementChanged;
    HotFolderFilePrintCompleted_t m_HotFolderFilePrintCompleted;
};

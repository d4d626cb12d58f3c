/*
 * Wraps two boost signals: subscribers connect slots, and the queue side raises the events through
 * the invoke methods. An invoke calls the slots one after another before it returns, so a slow
 * slot holds up the caller. A slot stays connected when the returned connection object is merely
 * dropped; it has to be disconnected explicitly.
 */
#include "Notify_PrintQueueManager.h"

Notify_PrintQueueManager::~Notify_PrintQueueManager() = default;

boost::signals2::connection
Notify_PrintQueueManager::connect_CurPrintElementChanged(const CurPrintElementChanged_t::slot_type& slot)
{
    return m_CurPrintElementChanged.connect(slot);
}

boost::signals2::connection
Notify_PrintQueueManager::connect_HotFolderFilePrintCompleted(const HotFolderFilePrintCompleted_t::slot_type& slot)
{
    return m_HotFolderFilePrintCompleted.connect(slot);
}

void Notify_PrintQueueManager::invoke_CurPrintElementChanged(const std::shared_ptr<PrintElement_Base>& element)
{
    m_CurPrintElementChanged(element);
}

void Notify_PrintQueueManager::invoke_HotFolderFilePrintCompleted(const std::shared_ptr<PrintElement_Base>& element,
                                                                  EJobTaskRemove how)
{
    m_HotFolderFilePrintCompleted(element, how);
}

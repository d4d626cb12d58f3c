/*
 * Prints one raster file through the facade's queue and gathers what happened on the way into one
 * result. Bus messages come in through a static callback and queue and element signals through
 * lambdas, and they all write to one record under its mutex. The calling thread adds the file,
 * offers the job until it is accepted, then polls that record until the element has finished.
 * Listeners are attached before the job is queued and taken off before the record goes out of
 * scope.
 */
#include "PipelineQueue.h"

#include <boost/signals2/connection.hpp>
#include <cstring>
#include <mutex>

#include "Belcaster.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CTiberonClock.h"
#include "JobInformation.h"
#include "Osmiral.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintQueueManager_Base.h"
#include "StringUtils.h"

namespace pipeline
{
namespace
{
// What the bus and the queue's signals told, from their threads.
struct CQueueSeen
{
    static bool OnMessage(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
    {
        auto* self = static_cast<CQueueSeen*>(context);
        {
            // Held just for the push: the mutex is not recursive and is taken again below for
            // text, and the observer and print-end hook run without it.
            std::lock_guard<std::mutex> lock(self->mutex);
            self->result.print.messages.push_back(int(id));
        }
        if (id == EBrannochId::Text_Message && data != nullptr)
        {
            // The length is in bytes, so 10 bytes give 5 UTF-16 units; an odd last byte is
            // dropped.
            std::u16string text(length / sizeof(char16_t), u'\0');
            if (!text.empty())
                std::memcpy(text.data(), data, text.size() * sizeof(char16_t));
            std::lock_guard<std::mutex> lock(self->mutex);
            if (!self->result.reason.empty())
                self->result.reason += "; ";
            self->result.reason += StringUtils::wstring_2_string(StringUtils::u16string_2_wstring(text));
        }
        if (self->observer)
            self->observer(id, data, length);
        if (id == EBrannochId::PrintProcess_End && self->onPrintEnd)
            self->onPrintEnd();
        return true;
    }

    // The element went through Printing and is idle again, and the thread has let it go.
    bool Done()
    {
        std::lock_guard<std::mutex> lock(mutex);
        bool printed = false;
        for (const auto& [status, progress] : result.changes)
            printed = printed || status == EPrintElementStatus::Printing;
        // Idle alone is not enough, since an element may report it before printing. Changes Idle,
        // Printing, Idle with current elements job, null give true; while the job is still the
        // last current element the answer is false.
        return printed && !result.changes.empty() && result.changes.back().first == EPrintElementStatus::Idle &&
               !result.current.empty() && result.current.back() == nullptr;
    }

    MessageObserver observer;
    std::function<void()> onPrintEnd;
    std::mutex mutex;
    SQueueResult result;
};
} // namespace

SQueueResult Queue_Print(const std::wstring& path, const SQueueOptions& options)
{
    CQueueSeen seen;
    seen.observer = options.observer;
    seen.onPrintEnd = options.onPrintEnd;
    CM_Helper::Callback_Add(&seen, &CQueueSeen::OnMessage);
    Belcaster::Initialize();
    std::vector<boost::signals2::scoped_connection> connections;
    bool ended = false;
    std::shared_ptr<PrintElement_Base> element;
    const bool initialized = Osmiral::Initialize();
    if (initialized)
    {
        PrintQueueManager_Base& queue = Osmiral::PrintQueueManager_get();
        connections.emplace_back(queue.Notify_Get().connect_CurPrintElementChanged(
            [&seen](const std::shared_ptr<PrintElement_Base>& current) {
                std::lock_guard<std::mutex> lock(seen.mutex);
                seen.result.current.push_back(current);
            }));
        connections.emplace_back(queue.Notify_Get().connect_HotFolderFilePrintCompleted(
            [&seen](const std::shared_ptr<PrintElement_Base>&, EJobTaskRemove how) {
                std::lock_guard<std::mutex> lock(seen.mutex);
                seen.result.hotFolderDone.push_back(how);
            }));
        if (options.afterStart)
            options.afterStart();
        if (Osmiral::PrintElementManager_get().PrintElement_Add(path, element) && element)
        {
            // The slot holds a plain pointer so that the element's own signal does not keep the
            // element alive; the local shared pointer outlasts the connection.
            PrintElement_Base* raw = element.get();
            connections.emplace_back(element->connect_DataChanged([&seen, raw] {
                std::lock_guard<std::mutex> lock(seen.mutex);
                seen.result.changes.emplace_back(raw->Status_Get(), raw->print_progress());
            }));
            if (auto* job = dynamic_cast<PrintElement_Job*>(element.get()); job && job->JobInformation_Get())
                job->JobInformation_Get()->PrintTimes(options.times);
            // The queue thread parks the machine once when it first idles, and the printer takes no job
            // while it moves: queued as an operator would, again until the printer is ready for it.
            // A queue thread that has ended (one of its steps failed) takes the job no more.
            const int64_t deadline = CTiberonClock::Now_ms() + int64_t(options.bound_ms);
            bool queued = false;
            bool refused = false;
            // The job is offered before the thread and the clock are checked, so it is tried at
            // least once. Both waits share this deadline: if queueing takes 1000 ms of 600000,
            // printing has 599000 left.
            while (!(queued = Osmiral::print_job(element)) && !(refused = !queue.IsRunning()) &&
                   CTiberonClock::Now_ms() < deadline)
                CTiberonClock::Sleep_ms(20);
            if (queued)
            {
                // Done is asked again after the thread is seen stopped, because the job may finish
                // between the two checks; that counts as ended on the next turn, not as refused.
                while (!(ended = seen.Done()) && !(refused = !queue.IsRunning() && !seen.Done()) &&
                       CTiberonClock::Now_ms() < deadline)
                    CTiberonClock::Sleep_ms(20);
                if (!ended && !refused)
                    Osmiral::cancel();
            }
            // Taken after the polling, as Done locks the same mutex, and released with this block
            // before the facade shuts down, when callbacks may still need it.
            std::lock_guard<std::mutex> lock(seen.mutex);
            seen.result.refused = refused;
        }
    }
    const bool released = Osmiral::UnInitialize();
    // Disconnects the slots only after the shutdown, so signals raised during it are still
    // recorded.
    connections.clear();
    CM_Helper::Callback_Remove(&seen, &CQueueSeen::OnMessage);
    Belcaster::UnInitialize();

    std::lock_guard<std::mutex> lock(seen.mutex);
    SQueueResult result = seen.result;
    result.element = element;
    result.initialized = initialized;
    result.released = released;
    result.print.ended = ended;
    result.print.protocolErrors = CEmuPrinter::Instance().ProtocolErrors_Get();
    if (!result.print.Complete())
        result.print.errorLog = ErrorLog_Text();
    return result;
}
} // namespace pipeline

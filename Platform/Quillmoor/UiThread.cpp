#include "UiThread.h"

#include <exception>

#include "CCustomBoostLog.h"
#include "ICustomNotifier.h"
#include "UIServices.h"

bool UiThread::post(ICustomNotifier* owner, std::function<void()> fn)
{
    KLOG_SCOPE();
    if (!owner || !fn)
    {
        KLOG(Error) << "failure: a post to the UI thread needs an owner and a function";
        return false;
    }
    std::weak_ptr<const void> lifetime = owner->lifetime_get();
    const bool posted = DuiLib::UiThread_Post([lifetime = std::move(lifetime), fn = std::move(fn)]() {
        const std::shared_ptr<const void> alive = lifetime.lock();
        if (!alive)
            return;
        try
        {
            fn();
        }
        catch (const std::exception& error)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: a function posted to the UI thread threw: " << error.what();
        }
        catch (...)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: a function posted to the UI thread threw";
        }
    });
    if (!posted)
        KLOG(Error) << "failure: no UI event loop to post to";
    return posted;
}

#include "UiThread.h"

#include <exception>

#include "CCustomBoostLog.h"
#include "ICustomNotifier.h"
#include "UIServices.h"

namespace
{
// True for a token that was never a copy of any page's (an empty weak pointer, not an expired one).
bool uiThread_TokenEmpty(const std::weak_ptr<const void>& token)
{
    const std::weak_ptr<const void> empty;
    return !token.owner_before(empty) && !empty.owner_before(token);
}
} // namespace

bool UiThread::post(ICustomNotifier* owner, std::function<void()> fn)
{
    KLOG_SCOPE();
    if (!owner)
    {
        KLOG(Error) << "failure: a post to the UI thread needs an owner";
        return false;
    }
    return post(owner->lifetime_get(), std::move(fn));
}

bool UiThread::post(std::weak_ptr<const void> token, std::function<void()> fn)
{
    KLOG_SCOPE();
    if (!fn || uiThread_TokenEmpty(token))
    {
        KLOG(Error) << "failure: a post to the UI thread needs a page's lifetime token and a function";
        return false;
    }
    // The page went before the post: nothing to run (no failure, the usual race of a page's end).
    if (token.expired())
        return false;
    const bool posted = DuiLib::UiThread_Post([token = std::move(token), fn = std::move(fn)]() {
        const std::shared_ptr<const void> alive = token.lock();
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

#pragma once
// A page's registration with its window's notifications. Notifier_Add makes the page (an INotifyUI)
// a notifier of the paint manager, a page that is also an IMessageFilterUI one of its message filters,
// and registers the child notifiers that Notifier_Control_list reports; Notifier_Remove undoes it.
// The page's lifetime token lets posts to the UI thread (UiThread::post) skip a page that is gone.
#include <memory>
#include <vector>

namespace DuiLib
{
class CPaintManagerUI;
class INotifyUI;
class IMessageFilterUI;
} // namespace DuiLib

class ICustomNotifier
{
public:
    explicit ICustomNotifier(DuiLib::CPaintManagerUI* paintManager);
    // Takes the page off the paint manager's lists if its own destructor did not.
    virtual ~ICustomNotifier();
    ICustomNotifier(const ICustomNotifier&) = delete;
    ICustomNotifier& operator=(const ICustomNotifier&) = delete;

    // False (logged) without a paint manager, or when the page is neither a notifier nor a filter.
    // Registering twice changes nothing.
    virtual bool Notifier_Add();
    virtual bool Notifier_Remove();
    // The notifiers of embedded pages, registered and removed with this one; the list is emptied
    // first. None by default.
    virtual bool Notifier_Control_list(std::vector<ICustomNotifier*>& list);
    virtual DuiLib::CPaintManagerUI* paintManager_get();

    // Expires when the page is destroyed.
    std::weak_ptr<const void> lifetime_get() const { return m_lifetime; }

private:
    DuiLib::CPaintManagerUI* m_paintManager;
    std::shared_ptr<const int> m_lifetime;
    // What Notifier_Add registered (kept, since the destructor can no longer find the page's bases).
    DuiLib::INotifyUI* m_notifier = nullptr;
    DuiLib::IMessageFilterUI* m_filter = nullptr;
    bool m_walking = false;
};

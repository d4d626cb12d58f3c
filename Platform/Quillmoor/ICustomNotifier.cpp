#include "ICustomNotifier.h"

#include "CCustomBoostLog.h"
#include "UIManager.h"

ICustomNotifier::ICustomNotifier(DuiLib::CPaintManagerUI* paintManager)
    : m_paintManager(paintManager), m_lifetime(std::make_shared<const int>(0))
{
}

ICustomNotifier::~ICustomNotifier()
{
    // Only the pointers kept at registration are used: the page's own parts are gone by now.
    if (m_paintManager && m_notifier)
        m_paintManager->RemoveNotifier(m_notifier);
    if (m_paintManager && m_filter)
        m_paintManager->RemoveMessageFilter(m_filter);
}

bool ICustomNotifier::Notifier_Add()
{
    KLOG_SCOPE();
    if (!m_paintManager)
    {
        KLOG(Error) << "failure: no paint manager to register with";
        return false;
    }
    if (m_walking)
        return true;
    m_walking = true;
    bool result = true;
    DuiLib::INotifyUI* notifier = dynamic_cast<DuiLib::INotifyUI*>(this);
    DuiLib::IMessageFilterUI* filter = dynamic_cast<DuiLib::IMessageFilterUI*>(this);
    if (!notifier && !filter)
    {
        KLOG(Error) << "failure: the page is neither a notifier nor a message filter";
        result = false;
    }
    if (notifier && !m_notifier)
    {
        if (m_paintManager->AddNotifier(notifier))
            m_notifier = notifier;
        else
        {
            KLOG(Error) << "failure: add the notifier";
            result = false;
        }
    }
    if (filter && !m_filter)
    {
        if (m_paintManager->AddMessageFilter(filter))
            m_filter = filter;
        else
        {
            KLOG(Error) << "failure: add the message filter";
            result = false;
        }
    }
    std::vector<ICustomNotifier*> children;
    if (Notifier_Control_list(children))
    {
        for (ICustomNotifier* child : children)
        {
            if (child && !child->Notifier_Add())
                result = false;
        }
    }
    m_walking = false;
    return result;
}

bool ICustomNotifier::Notifier_Remove()
{
    if (!m_paintManager || m_walking)
        return m_paintManager != nullptr;
    m_walking = true;
    if (m_notifier)
        m_paintManager->RemoveNotifier(m_notifier);
    if (m_filter)
        m_paintManager->RemoveMessageFilter(m_filter);
    m_notifier = nullptr;
    m_filter = nullptr;
    std::vector<ICustomNotifier*> children;
    if (Notifier_Control_list(children))
    {
        for (ICustomNotifier* child : children)
        {
            if (child)
                child->Notifier_Remove();
        }
    }
    m_walking = false;
    return true;
}

bool ICustomNotifier::Notifier_Control_list(std::vector<ICustomNotifier*>& list)
{
    list.clear();
    return true;
}

DuiLib::CPaintManagerUI* ICustomNotifier::paintManager_get()
{
    return m_paintManager;
}

/*
 * Keeps a label in step with the printer status and with the print element in work. Bus messages
 * and element changes both end in Update_Locked, which composes the text under the lock in SShared
 * and sends it to the label by signal. SShared outlives the panel for as long as an element slot
 * still holds it, and its control pointer tells that slot whether the panel is still there. The
 * destructor leaves the bus first and clears that pointer afterwards.
 */
#include "FallowmereControl.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include <boost/signals2/connection.hpp>

#include <cstring>
#include <filesystem>
#include <mutex>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "EFallowmere.h"
#include "Enum_2_String.h"
#include "Info_BottomStatus.h"
#include "LumbrelText.h"
#include "PS_Helper.h"
#include "PrintElement_Base.h"

// The mutex guards the other fields. It is not recursive, so code that holds it has to call
// Update_Locked and not Update_Printer_Status.
struct FallowmereControl::SShared
{
    std::mutex lock;
    // Null once the panel's destructor began: a slot still running on another thread then stops.
    FallowmereControl* control = nullptr;
    std::shared_ptr<PrintElement_Base> element;
    EFallowmere status = EFallowmere::None;
    boost::signals2::connection elementConnection;
};

namespace
{
constexpr const char* FallowmereControl_RefreshImage = "AssemblyData/Image/Refresh.png";
}

FallowmereControl::FallowmereControl(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_shared(std::make_shared<SShared>())
{
    CommonMsgCallback_Add();
}

FallowmereControl::~FallowmereControl()
{
    CommonMsgCallback_Remove();
}

void FallowmereControl::CommonMsgCallback_Add()
{
    KLOG_SCOPE();
    EFallowmere status = PS_Helper::Fallowmere_Get();
    {
        const std::lock_guard<std::mutex> lock(m_shared->lock);
        m_shared->control = this;
        m_shared->element.reset();
        m_shared->status = status;
    }
    m_refresh_Button = new QToolButton(this);
    m_refresh_Button->setObjectName(QStringLiteral("FallowmereControl_Refresh"));
    m_refresh_Button->setToolTip(LumbrelText::Text(352));
    // Without the picture the style's reload icon, so that the borderless button can still be seen.
    if (std::filesystem::exists(FallowmereControl_RefreshImage))
        m_refresh_Button->setIcon(QIcon(QString::fromLatin1(FallowmereControl_RefreshImage)));
    else
        m_refresh_Button->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_refresh_Button->setStyleSheet(QStringLiteral("QToolButton{border:0px;}"));
    connect(m_refresh_Button, &QToolButton::clicked, this, &FallowmereControl::m_refresh_Button_clicked);
    m_status_Label = new QLabel(QString::fromStdWString(Enum_2_String::from_EFallowmere(status)), this);
    m_status_Label->setObjectName(QStringLiteral("FallowmereControl_Status"));
    // A text emitted on another thread is queued to the label's thread; one emitted on the UI
    // thread is set at once.
    connect(this, &FallowmereControl::signal_update_status_Label_text, m_status_Label, &QLabel::setText,
            Qt::AutoConnection);
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_refresh_Button, 1);
    row->addWidget(m_status_Label, 1);
    // Joining the bus comes last, because a message may arrive on another thread at once and its
    // text needs the label and the connection above.
    m_callbackAdded = CM_Helper::Callback_Add(this, &FallowmereControl::CommonMsgCallback);
    if (!m_callbackAdded)
        KLOG(Error) << "failure: the printer-status panel is not on the message bus";
}

// The bus is left before the lock is taken: CommonMsgCallback takes the same lock, so waiting for
// it with the lock held would never end.
void FallowmereControl::CommonMsgCallback_Remove()
{
    KLOG_SCOPE();
    // Returns once no bus callback runs on another thread.
    if (m_callbackAdded && !CM_Helper::Callback_Remove(this, &FallowmereControl::CommonMsgCallback))
        KLOG(Error) << "failure: the printer-status panel could not leave the message bus";
    m_callbackAdded = false;
    // Waits for an element slot that is composing right now; later ones find no panel.
    const std::lock_guard<std::mutex> lock(m_shared->lock);
    m_shared->control = nullptr;
    m_shared->elementConnection.disconnect();
    m_shared->element.reset();
}

bool FallowmereControl::CommonMsgCallback(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (id != EBrannochId::Fallowmere_Changed || data == nullptr || length < sizeof(int32_t))
        return true;
    int32_t value = 0;
    // Copied byte by byte, since the message data need not be aligned for an int32_t.
    std::memcpy(&value, data, sizeof(value));
    auto* control = static_cast<FallowmereControl*>(context);
    {
        const std::lock_guard<std::mutex> lock(control->m_shared->lock);
        control->m_shared->status = static_cast<EFallowmere>(value);
    }
    // The block above has released the lock, which Update_Printer_Status takes again.
    control->Update_Printer_Status();
    return true;
}

bool FallowmereControl::Update_Printer_Status()
{
    const std::lock_guard<std::mutex> lock(m_shared->lock);
    return Update_Locked();
}

bool FallowmereControl::Update_Locked()
{
    KLOG_SCOPE();
    if (m_shared->control == nullptr)
        return false;
    std::wstring text;
    if (!Info_BottomStatus::Fallowmere_String(m_shared->status, m_shared->element, text))
    {
        KLOG(Error) << "failure: the printer status text could not be composed";
        return false;
    }
    emit signal_update_status_Label_text(QString::fromStdWString(text));
    return true;
}

void FallowmereControl::PrintElement_Set(const std::shared_ptr<PrintElement_Base>& printElement)
{
    KLOG_SCOPE();
    const std::lock_guard<std::mutex> lock(m_shared->lock);
    if (m_shared->control == nullptr)
        return;
    m_shared->element = printElement;
    // The former element no longer drives the text, and setting the same element twice does not
    // connect it twice. No text is composed here; the next status message or element change does
    // that.
    m_shared->elementConnection.disconnect();
    if (!printElement)
        return;
    // The slot holds the shared part only: it may fire on the queue thread after the panel is gone.
    const std::weak_ptr<SShared> weak = m_shared;
    // A strong pointer in the slot would close a circle: SShared holds the element, and the
    // element's signal would hold SShared.
    m_shared->elementConnection = printElement->connect_DataChanged([weak] {
        const std::shared_ptr<SShared> shared = weak.lock();
        if (!shared)
            return;
        // Under the lock, so that the panel's destructor waits for this text to go out.
        const std::lock_guard<std::mutex> lock(shared->lock);
        if (shared->control != nullptr)
            shared->control->Update_Locked();
    });
}

void FallowmereControl::printElement_DataChanged()
{
    Update_Printer_Status();
}

void FallowmereControl::m_refresh_Button_clicked()
{
    PS_Helper::SetEvent_TryOpen();
}

/*
 * Offers the commands for one print job and reports the chosen one as an action code. The same
 * enabling rule runs twice, once when the items are prepared and again when one is chosen, and
 * each time it reads the job and printer status afresh. The job and the list copy given at
 * construction are what the rule looks at.
 */
#include "Menu_PrintTask.h"

#include <algorithm>
#include <string>
#include <utility>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "EFallowmere.h"
#include "EPrintTaskAction.h"
#include "PS_Helper.h"
#include "PrintElement_Job.h"

namespace
{
// The job's status when the element is a job; None for no element or another kind.
EPrintElementStatus MenuPrintTask_JobStatus(const std::shared_ptr<PrintElement_Base>& element)
{
    // The cast of a null pointer gives null, so an empty element takes this path too.
    if (!dynamic_cast<const PrintElement_Job*>(element.get()))
        return EPrintElementStatus::None;
    return element->Status_Get();
}
} // namespace

// The shared pointers keep the jobs alive while the menu is open. The copy does not follow later
// additions or removals, but each element's status is still read live.
Menu_PrintTask::Menu_PrintTask(std::shared_ptr<PrintElement_Base> job, std::vector<std::shared_ptr<PrintElement_Base>> snapshot)
    : MenuWnd_Custom(true), m_job(std::move(job)), m_snapshot(std::move(snapshot))
{
}

Menu_PrintTask::~Menu_PrintTask() = default;

bool Menu_PrintTask::MenuItem_IsEnabled(int type) const
{
    const EPrintElementStatus job = MenuPrintTask_JobStatus(m_job);
    const EFallowmere printer = PS_Helper::Fallowmere_Get();
    switch (type)
    {
    case EItemType_Print:
        // An idle job may be chosen while the printer is printing as well as when it is Ready.
        return job == EPrintElementStatus::Idle && (PS_Helper::Fallowmere_IsPrinting() || printer == EFallowmere::Ready);
    case EItemType_Cancel:
        // None has to be excluded by name, or a menu opened without a job would offer to cancel.
        return PS_Helper::Fallowmere_IsPrinting() && job != EPrintElementStatus::None && job != EPrintElementStatus::Idle;
    case EItemType_Delete:
        return job == EPrintElementStatus::Idle;
    case EItemType_RemoveAll:
        // One missing or non-idle element disables the item. An empty snapshot enables it, since
        // all_of holds for an empty range.
        return std::all_of(m_snapshot.begin(), m_snapshot.end(), [](const std::shared_ptr<PrintElement_Base>& element) {
            return element && element->Status_Get() == EPrintElementStatus::Idle;
        });
    case EItemType_Resume:
        // Resume and pause both want the job to be Printing; the printer status alone tells them
        // apart.
        return printer == EFallowmere::Printing_Pause && job == EPrintElementStatus::Printing;
    case EItemType_Pause:
        return printer == EFallowmere::Printing && job == EPrintElementStatus::Printing;
    default:
        return false;
    }
}

// Item types and action codes are separate numberings, so a new item needs an entry here as well
// as in MenuItem_IsEnabled.
int Menu_PrintTask::MenuItem_Action(int type)
{
    switch (type)
    {
    case EItemType_Print:
        return EPrintTaskAction_Print;
    case EItemType_Delete:
        return EPrintTaskAction_DeleteCur;
    case EItemType_Cancel:
        return EPrintTaskAction_Cancel;
    case EItemType_Pause:
        return EPrintTaskAction_Pause;
    case EItemType_Resume:
        return EPrintTaskAction_Resume;
    case EItemType_RemoveAll:
        return EPrintTaskAction_RemoveAll;
    default:
        return 0;
    }
}

bool Menu_PrintTask::MenuItemParam_prepare()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    // The fifth item is fixed by the printer status read once, now.
    const bool paused = PS_Helper::Fallowmere_Get() == EFallowmere::Printing_Pause;
    // The array gives the order in the menu, which is not that of the type numbers: cancel (3)
    // stands before delete (2).
    const std::pair<int, std::wstring> items[] = {
        {EItemType_Print, texts.StringResource(339)},
        {EItemType_Cancel, texts.StringResource(52)},
        {EItemType_Delete, texts.StringConnect({368, 229})},
        {EItemType_RemoveAll, texts.StringConnect({368, 16})},
        paused ? std::pair<int, std::wstring>{EItemType_Resume, texts.StringResource(374)}
               : std::pair<int, std::wstring>{EItemType_Pause, texts.StringResource(316)},
    };
    for (const auto& [type, text] : items)
    {
        MenuItem_Custom::SInParam param = MenuItem_Custom::inParam_create();
        param.id = type;
        param.text = text;
        param.enabled = MenuItem_IsEnabled(type);
        if (!menuItemParam_add(param))
        {
            KLOG(Error) << "failure: the menu refuses item " << type;
            return false;
        }
    }
    return true;
}

bool Menu_PrintTask::MenuItem_Custom_RunAction_Respond(const MenuItem_Custom& item)
{
    KLOG_SCOPE();
    if (!MenuWnd_Custom::MenuItem_Custom_RunAction_Respond(item))
    {
        KLOG(Error) << "failure: the menu base refuses item " << item.inParam().id;
        return false;
    }
    // The job or the printer may have moved on while the menu was open.
    const int type = item.inParam().id;
    // A choice that no longer applies is dropped and still gives true. If pause was offered and
    // the printer has paused meanwhile, nothing is sent. Unknown types are never enabled, so the
    // code 0 is not sent either.
    if (MenuItem_IsEnabled(type))
        invoke_RunAction(MenuItem_Action(type), this, nullptr);
    return true;
}

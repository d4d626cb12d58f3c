#pragma once
// What every calibration page is built with: the failure step, the separator line, image strings,
// the confirmation prompt, the operator text, the notification dispatch by event and sender, and
// the container that puts a page beside its description panel.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UIContainer.h"

class SDescription_Cali_Common;
class DescriptionControl_Cali_Multiple;
class GridLayoutUI;

namespace CaliPageFrame
{
// Logs "failure" with the context at Error inside the caller's named scope (its KLOG_SCOPE); false.
bool Failure(const std::string& context);

// A line of height 1 in the first colour of the current UI style.
DuiLib::CControlUI* Separator_create();

// The image description of a skin-relative file with the corner 16, 16, 16, 16 of every page image.
std::wstring Image_str(const std::wstring& file);

// OK and Cancel over the paint manager's window, titled "Tips": true only for OK (Cancel and the
// close button change nothing).
bool Confirm(DuiLib::CPaintManagerUI* pm, const std::wstring& question);

// A text for the operator that is no prompt: bus message 6 (UTF-16, no terminator, two bytes a unit),
// shown by the main window; a refused post logs "failure".
bool OperatorText_Post(const std::wstring& text);

// True when the control is the page or lies inside it (a registered page hears every control of its
// window, other pages' among them).
bool Sender_IsOwn(const DuiLib::CControlUI* page, const DuiLib::CControlUI* sender);

// The handlers of a page's notifications; an empty one ignores its event.
struct SNotifyHandlers
{
    std::function<void(DuiLib::CControlUI*)> killFocus = {};
    std::function<void(DuiLib::CControlUI*)> itemSelect = {};
    std::function<void(DuiLib::CControlUI*)> windowInit = {};
    std::function<void(DuiLib::CControlUI*)> selectChanged = {};
    std::function<void(DuiLib::CControlUI*)> click = {};
};
// Compares the event name in the frame's order (killfocus, itemselect, windowinit, selectchanged,
// click) and hands the sender on only when it is one of the page's own controls ("windowinit": any).
void Notify_Dispatch(const DuiLib::CControlUI* page, const DuiLib::TNotifyUI& msg, const SNotifyHandlers& handlers);

// The container of a page and its description: inset 0, both scroll bars (16), a one-column grid
// (spacing 4, 4, margins 0) holding the page and, when the list is not empty, the description panel
// beside it in one row, fixed to its preferred size and added to the container. The panel or null.
DescriptionControl_Cali_Multiple* Container_Build(DuiLib::CPaintManagerUI* pm, DuiLib::CContainerUI* container, DuiLib::CControlUI* page,
                                                  const std::vector<SDescription_Cali_Common>& descriptions);
// The colours of the pattern colour group, (colour index, colour name) in index order, leaving out
// those of a discarded colour (by their first unit) and, with a rule, those whose unit ids it
// refuses. False ("failure", the list as far as it got) when a colour's first unit, units or name
// cannot be read.
bool PatternColour_list(std::vector<std::pair<int, std::wstring>>& list,
                        const std::function<bool(const std::vector<int>& unitIds)>& unitsOffered = {});
} // namespace CaliPageFrame

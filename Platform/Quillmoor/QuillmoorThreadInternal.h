#pragma once
// The custom controls change only on the UI thread, as the layer's own controls do. Elsewhere a call
// is refused and logged, and the layer is told too (its own refusal reports the thread to the test
// kit, which fails the test).
#include "CCustomBoostLog.h"
#include "UIControl.h"
#include "UIServices.h"

inline bool Quillmoor_OnUiThread(DuiLib::CControlUI* control, const char* call)
{
    if (DuiLib::IsUiThread())
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure: " << call << " off the UI thread (UiThread::post is the way over)";
    if (control)
        control->Invalidate();
    return false;
}

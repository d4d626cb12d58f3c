/*
 * Wraps the stack's start and release for the main program, reporting a failed start through a
 * replaceable process-wide message box that all objects share.
 */
#include "DLLP_AutoRelease.h"

#include <iostream>
#include <mutex>

#include "CCustomBoostLog.h"
#include "DLLP_Helper.h"
#include "StringUtils.h"

// The header declares this instantiation extern, so the template's code is emitted here.
template class ISignal_RunAction_T<int, DLLP_AutoRelease*, void*>;

namespace
{
std::mutex g_autoReleaseBoxMutex;
DLLP_AutoRelease::BoxFunction g_autoReleaseBox;
} // namespace

bool DLLP_AutoRelease::Initialize(bool showMessage)
{
    KLOG_SCOPE();
    if (DLLP_Helper::Initialize())
        return true;
    if (showMessage)
    {
        const std::wstring text = L"Failure\nDLLP_Helper::Initialize()";
        const std::wstring caption = L"Corvan";
        BoxFunction box;
        {
            // Copied under the lock but called outside it, so a box that stays open blocks no
            // BoxFunction_Set.
            const std::lock_guard<std::mutex> hold(g_autoReleaseBoxMutex);
            box = g_autoReleaseBox;
        }
        if (box)
            box(text, caption);
        else
        {
            const std::string utf8 = StringUtils::wstring_2_string(caption + L": " + text);
            std::cerr << utf8 << std::endl;
            KLOG(Error) << utf8;
        }
    }
    return false;
}

bool DLLP_AutoRelease::Release()
{
    KLOG_SCOPE();
    if (!DLLP_Helper::UnInitialize())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The signal's result is returned, so false can also follow a completed release.
    return invoke_RunAction(1, this, nullptr);
}

void DLLP_AutoRelease::BoxFunction_Set(BoxFunction box)
{
    const std::lock_guard<std::mutex> hold(g_autoReleaseBoxMutex);
    // An empty function brings back the standard error output.
    g_autoReleaseBox = std::move(box);
}

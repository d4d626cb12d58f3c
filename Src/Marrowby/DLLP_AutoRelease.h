#pragma once
// The main program's wrapper of the stack start and release: a failed start is shown to the operator in
// a message box, and a successful release fires the RunAction signal (1, this object, null) on the
// releasing thread, so that the program's exit tip window can close. A failed release fires nothing.
#include <functional>
#include <string>

#include "ISignal_RunAction_T.h"

class DLLP_AutoRelease;
extern template class ISignal_RunAction_T<int, DLLP_AutoRelease*, void*>;

class DLLP_AutoRelease : public ISignal_RunAction_T<int, DLLP_AutoRelease*, void*>
{
public:
    // DLLP_Helper::Initialize(); on false and showMessage, shows "Failure", a line break and
    // "DLLP_Helper::Initialize()" with the caption "Corvan" and returns once it is dismissed.
    bool Initialize(bool showMessage);
    // DLLP_Helper::UnInitialize(); on true fires the signal.
    bool Release();

    // The message box: the front end installs one that shows the text under the caption and returns
    // when the operator has dismissed it. Without one the text goes to standard error and the Error log.
    using BoxFunction = std::function<void(const std::wstring& text, const std::wstring& caption)>;
    static void BoxFunction_Set(BoxFunction box);
};

#pragma once
// One item of a pop-up menu (MenuWnd_Custom), described by its parameters.
#include <string>

class MenuItem_Custom
{
public:
    struct SInParam
    {
        // The page's own number for the item (its type, identifier or index).
        int id = 0;
        std::wstring text;
        // A disabled item is shown but cannot be chosen.
        bool enabled = true;
        // Shown with a tick.
        bool ticked = false;
    };

    // The default item: id 0, no text, enabled, no tick.
    static SInParam inParam_create() { return SInParam{}; }

    explicit MenuItem_Custom(const SInParam& param) : m_param(param) {}
    const SInParam& inParam() const { return m_param; }

private:
    SInParam m_param;
};

#pragma once
// A progress bar of the common look over 0 to 100 (percent).
#include "UIControls.h"

class ProgressUI_Custom : public DuiLib::CProgressUI
{
public:
    enum EStyle : int
    {
        // The bar alone.
        Style_Bar = 1,
        // The bar with the value written over it.
        Style_BarWithValue = 2,
    };
    struct SInParam
    {
        DWORD color = 0xFF3C7FD0;
        int style = Style_Bar;
    };
    static SInParam inParam_create() { return SInParam{}; }
    static ProgressUI_Custom* create_instance(DuiLib::CPaintManagerUI* pm, const SInParam& param);

    ProgressUI_Custom();
    explicit ProgressUI_Custom(const SInParam& param);
    LPCTSTR GetClass() const override;

    // The value in percent, kept within 0..100 (not a number: 0, logged); decimals is how many the
    // written value shows (0 to 6).
    bool SetValue(float value, int decimals);
    float value() const { return m_value; }

private:
    SInParam m_param;
    float m_value = 0;
};

#pragma once
// The other settings of the Advanced page: print parameter page 1, the combined settings pages (the
// second by access level), the RIP library settings (when the RIP library is enabled) and the
// white-ink settings, in one scrolling grid of three columns.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class CombineSetting_1_Control;
class CombineSetting_2_Control;
class GridLayoutUI;
class PrintParam_1_Control;
class StelvarRip_Control;
class WhiteInkSetting_Control;

class OtherInfo_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The owner calls Initialize next.
    explicit OtherInfo_Control(DuiLib::CPaintManagerUI* pm);
    ~OtherInfo_Control() override;

    // Builds the sub-pages and the grid once; always true (a sub-page that fails to set itself up
    // logs it and is shown as far as it got).
    bool Initialize();
    bool Initialize_Control();
    void Notify(DuiLib::TNotifyUI& msg) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    PrintParam_1_Control* printParamPage() const { return m_printParam; }
    CombineSetting_1_Control* combine1Page() const { return m_combine1; }
    CombineSetting_2_Control* combine2Page() const { return m_combine2; }
    StelvarRip_Control* ripPage() const { return m_rip; }
    WhiteInkSetting_Control* whiteInkPage() const { return m_whiteInk; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    PrintParam_1_Control* m_printParam = nullptr;
    CombineSetting_1_Control* m_combine1 = nullptr;
    CombineSetting_2_Control* m_combine2 = nullptr;
    StelvarRip_Control* m_rip = nullptr;
    WhiteInkSetting_Control* m_whiteInk = nullptr;
    GridLayoutUI* m_grid = nullptr;
};

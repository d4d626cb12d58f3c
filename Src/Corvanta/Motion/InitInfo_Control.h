#pragma once
// The initialisation information page: the X and Y axis parameter pages side by side, in one row of
// two equally wide columns.
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class GridLayoutUI;

class InitInfo_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Built at once (Initialize).
    explicit InitInfo_Control(DuiLib::CPaintManagerUI* pm);
    ~InitInfo_Control() override;

    // False ("failure"; the page empty and unregistered) when the pages cannot be made.
    bool Initialize();
    // The two pages, each initialised; one whose Initialize fails is kept and shows what it built.
    bool Initialize_Control();
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    std::vector<DuiLib::CControlUI*> m_pages;
    GridLayoutUI* m_grid = nullptr;
};

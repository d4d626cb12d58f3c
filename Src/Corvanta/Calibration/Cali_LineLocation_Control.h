#pragma once
// The line location page: a frame around one vertical alignment print page, which does all the work
// and handles its own events.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class Cali_Align_Vertical_Print_Control;
class GridLayoutUI;

class Cali_LineLocation_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Cali_LineLocation_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_LineLocation_Control() override;

    // Ignores every notification.
    void Notify(DuiLib::TNotifyUI& msg) override;

    Cali_Align_Vertical_Print_Control* printPage() const { return m_print_Control; }

private:
    Cali_Align_Vertical_Print_Control* m_print_Control = nullptr;
    GridLayoutUI* m_layout = nullptr;
};

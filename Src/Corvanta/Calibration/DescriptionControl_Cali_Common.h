#pragma once
// One description box beside a calibration page: a titled frame around a multi-line text and a
// picture, in the operator's language.
#include <memory>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class GroupBoxUI_Custom;
class SDescription_Cali_Common;

class DescriptionControl_Cali_Common : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit DescriptionControl_Cali_Common(DuiLib::CPaintManagerUI* pm);
    ~DescriptionControl_Cali_Common() override;

    void description_Set(const SDescription_Cali_Common& description);
    // A text without an entry for the language shows empty; a picture that cannot be measured keeps
    // the label's default size. Always true.
    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    std::unique_ptr<SDescription_Cali_Common> m_description;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    DuiLib::CLabelUI* m_label = nullptr;
    DuiLib::CLabelUI* m_picture = nullptr;
    GridLayoutUI* m_innerGrid = nullptr;
    GridLayoutUI* m_outerGrid = nullptr;
};

#pragma once
// The about page: the machine's and the software's information as name and value rows under a
// title, read once when the page is made. Read-only: it ignores every notification.
#include <functional>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "Info_About.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib

class About_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    using DisplaySource = std::function<bool(Info_About::SDisplayData&)>;

    // Builds the page (Initialize).
    explicit About_Control(DuiLib::CPaintManagerUI* pm);
    ~About_Control() override;

    // Reads the information, makes the labels and the layout, registers for notifications; true. A
    // second call changes nothing (the page is made once; an owner refreshes by making a new one).
    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    DuiLib::CLabelUI* Title_Get() const { return m_title; }
    const std::vector<std::pair<DuiLib::CLabelUI*, DuiLib::CLabelUI*>>& Labels_Get() const { return m_labels; }

    // Test hook: where the information comes from (null: the page procedure).
    static void DisplaySource_Test_Set(DisplaySource source);

private:
    DuiLib::CPaintManagerUI* m_pm;
    bool m_initialized = false;
    DuiLib::CLabelUI* m_title = nullptr;
    std::vector<std::pair<DuiLib::CLabelUI*, DuiLib::CLabelUI*>> m_labels;
    Info_About::SDisplayData m_display;
};

#pragma once
// One tile of the RIP file list: the file's preview picture (120 x 120) above its name. A press
// raises action 1 (and 2 for the right button, the menu), a double click 3, the wheel 4 with the
// event's wParam; the list owns the selection and the border colours.
#include <string>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ImageCenter_Control;

class JobViewItemUI : public DuiLib::CContainerUI,
                      public DuiLib::INotifyUI,
                      public ICustomNotifier,
                      public ISignal_RunAction_T<int, JobViewItemUI*, void*>
{
public:
    static constexpr int Action_Pressed = 1;
    static constexpr int Action_Menu = 2;
    static constexpr int Action_Open = 3;
    static constexpr int Action_Wheel = 4;
    static constexpr int Image_Size = 120;
    static constexpr int Caption_WidthMax = 120;
    static constexpr int Caption_Height = 31;
    static constexpr int Border_Size = 3;

    explicit JobViewItemUI(DuiLib::CPaintManagerUI* pm);
    ~JobViewItemUI() override;

    void DoEvent(DuiLib::TEventUI& event) override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Shows the file: its preview read again from the file, its name as caption and tool tip.
    bool ripFileFullPath(const std::wstring& path);
    const std::wstring& ripFileFullPath() const { return m_ripFileFullPath; }
    // The RIP file path followed by ".png".
    std::wstring previewImagePath() const { return m_ripFileFullPath + L".png"; }
    // Deletes the preview picture, queues the file for a new one and drops the cached picture.
    bool refresh_preview();

    bool selected() const { return m_selected; }
    void selected(bool selected) { m_selected = selected; }

    ImageCenter_Control* image() const { return m_image; }
    DuiLib::CLabelUI* caption() const { return m_caption; }

private:
    bool Initialize_Control();
    bool caption_fit();

    DuiLib::CPaintManagerUI* m_pm;
    std::wstring m_ripFileFullPath;
    bool m_selected = false;
    ImageCenter_Control* m_image = nullptr;
    DuiLib::CLabelUI* m_caption = nullptr;
};

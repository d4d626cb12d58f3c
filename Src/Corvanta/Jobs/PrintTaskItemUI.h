#pragma once
// One row of the print task list: a card for one job with its small preview, the RIP file's name, the
// colour count, the bits per pixel, the pass number (chosen here, stored and saved at once) and the
// status text, which follows the job's changes on the UI thread. A close button shows over an idle
// job while the mouse is on the row. Everything else the operator does on the row goes to the list
// as an EPrintTaskAction code (1 to 5). The list sets the selected flag and the border colour.
// A row made with a height of its list's rows builds its controls only when it first lies in the
// list's view (or Content_Ensure asks), so that a list of hundreds of jobs opens as fast as its
// visible rows; until then it keeps that height and its job, selection and border.
#include <boost/signals2/connection.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class JobSmallPreview_Control;
class PrintElement_Base;

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
} // namespace DuiLib

class PrintTaskItemUI : public DuiLib::CVerticalLayoutUI,
                        public DuiLib::INotifyUI,
                        public ISignal_RunAction_T<int, PrintTaskItemUI*, void*>,
                        public ICustomNotifier
{
public:
    // deferredHeight 0 builds the controls at once; a positive one is the height the row keeps until
    // it builds them.
    PrintTaskItemUI(DuiLib::CPaintManagerUI* pm, const std::shared_ptr<PrintElement_Base>& job, int deferredHeight = 0);
    ~PrintTaskItemUI() override;

    void DoEvent(DuiLib::TEventUI& event) override;
    // A row narrower than its details' preferred width narrows the values to what it leaves them.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Builds the controls of a deferred row (its status as the job has it now); true when built.
    bool Content_Ensure();
    bool Content_Built() const { return m_built; }
    bool Update_Status();
    bool jobElement_DataChanged();
    bool Update_UI_2_Data_PassNum();
    bool generate_preview();

    const std::shared_ptr<PrintElement_Base>& JobElement_get() const { return m_job; }
    bool selected() const { return m_selected; }
    void selected(bool value) { m_selected = value; }

    JobSmallPreview_Control* Preview_Get() const { return m_preview; }
    DuiLib::CLabelUI* FileName_Get() const { return m_fileName; }
    DuiLib::CButtonUI* CloseButton_Get() const { return m_close; }
    EditUI_Custom* ColorCount_Get() const { return m_colorCount; }
    EditUI_Custom* BitsPerPixel_Get() const { return m_bitsPerPixel; }
    ComboUI_Custom* PassNum_Get() const { return m_passNum; }
    EditUI_Custom* Status_Get() const { return m_status; }
    GridLayoutUI* Details_Get() const { return m_details; }

private:
    bool Initialize(const std::shared_ptr<PrintElement_Base>& job, int deferredHeight);
    bool Content_Build();
    // Whether the rectangle meets the view of the list that holds the row (no list: always).
    bool InView(const RECT& rc) const;
    bool JobElement_set(const std::shared_ptr<PrintElement_Base>& job);
    bool Initialize_Control();
    bool Initialize_ColorCount();
    bool Initialize_BitsPerPixel();
    bool Initialize_PassNum();
    bool Initialize_Status();
    bool Initialize_Layout();
    // The status box's width for its longest text, in its font, with its padding and border.
    int StatusWidth_Measure() const;
    // A read-only value edit with the row's text padding, left-aligned.
    EditUI_Custom* valueEdit_create(const std::wstring& text);
    // Shows the close button when wanted and the job is idle; changes it only when it differs.
    void CloseButton_Show(bool wanted);

    std::shared_ptr<PrintElement_Base> m_job;
    bool m_selected = false;
    bool m_built = false;
    JobSmallPreview_Control* m_preview = nullptr;
    DuiLib::CLabelUI* m_fileName = nullptr;
    DuiLib::CButtonUI* m_close = nullptr;
    GridLayoutUI* m_nameRow = nullptr;
    DuiLib::CLabelUI* m_colorCountLabel = nullptr;
    EditUI_Custom* m_colorCount = nullptr;
    DuiLib::CLabelUI* m_bitsPerPixelLabel = nullptr;
    EditUI_Custom* m_bitsPerPixel = nullptr;
    DuiLib::CLabelUI* m_passNumLabel = nullptr;
    ComboUI_Custom* m_passNum = nullptr;
    DuiLib::CLabelUI* m_statusLabel = nullptr;
    EditUI_Custom* m_status = nullptr;
    RECT m_textPadding{20, 0, 0, 0};
    std::vector<std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*>> m_pairs;
    // The values' own widths, which a narrow row shortens and a wide one gives back.
    std::vector<int> m_valueWidths;
    int m_statusWidth = 0;
    GridLayoutUI* m_details = nullptr;
    DuiLib::CPaintManagerUI* m_pm;
    // Ends with the row; its slot holds only a copy of the row's lifetime token and posts to the UI
    // thread, so a job reporting from the queue's thread after the row is gone reaches nothing.
    boost::signals2::scoped_connection m_connection;
};

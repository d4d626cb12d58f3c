#pragma once
// The estimate tab of the ink estimate dialog: one row per colour of the job's RIP file (name, share
// bar, millilitres for one copy), the summary (ink per copy, copies, total ink, price per litre,
// cost), the progress of the estimator's run and its start and cancel buttons.
//
// The estimator reports on the bus from its own thread: the page's bus callback only packs the
// message into window message 2029 (wParam byte 0 = 2, bytes 1-4 the id, bytes 5-6 the payload
// length; lParam the payload of at most 8 bytes from its lowest byte on) and posts it to the page's
// paint window, where the page takes it as a message filter. A run outlives its page: the page that
// exists when the run's end arrives reads the results.
#include <cstdint>
#include <string>
#include <vector>

#include "EBrannochId.h"
#include "EColorCode.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
} // namespace DuiLib
class EditUI_Custom;
class GridLayoutUI;
class InkColor_Percent_Control;
class ProgressUI_Custom;

class InkQuantity_Calculate_Control : public DuiLib::CContainerUI,
                                      public DuiLib::INotifyUI,
                                      public DuiLib::IMessageFilterUI,
                                      public ICustomNotifier
{
public:
    // The page's own window message for bus messages (WM_USER + 1005).
    static constexpr UINT WM_USER_BRANNOCH_INK = 2029;
    // wParam byte 0 of a message packed inline.
    static constexpr uint8_t Kind_Post_1 = 2;
    static constexpr unsigned int Payload_Max = 8;

    struct SColorItem
    {
        EColorCode colorCode = EColorCode::None;
        DuiLib::CLabelUI* label = nullptr;
        EditUI_Custom* edit = nullptr;
        InkColor_Percent_Control* bar = nullptr;
    };

    explicit InkQuantity_Calculate_Control(DuiLib::CPaintManagerUI* pm);
    ~InkQuantity_Calculate_Control() override;

    // Set by the owner before Initialize.
    void InParam_Set(const std::wstring& ripFilePath, int copies);

    // Rows, layout, the bus callback and the notifier (which brings the paint window's messages to
    // MessageHandler); false ("failure") when a step fails, a RIP file no reader takes among them
    // (the page then stays empty).
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_ItemParam_Color();
    bool Initialize_Layout();
    // Off the notifier and the bus; run by the destructor.
    bool UnInitialize();

    // "killfocus" of the copies or price edit -> the summary; clicks of start and cancel.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Message 2029 -> On_UserMessage, marked handled; every other message passes.
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    // Starts a run of the file unless one runs (then nothing happens); false ("failure") when the
    // estimator refuses.
    bool m_button_Update_Click();
    // Asks the run to end; false ("failure") when the estimator refuses.
    bool m_button_Cancel_Click();

    // The bus callback (context: the page), on the posting thread.
    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);
    // Send-kind messages are ignored; a payload over 8 bytes is refused ("failure"); the rest posted.
    bool BrannochProc_Internal(EBrannochId id, const unsigned char* data, unsigned int length);
    bool Process_Brannoch_post_1(EBrannochId id, const unsigned char* data, unsigned int length);
    // On the UI thread: a message of kind 2 to On_Brannoch_post_1, others ignored.
    bool On_UserMessage(WPARAM wParam, LPARAM lParam);
    // Id 3 the end of the run, id 5 its progress; other ids ignored.
    bool On_Brannoch_post_1(WPARAM wParam, LPARAM lParam);
    // A 4-byte float to the progress bar; another length fails.
    bool On_Progress_Value(const unsigned char* data, unsigned int length);
    // The results into the rows and the summary; an unreadable result stops there ("failure").
    bool On_Progress_End();
    // Total ink = per copy x copies (4 decimals), cost = price x total / 1000 (2 decimals).
    bool Summary_Update();

    const std::vector<SColorItem>& ColorItems_Get() const { return m_colorItems; }
    EditUI_Custom* PerCopy_Get() const { return m_edit_perCopy; }
    EditUI_Custom* Copies_Get() const { return m_edit_copies; }
    EditUI_Custom* Total_Get() const { return m_edit_total; }
    EditUI_Custom* Price_Get() const { return m_edit_price; }
    EditUI_Custom* Cost_Get() const { return m_edit_cost; }
    ProgressUI_Custom* Progress_Get() const { return m_progress; }
    DuiLib::CButtonUI* Start_Get() const;
    DuiLib::CButtonUI* Cancel_Get() const;

private:
    bool Initialize_Control_Summary();
    void Controls_Clear();

    DuiLib::CPaintManagerUI* m_pm;
    std::wstring m_ripFilePath;
    int m_copies = 1;
    // Read once at Initialize on the UI thread, before the callback is registered.
    HWND m_paintWindow = nullptr;
    bool m_callbackAdded = false;

    std::vector<SColorItem> m_colorItems;
    DuiLib::CLabelUI* m_label_perCopy = nullptr;
    EditUI_Custom* m_edit_perCopy = nullptr;
    DuiLib::CLabelUI* m_label_copies = nullptr;
    EditUI_Custom* m_edit_copies = nullptr;
    DuiLib::CLabelUI* m_label_total = nullptr;
    EditUI_Custom* m_edit_total = nullptr;
    DuiLib::CLabelUI* m_label_price = nullptr;
    EditUI_Custom* m_edit_price = nullptr;
    DuiLib::CLabelUI* m_label_cost = nullptr;
    EditUI_Custom* m_edit_cost = nullptr;
    DuiLib::CLabelUI* m_label_progress = nullptr;
    ProgressUI_Custom* m_progress = nullptr;
    DuiLib::CButtonUI* m_button_Update = nullptr;
    DuiLib::CButtonUI* m_button_Cancel = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
    GridLayoutUI* m_colorGrid = nullptr;
    GridLayoutUI* m_summaryGrid = nullptr;
    GridLayoutUI* m_progressGrid = nullptr;
};

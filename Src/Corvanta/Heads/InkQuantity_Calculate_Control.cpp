/*
 * Builds a page from the colours of a RIP file, starts or aborts the estimator on that file and
 * turns the dot counts it leaves into millilitres, shares and cost. Initialize creates the
 * controls, lays them out and only then registers for bus messages and notifications. Bus messages
 * arrive on the posting thread in BrannochProc, are packed by value into a window message and
 * unpacked in On_Brannoch_post_1, so the controls are touched on the UI thread alone. The end
 * message makes On_Progress_End fetch the results, fill the per-copy edit and let Summary_Update
 * derive total and cost from the edits.
 */
#include "InkQuantity_Calculate_Control.h"

#include <cstring>

#include "ButtonUI_Custom.h"
#include "CAutoRipParserPlug.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CRipParserPlug_Base.h"
#include "CSerialize_ColorDensity.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "InkColor_Percent_Control.h"
#include "ProgressUI_Custom.h"
#include "RFIQ_Helper.h"
#include "UIControls.h"

namespace
{
constexpr int InkCalc_BarWidth = 100;
constexpr int InkCalc_ProgressDecimals = 2;
// The cost reads "Total Cost": 84 is the cost text, 85 the word for a custom setting.
constexpr int InkCalc_CostText = 84;

// Millilitres of a run's counts: each count times its dot size in single precision, the products
// added in this order in single precision, the picolitres divided by 1e9 in double.
double inkCalc_Volume_ml(const CalculateInkQuantity_Sub::SInkQuantity& q, const SInkDotSize& d)
{
    // Each count goes with the size one index lower, q0 wrapping round to d3; swapping a pair
    // changes every volume shown. One millilitre is 1e9 picolitres, so 2,000,000 dots in q3 with
    // d2 = 10 give 20,000,000 pl, or 0.02 ml.
    const float q0d3 = static_cast<float>(q.q0) * d.d3;
    const float q3d2 = static_cast<float>(q.q3) * d.d2;
    const float q2d1 = static_cast<float>(q.q2) * d.d1;
    const float q1d0 = static_cast<float>(q.q1) * d.d0;
    const float picolitres = ((q0d3 + q3d2) + q2d1) + q1d0;
    return static_cast<double>(picolitres) / 1e9;
}

// The label gets its fixed size from its text here, before Initialize_Layout asks the grids for
// their preferred sizes.
DuiLib::CLabelUI* inkCalc_Label(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text, true);
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}
} // namespace

InkQuantity_Calculate_Control::InkQuantity_Calculate_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

// The bus callback holds this page as its raw context pointer, so the registration must be gone
// before the object is.
InkQuantity_Calculate_Control::~InkQuantity_Calculate_Control()
{
    UnInitialize();
}

// Only stores the values. Initialize opens the path and shows the copies, so a later call leaves
// the rows and the copies edit as they are, while the next click on start would use the new path.
void InkQuantity_Calculate_Control::InParam_Set(const std::wstring& ripFilePath, int copies)
{
    m_ripFilePath = ripFilePath;
    m_copies = copies;
}

DuiLib::CButtonUI* InkQuantity_Calculate_Control::Start_Get() const
{
    return m_button_Update;
}

DuiLib::CButtonUI* InkQuantity_Calculate_Control::Cancel_Get() const
{
    return m_button_Cancel;
}

// Drops the pointers without deleting a control. Null members are what Summary_Update and
// On_Progress_Value test for when Initialize did not get as far as creating the controls.
void InkQuantity_Calculate_Control::Controls_Clear()
{
    m_colorItems.clear();
    m_label_perCopy = m_label_copies = m_label_total = m_label_price = m_label_cost = m_label_progress = nullptr;
    m_edit_perCopy = m_edit_copies = m_edit_total = m_edit_price = m_edit_cost = nullptr;
    m_progress = nullptr;
    m_button_Update = m_button_Cancel = nullptr;
    m_mainGrid = m_colorGrid = m_summaryGrid = m_progressGrid = nullptr;
}

bool InkQuantity_Calculate_Control::Initialize()
{
    KLOG_SCOPE();
    Controls_Clear();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the estimate page's controls";
        return false;
    }
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the estimate page's layout";
        return false;
    }
    // Taken before Callback_Add because the callback may run on another thread as soon as it is
    // registered, and it posts to this handle.
    m_paintWindow = m_pm ? m_pm->GetPaintWindow() : nullptr;
    if (!CM_Helper::Callback_Add(this, &InkQuantity_Calculate_Control::BrannochProc))
    {
        KLOG(Error) << "failure: the bus callback";
        return false;
    }
    // Set before Notifier_Add, so that if the notifier fails, UnInitialize still knows there is a
    // callback to take off the bus.
    m_callbackAdded = true;
    // The registration also makes the page a message filter of its paint window (message 2029).
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: the notifier";
        return false;
    }
    return true;
}

// May run more than once: the flag lets a second call, such as the destructor's after an explicit
// one, end with true before it reaches the bus.
bool InkQuantity_Calculate_Control::UnInitialize()
{
    KLOG_SCOPE();
    Notifier_Remove();
    if (!m_callbackAdded)
        return true;
    // Cleared before the removal is tried, so a failed removal is reported once and not repeated
    // by the destructor.
    m_callbackAdded = false;
    // Once this returns the callback runs on no thread, so nothing is posted for this page any more.
    if (!CM_Helper::Callback_Remove(this, &InkQuantity_Calculate_Control::BrannochProc))
    {
        KLOG(Error) << "failure: the bus callback was not registered";
        return false;
    }
    return true;
}

// The colour rows come first: if the RIP file cannot be opened, the summary controls are not
// created either and their members stay null.
bool InkQuantity_Calculate_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Initialize_Control_ItemParam_Color())
    {
        KLOG(Error) << "failure: the colour rows";
        return false;
    }
    return Initialize_Control_Summary();
}

bool InkQuantity_Calculate_Control::Initialize_Control_ItemParam_Color()
{
    KLOG_SCOPE();
    // Closed again when the step ends.
    CAutoRipParserPlug reader;
    if (!reader.Open(m_ripFilePath))
    {
        KLOG(Error) << "failure: no raster reader opens the RIP file";
        return false;
    }
    // One row per colour in the order the reader lists them; On_Progress_End later uses the stored
    // code to ask for that colour's result.
    for (const EColorCode code : reader.ParserPlug().ColorCode_list())
    {
        SColorItem item;
        item.colorCode = code;
        item.label = inkCalc_Label(m_pm, EnumHelper::Enum2WString_Eng(code) + L"(ml)");
        item.edit = EditUI_Custom::create_instance(m_pm);
        item.bar = new InkColor_Percent_Control(m_pm, code);
        // A bar that fails to initialize is logged but keeps its row, so the colour's millilitres
        // can still be shown.
        if (!item.bar->Initialize())
            KLOG(Error) << "failure: the share bar of colour " << static_cast<int>(code);
        item.bar->SetFixedWidth(InkCalc_BarWidth);
        m_colorItems.push_back(item);
    }
    return true;
}

bool InkQuantity_Calculate_Control::Initialize_Control_Summary()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_label_perCopy = inkCalc_Label(m_pm, texts.StringConnect({23, 214}) + L"(ml)");
    m_edit_perCopy = EditUI_Custom::create_instance(m_pm);
    EditUI_Custom::float_2_EditUI(0.0f, m_edit_perCopy, 2);
    m_label_copies = inkCalc_Label(m_pm, texts.StringResource(343));
    m_edit_copies = EditUI_Custom::create_instance(m_pm);
    EditUI_Custom::int32_2_EditUI(m_copies, m_edit_copies);
    m_label_total = inkCalc_Label(m_pm, texts.StringConnect({454, 214}) + L"(ml)");
    m_edit_total = EditUI_Custom::create_instance(m_pm);
    EditUI_Custom::float_2_EditUI(0.0f, m_edit_total, 2);
    m_label_price = inkCalc_Label(m_pm, texts.StringResource(476) + L"(\u00a5/L)");
    m_edit_price = EditUI_Custom::create_instance(m_pm);
    // The price starts at 0 and comes only from what is typed, so the cost stays 0.00 until a
    // price is entered and its edit loses the focus.
    EditUI_Custom::float_2_EditUI(0.0f, m_edit_price, 2);
    m_label_cost = inkCalc_Label(m_pm, texts.StringConnect({454, InkCalc_CostText}) + L"(\u00a5)");
    m_edit_cost = EditUI_Custom::create_instance(m_pm);
    EditUI_Custom::float_2_EditUI(0.0f, m_edit_cost, 2);
    m_label_progress = inkCalc_Label(m_pm, texts.StringResource(353));
    m_progress = ProgressUI_Custom::create_instance(m_pm, ProgressUI_Custom::inParam_create());
    m_button_Update = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(480));
    m_button_Cancel = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(52));
    return true;
}

// Sizes are fixed from the inside out: the colour, summary and progress grids first, then the main
// grid from its content, and last the page itself with the main grid's size. A control added after
// its grid was measured would not be counted in that size.
bool InkQuantity_Calculate_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_colorGrid = new GridLayoutUI(3);
    m_colorGrid->Spacing(4, 4);
    for (const SColorItem& item : m_colorItems)
    {
        m_colorGrid->AddData(item.label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
        m_colorGrid->AddData(item.bar, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill);
        m_colorGrid->AddData(item.edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    }
    DUI_Helper::set_fixed_size(m_colorGrid, m_colorGrid->PreferredContainerSize());

    m_summaryGrid = new GridLayoutUI(2);
    m_summaryGrid->Spacing(4, 4);
    const std::pair<DuiLib::CLabelUI*, EditUI_Custom*> rows[] = {
        {m_label_perCopy, m_edit_perCopy}, {m_label_copies, m_edit_copies}, {m_label_total, m_edit_total},
        {m_label_price, m_edit_price},     {m_label_cost, m_edit_cost},
    };
    for (const auto& [label, edit] : rows)
    {
        m_summaryGrid->AddData(label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
        m_summaryGrid->AddData(edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    }
    DUI_Helper::set_fixed_size(m_summaryGrid, m_summaryGrid->PreferredContainerSize());

    m_progressGrid = new GridLayoutUI(2);
    m_progressGrid->Spacing(4, 4);
    m_progressGrid->AddData(m_label_progress, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    m_progressGrid->AddData(m_progress, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_progressGrid->AddData(m_button_Update, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    m_progressGrid->AddData(m_button_Cancel, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    DUI_Helper::set_fixed_size(m_progressGrid, m_progressGrid->PreferredContainerSize());

    m_mainGrid = new GridLayoutUI(2);
    m_mainGrid->Spacing(8, 8);
    m_mainGrid->Margins(8, 8, 8, 8);
    m_mainGrid->AddData(m_colorGrid, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top);
    m_mainGrid->AddData(m_summaryGrid, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top);
    m_mainGrid->AddData(m_progressGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false, 2, 1);
    const SIZE size = m_mainGrid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_mainGrid, size);
    DUI_Helper::set_fixed_size(this, size);
    Add(m_mainGrid);
    return true;
}

void InkQuantity_Calculate_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // The edit and button members are null until Initialize has created them, so a null sender
    // would otherwise match one of them.
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        // Only copies and price trigger a recalculation. The per-copy edit is read by
        // Summary_Update too, but a value typed there counts only from the next recalculation on.
        if (msg.pSender == m_edit_copies || msg.pSender == m_edit_price)
            Summary_Update();
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_button_Cancel)
            m_button_Cancel_Click();
        else if (msg.pSender == m_button_Update)
            m_button_Update_Click();
    }
}

LRESULT InkQuantity_Calculate_Control::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (uMsg != WM_USER_BRANNOCH_INK)
        return 0;
    // The result is dropped on purpose of the flow: a message with this number belongs to the page
    // and is marked handled even when processing it failed, which On_UserMessage has logged by
    // then.
    On_UserMessage(wParam, lParam);
    bHandled = true;
    return 0;
}

bool InkQuantity_Calculate_Control::m_button_Update_Click()
{
    KLOG_SCOPE();
    // A click during a run is no failure and leaves that run alone. The question goes to the
    // estimator, not the page, so a run started from an earlier page also counts.
    if (RFIQ_Helper::S1_CalInk_IsRunning())
        return true;
    if (!RFIQ_Helper::S1_CalInk_Start(m_ripFilePath))
    {
        KLOG(Error) << "failure: the estimator did not start";
        return false;
    }
    return true;
}

// Changes nothing on the page itself; progress and results move only when bus messages arrive.
bool InkQuantity_Calculate_Control::m_button_Cancel_Click()
{
    KLOG_SCOPE();
    if (!RFIQ_Helper::S1_CalInk_Abort())
    {
        KLOG(Error) << "failure: the estimator refused the abort";
        return false;
    }
    return true;
}

// Static, so it can be registered as a plain function; the context carries the page. Without a
// context there is nobody to deliver to, which counts as done.
bool InkQuantity_Calculate_Control::BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (!context)
        return true;
    return static_cast<InkQuantity_Calculate_Control*>(context)->BrannochProc_Internal(id, data, length);
}

bool InkQuantity_Calculate_Control::BrannochProc_Internal(EBrannochId id, const unsigned char* data, unsigned int length)
{
    KLOG_SCOPE();
    if (CM_Helper::is_message_send(id))
        return true;
    if (length > Payload_Max)
    {
        KLOG(Error) << "failure: bus message " << static_cast<int32_t>(id) << " carries " << length << " bytes, more than "
                    << Payload_Max;
        return false;
    }
    return Process_Brannoch_post_1(id, data, length);
}

// Packs id, length and payload into the two message parameters, which needs them to be 64 bits
// wide. Id 5 with the four bytes of the float 50.0 (0x42480000) gives wParam 0x40000000502 and
// lParam 0x42480000. As everything travels by value, no buffer has to be freed if the message is
// never taken.
bool InkQuantity_Calculate_Control::Process_Brannoch_post_1(EBrannochId id, const unsigned char* data, unsigned int length)
{
    KLOG_SCOPE();
    // Checked here as well because the method is public: a ninth byte would be shifted by 64 bits,
    // which is undefined for a 64-bit value.
    if (length > Payload_Max)
    {
        KLOG(Error) << "failure: " << length << " bytes do not fit the window message";
        return false;
    }
    // Only the window handle read at Initialize is touched here: this runs on the posting thread.
    const uint64_t wParam = static_cast<uint64_t>(Kind_Post_1) | (static_cast<uint64_t>(static_cast<uint32_t>(id)) << 8) |
                            (static_cast<uint64_t>(length & 0xFFFFu) << 40);
    // Null data with a length above 0 leaves this at 0, and the receiver then sees that many zero
    // bytes.
    uint64_t packed = 0;
    for (unsigned int i = 0; data && i < length; ++i)
        packed |= static_cast<uint64_t>(data[i]) << (8 * i);
    // Posted, not sent: removing the callback waits until it runs on no thread, so a callback that
    // itself waited for the UI thread could block both.
    if (!PostMessageW(m_paintWindow, WM_USER_BRANNOCH_INK, static_cast<WPARAM>(wParam), static_cast<LPARAM>(packed)))
    {
        KLOG(Error) << "failure: bus message " << static_cast<int32_t>(id) << " not posted to the page's window";
        return false;
    }
    return true;
}

bool InkQuantity_Calculate_Control::On_UserMessage(WPARAM wParam, LPARAM lParam)
{
    KLOG_SCOPE();
    // Another kind in the lowest byte is skipped as a success, before id and length are read from
    // the remaining bits.
    if (static_cast<uint8_t>(static_cast<uint64_t>(wParam) & 0xFFu) != Kind_Post_1)
        return true;
    if (!On_Brannoch_post_1(wParam, lParam))
    {
        KLOG(Error) << "failure: bus message " << static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(wParam) >> 8));
        return false;
    }
    return true;
}

bool InkQuantity_Calculate_Control::On_Brannoch_post_1(WPARAM wParam, LPARAM lParam)
{
    KLOG_SCOPE();
    const uint64_t bits = static_cast<uint64_t>(wParam);
    // The shift drops the kind byte and the cut to 32 bits drops the length above it, which leaves
    // the id, negative values included.
    const auto id = static_cast<EBrannochId>(static_cast<int32_t>(static_cast<uint32_t>(bits >> 8)));
    const unsigned int length = static_cast<unsigned int>((bits >> 40) & 0xFFFFu);
    unsigned char payload[Payload_Max] = {};
    const uint64_t packed = static_cast<uint64_t>(lParam);
    // The length field can hold up to 65535, so the loop also stops at the end of the buffer;
    // bytes beyond the length stay 0.
    for (unsigned int i = 0; i < length && i < Payload_Max; ++i)
        payload[i] = static_cast<unsigned char>(packed >> (8 * i));
    switch (id)
    {
    case EBrannochId::InkQuantity_End:
        if (!On_Progress_End())
        {
            KLOG(Error) << "failure: the end of the ink quantity run";
            return false;
        }
        return true;
    case EBrannochId::Progress_Value:
        if (!On_Progress_Value(payload, length))
        {
            KLOG(Error) << "failure: the progress of the ink quantity run";
            return false;
        }
        return true;
    default: return true;
    }
}

bool InkQuantity_Calculate_Control::On_Progress_Value(const unsigned char* data, unsigned int length)
{
    KLOG_SCOPE();
    float value = 0.0f;
    if (length != sizeof(value) || !data)
    {
        KLOG(Error) << "failure: a progress value of " << length << " bytes";
        return false;
    }
    // Copied bytewise because the buffer is a plain byte array with no promised float alignment.
    std::memcpy(&value, data, sizeof(value));
    if (!m_progress || !m_progress->SetValue(value, InkCalc_ProgressDecimals))
    {
        KLOG(Error) << "failure: the progress bar";
        return false;
    }
    return true;
}

bool InkQuantity_Calculate_Control::On_Progress_End()
{
    KLOG_SCOPE();
    // The estimator delivers counts only; the dot sizes are those stored when the end arrives, not
    // when the run began. A size changed later shows up in the volumes with the next end message.
    const SInkDotSize dotSize = GC_Helper::ColorDensityParam().inkDotSize();
    CalculateInkQuantity_Sub::SInkQuantity all;
    if (!RFIQ_Helper::S1_Result_InkQuantity_all(all))
    {
        KLOG(Error) << "failure: no result for the whole file";
        return false;
    }
    // The whole file comes first because every colour's share below is divided by this volume.
    const double volumeAll = inkCalc_Volume_ml(all, dotSize);
    EditUI_Custom::float_2_EditUI(static_cast<float>(volumeAll), m_edit_perCopy, 4);
    // Must follow the per-copy edit, since the summary reads the amount back from that edit.
    Summary_Update();
    for (SColorItem& item : m_colorItems)
    {
        CalculateInkQuantity_Sub::SInkQuantity quantity;
        // A missing colour ends the loop: the summary and the rows before it already show the new
        // run, the rows from here on keep their former values.
        if (!RFIQ_Helper::S1_Result_InkQuantity_color(item.colorCode, quantity))
        {
            KLOG(Error) << "failure: no result for colour " << static_cast<int>(item.colorCode);
            return false;
        }
        const double volume = inkCalc_Volume_ml(quantity, dotSize);
        EditUI_Custom::float_2_EditUI(static_cast<float>(volume), item.edit, 5);
        // A file without ink (or dot sizes of 0) has no shares: every bar stays empty.
        const double percent = volumeAll != 0.0 ? volume * 100.0 / volumeAll : 0.0;
        // Taken from the unrounded volumes, not from the edits: 0.5 ml of 2 ml gives 25.
        item.bar->Percent_Set(static_cast<float>(percent));
        // Percent_Set only stores the number, so the bar has to be told to redraw.
        item.bar->NeedUpdate();
    }
    return true;
}

// Recomputes total and cost from the per-copy, copies and price edits, overwriting whatever was
// typed into the two result edits. The first null edit makes it fail before anything is written.
bool InkQuantity_Calculate_Control::Summary_Update()
{
    KLOG_SCOPE();
    if (!m_edit_copies || !m_edit_perCopy || !m_edit_total || !m_edit_price || !m_edit_cost)
    {
        KLOG(Error) << "failure: the summary has no edits";
        return false;
    }
    const int copies = EditUI_Custom::EditUI_2_int32(m_edit_copies);
    const float perCopy = EditUI_Custom::EditUI_2_float(m_edit_perCopy, 0.0f);
    const float total = perCopy * static_cast<float>(copies);
    EditUI_Custom::float_2_EditUI(total, m_edit_total, 4);
    const float price = EditUI_Custom::EditUI_2_float(m_edit_price, 0.0f);
    // The total is in millilitres and the price per litre, hence the division by 1000: 2.5 ml for
    // 400 copies is 1000 ml, which at a price of 80 costs 80.00. The computed total is used, not
    // its shown text.
    EditUI_Custom::float_2_EditUI(price * total / 1000.0f, m_edit_cost, 2);
    return true;
}

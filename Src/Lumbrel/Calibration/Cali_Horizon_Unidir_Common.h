#pragma once
// What the unidirectional pages per unit and per head share: the operator's yes to a question, the
// copy of the other direction's values under the current key, and the horizontal pattern queued for
// the ticked units.
#include <QCheckBox>
#include <QPushButton>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ApplyPrintButtonControl.h"
#include "StaticHelper_QT.h"

class QWidget;
struct SCaliInfo_Horizon_Key;
struct SUnidir_CaliInfo;
enum class ECaliHorizonSubType : int32_t;

namespace Cali_Horizon_Unidir_Common
{
// A warning box (empty title, Yes and No, no default); true only for Yes.
bool Confirm(QWidget* page, const std::wstring& text);
// The Reset question: the earlier text 356 and "?".
std::wstring ResetQuestion();
// After the operator's yes (the question names the other direction: earlier text 363 for a
// left-to-right page, 227 for a right-to-left one), the key's values of the other direction per unit
// (2 for a left-to-right page, 1 for a right-to-left one) copied into the page's sub-type, then
// reload. No key: the failure box.
void CopyFromOtherDirection(QWidget* page, bool (*key_get)(SCaliInfo_Horizon_Key&), bool leftToRight, int destination,
                            const std::function<bool()>& reload);
// The ticked units kept for the pattern and the horizontal pattern queued; none ticked: the text for
// the operator and false.
bool Pattern_Print(QWidget* page, const std::vector<int32_t>& unitIds, const std::wstring& noneText);
// An error of the page's set-up, in the log.
void Failure_Log(const char* what);
// Whether a page of the two given directions can show the sub-type; another one is logged.
bool SubType_Check(ECaliHorizonSubType type, ECaliHorizonSubType leftToRight, ECaliHorizonSubType rightToLeft);
// The page's display data read, then its controls built (build); no data: logged, nothing built.
template <class DisplayData>
bool Controls_Build(bool (*displayData_get)(ECaliHorizonSubType, DisplayData&), ECaliHorizonSubType type,
                    DisplayData& data, const std::function<void()>& build);
// The current calibration key; false (logged) when there is none.
bool Key_get(bool (*key_get)(SCaliInfo_Horizon_Key&), SCaliInfo_Horizon_Key& key);
// The stored value of the page's direction.
int DirectionValue(const SUnidir_CaliInfo& value, bool leftToRight);

// The bar both pages carry: Select all, Reset, Copy from the other direction and Apply/Print, each
// wired to the page's slot of the same name.
// The page's own buttons (ownButtons) are made after Copy and before Apply/Print, so that the tab
// order follows the bar.
template <class Page, class DisplayData>
void Buttons_Create(Page* page, const DisplayData& data, QCheckBox*& selectAll, QPushButton*& reset, QPushButton*& copy,
                    ApplyPrintButtonControl*& applyPrint, const std::function<void()>& ownButtons = {})
{
    selectAll = StaticHelper_QT::CheckBox_Create(data.selectAllText, page);
    selectAll->setChecked(true);
    reset = StaticHelper_QT::button_create(data.resetButtonText, page);
    copy = StaticHelper_QT::button_create(data.copyQuestion, page);
    if (ownButtons)
        ownButtons();
    applyPrint = new ApplyPrintButtonControl(page);
    applyPrint->Initialize(true, true, false);
    QObject::connect(selectAll, &QCheckBox::stateChanged, page, &Page::m_selectAll_CheckBox_stateChanged);
    QObject::connect(reset, &QPushButton::clicked, page, &Page::m_button_Reset_clicked);
    QObject::connect(copy, &QPushButton::clicked, page, &Page::m_button_CopyFromOtherDirection_clicked);
    QObject::connect(applyPrint, &ApplyPrintButtonControl::clicked_Apply, page,
                     &Page::m_applyPrintButtonControl_clicked_Apply);
    QObject::connect(applyPrint, &ApplyPrintButtonControl::clicked_Print, page,
                     &Page::m_applyPrintButtonControl_clicked_Print);
}

template <class DisplayData>
bool Controls_Build(bool (*displayData_get)(ECaliHorizonSubType, DisplayData&), ECaliHorizonSubType type,
                    DisplayData& data, const std::function<void()>& build)
{
    if (!displayData_get(type, data))
    {
        Failure_Log("display data");
        return false;
    }
    build();
    return true;
}
} // namespace Cali_Horizon_Unidir_Common

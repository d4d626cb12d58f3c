#pragma once
// What the unidirectional pages per unit and per head share: the operator's yes to a question, the
// copy of the other direction's values under the current key, and the horizontal pattern queued for
// the ticked units.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;
struct SCaliInfo_Horizon_Key;

namespace Cali_Horizon_Unidir_Common
{
// A warning box (empty title, Yes and No, no default); true only for Yes.
bool Confirm(QWidget* page, const std::wstring& text);
// The Reset question: the earlier text 356 and "?".
std::wstring ResetQuestion();
// After the operator's yes (the question names the other direction: earlier text 363 for a
// left-to-right page, 227 for a right-to-left one), the key's values of the source sub-type copied
// into the page's sub-type, then reload. No key: the failure box.
void CopyFromOtherDirection(QWidget* page, bool (*key_get)(SCaliInfo_Horizon_Key&), bool leftToRight, int source,
                            int destination, const std::function<bool()>& reload);
// The ticked units kept for the pattern and the horizontal pattern queued; none ticked: the text for
// the operator and false.
bool Pattern_Print(QWidget* page, const std::vector<int32_t>& unitIds, const std::wstring& noneText);
} // namespace Cali_Horizon_Unidir_Common

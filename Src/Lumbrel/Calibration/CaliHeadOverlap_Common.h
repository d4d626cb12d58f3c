#pragma once
// What the two head-overlap pages share: the overlap check before either pattern is printed, and the
// reveal of their hidden panel.
#include <cstdint>
#include <initializer_list>

class QDoubleSpinBox;
class QGridLayout;
class QKeyEvent;
class QWidget;
enum class EPrintType : int32_t;

namespace CaliHeadOverlap_Common
{
// Whether the pattern colour group's overlaps can be printed; when they cannot, the row-position
// warning is posted for the operator.
bool Overlaps_Printable();
// The reveal rule of the pages (PageRules) with the hidden panel.
void RevealChord(const QKeyEvent* event, QWidget* page, QWidget* hidden);
// The overlap check, then the pattern queued; false (logged) when either fails.
bool Pattern_Print(EPrintType pattern);
// The grid of a parameter panel: no margins, tight spacing.
QGridLayout* PanelGrid(QWidget* panel);
// A length in millimetres, centred.
QDoubleSpinBox* Length_Create(QWidget* panel);
// The page's parts stacked in one column, the last one (its buttons) to the right.
void Page_Stack(QWidget* page, std::initializer_list<QWidget*> parts, QWidget* buttons);
} // namespace CaliHeadOverlap_Common

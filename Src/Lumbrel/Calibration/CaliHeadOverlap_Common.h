#pragma once
// What the two head-overlap pages share: the overlap check before either pattern is printed, and the
// keyboard chord of the calibration pages.
#include <cstdint>
#include <initializer_list>

class QDoubleSpinBox;
class QGridLayout;
class QKeyEvent;
class QWidget;
enum class EPrintType : int32_t;

namespace CaliHeadOverlap_Common
{
// The letter that, with Shift, Control and Alt held, reveals a page's hidden parts.
constexpr int RevealKey = 0x48; // Qt::Key_H

// Whether the pattern colour group's overlaps can be printed; when they cannot, the row-position
// warning is posted for the operator.
bool Overlaps_Printable();
// With Shift, Control and Alt held: the reveal key shows the hidden panel, any other key gives the
// page the keyboard focus. Nothing without the chord.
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

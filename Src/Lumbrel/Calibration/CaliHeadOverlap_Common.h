#pragma once
// What the two head-overlap pages share: the overlap check before either pattern is printed, and the
// keyboard chord of the calibration pages.
class QKeyEvent;
class QWidget;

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
} // namespace CaliHeadOverlap_Common

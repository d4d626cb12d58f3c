#pragma once
// A pair of pattern widths of which the second may not exceed the first (a line and its
// intersection): a refused value turns the box just changed red; an accepted pair turns both white.
class QDoubleSpinBox;

namespace CaliWidthPair
{
void Mark(QDoubleSpinBox* changed, QDoubleSpinBox* width, QDoubleSpinBox* intersection, bool accepted);
} // namespace CaliWidthPair

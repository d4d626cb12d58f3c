#pragma once
// The head overlap pages' tests, on the calibration pages' machine with a pattern colour group of
// their own, written before a page is built:
// - colours K (index 0: head 0 unit 1, head 1 units 2 and 3, head 2 unit 4), C (1: unit 5), M (2:
//   unit 6, a discarded colour), Y (3: head 0 unit 7, head 1 unit 8);
// - stored overlaps: K seams 24 and 7, Y seam 1;
// - abandon counts: K tail 2 / head 3 at seam 0, tail 4 / head 1 at seam 1, Y tail 1 / head 6;
// - ink shares: K seam 0 60, seam 1 70, Y seam 0 55;
// - the head overlap pattern: base colour K.
#include <string>

#include "CSerialize_CaliInfo_Vertical.h"
#include "CaliPageTestHost.h"

namespace headoverlaptest
{
// What a fresh store reads from the file.
CSerialize_CaliInfo_Vertical StoredVertical();
// A count read through the store's getters of the pattern colour group.
int Overlap(int colour, int seam);
int AbandonTail(int colour, int head);
int AbandonHead(int colour, int head);
// The stored shares of a unit (a fresh store with fresh = true).
SHeadOverlapInkPercent Shares(int unitId, bool fresh);

class HeadOverlap : public calipagetest::CaliPage
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The fixture's overlaps, abandon counts and ink shares and the pattern's look, stored again.
    void Overlaps_Store();
};
} // namespace headoverlaptest

#pragma once
// A growing pool of band records whose board bytes draw on the road's budget (CBandBudget): the record
// its stage needs to make progress is always granted, each further one only when the budget has room
// for a record of the size its records have had, so that records in flight between the colour-group
// thread and the senders hold no more than the road allows. A record's bytes are counted as it is
// listed (they move between pools when a stage swaps them with its own record's); the pool gives all
// it took back when it goes. Without an open job the budget is unbounded, as for a band pool. A record
// that carries a lent board band holds only its own bytes here (the band's stay on its pool's part);
// when it comes back free, the band goes back to its home.
#include <string>

#include "BandInfo_Base.h"
#include "CBandBudget.h"
#include "CRyxPtrQueueBuffer.h"

class CBandInfoQueueBuffer : public CRyxPtrQueueBuffer<BandInfo_Base>
{
public:
    // A pool of at most limit records, made as the records in flight need them.
    bool Create_Growing(const std::string& name, int limit);
    // Records granted whatever the budget: those the stage holds at once before it gives one back, so
    // that it never waits at the budget for a record only a later stage could give back. At least 1.
    void Budget_Need_Set(int need) { m_share.Need_Set(need); }

protected:
    bool element_admit(int made) override;
    bool element_admissible(int made) const override;
    void element_listed(BandInfo_Base* element) override;
    void element_returned(BandInfo_Base* element) override;

private:
    mutable CBandBudget::CPoolShare m_share;
};

#include "CBandInfoQueueBuffer.h"

bool CBandInfoQueueBuffer::Create_Growing(const std::string& name, int limit)
{
    return CRyxPtrQueueBuffer<BandInfo_Base>::Create_Growing([] { return new BandInfo_Base(); }, name, limit);
}

bool CBandInfoQueueBuffer::element_admit(int made)
{
    if (made == 0)
        m_share.Name_Set(name());
    return m_share.Admit(made);
}

bool CBandInfoQueueBuffer::element_admissible(int made) const
{
    // A free record listed serves the get: no room is held for one that would not be made.
    return empty_element_count() > 0 || m_share.Admissible(made);
}

void CBandInfoQueueBuffer::element_listed(BandInfo_Base* element)
{
    m_share.Listed(element, element->OwnBytes_Capacity());
}

void CBandInfoQueueBuffer::element_returned(BandInfo_Base* element)
{
    element->BandData_Return();
}

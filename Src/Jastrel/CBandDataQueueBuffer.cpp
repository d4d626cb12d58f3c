#include "CBandDataQueueBuffer.h"

template class CRyxPtrQueueBuffer<CBandData>;

CBandDataQueueBuffer::CBandDataQueueBuffer() = default;

CBandDataQueueBuffer::~CBandDataQueueBuffer() = default;

bool CBandDataQueueBuffer::Create_Growing(const std::string& name, int limit)
{
    return Create_Growing([] { return new CBandData(); }, name, limit);
}

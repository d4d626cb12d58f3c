#include "CBandDataQueueBuffer.h"

template class CRyxPtrQueueBuffer<CBandData>;

CBandDataQueueBuffer::CBandDataQueueBuffer() = default;

CBandDataQueueBuffer::~CBandDataQueueBuffer() = default;

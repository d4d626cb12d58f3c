#include "ConstValue.h"

#include "CCustomBoostLog.h"

#include <climits>
#include <cstdint>

std::atomic<int> ConstValue::m_frameMaximumSize{1496};

int ConstValue::packet_max_size()
{
    return m_frameMaximumSize.load();
}

bool ConstValue::packet_max_size(int size)
{
    KLOG_SCOPE();
    if (size <= FrameHeaderSize())
    {
        KLOG(Error) << "failure: maximum frame size " << size << " leaves no room after the " << FrameHeaderSize()
                    << "-byte frame head; keeping " << m_frameMaximumSize.load();
        return false;
    }
    m_frameMaximumSize.store(size);
    return true;
}

int ConstValue::FrameActualPrintDataMaximizeSize()
{
    return packet_max_size() - FrameHeaderSize();
}

int ConstValue::GetActualPrintDataCapacity(int n)
{
    // The frame head plus the data is kept 8-byte aligned: round the sum up to 4, then to 8.
    int64_t t = int64_t{n} + FrameHeaderSize();
    if (t % 4 != 0)
        t = t - t % 4 + 4;
    if (t % 8 != 0)
        t += 4;
    const int64_t capacity = t - FrameHeaderSize();
    if (capacity > INT_MAX)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: print data capacity of " << n << " bytes exceeds the int range";
        return -1;
    }
    return static_cast<int>(capacity);
}

unsigned int ConstValue::Boot_RegValue()
{
    return 0x00000001u;
}

#pragma once
// Frame sizes of the packet link, from which print data is cut into frames.
#include <atomic>

class ConstValue
{
public:
    virtual ~ConstValue() = default;

    // Head bytes of a link frame.
    static int FrameHeaderSize() { return 24; }
    // The maximum frame size in bytes (1496 unless set).
    static int packet_max_size();
    // Sets the maximum frame size; a size of 24 or less would leave no room for data and is refused
    // (logged, previous value kept).
    static bool packet_max_size(int size);
    static int packet_min_size() { return 0; }
    // The most print-data bytes one frame carries: maximum frame size minus the frame head.
    static int FrameActualPrintDataMaximizeSize();
    // n rounded up to the next multiple of 8 (the head plus data keeps the frame 8-byte aligned).
    static int GetActualPrintDataCapacity(int n);
    // The register value that stands for a board's boot mode.
    static unsigned int Boot_RegValue();
    // True when bit 0 of a register value is set.
    static bool RegValue_IsBoot(unsigned int value) { return (value & 1u) != 0; }

private:
    static std::atomic<int> m_frameMaximumSize;
};

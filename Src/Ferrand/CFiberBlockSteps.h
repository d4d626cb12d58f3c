#pragma once
// Register steps repeated over the head-board register blocks of a board behind several fibre links:
// fibre f's copy of head-board register r is r + 0x100 * f. The steps keep the fibre pattern every
// multi-fibre board follows: every fibre's copy is read before any is written, fibre 0 comes first,
// and a step that fails stops at that fibre (the earlier fibres keep what was written, the later ones
// are untouched). One helper serves boards of two, three and four fibres; the steps log nothing, the
// board operation decides what a failure means.
#include <array>
#include <cstdint>
#include <vector>

#include "CUSBDeviceVirtual.h"

class CFiberBlockSteps
{
public:
    static constexpr int MaxFibers = 4;
    static constexpr uint16_t BlockStride = 0x100;
    // One byte per fibre, fibre 0 first.
    using Bytes = std::array<uint8_t, MaxFibers>;

    CFiberBlockSteps(CUSBDeviceVirtual& device, int fibers) : m_device(device), m_fibers(fibers) {}

    int Count() const { return m_fibers; }
    static uint16_t At(uint16_t reg, int fibre) { return static_cast<uint16_t>(reg + BlockStride * fibre); }

    // Every fibre's copy into values; false at the first failed read.
    bool Bytes_Read(uint16_t reg, Bytes& values) const;
    // Each fibre's own value, fibre 0 first; false at the first failed write. With lastUnchecked the
    // last fibre's write is not made here (the caller makes it and answers its result).
    bool Bytes_Write(uint16_t reg, const Bytes& values, bool lastUnchecked = false) const;
    // The last fibre's write that Bytes_Write left out.
    bool Bytes_WriteLast(uint16_t reg, const Bytes& values) const;
    // The same value of 1, 2 or 4 bytes to every fibre's copy, fibre 0 first.
    bool Value_Write(uint16_t reg, uint32_t value, int width) const;
    // One value of 2 or 4 bytes from every fibre's copy.
    bool Values_Read(uint16_t reg, int width, std::array<uint32_t, MaxFibers>& values) const;

    // One element per fibre, fibre 0 first.
    void Batch_Add(std::vector<SAddrInfo>& batch, uint16_t reg, uint32_t value, int width) const;
    void Batch_Add(std::vector<SAddrInfo>& batch, uint16_t reg, const Bytes& values) const;

    // The bits of every fibre's copy changed alike, each from its own value.
    Bytes Bits_Apply(const Bytes& values, uint8_t clearMask, uint8_t setMask) const;

private:
    CUSBDeviceVirtual& m_device;
    int m_fibers;
};

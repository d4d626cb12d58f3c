#pragma once
// The per-line input of a data map: which unit slot, its direction, the bits of its line and the
// calling thread's scratch.

struct SSrcBandDataParam
{
    int mapId = 0;                // the unit band's MapId
    int unitDir = 0;              // the unit band's UnitDir value
    int bitCount = 0;             // bits of one unit line: bits per pixel x width
    void* customParam = nullptr;  // the calling thread's scratch from CustomParam_Create

    SSrcBandDataParam() = default;
    SSrcBandDataParam(int mapId_, int unitDir_, int bitCount_, void* customParam_ = nullptr);
};

#pragma once
// Worker that cuts one colour plane of a raster file into bands of a fixed height and writes each band
// as a debug image ("Band…" in the dump folder).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "CustomThreadBase.h"

class CRipParser_Base;

struct SParserRipParam
{
    std::wstring path;
    int32_t ripColorIndex = 0;
    int32_t oneBandHeight = 0;
};

class CParserRipFile_Processor : public CustomThreadBase
{
public:
    CParserRipFile_Processor();
    ~CParserRipFile_Processor() override;

    // Checks the parameters (plane >= 0, band height > 0, existing path) and starts the thread.
    bool Create(const SParserRipParam& param);

    // Test hook: runs on the processor's thread after each band image is written, with the band's
    // index, so a test can hold a run inside a band. Set it only while no run is in progress.
    static void BandWritten_Hook_Set(std::function<void(int32_t band)> hook);

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Initialize();
    bool Process();

    int32_t m_processState = 0;
    std::wstring m_path;
    int32_t m_ripColorIndex = 0;
    int32_t m_oneBandHeight = 0;
    std::unique_ptr<CRipParser_Base> m_parser;
    int32_t m_bandCount = 0;
};

#pragma once
// Colour data reader ("CColorDataReader_Base"), one thread per colour of a colour group: takes every
// shared source band from its dispatcher queue, makes the band of its own colour (one plane of the
// file, or a custom colour over several planes), keeps the colour slot's share of a resolution split
// where there is one, mirrors it left to right when asked, numbers it and hands it to the colour's
// Y-shift processor through a small pool of its own.
//
// Source band layout: with P = srcColorCount planes, image row j of plane p is line j * P + p.
// Output band: the source's width, depth and alignment and (source lines / P) lines; with a split,
// width / splitCount_X and (source lines / P) / splitCount_Y lines.
//
// Planes outside 0 .. srcColorCount - 1 (srcColorIndex of a plane reader, an entry of
// srcColorIndex_list of a custom reader) fail Create: a colour the file lacks has no plane to copy.
// Generated bands keep the line padding zero, as CBandData does (Not inverts pixels only, FF fills
// pixels only).
#include <cstdint>
#include <memory>
#include <vector>

#include "BandEnums.h"
#include "CBandDataQueueBuffer.h"
#include "ColorDensity_Array.h"
#include "CRyxPtrQueue.h"
#include "CustomThreadBase.h"
#include "JobInformation.h"

class CMaskData_Base;

class ColorDataReader_Base : public CustomThreadBase
{
public:
    // The dispatcher's output queue of one colour: heap-allocated shares of the source bands.
    using InputQueue = CRyxPtrQueue<std::shared_ptr<CBandData>>;

    struct SInParam
    {
        CMaskData_Base* maskData = nullptr; // carried for the colour's Y-shift processor
        InputQueue* inputQueue = nullptr;   // not owned
        int32_t colorIndex = 0;
        int srcColorIndex = 0;
        int srcColorCount = 0;
        SColorDensity colorDensity; // carried
        int splitCount_X = 1;       // 1, 2 or 4
        int splitCount_Y = 1;
        int splitIndex = -1;        // -1 without a split
        int colorKind = 1;          // 1 a plane of the file, 2 a custom colour
        int customColorIndex = -1;  // carried
        ECustomColorOperation customOperation = ECustomColorOperation::None;
        EDotSizeMode dotSizeMode = EDotSizeMode::None;
        std::vector<int> srcColorIndex_list;
        bool jumpWhite_X = false; // carried
        bool jumpWhite_Y = false; // carried
        bool mirror_X = false;
    };

    // Bands in the output pool: one, so a reader never works more than a band ahead of its consumer.
    static constexpr int kOutputBandCount = 1;

    ColorDataReader_Base();
    // Stops and joins the thread before the pool and the held bands go.
    ~ColorDataReader_Base() override;

    // Copies the parameters, makes the output pool and starts the thread; false (logged "failure")
    // when a parameter is unusable, the pool cannot be made or the thread does not start.
    virtual bool Create(const SInParam& param);
    CBandDataQueueBuffer* OutputProcessor() { return m_outputProcessor.get(); }
    const SInParam& ColorDataReaderParam() const { return m_param; }

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // Band generators. dst is made by the caller (source width, depth and alignment, source lines / P
    // lines, zero) and is not resized.
    // Line j of dst = line plane + j * planeCount of src. False for a plane outside the source or a
    // dst that does not match src's lines.
    static bool GenerateBandData_Rip(const CBandData& src, int plane, int planeCount, CBandData& dst);
    // By param.customOperation: FF, Or, And, Not; None and unknown values leave dst as it is (true).
    static bool Custom_GenerateBandData(const SInParam& param, const CBandData& src, CBandData& dst);
    static bool Custom_GenerateBandData_And(const SInParam& param, const CBandData& src, CBandData& dst);
    static bool Custom_GenerateBandData_Or(const SInParam& param, const CBandData& src, CBandData& dst);
    // The inverted union; the line padding stays zero.
    static bool Custom_GenerateBandData_Not(const SInParam& param, const CBandData& src, CBandData& dst);
    // Every pixel at the dot size (0x55, 0xAA, 0xFF per byte of pixels); the padding stays zero.
    static bool Custom_GenerateBandData_FF(EDotSizeMode mode, CBandData& dst);

protected:
    // Plane range checks of the concrete classes, run by Create before anything is made.
    virtual bool Param_Check(const SInParam& param) const;
    // Re-creates m_outputBand for the held source band (zero), or keeps a band of that geometry when
    // Run_Process overwrites every byte of it.
    virtual bool AllocateBandDataBuffer();
    // True when Run_Process writes every byte of the output band (no zero fill needed before).
    virtual bool Output_Overwritten() const { return false; }
    // Fills m_outputBand and pushes it; the base runs the common tail (mirror, numbering, push).
    virtual bool Run_Process();

    const CBandData& InputBand() const { return **m_inputBand; }
    // Output geometry without a split.
    int OutputHeight_Full() const;

    int m_processState = 0;
    SInParam m_param;
    std::shared_ptr<CBandData>* m_inputBand = nullptr;
    std::unique_ptr<CBandDataQueueBuffer> m_outputProcessor;
    int m_bandIndex = 0;
    CBandData* m_outputBand = nullptr;

private:
    bool OutputProcessor_Create();
    bool Input_Get();
    bool Judge_Complete_Flag() const;
    bool Output_Get();
    void Input_Release();
    void Output_Release();
};

// One plane of the file.
class CColorDataReader_Rip : public ColorDataReader_Base
{
protected:
    bool Output_Overwritten() const override { return true; }
    bool Param_Check(const SInParam& param) const override;
    bool Run_Process() override;
};

// A custom colour; a generation that fails passes an all-zero band on and the job goes on.
class CColorDataReader_Custom : public ColorDataReader_Base
{
protected:
    bool Output_Overwritten() const override;
    bool Param_Check(const SInParam& param) const override;
    bool Run_Process() override;
};

// What the two split readers share: the slot's share of the split (every splitCount_Y-th line from
// m_index_Y, of those every splitCount_X-th pixel from m_index_X) of the colour made at full
// resolution in m_fullBand.
class ColorDataReader_Split : public ColorDataReader_Base
{
public:
    ~ColorDataReader_Split() override;
    bool Create(const SInParam& param) override;

protected:
    bool AllocateBandDataBuffer() override;
    bool Run_Process() override;
    virtual bool SrcBandData_2_Dst(CBandData& src, CBandData& dst);
    // Fills m_fullBand (made zero at full resolution) from the source band.
    virtual bool FullBand_Generate() = 0;

    std::unique_ptr<CBandData> m_fullBand;
    int m_index_X = 0;
    int m_index_Y = 0;
    std::unique_ptr<CBandData> m_yPassBand;
};

// One plane, then the slot's share of the split.
class CColorDataReader_Rip_MF_Base : public ColorDataReader_Split
{
protected:
    bool Param_Check(const SInParam& param) const override;
    bool FullBand_Generate() override;
};

// The custom colour, then the slot's share of the split; a generation that fails stops the reader.
class CColorDataReader_Custom_MF_Base : public ColorDataReader_Split
{
protected:
    bool Param_Check(const SInParam& param) const override;
    bool FullBand_Generate() override;
};

#pragma once
// The calibration and test pattern processes, one class a print type; each ends its thread first in
// its destructor, since the thread runs its overrides.
#include "CPattern_Processor_Base.h"

class CPatternTest_Processor : public CPattern_Processor_Base
{
public:
    CPatternTest_Processor();
    ~CPatternTest_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_Test; }
};

class CPatternCheckNozzle_Processor : public CPattern_Processor_Base
{
public:
    CPatternCheckNozzle_Processor();
    ~CPatternCheckNozzle_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_CheckNozzle; }
};

class CPatternSurfaceParallel_Processor : public CPattern_Processor_Base
{
public:
    CPatternSurfaceParallel_Processor();
    ~CPatternSurfaceParallel_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_SurfaceParallel; }
};

class CPatternHeadVertical_Processor : public CPattern_Processor_Base
{
public:
    CPatternHeadVertical_Processor();
    ~CPatternHeadVertical_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_HeadVertical_HLine; }
};

class CPatternStepPrepare_Processor : public CPatternStep_Processor_Base
{
public:
    CPatternStepPrepare_Processor();
    ~CPatternStepPrepare_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_Step_Prepare; }
};

class CPatternStepBasic_Processor : public CPatternStep_Processor_Base
{
public:
    CPatternStepBasic_Processor();
    ~CPatternStepBasic_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_Step_Basic; }
};

class CPatternStepNormal_Processor : public CPatternStep_Processor_Base
{
public:
    CPatternStepNormal_Processor();
    ~CPatternStepNormal_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_Step_Normal; }
};

class CPatternStepVerify_Processor : public CPatternStep_Processor_Base
{
public:
    CPatternStepVerify_Processor();
    ~CPatternStepVerify_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_Step_Verify; }
};

class CPatternHorizon_Processor : public CPatternHorizon_Processor_Base
{
public:
    CPatternHorizon_Processor();
    ~CPatternHorizon_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_Horizontal; }
};

class CPatternBidirection_Processor : public CPatternHorizon_Processor_Base
{
public:
    CPatternBidirection_Processor();
    ~CPatternBidirection_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_Bidirection; }
};

class CPatternHorizonVerify_Processor : public CPattern_Processor_Base
{
public:
    CPatternHorizonVerify_Processor();
    ~CPatternHorizonVerify_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_Horion_Verify; }
};

class CPatternTest_HorizontalLadder_Processor : public CPattern_Processor_Base
{
public:
    CPatternTest_HorizontalLadder_Processor();
    ~CPatternTest_HorizontalLadder_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_Test_HorizontalLadder; }
};

class CPatternColorAlignment_Processor : public CPattern_Processor_Base
{
public:
    CPatternColorAlignment_Processor();
    ~CPatternColorAlignment_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_ColorAlignment; }
};

class CPatternHeadAlignmentH_Processor : public CPattern_Processor_Base
{
public:
    CPatternHeadAlignmentH_Processor();
    ~CPatternHeadAlignmentH_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_HeadAlignmentH; }
};

class CPatternHeadAlignmentV_Processor : public CPattern_Processor_Base
{
public:
    CPatternHeadAlignmentV_Processor();
    ~CPatternHeadAlignmentV_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_HeadAlignmentV; }
};

class CPatternNozzleAbandon_Processor : public CPattern_Processor_Base
{
public:
    CPatternNozzleAbandon_Processor();
    ~CPatternNozzleAbandon_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_NozzleAbandon; }
};

class CPatternLineLocation_Processor : public CPattern_Processor_Base
{
public:
    CPatternLineLocation_Processor();
    ~CPatternLineLocation_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_LineLocation; }
};

class CPatternHeadOverlap_Processor : public CPattern_Processor_Base
{
public:
    CPatternHeadOverlap_Processor();
    ~CPatternHeadOverlap_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_HeadOverlap; }
};

class CPatternOnePassLine_Processor : public CPattern_Processor_Base
{
public:
    CPatternOnePassLine_Processor();
    ~CPatternOnePassLine_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_OnePassLine; }
};

class PatternOnePassVHeadPos_Processor : public CPattern_Processor_Base
{
public:
    PatternOnePassVHeadPos_Processor();
    ~PatternOnePassVHeadPos_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_OnePass_VHeadPos; }
};

class CPatternHeadOverlap_Verify_Processor : public CPattern_Processor_Base
{
public:
    CPatternHeadOverlap_Verify_Processor();
    ~CPatternHeadOverlap_Verify_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_HeadOverlap_Verify; }
};

class PatternColorPosition_Processor : public CPattern_Processor_Base
{
public:
    PatternColorPosition_Processor();
    ~PatternColorPosition_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_ColorPosition; }
};

class PatternLadderLine_Processor : public CPattern_Processor_Base
{
public:
    PatternLadderLine_Processor();
    ~PatternLadderLine_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_LadderLine; }
};

class PatternUVLampPosition_Processor : public CPattern_Processor_Base
{
public:
    PatternUVLampPosition_Processor();
    ~PatternUVLampPosition_Processor() override;
    EPrintType PatternType_Get() const override { return EPrintType::Pattern_UVLampPosition; }
};

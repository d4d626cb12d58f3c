#include "PatternProcessors.h"

CPatternTest_Processor::CPatternTest_Processor() = default;

CPatternTest_Processor::~CPatternTest_Processor()
{
    Thread_End();
}

CPatternCheckNozzle_Processor::CPatternCheckNozzle_Processor() = default;

CPatternCheckNozzle_Processor::~CPatternCheckNozzle_Processor()
{
    Thread_End();
}

CPatternSurfaceParallel_Processor::CPatternSurfaceParallel_Processor() = default;

CPatternSurfaceParallel_Processor::~CPatternSurfaceParallel_Processor()
{
    Thread_End();
}

CPatternHeadVertical_Processor::CPatternHeadVertical_Processor() = default;

CPatternHeadVertical_Processor::~CPatternHeadVertical_Processor()
{
    Thread_End();
}

CPatternStepPrepare_Processor::CPatternStepPrepare_Processor() = default;

CPatternStepPrepare_Processor::~CPatternStepPrepare_Processor()
{
    Thread_End();
}

CPatternStepBasic_Processor::CPatternStepBasic_Processor() = default;

CPatternStepBasic_Processor::~CPatternStepBasic_Processor()
{
    Thread_End();
}

CPatternStepNormal_Processor::CPatternStepNormal_Processor() = default;

CPatternStepNormal_Processor::~CPatternStepNormal_Processor()
{
    Thread_End();
}

CPatternStepVerify_Processor::CPatternStepVerify_Processor() = default;

CPatternStepVerify_Processor::~CPatternStepVerify_Processor()
{
    Thread_End();
}

CPatternHorizon_Processor::CPatternHorizon_Processor() = default;

CPatternHorizon_Processor::~CPatternHorizon_Processor()
{
    Thread_End();
}

CPatternBidirection_Processor::CPatternBidirection_Processor() = default;

CPatternBidirection_Processor::~CPatternBidirection_Processor()
{
    Thread_End();
}

CPatternHorizonVerify_Processor::CPatternHorizonVerify_Processor() = default;

CPatternHorizonVerify_Processor::~CPatternHorizonVerify_Processor()
{
    Thread_End();
}

CPatternTest_HorizontalLadder_Processor::CPatternTest_HorizontalLadder_Processor() = default;

CPatternTest_HorizontalLadder_Processor::~CPatternTest_HorizontalLadder_Processor()
{
    Thread_End();
}

CPatternColorAlignment_Processor::CPatternColorAlignment_Processor() = default;

CPatternColorAlignment_Processor::~CPatternColorAlignment_Processor()
{
    Thread_End();
}

CPatternHeadAlignmentH_Processor::CPatternHeadAlignmentH_Processor() = default;

CPatternHeadAlignmentH_Processor::~CPatternHeadAlignmentH_Processor()
{
    Thread_End();
}

CPatternHeadAlignmentV_Processor::CPatternHeadAlignmentV_Processor() = default;

CPatternHeadAlignmentV_Processor::~CPatternHeadAlignmentV_Processor()
{
    Thread_End();
}

CPatternNozzleAbandon_Processor::CPatternNozzleAbandon_Processor() = default;

CPatternNozzleAbandon_Processor::~CPatternNozzleAbandon_Processor()
{
    Thread_End();
}

CPatternLineLocation_Processor::CPatternLineLocation_Processor() = default;

CPatternLineLocation_Processor::~CPatternLineLocation_Processor()
{
    Thread_End();
}

CPatternHeadOverlap_Processor::CPatternHeadOverlap_Processor() = default;

CPatternHeadOverlap_Processor::~CPatternHeadOverlap_Processor()
{
    Thread_End();
}

CPatternOnePassLine_Processor::CPatternOnePassLine_Processor() = default;

CPatternOnePassLine_Processor::~CPatternOnePassLine_Processor()
{
    Thread_End();
}

PatternOnePassVHeadPos_Processor::PatternOnePassVHeadPos_Processor() = default;

PatternOnePassVHeadPos_Processor::~PatternOnePassVHeadPos_Processor()
{
    Thread_End();
}

CPatternHeadOverlap_Verify_Processor::CPatternHeadOverlap_Verify_Processor() = default;

CPatternHeadOverlap_Verify_Processor::~CPatternHeadOverlap_Verify_Processor()
{
    Thread_End();
}

PatternColorPosition_Processor::PatternColorPosition_Processor() = default;

PatternColorPosition_Processor::~PatternColorPosition_Processor()
{
    Thread_End();
}

PatternLadderLine_Processor::PatternLadderLine_Processor() = default;

PatternLadderLine_Processor::~PatternLadderLine_Processor()
{
    Thread_End();
}

PatternUVLampPosition_Processor::PatternUVLampPosition_Processor() = default;

PatternUVLampPosition_Processor::~PatternUVLampPosition_Processor()
{
    Thread_End();
}

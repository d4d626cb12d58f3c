#include <ctime>

#include "CAnnotation.h"
#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CC_LocalString.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_BasicConfig.h"
#include "CSorbanel.h"
#include "GC_Helper.h"
#include "JobInformation.h"

void CPrintParamGlobal::annotationBand_Set(std::unique_ptr<CBandData> band)
{
    m_annotationBand = std::move(band);
}

bool CPrintParamGlobal::Init_Annotation_Band()
{
    return Init_Annotation_Band(std::time(nullptr));
}

bool CPrintParamGlobal::Init_Annotation_Band(std::time_t now)
{
    KLOG_SCOPE();
    m_annotationBand.reset();
    const SBasicCommonParam& basic = GC_Helper::BasicConfig().BasicCommonParam();
    if (!basic.Annotation_Enable || !m_jobInformation)
        return true;
    const ::JobInformation& job = *m_jobInformation;
    const SRipJobInfo& area = m_jobInfo_CurPrint;

    CAnnotation::STextParam textParam;
    textParam.xResolution = area.XResolution;
    textParam.yResolution = area.YResolution;
    textParam.passNum = job.PassNum();
    textParam.printWidth_mm = job.PrintWidth_mm();
    textParam.printHeight_mm = job.PrintHeight_mm();
    textParam.caption = CC_LocalString().StringConnect({422, 339, 444});
    textParam.time = now;
    textParam.filePath = job.JobFileFullPath();
    SText2BandParam request;
    if (!CAnnotation::Text_Build(textParam, request.text))
    {
        KLOG(Error) << "failure: text";
        return false;
    }
    request.fontFamily = L"Arial";
    request.pixelSize = basic.Annotation_FontSize;
    request.rotation = 0;
    request.lineAlignBits = 16;
    request.furtherValue = area.Width;
    request.mirrorHorizontally = false;
    request.mirrorVertically = false;
    request.keepPolarity = false;

    CBandData rendered;
    if (!CSorbanel::Text_2_Band(request, rendered))
    {
        KLOG(Error) << "failure: rendering";
        return false;
    }
    rendered.WriteTiffFile_Custom_Debug("annotation_textBand");

    CAnnotation::SLayout layout;
    layout.width = area.Width;
    layout.xResolution = area.XResolution;
    layout.yResolution = area.YResolution;
    layout.bitsPerPixel = area.BitsPerPixel;
    layout.direction = basic.Annotation_Direction;
    if (!job.IsMirror_Y_Get(m_colorGroupInfo.Key, layout.mirrorY))
    {
        KLOG(Error) << "failure: Y mirror of the colour group";
        return false;
    }
    layout.gapLines = GC_Helper::mm_2_pixel(basic.Annotation_Gap_mm, area.YResolution);
    auto band = std::make_unique<CBandData>();
    if (!CAnnotation::Band_Build(rendered, layout, *band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    band->WriteTiffFile_Custom_Debug("annotationBand");
    m_annotationBand = std::move(band);
    return true;
}

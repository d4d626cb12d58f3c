#pragma once
// Line-location calibration settings: the head-overlap print pattern (SHeadOverlapImage) and the
// head-overlap verify pattern (SHeadOverlap_Verify), whose feather mode and value the overlap masks
// read; the vertical alignment pattern (SHeadVerPosParam with its own SPatternStepImage) and the
// colour position pattern (SColorPositionImage); the ladder line pattern (SLadderLineImage). File "CaliConfig_LineLocation.xml"; every element is
// optional (absent: the value stays), a present value that does not convert fails the read. The
// feather mode and value keep the element names "Value_Int" and "Value_Float" of earlier files.
#include <cstdint>

#include "CSerialize_CaliConfig_Step.h"
#include "GCSerialize_Base.h"

// The head-overlap print pattern: base colour (colour index of the pattern colour group), line width,
// intersection and third length (mm), font size; value0 and value5 belong to the pattern generator.
struct SHeadOverlapImage
{
    int32_t value0 = 0;
    int32_t baseColor = 0;
    float lineWidth = 2.0f;
    float intersection = 1.0f;
    float thirdLength = 10.0f;
    int32_t value5 = 0;
    float fontSize = 12.0f;
    bool operator==(const SHeadOverlapImage&) const = default;
};

// The head-overlap verify pattern: scan mode (EScanMode_X), feather mode (EOverlapFeatherMode) and
// value, two counts, line width and second length (mm), font size; value8 belongs to the pattern
// generator.
struct SHeadOverlap_Verify
{
    int32_t scanMode = 1;
    int32_t featherMode = 0;
    float featherValue = 0.0f;
    int32_t countA = 5;
    int32_t countB = 5;
    float lineWidth = 2.0f;
    float secondLength = 10.0f;
    float fontSize = 12.0f;
    int32_t value8 = 0;
    bool operator==(const SHeadOverlap_Verify&) const = default;
};

// The vertical alignment pattern: whether its page offers the apply check box, the standard
// (reference) and the calibration unit, the pattern's first parameter (the font size of its texts,
// pixels) and the switch a double click on the page's value label sets; flag0 belongs to the pattern
// generator.
struct SHeadVerPosParam
{
    bool flag0 = false;
    bool checkBox_visible = false;
    int32_t standardUnitId = 1;
    int32_t calibrationUnitId = 2;
    int32_t patternParam = 12;
    bool label_flag = false;
    bool operator==(const SHeadVerPosParam&) const = default;
};

// The colour position pattern: whether its page offers the apply check box, the scan direction
// (EScanMode_X), the base and calibration colour (colour indexes of the pattern colour group), the
// colour and intersection widths (mm), a pixel value, the font size (pixels) and the switch a double
// click on the page sets; flag0 belongs to the pattern generator.
struct SColorPositionImage
{
    bool flag0 = false;
    bool applyOption_visible = false;
    int32_t scanMode = 1;
    int32_t baseColorIndex = 0;
    int32_t caliColorIndex = 1;
    float colorWidth = 2.0f;
    float intersectionWidth = 1.0f;
    int32_t pixelValue = 10;
    float fontSize = 12.0f;
    bool doubleClickFlag = false;
    bool operator==(const SColorPositionImage&) const = default;
};

// The ladder line pattern: print direction (EScanMode_X), nozzle line width (mm), base colour (colour
// index of the pattern colour group) and the switch a double click on its page's base-colour label sets.
// The line-location calibration: whether the machine offers it, three values carried through, the
// units last applied as standard and calibrated, and the font size of the pattern.
struct SLineLocationCommon
{
    int32_t enable = 1;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t unitId_Standard = 1;
    int32_t unitId_Calibration = 2;
    int32_t fontSize = 12;
    bool operator==(const SLineLocationCommon&) const = default;
};

struct SLadderLineImage
{
    int32_t printDir = 1;
    float nozzleLineWidth_mm = 1.0f;
    int32_t baseColorIndex = 0;
    bool doubleClick_flag = false;
    bool operator==(const SLadderLineImage&) const = default;
};

class CSerialize_CaliConfig_LineLocation : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SHeadOverlap_Verify& HeadOverlap_Verify() const { return m_headOverlap_Verify; }
    bool HeadOverlap_Verify_Set(const SHeadOverlap_Verify& value, bool save) { return Record_Set(m_headOverlap_Verify, value, save); }
    const SHeadOverlapImage& HeadOverlapImage() const { return m_headOverlapImage; }
    bool HeadOverlapImage_Set(const SHeadOverlapImage& value, bool save) { return Record_Set(m_headOverlapImage, value, save); }
    const SHeadVerPosParam& headVerPosParam() const { return m_headVerPosParam; }
    bool headVerPosParam(const SHeadVerPosParam& value, bool save) { return Record_Set(m_headVerPosParam, value, save); }
    // The vertical alignment pattern's step image, apart from the step pattern's own.
    const SPatternStepImage& patternStepImage() const { return m_patternStepImage; }
    bool patternStepImage(const SPatternStepImage& value, bool save) { return Record_Set(m_patternStepImage, value, save); }
    const SColorPositionImage& ColorPositionImage() const { return m_colorPositionImage; }
    bool ColorPositionImage(const SColorPositionImage& value, bool save) { return Record_Set(m_colorPositionImage, value, save); }
    const SLineLocationCommon& LineLocationCommon() const { return m_lineLocationCommon; }
    bool LineLocationCommon_Set(const SLineLocationCommon& value, bool save) { return Record_Set(m_lineLocationCommon, value, save); }
    const SLadderLineImage& LadderLineImage() const { return m_ladderLineImage; }
    bool LadderLineImage_Set(const SLadderLineImage& value, bool save) { return Record_Set(m_ladderLineImage, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_LineLocation.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    template <class Self, class Field>
    static void Fields_Visit(Self& self, Field&& field);

    SHeadOverlap_Verify m_headOverlap_Verify;
    SHeadOverlapImage m_headOverlapImage;
    SHeadVerPosParam m_headVerPosParam;
    SPatternStepImage m_patternStepImage;
    SColorPositionImage m_colorPositionImage;
    SLadderLineImage m_ladderLineImage;
    SLineLocationCommon m_lineLocationCommon;
};

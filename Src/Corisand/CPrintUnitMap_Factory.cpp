/*
 * Chooses a data map style from the settings, builds it and hands it to the caller as a base
 * pointer. Control runs from DataMap_create into Init_DataMap, which picks by procedure kind;
 * kinds 7 and 8 descend further through granularity and, by pixel, through supported bits and job
 * depth until one style is left. Each path that builds a map ends in Style_Build, the one place
 * that allocates it and sets the caller's pointer. A failure is logged at each level it passes, so
 * one bad setting leaves several log lines.
 */
#include "CPrintUnitMap_Factory.h"

#include "CCustomBoostLog.h"
#include "CPrintUnitDataMap_03.h"
#include "CPrintUnitDataMap_03_01.h"
#include "CPrintUnitDataMap_1.h"
#include "CPrintUnitDataMap_2.h"
#include "CPrintUnitDataMap_5.h"
#include "CPrintUnitDataMap_6.h"
#include "CPrintUnitDataMap_7.h"
#include "CPrintUnitDataMap_8.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "PrintUnitDataMap_03_02.h"
#include "PrintUnitDataMap_Lo1.h"
#include "PrintUnitDataMap_Lo2.h"
#include "PrintUnitDataMap_Lo3.h"
#include "PrintUnitDataMap_Lo4.h"

// Goes through GC_Helper on each call and keeps no copy of the value. index is not range-checked
// here, and the cast would turn a negative one into a huge position.
int CPrintUnitMap_Factory::Word(int index)
{
    return GC_Helper::DPOption().Common().Words[static_cast<size_t>(index)];
}

template <class TMap, class TInit>
bool CPrintUnitMap_Factory::Style_Build(CPrintUnitDataMap_Base*& map, TInit init)
{
    // Held under its own type so that init can call the style's Init with one or two arguments;
    // the base class only has the one with three.
    TMap* created = new TMap();
    if (!init(*created))
    {
        KLOG(Error) << "failure";
        // Deleted as the base class, whose destructor is virtual and open to this friend class, so
        // the whole style is destroyed.
        delete static_cast<CPrintUnitDataMap_Base*>(created);
        return false;
    }
    // Set only now, so a failed build leaves the caller's pointer as it was. An old map it pointed
    // to is not destroyed: release that one before building into the same variable.
    map = created;
    return true;
}

bool CPrintUnitMap_Factory::DataMap_create(int bitsPerPixel, EDotSizeMode dotSizeMode, CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    if (!Init_DataMap(bitsPerPixel, dotSizeMode, map))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintUnitMap_Factory::DataMap_release(CPrintUnitDataMap_Base*& map)
{
    // Deleting null does nothing, so once the pointer is cleared a second release of the same
    // variable has no effect. Other copies of the pointer are left dangling.
    delete map;
    map = nullptr;
    return true;
}

bool CPrintUnitMap_Factory::Init_DataMap(int bitsPerPixel, EDotSizeMode dotSizeMode, CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int kind = Word(Word_ProcedureKind);
    bool done = false;
    // Only kinds 7 and 8 pass on bitsPerPixel and dotSizeMode; the other kinds make the same Init
    // call whatever the job's depth or dot size.
    switch (kind)
    {
    case 1:
        done = Init_DataMap_Style_1(map);
        break;
    case 3:
        done = Init_DataMap_Style_03(map);
        break;
    case 4:
        done = Init_DataMap_Style_03_01(map);
        break;
    case 5:
        done = Init_DataMap_Style_03_02(map);
        break;
    case 7:
    case 8:
        done = Init_DataMap_Style_Adaptive(bitsPerPixel, dotSizeMode, map);
        break;
    case 10:
        done = Init_DataMap_Style_8(map);
        break;
    case 11:
        done = Init_DataMap_Style_Lo1(map);
        break;
    case 12:
        done = Init_DataMap_Style_Lo2(map);
        break;
    case 13:
        done = Init_DataMap_Style_Lo3(map);
        break;
    case 14:
        done = Init_DataMap_Style_Lo4(map);
        break;
    default:
        // Returns at once because the cause is logged here and the general line after the switch
        // would add nothing. Kinds 2, 6 and 9 end here too, like numbers outside 1 to 14.
        KLOG(Error) << "failure: data procedure kind " << kind;
        return false;
    }
    if (!done)
        KLOG(Error) << "failure";
    return done;
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_Adaptive(int bitsPerPixel, EDotSizeMode dotSizeMode,
                                                        CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int granularity = Word(Word_Granularity);
    bool done = false;
    if (granularity == 1)
        done = Init_DataMap_ByUnit(map);
    else if (granularity == 2)
        done = Init_DataMap_ByPixel(bitsPerPixel, dotSizeMode, map);
    else
        KLOG(Error) << "failure: granularity " << granularity;
    // An unknown granularity has been logged above, so only a failed branch is logged here.
    if (!done && (granularity == 1 || granularity == 2))
        KLOG(Error) << "failure";
    return done;
}

bool CPrintUnitMap_Factory::Init_DataMap_ByUnit(CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    // The job's depth is not passed in: by unit, the map is built with a bit count of 1, in style
    // 6 for kind 8 and style 5 for kind 7.
    const bool done = Word(Word_ProcedureKind) == 8 ? Init_DataMap_Style_6(1, map) : Init_DataMap_Style_5(1, map);
    if (!done)
        KLOG(Error) << "failure";
    return done;
}

bool CPrintUnitMap_Factory::Init_DataMap_ByPixel(int bitsPerPixel, EDotSizeMode dotSizeMode,
                                                 CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int supportBits = Word(Word_SupportBits);
    bool done = false;
    switch (supportBits)
    {
    case 1:
        done = Init_DataMap_ByPixel_SupportBits_1(bitsPerPixel, map);
        break;
    case 2:
        done = Init_DataMap_ByPixel_SupportBits_2(bitsPerPixel, dotSizeMode, map);
        break;
    case 5:
        done = Init_DataMap_ByPixel_SupportBits_Multiple(bitsPerPixel, map);
        break;
    default:
        KLOG(Error) << "failure: supported bits " << supportBits;
        return false;
    }
    if (!done)
        KLOG(Error) << "failure";
    return done;
}

bool CPrintUnitMap_Factory::Init_DataMap_ByPixel_SupportBits_1(int bitsPerPixel, CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    if (bitsPerPixel != 1)
    {
        KLOG(Error) << "failure: " << bitsPerPixel << "-bit job on a 1-bit board";
        return false;
    }
    const bool done = Word(Word_ProcedureKind) == 8 ? Init_DataMap_Style_6(1, map) : Init_DataMap_Style_5(1, map);
    if (!done)
        KLOG(Error) << "failure";
    return done;
}

bool CPrintUnitMap_Factory::Init_DataMap_ByPixel_SupportBits_2(int bitsPerPixel, EDotSizeMode dotSizeMode,
                                                               CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const bool kind8 = Word(Word_ProcedureKind) == 8;
    bool done = false;
    // Four outcomes: a 1-bit job takes style 7 for kind 8 and style 2 for kind 7, a 2-bit job
    // takes style 6 or 5. The dot size mode reaches only the 1-bit styles, 7 and 2.
    if (bitsPerPixel == 1)
        done = kind8 ? Init_DataMap_Style_7(dotSizeMode, map) : Init_DataMap_Style_2(dotSizeMode, map);
    else if (bitsPerPixel == 2)
        done = kind8 ? Init_DataMap_Style_6(2, map) : Init_DataMap_Style_5(2, map);
    else
    {
        KLOG(Error) << "failure: " << bitsPerPixel << "-bit job on a 2-bit board";
        return false;
    }
    if (!done)
        KLOG(Error) << "failure";
    return done;
}

bool CPrintUnitMap_Factory::Init_DataMap_ByPixel_SupportBits_Multiple(int bitsPerPixel, CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    if (bitsPerPixel != 1 && bitsPerPixel != 2)
    {
        KLOG(Error) << "failure: " << bitsPerPixel << "-bit job";
        return false;
    }
    // The procedure kind is not consulted on this path: kinds 7 and 8 both get style 5, unlike the
    // paths for 1 or 2 supported bits.
    const bool done = Init_DataMap_Style_5(bitsPerPixel, map);
    if (!done)
        KLOG(Error) << "failure";
    return done;
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_1(CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    return Style_Build<CPrintUnitDataMap_1>(map, [W](CPrintUnitDataMap_1& m) { return m.Init(W); });
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_2(EDotSizeMode dotSizeMode, CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    return Style_Build<CPrintUnitDataMap_2>(map, [=](CPrintUnitDataMap_2& m) { return m.Init(dotSizeMode, W); });
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_5(int bitCount, CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    return Style_Build<CPrintUnitDataMap_5>(map, [=](CPrintUnitDataMap_5& m) { return m.Init(bitCount, W); });
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_03(CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    // The 1 is fixed, so a 2-bit job reaches this style's Init with the same arguments as a 1-bit
    // one.
    return Style_Build<CPrintUnitDataMap_03>(map, [=](CPrintUnitDataMap_03& m) { return m.Init(1, W); });
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_03_01(CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    return Style_Build<CPrintUnitDataMap_03_01>(map, [=](CPrintUnitDataMap_03_01& m) { return m.Init(1, W); });
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_03_02(CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    return Style_Build<PrintUnitDataMap_03_02>(map, [=](PrintUnitDataMap_03_02& m) { return m.Init(1, W); });
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_6(int bitCount, CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    return Style_Build<CPrintUnitDataMap_6>(map, [=](CPrintUnitDataMap_6& m) { return m.Init(bitCount, W); });
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_7(EDotSizeMode dotSizeMode, CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    return Style_Build<CPrintUnitDataMap_7>(map, [=](CPrintUnitDataMap_7& m) { return m.Init(dotSizeMode, W); });
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_8(CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    // The width must be a positive multiple of 8 for this style. Init(int) is its own overload,
    // beside the three-argument one it takes over from the base class.
    return Style_Build<CPrintUnitDataMap_8>(map, [=](CPrintUnitDataMap_8& m) { return m.Init(W); });
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_Lo1(CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    // Kinds 11 to 14 build the way kind 3 does, with only the class changing: a fixed 1, then the
    // width.
    return Style_Build<PrintUnitDataMap_Lo1>(map, [=](PrintUnitDataMap_Lo1& m) { return m.Init(1, W); });
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_Lo2(CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    return Style_Build<PrintUnitDataMap_Lo2>(map, [=](PrintUnitDataMap_Lo2& m) { return m.Init(1, W); });
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_Lo3(CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    return Style_Build<PrintUnitDataMap_Lo3>(map, [=](PrintUnitDataMap_Lo3& m) { return m.Init(1, W); });
}

bool CPrintUnitMap_Factory::Init_DataMap_Style_Lo4(CPrintUnitDataMap_Base*& map)
{
    KLOG_SCOPE();
    const int W = Word(Word_DataWidth);
    return Style_Build<PrintUnitDataMap_Lo4>(map, [=](PrintUnitDataMap_Lo4& m) { return m.Init(1, W); });
}

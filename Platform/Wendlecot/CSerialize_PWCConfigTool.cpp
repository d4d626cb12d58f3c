/*
 * Keeps cleaning programmes as a tree of clean types, programmes and polymorphic steps, and
 * converts it to and from XML. A programme owns its steps, so copying goes through clone(), and
 * lookups hand out either borrowed pointers or clones. Adding or copying a programme saves at
 * once, while removing, reordering and step edits change memory alone. Step_Write and Step_Read
 * are a matched pair, so an element changed in one has to change in the other.
 */
#include "CSerialize_PWCConfigTool.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "PWCParam_Steps.h"
#include "PWCParam_Xml.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_PWCConfigTool& GC_Helper::PWCConfigTool()
{
    return GC_Settings_Instance<CSerialize_PWCConfigTool>();
}

// Fetches one step from a given programme file. On success the caller owns a clone in out; on any
// failure out is empty, since it is reset before the file is read.
bool GC_Helper::GeneralConfigTool_OperationParam_Get_2(const std::wstring& file, EPwcCleanType type, int programme,
                                                       int step, std::unique_ptr<PWCParam_Base>& out)
{
    KLOG_SCOPE();
    out.reset();
    // A local object takes the file's content, so the programmes held by the shared settings
    // instance are not replaced. It dies on return, which is why the step must leave as a clone
    // and not as a pointer into it.
    CSerialize_PWCConfigTool tool;
    if (!tool.Deserialize(file))
    {
        KLOG(Error) << "failure: read the programme file";
        return false;
    }
    // The lookups chain through null: an unknown clean type gives no data, a bad programme index
    // gives no sub, and a bad step index makes PWCParam_Get return false. All three end in the one
    // error below.
    const CPWCConfigCleanData* data = tool.PWCConfigCleanData_Get(type);
    const CPWCConfigCleanData_Sub* sub = data ? data->CleanData_Sub_Get(programme) : nullptr;
    if (!sub || !sub->PWCParam_Get(step, out))
    {
        KLOG(Error) << "failure: no step " << step << " of programme " << programme << " of clean type "
                    << static_cast<int>(type);
        return false;
    }
    return true;
}

// Deep copy: the steps are held by unique pointers, so each is cloned through its virtual type and
// the two programmes share nothing afterwards.
CPWCConfigCleanData_Sub::CPWCConfigCleanData_Sub(const CPWCConfigCleanData_Sub& other) : m_name(other.m_name)
{
    for (const auto& step : other.m_steps)
        Step_Add(*step);
}

CPWCConfigCleanData_Sub& CPWCConfigCleanData_Sub::operator=(const CPWCConfigCleanData_Sub& other)
{
    if (this != &other)
    {
        // The copy is completed before this object changes, so an exception while cloning leaves
        // the old steps in place. The next line needs the class's move assignment; with copy
        // assignment alone it would call this operator again without end.
        CPWCConfigCleanData_Sub copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Stores a clone, so the caller keeps ownership of the step it passes and may pass a temporary.
void CPWCConfigCleanData_Sub::Step_Add(const PWCParam_Base& step)
{
    m_steps.emplace_back(step.clone());
}

// The pointers are borrowed from the programme and follow step order. One goes stale when its step
// is removed or replaced, or when the programme is destroyed. Moving a step up or down leaves the
// object itself where it is, so the pointer stays valid but the list order no longer matches.
std::vector<const PWCParam_Base*> CPWCConfigCleanData_Sub::PWCParam_list() const
{
    std::vector<const PWCParam_Base*> list;
    for (const auto& step : m_steps)
        list.push_back(step.get());
    return list;
}

// Hands out an independent clone; editing it does not touch the programme until it is passed back
// through PWCParam_Set. A bad index returns false and still empties out.
bool CPWCConfigCleanData_Sub::PWCParam_Get(int step, std::unique_ptr<PWCParam_Base>& out) const
{
    out.reset();
    if (step < 0 || step >= Step_Count())
        return false;
    out.reset(m_steps[static_cast<size_t>(step)]->clone());
    return true;
}

// Gives the stored step itself for editing in place, or null for an index outside the programme.
// The programme keeps ownership, so the caller must not delete it.
PWCParam_Base* CPWCConfigCleanData_Sub::PWCParam_Get(int step)
{
    return step < 0 || step >= Step_Count() ? nullptr : m_steps[static_cast<size_t>(step)].get();
}

const PWCParam_Base* CPWCConfigCleanData_Sub::PWCParam_Get(int step) const
{
    return step < 0 || step >= Step_Count() ? nullptr : m_steps[static_cast<size_t>(step)].get();
}

// Replaces the step at an existing index, possibly with one of another kind; it does not append.
// Null or a bad index changes nothing.
bool CPWCConfigCleanData_Sub::PWCParam_Set(int step, const PWCParam_Base* record)
{
    if (!record || step < 0 || step >= Step_Count())
        return false;
    // The clone is made before reset deletes the old step, so record may even point to the step
    // being replaced.
    m_steps[static_cast<size_t>(step)].reset(record->clone());
    return true;
}

// Appends a clone at the end; null is refused.
bool CPWCConfigCleanData_Sub::OperationParam_Add(const PWCParam_Base* record)
{
    if (!record)
        return false;
    Step_Add(*record);
    return true;
}

// Later steps move down by one index: removing step 1 of four turns steps 2 and 3 into 1 and 2.
bool CPWCConfigCleanData_Sub::PWCParam_Remove(int step)
{
    if (step < 0 || step >= Step_Count())
        return false;
    m_steps.erase(m_steps.begin() + step);
    return true;
}

// Swaps with the step before it, so step 0 is refused. The pointers are exchanged and the step
// objects are not copied.
bool CPWCConfigCleanData_Sub::PWCParam_MoveUp(int step)
{
    if (step < 1 || step >= Step_Count())
        return false;
    std::swap(m_steps[static_cast<size_t>(step)], m_steps[static_cast<size_t>(step - 1)]);
    return true;
}

// Swaps with the step after it, so the last one is refused: of three steps, 0 and 1 can move down
// and 2 cannot.
bool CPWCConfigCleanData_Sub::PWCParam_MoveDown(int step)
{
    if (step < 0 || step >= Step_Count() - 1)
        return false;
    std::swap(m_steps[static_cast<size_t>(step)], m_steps[static_cast<size_t>(step + 1)]);
    return true;
}

// A bad index gives an empty list, the same answer as a programme without steps; use
// CleanData_Sub_Get to tell the two apart.
std::vector<const PWCParam_Base*> CPWCConfigCleanData::CleanParam_Get(int index) const
{
    const CPWCConfigCleanData_Sub* sub = CleanData_Sub_Get(index);
    return sub ? sub->PWCParam_list() : std::vector<const PWCParam_Base*>{};
}

// The pointer refers to an element of m_programmes, so do not keep it across an add, a remove or a
// move: the first two may relocate or shift the programmes, and a move puts another programme in
// the same slot.
const CPWCConfigCleanData_Sub* CPWCConfigCleanData::CleanData_Sub_Get(int index) const
{
    if (index < 0 || index >= CleanParam_Count())
        return nullptr;
    return &m_programmes[static_cast<size_t>(index)];
}

CPWCConfigCleanData_Sub* CPWCConfigCleanData::CleanData_Sub_Get(int index)
{
    return CleanParam_Exist(index) ? &m_programmes[static_cast<size_t>(index)] : nullptr;
}

// The programmes behind it shift down by one, so indexes a caller has kept must be refreshed.
// Nothing is saved here.
bool CPWCConfigCleanData::CleanParam_Remove(int index)
{
    if (!CleanParam_Exist(index))
        return false;
    m_programmes.erase(m_programmes.begin() + index);
    return true;
}

// Exchanges the whole programmes, name and steps together. Index 0 has nothing above it and is
// refused.
bool CPWCConfigCleanData::CleanParam_MoveUp(int index)
{
    if (index < 1 || index >= CleanParam_Count())
        return false;
    std::swap(m_programmes[static_cast<size_t>(index)], m_programmes[static_cast<size_t>(index - 1)]);
    return true;
}

// The upper bound is one less than the count, since the swap touches index + 1: with two
// programmes index 0 may move and index 1 may not.
bool CPWCConfigCleanData::CleanParam_MoveDown(int index)
{
    if (index < 0 || index >= CleanParam_Count() - 1)
        return false;
    std::swap(m_programmes[static_cast<size_t>(index)], m_programmes[static_cast<size_t>(index + 1)]);
    return true;
}

std::vector<EPwcOperationType> CSerialize_PWCConfigTool::AvailableOperationList_Default()
{
    std::vector<EPwcOperationType> list;
    // Walks the numeric range between the two enumerators, both included. It relies on the values
    // in between being consecutive step kinds; a kind numbered after DeviceDrive_Close would not
    // be listed until this bound is changed.
    for (int type = static_cast<int>(EPwcOperationType::Wait); type <= static_cast<int>(EPwcOperationType::DeviceDrive_Close); ++type)
        list.push_back(static_cast<EPwcOperationType>(type));
    return list;
}

// Returns the first entry of the type, or null when there is none, which CleanParam_Add and
// CleanParam_Copy take as the cue to create one. The pointer is good until m_cleanData grows or is
// read again.
CPWCConfigCleanData* CSerialize_PWCConfigTool::PWCConfigCleanData_Get(EPwcCleanType type)
{
    for (auto& data : m_cleanData)
    {
        if (data.m_cleanType == type)
            return &data;
    }
    return nullptr;
}

// Compares the full name exactly, case included, and within the one clean type; the same name
// under another type does not count.
bool CSerialize_PWCConfigTool::CleanParam_Exist(EPwcCleanType type, const std::wstring& name) const
{
    const CPWCConfigCleanData* data = PWCConfigCleanData_Get(type);
    if (!data)
        return false;
    for (const auto& programme : data->m_programmes)
    {
        if (programme.NameKey_Get() == name)
            return true;
    }
    return false;
}

// Appends an empty programme and saves the settings. The name is not compared with the existing
// ones, so a caller that wants unique names asks CleanParam_Exist first.
bool CSerialize_PWCConfigTool::CleanParam_Add(EPwcCleanType type, const std::wstring& name)
{
    KLOG_SCOPE();
    CPWCConfigCleanData* data = PWCConfigCleanData_Get(type);
    if (!data)
    {
        CPWCConfigCleanData entry;
        entry.m_cleanType = type;
        m_cleanData.push_back(std::move(entry));
        // Taken after the push, because growing the vector may move its entries.
        data = &m_cleanData.back();
    }
    CPWCConfigCleanData_Sub programme;
    programme.NameKey_Set(name);
    data->m_programmes.push_back(std::move(programme));
    if (!Serialize())
    {
        KLOG(Error) << "failure: save after adding a programme";
        return false;
    }
    return true;
}

// Appends a copy of one programme, name included, to the destination type and saves. The
// destination may equal the source type, which duplicates the programme within its own list.
bool CSerialize_PWCConfigTool::CleanParam_Copy(EPwcCleanType type, int index, EPwcCleanType destination)
{
    KLOG_SCOPE();
    const CPWCConfigCleanData* source = PWCConfigCleanData_Get(type);
    const CPWCConfigCleanData_Sub* programme = source ? source->CleanData_Sub_Get(index) : nullptr;
    if (!programme)
    {
        KLOG(Error) << "failure: no programme " << index << " of clean type " << static_cast<int>(type);
        return false;
    }
    // Copied before the destination grows: the source may be in the same list.
    CPWCConfigCleanData_Sub copy(*programme);
    CPWCConfigCleanData* target = PWCConfigCleanData_Get(destination);
    if (!target)
    {
        CPWCConfigCleanData entry;
        entry.m_cleanType = destination;
        // Growing m_cleanData may relocate its entries and leave source and programme dangling, so
        // from here on only copy is used.
        m_cleanData.push_back(std::move(entry));
        target = &m_cleanData.back();
    }
    target->m_programmes.push_back(std::move(copy));
    if (!Serialize())
    {
        KLOG(Error) << "failure: save after copying a programme";
        return false;
    }
    return true;
}

// Same search as the overload above, for read access; a change to the matching rule belongs in
// both.
const CPWCConfigCleanData* CSerialize_PWCConfigTool::PWCConfigCleanData_Get(EPwcCleanType type) const
{
    for (const auto& data : m_cleanData)
    {
        if (data.m_cleanType == type)
            return &data;
    }
    return nullptr;
}

// A type without an entry counts as 0, just like an entry without programmes.
int CSerialize_PWCConfigTool::CleanParam_Count(EPwcCleanType type) const
{
    const CPWCConfigCleanData* data = PWCConfigCleanData_Get(type);
    return data ? data->CleanParam_Count() : 0;
}

// Returns false and leaves name untouched when the type or index does not exist.
bool CSerialize_PWCConfigTool::NameKey_Get(EPwcCleanType type, int index, std::wstring& name) const
{
    const CPWCConfigCleanData* data = PWCConfigCleanData_Get(type);
    const CPWCConfigCleanData_Sub* programme = data != nullptr ? data->CleanData_Sub_Get(index) : nullptr;
    // A programme without a name has no key either.
    if (programme == nullptr || programme->NameKey_Get().empty())
        return false;
    name = programme->NameKey_Get();
    return true;
}

// The pointers are borrowed from the stored programme, under the same limits as PWCParam_list; an
// unknown type or index gives an empty list.
std::vector<const PWCParam_Base*> CSerialize_PWCConfigTool::CleanParam_Get(EPwcCleanType type, int index) const
{
    const CPWCConfigCleanData* data = PWCConfigCleanData_Get(type);
    return data ? data->CleanParam_Get(index) : std::vector<const PWCParam_Base*>{};
}

namespace
{
// An empty vector still writes the enclosing element. The strings go out as they are, without the
// Gbk_Of conversion that the wide names need.
void Names_Write(pt::ptree& node, const char* name, const std::vector<std::string>& names)
{
    pt::ptree list;
    for (const auto& item : names)
        list.add("Item", item);
    node.add_child(name, list);
}

// Clears first, so a missing list means no names and never leaves earlier ones behind. Children
// with other tags, such as XML comments, are passed over.
void Names_Read(const pt::ptree& node, const char* name, std::vector<std::string>& names)
{
    names.clear();
    if (const auto list = node.get_child_optional(name))
    {
        for (const auto& [childName, child] : *list)
        {
            if (childName == "Item")
                names.push_back(child.data());
        }
    }
}

// Writes the list straight into the step's node with no element of its own for the purge, so a
// step can carry one purge list.
void Purge_Write(pt::ptree& node, const CPWCParam_PurgeInk& purge)
{
    Names_Write(node, "PurgeUnitName_list", purge.m_purgeUnitNames);
}

void Purge_Read(const pt::ptree& node, CPWCParam_PurgeInk& purge)
{
    Names_Read(node, "PurgeUnitName_list", purge.m_purgeUnitNames);
}

void SpitSimple_Write(pt::ptree& node, const CPWCParam_Spit_Simple& simple)
{
    Names_Write(node, "Spit_Unit_Name_list", simple.m_spitUnitNames);
    const CPWCParam_SpitParam& p = simple.m_spitParam;
    // The dotted paths share one "SpitParam" element: the first add creates it and the later ones
    // find it again. The reader uses the same paths.
    node.add("SpitParam.frquency_Hz", p.frquency_Hz());
    node.add("SpitParam.interval_ms", p.interval_ms());
    node.add("SpitParam.spitCount", p.spitCount());
    node.add("SpitParam.spitRang_Min", p.spitRang_Min());
    node.add("SpitParam.spitRang_Max", p.spitRang_Max());
}

void SpitSimple_Read(const pt::ptree& node, CPWCParam_Spit_Simple& simple)
{
    Names_Read(node, "Spit_Unit_Name_list", simple.m_spitUnitNames);
    CPWCParam_SpitParam& p = simple.m_spitParam;
    p.frquency_Hz_Set(BoostXmlValue::Get<int32_t>(node, "SpitParam.frquency_Hz"));
    p.interval_ms_Set(BoostXmlValue::Get<int32_t>(node, "SpitParam.interval_ms"));
    p.spitCount_Set(BoostXmlValue::Get<int32_t>(node, "SpitParam.spitCount"));
    p.spitRang_Min_Set(BoostXmlValue::Get<int32_t>(node, "SpitParam.spitRang_Min"));
    p.spitRang_Max_Set(BoostXmlValue::Get<int32_t>(node, "SpitParam.spitRang_Max"));
}

// Shared by the head and tray absorb steps, whose XML differs in nothing but the Type number.
void Absorb_Write(pt::ptree& node, const SPWCParam_Absorb& absorb)
{
    node.add("inkTrayHeight_pulse", absorb.m_inkTrayHeight_pulse);
    node.add("zHeight_adjust", absorb.m_zHeight_adjust);
    node.add("zHeight_mm", absorb.m_zHeight_mm);
    node.add("duration_ms", absorb.m_duration_ms);
    Purge_Write(node, absorb.m_purge);
}

void Absorb_Read(const pt::ptree& node, SPWCParam_Absorb& absorb)
{
    absorb.m_inkTrayHeight_pulse = BoostXmlValue::Get<int32_t>(node, "inkTrayHeight_pulse");
    absorb.m_zHeight_adjust = BoostXmlValue::Get<bool>(node, "zHeight_adjust");
    absorb.m_zHeight_mm = BoostXmlValue::Get<float>(node, "zHeight_mm");
    absorb.m_duration_ms = BoostXmlValue::Get<int32_t>(node, "duration_ms");
    Purge_Read(node, absorb.m_purge);
}

// Serves the X, Y and Z moves, which have these three members in common. Both distance and target
// are stored whatever the move style is, so the value not in use survives a save.
template <class T>
void Move_mm_Write(pt::ptree& node, const T& move)
{
    node.add("moveStyle", static_cast<int32_t>(move.m_moveStyle));
    node.add("distance_mm", move.m_distance_mm);
    node.add("targetPos_mm", move.m_targetPos_mm);
}

template <class T>
void Move_mm_Read(const pt::ptree& node, T& move)
{
    move.m_moveStyle = static_cast<EAxisPosition>(BoostXmlValue::Get<int32_t>(node, "moveStyle"));
    move.m_distance_mm = BoostXmlValue::Get<float>(node, "distance_mm");
    move.m_targetPos_mm = BoostXmlValue::Get<float>(node, "targetPos_mm");
}

// An unchecked downcast: T must be the class that belongs to step.type(). In Step_Write the case
// label establishes this, so a new case has to name the matching class.
template <class T>
const T& As(const PWCParam_Base& step)
{
    return static_cast<const T&>(step);
}

} // namespace

// Writes the Type number first and then the fields of that kind. Type is what Step_Read_Fields
// uses to choose the class, so the numbers of existing kinds must stay fixed or stored files
// change meaning.
void wendlecot_pwc::Step_Write(pt::ptree& node, const PWCParam_Base& step)
{
    using E = EPwcOperationType;
    node.add("Type", static_cast<int32_t>(step.type()));
    // An unnamed step gets no element, and Step_Read then leaves the name as the constructor set
    // it.
    if (!step.name().empty())
        node.add("name", Gbk_Of(step.name()));
    switch (step.type())
    {
    case E::Wait:
        node.add("duration_ms", As<CPWCParam_Wait>(step).duration_ms());
        break;
    case E::Spit: {
        const auto& spit = As<PWCParam_Spit>(step);
        node.add("spitPos_IsOrigin", spit.m_spitPos_IsOrigin);
        node.add("spitPosition_mm", spit.m_spitPosition_mm);
        node.add("duration_ms", spit.m_duration_ms);
        node.add("Z_Pos.moveStyle", static_cast<int32_t>(spit.m_z.m_moveStyle));
        node.add("Z_Pos.targetPos_mm", spit.m_z.m_targetPos_mm);
        node.add("Tray_Pos.moveStyle", static_cast<int32_t>(spit.m_tray.m_moveStyle));
        node.add("Tray_Pos.targetPos_pulse", spit.m_tray.m_targetPos_pulse);
        Purge_Write(node, spit.m_purge);
        pt::ptree simple;
        // Nested in a "Spit_Simple" element here, while a step of kind Spit_Simple writes the same
        // fields directly into its own node. The reader makes the same distinction.
        SpitSimple_Write(simple, spit.m_spitSimple);
        node.add_child("Spit_Simple", simple);
        break;
    }
    case E::Spit_Simple:
        SpitSimple_Write(node, As<CPWCParam_Spit_Simple>(step));
        break;
    case E::AbsorbInkOfHead:
        Absorb_Write(node, As<CPWCParam_AbsorbInkOfHead>(step));
        break;
    case E::AbsorbInkOfTray:
        Absorb_Write(node, As<CPWCParam_AbsorbInkOfTray>(step));
        break;
    case E::WipeInk: {
        const auto& wipe = As<CPWCParam_WipeInk>(step);
        node.add("headPrepare_mm", wipe.m_headPrepare_mm);
        node.add("headWipe_mm", wipe.m_headWipe_mm);
        node.add("brushPosition_pulse", wipe.m_brushPosition_pulse);
        node.add("brush_drive_name", Gbk_Of(wipe.m_brush_drive_name));
        node.add("inkTrayHeight_pulse", wipe.m_inkTrayHeight_pulse);
        node.add("zHeight_adjust", wipe.m_zHeight_adjust);
        node.add("zHeight_mm", wipe.m_zHeight_mm);
        break;
    }
    case E::PurgeInk:
        Purge_Write(node, As<CPWCParam_PurgeInk>(step));
        break;
    case E::Move_X:
        Move_mm_Write(node, As<CPWCParam_Move_X>(step));
        break;
    case E::Move_Y:
        Move_mm_Write(node, As<CPWCParam_Move_Y>(step));
        break;
    case E::Move_Z:
        Move_mm_Write(node, As<PWCParam_Move_Z>(step));
        break;
    case E::Move_Tray: {
        const auto& move = As<PWCParam_Move_Tray>(step);
        node.add("moveStyle", static_cast<int32_t>(move.m_moveStyle));
        node.add("distance_pulse", move.m_distance_pulse);
        node.add("targetPos_pulse", move.m_targetPos_pulse);
        break;
    }
    case E::Move_Wiper: {
        const auto& move = As<PWCParam_Move_Wiper>(step);
        node.add("moveStyle", static_cast<int32_t>(move.m_moveStyle));
        node.add("distance_pulse", move.m_distance_pulse);
        break;
    }
    case E::MoveContinue: {
        const auto& move = As<CPWCParam_MoveContinue>(step);
        node.add("motorId", static_cast<int32_t>(move.m_motorId));
        node.add("direction", static_cast<int32_t>(move.m_direction));
        break;
    }
    case E::DeviceDrive_Open:
        Names_Write(node, "vecDeviceDrive_DisplayName", As<PWCParam_DeviceDrive_Open>(step).m_displayNames);
        break;
    case E::DeviceDrive_Close:
        Names_Write(node, "vecDeviceDrive_DisplayName", As<PWCParam_DeviceDrive_Close>(step).m_displayNames);
        break;
    default: // the homing steps carry nothing
        break;
    }
}

// Reads the fields by kind, then the name that any kind may carry. The result is never null: an
// unknown kind throws, so callers dereference it without a test.
std::unique_ptr<PWCParam_Base> wendlecot_pwc::Step_Read(const pt::ptree& node)
{
    std::unique_ptr<PWCParam_Base> step = Step_Read_Fields(node);
    std::string name;
    if (BoostXmlValue::Get_Optional(node, "name", name))
        step->name(Wide_Of(name));
    return step;
}

std::unique_ptr<PWCParam_Base> wendlecot_pwc::Step_Read_Fields(const pt::ptree& node)
{
    using E = EPwcOperationType;
    // Kept as a plain number, so the error for an unknown kind can report the value found in the
    // file.
    const int32_t type = BoostXmlValue::Get<int32_t>(node, "Type");
    switch (static_cast<E>(type))
    {
    case E::Wait: {
        auto step = std::make_unique<CPWCParam_Wait>();
        step->duration_ms(BoostXmlValue::Get<int32_t>(node, "duration_ms"));
        return step;
    }
    case E::Spit: {
        auto step = std::make_unique<PWCParam_Spit>();
        step->m_spitPos_IsOrigin = BoostXmlValue::Get<bool>(node, "spitPos_IsOrigin");
        step->m_spitPosition_mm = BoostXmlValue::Get<float>(node, "spitPosition_mm");
        step->m_duration_ms = BoostXmlValue::Get<int32_t>(node, "duration_ms");
        step->m_z.m_moveStyle = static_cast<EAxisPosition>(BoostXmlValue::Get<int32_t>(node, "Z_Pos.moveStyle"));
        step->m_z.m_targetPos_mm = BoostXmlValue::Get<float>(node, "Z_Pos.targetPos_mm");
        step->m_tray.m_moveStyle =
            static_cast<EAxisPosition>(BoostXmlValue::Get<int32_t>(node, "Tray_Pos.moveStyle"));
        step->m_tray.m_targetPos_pulse = BoostXmlValue::Get<int32_t>(node, "Tray_Pos.targetPos_pulse");
        Purge_Read(node, step->m_purge);
        // A spit step cannot do without its inner settings, so a missing element is raised as a
        // read error; the name lists inside it may still be absent.
        const auto simple = node.get_child_optional("Spit_Simple");
        if (!simple)
            throw BoostXmlReadError("Spit_Simple", "missing");
        SpitSimple_Read(*simple, step->m_spitSimple);
        return step;
    }
    case E::Spit_Simple: {
        auto step = std::make_unique<CPWCParam_Spit_Simple>();
        SpitSimple_Read(node, *step);
        return step;
    }
    case E::AbsorbInkOfHead: {
        auto step = std::make_unique<CPWCParam_AbsorbInkOfHead>();
        Absorb_Read(node, *step);
        return step;
    }
    case E::AbsorbInkOfTray: {
        auto step = std::make_unique<CPWCParam_AbsorbInkOfTray>();
        Absorb_Read(node, *step);
        return step;
    }
    case E::WipeInk: {
        auto step = std::make_unique<CPWCParam_WipeInk>();
        step->m_headPrepare_mm = BoostXmlValue::Get<float>(node, "headPrepare_mm");
        step->m_headWipe_mm = BoostXmlValue::Get<float>(node, "headWipe_mm");
        step->m_brushPosition_pulse = BoostXmlValue::Get<int32_t>(node, "brushPosition_pulse");
        // Read through a narrow string because the file holds GBK text and the step a wide name. A
        // missing element leaves the string empty and is no error.
        std::string brush;
        BoostXmlValue::Get_Optional(node, "brush_drive_name", brush);
        step->m_brush_drive_name = Wide_Of(brush);
        step->m_inkTrayHeight_pulse = BoostXmlValue::Get<int32_t>(node, "inkTrayHeight_pulse");
        step->m_zHeight_adjust = BoostXmlValue::Get<bool>(node, "zHeight_adjust");
        step->m_zHeight_mm = BoostXmlValue::Get<float>(node, "zHeight_mm");
        return step;
    }
    case E::PurgeInk: {
        auto step = std::make_unique<CPWCParam_PurgeInk>();
        Purge_Read(node, *step);
        return step;
    }
    // For homing steps the class alone says everything, so Type is the one element read here; this
    // matches the default branch of Step_Write.
    case E::GoHome_X:
        return std::make_unique<CPWCParam_GoHome_X>();
    case E::GoHome_Y:
        return std::make_unique<CPWCParam_GoHome_Y>();
    case E::GoHome_Z:
        return std::make_unique<PWCParam_GoHome_Z>();
    case E::GoHome_Tray:
        return std::make_unique<PWCParam_GoHome_Tray>();
    case E::GoHome_Wiper:
        return std::make_unique<PWCParam_GoHome_Wiper>();
    case E::Move_X: {
        auto step = std::make_unique<CPWCParam_Move_X>();
        Move_mm_Read(node, *step);
        return step;
    }
    case E::Move_Y: {
        auto step = std::make_unique<CPWCParam_Move_Y>();
        Move_mm_Read(node, *step);
        return step;
    }
    case E::Move_Z: {
        auto step = std::make_unique<PWCParam_Move_Z>();
        Move_mm_Read(node, *step);
        return step;
    }
    case E::Move_Tray: {
        auto step = std::make_unique<PWCParam_Move_Tray>();
        step->m_moveStyle = static_cast<EAxisPosition>(BoostXmlValue::Get<int32_t>(node, "moveStyle"));
        step->m_distance_pulse = BoostXmlValue::Get<int32_t>(node, "distance_pulse");
        step->m_targetPos_pulse = BoostXmlValue::Get<int32_t>(node, "targetPos_pulse");
        return step;
    }
    case E::Move_Wiper: {
        auto step = std::make_unique<PWCParam_Move_Wiper>();
        step->m_moveStyle = static_cast<EAxisPosition>(BoostXmlValue::Get<int32_t>(node, "moveStyle"));
        step->m_distance_pulse = BoostXmlValue::Get<float>(node, "distance_pulse");
        return step;
    }
    case E::MoveContinue: {
        auto step = std::make_unique<CPWCParam_MoveContinue>();
        step->m_motorId = static_cast<EMotorId>(BoostXmlValue::Get<int32_t>(node, "motorId"));
        step->m_direction = static_cast<EDirectionGeneral>(BoostXmlValue::Get<int32_t>(node, "direction"));
        return step;
    }
    case E::DeviceDrive_Open: {
        auto step = std::make_unique<PWCParam_DeviceDrive_Open>();
        Names_Read(node, "vecDeviceDrive_DisplayName", step->m_displayNames);
        return step;
    }
    case E::DeviceDrive_Close: {
        auto step = std::make_unique<PWCParam_DeviceDrive_Close>();
        Names_Read(node, "vecDeviceDrive_DisplayName", step->m_displayNames);
        return step;
    }
    default:
        // A step of an unknown kind would be run as nothing, or worse; the file is not taken.
        throw BoostXmlReadError("Type", "unknown step type " + std::to_string(type));
    }
}

// Nests the tree as "PWCConfigTool", "CleanData", "Programme" and "Step". Programmes and steps
// have no stored index: their order in the file is their order in memory, and for steps the order
// within the programme.
bool CSerialize_PWCConfigTool::Root_Write(pt::ptree& root) const
{
    pt::ptree list;
    for (const auto& data : m_cleanData)
    {
        pt::ptree dataNode;
        dataNode.add("CleanType", static_cast<int32_t>(data.m_cleanType));
        for (const auto& programme : data.m_programmes)
        {
            pt::ptree programmeNode;
            // Written even when the name is empty, unlike a step's name.
            programmeNode.add("Name", Gbk_Of(programme.m_name));
            for (const PWCParam_Base* step : programme.PWCParam_list())
            {
                pt::ptree stepNode;
                wendlecot_pwc::Step_Write(stepNode, *step);
                programmeNode.add_child("Step", stepNode);
            }
            dataNode.add_child("Programme", programmeNode);
        }
        list.add_child("CleanData", dataNode);
    }
    root.add_child("PWCConfigTool", list);
    root.add("SPwcConfigToolCommon.CleanType", static_cast<int32_t>(m_common.cleanType));
    root.add("SPwcConfigToolCommon.Flag", m_common.flag);
    // Stored as numbers beside the programmes under the root, separate from the "PWCConfigTool"
    // list.
    Numbers_Write(root, "AvailableOperationList", m_availableOperations);
    return true;
}

// The common record and the programme list are each optional, and one that is missing keeps its
// current value. A "PWCConfigTool" element without children is different: it replaces all
// programmes with none.
bool CSerialize_PWCConfigTool::Root_Read(const pt::ptree& root)
{
    if (const auto common = root.get_child_optional("SPwcConfigToolCommon"))
    {
        m_common.cleanType = static_cast<EPwcCleanType>(BoostXmlValue::Get<int32_t>(*common, "CleanType"));
        m_common.flag = BoostXmlValue::Get<bool>(*common, "Flag");
    }
    Numbers_Read(root, "AvailableOperationList", m_availableOperations);
    const auto list = root.get_child_optional("PWCConfigTool");
    if (!list)
        return true;
    // Collected apart from m_cleanData, so a step that throws leaves the programmes held so far as
    // they were.
    std::vector<CPWCConfigCleanData> cleanData;
    for (const auto& [name, dataNode] : *list)
    {
        if (name != "CleanData")
            continue;
        CPWCConfigCleanData data;
        data.m_cleanType = static_cast<EPwcCleanType>(BoostXmlValue::Get<int32_t>(dataNode, "CleanType"));
        for (const auto& [programmeName, programmeNode] : dataNode)
        {
            // The loop also meets the "CleanType" child read above, so children are picked by tag.
            if (programmeName != "Programme")
                continue;
            CPWCConfigCleanData_Sub programme;
            std::string programmeText;
            BoostXmlValue::Get_Optional(programmeNode, "Name", programmeText);
            programme.m_name = Wide_Of(programmeText);
            for (const auto& [stepName, stepNode] : programmeNode)
            {
                // Step_Add clones the step, and the temporary from Step_Read lives until the end
                // of this statement, so nothing dangles. Steps are appended in file order.
                if (stepName == "Step")
                    programme.Step_Add(*wendlecot_pwc::Step_Read(stepNode));
            }
            data.m_programmes.push_back(std::move(programme));
        }
        cleanData.push_back(std::move(data));
    }
    // Replaces the whole list at once, so pointers obtained earlier from PWCConfigCleanData_Get or
    // from a programme are stale after a successful read.
    m_cleanData = std::move(cleanData);
    return true;
}

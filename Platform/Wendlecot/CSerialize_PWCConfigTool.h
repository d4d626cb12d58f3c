#pragma once
// The configured cleaning programmes, grouped by clean type. File "PWCConfigTool.xml"; the operator's
// programme files have the same form and are read with Deserialize(path) into an object of their own.
// The list is optional (absent: it stays), and so are a programme's name and steps, a wipe step's brush
// output, a step's name and the name lists of the steps; each "CleanData" needs its "CleanType" and each
// step its "Type" and every other value of its kind. A step of an unknown kind fails the read. The tool
// page's common record "SPwcConfigToolCommon" and the offered step types "AvailableOperationList" are
// optional too (absent: clean type 2, flag off; the step types 1 to 20).
#include <memory>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"
#include "PWCParam_Base.h"

// One cleaning programme: its steps in order, owned; copies copy the steps.
class CPWCConfigCleanData_Sub
{
public:
    CPWCConfigCleanData_Sub() = default;
    CPWCConfigCleanData_Sub(const CPWCConfigCleanData_Sub& other);
    CPWCConfigCleanData_Sub& operator=(const CPWCConfigCleanData_Sub& other);
    CPWCConfigCleanData_Sub(CPWCConfigCleanData_Sub&&) noexcept = default;
    CPWCConfigCleanData_Sub& operator=(CPWCConfigCleanData_Sub&&) noexcept = default;

    std::wstring m_name;
    // The name programmes are looked up by (a step motor's English name, for example).
    const std::wstring& NameKey_Get() const { return m_name; }
    void NameKey_Set(const std::wstring& name) { m_name = name; }

    void Step_Add(const PWCParam_Base& step);
    int Step_Count() const { return static_cast<int>(m_steps.size()); }
    // The steps, owned by this programme; a runner clones what it keeps.
    std::vector<const PWCParam_Base*> PWCParam_list() const;
    std::vector<const PWCParam_Base*> VecPWCParam_Get() const { return PWCParam_list(); }
    // A copy of one step; false (out empty) for a step outside the programme.
    bool PWCParam_Get(int step, std::unique_ptr<PWCParam_Base>& out) const;
    // The stored step itself, owned by the programme; null outside the programme.
    PWCParam_Base* PWCParam_Get(int step);
    const PWCParam_Base* PWCParam_Get(int step) const;

    // The changes of the step list, in memory only (Serialize writes them). Each stores a clone of
    // the record and refuses a null record; every operation refuses an index outside the list, the
    // first step up and the last down, changing nothing.
    bool PWCParam_Set(int step, const PWCParam_Base* record);
    bool OperationParam_Add(const PWCParam_Base* record);
    bool PWCParam_Remove(int step);
    bool PWCParam_MoveUp(int step);
    bool PWCParam_MoveDown(int step);

private:
    std::vector<std::unique_ptr<PWCParam_Base>> m_steps;
};

// The programmes of one clean type.
class CPWCConfigCleanData
{
public:
    EPwcCleanType m_cleanType = EPwcCleanType::Operator_1;
    std::vector<CPWCConfigCleanData_Sub> m_programmes;

    int CleanParam_Count() const { return static_cast<int>(m_programmes.size()); }
    const std::vector<CPWCConfigCleanData_Sub>& ConfigCleanData_Sub_Array_Get() const { return m_programmes; }
    // The steps of one programme; empty for an index outside the list.
    std::vector<const PWCParam_Base*> CleanParam_Get(int index) const;
    // Null for an index outside the list.
    const CPWCConfigCleanData_Sub* CleanData_Sub_Get(int index) const;
    CPWCConfigCleanData_Sub* CleanData_Sub_Get(int index);
    bool CleanParam_Exist(int index) const { return index >= 0 && index < CleanParam_Count(); }
    // In memory only; an index outside the list, the first up and the last down are refused.
    bool CleanParam_Remove(int index);
    bool CleanParam_MoveUp(int index);
    bool CleanParam_MoveDown(int index);
};

// The cleaning tool page's own record: the clean type it shows, and a flag kept as it is.
struct SPwcConfigToolCommon
{
    EPwcCleanType cleanType = EPwcCleanType::Operator_2;
    bool flag = false;
    bool operator==(const SPwcConfigToolCommon&) const = default;
};

class CSerialize_PWCConfigTool : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "PWCConfigTool",
        "PWCConfigTool/CleanData",
        "PWCConfigTool/CleanData/Programme",
        "PWCConfigTool/CleanData/Programme/Name",
        "PWCConfigTool/CleanData/Programme/Step",
        "PWCConfigTool/CleanData/Programme/Step/brush_drive_name",
        "PWCConfigTool/CleanData/Programme/Step/name",
        "PWCConfigTool/CleanData/Programme/Step/PurgeUnitName_list/**",
        "PWCConfigTool/CleanData/Programme/Step/Spit_Unit_Name_list/**",
        "PWCConfigTool/CleanData/Programme/Step/Spit_Simple/Spit_Unit_Name_list/**",
        "PWCConfigTool/CleanData/Programme/Step/vecDeviceDrive_DisplayName/**",
        "SPwcConfigToolCommon",
        "AvailableOperationList/**",
    };

    const std::vector<CPWCConfigCleanData>& CleanData_list() const { return m_cleanData; }
    bool CleanData_list_Set(const std::vector<CPWCConfigCleanData>& value, bool save)
    {
        return Record_Set(m_cleanData, value, save);
    }
    // The first entry of the type; null when there is none.
    const CPWCConfigCleanData* PWCConfigCleanData_Get(EPwcCleanType type) const;
    CPWCConfigCleanData* PWCConfigCleanData_Get(EPwcCleanType type);
    // A programme of the type has exactly this name.
    bool CleanParam_Exist(EPwcCleanType type, const std::wstring& name) const;
    // Appends an empty programme of that name (the type's entry made when absent), then saves.
    bool CleanParam_Add(EPwcCleanType type, const std::wstring& name);
    // Appends a copy of programme index of type at the end of destination's list (the same type
    // allowed), then saves; false, nothing changed, for an index outside the source list.
    bool CleanParam_Copy(EPwcCleanType type, int index, EPwcCleanType destination);
    const SPwcConfigToolCommon& PwcConfigToolCommon_Get() const { return m_common; }
    // Stores and saves.
    bool PwcConfigToolCommon_Set(const SPwcConfigToolCommon& value) { return Record_Set(m_common, value, true); }
    // The step types the tool offers, in stored order.
    const std::vector<EPwcOperationType>& AvailableOperationList_Get() const { return m_availableOperations; }
    bool AvailableOperationList_Set(const std::vector<EPwcOperationType>& value, bool save)
    {
        return Record_Set(m_availableOperations, value, save);
    }
    // The number of programmes of the type (0 without an entry).
    int CleanParam_Count(EPwcCleanType type) const;
    // The name key of one programme of the type; false (name untouched) for a type or index that has
    // none and for a programme without a name.
    bool NameKey_Get(EPwcCleanType type, int index, std::wstring& name) const;
    // The steps of one programme of the type; empty for a type or index that has none.
    std::vector<const PWCParam_Base*> CleanParam_Get(EPwcCleanType type, int index) const;

protected:
    std::wstring XmlFileName() const override { return L"PWCConfigTool.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    static std::vector<EPwcOperationType> AvailableOperationList_Default();

    std::vector<CPWCConfigCleanData> m_cleanData;
    SPwcConfigToolCommon m_common;
    std::vector<EPwcOperationType> m_availableOperations = AvailableOperationList_Default();
};

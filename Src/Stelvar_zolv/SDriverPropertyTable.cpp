/*
 * Describes a driver's property table, the records inside it and the argument that sends changes
 * back, each by a static table of rows that shared JSON routines walk. RecordList rows give the
 * nesting: the table leads to groups and dynamic properties, and a group leads to its ink
 * channels. The element records read their fields straight from the value given, while the
 * property table and the argument first look for their own tag inside it.
 */
#include "SDriverPropertyTable.h"

#include "StelvarJsonForm.h"

using namespace stelvar_json;

// ---- SInkChannel ----

const SForm<SInkChannel>& SInkChannel::JsonForm()
{
    using R = SInkChannel;
    // The threshold makes small values vanish: a depth of 0.0005 is left out on writing and reads
    // back as 0.
    static constexpr SRow<R> rows[] = {
        Text<&R::m_channelName>("channelName"),
        Float<&R::m_depth>("depth", EWrite::AboveThreshold, EAbsent::Reset),
        Float<&R::m_maxInk>("maxInk", EWrite::AboveThreshold, EAbsent::Reset),
    };
    static constexpr SForm<R> form = Form("SInkChannel", EStore::UnlessEmpty, rows);
    return form;
}

bool SInkChannel::clone_from(const SInkChannel& other)
{
    *this = other;
    return true;
}

bool SInkChannel::Init()
{
    *this = SInkChannel();
    return true;
}

bool SInkChannel::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SInkChannel::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

// Takes the inner object with the channel's fields, not the parent that Serialize fills, where
// those fields sit one level down under the key.
bool SInkChannel::Deserialize(const json& value)
{
    return Fields_Read(JsonForm(), *this, value);
}

// ---- SColorCorrectionGroup ----

const SForm<SColorCorrectionGroup>& SColorCorrectionGroup::JsonForm()
{
    using R = SColorCorrectionGroup;
    // The resolution is carried as text like its neighbours, so a caller that needs a number has
    // to convert it.
    static constexpr SRow<R> rows[] = {
        Text<&R::m_dpi>("dpi"),
        Text<&R::m_text>("text"),
        Text<&R::m_paper>("paper"),
        Text<&R::m_ink>("ink"),
        RecordList<&R::m_inkChannels>("inkChannelList", EElementFailure::Stop),
    };
    static constexpr SForm<R> form = Form("SColorCorrectionGroup", EStore::UnlessEmpty, rows);
    return form;
}

// Plain assignment copies the ink channel vector by value, so the copy can be edited without
// touching the source.
bool SColorCorrectionGroup::clone_from(const SColorCorrectionGroup& other)
{
    *this = other;
    return true;
}

bool SColorCorrectionGroup::Init()
{
    *this = SColorCorrectionGroup();
    return true;
}

bool SColorCorrectionGroup::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SColorCorrectionGroup::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SColorCorrectionGroup::Deserialize(const json& value)
{
    return Fields_Read(JsonForm(), *this, value);
}

// ---- SDynamicProperty ----

const SForm<SDynamicProperty>& SDynamicProperty::JsonForm()
{
    using R = SDynamicProperty;
    // An index of 0 is left out and an absent index reads as 0, so it survives the round trip. An
    // absent id keeps the reader's old value, so id has to be written even when it is 0.
    static constexpr SRow<R> rows[] = {
        Integer<&R::m_id>("id", EWrite::Always, EAbsent::Keep),
        Integer<&R::m_index>("index", EWrite::NotEmpty, EAbsent::Reset, 0),
        Text<&R::m_name>("name"),
        List<&R::m_values>("valueList"),
    };
    static constexpr SForm<R> form = Form("SDynamicProperty", EStore::UnlessEmpty, rows);
    return form;
}

bool SDynamicProperty::clone_from(const SDynamicProperty& other)
{
    *this = other;
    return true;
}

bool SDynamicProperty::Init()
{
    *this = SDynamicProperty();
    return true;
}

// Fills the object given, with no tag level in between. Each property therefore needs an object of
// its own, since two written into one would share the same keys.
bool SDynamicProperty::Serialize(json& object) const
{
    return Fields_Write(JsonForm(), *this, object);
}

bool SDynamicProperty::Deserialize(const json& value)
{
    return Fields_Read(JsonForm(), *this, value);
}

// ---- SDriverPropertyTable ----

const SForm<SDriverPropertyTable>& SDriverPropertyTable::JsonForm()
{
    using R = SDriverPropertyTable;
    // The index is read independently of the groups: when its key is absent it becomes 0 even if
    // the group list is empty. Compare it with the list size before using it as a position.
    static constexpr SRow<R> rows[] = {
        RecordList<&R::m_groups>("colorCorrectionGroupList", EElementFailure::Stop),
        RecordList<&R::m_dynamicProperties>("dynamicPropertyList", EElementFailure::Stop),
        Integer<&R::m_curIndex>("curColorCorrectionGroupIndex", EWrite::Always, EAbsent::Reset, 0),
    };
    static constexpr SForm<R> form = Form("SDriverPropertyTable", EStore::UnlessEmpty, rows);
    return form;
}

bool SDriverPropertyTable::clone_from(const SDriverPropertyTable& other)
{
    *this = other;
    return true;
}

bool SDriverPropertyTable::Init()
{
    *this = SDriverPropertyTable();
    return true;
}

bool SDriverPropertyTable::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

// A key other than the tag is allowed here, but Deserialize looks only under the tag, so a table
// stored under another key is not found by it.
bool SDriverPropertyTable::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SDriverPropertyTable::Deserialize(const json& value)
{
    return Record_ReadFrom(*this, value, xml_tag_static());
}

// ---- SArgument_modifyDriverPropertyTable ----

const SForm<SArgument_modifyDriverPropertyTable>& SArgument_modifyDriverPropertyTable::JsonForm()
{
    using R = SArgument_modifyDriverPropertyTable;
    // On reading, an absent index keeps the current value: -1 in a fresh object, but the earlier
    // group in a reused one.
    static constexpr SRow<R> rows[] = {
        Text<&R::m_driverId>("driverId", EWrite::Required),
        // -1 means no group given: only an index from 0 up is sent.
        Integer<&R::m_curIndex>("curColorCorrectionGroupIndex", EWrite::NotNegative, EAbsent::Keep),
        RecordList<&R::m_dynamicProperties>("dynamicPropertyList", EElementFailure::Stop),
    };
    static constexpr SForm<R> form = Form("SArgument_modifyDriverPropertyTable", EStore::UnlessEmpty, rows);
    return form;
}

bool SArgument_modifyDriverPropertyTable::clone_from(const SArgument_modifyDriverPropertyTable& other)
{
    *this = other;
    return true;
}

// Puts the index back to -1, not 0, so that no group is sent, and clears the driver id, which must
// be set again before the next write.
bool SArgument_modifyDriverPropertyTable::Init()
{
    *this = SArgument_modifyDriverPropertyTable();
    return true;
}

bool SArgument_modifyDriverPropertyTable::Serialize(json& parent) const
{
    return Serialize(parent, xml_tag_static());
}

bool SArgument_modifyDriverPropertyTable::Serialize(json& parent, const std::string& key) const
{
    return Record_Store(*this, parent, key);
}

bool SArgument_modifyDriverPropertyTable::Deserialize(const json& value)
{
    return Record_ReadFrom(*this, value, xml_tag_static());
}

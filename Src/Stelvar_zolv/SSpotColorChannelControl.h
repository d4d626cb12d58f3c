#pragma once
// How the RIP service produces one spot-colour channel of the selected driver: an element of the rip
// layout's "spotColorChannelsControl" and of a colour template's spot-colour list.
#include <cstdint>
#include <string>
#include <vector>

#include "EnumHelper.h"
#include "StelvarJsonFwd.h"

enum class ESpotColor_ProduceType : int32_t
{
    None = 0,
    allarea = 1,
    color100 = 2,
    positive = 3,
    negative = 4,
    spotcolor = 5,
};

template <>
struct EnumHelper::EnumNameTable<ESpotColor_ProduceType>
{
    static constexpr const char* Names[] = {"None", "allarea", "color100", "positive", "negative", "spotcolor"};
};

// One object: "name" and "produceType" (written when not empty / not None, kept when absent; an
// unmatched name keeps the value), "spotColorIndex", "blackThreshold", "isWhiteSpecialProcess",
// "whiteThreshold", "isDecrease" (always written; absent gives -1, 0, false, -1, false: whiteThreshold
// reads -1 although its default is 0) and "decrease" (written when not empty).
struct SSpotColorChannelControl
{
public:
    SSpotColorChannelControl() = default;
    bool clone_from(const SSpotColorChannelControl& other);
    bool Init();
    static const char* xml_tag_static() { return ""; }
    // Appends the control to the parent array (a null parent becomes one); the key is ignored.
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    // Reads the control from one array element.
    bool Deserialize(const nlohmann::json& element);

    const std::wstring& name() const { return m_name; }
    void name(const std::wstring& text) { m_name = text; }
    ESpotColor_ProduceType produceType() const { return m_produceType; }
    void produceType(ESpotColor_ProduceType type) { m_produceType = type; }
    int spotColorIndex() const { return m_spotColorIndex; }
    void spotColorIndex(int index) { m_spotColorIndex = index; }
    int blackThreshold() const { return m_blackThreshold; }
    void blackThreshold(int threshold) { m_blackThreshold = threshold; }
    bool isWhiteSpecialProcess() const { return m_isWhiteSpecialProcess; }
    void isWhiteSpecialProcess(bool on) { m_isWhiteSpecialProcess = on; }
    int whiteThreshold() const { return m_whiteThreshold; }
    void whiteThreshold(int threshold) { m_whiteThreshold = threshold; }
    bool isDecrease() const { return m_isDecrease; }
    void isDecrease(bool on) { m_isDecrease = on; }
    // Shrink amounts in the order left, top, right, bottom; the setter replaces the whole list.
    const std::vector<int32_t>& Decrease_list() const { return m_decrease; }
    void Decrease_list(const std::vector<int32_t>& list) { m_decrease = list; }
    // One side's entry (0 when the list is shorter); the setter first pads the list with zeros.
    int de_increase_Left() const { return Decrease_get(0); }
    int de_increase_Top() const { return Decrease_get(1); }
    int de_increase_Right() const { return Decrease_get(2); }
    int de_increase_Bottom() const { return Decrease_get(3); }
    void de_increase_Left(int amount) { Decrease_set(0, amount); }
    void de_increase_Top(int amount) { Decrease_set(1, amount); }
    void de_increase_Right(int amount) { Decrease_set(2, amount); }
    void de_increase_Bottom(int amount) { Decrease_set(3, amount); }

    static const stelvar_json::SForm<SSpotColorChannelControl>& JsonForm();

private:
    int Decrease_get(size_t side) const;
    void Decrease_set(size_t side, int amount);

    std::wstring m_name;
    ESpotColor_ProduceType m_produceType = ESpotColor_ProduceType::None;
    int32_t m_spotColorIndex = -1;
    int32_t m_blackThreshold = 0;
    bool m_isWhiteSpecialProcess = false;
    int32_t m_whiteThreshold = 0;
    bool m_isDecrease = false;
    std::vector<int32_t> m_decrease = {0, 0, 0, 0};
};

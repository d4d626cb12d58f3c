#pragma once
// The properties of an image file as the RIP service reports them ("propertiesInfo" of a reply to a
// "fileProperties" query). Every key is always written except "spotColorChannels" (when not empty);
// a present "propertiesInfo" resets every key it lacks (a value that is not an object resets all),
// an absent one changes nothing. bitCount travels as "bit".
#include <cstdint>
#include <string>
#include <vector>

#include "StelvarJsonFwd.h"

// A colour type code of the service, carried as a plain integer; the system names none of its values.
enum class EColorType : int32_t
{
};

struct SFileProperties
{
public:
    bool clone_from(const SFileProperties& other);
    bool Init();
    static const char* xml_tag_static() { return "propertiesInfo"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    // Reads the parent's "propertiesInfo"; nothing changes when the parent lacks it.
    bool Deserialize(const nlohmann::json& parent);

    // The image's size in millimetres.
    float height() const { return m_height; }
    void height(float value) { m_height = value; }
    float width() const { return m_width; }
    void width(float value) { m_width = value; }
    float resX() const { return m_resX; }
    void resX(float value) { m_resX = value; }
    float resY() const { return m_resY; }
    void resY(float value) { m_resY = value; }
    EColorType colorType() const { return m_colorType; }
    void colorType(EColorType value) { m_colorType = value; }
    bool isAlpha() const { return m_isAlpha; }
    void isAlpha(bool value) { m_isAlpha = value; }
    int bitCount() const { return m_bitCount; }
    void bitCount(int value) { m_bitCount = value; }
    // The names of the image's spot-colour channels.
    const std::vector<std::wstring>& spotColorChannel_list() const { return m_spotColorChannels; }
    void spotColorChannel_list(const std::vector<std::wstring>& list) { m_spotColorChannels = list; }

    static const stelvar_json::SForm<SFileProperties>& JsonForm();

private:
    float m_height = 0;
    float m_width = 0;
    float m_resX = 0;
    float m_resY = 0;
    EColorType m_colorType{};
    bool m_isAlpha = false;
    int32_t m_bitCount = 0;
    std::vector<std::wstring> m_spotColorChannels;
};

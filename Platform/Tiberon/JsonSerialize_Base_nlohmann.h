#pragma once
// Base of every JSON document (the RIP service's commands and reply, the colour template file): a
// derived class fills the root object and reads the root value back; the base makes the text, the
// stream and the file.
//
// Every write builds one root object, hands it to Root_Write and renders it compact (no indentation:
// the quit command is exactly {"cmd":"quit"}); every read parses one value and hands it to Root_Read.
// Callers test only the result: every way a call fails (text that does not parse, a Root_Write or
// Root_Read that returns false, a type error that the JSON library raises inside Root_Read, a file that
// cannot be read or written) is caught here, logged with "failure", and the call returns false. A read
// that fails part-way leaves the document as far as Root_Read got.
//
// Outside input is bounded before a value is built: a file or stream above MaxText_Bytes is refused,
// and so is a text whose arrays and objects nest deeper than MaxNesting (the library's writer and our
// readers recurse once per level), and a text holding a NUL byte (which the parser would take for
// the end of the text, reading it short).
//
// Files are written through FileHelper::write_file_atomic (a flushed temporary renamed into place).
// The document's own file is XmlFileName() in the folder XmlFilePath_Get(), the settings folder
// "AssemblyData/Variable" below the start folder; saving it creates that folder when missing. A path
// given by the caller is written as it is: its folder must exist.
//
// Only nlohmann/json_fwd.hpp here: the JSON library itself stays in the sources.
#include <cstdint>
#include <iosfwd>
#include <string>

#include <nlohmann/json_fwd.hpp>

class JsonSerialize_Base_nlohmann
{
public:
    static constexpr uint64_t MaxText_Bytes = 16ull * 1024 * 1024;
    static constexpr int MaxNesting = 256;

    JsonSerialize_Base_nlohmann() = default;
    JsonSerialize_Base_nlohmann(const JsonSerialize_Base_nlohmann&) = default;
    JsonSerialize_Base_nlohmann& operator=(const JsonSerialize_Base_nlohmann&) = default;

    virtual ~JsonSerialize_Base_nlohmann() = default;                    // slot 0
    virtual bool Serialize(const std::wstring& path) const;              // slot 1: to a file
    virtual bool Serialize(const std::string& path) const;               // slot 2: to a file (UTF-8 path)
    virtual bool Serialize(std::ostream& out) const;                     // slot 3: the text, UTF-8
    virtual bool Serialize() const;                                      // slot 4: to the own file
    virtual bool Deserialize(const std::wstring& path);                  // slot 5: from a file
    virtual bool Deserialize(const std::string& path);                   // slot 6: from a file (UTF-8 path)
    virtual bool Deserialize(std::istream& in);                          // slot 7: the text of a stream
    virtual bool Deserialize();                                          // slot 8: from the own file
    virtual bool Deserialize_from_str(const std::string& text);          // slot 9: a UTF-8 JSON text
protected:
    virtual std::wstring XmlFileName() const = 0;                        // slot 10: the own file's name
public:
    virtual std::wstring XmlFilePath_Get() const;                        // slot 11: the own file's folder
protected:
    // True: reading a file that does not exist succeeds and changes nothing.
    virtual bool AllowAbsentFile() const { return false; }               // slot 12
    virtual bool Read_Before() { return true; }                          // slot 13
    virtual bool Read_After() { return true; }                           // slot 14
    virtual bool Root_Write(nlohmann::json& root) const = 0;             // slot 15
    virtual bool Root_Read(const nlohmann::json& root) = 0;              // slot 16

public:
    // The text laid out for reading (for log lines); a text that does not parse comes back unchanged.
    static std::string formatJson(const std::string& text);

private:
    bool Text_Write(std::string& text, const std::string& target) const;
    bool Text_Read(const std::string& text, const std::string& source);
};

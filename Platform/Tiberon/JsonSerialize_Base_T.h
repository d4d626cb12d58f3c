#pragma once
// The part the three JSON document bases share: everything but the document. A derived class fills
// the root document and reads the root back; the base makes the text, the stream and the file. One
// instance per JSON library: JsonSerialize_Base_nlohmann (an nlohmann value), JsonSerialize_Base_boost
// (a boost.json object) and JsonSerialize_Base_boost_ptree (a property tree).
//
// Every write builds one empty root, hands it to Root_Write and renders it compact; every read parses
// one root and hands it to Root_Read. Callers test only the result: every way a call fails (text that
// does not parse, a Root_Write or Root_Read that returns false, an exception that the JSON library
// raises inside Root_Write or Root_Read, a file that cannot be read or written) is caught here,
// logged with "failure", and the call returns false. A read that fails part-way leaves the document
// as far as Root_Read got.
//
// Outside input is bounded before a value is built: a file or stream above MaxText_Bytes is refused,
// and so is a text whose arrays and objects nest deeper than MaxNesting (the JSON libraries' writers
// and readers recurse once per level), and a text holding a NUL byte (which a parser would take for
// the end of the text, reading it short).
//
// Files are written through FileHelper::write_file_atomic (a flushed temporary renamed into place).
// The document's own file is XmlFileName() in the folder XmlFilePath_Get(), the settings folder
// "AssemblyData/Variable" below the start folder; saving it creates that folder when missing. A path
// given by the caller is written as it is: its folder must exist.
//
// Only declarations here: the bodies (JsonSerialize_Base_T_Impl.h) are compiled once per JSON library
// in Tiberon, beside that library's document codec.
#include <cstdint>
#include <iosfwd>
#include <string>

// The document-specific part of a base, one specialisation per JSON library (in the base's source):
// an empty root, the root rendered as compact text, a text parsed into a root.
template <class TDocument>
struct JsonSerialize_Codec;

template <class TDocument, class TOutStream, class TInStream>
class JsonSerialize_Base_T
{
public:
    using Document = TDocument;

    static constexpr uint64_t MaxText_Bytes = 16ull * 1024 * 1024;
    static constexpr int MaxNesting = 256;

    JsonSerialize_Base_T() = default;
    JsonSerialize_Base_T(const JsonSerialize_Base_T&) = default;
    JsonSerialize_Base_T& operator=(const JsonSerialize_Base_T&) = default;

    virtual ~JsonSerialize_Base_T() = default;                           // slot 0
    virtual bool Serialize(const std::wstring& path) const;              // slot 1: to a file
    virtual bool Serialize(const std::string& path) const;               // slot 2: to a file (UTF-8 path)
    virtual bool Serialize(TOutStream& out) const;                       // slot 3: the text, UTF-8
    virtual bool Serialize() const;                                      // slot 4: to the own file
    virtual bool Deserialize(const std::wstring& path);                  // slot 5: from a file
    virtual bool Deserialize(const std::string& path);                   // slot 6: from a file (UTF-8 path)
    virtual bool Deserialize(TInStream& in);                             // slot 7: the text of a stream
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
    virtual bool Root_Write(TDocument& root) const = 0;                  // slot 15
    virtual bool Root_Read(const TDocument& root) = 0;                   // slot 16

private:
    bool Text_Write(std::string& text, const std::string& target) const;
    bool Text_Read(const std::string& text, const std::string& source);
};

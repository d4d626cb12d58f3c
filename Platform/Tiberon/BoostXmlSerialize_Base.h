#pragma once
// Base of every XML settings file: a derived class names its file and maps its fields to and from a
// property tree; the base reads and writes the file (GB2312, root element "CustomSerializeNode",
// two-space indentation) below the start folder's "AssemblyData/Variable/".
//
// Writes go through kestrane::File_Replace: a temporary file in the same folder ("<file name>.<pid>.<n>.tmp")
// flushed to the disk and renamed into place, the folder flushed after; the folder is not created. A
// read first removes such temporaries left by a process that no longer runs (a save killed before its
// rename).
//
// Every way a read can fail goes through one path: the file exists but cannot be opened or parsed,
// lacks the root element, a required element is missing or a value does not convert (the readers of
// BoostXmlValue throw BoostXmlReadError naming the element), Root_Read throws or returns false, or
// Read_After returns false. The base logs "failure" with the file (and the element when known),
// keeps the file as "<file name>.unreadable" beside it, so that no later save loses it, and the read
// returns false; the owner then puts the defaults in place. A value for which the class defines a
// fallback is read as that fallback (BoostXmlValue::Get_Fallback, Unreadable_Report): the read
// succeeds, but the file is kept as "<file name>.unreadable" all the same.
//
// Keeping aside copies the file; one that may not be read (another account's, mode 0600) is renamed
// instead, which needs no read right. Where neither works, the file stays where it is and every save
// of it is refused ("failure", false) until a later save manages to keep it aside first.
//
// Every settings class lists the elements its file may leave out in a static member
//     static constexpr const char* OptionalElements[] = {...};
// of paths below the root element: element names joined by "/" ("PassNum_list/SPassNumEntry"), "@"
// before an attribute's name ("Sensor/@Bit"), "*" for any one element, and a closing "**" for the
// element before it and everything below it ("**" alone: every element). A file that lacks an element
// not on the list fails to read as above (or, for a value with a fallback, is kept aside); what an absent optional element leaves is said in the
// class's header. A test removes each element of a valid file in turn and holds every class to its list.
//
// This one source is built into Tiberon for the settings libraries, and compiled into the logging
// library as its private copy with hidden symbols (TIBERON_XMLBASE_API).
#include <boost/property_tree/ptree_fwd.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>

#ifndef TIBERON_XMLBASE_API
#ifdef TIBERON_XMLBASE_HIDDEN
// The logging library's private copy.
#define TIBERON_XMLBASE_API __attribute__((visibility("hidden")))
#else
#define TIBERON_XMLBASE_API __attribute__((visibility("default")))
#endif
#endif

class TIBERON_XMLBASE_API BoostXmlHelper
{
public:
    // Path prefix under which the XML attributes of an element are stored ("<xmlattr>.").
    static const char* Tag_Attr_Dot();
    // The start folder: the working directory when the logging library was loaded.
    static std::wstring StartFolder_Get();
};

// A required element that is missing, or an element whose text does not convert.
class TIBERON_XMLBASE_API BoostXmlReadError : public std::runtime_error
{
public:
    BoostXmlReadError(const std::string& element, const std::string& reason);
    // The element's path below the node it was read from.
    const std::string& Element() const { return m_element; }

private:
    std::string m_element;
};

// Readers of element values for Root_Read, for T = int32_t, uint32_t, int64_t, float, double, bool and
// std::string. A text converts only as a whole (blanks around it allowed).
class TIBERON_XMLBASE_API BoostXmlValue
{
public:
    // A required element: missing or not convertible throws BoostXmlReadError.
    template <class T>
    static T Get(const boost::property_tree::ptree& node, const std::string& path);
    // An optional element, whose absence is normal (for example one added in a later version): absent
    // gives false and leaves value as it is; present but not convertible throws BoostXmlReadError.
    template <class T>
    static bool Get_Optional(const boost::property_tree::ptree& node, const std::string& path, T& value);
    // The node's own text (a list item); element names it in the error.
    template <class T>
    static T Of(const boost::property_tree::ptree& node, const std::string& element);
    // An element whose class defines a fallback for a missing or unreadable text: absent gives the
    // fallback silently; present but not convertible gives the fallback and Unreadable_Report.
    template <class T>
    static T Get_Fallback(const boost::property_tree::ptree& node, const std::string& path, const T& fallback);
    // Tells the base that the class read an unreadable value as its fallback: "failure" is logged with
    // the file and the element, the read goes on, and the file is kept as "<file name>.unreadable".
    static void Unreadable_Report(const std::string& element, const std::string& text);
    // For a name read through a names table (an enumeration stored by name): true when text is one of
    // names; otherwise Unreadable_Report, as the caller reads the name as its fallback.
    template <std::size_t N>
    static bool Name_Check(const std::string& element, const std::string& text, const char* const (&names)[N])
    {
        for (const char* name : names)
        {
            if (text == name)
                return true;
        }
        Unreadable_Report(element, text);
        return false;
    }
};

class TIBERON_XMLBASE_API BoostXmlSerialize_Base
{
public:
    BoostXmlSerialize_Base() = default;
    BoostXmlSerialize_Base(const BoostXmlSerialize_Base&) = default;
    BoostXmlSerialize_Base& operator=(const BoostXmlSerialize_Base&) = default;

    virtual ~BoostXmlSerialize_Base() = default;                       // slot 0
    virtual bool Serialize() const;                                    // slot 1
protected:
    virtual std::wstring XmlFileName() const = 0;                      // slot 2
public:
    virtual std::wstring XmlFilePath_Get() const;                      // slot 3
    virtual bool AllowAbsentFile() { return false; }                   // slot 4
protected:
    virtual bool Read_Before() { return true; }                        // slot 5
    virtual bool Read_After() { return true; }                         // slot 6
    virtual bool Root_Write(boost::property_tree::ptree& root) const = 0; // slot 7
    virtual bool Root_Read(const boost::property_tree::ptree& root) { return true; } // slot 8

    // The whole document between the file and the object. The defaults go through one property tree
    // (Root_Write, Root_Read); a class whose file grows large (the print history) writes and reads it
    // in pieces instead, in the same form. Document_Read gets the open file or text, no larger than
    // Document_SizeLimit, and false carries the reason; Document_Write hands the text to the sink in
    // pieces and gives false when it cannot be formed or the sink refused a piece.
    virtual bool Document_Read(std::istream& in, std::string& reason);
    virtual bool Document_Write(const std::function<bool(const void*, std::size_t)>& sink) const;
    virtual std::uint64_t Document_SizeLimit() const;

    // The pieces of the default document's text, for a class that writes its document record by
    // record: the declaration with the root's opening tag, one element as the default writer writes
    // it at that nesting depth (the root's children are at 1), and the root's closing tag.
    static std::string Document_Head();
    static bool Document_Element(std::ostream& out, const std::string& key, const boost::property_tree::ptree& element, int depth);
    static std::string Document_Tail();

public:
    bool Deserialize();
    bool Deserialize(const std::wstring& path);
    bool Serialize(const std::wstring& path) const;
    // The file's content as Serialize writes it, without a file; false when it cannot be formed.
    bool Serialize_Text(std::string& text) const;
    // Reads a file's content as Deserialize() reads the file (Read_Before, the tree, Read_After), with
    // no file touched and nothing kept aside: false with the reason for anything a file read would
    // refuse, and for a value read as its fallback as well. What was read before a failure stays.
    bool Deserialize_Text(const std::string& text, std::string& reason);
};

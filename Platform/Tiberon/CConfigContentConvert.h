#pragma once
// Numbers as settings and display texts.
#include <cstdint>
#include <string>

// The number base of boost.convert's converters (boost/convert/parameters.hpp: bin 2, oct 8, dec 10,
// hex 16); declared here so that this header stays light.
namespace boost::cnv
{
enum class base : uint8_t;
} // namespace boost::cnv

class CConfigContentConvert
{
public:
    // Fixed-point text of the value with `decimals` digits after the point (clamped to 0 … 15), padded
    // with leading spaces to at least `minWidth` characters. Not finite: "nan", "inf" or "-inf".
    static std::wstring Double_2_WString(double value, int decimals, int minWidth);
    static std::string Double_2_String(double value, int decimals, int minWidth);
    // The shortest fixed-point text that reads back as the same double ("2.5", "12", "0.1"). Not
    // finite: "nan", "inf" or "-inf".
    static std::wstring T_as_wstring(double value);

    // A whole number read from a text (version numbers in firmware file names): leading white space
    // skipped, the rest converted by boost.convert's strtol converter in the base (an optional sign,
    // then only digits of the base, within the range of TInt). An empty or blank text, or one that does
    // not convert, gives 0 with the conversion's error logged. Instantiated for int (in the source, so
    // that boost.convert stays out of this header).
    template <class TInt>
    static TInt String_2_Int(const std::string& text, boost::cnv::base base);
};

extern template int CConfigContentConvert::String_2_Int<int>(const std::string& text, boost::cnv::base base);

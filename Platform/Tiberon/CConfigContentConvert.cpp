#include "CConfigContentConvert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <stdexcept>

#include <boost/convert.hpp>
#include <boost/convert/strtol.hpp>

#include "CCustomBoostLog.h"

std::string CConfigContentConvert::Double_2_String(double value, int decimals, int minWidth)
{
    std::string text;
    if (std::isnan(value))
        text = "nan";
    else if (std::isinf(value))
        text = value < 0 ? "-inf" : "inf";
    else
    {
        char buffer[400];
        std::snprintf(buffer, sizeof(buffer), "%.*f", std::clamp(decimals, 0, 15), value);
        text = buffer;
    }
    if (minWidth > 0 && text.size() < static_cast<size_t>(minWidth))
        text.insert(0, static_cast<size_t>(minWidth) - text.size(), ' ');
    return text;
}

std::wstring CConfigContentConvert::Double_2_WString(double value, int decimals, int minWidth)
{
    const std::string text = Double_2_String(value, decimals, minWidth);
    return std::wstring(text.begin(), text.end());
}

std::wstring CConfigContentConvert::T_as_wstring(double value)
{
    if (std::isnan(value))
        return L"nan";
    if (std::isinf(value))
        return value < 0 ? L"-inf" : L"inf";
    // Fixed notation of the largest double needs 309 digits and a sign.
    char buffer[400];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return Double_2_WString(value, 15, 0);
    return std::wstring(buffer, result.ptr);
}

template <class TInt>
TInt CConfigContentConvert::String_2_Int(const std::string& text, boost::cnv::base base)
{
    const kestrane_detail::CLogScope scope("CConfigContentConvert::String_2_Int<int>", __FILE__, __LINE__);
    try
    {
        const size_t start = text.find_first_not_of(" \t\n\v\f\r");
        std::string digits = start == std::string::npos ? std::string() : text.substr(start);
        // The sign is taken here and the digits converted as an unsigned magnitude: the converter
        // negates its result in the signed type, which overflows for the smallest int.
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+'))
            digits.erase(0, 1);
        // The converter reads a text without digits as 0 and classifies bytes with the C library's
        // character tests, which take no byte above 127: such texts are refused here.
        if (digits.empty() || digits[0] == '-' || digits[0] == '+')
            throw std::invalid_argument("no digits");
        if (negative && !std::numeric_limits<TInt>::is_signed)
            throw std::invalid_argument("a sign below zero for an unsigned number");
        if (std::any_of(digits.begin(), digits.end(), [](char c) { return static_cast<unsigned char>(c) > 127; }))
            throw std::invalid_argument("a byte outside ASCII in the text");
        boost::cnv::strtol converter;
        converter(boost::cnv::parameter::base = base);
        const auto magnitude = boost::convert<unsigned long long>(digits, converter, boost::throw_on_failure);
        using TLimits = std::numeric_limits<TInt>;
        const auto limit = static_cast<unsigned long long>(TLimits::max()) + (negative ? 1ULL : 0ULL);
        if (magnitude > limit)
            throw std::out_of_range("beyond the range of the type");
        if (!negative)
            return static_cast<TInt>(magnitude);
        return magnitude == limit ? TLimits::min() : static_cast<TInt>(-static_cast<TInt>(magnitude));
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: " << error.what() << " (text \"" << text.substr(0, 80) << "\")";
        return 0;
    }
}

template int CConfigContentConvert::String_2_Int<int>(const std::string& text, boost::cnv::base base);
// Parameter and register numbers (the EEPROM tool) reach the whole unsigned range.
template unsigned int CConfigContentConvert::String_2_Int<unsigned int>(const std::string& text, boost::cnv::base base);

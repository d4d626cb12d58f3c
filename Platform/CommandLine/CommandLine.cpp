#include "CommandLine.h"

#include <boost/program_options.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <utility>

namespace po = boost::program_options;

namespace
{
// Whole names only (no guessing from a prefix, no options bundled after one dash): what a line means
// does not change when the program gets another option.
constexpr int kLineStyle = po::command_line_style::allow_short | po::command_line_style::short_allow_next |
                           po::command_line_style::allow_long | po::command_line_style::long_allow_adjacent |
                           po::command_line_style::long_allow_next | po::command_line_style::allow_dash_for_short;

po::options_description Options_Describe(const commandline::SUsage& usage)
{
    po::options_description options("options");
    options.add_options()("help,h", "this usage");
    for (const commandline::SOption& option : usage.options)
    {
        if (option.value.empty())
            options.add_options()(option.name.c_str(), option.help.c_str());
        else
            options.add_options()(option.name.c_str(), po::value<std::string>()->value_name(option.value),
                                  option.help.c_str());
    }
    return options;
}
} // namespace

namespace commandline
{
CCommandLine::CCommandLine(SUsage usage) : m_usage(std::move(usage)) {}

bool CCommandLine::Read(int argc, char** argv)
{
    m_values.clear();
    m_arguments.clear();
    m_status = 0;
    const po::options_description options = Options_Describe(m_usage);
    po::parsed_options parsed(&options);
    try
    {
        parsed = po::command_line_parser(argc, argv).options(options).style(kLineStyle).run();
    }
    catch (const po::error& error)
    {
        Refuse(error.what());
        return false;
    }
    bool help = false;
    for (const po::option& option : parsed.options)
    {
        if (option.string_key.empty())
        {
            m_arguments.push_back(option.value.empty() ? std::string() : option.value.front());
            continue;
        }
        if (option.string_key == "help")
        {
            help = true;
            continue;
        }
        const std::string value = option.value.empty() ? std::string() : option.value.front();
        // A value taken from the next word that is an option itself ("--port --in FOLDER") is a
        // missing value, not a value.
        if (option.original_tokens.size() == 2 && value.size() > 1 && value[0] == '-')
        {
            Refuse("the option '--" + option.string_key + "' wants its value");
            return false;
        }
        if (m_values.count(option.string_key) != 0)
        {
            Refuse("the option '--" + option.string_key + "' is given twice");
            return false;
        }
        m_values[option.string_key] = value;
    }
    if (help)
    {
        std::cout << Usage();
        return false;
    }
    if (m_arguments.size() < m_usage.fewest)
    {
        Refuse(m_usage.fewest == 1 && m_usage.most == 1 ? "an argument is missing" : "arguments are missing");
        return false;
    }
    if (m_arguments.size() > m_usage.most)
    {
        Refuse("the argument '" + m_arguments[m_usage.most] + "' is one too many");
        return false;
    }
    return true;
}

void CCommandLine::Declared_Check(const std::string& name) const
{
    // A name the usage does not declare is a slip of the program's own code, which would otherwise
    // read as an option never given: it stops the program at once, whatever the line.
    for (const SOption& option : m_usage.options)
        if (option.name == name)
            return;
    std::cerr << m_usage.program << ": asks for --" << name << ", an option its usage does not declare\n";
    std::abort();
}

bool CCommandLine::Has(const std::string& name) const
{
    Declared_Check(name);
    return m_values.count(name) != 0;
}

std::string CCommandLine::Value(const std::string& name) const
{
    Declared_Check(name);
    const auto found = m_values.find(name);
    return found == m_values.end() ? std::string() : found->second;
}

bool CCommandLine::Integer(const std::string& name, long low, long high, int& out) const
{
    if (!Has(name))
        return true;
    const std::string text = Value(name);
    long value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || failed != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = int(value);
    return true;
}

bool CCommandLine::Number(const std::string& name, double low, double high, double& out) const
{
    if (!Has(name))
        return true;
    const std::string text = Value(name);
    double value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || failed != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < low || value > high)
        return false;
    out = value;
    return true;
}

int CCommandLine::Refuse(const std::string& why)
{
    std::cerr << m_usage.program << ": " << why << "\n" << Usage();
    m_status = 2;
    return m_status;
}

std::string CCommandLine::Usage() const
{
    std::ostringstream text;
    for (std::size_t i = 0; i < m_usage.forms.size(); ++i)
        text << (i == 0 ? "usage: " : "       ") << m_usage.program << (m_usage.forms[i].empty() ? "" : " ")
             << m_usage.forms[i] << "\n";
    if (m_usage.forms.empty())
        text << "usage: " << m_usage.program << "\n";
    text << Options_Describe(m_usage);
    if (!m_usage.about.empty())
        text << "\n" << m_usage.about << (m_usage.about.back() == '\n' ? "" : "\n");
    return text.str();
}
} // namespace commandline

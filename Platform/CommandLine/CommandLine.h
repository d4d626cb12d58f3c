#pragma once
// The one reader of the command lines of the project's own programs (the seeding, the command-line
// print, the benchmarks, the emulated packet boards, the skin painter), on boost.program_options:
// long options with or without a value, -h and --help, arguments by position, "--" before arguments
// that begin with "-". A program reads its line before it creates, changes or runs anything: --help
// gives the usage on standard output and exit 0; an unknown option, an option without its value or
// an argument too many or too few gives the reason and the usage on standard error and exit 2.
// The header is light (no boost): every program's main includes it.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace commandline
{
struct SOption
{
    std::string name = {};   // without the leading "--"
    std::string value = {};  // the value's name in the usage; empty for an option without a value
    std::string help = {};
};

struct SUsage
{
    std::string program = {};
    // The forms of the line after the program's name, one a line ("[--jobs n] [--clock f]").
    std::vector<std::string> forms = {};
    std::vector<SOption> options = {};
    // The arguments by position the line takes, fewest and most.
    std::size_t fewest = 0;
    std::size_t most = 0;
    // What the program does, after the options.
    std::string about = {};
};

class CCommandLine
{
public:
    explicit CCommandLine(SUsage usage);

    // Reads the line; true when the program goes on, false when it ends now with Status() (its usage
    // written: on standard output for --help, on standard error with the reason otherwise).
    bool Read(int argc, char** argv);
    int Status() const { return m_status; }

    bool Has(const std::string& name) const;
    // The option's value; empty when it was not given.
    std::string Value(const std::string& name) const;
    const std::vector<std::string>& Arguments() const { return m_arguments; }

    // The option's value as a whole number or a number within [low, high] into `out`; true when
    // the option was not given (`out` unchanged) or its value is one, false otherwise.
    bool Integer(const std::string& name, long low, long high, int& out) const;
    bool Number(const std::string& name, double low, double high, double& out) const;

    // Refuses the line for a reason the program found in it (a value out of range, options that do
    // not go together): the reason and the usage on standard error; returns the exit status, 2.
    int Refuse(const std::string& why);

    std::string Usage() const;

private:
    void Declared_Check(const std::string& name) const;

    SUsage m_usage;
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_arguments;
    int m_status = 0;
};
} // namespace commandline

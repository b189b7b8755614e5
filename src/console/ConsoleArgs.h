#pragma once
// The arguments of one console command, with typed readers. Every reader throws ConsoleError naming
// the command, the argument (1-based position and name) and the problem, e.g.
//   step: argument 1 (seconds): expected a number, got text "soon"
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/ConsoleParam.h"
#include "console/ConsoleTokenizer.h"

namespace drift {

class ConsoleArgs {
public:
    // command: how errors name the command ("step", "call Outpost.Upgrade").
    ConsoleArgs(std::string command, std::vector<ConsoleWord> words);

    const std::string& command() const { return command_; }
    size_t size() const { return words_.size(); }
    const ConsoleWord& word(size_t i) const { return words_.at(i); }

    // Readers; i is 0-based, name is what errors call the argument.
    double Number(size_t i, std::string_view name) const;
    int32_t Int(size_t i, std::string_view name) const;
    uint64_t Unsigned(size_t i, std::string_view name) const;
    bool Bool(size_t i, std::string_view name) const;
    const std::string& Text(size_t i, std::string_view name) const;
    // An enumeration value: the index of names[] matching the word (any case), or a whole number
    // 0 <= k < names.size() that is not quoted.
    int32_t Choice(size_t i, std::string_view name, std::span<const std::string_view> names) const;
    // Throws unless word i can be read as kind.
    void Check(size_t i, ConsoleKind kind, std::string_view name) const;

    // Throws "cmd: expected ... got N" unless min <= size() <= max; usage lists the parameters.
    void ExpectCount(size_t min, size_t max, std::string_view usage) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void Fail(size_t i, std::string_view name, std::string_view problem) const;

    // Literal kinds of an unquoted word.
    static bool ParseNumber(std::string_view text, double& out);
    static bool ParseBool(std::string_view text, bool& out);

private:
    std::string Got(size_t i) const;
    const ConsoleWord& At(size_t i, std::string_view name) const;

    std::string command_;
    std::vector<ConsoleWord> words_;
};

}  // namespace drift

/*
 * Plays a script of console commands and checks their replies against the directives written below
 * them. Each line goes through ScriptRun, which runs a command and keeps its reply, or tests the
 * kept reply. A failed command is not judged at once but when the next command or the end comes,
 * so that a directive in between can declare the failure expected. The first problem is thrown as
 * a Failure, which ends the run and becomes the result's message.
 */
#include "console/ScenarioRunner.h"

#include <cctype>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "console/HeadlessConsole.h"

namespace drift {

using nlohmann::json;

namespace {

// Not derived from std::exception, so it passes by handlers for library errors and is caught in
// Run.
struct Failure {
    std::string text;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace((unsigned char)s.front())) s.remove_prefix(1);
    while (!s.empty() && std::isspace((unsigned char)s.back())) s.remove_suffix(1);
    return s;
}

// Splits "word rest" at the first run of blanks.
std::pair<std::string_view, std::string_view> Head(std::string_view s) {
    // "/result   5" gives "/result" and "5"; a text without blanks is all word, with an empty
    // rest.
    size_t end = s.find_first_of(" \t");
    if (end == std::string_view::npos) return {s, {}};
    return {s.substr(0, end), Trim(s.substr(end))};
}

std::string Short(const std::string& text) {
    return text.size() <= 400 ? text : text.substr(0, 400) + "...";
}

// The command a reply belongs to.
struct LastReply {
    std::string command;
    int line = 0;
    std::string text;  // the reply line as printed
    json reply;
    // Set by #expect-error and read by Settle, which otherwise treats a failed reply as the end of
    // the scenario.
    bool errorExpected = false;

    std::string After() const { return "after \"" + command + "\" (line " + std::to_string(line) + "): "; }
};

// Takes the lines in order through Line, then one Finish. The kept reply and the current line
// number carry over from line to line.
class ScriptRun {
public:
    ScriptRun(HeadlessConsole& console, std::ostream* transcript)
        : console_(console), transcript_(transcript) {}

    void Line(std::string_view raw, int number) {
        number_ = number;
        std::string_view line = Trim(raw);
        // Must come before the comment test, since directives begin with # too. Anything with this
        // prefix counts as one, so "#expectation" fails as unknown instead of passing as a
        // comment.
        if (line.rfind("#expect", 0) == 0) return Directive(line);
        if (line.empty() || line.front() == '#') return;
        // Judges the command before this one: its directives have all been read by now.
        Settle();
        Command(line);
        if (console_.Interrupted()) Stop("interrupted by a signal after \"" + std::string(line) + "\"");
    }
    void Finish() {
        // The last command has no successor to trigger this check, so it is made here, before the
        // console quits.
        Settle();
        console_.Quit();
        if (!console_.quitProblem().empty())
            Fail("at the end of the script, the quit path: " + console_.quitProblem());
    }
    int commands = 0;
    int checks = 0;

private:
    [[noreturn]] void Fail(const std::string& problem) {
        throw Failure{std::to_string(number_) + ": " + problem};
    }
    // Ends the run at once through the quit path, as the console does on a signal; the scenario fails.
    [[noreturn]] void Stop(const std::string& problem) {
        console_.Quit();
        Fail(problem);
    }

    void Command(std::string_view line) {
        if (console_.hasQuit()) Fail("\"" + std::string(line) + "\" comes after the console quit");
        std::ostringstream out;
        console_.Execute(line, out);
        std::string text = out.str();
        if (transcript_) *transcript_ << "> " << line << '\n' << text;
        // The first newline must also be the last character: "{}\n" has it at index 2 of size 3
        // and passes, while "{}\n{}\n" has it at 2 of size 6 and fails.
        if (text.empty() || text.back() != '\n' || text.find('\n') != text.size() - 1)
            Fail("\"" + std::string(line) + "\" did not reply with exactly one line: " + Short(text));
        text.pop_back();
        // With exceptions turned off, bad JSON comes back as a discarded value, which the next
        // test reports with the command.
        json reply = json::parse(text, nullptr, false);
        if (reply.is_discarded() || !reply.is_object() || !reply.contains("ok"))
            Fail("\"" + std::string(line) + "\" replied with no JSON object with ok: " + Short(text));
        // Replaces the former reply, so directives refer to the nearest command above them, and
        // several can test the same one.
        last_ = LastReply{std::string(line), number_, text, std::move(reply)};
        ++commands;
    }

    // A failed command nobody expected to fail stops the scenario.
    void Settle() {
        if (!last_ || last_->errorExpected || last_->reply.at("ok") == true) return;
        // Moves the number back to the failed command, as the run may already be several lines
        // further on.
        number_ = last_->line;
        Fail("\"" + last_->command + "\" failed: " + last_->reply.value("error", last_->text));
    }

    LastReply& Previous(std::string_view directive) {
        if (!last_) Fail(std::string(directive) + " has no command before it");
        return *last_;
    }

    void Directive(std::string_view line) {
        auto [word, rest] = Head(line);
        if (word == "#expect") return ExpectValue(rest);
        if (word == "#expect-near") return ExpectNear(rest);
        if (word == "#expect-error") return ExpectError(rest);
        Fail("unknown directive " + std::string(word) + " (#expect, #expect-near, #expect-error)");
    }

    // The value at the pointer text of rest, and what follows the pointer.
    std::pair<const json*, std::string_view> Pointed(std::string_view directive, std::string_view rest) {
        // Fails when no command has run yet, so last_ is set for the callers that use it
        // afterwards.
        const LastReply& last = Previous(directive);
        auto [pointerText, value] = Head(rest);
        if (pointerText.empty() || value.empty())
            Fail(std::string(directive) + " needs a JSON pointer and a value");
        json::json_pointer pointer;
        try {
            pointer = json::json_pointer(std::string(pointerText));
        } catch (const json::exception&) {
            Fail("bad JSON pointer " + std::string(pointerText) + " (it starts with /, like /result)");
        }
        if (!last.reply.contains(pointer))
            Fail(last.After() + std::string(pointerText) + " is missing from the reply " + Short(last.text));
        // Counted once the value is found and before it is compared, so a check that then fails is
        // included.
        ++checks;
        // The pointer leads into last_ and holds until the next command replaces it.
        return {&last.reply.at(pointer), value};
    }

    void ExpectValue(std::string_view rest) {
        auto [actual, valueText] = Pointed("#expect", rest);
        json expected = json::parse(valueText, nullptr, false);
        if (expected.is_discarded())
            Fail("bad JSON value " + std::string(valueText) + " (texts need quotes)");
        // Compares whole JSON values, objects and arrays included. Numbers match by value, so 3
        // equals 3.0, but without tolerance; #expect-near is for those.
        if (*actual != expected)
            Fail(last_->After() + std::string(Head(rest).first) + " is " + Short(actual->dump()) +
                 ", expected " + expected.dump());
    }

    void ExpectNear(std::string_view rest) {
        auto [actual, numbers] = Pointed("#expect-near", rest);
        auto [wantText, tolText] = Head(numbers);
        double want = 0, tol = 0;
        std::istringstream w{std::string(wantText)}, t{std::string(tolText)};
        // Reading must use up the whole word: "5" reaches the end, while "5x" leaves the x and is
        // refused.
        if (!(w >> want) || !w.eof()) Fail("#expect-near needs a number, got " + std::string(wantText));
        // Without a given tolerance it is a millionth of the wanted value, but at least 1e-6: 2
        // for 2000000, and 1e-6 for 0.5 or 0.
        if (tolText.empty())
            tol = 1e-6 * std::max(1.0, std::fabs(want));
        else if (!(t >> tol) || !t.eof() || tol < 0)
            Fail("bad tolerance " + std::string(tolText));
        std::string where = last_->After() + std::string(Head(rest).first);
        if (!actual->is_number()) Fail(where + " is " + Short(actual->dump()) + ", not a number");
        double got = actual->get<double>();
        if (!(std::fabs(got - want) <= tol))
            Fail(where + " is " + actual->dump() + ", expected " + std::string(wantText) + " within " +
                 json(tol).dump());
    }

    void ExpectError(std::string_view text) {
        LastReply& last = Previous("#expect-error");
        ++checks;
        if (last.reply.at("ok") == true) Fail(last.After() + "expected an error, got " + Short(last.text));
        // Lets Settle pass over this failure when the next command or the end comes.
        last.errorExpected = true;
        std::string error = last.reply.value("error", "");
        // The text is taken as it stands, without quotes, and may be any part of the error. An
        // empty text accepts whatever error came.
        if (!text.empty() && error.find(text) == std::string::npos)
            Fail(last.After() + "the error is " + json(error).dump() + ", expected one containing " +
                 json(std::string(text)).dump());
    }

    HeadlessConsole& console_;
    std::ostream* transcript_;
    std::optional<LastReply> last_;
    int number_ = 0;
};

}  // namespace

ScenarioResult ScenarioRunner::Run(std::istream& script, std::string_view name, HeadlessConsole& console,
                                   std::ostream* transcript) {
    ScriptRun run(console, transcript);
    ScenarioResult result;
    std::string line;
    int number = 0;
    try {
        while (!console.Interrupted() && std::getline(script, line)) run.Line(line, ++number);
        // Catches a signal that came between lines, or before the first; one that arrives during a
        // command is handled in Line. Both run the quit path before failing.
        if (console.Interrupted()) {
            console.Quit();
            throw Failure{std::to_string(number) + ": interrupted by a signal"};
        }
        run.Finish();
    } catch (const Failure& f) {
        result.passed = false;
        result.message = std::string(name) + ":" + f.text;
    }
    // Copied after success and failure alike, so a failed scenario also tells how far it got.
    result.commands = run.commands;
    result.checks = run.checks;
    return result;
}

}  // namespace drift

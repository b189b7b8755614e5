/*
 * Writes replay recordings to a temporary file, reads the text back and parses it, so the writer
 * and the parser are checked against each other. The error cases start from one good recording,
 * spoil or cut it in one place and look for the message that names the problem. The rest check
 * that a recording cut short in its body is read only on request, that one made by another program
 * or with other content is refused, and which changes in a folder alter the content hash.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/ReplayFile.h"

namespace drift {
namespace {

namespace fs = std::filesystem;

// The seed is the largest 64-bit unsigned value, so a detour through a signed number or a double
// would show. The save text holds real line ends, quotes and a backslash, which must be escaped to
// fit the one line a save has in the file. prefsText stays unset, to test that an absent part
// reads back as absent.
ReplayFile Sample() {
    ReplayFile r;
    r.program = "abc123";
    r.content = "0123456789abcdef";
    r.kind = "console";
    r.seed = 18446744073709551615ULL;
    r.utcMicros = 1767268800000000;
    r.localMicros = 1767272400000000;
    r.saveText = "{\"format\": \"drift-save\",\n \"entries\": [\"tab\\there\"]}\n";
    return r;
}

// The writer's file as text.
std::string Written(const ReplayFile& header, const std::vector<std::string>& body, const nlohmann::json& state) {
    // The process id keeps test processes that run side by side off each other's file.
    const fs::path file = fs::temp_directory_path() / ("drift-replayfile-" + std::to_string(::getpid()) + ".txt");
    {
        // The writer lives in its own scope, so it is gone before the file is read.
        ReplayWriter w(file, header);
        for (const std::string& l : body) w.Line(l);
        w.Finish(state);
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(file);
    return text;
}

TEST(ReplayFile, WhatTheWriterWritesReadsBackTheSame) {
    const std::string text = Written(Sample(), {"c step 1", "c tap 10 20"}, {{"gold", 12.5}});
    ReplayFile r = ReplayFile::Parse(text, "rec.txt");
    EXPECT_EQ(r.program, "abc123");
    EXPECT_EQ(r.content, "0123456789abcdef");
    EXPECT_EQ(r.kind, "console");
    EXPECT_EQ(r.seed, 18446744073709551615ULL);
    EXPECT_EQ(r.utcMicros, 1767268800000000);
    EXPECT_EQ(r.localMicros, 1767272400000000);
    ASSERT_TRUE(r.saveText);
    EXPECT_EQ(*r.saveText, *Sample().saveText);  // new lines and tabs of the save come back as they were
    EXPECT_FALSE(r.prefsText);
    ASSERT_EQ(r.body.size(), 2u);
    EXPECT_EQ(r.body[1].text, "c tap 10 20");
    EXPECT_EQ(r.body[1].number, 10);  // six header lines, "save", "begin", then the body
    EXPECT_EQ(r.state, (nlohmann::json{{"gold", 12.5}}));
}

TEST(ReplayFile, ABadFileNamesTheLineAndTheProblem) {
    const std::string good = Written(Sample(), {"c step 1"}, {{"gold", 1}});
    // Works on a copy and changes the first match only. The text looked for must be there:
    // otherwise find gives npos and replace throws std::out_of_range.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "rec.txt: empty, not a drift replay"},
        {"another file", "{\"format\": \"drift-save\"}\n", "rec.txt: line 1: not a drift replay"},
        {"a later version", replace("drift-replay 1", "drift-replay 2"),
         "rec.txt: line 1: replay version 2; this drift reads version 1"},
        {"cut in the header", good.substr(0, good.find("seed")), "line 4: the file ends before \"begin\": cut short"},
        {"cut in the body", good.substr(0, good.find("state")),
         "line 9: the file ends without its state and end lines: cut short"},
        {"cut without the end line", good.substr(0, good.find("end 1")), "the file ends without its end line"},
        {"cut inside a line", good.substr(0, good.size() - 2), "line 11: cut short (the last line has no end of line)"},
        {"an end line counting another body", replace("end 1", "end 3"),
         "line 11: the end line counts 3 body lines, the file holds 1"},
        {"text after the end", good + "c step 2\n", "line 12: text after the end line"},
        {"an unknown header line", replace("kind console", "colour blue"), "line 4: unknown header line \"colour\""},
        {"a header line twice", replace("kind console", "seed 1"), "line 5: \"seed\" given twice (first on line 4)"},
        {"a missing header line", replace("kind console\n", ""), "the header has no \"kind\" line"},
        {"a bad kind", replace("kind console", "kind phone"), "line 4: kind is \"window\" or \"console\""},
        {"a bad seed", replace("seed 18446744073709551615", "seed -1"), "line 5: seed takes one whole number"},
        {"a bad clock", replace("clock 1767268800000000", "clock soon"), "line 6: clock takes two whole numbers"},
        {"a bad hash", replace("content 0123456789abcdef", "content xyz"), "line 3: content takes one hash"},
        {"a save that is no string", replace("save \"", "save [\""), "line 7: save must be one JSON string"},
        {"an empty body line", replace("c step 1", ""), "line 9: an empty line in the body"},
        {"a state that is no JSON", replace("state {", "state {{"), "line 10: the state is no JSON"},
    };
    for (const auto& c : cases) {
        try {
            ReplayFile::Parse(c.text, "rec.txt");
            ADD_FAILURE() << c.name << ": read without an error";
        } catch (const ReplayFileError& e) {
            // Searched for as a part of the message, so a case may leave out the file name or the
            // line.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(ReplayFile, ACutShortBodyReadsOnlyWhenAskedAndAHeaderNever) {
    const std::string good = Written(Sample(), {"c step 1", "c step 2"}, {{"gold", 1}});
    // Keeps "c s" of the second body line, with no line end. Reading on request drops that
    // fragment and keeps the whole line before it.
    const std::string cut = good.substr(0, good.find("c step 2") + 3);
    EXPECT_THROW(ReplayFile::Parse(cut, "rec.txt"), ReplayFileError);
    ReplayFile r = ReplayFile::Parse(cut, "rec.txt", true);
    EXPECT_EQ(r.cutShort, "its last line is unfinished");
    ASSERT_EQ(r.body.size(), 1u);
    EXPECT_EQ(r.body[0].text, "c step 1");
    EXPECT_TRUE(ReplayFile::Parse(good, "rec.txt", true).cutShort.empty());
    // What the game starts from must be whole, cut or not.
    EXPECT_THROW(ReplayFile::Parse(good.substr(0, good.find("begin")), "rec.txt", true), ReplayFileError);
    // A bad line stays a bad line.
    std::string bad = good;
    // The file still runs to its end line here, so the permission to read a cut file does not
    // excuse the error.
    bad.replace(bad.find("state {"), 7, "state {{");
    EXPECT_THROW(ReplayFile::Parse(bad, "rec.txt", true), ReplayFileError);
}

TEST(ReplayFile, AnotherProgramOrContentIsRefusedNamingBoth) {
    ReplayFile r = Sample();
    EXPECT_NO_THROW(r.CheckMatches("abc123", "0123456789abcdef", "rec.txt"));
    try {
        r.CheckMatches("def456", "0123456789abcdef", "rec.txt");
        ADD_FAILURE() << "another program was taken";
    } catch (const ReplayFileError& e) {
        EXPECT_STREQ(e.what(), "rec.txt: recorded by drift abc123, this is drift def456; replay it with the build "
                               "that recorded it");
    }
    // The program matches here, so only the content hash can cause the refusal.
    EXPECT_THROW(r.CheckMatches("abc123", "fedcba9876543210", "rec.txt"), ReplayFileError);
}

TEST(ReplayFile, TheContentHashFollowsEveryJsonFileAndItsName) {
    const fs::path dir = fs::temp_directory_path() / ("drift-contenthash-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
    write("a.json", "{}");
    write("b.json", "[1]");
    write("notes.txt", "not content");
    const std::string first = ReplayFile::ContentHash(dir);
    EXPECT_EQ(first.size(), 16u);
    write("notes.txt", "changed");
    EXPECT_EQ(ReplayFile::ContentHash(dir), first);
    write("b.json", "[2]");
    const std::string second = ReplayFile::ContentHash(dir);
    EXPECT_NE(second, first);
    // Only the name changes and the bytes stay "[2]", so the hash has to take in file names as
    // well.
    fs::rename(dir / "b.json", dir / "c.json");
    EXPECT_NE(ReplayFile::ContentHash(dir), second);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace drift

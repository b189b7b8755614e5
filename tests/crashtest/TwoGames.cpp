/*
 * Runs two games on one data folder and judges what becomes of their saves. Every trial copies the
 * pristine folder afresh, starts both games with their output sent to files, waits for them to
 * end, and turns status, replies and log into a GameOutcome per game. Judge then sorts the two
 * into ran and refused, starts the game once more to see what the folder loads, and adds the
 * result to figures shared by all rounds. The output files are reused from trial to trial, so
 * trials must run one at a time.
 */
#include "TwoGames.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <regex>
#include <stdexcept>
#include <thread>

#include "ChildProcess.h"

namespace drift::crashtest {

namespace {

// How one game ended. The whole log is kept beside the complaints picked from it, because the
// search for the holder's pid goes through all of it.
struct GameOutcome {
    int status = 0;
    bool timedOut = false;
    Played played;
    std::vector<std::string> complaints;
    std::string log;
};

// Whether the log names the process as a whole number.
bool NamesPid(const std::string& log, pid_t pid) {
    // The characters on either side must not be digits: pid 412 is found in "held by 412." but not
    // in "4123".
    return std::regex_search(log, std::regex("(^|[^0-9])" + std::to_string(pid) + "([^0-9]|$)"));
}

// Sums over all rounds. failedSaves counts games, so one round can add two; the others rise by at
// most one a round, and unreadable and lostSaves exclude each other.
struct TwoGameFigures {
    int rounds = 0, bothRan = 0, oneRefused = 0, refusalNamedHolder = 0, failedSaves = 0, unreadable = 0,
        lostSaves = 0, problems = 0;
};

class TwoGames {
public:
    TwoGames(const Options& o, const fs::path& pristine, const fs::path& work) : o_(o), pristine_(pristine), work_(work) {}

    // Both started at once; each raises its gems and saves kRounds times, then quits.
    void AtOnce(int round, TwoGameFigures& f) {
        const fs::path dataDir = FreshFolder(round);
        const std::vector<std::string> commands = Commands();
        WriteText(work_ / "two.txt", Text(commands));
        std::vector<std::unique_ptr<ChildProcess>> games;
        // Both games read the same script, but Start opens it anew for each, so they share no file
        // offset and each gets the whole of it.
        for (int g = 0; g < 2; ++g) games.push_back(Start(dataDir, g, work_ / "two.txt"));
        std::vector<GameOutcome> outcomes;
        // Waiting for game 0 first does not hold up game 1: both read from and write to files, so
        // neither needs this process to go on.
        for (int g = 0; g < 2; ++g) outcomes.push_back(Finish(*games[g], g, commands));
        Judge(round, "at once", dataDir, games, outcomes, f);
    }

    // The second started once the first has loaded and answered.
    void OneAfterTheOther(int round, TwoGameFigures& f) {
        const fs::path dataDir = FreshFolder(round);
        const std::vector<std::string> commands = Commands();
        WriteText(work_ / "two.txt", Text(commands));
        int in[2];
        // A pipe lets the first game's input stay open after its state. Close-on-exec keeps the
        // write end out of the games; a copy held there would keep the first from seeing the end
        // of its input.
        if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        std::vector<std::unique_ptr<ChildProcess>> games;
        games.push_back(StartWithInput(dataDir, 0, in[0]));
        ::close(in[0]);
        // This is the first entry of commands, sent early. The rest follows later without it, so
        // the replies still line up with the whole list.
        WriteAll(in[1], "state\n");
        // The first game is running once its state reply is on disk.
        bool answered = false;
        // The deadline is fixed once, before the loop. When it passes, the second game is started
        // all the same and the missing reply is noted as a problem further down.
        for (auto end = std::chrono::steady_clock::now() + kStartTimeout; std::chrono::steady_clock::now() < end;) {
            if (ReadText(OutPath(0)).find('\n') != std::string::npos) {
                answered = true;
                break;
            }
            std::this_thread::sleep_for(1ms);
        }
        games.push_back(Start(dataDir, 1, work_ / "two.txt"));
        // The first game has no more input meanwhile and keeps the gems it loaded. If both run
        // from 40 gems, the second ends at 140, and the first, counting on from its own 40, ends
        // at 140 too.
        GameOutcome second = Finish(*games[1], 1, commands);
        // Then the first plays its rounds too and quits.
        WriteAll(in[1], Text(std::vector<std::string>(commands.begin() + 1, commands.end())));
        ::close(in[1]);
        GameOutcome first = Finish(*games[0], 0, commands);
        if (!answered) first.played.problem = "no reply to the first state";
        // The order must follow the game numbers, since Judge pairs outcomes with games by index.
        std::vector<GameOutcome> outcomes = {first, second};
        Judge(round, "one after the other", dataDir, games, outcomes, f);
    }

private:
    // Judge adds this to the starting gems to get the expected end, so it must stay the number of
    // raises in Commands().
    static constexpr int kRounds = 100;

    fs::path OutPath(int g) const { return work_ / ("two" + std::to_string(g) + ".out"); }
    fs::path ErrPath(int g) const { return work_ / ("two" + std::to_string(g) + ".err"); }

    static std::string Text(const std::vector<std::string>& commands) {
        std::string t;
        for (const std::string& c : commands) t += c + "\n";
        return t;
    }

    // A write may take only part of the text; the loop goes on from where it stopped.
    static void WriteAll(int fd, const std::string& text) {
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0) return;  // the game has gone; its outcome says why
            done += size_t(n);
        }
    }

    static std::vector<std::string> Commands() {
        std::vector<std::string> c = {"state"};
        // The raise comes before the save, so each save holds one gem more than the last. With the
        // leading state that makes 201 commands.
        for (int i = 0; i < kRounds; ++i) c.insert(c.end(), {kAddGem, "away 0"});
        return c;
    }

    fs::path FreshFolder(int round) const {
        const fs::path dataDir = work_ / ("two-games-" + std::to_string(round));
        fs::remove_all(dataDir);
        fs::copy(pristine_, dataDir, fs::copy_options::recursive);
        return dataDir;
    }

    std::unique_ptr<ChildProcess> StartWithInput(const fs::path& dataDir, int g, int in) {
        // Truncating is needed for more than tidiness: OneAfterTheOther takes a newline in this
        // file as the first game's reply, and one left from an earlier trial would end its wait at
        // once.
        int out = OpenForChild(OutPath(g), O_WRONLY | O_CREAT | O_TRUNC);
        int err = OpenForChild(ErrPath(g), O_WRONLY | O_CREAT | O_TRUNC);
        // The seeds are 100 and 101 in every round: different between the two games, the same from
        // round to round.
        auto game = std::make_unique<ChildProcess>(GameArgs(o_, dataDir, 100 + g), ChildProcess::Streams{in, out, err});
        ::close(out);
        ::close(err);
        return game;
    }

    std::unique_ptr<ChildProcess> Start(const fs::path& dataDir, int g, const fs::path& commands) {
        int in = OpenForChild(commands, O_RDONLY);
        auto game = StartWithInput(dataDir, g, in);
        ::close(in);
        return game;
    }

    GameOutcome Finish(ChildProcess& game, int g, const std::vector<std::string>& commands) {
        GameOutcome out;
        // Wait gives no status when the time runs out. The game is then killed, so that it has
        // ended before its files are read below.
        std::optional<int> status = game.Wait(kRunTimeout);
        out.timedOut = !status;
        out.status = status ? *status : game.Kill();
        out.played = ReadReplies(commands, ReadText(OutPath(g)));
        out.log = ReadText(ErrPath(g));
        out.complaints = Complaints(out.log);
        return out;
    }

    void Judge(int round, const std::string& how, const fs::path& dataDir,
               const std::vector<std::unique_ptr<ChildProcess>>& games, const std::vector<GameOutcome>& outcomes,
               TwoGameFigures& f) {
        ++f.rounds;
        std::vector<int> ran, refused;
        for (int g = 0; g < 2; ++g) {
            const GameOutcome& o = outcomes[g];
            // A refusal is an exit with a non-zero code before any reply. A game that dies from a
            // signal, or exits with 1 after three replies, counts as having run.
            const bool refusedStart = WIFEXITED(o.status) && WEXITSTATUS(o.status) != 0 && o.played.answered == 0;
            (refusedStart ? refused : ran).push_back(g);
            // The break makes it one count per game, however many lines match.
            for (const std::string& line : o.complaints)
                if (line.find("sav") != std::string::npos || line.find("rename") != std::string::npos) {
                    ++f.failedSaves;
                    break;
                }
        }
        std::string report = "round " + std::to_string(round) + " (" + how + "):";
        for (int g = 0; g < 2; ++g) {
            const GameOutcome& o = outcomes[g];
            report += " game " + std::to_string(g) + " pid " + std::to_string(games[g]->pid()) + " " +
                      (o.timedOut ? "timed out" : ChildProcess::Describe(o.status)) + ", " +
                      std::to_string(o.played.answered) + " replies, " + std::to_string(o.played.saves) + " saves" +
                      (o.played.problem.empty() ? "" : " (" + o.played.problem + ")") + Joined(o.complaints, 1) + ";";
        }
        if (ran.size() == 2) ++f.bothRan;
        bool namedHolder = false;
        if (refused.size() == 1) {
            ++f.oneRefused;
            // With two games, 1 - g is the other one: if game 1 refused, its log must hold the pid
            // of game 0.
            namedHolder = NamesPid(outcomes[refused[0]].log, games[1 - refused[0]]->pid());
            f.refusalNamedHolder += namedHolder;
        }
        // What the last save to finish holds: every game that ran ends at its start + kRounds gems
        // (each loaded the folder when it started), and whichever game saved last wins.
        std::vector<double> finals;
        // From 40 gems a full run ends at 140. A game without a first state gives no expected
        // value, and with none left the loss check below is skipped.
        for (int g : ran)
            if (outcomes[g].played.startGems) finals.push_back(*outcomes[g].played.startGems + kRounds);
        // No bounds are passed, because either game's end is acceptable; the match against finals
        // is made below.
        Loaded after = CheckStart(o_, dataDir, work_, std::nullopt, std::nullopt);
        if (!after.problem.empty()) {
            ++f.unreadable;
        } else if (!finals.empty() && std::find(finals.begin(), finals.end(), after.gems) == finals.end()) {
            ++f.lostSaves;
            // Storing the loss as this start's problem puts it in the report and also makes the
            // round unsound.
            after.problem = "a completed save was lost: " + std::to_string(after.gems) + " gems loaded, the games ended at";
            for (double v : finals) after.problem += " " + std::to_string(v);
        }
        report += " then: " + (after.problem.empty() ? "the save loads with " + std::to_string(after.gems) + " gems"
                                                     : after.problem);
        bool sound = after.problem.empty();
        // Only games that ran must have good replies and no complaints; a refused one may log why.
        for (int g : ran) sound = sound && outcomes[g].played.problem.empty() && outcomes[g].complaints.empty();
        // Exactly one refusal is asked for: two refused games fail here just as two running ones
        // do.
        if (o_.requireLock && !(refused.size() == 1 && namedHolder)) {
            sound = false;
            report += " [the lock let both games run or the refusal did not name the holder]";
        }
        if (!sound) ++f.problems;
        std::cout << (sound ? "  " : "  PROBLEM ") << report << std::endl;
    }

    // Held by reference, so the options must outlive this object; the paths are copies.
    const Options& o_;
    fs::path pristine_, work_;
};

}  // namespace

// Each round number is played both ways, so 5 rounds add 10 to f.rounds. Both ways use the same
// folder name, and the second wipes what the first left.
bool RunTwoGames(const Options& o, const fs::path& pristine, const fs::path& work) {
    TwoGames two(o, pristine, work);
    TwoGameFigures f;
    for (int r = 1; r <= o.twoGameRounds; ++r) {
        two.AtOnce(r, f);
        two.OneAfterTheOther(r, f);
    }
    std::cout << "two games on one folder: " << f.rounds << " rounds (" << o.twoGameRounds
              << " started at once, as many one after the other): both ran " << f.bothRan << ", one refused "
              << f.oneRefused << " (naming the other's pid " << f.refusalNamedHolder << "); games that logged a save problem "
              << f.failedSaves << ", with a save that did not load soundly after " << f.unreadable << ", with a completed save lost "
              << f.lostSaves << "; rounds with a problem " << f.problems << std::endl;
    return f.problems == 0;
}

}  // namespace drift::crashtest

/*
 * Plans a set of bot runs, plays each in a forked child and gathers the results into one report.
 * Run is the parent's side: it keeps up to the allowed number of children alive, collects their
 * JSON from pipes and files each result under its job's index. Play is the child's side: it
 * prepares the save, boots the game, drives it with a BotPlayer and returns the figures. A child
 * that dies still gets an entry with an error, so the report covers the whole plan.
 */
#include "app/BotCommand.h"

#include "app/BalanceReport.h"
#include "app/BotPlayer.h"
#include "app/BotStrategy.h"
#include "app/Driver.h"
#include "app/GameApp.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/save/PlayerInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

using nlohmann::json;

namespace {

// A well-mixed 64-bit value from x (splitmix64), so neighbouring runs get unrelated seeds.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Processors this program may run on (taskset narrows them). Only Linux says which; elsewhere (the
// browser build) the runs go one at a time.
int UsableProcessors() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    // Never less than one, since with no worker allowed the loop in Run could not finish a job.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return 1;
}

// The progress of a long run on the terminal, redrawn in place.
class Progress {
public:
    Progress(std::size_t total, bool shown) : total_(total), shown_(shown), start_(std::chrono::steady_clock::now()) {
        Draw(0);
    }
    void Draw(std::size_t done) {
        if (!shown_) return;
        constexpr std::size_t kWidth = 30;
        // 5 of 20 runs fill 5 * 30 / 20 = 7 cells. An empty plan shows a full bar instead of
        // dividing by zero.
        const std::size_t filled = total_ ? done * kWidth / total_ : kWidth;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_).count();
        // The carriage return puts the cursor back at the line's start, so each drawing covers the
        // last; the newline comes only with the final one.
        std::fprintf(stderr, "\rbot [%s%s] %zu/%zu runs  %lld:%02lld", std::string(filled, '#').c_str(),
                     std::string(kWidth - filled, ' ').c_str(), done, total_, static_cast<long long>(seconds / 60),
                     static_cast<long long>(seconds % 60));
        if (done == total_) std::fputc('\n', stderr);
        std::fflush(stderr);
    }

private:
    std::size_t total_;
    bool shown_;
    std::chrono::steady_clock::time_point start_;
};

// A run in a child process and the figures it has sent so far.
struct Worker {
    pid_t pid;
    // The read end of the child's pipe, owned by the parent and closed once the run is over.
    int fd;
    // Index into both the job list and the results.
    std::size_t job;
    std::string data;
};

json JobHeader(const BotCommand::Job& job) {
    json header = {{"job", job.name}, {"bot", job.bot}, {"run", job.run}, {"seed", job.seed}};
    if (!job.campaign) header["level"] = job.levelIndex + 1;
    return header;
}

} // namespace

std::vector<BotCommand::Job> BotCommand::Plan(const BotOptions& options) {
    std::vector<Job> jobs;
    // The kind (1 and 2 for the campaigns, 3 for level runs) keeps equal run numbers of different
    // bots apart. Level 2, run 0 mixes 3 * 1000003 + 2 * 7919 + 0 = 3015847 before the options'
    // seed is joined in.
    const auto seed = [&](std::uint64_t kind, int level, int run) {
        return Mix(options.seed ^ Mix(kind * 1000003 + static_cast<std::uint64_t>(level) * 7919 + static_cast<std::uint64_t>(run)));
    };
    if (options.campaign) {
        for (const char* bot : {"upgrade", "noUpgrade"})
            for (int k = 0; k < options.runs; ++k) {
                const std::uint64_t kind = std::string(bot) == "upgrade" ? 1 : 2;
                jobs.push_back({std::string("campaign-") + bot + "-" + std::to_string(k + 1), bot, true, 0, k + 1,
                                seed(kind, 0, k)});
            }
        return jobs;
    }
    // The options count levels from 1 while levelIndex starts at 0: level 4 gives the name
    // level-4-1 and the index 3.
    for (int level = options.firstLevel; level <= options.lastLevel; ++level)
        for (int k = 0; k < options.runs; ++k)
            jobs.push_back({"level-" + std::to_string(level) + "-" + std::to_string(k + 1), "budget", false, level - 1, k + 1,
                            seed(3, level, k)});
    return jobs;
}

bool BotCommand::PrepareSave(const Job& job, const BotOptions& options) {
    PlayerInfo player;
    // The greedy and random bots play with the tutorials done, so no tutorial holds the input;
    // the tutorial bot starts as a new player does (its first level has the scripted offers),
    // follows the guided steps and plays greedily in between.
    if (options.strategy != "tutorial") {
        player.ShowNewTutorial = player.ShowWeaponTutorial = player.ShowCarTutorial = player.ShowPowerTutorial = false;
        player.ShowBoxTutorial = player.ShowGearTutorial = player.ShowStudyTutorial = player.ShowMoveTutorial = false;
        player.ShowFlyTutorial = player.ShowEquipTutorial = false;
    }
    if (!job.campaign) {
        WorldInfo& world = player.WorldInfos.front();
        world.MaxLevelIndex = world.CurrentLevel = job.levelIndex;
        world.Currency[static_cast<int>(CurrencyType::Coin)] = static_cast<float>(options.budget);
    }
    return DataContral::Save(player);
}

json BotCommand::Play(const Job& job, const Options& options, const std::string& saveDir) {
    const BotOptions& bot = options.botOptions;
    json result = JobHeader(job);
    result["plays"] = json::array();
    Options game;
    game.headless = true;
    game.seed = job.seed;
    game.saveDir = saveDir;
    game.settingsFile = options.settingsFile;
    // Children share the parent's stderr, where their log lines would break up the progress bar.
    gc::Log::SetEchoToStderr(false);
    std::ostringstream err;
    // The order matters: PrepareData is given the save folder first, then the starting save is
    // written, and only then is the game booted on it.
    if (!GameApp::PrepareData(game, err) || !PrepareSave(job, bot)) {
        result["error"] = "the run's save could not be set up: " + err.str();
        return result;
    }
    GameApp app;
    if (!app.Boot(game, err)) {
        result["error"] = "the game did not start: " + err.str();
        return result;
    }
    GameApp::UseHeadlessRendering();
    // The driver moves the game on by calling this, one frame of fixed length at a time, so game
    // time does not follow the wall clock.
    Driver driver([] { gc::Engine::Inst().Frame(GameApp::kHeadlessFrame); });
    // Every strategy name but "random" plays greedily, the tutorial bot included. The seed is
    // mixed once more so the bot's choices do not start from the same number as the game.
    BotStrategy strategy(bot.strategy == "random" ? BotStrategy::Kind::Random : BotStrategy::Kind::Greedy, Mix(job.seed));
    BotPlayer player(driver, strategy, bot.videos, bot.strategy == "tutorial");
    std::string error;
    if (!player.Start(error)) {
        result["error"] = error;
    } else if (!job.campaign) {
        player.EquipFightGears();
        if (bot.budget > 0) result["spent"] = player.Upgrade();
        result["plays"].push_back(player.PlayLevel(job.levelIndex));
        // The error is copied to the top level, where Run looks for failed runs.
        if (result["plays"].back().contains("error")) result["error"] = result["plays"].back()["error"];
    } else {
        // Level after level; a level lost kAttempts times ends the campaign there.
        int reached = 0;
        double spent = 0;
        // The last index is included. reached counts the levels won in a row: winning indices 0
        // and 1 and losing index 2 on every attempt gives 2.
        for (int level = 0; level <= Const::MaxLevelIndex && !result.contains("error"); ++level) {
            bool won = false;
            for (int attempt = 1; attempt <= kCampaignAttempts && !won; ++attempt) {
                player.EquipFightGears();
                // Coins are spent before each attempt, so a lost level is tried again with
                // whatever its rewards could buy.
                if (job.bot == "upgrade") spent += player.Upgrade();
                json play = player.PlayLevel(level);
                play["attempt"] = attempt;
                won = play["won"] == true;
                if (play.contains("error")) result["error"] = play["error"];
                result["plays"].push_back(std::move(play));
                if (result.contains("error")) break;
            }
            if (!won) break;
            player.OpenBoxes(level);
            reached = level + 1;
        }
        result["reached"] = reached;
        result["spent"] = spent;
    }
    app.Shutdown();
    return result;
}

int BotCommand::Run(const Options& options, std::ostream& out, std::ostream& err) {
    const BotOptions& bot = options.botOptions;
    namespace fs = std::filesystem;
    std::error_code ec;
    const bool keepSaves = !options.saveDir.empty();
    fs::path root = options.saveDir;
    if (!keepSaves) {
        std::string pattern = (fs::temp_directory_path(ec) / "gearcar-bot-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so pattern holds the folder's path
        // afterwards.
        if (!mkdtemp(pattern.data())) {
            err << "gearcar: cannot make a temporary folder for the runs' saves\n";
            return 1;
        }
        root = pattern;
    }
    // The test is whether the folder exists after the attempt, so one that was there already is
    // fine. An empty reportDir means no report files and is passed over.
    for (const fs::path& dir : {root, fs::path(bot.reportDir)})
        if (!dir.empty() && (fs::create_directories(dir, ec), !fs::is_directory(dir, ec))) {
            err << "gearcar: cannot make the folder " << dir.string() << "\n";
            return 1;
        }
    const std::vector<Job> jobs = Plan(bot);
    for (const Job& job : jobs) fs::remove_all(root / job.name, ec); // every run starts from its own new save
    const std::size_t parallel =
        std::min<std::size_t>(jobs.size(), static_cast<std::size_t>(bot.jobs > 0 ? bot.jobs : UsableProcessors()));
    // Filled by job index, so the order follows the plan and not which run ends first.
    std::vector<json> results(jobs.size());
    std::vector<Worker> workers;
    std::size_t next = 0, done = 0;
    Progress progress(jobs.size(), isatty(STDERR_FILENO) == 1);
    while (done < jobs.size()) {
        while (workers.size() < parallel && next < jobs.size()) {
            int fds[2];
            if (pipe(fds) != 0) {
                err << "gearcar: cannot open a pipe for a run\n";
                return 1;
            }
            // Text still buffered at the fork would be copied into the child and could come out
            // twice.
            std::fflush(nullptr);
            out.flush();
            const pid_t pid = fork();
            if (pid < 0) {
                err << "gearcar: cannot start a run (fork failed)\n";
                return 1;
            }
            if (pid == 0) {
                close(fds[0]);
                // The child inherits the read ends of the other runs' pipes. Kept open, they would
                // stop those runs from noticing that the parent has gone.
                for (const Worker& w : workers) close(w.fd);
                const std::string text = Play(jobs[next], options, (root / jobs[next].name).string()).dump();
                // One write may take only part of the text, so the rest is sent in further rounds.
                for (std::size_t sent = 0; sent < text.size();) {
                    const ssize_t n = write(fds[1], text.data() + sent, text.size() - sent);
                    if (n <= 0) _exit(3);
                    sent += static_cast<std::size_t>(n);
                }
                close(fds[1]);
                // _exit leaves out the exit handlers and static destructors copied from the
                // parent.
                _exit(0);
            }
            // The parent's copy of the write end has to go, or read would never report the end of
            // the data. Closing it now also keeps it out of children forked later.
            close(fds[1]);
            workers.push_back({pid, fds[0], next++, {}});
        }
        // Built in the order of workers, so polls[i] belongs to workers[i] during the pass below.
        std::vector<pollfd> polls;
        for (const Worker& w : workers) polls.push_back({w.fd, POLLIN, 0});
        // A poll cut short by a signal is made again.
        if (poll(polls.data(), polls.size(), -1) < 0) continue;
        // Going from the back, erasing a finished worker moves only entries already handled, and
        // the remaining indices still match polls.
        for (std::size_t i = workers.size(); i-- > 0;) {
            if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w = workers[i];
            char buffer[65536];
            const ssize_t n = read(w.fd, buffer, sizeof buffer);
            // One chunk per round; what is left wakes the next poll. Reading while the run is
            // alive matters, as a child blocks once its pipe is full.
            if (n > 0) {
                w.data.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            close(w.fd);
            int status = 0;
            // The pipe has ended, so the child is finished or about to be; waiting collects its
            // exit status and leaves no zombie.
            waitpid(w.pid, &status, 0);
            // Parsing without exceptions: cut-off text gives a discarded value, which the next
            // test turns into an error entry.
            json result = json::parse(w.data, nullptr, false);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.is_discarded() || !result.is_object()) {
                result = JobHeader(jobs[w.job]);
                result["plays"] = json::array();
                result["error"] = "the run's game ended abnormally (" +
                                  (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                       : "exit code " + std::to_string(WEXITSTATUS(status))) +
                                  "); its log is in " + (root / jobs[w.job].name / "gearcar.log").string();
            }
            results[w.job] = std::move(result);
            workers.erase(workers.begin() + static_cast<std::ptrdiff_t>(i));
            progress.Draw(++done);
        }
    }
    // Failed runs go into the report too; they are listed on err afterwards and make the exit code
    // 1.
    const json report = BalanceReport::Build(bot, results);
    if (!bot.reportDir.empty()) {
        std::string error;
        if (!BalanceReport::Write(report, bot.reportDir, &error)) {
            err << "gearcar: " << error << "\n";
            return 1;
        }
    }
    out << BalanceReport::Summary(report);
    out.flush();
    int failed = 0;
    for (const json& r : results)
        if (r.contains("error")) {
            err << "gearcar: run " << r["job"].get<std::string>() << ": " << r["error"].get<std::string>() << "\n";
            ++failed;
        }
    // The saves and logs of a run that failed stay for a look, even in the temporary folder.
    if (failed && !keepSaves) err << "gearcar: the runs' saves and logs are kept in " << root.string() << "\n";
    if (!failed && !keepSaves) fs::remove_all(root, ec);
    return failed ? 1 : 0;
}

// Boot time and memory of the game in its window against a bare SDL program (gearcar_bare_window)
// in the same run. Each side is started as a process of its own, the sides taking turns:
// - boot: from just before the process is started to the first frame it presented — the bare
//   program's only frame, the game's first workshop frame (its key "boot.times", read through the
//   driver) — for an existing save with the privacy terms agreed to, and for a new save whose
//   consent the driver gives as soon as it shows;
// - memory: resident set (VmRSS) and its peak (VmHWM) from /proc/<pid>/status of the bare window
//   after 5 s of frames, and of the game after 5 s in the workshop and after 10 s of a fight; the
//   bare window twice more, drawing the workshop's and the fight's frame as bare SDL calls
//   (recorded once at the start by gearcar_frame_bench --record-draws), for a floor that pays
//   the renderer's and the textures' price.
// Both sides use whatever display and sound the environment gives (scripts/bootmem.sh runs it
// under Xvfb with SDL's dummy sound driver). Prints one line per run, then the medians and the
// game's multiples of the floor, and the same figures as one JSON line.
// Usage: gearcar_boot_bench [--runs N] [--memory-runs N]
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A started program with a pipe to its standard input and one from its standard output.
class Child {
public:
    bool Start(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        started_ = NowMs();
        const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        in_ = fdopen(in[1], "w");
        out_ = fdopen(out[0], "r");
        return rc == 0 && in_ && out_;
    }
    ~Child() {
        if (in_) std::fclose(in_);
        if (out_) std::fclose(out_);
        if (pid_ > 0) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == 0) {
                kill(pid_, SIGTERM);
                waitpid(pid_, &status, 0);
            }
        }
    }

    // The next line of its output; empty when it ended.
    std::string ReadLine() {
        std::string line;
        for (int c; (c = std::fgetc(out_)) != EOF && c != '\n';) line.push_back(static_cast<char>(c));
        return line;
    }
    // One driver request and its answer (null when the game did not answer).
    json Ask(const json& request) {
        std::fprintf(in_, "%s\n", request.dump().c_str());
        std::fflush(in_);
        const std::string line = ReadLine();
        return line.empty() ? json() : json::parse(line, nullptr, false);
    }
    json Get(const std::string& key) { return Ask({{"cmd", "get"}, {"key", key}}).value("value", json()); }
    void Finish() {
        if (in_) std::fclose(in_);
        in_ = nullptr;
        int status = 0;
        if (pid_ > 0) waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    double Started() const { return started_; }
    // VmRSS and VmHWM of the process in KiB.
    std::pair<long, long> Memory() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        long rss = 0, peak = 0;
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmRSS:", 0) == 0) rss = std::strtol(line.c_str() + 6, nullptr, 10);
            if (line.rfind("VmHWM:", 0) == 0) peak = std::strtol(line.c_str() + 6, nullptr, 10);
        }
        return {rss, peak};
    }

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
    double started_ = 0;
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Programs {
    std::string game, bare, recorder;
    fs::path work; // a temporary folder for the saves
};

// Waits (asking every few milliseconds) until a key's value satisfies done; false after 60 s.
template <typename Done>
bool Poll(Child& game, const std::string& key, Done done) {
    const double until = NowMs() + 60000;
    while (NowMs() < until) {
        if (done(game.Get(key))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

bool HasWorkshopFrame(const json& times) { return times.is_object() && times.contains("workshopFrame"); }

// A game with the driver on a save folder, its standard error discarded.
bool StartGame(Child& game, const Programs& p, const fs::path& save) {
    return game.Start({p.game, "--drive", "--seed", "1", "--save-dir", save.string()});
}

// Boots the game on a copy of the agreed save (or a new save); the milliseconds to its first
// workshop frame, with the marks of its boot relative to the start.
std::optional<double> GameBoot(const Programs& p, bool newSave, int run, json& marks) {
    const fs::path save = p.work / ("run" + std::to_string(run) + (newSave ? "-new" : "-agreed"));
    fs::remove_all(save);
    if (newSave) fs::create_directories(save);
    else fs::copy(p.work / "agreed", save, fs::copy_options::recursive);
    Child game;
    if (!StartGame(game, p, save)) return std::nullopt;
    if (newSave) {
        auto consentShown = [](const json& panels) {
            return panels.is_array() && std::find(panels.begin(), panels.end(), "PrivacyPanel") != panels.end();
        };
        if (!Poll(game, "ui.panels", consentShown)) return std::nullopt;
        game.Ask({{"cmd", "click"}, {"path", "UIRoot/PrivacyPanel/Root/Yes"}});
    }
    json times;
    if (!Poll(game, "boot.times", [&](const json& t) { return HasWorkshopFrame(times = t); })) return std::nullopt;
    game.Ask({{"cmd", "quit"}});
    game.Finish();
    marks = json::object();
    for (auto& [step, at] : times.items()) marks[step] = at.get<double>() - game.Started();
    return times["workshopFrame"].get<double>() - game.Started();
}

std::optional<double> BareBoot(const Programs& p) {
    Child bare;
    if (!bare.Start({p.bare, "--frames", "1"})) return std::nullopt;
    const json out = json::parse(bare.ReadLine(), nullptr, false);
    bare.Finish();
    if (!out.is_object() || !out.contains("firstFrame")) return std::nullopt;
    return out["firstFrame"].get<double>() - bare.Started();
}

// The game's memory in the workshop and in a fight, on a copy of the agreed save.
std::optional<std::map<std::string, double>> GameMemory(const Programs& p, int run) {
    const fs::path save = p.work / ("memory" + std::to_string(run));
    fs::remove_all(save);
    fs::copy(p.work / "agreed", save, fs::copy_options::recursive);
    Child game;
    if (!StartGame(game, p, save) || !Poll(game, "boot.times", HasWorkshopFrame)) return std::nullopt;
    std::map<std::string, double> m;
    game.Ask({{"cmd", "wait"}, {"seconds", 5}});
    std::tie(m["workshopRss"], m["workshopPeak"]) = game.Memory();
    game.Ask({{"cmd", "click"}, {"path", "UIRoot/LevelPanel/Root/Play"}});
    if (!Poll(game, "battle.state", [](const json& s) { return s == "Assembly"; })) return std::nullopt;
    // The first offer on a seat, so the fight has a weapon, then the fight.
    game.Ask({{"cmd", "wait"}, {"seconds", 1}});
    game.Ask({{"cmd", "drag"}, {"fromPath", "MainScene/GearControl/ReadySeatList/ReadySeat_0"},
              {"toPath", "MainScene/GearControl/CarBG/SeatList/Seat_8"}});
    game.Ask({{"cmd", "click"}, {"path", "UIRoot/AssemblePanel/View/Root/FightBtn"}});
    game.Ask({{"cmd", "wait"}, {"seconds", 10}});
    if (game.Get("battle.state") != "Fighting") std::cerr << "note: the fight ended early\n";
    std::tie(m["fightRss"], m["fightPeak"]) = game.Memory();
    game.Ask({{"cmd", "quit"}});
    game.Finish();
    return m;
}

// The bare window's memory after 5 s of frames that only clear (no recording) or that replay the
// draws of a recorded frame of the game.
std::optional<std::map<std::string, double>> BareMemory(const Programs& p, const std::string& recording = {}) {
    Child bare;
    std::vector<std::string> args{p.bare, "--frames", "300"};
    if (!recording.empty()) args.insert(args.end(), {"--replay", recording});
    if (!bare.Start(args)) return std::nullopt;
    const json out = json::parse(bare.ReadLine(), nullptr, false);
    bare.Finish();
    if (!out.is_object() || !out.contains("rssKiB")) return std::nullopt;
    static bool said = false;
    if (!said) std::printf("the bare window draws with SDL's \"%s\" renderer (the game asks for the same)\n", out.value("renderer", "?").c_str());
    said = true;
    return std::map<std::string, double>{{"rss", out["rssKiB"].get<double>()}, {"peak", out["peakKiB"].get<double>()}};
}

int Fail(const std::string& why) {
    std::cerr << "gearcar_boot_bench: " << why << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 7, memoryRuns = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--runs" || a == "--memory-runs") && i + 1 < argc) {
            (a == "--runs" ? runs : memoryRuns) = std::max(0, std::atoi(argv[++i]));
        } else {
            std::cerr << "usage: gearcar_boot_bench [--runs N] [--memory-runs N]\n";
            return 2;
        }
    }
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        return Fail("no display (run it through scripts/bootmem.sh, which starts Xvfb)");
    std::signal(SIGPIPE, SIG_IGN);
    const fs::path self = fs::read_symlink("/proc/self/exe");
    Programs p{(self.parent_path().parent_path() / "gearcar").string(), (self.parent_path() / "gearcar_bare_window").string(),
               (self.parent_path() / "gearcar_frame_bench").string(), fs::temp_directory_path() / ("gearcar-boot-bench-" + std::to_string(getpid()))};
    fs::create_directories(p.work / "agreed");
    {
        // The existing save: a first start whose consent is given, then quit; its player is past the
        // guided sequences, so the workshop stays open and the fight starts from its button.
        Child game;
        if (!game.Start({p.game, "--headless", "--drive", "--save-dir", (p.work / "agreed").string()}))
            return Fail("cannot start " + p.game);
        game.Ask({{"cmd", "wait"}, {"frames", 3}});
        game.Ask({{"cmd", "set"},
                  {"key", "tutorial.flags"},
                  {"value", {{"new", false}, {"weapon", false}, {"car", false}, {"fly", false}}}});
        game.Ask({{"cmd", "click"}, {"path", "UIRoot/PrivacyPanel/Root/Yes"}});
        game.Ask({{"cmd", "wait"}, {"frames", 30}});
        game.Ask({{"cmd", "quit"}});
        game.Finish();
    }

    {
        // The drawing floors: the workshop's and a fight's frame recorded once as bare SDL draws.
        Child recorder;
        if (!recorder.Start({p.recorder, "--record-draws", p.work.string()})) return Fail("cannot start " + p.recorder);
        for (std::string line; !(line = recorder.ReadLine()).empty();) std::printf("recorded %s\n", line.c_str());
        recorder.Finish();
        for (const char* f : {"workshop.draws", "fight.draws"})
            if (!fs::exists(p.work / f)) return Fail("the draws of the game's frames were not recorded");
    }

    std::vector<double> bare, agreed, fresh;
    std::map<std::string, std::vector<double>> steps;
    std::printf("%-4s %10s %14s %14s   (ms from the process start to the first frame presented)\n", "run", "bare SDL",
                "game (saved)", "game (new)");
    for (int run = 0; run < runs; ++run) {
        json marks, freshMarks;
        const auto b = BareBoot(p);
        const auto a = GameBoot(p, false, run, marks);
        const auto n = GameBoot(p, true, run, freshMarks);
        if (!b || !a || !n) return Fail("run " + std::to_string(run) + " did not reach its first frame");
        bare.push_back(*b);
        agreed.push_back(*a);
        fresh.push_back(*n);
        for (auto& [step, at] : marks.items()) steps[step].push_back(at.get<double>());
        std::printf("%-4d %10.1f %14.1f %14.1f\n", run, *b, *a, *n);
        std::fflush(stdout);
    }
    json report;
    if (runs > 0) {
        const double floor = Median(bare);
        report["boot"] = {{"runs", runs}, {"bareMs", floor}, {"gameMs", Median(agreed)}, {"gameNewSaveMs", Median(fresh)},
                          {"multiple", Median(agreed) / floor}, {"multipleNewSave", Median(fresh) / floor}};
        std::printf("median: bare %.1f ms, game %.1f ms (%.2fx), new save %.1f ms (%.2fx)\n", floor, Median(agreed),
                    Median(agreed) / floor, Median(fresh), Median(fresh) / floor);
        std::printf("the game's boot steps (median ms from the start, existing save):");
        std::vector<std::pair<double, std::string>> order;
        for (auto& [step, at] : steps) order.emplace_back(Median(at), step);
        std::sort(order.begin(), order.end());
        for (auto& [at, step] : order) {
            std::printf(" %s %.1f", step.c_str(), at);
            report["boot"]["steps"][step] = at;
        }
        std::printf("\n");
    }

    // Two floors for each place: the bare window that only clears, and the bare window drawing
    // that place's recorded frame (the renderer's and the textures' price paid, so the multiple
    // is what the game itself adds).
    std::map<std::string, std::vector<double>> memory;
    const std::vector<std::string> places{"workshop", "fight"};
    for (int run = 0; run < memoryRuns; ++run) {
        const auto b = BareMemory(p);
        if (!b) return Fail("memory run " + std::to_string(run) + " failed");
        for (auto& [k, v] : *b) memory["bare_" + k].push_back(v);
        std::printf("memory run %d: bare %.0f / %.0f KiB", run, b->at("rss"), b->at("peak"));
        for (const std::string& place : places) {
            const auto d = BareMemory(p, (p.work / (place + ".draws")).string());
            if (!d) return Fail("memory run " + std::to_string(run) + " failed");
            for (auto& [k, v] : *d) memory["drawn_" + place + "_" + k].push_back(v);
            std::printf(", bare drawing the %s %.0f / %.0f KiB", place.c_str(), d->at("rss"), d->at("peak"));
        }
        const auto g = GameMemory(p, run);
        if (!g) return Fail("memory run " + std::to_string(run) + " failed");
        for (auto& [k, v] : *g) memory[k].push_back(v);
        std::printf(", workshop %.0f / %.0f KiB, fight %.0f / %.0f KiB (rss / peak)\n", g->at("workshopRss"),
                    g->at("workshopPeak"), g->at("fightRss"), g->at("fightPeak"));
        std::fflush(stdout);
    }
    if (memoryRuns > 0) {
        const double rss = Median(memory["bare_rss"]), peak = Median(memory["bare_peak"]);
        report["memory"] = {{"runs", memoryRuns}, {"bareRssKiB", rss}, {"barePeakKiB", peak}};
        std::printf("median memory against the bare window that clears (rss %.0f KiB, peak %.0f KiB) and the bare window "
                    "drawing the same frame:\n", rss, peak);
        for (const std::string& place : places) {
            const double r = Median(memory[place + "Rss"]), h = Median(memory[place + "Peak"]);
            const double dr = Median(memory["drawn_" + place + "_rss"]), dh = Median(memory["drawn_" + place + "_peak"]);
            report["memory"][place] = {{"rssKiB", r},          {"peakKiB", h},
                                       {"rssMultiple", r / rss}, {"peakMultiple", h / peak},
                                       {"drawnBareRssKiB", dr}, {"drawnBarePeakKiB", dh},
                                       {"drawnRssMultiple", r / dr}, {"drawnPeakMultiple", h / dh}};
            std::printf("  %-8s rss %.0f KiB (%.2fx; %.2fx of %.0f KiB drawing), peak %.0f KiB (%.2fx; %.2fx of %.0f KiB "
                        "drawing)\n",
                        place.c_str(), r, r / rss, r / dr, dr, h, h / peak, h / dh, dh);
        }
    }
    std::printf("%s\n", report.dump().c_str());
    fs::remove_all(p.work);
    return 0;
}

/*
 * Starts the built binary through the shell with its three standard streams tied to files in a
 * temporary folder, then reads the output files back. The folder belongs to the object and not to
 * one run, so a second Run finds what the first one saved, while the stream files are written
 * anew.
 */
#include "app/GameBinary.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

GameBinary::GameBinary() {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/gearcar-test-XXXXXX";
    saveDir_ = mkdtemp(pattern);
}

GameBinary::~GameBinary() {
    std::error_code ec;
    std::filesystem::remove_all(saveDir_, ec);
}

GameRun GameBinary::Run(const std::string& args, const std::string& input) const {
    const std::string in = saveDir_ + "/stdin.txt", out = saveDir_ + "/stdout.txt", err = saveDir_ + "/stderr.txt";
    std::ofstream(in) << input;
    const std::string cmd = std::string("'") + GEARCAR_BINARY + "' " + args + " <'" + in + "' >'" + out + "' 2>'" + err + "'";
    const int status = std::system(cmd.c_str());
    GameRun run;
    // Without a normal end there is no exit code to extract; -1 equals no real one.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
}

bool GameBinary::SkipTutorials() const {
    const std::string file = saveDir_ + "/no-tutorials.json";
    std::ofstream(file) << R"({"PlayerInfo": {"ShowNewTutorial": false, "ShowWeaponTutorial": false,
                                              "ShowCarTutorial": false, "ShowFlyTutorial": false}})";
    return Run("save import --save-dir '" + saveDir_ + "' '" + file + "'").exitCode == 0;
}

std::vector<nlohmann::json> Answers(const std::string& out) {
    std::vector<nlohmann::json> answers;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
    return answers;
}

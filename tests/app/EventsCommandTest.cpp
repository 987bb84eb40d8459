// `gearcar events`: the recorded analytics events printed from the save folder.
#include "app/GameBinary.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(EventsCommand, PrintsTheRecordedEventsAndNamesADamagedLineWithoutStopping) {
    GameBinary game;
    // The second line is JSON cut off inside a string, with a whole event before and after it, so
    // the reader has to get past the damage to reach the last one.
    std::ofstream(game.SaveDir() + "/events.jsonl", std::ios::binary)
        << R"({"event":"levelstart","params":{"number":"1"},"time":1.5,"at":"2026-01-01T00:00:00Z","run":"a"})" << "\n"
        << "{\"event\":\"levelend\",\"par\n"
        << R"({"event":"levelend","params":{"number":"1","result":"False","nodeIndex":"1"},"time":9,"at":"2026-01-01T00:00:09Z","run":"a"})" << "\n";
    const GameRun run = game.Run("events --save-dir " + game.SaveDir());
    // Skipped damage still shows in the exit code, even though the good events are printed.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("\"levelstart\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"levelend\""), std::string::npos) << run.out;
    // Lines count from 1, so the second is named as 2.
    EXPECT_NE(run.err.find("events.jsonl:2: damaged line skipped"), std::string::npos) << run.err;

    EXPECT_EQ(game.Run("events --save-dir " + game.SaveDir() + "/missing").exitCode, 1);
}

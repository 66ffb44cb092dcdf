// Writes a full team into a directory for the report benchmark: the team
// file TEAM001.HTT with 25 players and their 40 game files, every player
// with statistics in every game, all written by the storage classes' own
// text forms.
//
//   bench_full_team DIR [TEAM NAME]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "core/games/gameFile.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"
#include "core/teams/playerName.h"
#include "core/teams/teamFile.h"

namespace {

// Must match the number of names below: with a larger count the remaining entries would be null
// pointers.
constexpr int players = 25;
constexpr int games = 40;

const char* const lastNames[players] = {
    "Adams",    "Baker",   "Carter",    "Dalton", "Evans", "Fischer", "Garcia",   "Hughes", "Ingram",
    "Jackson",  "Keller",  "Lawson",    "Murphy", "Nolan", "Owens",   "Porter",   "Quinn",  "Ramirez",
    "Sullivan", "Thomson", "Underwood", "Vargas", "Walsh", "Young",   "Zimmerman"};

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Flushing before the test brings out errors still held in the buffer; a file that could not
    // be opened fails here too.
    return static_cast<bool>(out.flush());
}

}  // namespace

// Exits with 2 for wrong usage, 1 when a file could not be written and 0 when all are there. The
// roster is filled before the games, because each game's records are made from it.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: bench_full_team DIR [TEAM NAME]\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::string teamName = argc > 2 ? argv[2] : "Bench Tigers";
    std::error_code ec;
    // The error code is not looked at here: without a usable directory the first writeFile fails
    // and ends the program.
    std::filesystem::create_directories(dir, ec);

    teamFile team;
    team.teamName = teamName;
    for (int p = 0; p < players; ++p) {
        auto name = std::make_unique<playerName>(lastNames[p], "Pat");
        name->dataEntered = 1;
        team.roster->insert(std::move(name));
    }
    std::ostringstream teamText;
    team.write(teamText);
    if (!writeFile(dir / "TEAM001.HTT", teamText.str())) return 1;

    for (int g = 0; g < games; ++g) {
        std::ostringstream out;
        scheduleItem item;
        // Games 0-19 fall on days 1-20 of month 11 and games 20-39 on the same days of month 12.
        item.month = static_cast<std::int16_t>(g < 20 ? 11 : 12);
        item.day = static_cast<std::int16_t>(g % 20 + 1);
        item.year = 94;
        item.opponent = "Opponent Number " + std::to_string(g + 1);
        item.home = g % 2 == 0;
        item.category = static_cast<gameCategory>(g % 3);
        item.write(out);
        std::string scoreLine;
        scoreVector scores{};
        // Values run from 10 to 18 and shift by one with each game. Even slots are summed for the
        // team and odd ones for the opponent, so game 0 ends 70 to 66.
        for (int k = 0; k < scTeamFinal; ++k) scores[k] = static_cast<std::uint16_t>(10 + (g + k) % 9);
        scores[scTeamFinal] =
            static_cast<std::uint16_t>(scores[0] + scores[2] + scores[4] + scores[6] + scores[8]);
        scores[scOpntFinal] =
            static_cast<std::uint16_t>(scores[1] + scores[3] + scores[5] + scores[7] + scores[9]);
        out << valuesLine(scores) << "\r\n";
        opntRecord opponent;
        // Gives 3 to 22.
        for (int k = 0; k < opntRecSize; ++k)
            opponent.opntRec[k] = static_cast<std::uint16_t>(3 + (k * 7 + g) % 20);
        opponent.write(out);
        playerRecordList records;
        team.roster->forEach([&](const playerName& name) {
            auto record = std::make_unique<playerRecord>(name);
            // Counted before this record is inserted, so it is the player's place in the roster
            // walk, from 0.
            const int p = records.getCount();
            statVector values{};
            // 1 to 4, never 0: the first player's formula below gives 0 for everything in game 0,
            // and this still leaves a statistic.
            values[plQuarters] = static_cast<std::uint16_t>(1 + (p + g) % 4);
            for (int k = 1; k < statRecSize; ++k) values[k] = static_cast<std::uint16_t>((p * k + g) % 9);
            // Made never exceeds attempted.
            values[pl3ptAtt] = static_cast<std::uint16_t>(values[pl3ptAtt] + values[pl3ptMade]);
            // The generated attempts serve as misses: 4 with 7 made becomes 11 attempted.
            values[pl2ptAtt] = static_cast<std::uint16_t>(values[pl2ptAtt] + values[pl2ptMade]);
            values[plFtAtt] = static_cast<std::uint16_t>(values[plFtAtt] + values[plFtMade]);
            // Brings 0-8 down to 0-5.
            values[plFouls] = static_cast<std::uint16_t>(values[plFouls] % 6);
            record->setStatRecord(values);
            records.insert(std::move(record));
        });
        records.write(out);
        char name[16];
        // Games are numbered from 1. The name takes 12 characters and its terminator, within the
        // 16.
        std::snprintf(name, sizeof name, "T001G%03d.HTG", g + 1);
        if (!writeFile(dir / name, out.str())) return 1;
    }
    return 0;
}

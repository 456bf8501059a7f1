// balvorin-gamefolder OUTDIR: writes a playable game folder, its data/ and
// images/, from the built-in team table. The output is the same on every run.
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/teams.h"
#include "app/venues.h"
#include "flags.h"
#include "names.h"
#include "output.h"
#include "pictures.h"

namespace {

using namespace balvorin;
using namespace balvorin::gamefolder;

// Writes four lines per squad player in table order (name, attack, defence and position), so the
// sixteen-player squad fills 64 lines.
void writeSquad(GameFolder& folder) {
    std::vector<std::string> lines;
    for (const SquadPlayer& player : userSquad()) {
        lines.emplace_back(player.name);
        lines.push_back(std::to_string(player.attack));
        lines.push_back(std::to_string(player.defence));
        lines.emplace_back(player.position);
    }
    folder.writeText("data/roster.blv", lines);
}

// One NameInventor serves every team, so names given to earlier teams are avoided later. The
// result therefore depends on allTeams order, and neutral.blv, written last, avoids all of them
// while fresh names remain.
void writeTeamNames(GameFolder& folder) {
    NameInventor inventor;
    for (const TeamRow& team : allTeams()) {
        std::vector<std::string> eleven;
        // The user's team gets its real players instead of invented ones. The inventor has already
        // reserved all sixteen squad names.
        if (team.name == kUserTeam) {
            // The user's side is listed with its own first eleven.
            for (const SquadPlayer& player : userSquad().first(11)) eleven.emplace_back(player.name);
        } else {
            eleven = inventor.eleven(team.stem);
        }
        folder.writeText("data/" + std::string(team.stem) + ".blv", eleven);
    }
    folder.writeText("data/neutral.blv", inventor.eleven("neutral"));
}

void writePictures(GameFolder& folder) {
    for (const TeamRow& team : allTeams()) {
        // Each team gets two flags: the small default size under its code and the large size under
        // its file stem.
        folder.writePicture("images/" + std::string(team.code) + ".blv", drawFlag(team.code));
        folder.writePicture("images/" + std::string(team.stem) + ".blv",
                            drawFlag(team.code, kLargeFlagWidth, kLargeFlagHeight));
    }
    folder.writePicture("images/" + std::string(kNoTeamCode) + ".blv", drawNoTeamFlag());

    // A qualification row naming no known team stops the whole run, and main reports the error
    // with exit code 1.
    for (const QualificationRow& row : qualificationRows()) {
        const TeamRow* team = findTeam(row.name);
        if (team == nullptr)
            throw std::runtime_error("a qualification row without a team: " + std::string(row.name));
        folder.writePicture("images/" + std::string(team->code) + "stad.blv",
                            drawQualificationVenue(team->code, flagColours(team->code)));
    }
    // One stadium picture per finals venue, named after its city.
    for (const FinalsVenue& venue : kFinalsVenues)
        folder.writePicture("images/st_" + std::string(venue.city) + ".blv", drawFinalsVenue(venue.city));

    folder.writePicture("images/ball.blv", drawBallIcon());
    folder.writePicture("images/rcrd.blv", drawRedCardIcon());
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with 2 for wrong usage, 1 for any std::exception thrown while building the folder, and
    // 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argc > 0 ? argv[0] : "balvorin-gamefolder");
        return 2;
    }
    // Painting needs a QGuiApplication, but a build machine has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        GameFolder folder(argv[1]);
        writeSquad(folder);
        writeTeamNames(folder);
        writePictures(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "balvorin-gamefolder: %s\n", error.what());
        return 1;
    }
    return 0;
}

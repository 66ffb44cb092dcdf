#include "app/programObjects.h"

#include "ui/programSeason.h"

// Empty until the application fills them in; constinit keeps them from
// costing anything while the program is loaded.
constinit TTeamView* teamView = nullptr;
constinit TGameView* gameView = nullptr;
// Not constinit: Clang 14 does not take libstdc++ 12's std::string
// constructor as a constant initializer (GCC does); an empty string costs
// nothing either way.
std::string helpDir;
dirClaim startDirClaim;

bool teamIsSelected() { return currentTeamFile->teamExists(); }
bool gameIsSelected() { return currentGameFile != nullptr; }
bool selectedGameHasScore() {
    return currentGameFile != nullptr &&
           (currentGameFile->getTeamScore() != 0 || currentGameFile->getOpntScore() != 0);
}
void markTeamListsStale() { teamFileManager->listsStale = true; }

#include "app/programObjects.h"

#include "core/session.h"

TTeamView* teamView = nullptr;
TGameView* gameView = nullptr;
std::string helpDir;
dirClaim startDirClaim;
dirClaim dataDirClaim;

bool teamIsSelected() { return currentTeamFile.teamExists() != 0; }
bool gameIsSelected() { return currentGameFile != nullptr; }
bool selectedGameHasScore() {
    return currentGameFile != nullptr &&
           (currentGameFile->getTeamScore() != 0 || currentGameFile->getOpntScore() != 0);
}
void markTeamListsStale() { teamFileManager.listsStale = 1; }

#include "core/analytics/figures.h"

#include <cmath>

void sideCounts::add(const statVector& s) {
    threeAtt += s[pl3ptAtt];
    threeMade += s[pl3ptMade];
    twoAtt += s[pl2ptAtt];
    twoMade += s[pl2ptMade];
    ftAtt += s[plFtAtt];
    ftMade += s[plFtMade];
    offReb += s[plOffReb];
    defReb += s[plDefReb];
    turnovers += s[plTurnovers];
    assists += s[plAssists];
    steals += s[plSteals];
}

void sideCounts::addOpponent(const opntVector& o) {
    threeAtt += o[op3ptAtt];
    threeMade += o[op3ptMade];
    twoAtt += o[op2ptAtt];
    twoMade += o[op2ptMade];
    ftAtt += o[opFtAtt];
    ftMade += o[opFtMade];
    offReb += o[opOffReb];
    defReb += o[opDefReb];
    turnovers += o[opTurnovers];
}

void sideCounts::add(const sideCounts& other) {
    threeAtt += other.threeAtt;
    threeMade += other.threeMade;
    twoAtt += other.twoAtt;
    twoMade += other.twoMade;
    ftAtt += other.ftAtt;
    ftMade += other.ftMade;
    offReb += other.offReb;
    defReb += other.defReb;
    turnovers += other.turnovers;
    assists += other.assists;
    steals += other.steals;
}

tableCell countCell(double count) { return tableCell::ofCount(std::llround(count)); }

tableCell tenthsCell(double value) { return tableCell::ofReal(static_cast<float>(value)); }

// hooptally-make-sample: writes the bundled sample season into the current
// directory. Run it in an empty directory; the files it writes are the ones
// checked in beside it.
#include <exception>
#include <iostream>

#include "sample/sampleSeason.h"

int main() {
    try {
        return makeSampleSeason() == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        // A table that breaks the season's own rules: nothing is left half
        // checked, since the season is checked before the first file is written.
        std::cerr << "hooptally-make-sample: " << e.what() << '\n';
        return 1;
    }
}
